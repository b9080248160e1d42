// The phone-information tool of the main tool bar as a person uses it, with real pointer input: the card
// of the selected phone from the fake server, closed by the next click; and, with the service left at its
// default address (which nothing is ever sent to), the error message whose link opens the proxy settings.
#include "DriverTest.h"
#include "support/FakeServer.h"

#include <string>
#include <vector>

namespace
{
// The advanced editor of the first model, no start-up question.
const std::string kDefault = "[Default]\nPhoneID=0\nStartupMode=2\n";

class PhoneInfoAsAPerson : public DriverTest
{
protected:
    void SetUp() override { RunTool("mkdir -p screenshots"); }

    static void ExpectEveryStepReached(const std::string& transcript)
    {
        for (const char* failure : {"waited in vain", "nothing to click", "aborted"})
            EXPECT_FALSE(Contains(transcript, failure)) << failure << " in\n" << transcript;
    }
};
} // namespace

TEST_F(PhoneInfoAsAPerson, ClickingTheToolShowsTheSelectedPhonesCardUntilTheNextClick)
{
    WriteConfig(kDefault + "[Services]\nPhone Information Address=" +
                FakeServer::Address("http", "/restful-server-webapp/") + "\n");
    const std::string transcript =
        Drive({"person", "timelimit 60", "wait frame", "pause 2500", "tools", "click tool info", "pause 1000",
               "popups", "popupshot screenshots/phone-info-card.png", "shot screenshots/phone-info-frame.png",
               "press away", "pause 500", "popups", "tools", "quit"});
    ExpectEveryStepReached(transcript);
    // The description and the picture of the model shown in the phone selector were fetched.
    const auto descriptions = FakeServer::Requests("/restful-server-webapp/phones/Morvane%20");
    ASSERT_FALSE(descriptions.empty()) << transcript;
    EXPECT_FALSE(FakeServer::Requests("/images/Morvane%20").empty());
    // The phone's screen in the picture (blue) shows on the card.
    EXPECT_GT(CountPixels("screenshots/phone-info-card.png", wxColour(70, 130, 200)), 500) << transcript;
    const size_t shown = transcript.find("step popups");
    const size_t gone = transcript.find("step popups", shown + 1);
    ASSERT_NE(gone, std::string::npos) << transcript;
    EXPECT_NE(transcript.substr(shown, gone - shown).find("popup "), std::string::npos) << transcript;
    EXPECT_EQ(transcript.substr(gone).find("popup "), std::string::npos) << transcript;
}

TEST_F(PhoneInfoAsAPerson, WithTheDefaultAddressTheToolShowsTheErrorAndItsLinkLeadsToTheProxySettings)
{
    WriteConfig(kDefault);
    const std::string transcript =
        Drive({"person", "timelimit 60", "wait frame", "pause 500", "click tool info",
               "wait dialog An error occured", "shot screenshots/phone-info-error.png",
               "click label Go to proxy settings...", "wait dialog Proxy Settings",
               "shot screenshots/phone-info-proxy.png", "click id 137", "wait frame", "quit"});
    ExpectEveryStepReached(transcript);
}
