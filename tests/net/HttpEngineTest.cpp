#include "net/HttpEngine.h"
#include "net/SecretStore.h"
#include "net/ServiceSettings.h"
#include "support/FakeServer.h"
#include "support/ScopedConfig.h"

#include <gtest/gtest.h>
#include <wx/base64.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <chrono>
#include <filesystem>

namespace
{
std::string Escaped(const std::string& text)
{
    std::string escaped;
    const char* hex = "0123456789ABCDEF";
    for (unsigned char c : text)
    {
        if (isalnum(c) || c == '-' || c == '.' || c == '_')
            escaped += static_cast<char>(c);
        else
            escaped += std::string("%") + hex[c >> 4] + hex[c & 15];
    }
    return escaped;
}

std::string Basic(const std::string& credential)
{
    return "Basic " + wxBase64Encode(credential.data(), credential.size()).ToStdString();
}

class HttpEngine : public ::testing::Test
{
protected:
    HttpEngine() { SecretStore::Set(std::make_unique<CSessionSecretStore>()); }
    ~HttpEngine() override { SecretStore::Set(nullptr); }

    // One synchronous request: the resource (null when none) and whether it succeeded.
    CHttpResource* Fetch(const std::string& url, bool* succeeded = nullptr)
    {
        CHttpResource* resource = m_engine.Get(CLink(wxString::FromUTF8(url)));
        if (succeeded)
            *succeeded = m_engine.AllSucceeded();
        EXPECT_TRUE(m_engine.IsDone());
        return resource;
    }

    static void WaitUntilDone(const CHttpEngine& engine, long limitMs)
    {
        wxStopWatch watch;
        while (!engine.IsDone() && watch.Time() < limitMs)
            wxMilliSleep(10);
    }

    // Waits until the fake server has seen count requests whose line holds marker (for 30 s at most).
    static bool WaitUntilSeen(const std::string& marker, size_t count = 1)
    {
        wxStopWatch watch;
        while (FakeServer::Requests(marker).size() < count && watch.Time() < 30000)
            wxMilliSleep(5);
        return FakeServer::Requests(marker).size() >= count;
    }

    void UseProxy(const wxString& user = wxString())
    {
        m_config.Set(wxS("Use Proxy"), 1L);
        m_config.Set(wxS("Proxy Host"), wxS("127.0.0.1"));
        m_config.Set(wxS("Proxy Port"), wxString::Format("%d", FakeServer::Port("proxy")));
        m_config.Set(wxS("Proxy Username"), user);
    }

    ScopedConfig m_config;
    CQuickTransfers m_quick;
    CHttpEngine m_engine{true};
};
} // namespace

// Answers of every kind over the wire: the kind of resource follows the Content-Type alone, so an error
// status with an XML body is a success, and a type the engine does not take is a success with no resource.
TEST_F(HttpEngine, AnswersBecomeResourcesByTheirContentType)
{
    const struct
    {
        const char* type; // null: no Content-Type
        int status;
        bool text;
        bool binary;
    } cases[] = {
        {"application/xml", 200, true, false},
        {"application/xml", 404, true, false},
        {"application/xml; charset=UTF-8", 200, false, false},
        {"text/xml", 200, false, false},
        {"image/x-png", 200, false, true},
        {"image/png", 200, false, false},
        {"image/gif", 200, false, true},
        {nullptr, 200, false, false},
    };
    for (const auto& test : cases)
    {
        std::string path = "/type?status=" + std::to_string(test.status) + "&body=%3Cdoc%3Eok%3C%2Fdoc%3E%0A";
        if (test.type)
            path += "&ct=" + Escaped(test.type);
        bool succeeded = false;
        CHttpResource* resource = Fetch(FakeServer::Address("http", path), &succeeded);
        const std::string label = test.type ? test.type : "(none)";
        EXPECT_TRUE(succeeded) << label;
        EXPECT_EQ(dynamic_cast<CTextResource*>(resource) != nullptr, test.text) << label;
        EXPECT_EQ(dynamic_cast<CBinaryResource*>(resource) != nullptr, test.binary) << label;
        if (auto* text = dynamic_cast<CTextResource*>(resource))
        {
            EXPECT_EQ(text->GetText(), wxS("<doc>ok</doc>")) << label;
        }
    }
}

TEST_F(HttpEngine, ACutAnswerIsFetchedAgainAndOnlyTheWholeAnswerIsKept)
{
    CHttpResource* resource = Fetch(FakeServer::Address("http", "/cut?key=again&fails=2"));
    ASSERT_NE(dynamic_cast<CTextResource*>(resource), nullptr);
    EXPECT_EQ(static_cast<CTextResource*>(resource)->GetText(), wxS("<whole/>"));
    EXPECT_EQ(FakeServer::Requests("key=again").size(), 3u);
}

TEST_F(HttpEngine, AFailingRequestIsTriedElevenTimesThenReportedAsAFailure)
{
    bool succeeded = true;
    EXPECT_EQ(Fetch(FakeServer::Address("http", "/cut?key=never&fails=1000"), &succeeded), nullptr);
    EXPECT_FALSE(succeeded);
    EXPECT_EQ(FakeServer::Requests("key=never").size(), 11u);
}

// The server holds the answer back for an hour: only the time-out can end the fetch.
TEST_F(HttpEngine, AStalledAnswerEndsAtTheLowSpeedTimeOut)
{
    HttpTransfer::CPolicy policy = HttpTransfer::Policy();
    policy.retries = 0;
    HttpTransfer::SetPolicy(policy);
    bool succeeded = true;
    EXPECT_EQ(Fetch(FakeServer::Address("http", "/slow?seconds=3600&stall"), &succeeded), nullptr);
    EXPECT_FALSE(succeeded);
}

// The server holds the answer back for an hour and the transfer has no time-out that would end it first:
// only the abort can.
TEST_F(HttpEngine, AnAsynchronousBatchIsDoneOnlyAfterItsRequestReportedAndAbortEndsItAsAFailure)
{
    CQuickTransfers::StallsNeverTimeOut();
    CHttpEngine engine(false);
    const std::string marker = "abort" + std::to_string(wxGetProcessId());
    engine.Get(CLink(wxString::FromUTF8(FakeServer::Address("http", "/slow?seconds=3600&" + marker))));
    EXPECT_FALSE(engine.IsDone());
    ASSERT_TRUE(WaitUntilSeen(marker));
    EXPECT_FALSE(engine.IsDone());
    EXPECT_TRUE(engine.Abort());
    WaitUntilDone(engine, 30000);
    EXPECT_TRUE(engine.IsDone());
    EXPECT_FALSE(engine.AllSucceeded());

    engine.Get(CLink(wxString::FromUTF8(FakeServer::Address("http", "/type?ct=application/xml&body=next"))));
    WaitUntilDone(engine, 30000);
    ASSERT_TRUE(engine.IsDone());
    EXPECT_TRUE(engine.AllSucceeded());
    ASSERT_EQ(engine.GetResults().size(), 1u);
    EXPECT_NE(dynamic_cast<CTextResource*>(engine.GetResults()[0].get()), nullptr);
}

// The program once crashed at exit: a fetch thread still ran while the program tore down. An engine left
// mid-batch does not wait for its requests (the window would): it cuts them, and their workers end on their
// own, well before the server would have answered, and are joined by the library set-up.
TEST_F(HttpEngine, AnEngineLeftMidBatchCutsItsRequestsWhichEndWithoutIt)
{
    const auto threads = [] {
        const std::filesystem::directory_iterator tasks("/proc/self/task");
        return std::distance(begin(tasks), end(tasks));
    };
    const auto before = threads();
    CQuickTransfers::StallsNeverTimeOut();
    const std::string marker = "left" + std::to_string(wxGetProcessId());
    {
        CHttpEngine engine(false);
        engine.GetAll(
            {CLink(wxString::FromUTF8(FakeServer::Address("http", "/slow?seconds=3600&" + marker + "a"))),
             CLink(wxString::FromUTF8(FakeServer::Address("http", "/slow?seconds=3600&" + marker + "b")))});
        EXPECT_TRUE(WaitUntilSeen(marker + "a"));
        EXPECT_TRUE(WaitUntilSeen(marker + "b"));
        EXPECT_FALSE(engine.IsDone());
    }
    wxStopWatch watch;
    while (threads() > before && watch.Time() < 30000)
        wxMilliSleep(10);
    EXPECT_EQ(threads(), before);
}

// A batch started while the one before still waits for its server replaces it: the old requests are cut, and
// the new batch's answer is the one read.
TEST_F(HttpEngine, ANewBatchCutsTheOneBeforeAndAnswersItsOwn)
{
    CQuickTransfers::StallsNeverTimeOut();
    CHttpEngine engine(false);
    const std::string marker = "replaced" + std::to_string(wxGetProcessId());
    engine.Get(CLink(wxString::FromUTF8(FakeServer::Address("http", "/slow?seconds=3600&" + marker))));
    ASSERT_TRUE(WaitUntilSeen(marker));
    engine.Get(CLink(wxString::FromUTF8(FakeServer::Address("http", "/type?ct=application/xml&body=own"))));
    WaitUntilDone(engine, 30000);
    ASSERT_TRUE(engine.IsDone());
    EXPECT_TRUE(engine.AllSucceeded());
    ASSERT_EQ(engine.GetResults().size(), 1u);
    const auto* text = dynamic_cast<const CTextResource*>(engine.GetResults()[0].get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), wxS("own"));
}

TEST_F(HttpEngine, ABatchKeepsItsLinksOrder)
{
    const CHttpEngine::Results& results = m_engine.GetAll(
        {CLink(wxString::FromUTF8(FakeServer::Address("http", "/type?ct=application/xml&body=one"))),
         CLink(wxString::FromUTF8(FakeServer::Address("http", "/type?ct=text/plain&body=two"))),
         CLink(wxString::FromUTF8(FakeServer::Address("http", "/type?ct=image/gif&body=three")))});
    ASSERT_EQ(results.size(), 3u);
    EXPECT_NE(dynamic_cast<CTextResource*>(results[0].get()), nullptr);
    EXPECT_EQ(results[1], nullptr);
    EXPECT_NE(dynamic_cast<CBinaryResource*>(results[2].get()), nullptr);
    EXPECT_TRUE(m_engine.AllSucceeded());
}

TEST_F(HttpEngine, TheCredentialGoesToItsOriginOnlyAndRedirectsAreNotFollowed)
{
    m_engine.SetCredential(HttpTransfer::OriginOf(FakeServer::Address("http", "/")), "user:secret");
    Fetch(FakeServer::Address("http", "/type?ct=application/xml&body=own&cred=1"));
    Fetch(FakeServer::Address("https", "/type?ct=application/xml&body=other&cred=2"));
    const std::string elsewhere = FakeServer::Address("https", "/type?cred=3");
    Fetch(FakeServer::Address("http", "/redirect?cred=4&to=" + Escaped(elsewhere)));

    const auto own = FakeServer::Requests("cred=1");
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].authorization, Basic("user:secret"));
    const auto other = FakeServer::Requests("cred=2");
    ASSERT_EQ(other.size(), 1u);
    EXPECT_EQ(other[0].authorization, "");
    EXPECT_EQ(FakeServer::Requests("cred=4").size(), 1u);
    EXPECT_TRUE(FakeServer::Requests("cred=3").empty());
}

TEST_F(HttpEngine, OnlyHttpAndHttpsAreSpoken)
{
    for (const std::string& url : {std::string("file:///etc/hostname"),
                                   "ftp://127.0.0.1:" + std::to_string(FakeServer::Port("http")) + "/x",
                                   "dict://127.0.0.1:" + std::to_string(FakeServer::Port("http")) + "/x"})
    {
        bool succeeded = true;
        EXPECT_EQ(Fetch(url, &succeeded), nullptr) << url;
        EXPECT_FALSE(succeeded) << url;
    }
}

TEST_F(HttpEngine, HttpsVerifiesTheServersCertificateAndName)
{
    bool succeeded = false;
    EXPECT_NE(Fetch(FakeServer::Address("https", "/type?ct=application/xml&body=tls&tls=good"), &succeeded),
              nullptr);
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(
        Fetch(FakeServer::Address("https_wrong_name", "/type?ct=application/xml&tls=wrong"), &succeeded),
        nullptr);
    EXPECT_FALSE(succeeded);
    EXPECT_TRUE(FakeServer::Requests("tls=wrong").empty());
}

// A service whose certificate an authority of its own signed: the settings' authority file makes it trusted
// (a user without root cannot change the system's store); without it, or with a file that is not there, the
// service is refused.
TEST_F(HttpEngine, TheSettingsAuthorityFileIsTrustedForHttps)
{
    HttpTransfer::CPolicy policy = HttpTransfer::Policy();
    policy.caFile.clear();
    HttpTransfer::SetPolicy(policy);
    const struct
    {
        wxString file;
        bool trusted;
    } cases[] = {{wxString(), false},
                 {wxS("/nowhere/ca.pem"), false},
                 {wxString::FromUTF8(FakeServer::CaFile()), true}};
    for (const auto& c : cases)
    {
        m_config.SetIn(ServiceSettings::SECTION, ServiceSettings::CERTIFICATE_AUTHORITY_FILE_KEY, c.file);
        ServiceSettings::UseCertificateAuthorityFile();
        bool succeeded = false;
        Fetch(FakeServer::Address("https", "/type?ct=application/xml&body=own-ca"), &succeeded);
        EXPECT_EQ(succeeded, c.trusted) << c.file;
    }
}

TEST_F(HttpEngine, TheUsersProxyCarriesEveryRequestWithVerificationStillOn)
{
    UseProxy(wxS("k"));
    bool succeeded = false;
    EXPECT_NE(Fetch(FakeServer::Address("http", "/type?ct=application/xml&body=p&via=plain"), &succeeded),
              nullptr);
    EXPECT_TRUE(succeeded);
    const auto plain = FakeServer::Requests("via=plain");
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_EQ(plain[0].server, "proxy");
    EXPECT_EQ(plain[0].line, "GET " +
                                 FakeServer::Address("http", "/type?ct=application/xml&body=p&via=plain") +
                                 " HTTP/1.1");
    EXPECT_EQ(plain[0].proxyAuthorization, Basic("k:"));

    EXPECT_NE(Fetch(FakeServer::Address("https", "/type?ct=application/xml&body=t&via=tunnel"), &succeeded),
              nullptr);
    EXPECT_TRUE(succeeded);
    const auto tunnels =
        FakeServer::Requests("CONNECT 127.0.0.1:" + std::to_string(FakeServer::Port("https")));
    EXPECT_FALSE(tunnels.empty());

    EXPECT_EQ(
        Fetch(FakeServer::Address("https_wrong_name", "/type?ct=application/xml&via=wrong"), &succeeded),
        nullptr);
    EXPECT_FALSE(succeeded);
    EXPECT_TRUE(FakeServer::Requests("via=wrong").empty());
}

TEST_F(HttpEngine, UseProxyOtherThanOneGoesDirect)
{
    UseProxy();
    m_config.Set(wxS("Use Proxy"), 2L);
    Fetch(FakeServer::Address("http", "/type?ct=application/xml&via=direct"));
    const auto direct = FakeServer::Requests("via=direct");
    ASSERT_EQ(direct.size(), 1u);
    EXPECT_EQ(direct[0].server, "http");
}
