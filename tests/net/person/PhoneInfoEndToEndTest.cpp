// The phone-information tool of the main tool bar as a person uses it, with real pointer input: the card
// of the selected phone from the fake server, closed by the next click; and, with the service left at its
// default address (which nothing is ever sent to), the error message whose link opens the proxy settings.
#include "DriverTest.h"
#include "support/FakeServer.h"

#include <unistd.h>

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
    const std::string transcript = Drive(
        {"person", "timelimit 60", "wait frame", "wait enabled info", "tools", "click tool info", "wait card",
         "popups", "popupshot screenshots/phone-info-card.png", "shot screenshots/phone-info-frame.png",
         "press away", "wait nocard", "popups", "tools", "quit"});
    ExpectEveryStepReached(transcript);
    // The description and the picture of the model shown in the phone selector were fetched, by the name the
    // service knows it by: without the maker's, which its description puts in front once.
    const auto descriptions = FakeServer::Requests("/restful-server-webapp/phones/A100 ");
    ASSERT_FALSE(descriptions.empty()) << transcript;
    EXPECT_FALSE(FakeServer::Requests("/images/A100.png").empty());
    EXPECT_TRUE(FakeServer::Requests("/phones/Morvane").empty());
    // The phone's screen in the picture (blue) shows on the card.
    EXPECT_GT(CountPixels("screenshots/phone-info-card.png", wxColour(70, 130, 200)), 500) << transcript;
    const size_t shown = transcript.find("step popups");
    const size_t gone = transcript.find("step popups", shown + 1);
    ASSERT_NE(gone, std::string::npos) << transcript;
    EXPECT_NE(transcript.substr(shown, gone - shown).find("popup "), std::string::npos) << transcript;
    EXPECT_EQ(transcript.substr(gone).find("popup "), std::string::npos) << transcript;
}

TEST_F(PhoneInfoAsAPerson, WhenTheServiceFailsTheToolShowsTheErrorAndItsLinkLeadsToTheProxySettings)
{
    // A service that is set up but answers nothing.
    WriteConfig(kDefault +
                "[Services]\nPhone Information Address=http://127.0.0.1:9/restful-server-webapp/\n");
    const std::string transcript =
        Drive({"person", "timelimit 60", "wait frame", "wait enabled info", "click tool info",
               "wait dialog An error occured", "shot screenshots/phone-info-error.png", "read",
               "click label Go to proxy settings...", "wait dialog Proxy Settings",
               "shot screenshots/phone-info-proxy.png", "click id 137", "wait frame", "quit"});
    ExpectEveryStepReached(transcript);
    EXPECT_TRUE(
        Contains(LineAfter(transcript, "read [An error occured] "), "Fetching phone information failed."))
        << transcript;
}

// Where libcurl cannot be opened (the stand-in of tests/net/nohttplibrary comes first on the library path),
// the fetch fails without asking the service, and the tool's error says which library is missing and offers
// no proxy settings.
TEST_F(PhoneInfoAsAPerson, WithoutItsHttpLibraryTheToolSaysTheLibraryCouldNotBeLoaded)
{
    const std::string key = "nolibrary" + std::to_string(::getpid());
    WriteConfig(kDefault + "[Services]\nPhone Information Address=" +
                FakeServer::Address("http", "/" + key + "/restful-server-webapp/") + "\n");
    const std::string transcript =
        Drive({"person", "timelimit 60", "wait frame", "wait enabled info", "click tool info",
               "wait dialog An error occured", "shot screenshots/phone-info-no-http-library.png", "read",
               "key Escape", "wait frame", "quit"},
              "-r", "export LD_LIBRARY_PATH='" VELLUMO_NO_HTTP_LIBRARY_DIR "';");
    ExpectEveryStepReached(transcript);
    const std::string told = LineAfter(transcript, "read [An error occured] ");
    EXPECT_TRUE(Contains(told, "Fetching phone information failed.")) << transcript;
    EXPECT_TRUE(Contains(told, "its HTTP library libcurl.so.4 could not be loaded")) << transcript;
    EXPECT_FALSE(Contains(told, "proxy settings")) << transcript;
    EXPECT_TRUE(FakeServer::Requests("/" + key + "/").empty()) << transcript;
}

// After a fetch that failed, a click on the tool asks the service again: the card shows once it answers.
TEST_F(PhoneInfoAsAPerson, AfterAFailedFetchTheToolAsksAgainAndShowsTheCard)
{
    // The service answers nothing until it is brought up, after the fetches of the start have failed.
    const std::string key = "again" + std::to_string(::getpid());
    WriteConfig(kDefault + "[Services]\nPhone Information Address=" +
                FakeServer::Address("http", "/down/" + key + "/restful-server-webapp/") + "\n");
    const std::string transcript =
        Drive({"person", "timelimit 90", "wait frame", "wait enabled info", "serviceup " + key,
               "click tool info", "wait card", "popups", "popupshot screenshots/phone-info-card-again.png",
               "press away", "wait frame", "tools", "quit"});
    ExpectEveryStepReached(transcript);
    EXPECT_FALSE(FakeServer::Requests("/down/" + key + "/restful-server-webapp/phones/A100 ").empty())
        << transcript;
    EXPECT_FALSE(Contains(transcript, "dialog An error occured")) << transcript;
    EXPECT_GT(CountPixels("screenshots/phone-info-card-again.png", wxColour(70, 130, 200)), 500)
        << transcript;
}

// A description that declares entities is refused as it is read: the tool tells the person that fetching
// failed, and the frame answers on.
TEST_F(PhoneInfoAsAPerson, ADescriptionThatDeclaresEntitiesEndsInTheFailureMessage)
{
    WriteConfig(kDefault + "[Services]\nPhone Information Address=" +
                FakeServer::Address("http", "/padded/restful-server-webapp/") + "\n");
    const std::string transcript =
        Drive({"person", "timelimit 60", "wait frame", "wait enabled info", "click tool info",
               "wait dialog An error occured", "shot screenshots/phone-info-refused.png", "read",
               "key Escape", "wait frame", "tools", "quit"});
    ExpectEveryStepReached(transcript);
    EXPECT_FALSE(FakeServer::Requests("/padded/restful-server-webapp/phones/A100 ").empty()) << transcript;
    EXPECT_TRUE(
        Contains(LineAfter(transcript, "read [An error occured] "), "Fetching phone information failed."))
        << transcript;
}

// A description holding bytes that are no UTF-8 (a character past U+10FFFF) shows on the card with those
// bytes replaced; the program neither stops nor trips a toolkit assertion (the driver fails on one).
TEST_F(PhoneInfoAsAPerson, ADescriptionWithBytesThatAreNoTextShowsOnTheCard)
{
    WriteConfig(kDefault + "[Services]\nPhone Information Address=" +
                FakeServer::Address("http", "/beyond/restful-server-webapp/") + "\n");
    const std::string transcript =
        Drive({"person", "timelimit 60", "wait frame", "wait enabled info", "click tool info", "wait card",
               "popupshot screenshots/phone-info-card-replaced.png", "press away", "wait nocard", "quit"});
    ExpectEveryStepReached(transcript);
    EXPECT_FALSE(FakeServer::Requests("/beyond/restful-server-webapp/phones/A100 ").empty()) << transcript;
    EXPECT_GT(CountPixels("screenshots/phone-info-card-replaced.png", wxColour(70, 130, 200)), 500) << transcript;
}

// A close of the frame during the card's display (the desktop session ending, a close queued meanwhile) ends
// the program as any close does: the card and its tool button, gone with the frame, are not touched. The close
// comes while the card shows, and queued by the press that ends the display. Freed memory is overwritten
// (MALLOC_PERTURB_), so that a use of it fails every time rather than by chance.
TEST_F(PhoneInfoAsAPerson, ClosingTheFrameDuringTheCardsDisplayEndsTheProgramCleanly)
{
    WriteConfig(kDefault + "[Services]\nPhone Information Address=" +
                FakeServer::Address("http", "/restful-server-webapp/") + "\n");
    const std::vector<std::string> shown = {"person",           "timelimit 60",    "wait frame",
                                            "wait enabled info", "click tool info", "wait card"};
    for (int run = 0; run < 2; ++run)
    {
        SCOPED_TRACE(run);
        std::string transcript = Drive(Join(shown, {"quit"}), "-r", "MALLOC_PERTURB_=165");
        ExpectEveryStepReached(transcript);
        EXPECT_TRUE(Contains(transcript, "step quit")) << transcript;

        transcript = Drive(Join(shown, {"closeonpress", "press away"}), "-r", "MALLOC_PERTURB_=165");
        ExpectEveryStepReached(transcript);
        EXPECT_TRUE(Contains(transcript, "close in a yield")) << transcript;
    }
}
