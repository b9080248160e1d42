// The sign-in page in the program with the browser engine's own web view, as a person meets it: the service's
// certificate is signed by an authority of the file named as "Certificate Authority File" (the fake
// service's, made with openssl when it starts), which the program's own requests trust and the page trusts
// as well: the consent page shows, and a click on its "Allow" signs in and shows the library. Without that
// setting "Log in" says the certificate is not trusted and names the setting; for a certificate of another
// host it says so instead.
#include "DriverTest.h"

#include "support/FakeServer.h"

#include <string>

namespace
{
class SignInPage : public DriverTest
{
protected:
    void SetUp() override { RunTool("mkdir -p screenshots"); }
};
} // namespace

TEST_F(SignInPage, TheServicesPageTrustsTheAuthorityOfTheSettingAndSignsIn)
{
    WriteConfig("[Default]\nPhoneID=19\nStartupMode=2\n[Services]\nSend Usage Ping=0\nOnline Sign-In Address=" +
                FakeServer::Address("https", "") + "\nOnline Community Address=" +
                FakeServer::Address("http", "/community") +
                "\nOnline Consumer Key=vellumo\nOnline Consumer Secret=fake-consumer-secret\n"
                "Certificate Authority File=" +
                FakeServer::CaFile() + "\n");
    const std::string transcript = Drive({"person", "timelimit 120", "wait frame", "signinpage",
                                          Shot("sign-in-page-trusted"), "allow", "library images",
                                          Shot("sign-in-page-signed-in"), "view", "quit"});
    ExpectEveryStepReached(transcript);
    EXPECT_TRUE(Contains(transcript, "sign-in page loaded " + FakeServer::Address("https", "/oauth/authorize?")))
        << transcript;
    EXPECT_TRUE(Contains(transcript, "signed in: Signed in as Ana Vel")) << transcript;
    // The library's first page: the service's two images, counted as it counts them.
    EXPECT_TRUE(Contains(transcript, "\nview Showing Images 1 to 2 of 2: a1 b1\n")) << transcript;
}

// The online service's certificate is signed by an authority of its own that the settings do not name: "Log
// in" says that the certificate is not trusted and which setting names the authority, under no heading.
TEST_F(SignInPage, AnUntrustedServiceCertificateAtLogInNamesTheSetting)
{
    WriteConfig("[Default]\nPhoneID=19\nStartupMode=2\n[Services]\nSend Usage Ping=0\nOnline Sign-In Address=" +
                FakeServer::Address("https", "") + "\nOnline Consumer Key=vellumo\n");
    const std::string transcript =
        Drive({"person", "timelimit 90", "wait frame", "login", Shot("untrusted-certificate-at-log-in"), "message",
               "quit"});
    ExpectEveryStepReached(transcript);
    const std::string message = LineAfter(transcript, "online message: ");
    EXPECT_TRUE(Contains(message, "the certificate of the online service at " + FakeServer::Address("https", "") +
                                      " is not trusted"))
        << transcript;
    EXPECT_TRUE(Contains(message, "\"Certificate Authority File\" in [Services] of " + ConfigPath())) << transcript;
    EXPECT_FALSE(Contains(message, "firewall")) << transcript;
}

// The service's certificate is signed by the authority of the setting but made out to another host: "Log in"
// says that it belongs to another address and where the service's address is set, not that it is untrusted.
TEST_F(SignInPage, ACertificateOfAnotherHostAtLogInSaysItBelongsToAnotherAddress)
{
    WriteConfig(
        "[Default]\nPhoneID=19\nStartupMode=2\n[Services]\nSend Usage Ping=0\nOnline Sign-In Address=" +
        FakeServer::Address("https_wrong_name", "") +
        "\nOnline Consumer Key=vellumo\nCertificate Authority File=" + FakeServer::CaFile() + "\n");
    const std::string transcript = Drive({"person", "timelimit 90", "wait frame", "login",
                                          Shot("other-host-certificate-at-log-in"), "message", "quit"});
    ExpectEveryStepReached(transcript);
    const std::string message = LineAfter(transcript, "online message: ");
    EXPECT_TRUE(Contains(message, "the certificate that the online service at " +
                                      FakeServer::Address("https_wrong_name", "") +
                                      " showed belongs to another address"))
        << transcript;
    EXPECT_TRUE(Contains(message, "check \"Online Sign-In Address\" in [Services] of " + ConfigPath()))
        << transcript;
    EXPECT_FALSE(Contains(message, "not trusted")) << transcript;
    EXPECT_FALSE(Contains(message, "Certificate Authority File")) << transcript;
}
