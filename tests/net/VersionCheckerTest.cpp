/*
 * Checks how announced versions are parsed and compared with the installed one, and what the user
 * then sees. The checker reads the documentation feed below the configured site address, so a test
 * chooses the announcements by changing that address. A scripted host answers and records the
 * messages, and a replaced browser records the pages opened. Start-up checks speak up only about a
 * newer version, while checks the user asked for report each outcome, failures included.
 */
#include "net/VersionChecker.h"
#include "foundation/Texts.h"
#include "net/HtmlBrowserLauncher.h"
#include "net/ServiceSettings.h"
#include "support/FakeServer.h"
#include "support/FeedOwner.h"
#include "support/ScopedConfig.h"
#include "support/ScriptedHost.h"

#include <gtest/gtest.h>

#include <chrono>

namespace
{
using Version = CVersionChecker::Version;

class VersionCheck : public ::testing::Test
{
protected:
    VersionCheck()
    {
        // Records the address and reports success, so no real browser starts.
        CHtmlBrowserLauncher::SetBrowser(
            [this](const wxString& url)
            {
                m_opened.push_back(url);
                return true;
            });
    }
    // The function set above holds a pointer to this fixture, so it has to go before the fixture
    // does.
    ~VersionCheck() override { CHtmlBrowserLauncher::SetBrowser(nullptr); }

    // Checks against a documentation feed announcing the versions ("4.17,4.16") and waits for the answer.
    void CheckAgainst(const std::string& versions, CVersionChecker::ECheck kind)
    {
        m_config.SetIn(ServiceSettings::SECTION, ServiceSettings::DEVELOPER_SITE_ADDRESS_KEY,
                       wxString::FromUTF8(FakeServer::Address("http", "/versions/" + versions)));
        m_checker.Check(kind);
        ASSERT_TRUE(CFeedOwner::RunFor(30000, [this] { return !m_checker.IsPending(); }));
        // The reader posts its answer before it finishes: take what it posted last.
        wxTheApp->ProcessPendingEvents();
    }

    std::vector<wxString> Shown() const
    {
        std::vector<wxString> texts;
        for (const auto& message : m_host.m_messages)
            texts.push_back(message.text);
        return texts;
    }

    ScopedConfig m_config;
    CQuickTransfers m_quick;
    // Declared before the checker, so it outlives the checker that shows messages through it.
    CScriptedHost m_host;
    CVersionChecker m_checker;
    std::vector<wxString> m_opened;
};

// The question about a newer version, which comes with yes and no.
const wxString& Newer()
{
    return GetTextString(896);
}

// The plain notice that the installed version is the latest, which comes with OK alone.
const wxString& Latest()
{
    return GetTextString(897);
}
} // namespace

TEST(VersionParsing, ReadsUpToFourDottedNumbersWhereTheVersionBegins)
{
    const struct
    {
        const char* text;
        size_t start;
        Version version;
    } cases[] = {
        {"4.16.2.6", 0, {4, 16, 2, 6}}, {"v 4.17 for Mac OS X 10.4", 2, {4, 17, 0, 0}},
        {"5.0.", 0, {5, 0, 0, 0}},      {"4.16.3.1.9", 0, {4, 16, 3, 1}},
        {"beta 4.17", 0, {0, 0, 0, 0}}, {"4..17", 0, {4, 0, 0, 0}},
        {"", 0, {0, 0, 0, 0}},          {"4", 3, {0, 0, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CVersionChecker::ParseVersion(wxString::FromUTF8(c.text), c.start), c.version) << c.text;
    // The comparisons in the tests below rest on this installed version.
    EXPECT_EQ(CVersionChecker::InstalledVersion(), (Version{4, 16, 2, 6}));
}

TEST_F(VersionCheck, AnnouncementsAreComparedOnAllFourParts)
{
    const struct
    {
        const char* versions;
        bool newer;
    } cases[] = {
        {"4.17", true},  {"5.0", true},     {"4.16.3", true}, {"4.16.2.7", true},  {"4.16.2.6", false},
        {"4.16", false}, {"4.16.2", false}, {"3.99", false},  {"4.16.2.5", false},
    };
    for (const auto& c : cases)
    {
        m_host.m_messages.clear();
        // The answer is lined up before the check, which shows its message while CheckAgainst is
        // still waiting.
        m_host.ExpectMessage(EMessageAnswer::No);
        CheckAgainst(c.versions, CVersionChecker::ECheck::Asked);
        ASSERT_EQ(Shown().size(), 1u) << c.versions;
        EXPECT_EQ(Shown()[0], c.newer ? Newer() : Latest()) << c.versions;
        EXPECT_EQ(m_host.m_messages[0].caption, wxS("Morvane Vellumo"));
        EXPECT_EQ(m_host.m_messages[0].style, c.newer ? wxYES_NO : wxOK) << c.versions;
    }
    // The answer was No each time, so no page may have been opened.
    EXPECT_TRUE(m_opened.empty());
}

TEST_F(VersionCheck, YesOpensTheNewestAnnouncementsPageAndAsksOnlyOnce)
{
    m_host.ExpectMessage(EMessageAnswer::Yes);
    CheckAgainst("4.17,4.16,4.18.1,4.16.9", CVersionChecker::ECheck::StartUp);
    EXPECT_EQ(Shown(), std::vector<wxString>{Newer()});
    ASSERT_EQ(m_opened.size(), 1u);
    EXPECT_TRUE(m_opened[0].EndsWith(wxS("/download/4.18.1"))) << m_opened[0];
}

TEST_F(VersionCheck, TheStartUpCheckIsSilentWhenTheInstalledVersionIsTheLatestAndTheAskedOneIsNot)
{
    // No answer is lined up here, since a start-up check that finds nothing newer shows no
    // message.
    CheckAgainst("4.16,4.15", CVersionChecker::ECheck::StartUp);
    EXPECT_TRUE(Shown().empty());
    m_host.ExpectMessage(EMessageAnswer::Ok);
    CheckAgainst("4.16,4.15", CVersionChecker::ECheck::Asked);
    EXPECT_EQ(Shown(), std::vector<wxString>{Latest()});
}

// A site without the feed (404), a feed that announces nothing for this platform and a feed without items
// end the check: the start-up check says nothing, the one asked for says why it could not check, and each
// reads the feed anew.
TEST_F(VersionCheck, ACheckThatFindsNoAnnouncementSaysWhyOnlyWhenAsked)
{
    // Makes the three site paths new to the server, so the request counts below cover only this
    // test.
    const std::string key = std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
    const struct
    {
        std::string site;
        // A part of the expected message, ended before the host and port of the fake server where
        // an address follows.
        const char* why;
    } cases[] = {
        {"/missing-" + key, "The developer site answered with the HTTP status 404 for http://"},
        {"/versions/none-" + key, "The developer site's documentation feed, http://"},
        {"/versions/empty-" + key, "announces no version of Vellumo."},
    };
    for (const auto& c : cases)
    {
        // Cleared once for each case and not for each check, so a message from the start-up check
        // would raise the count of one below.
        m_host.m_messages.clear();
        m_config.SetIn(ServiceSettings::SECTION, ServiceSettings::DEVELOPER_SITE_ADDRESS_KEY,
                       wxString::FromUTF8(FakeServer::Address("http", c.site)));
        for (const auto kind : {CVersionChecker::ECheck::StartUp, CVersionChecker::ECheck::Asked})
        {
            if (kind == CVersionChecker::ECheck::Asked)
                m_host.ExpectMessage(EMessageAnswer::Ok);
            m_checker.Check(kind);
            ASSERT_TRUE(CFeedOwner::RunFor(30000, [this] { return !m_checker.IsPending(); })) << c.site;
            wxTheApp->ProcessPendingEvents();
        }
        // Two checks make two requests: an earlier failure is not remembered in place of a new
        // read, and an error status is not retried.
        EXPECT_EQ(FakeServer::Requests(c.site + "/site/rss/docs.xml").size(), 2u) << c.site;
        ASSERT_EQ(Shown().size(), 1u) << c.site;
        EXPECT_TRUE(Shown()[0].StartsWith(wxS("Vellumo could not check for a newer version."))) << Shown()[0];
        EXPECT_TRUE(Shown()[0].Contains(wxString::FromUTF8(c.why))) << Shown()[0];
        EXPECT_EQ(m_host.m_messages[0].style, wxOK | wxICON_ERROR);
    }
}

TEST_F(VersionCheck, AskingWhileACheckIsPendingStartsNoSecondReaderButReportsAsAsked)
{
    const std::string versions =
        "/versions/4.15.1,k" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
    m_config.SetIn(ServiceSettings::SECTION, ServiceSettings::DEVELOPER_SITE_ADDRESS_KEY,
                   wxString::FromUTF8(FakeServer::Address("http", versions)));
    m_checker.Check(CVersionChecker::ECheck::StartUp);
    // Comes while the first check is still pending: it joins that check's reader but turns the
    // report into one the user asked for.
    m_checker.Check(CVersionChecker::ECheck::Asked);
    m_host.ExpectMessage(EMessageAnswer::Ok);
    ASSERT_TRUE(CFeedOwner::RunFor(30000, [this] { return !m_checker.IsPending(); }));
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(FakeServer::Requests(versions + "/").size(), 1u);
    EXPECT_EQ(Shown(), std::vector<wxString>{Latest()});
}

// A check the user asked for answers within its bound whatever the site does: a site that answers a byte at
// a time is reported as too slow once the bound is reached; a start-up check stays silent about it.
TEST_F(VersionCheck, AnAskedCheckOfASiteThatTricklesSaysItFailedAtTheBound)
{
    HttpTransfer::CPolicy policy = HttpTransfer::Policy();
    // The expected message names this limit, so its "2 seconds" has to change along with it.
    policy.feedTimeLimit = std::chrono::seconds(2);
    // Kept well above the time limit, so that the low-speed limit does not end the transfer first.
    policy.lowSpeedSeconds = 30;
    HttpTransfer::SetPolicy(policy);
    m_config.SetIn(ServiceSettings::SECTION, ServiceSettings::DEVELOPER_SITE_ADDRESS_KEY,
                   wxString::FromUTF8(FakeServer::Address("http", "/trickle/asked")));
    m_host.ExpectMessage(EMessageAnswer::Ok);
    m_checker.Check(CVersionChecker::ECheck::Asked);
    // Waits for the message itself; the check must no longer be pending once it has been shown, as
    // tested below.
    ASSERT_TRUE(CFeedOwner::RunFor(20000, [this] { return !Shown().empty(); }));
    EXPECT_TRUE(Shown()[0].StartsWith(wxS("Vellumo could not check for a newer version."))) << Shown()[0];
    EXPECT_TRUE(Shown()[0].Contains(wxS("did not answer within 2 seconds"))) << Shown()[0];
    EXPECT_EQ(m_host.m_messages[0].caption, wxS("Morvane Vellumo"));
    EXPECT_FALSE(m_checker.IsPending());

    m_host.m_messages.clear();
    m_config.SetIn(ServiceSettings::SECTION, ServiceSettings::DEVELOPER_SITE_ADDRESS_KEY,
                   wxString::FromUTF8(FakeServer::Address("http", "/trickle/start-up")));
    // Meets the same slow answer at a new address, but with no message expected.
    m_checker.Check(CVersionChecker::ECheck::StartUp);
    ASSERT_TRUE(CFeedOwner::RunFor(20000, [this] { return !m_checker.IsPending(); }));
    // The reader posted its failure before it finished: the failure is in the queue by now.
    wxTheApp->ProcessPendingEvents();
    EXPECT_TRUE(Shown().empty());
}

TEST_F(VersionCheck, AnAskedCheckWithTheSiteNotSetUpSaysHowToSetItUp)
{
    // The site address is not set in this test, so the checker meets the default one, which names
    // no service.
    m_host.ExpectMessage(EMessageAnswer::Ok);
    m_checker.Check(CVersionChecker::ECheck::Asked);
    ASSERT_TRUE(CFeedOwner::RunFor(30000, [this] { return !Shown().empty(); }));
    EXPECT_TRUE(Shown()[0].Contains(wxS("the developer site is not set up"))) << Shown()[0];
    // The message has to name the entry and its section, so that the user can find what to fill
    // in.
    EXPECT_TRUE(Shown()[0].Contains(wxS("\"Developer Site Address\" in the section [Services]")))
        << Shown()[0];
}
