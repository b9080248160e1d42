// The main window with the online service, end to end: the driver runs the real application object, signs
// in through the side panel's sign-in page (the tests' web view) against the fake service, finds a theme in
// the library with the search field and drags it with the pointer onto the window. The themes are written
// by the program itself and offered by the fake service.
#include "DriverTest.h"

#include "support/FakeServer.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <utility>
#include <vector>

#include <string>

namespace
{
// A ".thm" model with 176 x 220 screens, and one with 240 x 320 screens: each the newest of its file type,
// resolution class and version, so a theme of theirs goes back to them.
const char* const kSmallModelConfig = "[Default]\nPhoneID=19\nStartupMode=2\n";
const char* const kLargeModelConfig = "[Default]\nPhoneID=24\nStartupMode=2\n";
const std::string kLargeModel = "Morvane C220";
const std::string kSmallModel = "Morvane C195";

const std::string kOffer =
    "message [Morvane Vellumo] The theme is not compatible with the currently selected "
    "phone.\\nDo you want to change phone and load the theme?";
const std::string kSaveQuestion = "message [Vellumo] Do you want to save changes";

class OnlineEndToEnd : public DriverTest
{
protected:
    void SetUp() override { RunTool("mkdir -p screenshots"); }

    // A name of the fake library's that no other run uses; a search finds it.
    static std::string Unique(const std::string& name)
    {
        return "taken-" + std::to_string(getpid()) + "-" + name;
    }

    // Where part first comes in the transcript; npos when it does not.
    static size_t Where(const std::string& transcript, const std::string& part)
    {
        return transcript.find(part);
    }
    // The first line that begins with prefix after the place from, without the prefix; empty when none.
    static std::string LineAfter(const std::string& transcript, const std::string& prefix, size_t from)
    {
        return DriverTest::LineAfter(transcript.substr(from), prefix);
    }
    using DriverTest::LineAfter;
};

TEST_F(OnlineEndToEnd, AThemeOfAnotherModelChangesThePhoneWhenTheOfferIsTakenAndThenLoads)
{
    const std::string name = Unique("large");
    WriteConfig(kLargeModelConfig);
    // The theme offered is the larger model's with its first colour chosen; the person then works on the
    // smaller model, read-only and changed, when they drag it from their library: once refusing the offer,
    // then taking it.
    const std::vector<std::string> offered = {
        "timelimit 150",     "online",        "editor 1", "page 0",
        "colour 0 0 1E90FF", "offer " + name, "answer 8", "phone " + kSmallModel};
    const std::vector<std::string> dragged = {"readonly",
                                              "modify",
                                              "signin",
                                              "themes " + name,
                                              "answer 8",
                                              "drag 0",
                                              "loaded",
                                              "answer 2",
                                              "answer 8",
                                              "drag 0",
                                              "loaded",
                                              "editor 1",
                                              "page 0",
                                              "shown 0 0",
                                              "screenshot screenshots/online-theme-other-model.png",
                                              "quit"};
    const std::string transcript = Drive(Join(offered, dragged));
    ExpectEveryStepReached(transcript);
    ASSERT_TRUE(Contains(transcript,
                         "offer " + name + " suffix thm resolution QVGA version 3.0 newest " + kLargeModel))
        << transcript;
    EXPECT_TRUE(Contains(transcript, "signed in: Signed in as Ana Vel")) << transcript;

    // Refused: the theme stays as it was, read-only, and nothing else is asked.
    const size_t refused = Where(transcript, kOffer + " -> 8");
    ASSERT_NE(refused, std::string::npos) << transcript;
    const std::string kept = LineAfter(transcript, "loaded ", refused);
    EXPECT_TRUE(Contains(kept, "model " + kSmallModel + " ")) << transcript;
    EXPECT_TRUE(Contains(kept, "read-only 1")) << transcript;
    // Taken: the offer first, then the one question for the changed theme, once the file has come.
    const size_t offer = Where(transcript, kOffer + " -> 2");
    ASSERT_NE(offer, std::string::npos) << transcript;
    EXPECT_EQ(transcript.find("message [", refused + 1), offer) << transcript;
    const size_t save = transcript.find(kSaveQuestion, offer);
    ASSERT_NE(save, std::string::npos) << transcript;
    EXPECT_EQ(transcript.find(kSaveQuestion, save + 1), std::string::npos) << "asked once: " << transcript;

    EXPECT_TRUE(Contains(transcript, "loaded model " + kLargeModel + " name Item " + name + " read-only 0"))
        << transcript;
    EXPECT_EQ(LineAfter(transcript, "shown "), LineAfter(transcript, "colour ")) << transcript;
    EXPECT_TRUE(Contains(LineAfter(transcript, "shown "), "1E90FF")) << transcript;
    EXPECT_FALSE(Contains(transcript, "could not open")) << transcript;
}

// A theme whose details tell the file type and screens of the model on screen but whose file was made for
// another model (another version of the same screens): the file names its model, and the offer takes the
// theme there, as opening that file would, instead of reading it into the model on screen.
TEST_F(OnlineEndToEnd, AThemeWhoseFileNamesAnotherModelOfTheSameScreensGoesToThatModel)
{
    const std::string name = Unique("own-model");
    const std::string refused = Unique("own-model-refused");
    const std::string later = "Morvane G355";
    WriteConfig(kLargeModelConfig);
    const std::string transcript = Drive({"timelimit 150",
                                          "online",
                                          "editor 1",
                                          "page 0",
                                          "colour 0 0 1E90FF",
                                          "offer " + name,
                                          "offer " + refused,
                                          "answer 8",
                                          "phone " + later,
                                          "signin",
                                          "themes " + refused,
                                          "answer 8",
                                          "drag 0",
                                          "loaded",
                                          "themes " + name,
                                          "answer 2",
                                          "drag 0",
                                          "loaded",
                                          "editor 1",
                                          "page 0",
                                          "shown 0 0",
                                          "quit"});
    ExpectEveryStepReached(transcript);
    // Refused: the model on screen keeps its own theme.
    const size_t no = Where(transcript, kOffer + " -> 8");
    ASSERT_NE(no, std::string::npos) << transcript;
    EXPECT_TRUE(Contains(LineAfter(transcript, "loaded ", no), "model " + later + " ")) << transcript;
    EXPECT_FALSE(Contains(transcript, "name Item " + refused)) << transcript;
    // Taken: the model the file names, with the theme as it was offered.
    const size_t yes = Where(transcript, kOffer + " -> 2");
    ASSERT_NE(yes, std::string::npos) << transcript;
    EXPECT_TRUE(Contains(LineAfter(transcript, "loaded ", yes), "model " + kLargeModel + " name Item " + name))
        << transcript;
    EXPECT_TRUE(Contains(LineAfter(transcript, "shown ", yes), "1E90FF")) << transcript;
}

TEST_F(OnlineEndToEnd, AThemeThatIsNoThemeLeavesTheCurrentOneAndOneOfTheSameModelLoadsWithoutAnOffer)
{
    const std::string good = Unique("fits");
    const std::string broken = Unique("broken");
    WriteConfig(kSmallModelConfig);
    const std::string transcript = Drive({"timelimit 150",
                                          "online",
                                          "editor 1",
                                          "page 0",
                                          "colour 0 0 1E90FF",
                                          "offer " + good,
                                          "offer " + broken + " broken",
                                          "colour 0 0 FFA500",
                                          "signin",
                                          "themes " + broken,
                                          "answer 8",
                                          "drag 0",
                                          "loaded",
                                          "shown 0 0",
                                          "themes " + good,
                                          "drag 0",
                                          "loaded",
                                          "editor 1",
                                          "page 0",
                                          "shown 0 0",
                                          "screenshot screenshots/online-theme-same-model.png",
                                          "quit"});
    ExpectEveryStepReached(transcript);
    EXPECT_FALSE(Contains(transcript, kOffer)) << transcript;

    // The broken file: the changed theme may be left unsaved, then the file is refused and the theme stays.
    const size_t first = Where(transcript, "step drag 0");
    const size_t save = transcript.find(kSaveQuestion, first);
    const size_t refused =
        transcript.find("message [Morvane Vellumo] Vellumo could not open 'Item " + broken + "'.", first);
    ASSERT_NE(save, std::string::npos) << transcript;
    ASSERT_NE(refused, std::string::npos) << transcript;
    EXPECT_LT(save, refused);
    EXPECT_TRUE(Contains(LineAfter(transcript, "shown ", refused), "FFA500")) << "as it was: " << transcript;
    const std::string kept = LineAfter(transcript, "loaded model ");
    EXPECT_TRUE(Contains(kept, kSmallModel)) << transcript;
    EXPECT_FALSE(Contains(kept, broken)) << transcript;

    // The good one loads into the model as it is, with no question (the theme is unchanged now).
    const size_t second = transcript.find("step drag 0", refused);
    ASSERT_NE(second, std::string::npos) << transcript;
    EXPECT_EQ(transcript.find("message [", second), std::string::npos) << transcript;
    EXPECT_TRUE(Contains(transcript, "loaded model " + kSmallModel + " name Item " + good + " read-only 0"))
        << transcript;
    EXPECT_TRUE(Contains(LineAfter(transcript, "shown ", second), "1E90FF")) << transcript;

    // Only the theme that opened is kept among the downloads: the broken one would be asked for again.
    const std::string cache = Home() + "/.Morvane Vellumo/Resource Cache/";
    EXPECT_TRUE(std::filesystem::exists(cache + good + ".theme")) << transcript;
    EXPECT_FALSE(std::filesystem::exists(cache + broken + ".theme")) << transcript;
}

// A search whose answer declares entities is refused: the side panel says so in place of the library, its
// link leads back to the library, and a search after it finds its theme.
TEST_F(OnlineEndToEnd, AnAnswerThatCannotBeReadIsToldInTheSidePanelAndTheLibraryStaysUsable)
{
    const std::string good = Unique("after");
    WriteConfig(kSmallModelConfig);
    const std::string transcript = Drive(
        {"timelimit 150", "online", "offer " + good, "signin", "themes padded-" + std::to_string(getpid()),
         "screenshot screenshots/online-answer-refused.png", "messagelink", "themes " + good, "quit"});
    ExpectEveryStepReached(transcript);
    const std::string told = LineAfter(transcript, "search answered by the message: ");
    EXPECT_EQ(told.rfind("Vellumo could not read the online service's answer: Line 3, Column ", 0), 0u)
        << transcript;
    EXPECT_TRUE(Contains(told, ": entity declarations not allowed. | Nothing of it is shown.")) << transcript;
    EXPECT_TRUE(Contains(transcript, "message link: back to the library >")) << transcript;
    // The search after it shows the theme found: its step waited for that.
    EXPECT_EQ(transcript.find("search answered by the message", transcript.find("step themes " + good)),
              std::string::npos)
        << transcript;
}

// The sign-in page's web view in the program: the module next to it is opened through the page's factory
// on first use, and the view it gives loads a page and reports the end of the load. The browser engine's
// cache and data folders (named after the program) are the user's alone, like the program's own.
TEST_F(OnlineEndToEnd, TheProgramsWebViewModuleGivesAViewThatLoadsAPage)
{
    WriteConfig(kSmallModelConfig);
    const std::string page = "data:text/html,Grant-access";
    const std::string transcript = Drive({"timelimit 90", "webview " + page, "quit"});
    ExpectEveryStepReached(transcript);
    EXPECT_TRUE(Contains(transcript, "webview native 1")) << transcript;
    EXPECT_TRUE(Contains(transcript, "webview loaded " + page)) << transcript;
    // Only the module brings the browser engine: the program itself starts without it.
    EXPECT_EQ(CaptureTool("ldd '" VELLUMO_EXE "' | grep -ci webkit"), "0\n");
    const std::string cache = Home() + "/.cache/vellumo_driver";
    EXPECT_EQ(CaptureTool("stat -c %a '" + cache + "'"), "700\n") << "the engine's cache";
    EXPECT_EQ(CaptureTool("find '" + Home() + "/.cache' '" + Home() +
                          "/.local/share' -maxdepth 1 -mindepth 1 "
                          "-type d -perm /077"),
              "")
        << "no folder of the program's that others may enter";
}
} // namespace

namespace
{
// The ids a "view" line of the transcript names, in order.
std::vector<std::string> ViewedIds(const std::string& line)
{
    std::vector<std::string> ids;
    std::istringstream words(line.substr(line.find(':') + 1));
    for (std::string id; words >> id;)
        ids.push_back(id);
    return ids;
}

// "Showing Images FIRST to LAST of TOTAL" of a "view" line: FIRST and LAST.
std::pair<int, int> ViewedRange(const std::string& line)
{
    int first = 0, last = 0, total = 0;
    std::sscanf(line.c_str(), "Showing Images %d to %d of %d", &first, &last, &total);
    return {first, last};
}
} // namespace

// A library whose service pages hold more items than the view has room for: the view shows every item of
// each page, paging by what it shows, and says exactly which it shows (25 images in pages of 20).
TEST_F(OnlineEndToEnd, TheLibraryShowsEveryItemOfEachPageAndSaysWhichItShows)
{
    WriteConfig(kSmallModelConfig);
    // The main window has room for ten pictures: three views reach the last item.
    const std::string transcript =
        Drive({"timelimit 150", "online big-library", "signin", "library images", "view", "pagebutton next",
               "view", "pagebutton next", "view", "screenshot screenshots/online-library-last-page.png",
               "pagebutton previous", "view", "quit"});
    ExpectEveryStepReached(transcript);
    std::vector<std::string> views;
    for (size_t at = transcript.find("\nview "); at != std::string::npos;
         at = transcript.find("\nview ", at + 1))
        views.push_back(transcript.substr(at + 6, transcript.find('\n', at + 1) - at - 6));
    ASSERT_EQ(views.size(), 4u) << transcript;
    // Forward: every item once, in order, each view's text naming what it shows.
    std::vector<std::string> seen;
    for (size_t i = 0; i < 3; ++i)
    {
        const std::vector<std::string> ids = ViewedIds(views[i]);
        const auto [first, last] = ViewedRange(views[i]);
        EXPECT_EQ(last - first + 1, static_cast<int>(ids.size())) << views[i];
        ASSERT_FALSE(ids.empty()) << views[i];
        EXPECT_EQ(ids.front(), "bea" + std::to_string(first)) << views[i];
        EXPECT_EQ(ids.back(), "bea" + std::to_string(last)) << views[i];
        seen.insert(seen.end(), ids.begin(), ids.end());
    }
    std::vector<std::string> every;
    for (int i = 1; i <= 25; ++i)
        every.push_back("bea" + std::to_string(i));
    EXPECT_EQ(seen, every) << transcript;
    // Back from the second page: the first page's last part.
    EXPECT_EQ(ViewedRange(views.back()).second, 20) << transcript;
}

// A picture of the library dragged with the pointer onto the Standby background (the first picture of the
// basic editor's Background tab): the desktop's drag carries it there, and the picture's details and file are
// asked for.
TEST_F(OnlineEndToEnd, ALibraryPictureDraggedOntoTheStandbyBackgroundIsFetchedForIt)
{
    // The larger model in the basic editor, whose Background tab shows first.
    WriteConfig("[Default]\nPhoneID=24\nStartupMode=1\n");
    const std::string transcript = Drive({"timelimit 150", "online big-library", "signin", "library images",
                                          "drag 1 picture 0 shot screenshots/online-drag-over-standby.png",
                                          "screenshot screenshots/online-drag-after.png", "quit"});
    ExpectEveryStepReached(transcript);
    EXPECT_TRUE(Contains(transcript, "picture asked for")) << transcript;
    EXPECT_FALSE(Contains(transcript, "no picture asked for")) << transcript;
    // The second picture's: its details, then its file.
    EXPECT_FALSE(FakeServer::Requests("/users/bea/images/bea2?").empty()) << transcript;
    EXPECT_FALSE(FakeServer::Requests("/files/pictures/bea2.png?").empty()) << transcript;
}

// An SVG picture of the library past the player's limits, dragged onto the Standby background: downloaded
// and refused with the file's name and the cause, in memory that stays bounded (the run's address space is
// limited to well below what the picture declares).
TEST_F(OnlineEndToEnd, AnSvgPictureOfTheLibraryBeyondTheLimitsIsRefusedWithItsCause)
{
    // The third picture of Bea's library, which no other test drags.
    FakeServer::OfferPicture("bea3.svg", HugeSvgPicture());
    WriteConfig("[Default]\nPhoneID=24\nStartupMode=1\n");
    const std::string cause = "Vellumo could not open 'bea3.svg'. Error loading SVG animation: 'bea3.svg' "
                              "embeds a picture of 20000 x 20000 pixels, more than Vellumo can take (9 million "
                              "pixels at most).";
    const std::string transcript =
        Drive({"timelimit 150", "online big-library", "signin", "library images", "drag 2 picture 0",
               "wait message " + cause, "image Standby_image", "quit"},
              "-r", "ulimit -v 4000000;");
    ExpectEveryStepReached(transcript);
    EXPECT_TRUE(Contains(transcript, "picture asked for")) << transcript;
    EXPECT_TRUE(Contains(transcript, "image Standby_image -> (nothing)")) << transcript;
    EXPECT_FALSE(FakeServer::Requests("/files/pictures/bea3.svg?").empty()) << transcript;
}

// A theme of the library published from its pop-up, as a person does it (its details came with the pop-up,
// so it goes at once): the first click is answered with a word that it worked, not only a second one.
TEST_F(OnlineEndToEnd, PublishingALibraryThemeTellsThePersonItWasPublished)
{
    WriteConfig(kSmallModelConfig);
    const std::string transcript = Drive(
        {"person", "timelimit 150", "wait frame", "online big-library", "signin", "library themes", "pop 0",
         Shot("online-publish-pop-up"), "click label Publish  >", "wait dialog Morvane Vellumo",
         Shot("online-published"), "read", "click label OK", "wait frame", "quit"});
    ExpectEveryStepReached(transcript);
    EXPECT_TRUE(Contains(LineAfter(transcript, "read [Morvane Vellumo] "),
                         "\"Item bea1\" was published in the community."))
        << transcript;
    const auto uploads = FakeServer::Uploads("/users/bea/themes/bea1");
    ASSERT_FALSE(uploads.empty()) << transcript;
    bool shared = false;
    for (const auto& part : uploads.back())
        shared |= part.name == "sharing" && part.value == "community";
    EXPECT_TRUE(shared) << transcript;
}
