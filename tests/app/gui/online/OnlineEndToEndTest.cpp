// The main window with the online service, end to end: the driver runs the real application object, signs
// in through the side panel's sign-in page (the tests' web view) against the fake service, finds a theme in
// the library with the search field and drags it with the pointer onto the window. The themes are written
// by the program itself and offered by the fake service.
#include "DriverTest.h"

#include <unistd.h>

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
}

// The sign-in page's web view in the program: the module next to it is opened through the page's factory
// on first use, and the view it gives loads a page and reports the end of the load.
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
}
} // namespace
