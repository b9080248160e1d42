// A proxy that asks for a password the program does not know, as after a restart where no keyring runs: the
// first refusal (407) brings one question, the requests refused meanwhile go on with its answer, a password
// the proxy does not accept is asked for again, and credentials the user gave nothing for are not sent again;
// the messages call the refusal the proxy's and say where to give the password.
#include "net/HttpProxySettings.h"
#include "net/PhoneInfo.h"
#include "net/PopupInfo.h"
#include "net/ProxyPassword.h"
#include "net/ProxyPasswordDialog.h"
#include "net/ProxyRelay.h"
#include "net/RssReader.h"
#include "net/SecretStore.h"
#include "net/ServiceSettings.h"
#include "net/VersionChecker.h"
#include "support/FakeServer.h"
#include "support/FeedOwner.h"
#include "support/GuiFixture.h"
#include "support/ScopedConfig.h"
#include "support/WindowLabels.h"
#include "widgets/MessageDialog.h"
#include "widgets/StaticText.h"

#include <curl/curl.h>
#include <wx/textctrl.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
const std::string USER_ONLY = "Basic cHJveHktdXNlcjo=";                      // "proxy-user:"
const std::string RIGHT_CREDENTIALS = "Basic cHJveHktdXNlcjpwcm94eS1zZWNyZXQ="; // "proxy-user:proxy-secret"

class ProxyPasswordTest : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        SecretStore::Set(std::make_unique<CSessionSecretStore>());
        m_config.Set(wxS("Use Proxy"), 1L);
        m_config.Set(wxS("Proxy Host"), wxS("127.0.0.1"));
        m_config.Set(wxS("Proxy Port"), wxString::Format(wxS("%d"), FakeServer::Port("proxy_auth")));
        m_config.Set(wxS("Proxy Username"), wxS("proxy-user"));
        CHttpProxySettings::Instance()->Refresh();
        ProxyPassword::Forget();
    }
    void TearDown() override
    {
        GuiTest::TearDown();
        SecretStore::Set(nullptr);
    }

    // The user answers the next question with result, the password typed into it; the question's text is kept.
    void Answer(int result, const wxString& password)
    {
        m_host.ExpectDialog(result,
                            [this, password](wxDialog& dialog)
                            {
                                auto& question = dynamic_cast<CProxyPasswordDialog&>(dialog);
                                m_questions.push_back(question.GetMessage()->GetLabel());
                                question.GetPasswordField()->ChangeValue(password);
                            });
    }

    // The proxy-authorization of every request for the path, in order.
    static std::vector<std::string> Sent(const std::string& path)
    {
        std::vector<std::string> sent;
        for (const auto& request : FakeServer::Requests(path))
            sent.push_back(request.server + " " + request.proxyAuthorization);
        return sent;
    }

    static std::string Feed(const std::string& server, const std::string& key)
    {
        return FakeServer::Address(server, "/feeds/one-" + key + "/site/rss/news.xml");
    }

    ScopedConfig m_config;
    CQuickTransfers m_transfers;
    std::vector<wxString> m_questions;
};

TEST_F(ProxyPasswordTest, RequestsRefusedTogetherAskOnceAndGoOnWithTheAnswer)
{
    Answer(CProxyPasswordDialog::RESULT_OK, wxS("proxy-secret"));
    // One feed over plain HTTP (the proxy answers the request itself), one over a tunnel (it answers CONNECT).
    CFeedOwner plain, tunnel;
    const auto plainReader = CRssReader::Start(&plain, Feed("http", "together"));
    const auto tunnelReader = CRssReader::Start(&tunnel, Feed("https_proxied", "together-tunnel"));
    ASSERT_TRUE(CFeedOwner::RunFor(30000, [&] { return !plain.m_documents.empty() && !tunnel.m_documents.empty(); }));

    ASSERT_EQ(m_questions.size(), 1u);
    const wxString proxy = wxString::Format(wxS("127.0.0.1:%d"), FakeServer::Port("proxy_auth"));
    EXPECT_TRUE(m_questions[0].Contains(wxS("The proxy ") + proxy + wxS(" refused"))) << m_questions[0];
    EXPECT_TRUE(m_questions[0].Contains(wxS("the password of the user \"proxy-user\""))) << m_questions[0];
    // Each went out once without the password, and once more with it.
    const std::string plainPath = "/feeds/one-together/site/rss/news.xml";
    // The plain request's line names the whole address: the proxy's log has it.
    EXPECT_EQ(Sent("GET http://127.0.0.1:" + std::to_string(FakeServer::Port("http")) + plainPath),
              (std::vector<std::string>{"proxy_auth " + USER_ONLY, "proxy_auth " + RIGHT_CREDENTIALS}));
    // The tunnel's server takes nothing but what comes through the proxy.
    EXPECT_EQ(Sent("/feeds/one-together-tunnel/"), std::vector<std::string>{"https_proxied "});
    wxString kept;
    ASSERT_TRUE(SecretStore::Get().Load(wxS("Proxy Password"), &kept));
    EXPECT_EQ(kept, wxS("proxy-secret"));
    EXPECT_EQ(m_config.Text().find("proxy-secret"), std::string::npos) << m_config.Text();
}

TEST_F(ProxyPasswordTest, APasswordTheProxyDoesNotAcceptIsAskedForAgain)
{
    Answer(CProxyPasswordDialog::RESULT_OK, wxS("wrong"));
    Answer(CProxyPasswordDialog::RESULT_OK, wxS("proxy-secret"));
    CFeedOwner owner;
    const auto reader = CRssReader::Start(&owner, Feed("http", "again"));
    ASSERT_TRUE(owner.WaitForFeed(30000));
    ASSERT_EQ(m_questions.size(), 2u);
    EXPECT_TRUE(m_questions[1].Contains(wxS("does not accept the password given for the user \"proxy-user\"")))
        << m_questions[1];
    // Refused without a password and with the wrong one, then forwarded to the site.
    EXPECT_EQ(Sent("/feeds/one-again/").size(), 4u);
}

// The phone-information card's requests run on threads of their own: refused, they wait for the question's
// answer and go on with it, the description and then its picture.
TEST_F(ProxyPasswordTest, PhoneInformationGoesOnWithTheAnswer)
{
    Answer(CProxyPasswordDialog::RESULT_OK, wxS("proxy-secret"));
    m_config.SetIn(ServiceSettings::SECTION, ServiceSettings::PHONE_INFO_ADDRESS_KEY,
                   wxString::FromUTF8(FakeServer::Address("http", "/restful-server-webapp/")));
    CPhoneInfoProvider provider;
    int step = provider.StartGettingPhoneInfo(wxS("Brenn Proxied"));
    ASSERT_TRUE(CFeedOwner::RunFor(30000,
                                   [&]
                                   {
                                       step = provider.GettingPhoneInfo();
                                       return step <= 0;
                                   }));
    EXPECT_EQ(step, 0);
    const std::unique_ptr<CPhoneInfo> info(provider.TakePhoneInfo());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getShortDescription(), wxS("Morvane Brenn Proxied"));
    EXPECT_EQ(m_questions.size(), 1u);
    EXPECT_EQ(Sent("/phones/Brenn%20Proxied"), (std::vector<std::string>{"proxy_auth " + USER_ONLY,
                                                                         "proxy_auth " + RIGHT_CREDENTIALS, "http "}));
}

// Cancel leaves the proxy's refusal standing: the request fails as refused by the proxy, and later requests with
// the same credentials are not sent at all, until the user saves the proxy settings.
TEST_F(ProxyPasswordTest, CredentialsTheUserGaveNothingForAreNotSentAgain)
{
    Answer(CProxyPasswordDialog::RESULT_CANCELLED, wxString());
    CFeedOwner first;
    const auto firstReader = CRssReader::Start(&first, Feed("http", "declined-1"));
    ASSERT_TRUE(CFeedOwner::RunFor(30000, [&] { return !first.m_failures.empty(); }));
    EXPECT_EQ(first.m_failures, std::vector<int>{CRssReader::FAILED_PROXY_REFUSED});
    EXPECT_EQ(Sent("/feeds/one-declined-1/").size(), 1u);

    CFeedOwner second;
    const auto secondReader = CRssReader::Start(&second, Feed("http", "declined-2"));
    ASSERT_TRUE(CFeedOwner::RunFor(30000, [&] { return !second.m_failures.empty(); }));
    EXPECT_EQ(second.m_failures, std::vector<int>{CRssReader::FAILED_PROXY_REFUSED});
    EXPECT_TRUE(Sent("/feeds/one-declined-2/").empty());

    // "Check for newer version" says whose refusal it was and where to give the password.
    const wxString told = CVersionChecker::FailureText(CRssReader::FAILED_PROXY_REFUSED);
    const wxString proxy = wxString::Format(wxS("127.0.0.1:%d"), FakeServer::Port("proxy_auth"));
    const wxString expected[] = {wxS("could not check for a newer version"),
                                 wxS("The proxy ") + proxy + wxS(" refused the request"),
                                 wxS("the password of the user \"proxy-user\""),
                                 wxS("Tools and Settings > Proxy Settings")};
    for (const wxString& words : expected)
        EXPECT_TRUE(told.Contains(words)) << words << " in: " << told;
    EXPECT_FALSE(told.Contains(wxS("developer site answered"))) << told;

    // The phone-information card's message says the same.
    m_config.SetIn(ServiceSettings::SECTION, ServiceSettings::PHONE_INFO_ADDRESS_KEY,
                   wxString::FromUTF8(FakeServer::Address("http", "/restful-server-webapp/")));
    wxString card;
    m_host.ExpectDialog(CMessageDialog::RESULT_OK, [&card](wxDialog& dialog) { card = WindowLabels(dialog); });
    CPopupInfo popup(m_pFrame);
    popup.Show();
    EXPECT_TRUE(card.Contains(wxS("The proxy ") + proxy + wxS(" refused the request"))) << card;

    CHttpProxySettings::Instance()->Update(true, wxS("127.0.0.1"), proxy.AfterLast(':'), wxS("proxy-user"),
                                           wxS("proxy-secret"));
    CFeedOwner third;
    const auto thirdReader = CRssReader::Start(&third, Feed("http", "declined-3"));
    ASSERT_TRUE(third.WaitForFeed(30000));
    EXPECT_EQ(Sent("/feeds/one-declined-3/"), (std::vector<std::string>{"proxy_auth " + RIGHT_CREDENTIALS, "http "}));
}

// The program's own requests through a tunnel, the phone information and a feed: the proxy alone is given its
// credentials; the service behind it, which records every header, sees none of them.
TEST_F(ProxyPasswordTest, TheProgramsOwnRequestsThroughATunnelBringTheSiteNoProxyCredentials)
{
    Answer(CProxyPasswordDialog::RESULT_OK, wxS("proxy-secret"));
    m_config.SetIn(ServiceSettings::SECTION, ServiceSettings::PHONE_INFO_ADDRESS_KEY,
                   wxString::FromUTF8(FakeServer::Address("https_proxied", "/restful-server-webapp/")));
    CPhoneInfoProvider provider;
    int step = provider.StartGettingPhoneInfo(wxS("Brenn Tunnelled"));
    CFeedOwner owner;
    const auto reader = CRssReader::Start(&owner, Feed("https_proxied", "tunnelled"));
    ASSERT_TRUE(CFeedOwner::RunFor(30000,
                                   [&]
                                   {
                                       step = step > 0 ? provider.GettingPhoneInfo() : step;
                                       return step <= 0 && !owner.m_documents.empty();
                                   }));
    EXPECT_EQ(step, 0);
    const std::unique_ptr<CPhoneInfo> info(provider.TakePhoneInfo());
    ASSERT_NE(info, nullptr);
    // The description, its picture and the feed.
    std::vector<FakeServer::CRequest> reached;
    for (const char* path : {"/phones/Brenn%20Tunnelled", "/images/Brenn%20Tunnelled.png", "/feeds/one-tunnelled/"})
    {
        const auto requests = FakeServer::Requests(path);
        ASSERT_FALSE(requests.empty()) << path;
        reached.insert(reached.end(), requests.begin(), requests.end());
    }
    for (const auto& request : reached)
    {
        EXPECT_EQ(request.server, "https_proxied") << request.line;
        EXPECT_EQ(FakeServer::ProxySecretsIn(request), std::vector<std::string>()) << request.line;
    }
}

// The sign-in page's relay meets the proxy's refusal as every request does: the user is asked, and with
// nothing given the client hears that the proxy refused, and the next tunnel goes nowhere near the proxy.
TEST_F(ProxyPasswordTest, TheSignInPagesRelayAsksAndSendsNothingMoreWhenNothingIsGiven)
{
    Answer(CProxyPasswordDialog::RESULT_CANCELLED, wxString());
    const auto relay = CProxyRelay::Start();
    ASSERT_NE(relay, nullptr);
    // A port no other test's tunnel goes to.
    const std::string target = "https://127.0.0.1:9/relay-declined";
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        long tunnel = 0;
        std::atomic<bool> done{false};
        std::thread client(
            [&]
            {
                const HttpTransfer::CHandle handle = HttpTransfer::NewHandle();
                curl_easy_setopt(handle.get(), CURLOPT_URL, target.c_str());
                curl_easy_setopt(handle.get(), CURLOPT_PROXY, relay->Address().c_str());
                curl_easy_perform(handle.get());
                curl_easy_getinfo(handle.get(), CURLINFO_HTTP_CONNECTCODE, &tunnel);
                done = true;
            });
        const bool ended = CFeedOwner::RunFor(30000, [&done] { return done.load(); });
        client.join();
        ASSERT_TRUE(ended);
        EXPECT_EQ(tunnel, 407) << attempt;
    }
    EXPECT_EQ(m_questions.size(), 1u);
    EXPECT_EQ(Sent("CONNECT 127.0.0.1:9 "), std::vector<std::string>{"proxy_auth " + USER_ONLY});
}
} // namespace
