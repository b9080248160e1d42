/*
 * Checks that a usage ping makes one request, only to the configured developer site and only when
 * switched on. Each ping shares an atomic flag with its worker: the value tells the outcome, and a
 * use count back at 1 tells that the worker has let go of it. To show that a request was not made,
 * a test sends a later ping, waits for its answer and then looks at the server's record.
 */
#include "net/StatisticReporter.h"
#include "net/ServiceSettings.h"
#include "support/FakeServer.h"
#include "support/FeedOwner.h"
#include "support/ScopedConfig.h"

#include <gtest/gtest.h>

#include <chrono>

namespace
{
class UsagePing : public ::testing::Test
{
protected:
    UsagePing()
    {
        // Makes the fake server the developer's site, since pings to other places are not sent.
        m_config.SetIn(ServiceSettings::SECTION, ServiceSettings::DEVELOPER_SITE_ADDRESS_KEY,
                       wxString::FromUTF8(FakeServer::Address("http", "")));
    }

    // A page of the fake server no other test asks for.
    std::string FreshPath(const std::string& rest = "")
    {
        return "/ping/" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) + rest;
    }

    // Pings and waits until the flag has been written.
    std::shared_ptr<std::atomic<bool>> PingAndWait(const std::string& url)
    {
        // Starts as false, so a true afterwards was written by the worker.
        auto flag = std::make_shared<std::atomic<bool>>(false);
        EXPECT_TRUE(StatisticReporter::Send(wxString::FromUTF8(url), flag));
        // The worker holds the only other reference, so a count of 1 means it is done and the
        // value is final.
        EXPECT_TRUE(CFeedOwner::RunFor(10000, [&] { return flag.use_count() == 1; }));
        return flag;
    }

    // Pings a fresh page of the developer's site and waits until it has been answered: a request that
    // should not have been made would have started before it.
    void PingLater()
    {
        // The calling test may have switched pings off, and this one has to go out.
        m_config.SetIn(ServiceSettings::SECTION, ServiceSettings::USAGE_PING_KEY, wxS("1"));
        const std::string later = FreshPath("/later");
        EXPECT_TRUE(*PingAndWait(FakeServer::Address("http", later)));
        EXPECT_EQ(FakeServer::Requests(later).size(), 1u);
    }

    ScopedConfig m_config;
    CQuickTransfers m_quick;
};
} // namespace

TEST_F(UsagePing, OneGetWithTheProductsUserAgentLine)
{
    const std::string path = FreshPath();
    EXPECT_TRUE(*PingAndWait(FakeServer::Address("http", path)));
    const auto requests = FakeServer::Requests(path);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].line, "GET " + path + " HTTP/1.1");
    // The blank at the end belongs to the expected value.
    EXPECT_EQ(requests[0].userAgent, "Morvane Vellumo/5.0.6.10 ");
    EXPECT_EQ(requests[0].authorization, "");
}

TEST_F(UsagePing, AnErrorStatusCountsAsDoneAndANonAsciiCharacterGoesAsAnUnderscore)
{
    const std::string path = "/missing" + FreshPath();
    EXPECT_TRUE(*PingAndWait(FakeServer::Address("http", path + "\xc3\xa9")));
    EXPECT_EQ(FakeServer::Requests(path + "_ ").size(), 1u);
}

TEST_F(UsagePing, AnUnreachableSiteIsTriedOnceAndFails)
{
    // The site is moved along with the ping's address; otherwise the ping would be left out as one
    // to a foreign place and not fail to connect.
    m_config.SetIn(ServiceSettings::SECTION, ServiceSettings::DEVELOPER_SITE_ADDRESS_KEY,
                   wxS("http://127.0.0.1:1"));
    // Starts as true, so the false below must have been written by the failed attempt.
    auto flag = std::make_shared<std::atomic<bool>>(true);
    ASSERT_TRUE(StatisticReporter::Send(wxS("http://127.0.0.1:1/ping"), flag));
    ASSERT_TRUE(CFeedOwner::RunFor(10000, [&] { return flag.use_count() == 1; }));
    EXPECT_FALSE(*flag);
}

TEST_F(UsagePing, OffMeansNoRequestAtAll)
{
    m_config.SetIn(ServiceSettings::SECTION, ServiceSettings::USAGE_PING_KEY, wxS("0"));
    const std::string path = FreshPath();
    auto flag = std::make_shared<std::atomic<bool>>(false);
    EXPECT_FALSE(StatisticReporter::Send(wxString::FromUTF8(FakeServer::Address("http", path)), flag));
    // Checked without waiting: when pings are off, Send returns false and keeps no reference to
    // the flag.
    EXPECT_EQ(flag.use_count(), 1);
    PingLater();
    EXPECT_TRUE(FakeServer::Requests(path).empty());
}

TEST_F(UsagePing, GoesOnlyToTheDevelopersSite)
{
    const std::string path = FreshPath();
    // Each address differs from the configured site in one way that matters: another scheme,
    // another name for the same host, or a local file.
    const std::string elsewhere[] = {FakeServer::Address("https", path),
                                     "http://localhost:" + std::to_string(FakeServer::Port("http")) + path,
                                     "file:///etc/passwd"};
    for (const std::string& url : elsewhere)
    {
        // The worker reads the addresses: it is started, and leaves the flag alone.
        auto flag = std::make_shared<std::atomic<bool>>(true);
        StatisticReporter::Send(wxString::FromUTF8(url), flag);
        ASSERT_TRUE(CFeedOwner::RunFor(10000, [&] { return flag.use_count() == 1; })) << url;
        // An address that is turned away leaves the flag as it was, unlike a failed connection,
        // which writes false.
        EXPECT_TRUE(*flag) << url;
    }
    PingLater();
    EXPECT_TRUE(FakeServer::Requests(path).empty());
}
