// The online service failing under the person's hands, end to end with the fake service: community lists of a
// service that is down or never answers end in a message that says why and offers to ask again, and asking
// again sends the request again; a list that waits can be cancelled; library thumbnails that a proxy drops
// show that they failed; pictures dropped from the library whose download breaks off or does not decode are
// told, kept out of the cache and asked for again.
#include "DriverTest.h"

#include "support/FakeServer.h"
#include "support/TempDir.h"

#include <wx/gdicmn.h>

#include <unistd.h>

#include <string>

namespace
{
const char* const kConfig = "[Default]\nPhoneID=19\nStartupMode=2\n";
// A model with 240 x 320 screens in the basic editor, whose Background tab shows first (its fifth picture,
// the third of its first row, is the Desktop's).
const char* const kBackgroundTabConfig = "[Default]\nPhoneID=24\nStartupMode=1\n";
const std::string kTryAgain = "message link: try again >";

class ServiceFailuresAsAPerson : public DriverTest
{
protected:
    void SetUp() override { RunTool("mkdir -p screenshots"); }

    // A key of this run's own for the fake's paths, which other runs do not share.
    static std::string Key(const std::string& name) { return name + "-" + std::to_string(getpid()); }

    static size_t Requests(const std::string& marker) { return FakeServer::Requests(marker).size(); }

    // The picture of the library's image of that file name becomes one of a 240 x 320 screen's own size,
    // which the Desktop background takes as it is.
    void OfferScreenSizedPicture(const std::string& fileName)
    {
        FakeServer::OfferPicture(fileName, ReadFileBytes(WriteDawnPicture()));
    }

    // The file the program keeps in its cache of the online service's downloads under that name.
    std::string CacheEntry(const std::string& name) const
    {
        return Home() + "/.Morvane Vellumo/Resource Cache/" + name;
    }
};
} // namespace

// The community is down: its themes end in the side panel's message, which says that the service closed the
// connection; once the service is back, its "try again" asks again and the themes show.
TEST_F(ServiceFailuresAsAPerson, ACommunityListOfAServiceThatIsDownSaysSoAndAsksAgainOnTheLink)
{
    const std::string key = Key("community");
    const std::string lists = "/down/" + key + "/community/themes";
    WriteConfig(kConfig);
    const std::string transcript =
        Drive({"timelimit 150", "online vellumo /down/" + key + "/community", "signin", "community Themes",
               "screenshot screenshots/online-community-down.png", "serviceup " + key, "messagelink",
               "communityshown", "quit"});
    ExpectEveryStepReached(transcript);
    EXPECT_EQ(
        LineAfter(transcript, "community answered by the message: "),
        "Vellumo could not load the list of themes: the connection broke off before the online service's "
        "answer came. | Nothing new is shown. You can ")
        << transcript;
    EXPECT_TRUE(Contains(transcript, kTryAgain)) << transcript;
    EXPECT_TRUE(Contains(transcript, "community Themes: Showing Themes 1 to 2 of 2")) << transcript;
    // Five tries while it was down, and the one that "try again" sent.
    EXPECT_EQ(Requests(lists), 6u) << transcript;
}

// A community that never answers: its sounds end in the message that it did not answer in time, after the
// first time-out (the tests' is two seconds), and each "try again" sends the request once again and ends the
// same way.
TEST_F(ServiceFailuresAsAPerson, ACommunityListThatNeverComesEndsInAMessageAndEveryTryAgainAsksAgain)
{
    const std::string key = Key("stalled");
    const std::string sounds = "/stalled/" + key + "/community/sounds";
    WriteConfig(kConfig);
    const std::string transcript = Drive(
        {"timelimit 200", "online vellumo /stalled/" + key + "/community", "signin", "community Sounds",
         "screenshot screenshots/online-community-no-answer.png", "messagelink", "communityshown", "quit"});
    ExpectEveryStepReached(transcript);
    const std::string told =
        "community answered by the message: Vellumo could not load the list of sounds: the "
        "online service did not answer in time.";
    const size_t first = transcript.find(told);
    ASSERT_NE(first, std::string::npos) << transcript;
    EXPECT_NE(transcript.find(told, first + 1), std::string::npos)
        << "told again after trying again: " << transcript;
    EXPECT_TRUE(Contains(transcript, kTryAgain)) << transcript;
    EXPECT_EQ(Requests(sounds), 2u) << "one try, twice: " << transcript;
}

// While a list that does not come says "Loading, please wait...", its Cancel gives it up at once: the side
// panel says so and offers to ask again, and nothing more is asked of the service.
TEST_F(ServiceFailuresAsAPerson, AListThatDoesNotComeCanBeCancelledWhileItWaits)
{
    const std::string key = Key("waiting");
    const std::string sounds = "/stalled/" + key + "/community/sounds";
    WriteConfig(kConfig);
    // The answer stalls for longer than the run: only the Cancel ends the wait.
    const std::string transcript = Drive({"timelimit 150", "online vellumo /stalled/" + key + "/community",
                                          "timeouts 5 3600", "signin", "community Sounds click",
                                          "listcancel shot screenshots/online-list-loading.png",
                                          "screenshot screenshots/online-list-cancelled.png", "quit"});
    ExpectEveryStepReached(transcript);
    EXPECT_EQ(LineAfter(transcript, "list cancel link after: "), "Loading, please wait...") << transcript;
    EXPECT_TRUE(Contains(transcript, "s: Vellumo could not load the list of sounds: the download was "
                                     "cancelled. | Nothing new is shown. You can "))
        << transcript;
    EXPECT_EQ(Requests(sounds), 1u) << transcript;
}

// A library picture dragged onto the Desktop background while the service cuts its answer short: after the
// tries, the person is told which picture broke off and asked whether to try again. The first time they say
// no, and the slot keeps what it had; the second time they say yes, the service answers whole by then, and
// the picture comes; only the whole picture is kept in the cache.
TEST_F(ServiceFailuresAsAPerson, APictureCutShortIsToldWithTheOfferToTryAgain)
{
    WriteConfig(kBackgroundTabConfig);
    OfferScreenSizedPicture("bea4.png");
    const std::string told = "message [Morvane Vellumo] Vellumo could not download the picture 'bea4.png' from "
                             "the online service: the download broke off before the whole answer came.\\n\\nDo "
                             "you want to try again?";
    const std::string transcript = Drive(
        {"timelimit 150", "online big-library", "signin", "library images", "servicepicture bea4.png cut 10",
         "answer 8", "drag 3 picture 4", "wait message broke off", "image Desktop", "answer 2",
         "drag 3 picture 4", "pictureshown Desktop bea4.png", "screenshot screenshots/online-picture-retried.png",
         "quit"});
    ExpectEveryStepReached(transcript);
    EXPECT_TRUE(Contains(transcript, told + " -> 8")) << transcript;
    EXPECT_TRUE(Contains(transcript, told + " -> 2")) << transcript;
    EXPECT_TRUE(Contains(transcript, "image Desktop -> (nothing)")) << transcript;
    EXPECT_TRUE(Contains(transcript, "picture Desktop shows bea4.png")) << transcript;
    // Five tries for each drag, and the one that came whole.
    EXPECT_EQ(Requests("/files/pictures/bea4.png?"), 11u) << transcript;
    EXPECT_GT(CountPixels(CacheEntry("bea4.png"), *wxBLACK), -1) << "the whole picture, which decodes";
}

// A library picture whose file the service answers with bytes that are no picture: the drop is refused, and
// what came is not kept; once the service is mended, the same drag asks for the file again and the picture
// comes.
TEST_F(ServiceFailuresAsAPerson, APictureThatDoesNotDecodeIsNotKeptAndTheNextDragAsksAgain)
{
    WriteConfig(kBackgroundTabConfig);
    OfferScreenSizedPicture("bea5.png");
    const std::string transcript = Drive(
        {"timelimit 150", "online big-library", "signin", "library images", "servicepicture bea5.png garbage",
         "drag 4 picture 4", "wait message valid image", "servicepicture bea5.png mended", "drag 4 picture 4",
         "pictureshown Desktop bea5.png", "quit"});
    ExpectEveryStepReached(transcript);
    EXPECT_TRUE(Contains(transcript, "message [Morvane Vellumo] Vellumo could not import 'bea5.png'.\\nIs this "
                                     "really a valid image file?"))
        << transcript;
    EXPECT_FALSE(Contains(transcript, "no picture asked for")) << transcript;
    EXPECT_TRUE(Contains(transcript, "picture Desktop shows bea5.png")) << transcript;
    EXPECT_EQ(Requests("/files/pictures/bea5.png?"), 2u) << transcript;
    EXPECT_GT(CountPixels(CacheEntry("bea5.png"), *wxBLACK), -1) << "the mended picture, which decodes";
}

// Signed in through a proxy that drops the connections for the thumbnail of the theme found: after the
// tries the thumbnail shows the broken picture in place of the hourglass (the search step waits for a
// picture), and nothing of it reached the service.
TEST_F(ServiceFailuresAsAPerson, AThumbnailThatTheProxyDropsShowsThatItFailed)
{
    const std::string name = "taken-" + Key("dropped");
    WriteConfig(std::string(kConfig) + "Use Proxy=1\nProxy Host=127.0.0.1\nProxy Port=" +
                std::to_string(FakeServer::Port("proxy")) + "\n");
    const std::string transcript = Drive({"timelimit 150", "online", "signin", "themes " + name, "view",
                                          "screenshot screenshots/online-thumbnail-dropped.png", "quit"});
    ExpectEveryStepReached(transcript);
    EXPECT_TRUE(Contains(transcript, "view Showing Themes 1 to 1 of 1: " + name)) << transcript;
    const auto thumbnails = FakeServer::Requests("/dropped/images/" + name + "-thumb.png");
    EXPECT_EQ(thumbnails.size(), 5u) << transcript;
    for (const auto& request : thumbnails)
        EXPECT_EQ(request.server, "proxy") << transcript;
}
