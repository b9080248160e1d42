/*
 * Runs the feed reader against a fake server and checks what it posts to its owner and how many
 * requests it makes. The fixture starts each reader through a link, and parsed feeds, failure
 * reasons and statuses collect in the owner while the test waits on a condition. A reader can
 * count as finished while its last post is still queued, so some tests process pending events
 * before they look. Tests that count requests mostly put a fresh key into the address, which keeps
 * their count apart from other tests.
 */
#include "net/RssReader.h"
#include "support/FakeServer.h"
#include "support/FeedOwner.h"

#include <gtest/gtest.h>

#include <chrono>

namespace
{
class RssReaderTest : public ::testing::Test
{
protected:
    // This body runs before the members are destroyed, so each reader is told to stop while the
    // owner it posts to still exists.
    ~RssReaderTest() override
    {
        for (const auto& link : m_links)
            link->Stop();
    }

    std::shared_ptr<CRssReaderLink> Read(const std::string& path)
    {
        auto link = CRssReader::Start(&m_owner, wxString::FromUTF8(FakeServer::Address("http", path)));
        // Start may return no link. Leaving a null out of the list lets the destructor call Stop
        // on each entry unchecked.
        if (link)
            m_links.push_back(link);
        return link;
    }

    // A key the fake server has not seen in this run.
    static std::string FreshKey()
    {
        // The steady clock never runs backwards, so a later call cannot repeat an earlier key
        // because the system time was set back.
        return std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
    }

    // Declared first, so it is constructed before the owner and destroyed after it and the links.
    CQuickTransfers m_quick;
    CFeedOwner m_owner;
    std::vector<std::shared_ptr<CRssReaderLink>> m_links;
};
} // namespace

TEST_F(RssReaderTest, PostsTheParsedFeedOnce)
{
    const auto link = Read("/feeds/three/site/rss/news.xml");
    ASSERT_TRUE(link);
    ASSERT_TRUE(m_owner.WaitForFeed());
    ASSERT_EQ(m_owner.m_documents[0].Items().size(), 3u);
    EXPECT_EQ(m_owner.m_documents[0].Items()[2].title, wxS("Third news"));
    // The count is taken again only after the reader has finished, because right after the first
    // feed it could still be running.
    EXPECT_TRUE(CFeedOwner::RunFor(5000, [&] { return link->IsFinished(); }));
    EXPECT_EQ(m_owner.m_documents.size(), 1u);
}

TEST_F(RssReaderTest, AFeedCutInsideAnItemDeliversTheItemsBeforeIt)
{
    Read("/feeds/cut/site/rss/news.xml");
    ASSERT_TRUE(m_owner.WaitForFeed());
    // The item the cut falls in is dropped as a whole and the complete one before it is kept.
    ASSERT_EQ(m_owner.m_documents[0].Items().size(), 1u);
    EXPECT_EQ(m_owner.m_documents[0].Items()[0].title, wxS("First news"));
}

// An answer without items, or one of an HTTP error, posts no feed but a failure that says which, with the
// status of the error.
TEST_F(RssReaderTest, AnAnswerWithoutItemsOrOfAnErrorPostsAFailure)
{
    // The last body decodes to a well-formed feed with one item titled "a". It still has to fail,
    // so the 503 status outweighs usable content.
    const struct
    {
        const char* path;
        int reason;
        long status;
    } cases[] = {
        {"/feeds/empty/site/rss/news.xml", CRssReader::FAILED_NO_ITEMS, 200},
        {"/type?ct=text/html&status=404&body=gone", CRssReader::FAILED_STATUS, 404},
        {"/type?ct=application/rss%2Bxml&status=503&body=%3Crss%3E%3Cchannel%3E%3Citem%3E%3Ctitle%3Ea"
         "%3C/title%3E%3C/item%3E%3C/channel%3E%3C/rss%3E",
         CRssReader::FAILED_STATUS, 503},
    };
    for (const auto& c : cases)
    {
        // One owner serves all the cases, so the lists compared below start empty each time. The
        // documents are not cleared, since none may arrive in any case.
        m_owner.m_failures.clear();
        m_owner.m_statuses.clear();
        const auto link = Read(c.path);
        ASSERT_TRUE(CFeedOwner::RunFor(5000, [&] { return link->IsFinished(); })) << c.path;
        wxTheApp->ProcessPendingEvents();
        EXPECT_TRUE(m_owner.m_documents.empty()) << c.path;
        // Braces around one int make a list holding that reason, not a list of that length.
        EXPECT_EQ(m_owner.m_failures, std::vector<int>{c.reason}) << c.path;
        EXPECT_EQ(m_owner.m_statuses, std::vector<long>{c.status}) << c.path;
    }
}

TEST_F(RssReaderTest, RetriesAFailedTransferAfterAPauseAndDeliversTheLastAnswer)
{
    const std::string key = FreshKey();
    Read("/flaky/" + key + "/3/site/rss/news.xml");
    ASSERT_TRUE(m_owner.WaitForFeed());
    // The server fails the first three requests for this key and answers the fourth: 3 + 1 = 4.
    EXPECT_EQ(FakeServer::Requests("/flaky/" + key + "/").size(), 4u);
    EXPECT_EQ(m_owner.m_documents[0].Items().size(), 3u);
}

TEST_F(RssReaderTest, RetriesStopAtThePolicysBound)
{
    HttpTransfer::CPolicy policy = HttpTransfer::Policy();
    // The bound counts repeats and not the first attempt: 1 + 2 = 3 requests, far below the 100
    // failures the server has ready.
    policy.retries = 2;
    HttpTransfer::SetPolicy(policy);
    const std::string key = FreshKey();
    const auto link = Read("/flaky/" + key + "/100/site/rss/news.xml");
    ASSERT_TRUE(CFeedOwner::RunFor(10000, [&] { return link->IsFinished(); }));
    EXPECT_EQ(FakeServer::Requests("/flaky/" + key + "/").size(), 3u);
    EXPECT_TRUE(m_owner.m_documents.empty());
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(m_owner.m_failures, std::vector<int>{CRssReader::FAILED_NO_ANSWER});
}

// However slowly the answer comes, the read ends at the policy's time limit and says so.
TEST_F(RssReaderTest, AnAnswerThatTricklesInFailsAtTheTimeLimit)
{
    HttpTransfer::CPolicy policy = HttpTransfer::Policy();
    policy.feedTimeLimit = std::chrono::seconds(2);
    // The low-speed limit is put well above the two seconds of the time limit, so that it cannot
    // end the slow transfer first with another reason.
    policy.lowSpeedSeconds = 30;
    HttpTransfer::SetPolicy(policy);
    const auto link = Read("/trickle/site/rss/docs.xml?pause=0.2");
    ASSERT_TRUE(CFeedOwner::RunFor(20000, [&] { return !m_owner.m_failures.empty(); }));
    EXPECT_EQ(m_owner.m_failures, std::vector<int>{CRssReader::FAILED_TOO_SLOW});
    EXPECT_TRUE(m_owner.m_documents.empty());
    EXPECT_TRUE(CFeedOwner::RunFor(5000, [&] { return link->IsFinished(); }));
}

// A feed larger than the policy allows is refused once, not fetched again and again.
TEST_F(RssReaderTest, AFeedTooLargeIsRefusedWithoutAnotherAttempt)
{
    HttpTransfer::CPolicy policy = HttpTransfer::Policy();
    // Smaller than the feed with three items, which other tests receive whole.
    policy.maxFeedBytes = 200;
    HttpTransfer::SetPolicy(policy);
    const std::string key = FreshKey();
    Read("/feeds/three/site/rss/news.xml?large=" + key);
    ASSERT_TRUE(CFeedOwner::RunFor(10000, [&] { return !m_owner.m_failures.empty(); }));
    EXPECT_EQ(m_owner.m_failures, std::vector<int>{CRssReader::FAILED_TOO_LARGE});
    EXPECT_EQ(FakeServer::Requests("large=" + key).size(), 1u);
}

// An address left at its default names no service: nothing is asked of the network and the owner hears why.
TEST_F(RssReaderTest, AnAddressOfNoServiceFailsAtOnceAsNotSetUp)
{
    // Goes past the Read helper, which would put the fake server's address in front. Names under
    // "invalid" are reserved and never resolve.
    CRssReader::Start(&m_owner, wxS("http://developer.morvane.invalid/site/rss/news.xml"));
    ASSERT_TRUE(CFeedOwner::RunFor(5000, [&] { return !m_owner.m_failures.empty(); }));
    EXPECT_EQ(m_owner.m_failures, std::vector<int>{CRssReader::FAILED_NOT_SET_UP});
}

// The reader would pause an hour before its next attempt: only the stop can end it sooner.
TEST_F(RssReaderTest, AStoppedReaderEndsWithinOneWaitAndPostsNothing)
{
    HttpTransfer::CPolicy policy = HttpTransfer::Policy();
    policy.feedRetryPause = std::chrono::hours(1);
    // The time limit has to outlast the pause, or it could end the reader before the stop does.
    policy.feedTimeLimit = std::chrono::hours(2);
    HttpTransfer::SetPolicy(policy);
    const std::string key = FreshKey();
    const auto link = Read("/flaky/" + key + "/100/site/rss/news.xml");
    // Waiting for the first request makes sure that the stop meets a reader that has already begun
    // its work.
    ASSERT_TRUE(
        CFeedOwner::RunFor(30000, [&] { return !FakeServer::Requests("/flaky/" + key + "/").empty(); }));
    link->Stop();
    ASSERT_TRUE(CFeedOwner::RunFor(30000, [&] { return link->IsFinished(); }));
    EXPECT_EQ(FakeServer::Requests("/flaky/" + key + "/").size(), 1u);
    EXPECT_TRUE(m_owner.m_documents.empty());
}

// The server holds the answer back for an hour, longer than any time-out of the read: only the stop ends it.
TEST_F(RssReaderTest, AStoppedReaderCutsItsRunningTransfer)
{
    // Comes before the policy is copied: SetPolicy below writes a whole policy back, so a change
    // made between the copy and that call would be lost.
    CQuickTransfers::StallsNeverTimeOut();
    HttpTransfer::CPolicy policy = HttpTransfer::Policy();
    policy.feedTimeLimit = std::chrono::hours(3);
    HttpTransfer::SetPolicy(policy);
    const std::string key = FreshKey();
    const auto link = Read("/slow?seconds=3600&key=" + key);
    // The request is recorded while the server still holds its answer back, so the stop falls into
    // a running transfer.
    ASSERT_TRUE(CFeedOwner::RunFor(30000, [&] { return !FakeServer::Requests("key=" + key).empty(); }));
    link->Stop();
    EXPECT_TRUE(CFeedOwner::RunFor(30000, [&] { return link->IsFinished(); }));
}

TEST_F(RssReaderTest, AnAddressWithANonAsciiCharacterReachesTheServerWithAnUnderscore)
{
    const std::string key = FreshKey();
    // The two bytes are one character in UTF-8, so one underscore is expected and not two.
    Read("/feeds/one/site/rss/news.xml?k=" + key + "\xc3\xa9");
    ASSERT_TRUE(m_owner.WaitForFeed());
    const auto requests = FakeServer::Requests("k=" + key);
    ASSERT_EQ(requests.size(), 1u);
    // The blank after the underscore is the one that ends the address in the request line, which
    // shows that nothing follows the single underscore.
    EXPECT_NE(requests[0].line.find("k=" + key + "_ "), std::string::npos) << requests[0].line;
}
