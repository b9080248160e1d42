// Signing in to an online service that is slow to answer, as a person meets it: the fake service holds each
// sign-in request back until the test lets it through (its consumer "held-KEY"). Meanwhile the side panel
// shows that it waits, with a Cancel link, and the rest of the window takes clicks; Cancel cuts the request
// (the service sees its client go) and shows the sign-in panel again. Every run is held to the driver's rule:
// the window is never held longer than 2 s.
#include "DriverTest.h"

#include "support/FakeServer.h"

#include <unistd.h>

#include <string>

namespace
{
class SlowServiceAsAPerson : public DriverTest
{
protected:
    void SetUp() override
    {
        RunTool("mkdir -p screenshots");
        WriteConfig("[Default]\nPhoneID=19\nStartupMode=2\n[Services]\nSend Usage Ping=0\n");
    }

    // A consumer of the fake service whose answers no other run lets through.
    static std::string HeldConsumer(const std::string& name)
    {
        return "held-" + name + "-" + std::to_string(getpid());
    }
};
} // namespace

TEST_F(SlowServiceAsAPerson, WhileTheServiceHoldsEachStepOfSigningInTheWindowTakesClicks)
{
    const std::string consumer = HeldConsumer("answers");
    const std::string key = consumer.substr(5);
    const std::string transcript = Drive({"person", "timelimit 150", "wait frame", "online " + consumer,
                                          "login busy", Shot("sign-in-waits-for-the-service"), "sidepanel",
                                          "click tool mode", "wait editor 0", "serviceup " + key + "-request",
                                          "login answer", "sidepanel", "allow click", "busy", "sidepanel",
                                          "click tool mode", "wait editor 1", "serviceup " + key + "-access",
                                          "serviceup " + key + "-user", "login answer", "sidepanel", "quit"});
    ExpectEveryStepReached(transcript);
    // Each step of the two shows the busy message while the service holds it, and the editors switch.
    const size_t first = transcript.find("side panel: busy, signed out");
    ASSERT_NE(first, std::string::npos) << transcript;
    EXPECT_NE(transcript.find("side panel: busy, signed out", first + 1), std::string::npos) << transcript;
    EXPECT_TRUE(Contains(transcript, "side panel: none, sign-in page, signed out")) << "the page, once answered\n"
                                                                                    << transcript;
    EXPECT_TRUE(Contains(transcript, "side panel: library, signed in")) << transcript;
    EXPECT_FALSE(Contains(transcript, "the window was held")) << transcript;
}

TEST_F(SlowServiceAsAPerson, CancelCutsTheHeldRequestAndShowsTheSignInPanelAgain)
{
    const std::string consumer = HeldConsumer("cancelled");
    const std::string key = consumer.substr(5);
    const std::string transcript =
        Drive({"person", "timelimit 150", "wait frame", "online " + consumer, "login busy",
               "held " + consumer + " POST /oauth/request_token", "messagelink",
               "gone " + consumer + " POST /oauth/request_token", "sidepanel", "serviceup " + key + "-request",
               "login", "sidepanel", "allow click", "busy", "held " + consumer + " POST /oauth/access_token",
               Shot("sign-in-cancel-link"), "messagelink",
               "gone " + consumer + " POST /oauth/access_token", "sidepanel", "serviceup " + key + "-access",
               "serviceup " + key + "-user", "quit"});
    ExpectEveryStepReached(transcript);
    EXPECT_TRUE(Contains(transcript, "message link: Cancel >")) << transcript;
    EXPECT_TRUE(Contains(transcript, "gone: " + consumer + " POST /oauth/request_token")) << transcript;
    EXPECT_TRUE(Contains(transcript, "gone: " + consumer + " POST /oauth/access_token")) << transcript;
    // After each Cancel the sign-in panel shows, signed out; a new "Log in" opens the page.
    EXPECT_EQ(LineAfter(transcript, "side panel: "), "sign-in, signed out") << transcript;
    EXPECT_TRUE(Contains(transcript, "side panel: none, sign-in page, signed out")) << transcript;
    const size_t second = transcript.find("gone: " + consumer + " POST /oauth/access_token");
    ASSERT_NE(second, std::string::npos) << transcript;
    EXPECT_EQ(LineAfter(transcript.substr(second), "side panel: "), "sign-in, signed out") << transcript;
}

// The phone-information service holds every description back: the requests of the models left behind are cut
// when the phone changes and when the program ends, and the window never waits for them.
TEST_F(SlowServiceAsAPerson, PhoneDescriptionsTheServiceHoldsBackNeverHoldTheWindow)
{
    const std::string key = "held-description-" + std::to_string(getpid());
    WriteConfig("[Default]\nPhoneID=19\nStartupMode=2\n[Services]\nSend Usage Ping=0\nPhone Information Address=" +
                FakeServer::Address("http", "/slow?seconds=3600&" + key + "=") + "\n");
    const std::string transcript =
        Drive({"person", "timelimit 150", "wait frame", "phone Morvane C220", "wait frame", "ticks",
               "phone Morvane C195", "wait frame", "ticks", "quit"});
    ExpectEveryStepReached(transcript);
    EXPECT_TRUE(Contains(transcript, "model Morvane C220")) << transcript;
    EXPECT_FALSE(Contains(transcript, "the window was held")) << transcript;
    EXPECT_FALSE(FakeServer::Requests(key).empty()) << "the descriptions were asked for\n" << transcript;
}
