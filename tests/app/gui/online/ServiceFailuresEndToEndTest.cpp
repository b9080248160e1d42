// The online service failing under the person's hands, end to end with the fake service: community lists of a
// service that is down or never answers end in a message that says why and offers to ask again, and asking
// again sends the request again; library thumbnails that a proxy drops show that they failed.
#include "DriverTest.h"

#include "support/FakeServer.h"

#include <unistd.h>

#include <string>

namespace
{
const char* const kConfig = "[Default]\nPhoneID=19\nStartupMode=2\n";
const std::string kTryAgain = "message link: try again >";

class ServiceFailuresAsAPerson : public DriverTest
{
protected:
    void SetUp() override { RunTool("mkdir -p screenshots"); }

    // A key of this run's own for the fake's paths, which other runs do not share.
    static std::string Key(const std::string& name) { return name + "-" + std::to_string(getpid()); }

    static size_t Requests(const std::string& marker) { return FakeServer::Requests(marker).size(); }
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

// A community that never answers: its sounds end in the message that it did not answer in time, and each
// "try again" sends the request again and ends the same way.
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
    EXPECT_EQ(Requests(sounds), 10u) << "five tries, twice: " << transcript;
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
