// The program behind a proxy that asks for a password, started again where no keyring runs: the proxy's user
// name is set but its password was kept only for the last session. The first refusal brings the proxy's
// question; the password typed there carries the start-up requests and the sign-in, whose page reaches a
// service that takes nothing but what comes through the proxy, and which never receives the password. Where the person gives no password, nothing is
// sent with the refused credentials again, and every message says that the proxy refused.
#include "DriverTest.h"

#include "support/FakeServer.h"

#include <regex>
#include <string>
#include <vector>

namespace
{
const std::string USER_ONLY = "Basic cHJveHktdXNlcjo=";                      // "proxy-user:"
const std::string RIGHT_CREDENTIALS = "Basic cHJveHktdXNlcjpwcm94eS1zZWNyZXQ="; // "proxy-user:proxy-secret"
// No secret service answers: the password lives for a session only.
const std::string NO_KEYRING = "DBUS_SESSION_BUS_ADDRESS=";

class BehindAProxy : public DriverTest
{
protected:
    void SetUp() override { RunTool("mkdir -p screenshots"); }

    // The proxy with its user name and no password; the developer site at the path, the online service on
    // the server named.
    void WriteSettings(const std::string& site, const std::string& service)
    {
        WriteConfig("[Default]\nPhoneID=19\nStartupMode=2\nUse Proxy=1\nProxy Host=127.0.0.1\nProxy Port=" +
                    std::to_string(FakeServer::Port("proxy_auth")) +
                    "\nProxy Username=proxy-user\n[Services]\nSend Usage Ping=0\nDeveloper Site Address=" +
                    FakeServer::Address("http", site) + "\nOnline Sign-In Address=" +
                    FakeServer::Address(service, "") + "\nOnline Community Address=" +
                    FakeServer::Address("http", "/community") +
                    "\nOnline Consumer Key=vellumo\nOnline Consumer Secret=fake-consumer-secret\n"
                    "Certificate Authority File=" +
                    FakeServer::CaFile() + "\n");
    }

    static std::string Words(const std::string& text) { return std::regex_replace(text, std::regex("\\s+"), " "); }
};
} // namespace

TEST_F(BehindAProxy, ThePasswordAskedForAtTheFirstRefusalCarriesTheRequestsAndTheSignInPage)
{
    const std::string site = "/feeds/one-asked";
    // The service takes nothing but what comes through the proxy.
    WriteSettings(site, "https_proxied");
    const std::string transcript = Drive({"person",
                                          "timelimit 150",
                                          "wait dialog Proxy Password",
                                          Shot("proxy-password-question"),
                                          "read",
                                          "click field 1",
                                          "type proxy-secret",
                                          "key Return",
                                          // The start-up check, made again with the password, finds 4.17.
                                          "wait dialog Morvane Vellumo",
                                          "click label No",
                                          "wait frame",
                                          "signinpage",
                                          Shot("proxy-sign-in-page"),
                                          "allow",
                                          "library images",
                                          "view",
                                          "quit"},
                                         "-r", NO_KEYRING);
    ExpectEveryStepReached(transcript);
    const std::string asked = Words(LineAfter(transcript, "read [Proxy Password] "));
    EXPECT_TRUE(Contains(asked, "The proxy 127.0.0.1:" + std::to_string(FakeServer::Port("proxy_auth")) +
                                    " refused Vellumo's request"))
        << transcript;
    EXPECT_TRUE(Contains(asked, "the password of the user \"proxy-user\", which Vellumo does not know"))
        << transcript;
    // Asked once, though the news and the version check were both refused.
    EXPECT_EQ(transcript.find("read [Proxy Password]", transcript.find("read [Proxy Password]") + 1),
              std::string::npos);
    // The start-up check: refused by the proxy once, then forwarded with the password.
    std::vector<std::string> docs;
    for (const auto& request : FakeServer::Requests(site + "/site/rss/docs.xml"))
        docs.push_back(request.server + " " + request.proxyAuthorization);
    EXPECT_EQ(docs, (std::vector<std::string>{"proxy_auth " + USER_ONLY, "proxy_auth " + RIGHT_CREDENTIALS, "http "}))
        << transcript;
    // The sign-in page's own requests reached the service, which takes only what the proxy brings it.
    EXPECT_TRUE(Contains(transcript, "sign-in page loaded " + FakeServer::Address("https_proxied", "/oauth/authorize?")))
        << transcript;
    bool completed = false;
    for (const auto& request : FakeServer::Requests("/oauth/authorization_completed"))
        completed = completed || request.server == "https_proxied";
    EXPECT_TRUE(completed) << transcript;
    EXPECT_TRUE(Contains(transcript, "\nview Showing Images 1 to 2 of 2: a1 b1\n")) << transcript;
    // The proxy's credentials reached the proxy alone: nothing the service received inside the tunnels, from
    // the sign-in page or from the program's own signed requests, carries them.
    size_t seen = 0;
    for (const char* marker : {"/oauth/", "/current-user", "/users/ana/", "/images/"})
    {
        for (const auto& request : FakeServer::Requests(marker))
        {
            if (request.server != "https_proxied")
                continue;
            ++seen;
            EXPECT_EQ(FakeServer::ProxySecretsIn(request), std::vector<std::string>()) << request.line;
        }
    }
    EXPECT_GT(seen, 0u);
}

TEST_F(BehindAProxy, WithoutThePasswordNothingIsSentAgainAndEveryMessageSaysTheProxyRefused)
{
    const std::string site = "/feeds/one-declined";
    WriteSettings(site, "https");
    const std::string proxy = "The proxy 127.0.0.1:" + std::to_string(FakeServer::Port("proxy_auth")) +
                              " refused the request";
    const std::string transcript = Drive({"person",
                                          "timelimit 120",
                                          "wait dialog Proxy Password",
                                          "click label Cancel",
                                          "wait frame",
                                          "click tool settings",
                                          "wait dropdown",
                                          "click row Check for newer version",
                                          "wait dialog Morvane Vellumo",
                                          Shot("proxy-refused-version-check"),
                                          "read",
                                          "click label OK",
                                          "wait frame",
                                          "login",
                                          Shot("proxy-refused-sign-in"),
                                          "message",
                                          "quit"},
                                         "-r", NO_KEYRING);
    ExpectEveryStepReached(transcript);
    const std::string told = Words(LineAfter(transcript, "read [Morvane Vellumo] "));
    EXPECT_TRUE(Contains(told, "Vellumo could not check for a newer version.")) << transcript;
    EXPECT_TRUE(Contains(told, proxy)) << transcript;
    EXPECT_TRUE(Contains(told, "Tools and Settings > Proxy Settings")) << transcript;
    // No status code is shown: "407" is looked for outside the proxy's address, whose port may hold it.
    std::string beside = told;
    if (const size_t at = beside.find(proxy); at != std::string::npos)
        beside.erase(at, proxy.size());
    EXPECT_FALSE(Contains(beside, "407")) << transcript;
    const std::string message = LineAfter(transcript, "online message: ");
    EXPECT_TRUE(Contains(message, "Vellumo did not sign in")) << transcript;
    EXPECT_TRUE(Contains(message, proxy)) << transcript;
    // The start-up check was refused once; the check asked by hand and the sign-in sent nothing.
    EXPECT_EQ(FakeServer::Requests(site + "/site/rss/docs.xml").size(), 1u) << transcript;
    for (const auto& tunnel : FakeServer::Requests("CONNECT 127.0.0.1:" + std::to_string(FakeServer::Port("https"))))
        EXPECT_NE(tunnel.server, "proxy_auth") << transcript;
}

// Signed in without the proxy, the person turns it on with its user name and no password: the library's
// next download is refused by the proxy, brings the one question, and comes through with the password given.
TEST_F(BehindAProxy, ALibraryDownloadRefusedForWantOfThePasswordAsksOnceAndThenComesThrough)
{
    // No developer site: nothing but the program's online service goes out. The service's own port keeps
    // this run's tunnels apart from other runs'.
    WriteConfig("[Default]\nPhoneID=19\nStartupMode=2\nUse Proxy=0\nProxy Host=127.0.0.1\nProxy Port=" +
                std::to_string(FakeServer::Port("proxy_auth")) +
                "\nProxy Username=proxy-user\n[Services]\nSend Usage Ping=0\n"
                "Developer Site Address=http://site.invalid\nOnline Sign-In Address=" +
                FakeServer::Address("https_second", "") + "\nOnline Community Address=" +
                FakeServer::Address("http", "/community") +
                "\nOnline Consumer Key=vellumo\nOnline Consumer Secret=fake-consumer-secret\n"
                "Certificate Authority File=" +
                FakeServer::CaFile() + "\n");
    const std::string transcript = Drive({"person",
                                          "timelimit 150",
                                          "wait frame",
                                          "signinpage",
                                          "allow",
                                          "click tool settings",
                                          "wait dropdown",
                                          "click row Proxy Settings",
                                          "wait dialog Proxy Settings",
                                          "click id 173", // Use Proxy
                                          "click label OK",
                                          "wait frame",
                                          "library themes click",
                                          "wait dialog Proxy Password",
                                          Shot("proxy-password-for-download"),
                                          "read",
                                          "click field 1",
                                          "type proxy-secret",
                                          "key Return",
                                          "library themes shown",
                                          Shot("proxy-library-download"),
                                          "view",
                                          "quit"},
                                         "-r", NO_KEYRING);
    ExpectEveryStepReached(transcript);
    EXPECT_TRUE(Contains(Words(LineAfter(transcript, "read [Proxy Password] ")),
                         "the password of the user \"proxy-user\", which Vellumo does not know"))
        << transcript;
    // One question only: a second one would have held the library's page back.
    EXPECT_TRUE(Contains(transcript, "\nview Showing Themes")) << transcript;
    // The list went through the tunnel twice: refused without the password, then let through with it.
    std::vector<std::string> tunnels;
    for (const auto& tunnel :
         FakeServer::Requests("CONNECT 127.0.0.1:" + std::to_string(FakeServer::Port("https_second"))))
        if (tunnel.server == "proxy_auth")
            tunnels.push_back(tunnel.proxyAuthorization);
    ASSERT_FALSE(tunnels.empty()) << transcript;
    EXPECT_EQ(tunnels.front(), USER_ONLY) << transcript;
    EXPECT_EQ(tunnels.back(), RIGHT_CREDENTIALS) << transcript;
}
