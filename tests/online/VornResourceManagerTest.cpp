/*
 * Runs the resource manager against a fake server and checks what comes back as wx events. A
 * request names the receiver of its answer or failure, while the start and end of transfers,
 * upload results and an expired sign-in go to subscribers. A test therefore creates its subscriber
 * before it makes a request, then pumps the event queue until the wanted events have come. The
 * manager and the file cache are shared instances, except in the one test that builds a manager of
 * its own in order to destroy it.
 */
#include "online/RequestHandler.h"
#include "online/VornEvents.h"
#include "online/VornFileCache.h"
#include "online/VornParsers.h"
#include "online/VornResourceManager.h"
#include "OnlineSession.h"

#include <gtest/gtest.h>

namespace
{
// A window that asked for something, or a subscriber of the service's actions: what it received, in order.
class CReceiver : public wxEvtHandler
{
public:
    // Both handlers append to the same actions vector, so the order is kept across the two event
    // types and a test can compare the whole sequence at once.
    CReceiver()
    {
        Bind(wxEVT_RESOURCE_RECEIVED, [this](CVornResourceReceivedEvent& event) {
            answers.push_back(event._rawResource);
            actions.push_back(0);
        });
        Bind(wxEVT_ACTION,
             [this](CVornActionEvent& event)
             {
                 actions.push_back(event.GetId());
                 // Only the end of an upload adds a status, so this vector can be shorter than
                 // actions and stays empty when only downloads ran.
                 if (event.GetId() == CVornActionEvent::UPLOAD_ENDED)
                     uploadStatuses.push_back(event.GetInt());
             });
    }

    // The length is passed explicitly, so zero bytes in a body do not cut it short. If there is no
    // answer number i, at() throws instead of reading past the vector.
    std::string Body(size_t i = 0) const
    {
        const CMemoryFile& data = answers.at(i)._data;
        return std::string(reinterpret_cast<const char*>(data.GetData()), data.GetSize());
    }
    bool Has(int action) const { return std::count(actions.begin(), actions.end(), action) > 0; }

    std::vector<CVornRawResource> answers;
    std::vector<int> actions; // 0 for an answer
    std::vector<int> uploadStatuses; // of each upload's end, in order
};

// A subscriber of the service's actions while it lives.
class CSubscriber : public CReceiver
{
public:
    // The base class has bound its handlers by the time this body runs, so no action can reach the
    // receiver before it is ready to record it.
    CSubscriber() { CVornEventManager::Subscribe(this); }
    // Runs before the base class destroys its vectors, so the event manager lets go of the
    // receiver while it is still whole.
    ~CSubscriber() override { CVornEventManager::Unsubscribe(this); }
    // The transfers that started and ended since it subscribed.
    int Count(int action) const { return static_cast<int>(std::count(actions.begin(), actions.end(), action)); }
};

class VornResourceManagerTest : public ::testing::Test, public COnlineSession
{
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs without a session.
    void SetUp() override { ASSERT_TRUE(SignIn()); }

    static CVornResourceManager& Manager() { return *CVornResourceManager::Instance(); }
    // Every address made here has the https origin, which is what lets the redirect test read a
    // request logged for "http" as one that left it.
    static wxString Address(const std::string& path) { return wxString::FromUTF8(FakeServer::Address("https", path)); }

    // Waits for the requester's outcome and the end of every transfer the subscriber saw start.
    bool Settle(const CReceiver& requester, const CSubscriber& subscriber)
    {
        // Both conditions are needed. The counts alone are already equal at 0 and 0 before
        // anything is delivered, and the outcome alone may come while the end of the transfer is
        // still queued. A request that starts no transfer settles on its outcome.
        return DeliverUntil([&] {
            return !requester.actions.empty() && subscriber.Count(CVornActionEvent::TRANSFER_STARTED) ==
                                                     subscriber.Count(CVornActionEvent::TRANSFER_ENDED);
        });
    }
};

TEST_F(VornResourceManagerTest, ListAndSearchAddressesAreBuiltFromTheHomeOrTheCommunity)
{
    const wxString home = Client().GetUserHome();
    const wxString community = CVornClient::GetCommunityBase();
    // The arguments are the type, whether to use the community, the page and whether to ask for
    // community-editable items. Type 2 on page 2 of the user's own library gives "/themes?p=2".
    EXPECT_EQ(CVornResourceManager::ListAddress(2, false, 2, false), home + wxS("/themes?p=2"));
    EXPECT_EQ(CVornResourceManager::ListAddress(1, false, 0, false), home + wxS("/images?p=0"));
    EXPECT_EQ(CVornResourceManager::ListAddress(3, true, 0, true), community + wxS("/sounds?p=0&community-editable=true"));
    // Blanks at the end are dropped before the text is escaped, so "red car  " becomes
    // "red%20car". Text of blanks alone leaves no query at all, and the address then ends in a
    // slash.
    EXPECT_EQ(CVornResourceManager::SearchAddress(1, true, wxS("red car  ")), community + wxS("/images?q=red%20car"));
    EXPECT_EQ(CVornResourceManager::SearchAddress(1, false, wxS("   ")), home + wxS("/images/"));
    EXPECT_EQ(CVornResourceManager::SearchAddress(9, false, wxS("x")), home + wxS("?q=x")) << "an unknown type has no path";

    // An address below the community base is moved to the same path below the user's home. One
    // that is already there, or that belongs to another host, comes back unchanged.
    EXPECT_EQ(CVornResourceManager::UpdateAddress(community + wxS("/themes/1234")), home + wxS("/themes/1234"));
    EXPECT_EQ(CVornResourceManager::UpdateAddress(home + wxS("/themes/1234")), home + wxS("/themes/1234"));
    EXPECT_EQ(CVornResourceManager::UpdateAddress(wxS("https://elsewhere.test/themes/9")),
              wxS("https://elsewhere.test/themes/9"));
}

TEST_F(VornResourceManagerTest, AListPageArrivesWithItsKindAndSessionBetweenOneStartAndOneEnd)
{
    CSubscriber subscriber;
    CReceiver panel;
    const int request = CVornThemeListProvider().RequestPage(&panel, 2);
    EXPECT_TRUE(panel.actions.empty()) << "the answer arrives through the queue";
    ASSERT_TRUE(Settle(panel, subscriber));
    ASSERT_EQ(panel.answers.size(), 1u);
    // 0 is what GetFile returns when it starts no transfer, so a request that goes to the server
    // needs another number.
    EXPECT_NE(request, 0);
    EXPECT_EQ(panel.answers[0]._request, request) << "the answer carries its request's number";
    EXPECT_EQ(panel.answers[0]._kind, CVornResourceManager::KIND_THEME_LIST);
    EXPECT_EQ(panel.answers[0]._sessionId, Client().GetSessionId());
    CVornThemeListParser parser;
    ASSERT_NE(parser.Parse(panel.answers[0]._data), 0);
    EXPECT_EQ(parser.TakePage()._page, 2);
    for (CVornResource* item : parser.TakePage()._resources)
        delete item;
    // The start arrives as 245 and the end as 246. Comparing the whole vector also shows that the
    // subscriber got nothing else, since the answer went to the panel alone.
    EXPECT_EQ(subscriber.actions, (std::vector<int>{245, 246}));
    EXPECT_FALSE(CVornFileCache::Instance()->IsFileCached(panel.answers[0]._fileName)) << "lists are not cached";
}

TEST_F(VornResourceManagerTest, RedirectsAreFollowedThreeTimesOnTheSameOriginOnly)
{
    // n is the number of redirects still to come, and the server counts it down to 0. With n=3 the
    // third redirect leads to the answer, with n=4 a fourth would be needed and the request fails.
    // With away=1 a single redirect fails because it leads to another origin.
    const struct
    {
        const char* path;
        bool arrives;
    } cases[] = {
        {"/hop?n=3&code=302", true},
        {"/hop?n=3&code=307", true},
        {"/hop?n=4&code=302", false},
        {"/hop?n=1&code=302&away=1", false},
    };
    for (const auto& c : cases)
    {
        // Fresh receivers for each row keep the events of one request out of the next row's
        // comparison.
        CSubscriber subscriber;
        CReceiver requester;
        Manager().GetThemeData(&requester, Address(c.path), nullptr);
        ASSERT_TRUE(Settle(requester, subscriber)) << c.path;
        if (c.arrives)
        {
            ASSERT_EQ(requester.answers.size(), 1u) << c.path;
            EXPECT_EQ(requester.Body(), "arrived");
            EXPECT_EQ(requester.answers[0]._fileName, CVornFileCache::GetFilename(Address(c.path)))
                << "named by the first address";
        }
        else
        {
            EXPECT_EQ(requester.actions, (std::vector<int>{CVornActionEvent::DOWNLOAD_FAILED})) << c.path;
        }
        // The pair is the same for rows that arrive and rows that fail, so a failure must not
        // leave the start without its end.
        EXPECT_EQ(subscriber.actions, (std::vector<int>{245, 246})) << c.path;
    }
    EXPECT_FALSE(FakeServer::Requests("GET /hop?code=307&n=0&").empty()) << "relative addresses resolved";
    for (const auto& request : FakeServer::Requests("/hop?"))
        EXPECT_NE(request.server, "http") << "nothing is sent, signed or not, to another origin";
}

TEST_F(VornResourceManagerTest, ARefusedSignInTellsEveryoneAndTheRequesterGetsAFailure)
{
    // Every row ends in a failure for the requester, even status 200, because its body is empty.
    // Only the 401 also tells the subscribers that the sign-in has expired.
    const struct
    {
        const char* path;
        bool expired;
    } cases[] = {
        {"/type?status=401&body=no", true},
        {"/type?status=200", false}, // an empty body
        {"/type?status=404&body=gone", false},
    };
    for (const auto& c : cases)
    {
        CSubscriber subscriber;
        CReceiver requester;
        Manager().GetImageData(&requester, Address(c.path), nullptr);
        ASSERT_TRUE(Settle(requester, subscriber)) << c.path;
        EXPECT_EQ(requester.actions, (std::vector<int>{CVornActionEvent::DOWNLOAD_FAILED})) << c.path;
        EXPECT_EQ(subscriber.Has(CVornActionEvent::SIGN_IN_EXPIRED), c.expired) << c.path;
    }
}

TEST_F(VornResourceManagerTest, CachedFilesAreAnsweredWithoutAThreadAndFetchedOnesAreKept)
{
    const wxString address = Address("/files/kept.png");
    const CMemoryFile nothing;
    // Caches an empty body under this address's name, so the result does not depend on what an
    // earlier run may have left there. The fetch below still expects the server's content, so an
    // empty entry must not count as a hit.
    CVornFileCache::Instance()->CacheFile(CVornFileCache::GetFilename(address), &nothing);
    CSubscriber subscriber;
    CReceiver view;
    CRequestHandler handler;
    Manager().GetImageFile(&view, address, &handler);
    ASSERT_TRUE(Settle(view, subscriber));
    EXPECT_EQ(view.Body(), "content of kept.png");
    EXPECT_TRUE(handler._done);
    EXPECT_TRUE(CVornFileCache::Instance()->IsFileCached(CVornFileCache::GetFilename(address)));
    // Taken after the first fetch and compared at the end of the second. An equal count proves
    // that the second answer came without a request.
    const size_t requests = FakeServer::Requests("/files/kept.png").size();

    // Subscribes only after the first transfer has ended, so whatever it records belongs to the
    // cached request.
    CSubscriber quiet;
    CReceiver again;
    CRequestHandler second;
    EXPECT_EQ(Manager().GetFile(&again, address, CVornResourceManager::KIND_IMAGE_FILE, true, &second), 0);
    // The flags are read before the event queue is pumped, so they must be set within the call
    // itself. The answer still travels through the queue and is waited for below.
    EXPECT_TRUE(second._started && second._done) << "answered at once";
    EXPECT_FALSE(Manager().IsDownloadsBusy());
    ASSERT_TRUE(DeliverUntil([&] { return !again.answers.empty(); }));
    EXPECT_EQ(again.Body(), "content of kept.png");
    EXPECT_EQ(again.answers[0]._kind, CVornResourceManager::KIND_IMAGE_FILE);
    EXPECT_TRUE(quiet.actions.empty()) << "no busy actions for a cache hit";
    EXPECT_EQ(FakeServer::Requests("/files/kept.png").size(), requests);

    CReceiver details;
    Manager().GetFileData(&details, 4, address);
    EXPECT_FALSE(Manager().IsDownloadsBusy()) << "type 4 asks nothing";
}

// The server holds the answers back for an hour and the transfers have no time-out that would end them
// first: only the cancel or the manager's going can.
TEST_F(VornResourceManagerTest, CancellingStopsTheDownloadsAndTellsTheirRequesters)
{
    CQuickTransfers::StallsNeverTimeOut();
    CSubscriber subscriber;
    CReceiver frame;
    CRequestHandler handler;
    Manager().GetThemeFile(&frame, Address("/slow?seconds=3600&key=cancel-all"), &handler);
    EXPECT_TRUE(Manager().IsDownloadsBusy());
    // Waits until the transfer has really begun, so the cancel meets a running download and not
    // one that is still waiting to start.
    ASSERT_TRUE(DeliverUntil([&] { return handler._started.load(); }));
    Manager().CancelAllDownloads();
    // No events are pumped between the cancel and these checks, so the manager must be idle and
    // the handler finished by the time the call returns. Only the requester's failure comes later,
    // through the queue.
    EXPECT_FALSE(Manager().IsDownloadsBusy());
    EXPECT_TRUE(handler._cancelled && handler._done);
    ASSERT_TRUE(Settle(frame, subscriber));
    EXPECT_EQ(frame.actions, (std::vector<int>{CVornActionEvent::DOWNLOAD_FAILED}));
    // A second cancel finds nothing to stop and has to return normally.
    Manager().CancelAllDownloads();
}

TEST_F(VornResourceManagerTest, DestroyingTheManagerOrTheRequesterMidTransferIsSafe)
{
    CSubscriber subscriber;
    // Held by pointer so that the receiver can be destroyed right after the request is made.
    auto gone = std::make_unique<CReceiver>();
    Manager().GetThemeData(gone.get(), Address("/hop?n=0"), nullptr);
    gone.reset();
    // The requester can no longer be asked, so the subscriber's end action is the sign that the
    // transfer is over.
    ASSERT_TRUE(DeliverUntil([&] { return subscriber.Count(CVornActionEvent::TRANSFER_ENDED) == 1; }));
    // Empties the queue, so an event still meant for the deleted receiver would be dealt with
    // here, inside this test.
    wxTheApp->ProcessPendingEvents();

    CQuickTransfers::StallsNeverTimeOut();
    // The handler and the requester are declared outside the block, so they outlive the manager
    // and can be examined after it is gone.
    CRequestHandler handler;
    CReceiver requester;
    {
        CVornResourceManager own;
        own.GetThemeFile(&requester, Address("/slow?seconds=3600&key=own-manager"), &handler);
        // Adds an upload, so the manager is destroyed with both kinds of transfer handed to it.
        own.PostTheme(CVornResource(), CMemoryFile(wxS("t.thm"), reinterpret_cast<const unsigned char*>("t"), 1),
                      CImageFile());
        ASSERT_TRUE(DeliverUntil([&] { return handler._started.load(); }));
    }
    // Already set when the block has been left, so the destructor has to end the download itself
    // before it returns.
    EXPECT_TRUE(handler._done);
    wxTheApp->ProcessPendingEvents();
    EXPECT_TRUE(requester.actions.empty()) << "nothing is reported after the manager is gone";
}

// Every upload's end goes to everyone with the item and the status it ended with, so that whoever asked
// for it can tell the user.
TEST_F(VornResourceManagerTest, UploadsReportSuccessOrARefusedSignInToEveryone)
{
    const unsigned char bytes[] = {'t'};
    // In each row 251 comes just before the final 246. The refused sign-in has 243 where a success
    // has 234, and the upload redirected once too often has neither. That last one reports 307,
    // the status of the redirect that was not followed.
    const struct
    {
        const char* path;
        std::vector<int> actions;
        int status;
    } cases[] = {
        {"/users/ana/themes/", {245, 234, 251, 246}, 200},
        {"/users/ana/themes/expired", {245, 243, 251, 246}, 401},
        {"/hop?n=4&code=307", {245, 251, 246}, 307},
        {"/hop?n=3&code=302", {245, 234, 251, 246}, 200},
    };
    for (const auto& c : cases)
    {
        CSubscriber subscriber;
        CVornResource theme;
        theme._type = CVornResource::TYPE_THEME;
        Manager().PostResource(theme, CMemoryFile(wxS("t.thm"), bytes, 1), Address(c.path), CImageFile());
        ASSERT_TRUE(DeliverUntil([&] { return subscriber.Has(CVornActionEvent::TRANSFER_ENDED); })) << c.path;
        EXPECT_EQ(subscriber.actions, c.actions) << c.path;
        EXPECT_EQ(subscriber.uploadStatuses, std::vector<int>{c.status}) << c.path;
    }
}

TEST_F(VornResourceManagerTest, LocalFilesGoToTheLibraryAsPrivateItemsOnlyWhenSignedIn)
{
    const unsigned char bytes[] = {'I', 'D', '3', 0};
    const CMemoryFile tune(wxS("Tune.mp3"), bytes, sizeof bytes);
    CSubscriber subscriber;
    Manager().PostSound(tune);
    ASSERT_TRUE(DeliverUntil([&] { return subscriber.Has(CVornActionEvent::TRANSFER_ENDED); }));
    const auto parts = FakeServer::Uploads("/users/ana/sounds/").back();
    // The parts are checked by position below, so their order is fixed by this test too. The count
    // is asserted first because the indexes run up to 6.
    ASSERT_EQ(parts.size(), 7u);
    EXPECT_EQ(parts[0].value, "Tune.mp3");
    EXPECT_EQ(parts[1].value, "private");
    EXPECT_EQ(parts[3].value, "Imported in Morvane Vellumo");
    EXPECT_EQ(parts[4].value, "none");
    EXPECT_EQ(parts[6].contentType, "audio/mp3");

    Client().LogOut();
    CSubscriber signedOut;
    Manager().PostSound(tune);
    // There is no event to wait for, so one pass over the queue takes the place of DeliverUntil.
    wxTheApp->ProcessPendingEvents();
    EXPECT_TRUE(signedOut.actions.empty()) << "no transfer starts";
}
} // namespace

// A file the service names with escapes ("Picture%2004.png") reaches the theme under the name the user knows,
// from the network and from the cache alike; the cache keeps its own name.
TEST_F(VornResourceManagerTest, AFetchedFileIsNamedWithItsEscapesDecodedOnce)
{
    // "%20" decodes to a blank and "%2525" to "%25". Decoding twice would turn the latter into a
    // bare "%", which the name expected below rules out.
    const wxString address = Address("/files/Picture%2004%2525.png");
    CSubscriber subscriber;
    CReceiver view;
    CRequestHandler handler;
    Manager().GetImageFile(&view, address, &handler);
    ASSERT_TRUE(Settle(view, subscriber));
    ASSERT_EQ(view.answers.size(), 1u);
    EXPECT_EQ(view.answers[0]._data.GetName(), "Picture 04%25.png");
    EXPECT_EQ(view.answers[0]._fileName, "Picture%2004%2525.png");
    ASSERT_TRUE(CVornFileCache::Instance()->IsFileCached(view.answers[0]._fileName));

    // The second answer comes from the cache, where the name still has its escapes, so it has to
    // be decoded on this path as well.
    CReceiver again;
    CRequestHandler second;
    Manager().GetImageFile(&again, address, &second);
    ASSERT_TRUE(DeliverUntil([&] { return !again.answers.empty(); }));
    EXPECT_EQ(again.answers[0]._data.GetName(), "Picture 04%25.png");
}
