// The page holder and its receiver with a list source that only records what it is asked and answers the test
// hands in, as the resource manager queues them: pages, searches, thumbnails by size, details, empty pages,
// answers that cannot be read, answers of an earlier sign-in, list answers overtaken by a later request, and
// failed requests.
#include "online/ui/VornContentReceiver.h"
#include "online/ui/VornContentCtrl.h"

#include "online/VornClient.h"
#include "online/VornEvents.h"
#include "online/VornResourceManager.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
// Each test asks through UpdateFromServer, where the fake provider notes the request and returns
// its number. Answer or Fail then queues an event carrying a request number and a sign-in session
// on the receiver, and processes it before returning. The holder's page data and the recorded
// refresh calls show what came of it. List answers and list failures count only if they carry both
// the current session and the latest request number, while thumbnails and details need the session
// alone. Before any request the latest number is 0, so a list answer sent straight away is
// accepted too.
const wxSize THUMB(63, 63);
const wxSize PREVIEW(226, 226);

class CFakeProvider : public CVornContentProvider
{
public:
    int RequestPage(wxEvtHandler* handler, int page) override
    {
        // The handler is kept with the page number so that a test can check that the receiver
        // names itself as the one to be answered.
        pages.emplace_back(handler, page);
        // Pages and searches draw on one counter, so a listing and a search never share a number:
        // listing, search, listing get 1, 2, 3. Counting up before returning keeps 0 for the state
        // in which nothing was asked.
        return ++lastRequest;
    }
    int RequestContent(wxEvtHandler* handler, const wxString& query) override
    {
        searches.emplace_back(handler, query);
        return ++lastRequest;
    }

    std::vector<std::pair<wxEvtHandler*, int>> pages;
    std::vector<std::pair<wxEvtHandler*, wxString>> searches;
    int lastRequest = 0;
};

// Stands in for a view: the overrides draw nothing and only note that they were called, while the
// page data they are told about stays in the base class, where the tests read it.
class CRecordingHolder : public CVornContentCtrl
{
public:
    // The two sizes decide what a thumbnail means to this holder: a picture listed at 63x63
    // refreshes an item's thumbnail, one listed at 226x226 its preview, and one of another size
    // neither.
    CRecordingHolder() : CVornContentCtrl(THUMB, PREVIEW) {}

    void RefreshItem(const CVornResource* resource, int kind) override
    {
        // These are plain pointers into the shown page. They may be followed only until another
        // page replaces it, unless the test holds a share of the item.
        refreshed.emplace_back(resource, kind);
    }
    void RefreshAll() override { ++pagesInstalled; }
    void ClearAll() override { ++clears; }
    // The hook is also called when a failure is over, so an entry can be an empty string.
    void RefreshFailure() override { failures.push_back(GetFailure()); }

    std::vector<std::pair<const CVornResource*, int>> refreshed;
    int pagesInstalled = 0;
    int clears = 0;
    std::vector<wxString> failures; // what GetFailure() said at each RefreshFailure
};

// The length is passed along explicitly, so text with zero bytes in it, such as an encoded
// picture, arrives whole.
CMemoryFile Bytes(const std::string& text, const wxString& name = wxS("answer"))
{
    return CMemoryFile(name, reinterpret_cast<const unsigned char*>(text.data()),
                       static_cast<unsigned long>(text.size()));
}

// Makes a real encoded picture, because the tests check that the bitmap decoded from it is valid.
CMemoryFile Png()
{
    // The handler list is shared by the whole test program, so the handler is added only if it is
    // missing; wxImage owns it from then on.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxImage image(4, 4);
    wxMemoryOutputStream out;
    EXPECT_TRUE(image.SaveFile(out, wxBITMAP_TYPE_PNG));
    // The string gets its full size first because CopyTo writes into storage that must exist
    // already.
    std::string bytes(out.GetSize(), '\0');
    out.CopyTo(&bytes[0], bytes.size());
    return Bytes(bytes, wxS("pic.png"));
}

// Items 11 to 13 of 35, with addresses that overlap on purpose. dune-s.png is Dune's picture at
// 63x63 and Reef's at 226x226, reef-s.png is the small picture of both Reef and Twin, and
// reef-tiny.png has a size the holder does not draw. The thumbnail tests rely on these overlaps
// and on the order of the items.
const char* const IMAGE_PAGE = R"(<image-list page="2" start="11" end="13" total="35">
  <image-ref name="Dune" uri="https://svc.test/u/ana/images/1" object-id="i1">
    <thumbnails>
      <thumbnail width="63" height="63" uri="https://svc.test/th/dune-s.png"/>
      <thumbnail width="226" height="226" uri="https://svc.test/th/dune-l.png?v=1"/>
    </thumbnails>
  </image-ref>
  <image-ref name="Reef" uri="https://svc.test/u/ana/images/2" object-id="i2">
    <thumbnails>
      <thumbnail width="63" height="63" uri="https://svc.test/th/reef-s.png"/>
      <thumbnail width="226" height="226" uri="https://svc.test/th/dune-s.png"/>
      <thumbnail width="40" height="40" uri="https://svc.test/th/reef-tiny.png"/>
    </thumbnails>
  </image-ref>
  <image-ref name="Twin" uri="https://svc.test/u/ana/images/3" object-id="i3">
    <thumbnails><thumbnail width="63" height="63" uri="https://svc.test/th/reef-s.png"/></thumbnails>
  </image-ref>
</image-list>)";

class ContentReceiverTest : public ::testing::Test
{
protected:
    ContentReceiverTest() : m_receiver(&m_provider, &m_holder) {}

    // As a default argument this is evaluated at each call, so an answer gets the session that is
    // current when it is made.
    static int Session() { return CVornClient::Instance()->GetSessionId(); }

    // Queues the answer to the request of that number (by default the latest) on the receiver and lets it be
    // handled, as the main loop would.
    void Answer(int kind, const CMemoryFile& data, const wxString& fileName = wxS("answer"),
                int session = Session(), int request = -1)
    {
        // The file name matters for thumbnails, which the holder matches to its items by that
        // name; the other kinds leave it at its default.
        CVornRawResource answer(kind, session, fileName, data);
        // Just a negative number stands for the latest request; 0 is taken as it is.
        answer._request = request < 0 ? m_provider.lastRequest : request;
        // The queue takes ownership of the event, so it has to come from the heap.
        wxQueueEvent(&m_receiver, new CVornResourceReceivedEvent(answer));
        // No main loop runs here, so the queue is emptied by hand; once this returns, the test can
        // look at the results.
        m_receiver.ProcessPendingEvents();
    }

    // Queues the failure of the request of that number (by default the latest), as the resource manager
    // reports it, and lets it be handled.
    void Fail(int kind, const wxString& fileName = wxS("answer"), int session = Session(), int request = -1)
    {
        // The text given here is what GetFailure() returns once the holder has been told.
        CVornActionEvent failed(wxS("it did not answer"), CVornActionEvent::DOWNLOAD_FAILED);
        // The event carries the request that failed, with no data, so that the receiver can
        // compare kind, session and number as it does for an answer.
        failed._asked = CVornRawResource(kind, session, fileName, CMemoryFile());
        failed._asked._request = request < 0 ? m_provider.lastRequest : request;
        // The local event ends with this function, whereas the queue needs one it can own and
        // delete, hence the clone.
        wxQueueEvent(&m_receiver, failed.Clone());
        m_receiver.ProcessPendingEvents();
    }

    void AnswerPage(const char* xml = IMAGE_PAGE, int request = -1)
    {
        Answer(CVornResourceManager::KIND_IMAGE_LIST, Bytes(xml), wxS("answer"), Session(), request);
    }

    // The ids come in page order, so comparing them checks the order of the items as well as which
    // ones are there.
    std::vector<wxString> PageIds() const
    {
        std::vector<wxString> ids;
        for (const CVornResource* resource : m_holder._currentPage._resources)
            ids.push_back(resource->_objectId);
        return ids;
    }

    // The order of these members matters: the receiver is given the addresses of the other two, so
    // it is built after them and destroyed before them.
    CFakeProvider m_provider;
    CRecordingHolder m_holder;
    CVornContentReceiver m_receiver;
};

// With nothing shown, the first empty query asks for page 1. The answer is page 2, so the next
// empty query asks for 2. Three blanks are not an empty query and go out as a search, untrimmed.
// Clear() goes back to the first page, so the last empty query asks for 1 again, even though a
// search came in between.
TEST_F(ContentReceiverTest, AskForTheRequestedPageOrForASearch)
{
    EXPECT_EQ(m_holder._receiver, &m_receiver);
    m_receiver.UpdateFromServer(wxString());
    AnswerPage();
    m_receiver.UpdateFromServer(wxString());
    m_receiver.UpdateFromServer(wxS("   "));
    m_holder.Clear();
    m_receiver.UpdateFromServer(wxS("red car"));
    m_receiver.UpdateFromServer(wxString());

    const std::vector<std::pair<wxEvtHandler*, int>> pages = {
        {&m_receiver, 1}, {&m_receiver, 2}, {&m_receiver, 1}};
    EXPECT_EQ(m_provider.pages, pages);
    const std::vector<std::pair<wxEvtHandler*, wxString>> searches = {{&m_receiver, wxS("   ")},
                                                                      {&m_receiver, wxS("red car")}};
    EXPECT_EQ(m_provider.searches, searches) << "the source trims the query, not the receiver";
    EXPECT_EQ(m_holder.clears, 1);
}

TEST_F(ContentReceiverTest, AListAnswerBecomesTheCurrentPage)
{
    AnswerPage();
    EXPECT_EQ(m_holder.pagesInstalled, 1);
    EXPECT_EQ(m_holder._currentPage._page, 2);
    EXPECT_EQ(m_holder._currentPage._start, 11);
    EXPECT_EQ(m_holder._currentPage._end, 13);
    EXPECT_EQ(m_holder.GetTotal(), 35);
    // The requested page follows the page that was answered, here 2, although nothing had asked
    // for it.
    EXPECT_EQ(m_holder._requestedPage, 2);
    EXPECT_EQ(PageIds(), (std::vector<wxString>{wxS("i1"), wxS("i2"), wxS("i3")}));
    EXPECT_EQ(m_holder.GetResourceFromObjectId(wxS("i2"))->_name, wxS("Reef"));
    EXPECT_EQ(m_holder.GetResourceFromObjectId(wxS("I2")), nullptr) << "ids are compared exactly";

    // A list of another kind replaces the whole page: the three images are gone and one theme is
    // left.
    Answer(
        CVornResourceManager::KIND_THEME_LIST,
        Bytes(
            R"(<theme-list page="1" start="1" end="1" total="1"><theme-ref object-id="t1"/></theme-list>)"));
    EXPECT_EQ(PageIds(), std::vector<wxString>{wxS("t1")});
    EXPECT_EQ(m_holder._currentPage._resources.front()->_type, CVornResource::TYPE_THEME);
    Answer(
        CVornResourceManager::KIND_SOUND_LIST,
        Bytes(
            R"(<sound-list page="4" start="31" end="31" total="31"><sound-ref object-id="s9"/></sound-list>)"));
    EXPECT_EQ(m_holder._currentPage._resources.front()->_type, CVornResource::TYPE_SOUND);
    EXPECT_EQ(m_holder._requestedPage, 4);
}

// The listing is request 1 and the search request 2, so the answer to 2 is installed and the later
// answer to 1 is dropped. Asking for the listing again makes request 3; a repeated answer to 2 is
// now the outdated one, and the page changes only with the answer to 3.
TEST_F(ContentReceiverTest, OnlyTheAnswerToTheLatestListRequestIsShown)
{
    const char* const SEARCHED =
        R"(<image-list page="1" start="1" end="1" total="1"><image-ref object-id="red"/></image-list>)";
    m_receiver.UpdateFromServer(wxString());
    const int listing = m_provider.lastRequest;
    m_receiver.UpdateFromServer(wxS("red car"));
    const int search = m_provider.lastRequest;

    // The search is answered first, the slower listing asked for before it after.
    AnswerPage(SEARCHED, search);
    AnswerPage(IMAGE_PAGE, listing);
    EXPECT_EQ(PageIds(), std::vector<wxString>{wxS("red")});
    EXPECT_EQ(m_holder.pagesInstalled, 1);

    // Thumbnails and details still reach the shown page whatever request brought them.
    Answer(CVornResourceManager::KIND_IMAGE_DETAILS, Bytes(R"(<image object-id="red" name="Red car"/>)"),
           wxS("answer"), Session(), listing);
    EXPECT_EQ(m_holder.GetResourceFromObjectId(wxS("red"))->_name, wxS("Red car"));

    // Going back to the listing shows its answer once it comes.
    m_receiver.UpdateFromServer(wxString());
    AnswerPage(SEARCHED, search);
    EXPECT_EQ(m_holder.pagesInstalled, 1);
    AnswerPage(IMAGE_PAGE);
    EXPECT_EQ(PageIds(), (std::vector<wxString>{wxS("i1"), wxS("i2"), wxS("i3")}));
}

TEST_F(ContentReceiverTest, AnAnswerOfAnEarlierSignInIsDroppedAndTheNextIsRead)
{
    AnswerPage();
    // Sessions are compared for equality, not for age: one above, one below and seven above the
    // current one are all dropped. Each of these answers would change the page or an item if its
    // session were ignored.
    Answer(
        CVornResourceManager::KIND_THEME_LIST,
        Bytes(R"(<theme-list page="1" start="1" end="1" total="1"><theme-ref object-id="t1"/></theme-list>)"),
        wxS("answer"), Session() + 1);
    Answer(CVornResourceManager::KIND_THUMBNAIL, Png(), wxS("dune-s.png"), Session() - 1);
    Answer(CVornResourceManager::KIND_IMAGE_DETAILS, Bytes(R"(<image object-id="i1" name="Renamed"/>)"),
           wxS("answer"), Session() + 7);
    EXPECT_EQ(m_holder.pagesInstalled, 1);
    EXPECT_EQ(PageIds().front(), wxS("i1"));
    EXPECT_TRUE(m_holder.refreshed.empty());
    EXPECT_EQ(m_holder.GetResourceFromObjectId(wxS("i1"))->_name, wxS("Dune"));

    // The same details with the current session are taken, so a dropped answer leaves nothing
    // behind that blocks the next one.
    Answer(CVornResourceManager::KIND_IMAGE_DETAILS, Bytes(R"(<image object-id="i1" name="Renamed"/>)"));
    EXPECT_EQ(m_holder.GetResourceFromObjectId(wxS("i1"))->_name, wxS("Renamed"));
}

TEST_F(ContentReceiverTest, AThumbnailRefreshesEveryItemThatListsItBySize)
{
    AnswerPage();
    // These pointers stay good to the end of the test because no further list answer replaces the
    // page.
    const CVornResource* dune = m_holder.GetResourceFromObjectId(wxS("i1"));
    const CVornResource* reef = m_holder.GetResourceFromObjectId(wxS("i2"));
    const CVornResource* twin = m_holder.GetResourceFromObjectId(wxS("i3"));

    // Dune's small picture is Reef's preview.
    Answer(CVornResourceManager::KIND_THUMBNAIL, Png(), wxS("dune-s.png"));
    // The kind is worked out for each item from the size at which that item lists the file, so one
    // file gives Dune a thumbnail and Reef a preview. The calls come in page order, which this
    // comparison requires.
    const std::vector<std::pair<const CVornResource*, int>> shared = {
        {dune, CVornContentCtrl::REFRESH_THUMBNAIL}, {reef, CVornContentCtrl::REFRESH_PREVIEW}};
    EXPECT_EQ(m_holder.refreshed, shared);
    EXPECT_TRUE(dune->GetThumbnailBitmap(THUMB).IsOk());
    EXPECT_TRUE(reef->GetThumbnailBitmap(PREVIEW).IsOk());

    // Two items with the same small picture are both refreshed.
    m_holder.refreshed.clear();
    Answer(CVornResourceManager::KIND_THUMBNAIL, Png(), wxS("reef-s.png"));
    const std::vector<std::pair<const CVornResource*, int>> twins = {
        {reef, CVornContentCtrl::REFRESH_THUMBNAIL}, {twin, CVornContentCtrl::REFRESH_THUMBNAIL}};
    EXPECT_EQ(m_holder.refreshed, twins);

    // A size the view does not draw, and a name no item lists, refresh nothing.
    m_holder.refreshed.clear();
    Answer(CVornResourceManager::KIND_THUMBNAIL, Png(), wxS("reef-tiny.png"));
    Answer(CVornResourceManager::KIND_THUMBNAIL, Png(), wxS("nobody.png"));
    EXPECT_TRUE(m_holder.refreshed.empty());
    EXPECT_TRUE(reef->GetThumbnailBitmap(wxSize(40, 40)).IsOk()) << "the picture is kept all the same";
}

TEST_F(ContentReceiverTest, DetailsAreCopiedIntoTheShownItemOnly)
{
    AnswerPage();
    CVornResource* reef = m_holder.GetResourceFromObjectId(wxS("i2"));
    // This document lists no thumbnails, so copying its details must leave alone those the item
    // got from the page.
    Answer(CVornResourceManager::KIND_IMAGE_DETAILS,
           Bytes(R"(<image object-id="i2" name="Reef" description="Coral" width="640" height="480"
                          file="https://svc.test/files/reef.png"/>)"));
    // The test stops here if the count is wrong, since the next line reads the first entry.
    ASSERT_EQ(m_holder.refreshed.size(), 1u);
    // The item is compared by address: the details go into the object already on the page, and
    // pointers to it stay valid.
    EXPECT_EQ(m_holder.refreshed[0], std::make_pair(static_cast<const CVornResource*>(reef), 2));
    EXPECT_EQ(reef->_description, wxS("Coral"));
    EXPECT_EQ(reef->_fileUri, wxS("https://svc.test/files/reef.png"));
    EXPECT_EQ(reef->_dimension, wxSize(640, 480));
    EXPECT_FALSE(reef->GetThumbnailUri(THUMB).empty()) << "the thumbnails stay";

    m_holder.refreshed.clear();
    // Four ways to change nothing: an id that is not on the page, a document with another root
    // element, image details sent as theme details although i2 is shown, and downloaded files
    // whose content happens to be a full page.
    Answer(CVornResourceManager::KIND_IMAGE_DETAILS, Bytes(R"(<image object-id="i99" name="Elsewhere"/>)"));
    Answer(CVornResourceManager::KIND_IMAGE_DETAILS, Bytes("<nothing/>"));
    Answer(CVornResourceManager::KIND_THEME_DETAILS, Bytes(R"(<image object-id="i2" name="Wrong parser"/>)"));
    for (int file : {CVornResourceManager::KIND_IMAGE_FILE, CVornResourceManager::KIND_THEME_FILE,
                     CVornResourceManager::KIND_SOUND_FILE})
        Answer(file, Bytes(IMAGE_PAGE));
    EXPECT_TRUE(m_holder.refreshed.empty());
    EXPECT_EQ(m_holder.pagesInstalled, 1) << "downloaded files are not pages";
    EXPECT_EQ(reef->_name, wxS("Reef"));
}

TEST_F(ContentReceiverTest, AnEmptyPageIsInstalledAndThenIgnoresThumbnailsAndDetails)
{
    AnswerPage(R"(<image-list page="1" start="1" end="0" total="0"/>)");
    EXPECT_EQ(m_holder.pagesInstalled, 1);
    // A page without items reports -1, the same as no page at all, although the answer says
    // total="0". The page still counts as installed, so a view is told to redraw.
    EXPECT_EQ(m_holder.GetTotal(), -1);
    EXPECT_EQ(m_holder._requestedPage, 1);
    Answer(CVornResourceManager::KIND_THUMBNAIL, Png(), wxS("dune-s.png"));
    Answer(CVornResourceManager::KIND_IMAGE_DETAILS, Bytes(R"(<image object-id="i1"/>)"));
    EXPECT_TRUE(m_holder.refreshed.empty());
}

// An answer that is no well-formed document shows nothing of what was read before its break: the list ends
// its wait with an empty page on the page it asked for, so that the next request asks that page again; shown
// details are left as they were.
TEST_F(ContentReceiverTest, AnAnswerThatCannotBeReadShowsNothingAndKeepsThePageAskedFor)
{
    AnswerPage();
    // 3 differs both from the 2 written in the answers and from the 1 of a cleared holder, so the
    // check below shows that neither of them replaced it.
    m_holder._requestedPage = 3;
    // Cut off just before the third item: two items are complete, but the list is never closed,
    // and so neither may appear.
    const std::string cut =
        std::string(IMAGE_PAGE).substr(0, std::string(IMAGE_PAGE).find("<image-ref name=\"Twin"));
    // This page is complete and differs from the good one only in the document type that declares
    // an entity in front of it; that alone makes it count as unreadable.
    const std::string declaring = "<!DOCTYPE image-list [<!ENTITY e \"x\">]>" + std::string(IMAGE_PAGE);
    for (const std::string& answer : {std::string("Service Unavailable"), cut, declaring})
    {
        // Set back for each answer, so that the 1 expected below belongs to this answer alone.
        m_holder.pagesInstalled = 0;
        AnswerPage(answer.c_str());
        EXPECT_EQ(m_holder.pagesInstalled, 1) << answer;
        EXPECT_TRUE(PageIds().empty()) << answer;
        EXPECT_EQ(m_holder.GetTotal(), -1) << answer;
        EXPECT_EQ(m_holder._requestedPage, 3) << answer;
    }

    // The loop leaves an empty page behind, so a good one is needed before details can have an
    // item to reach.
    AnswerPage();
    m_holder.refreshed.clear();
    // The break comes after the new name and description, which must not be copied although they
    // were complete.
    Answer(CVornResourceManager::KIND_IMAGE_DETAILS,
           Bytes(R"(<image object-id="i2" name="Renamed" description="Cut"><tags><tag>sea)"));
    EXPECT_TRUE(m_holder.refreshed.empty());
    EXPECT_EQ(m_holder.GetResourceFromObjectId(wxS("i2"))->_name, wxS("Reef"));
}

// A list request that failed ends the holder's wait with why; the page shown stays and the next page request
// asks for it again (a page button asks for the next one once more). A failure of a request overtaken by a
// later one, or of an earlier sign-in, tells nothing; the next request forgets the failure.
TEST_F(ContentReceiverTest, AFailedListRequestTellsTheHolderWhyAndKeepsThePageShown)
{
    // The requests are numbered 1 (the listing), 2 (page 3) and 3 (the search). The failure of 2
    // is overtaken by 3, and the next one has the right number but another session; only the third
    // failure matches in both.
    m_receiver.UpdateFromServer(wxString());
    AnswerPage();
    m_holder._requestedPage = 3; // a page button stepped on from page 2
    m_receiver.UpdateFromServer(wxString());
    const int stepped = m_provider.lastRequest;
    m_receiver.UpdateFromServer(wxS("red car"));
    Fail(CVornResourceManager::KIND_IMAGE_LIST, wxS("answer"), Session(), stepped);
    Fail(CVornResourceManager::KIND_IMAGE_LIST, wxS("answer"), Session() + 1);
    EXPECT_TRUE(m_holder.failures.empty()) << "overtaken, or of another sign-in";

    Fail(CVornResourceManager::KIND_IMAGE_LIST);
    EXPECT_EQ(m_holder.failures, std::vector<wxString>{wxS("it did not answer")});
    EXPECT_EQ(m_holder.GetFailure(), wxS("it did not answer"));
    EXPECT_EQ(PageIds(), (std::vector<wxString>{wxS("i1"), wxS("i2"), wxS("i3")}));
    // Falls back from 3 to the page still shown, so that a retry and a page button both start from
    // what the user sees.
    EXPECT_EQ(m_holder._requestedPage, 2);

    m_receiver.UpdateFromServer(wxString());
    EXPECT_EQ(m_provider.pages.back().second, 2);
    EXPECT_TRUE(m_holder.GetFailure().empty());
    // The second entry is the empty text recorded when the new request cleared the failure.
    EXPECT_EQ(m_holder.failures.size(), 2u) << "the holder learns that the failure is over";

    // Details that failed change nothing.
    Fail(CVornResourceManager::KIND_IMAGE_DETAILS);
    EXPECT_TRUE(m_holder.refreshed.empty());
    EXPECT_EQ(m_holder.failures.size(), 2u);
}

// Calls the holder directly, without the receiver: a thumbnail or details arriving before there is
// a page must find no item and refresh nothing. After Clear() the holder is back in the same
// state, with total -1 and requested page 1.
TEST_F(ContentReceiverTest, AHolderWithoutAPageChangesNothing)
{
    EXPECT_EQ(m_holder.GetTotal(), -1);
    EXPECT_EQ(m_holder._requestedPage, 1);
    m_holder.SetThumbnailFile(wxS("dune-s.png"), Png());
    CVornResource parsed;
    parsed._objectId = wxS("i1");
    m_holder.UpdateResourceData(parsed);
    EXPECT_EQ(m_holder.GetResourceFromObjectId(wxS("i1")), nullptr);
    EXPECT_TRUE(m_holder.refreshed.empty());

    AnswerPage();
    m_holder.Clear();
    EXPECT_EQ(m_holder.GetTotal(), -1);
    EXPECT_EQ(m_holder._requestedPage, 1);
    EXPECT_EQ(m_holder.GetResourceFromObjectId(wxS("i1")), nullptr);
}

TEST_F(ContentReceiverTest, AnItemLivesWhileAnythingSharesItAndGoesAfter)
{
    AnswerPage();
    std::shared_ptr<CVornResource> kept = m_holder.ShareResource(m_holder.GetResourceFromObjectId(wxS("i1")));
    // A weak pointer watches the item without keeping it alive; the share it is made from ends
    // with this statement.
    const std::weak_ptr<CVornResource> other =
        m_holder.ShareResource(m_holder.GetResourceFromObjectId(wxS("i2")));
    ASSERT_TRUE(kept);
    // Sharing goes by the object's own address, so an item that is not on the page gives null.
    const CVornResource stranger;
    EXPECT_EQ(m_holder.ShareResource(&stranger), nullptr);

    AnswerPage(
        R"(<image-list page="1" start="1" end="1" total="1"><image-ref object-id="i1"/></image-list>)");
    EXPECT_TRUE(other.expired()) << "an item of the earlier page that nothing shares is freed";
    EXPECT_EQ(kept->_name, wxS("Dune")) << "a shared one stays valid";
    // Both have the id i1 but are different objects. Because the old one is still held, its
    // address cannot have been reused, which makes this comparison reliable.
    EXPECT_NE(m_holder.GetResourceFromObjectId(wxS("i1")), kept.get());

    // Installing the page it already holds does not take its items twice.
    const CVornResourcePage again = m_holder._currentPage;
    // The copied page points to the very items the holder owns already. Taking ownership of them a
    // second time would delete them twice.
    m_holder.SetPage(again);
    const std::weak_ptr<CVornResource> current = m_holder.ShareResource(again._resources.front());
    // The holder is the only owner, so the page copy has no share in the item. After the Clear()
    // below, the copy's pointers lead nowhere and must not be followed.
    EXPECT_EQ(current.use_count(), 1);
    m_holder.Clear();
    EXPECT_TRUE(current.expired());
}

// Uses a holder of its own, because the fixture's receiver lives as long as the test. The inner
// block destroys the receiver first, and its destructor must clear the holder's pointer, or the
// holder would go on using a dead object.
TEST_F(ContentReceiverTest, TheHolderForgetsAReceiverThatGoesFirst)
{
    CRecordingHolder holder;
    {
        CVornContentReceiver receiver(&m_provider, &holder);
        EXPECT_EQ(holder._receiver, &receiver);
    }
    EXPECT_EQ(holder._receiver, nullptr);
}
} // namespace
