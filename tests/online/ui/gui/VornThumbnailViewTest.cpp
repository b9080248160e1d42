// The thumbnail view as its receiver and its user drive it: the cells a page fills, the range text and the
// page buttons for first, middle, last, empty and awaited pages, the page buttons clicked, pages installed
// again, thumbnails that arrive through the file cache, and the column count.
#include "ThumbnailViewFixture.h"

#include "online/VornFileCache.h"
#include "support/DialogRunning.h"
#include "support/RealInput.h"
#include "widgets/Button.h"
#include "widgets/ScreenCapture.h"
#include "widgets/StaticText.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>

#include <algorithm>
#include <memory>

namespace
{
constexpr int COUNT_CHANGED = CVornActionEvent::COUNT_CHANGED;
constexpr int RELOAD_LIST = CVornActionEvent::RELOAD_LIST;

CMemoryFile PngOf(const wxSize& size, unsigned char red)
{
    wxImage image(size.x, size.y);
    image.SetRGB(wxRect(size), red, 200, 90);
    wxMemoryOutputStream out;
    EXPECT_TRUE(image.SaveFile(out, wxBITMAP_TYPE_PNG));
    std::vector<unsigned char> bytes(out.GetSize());
    out.CopyTo(bytes.data(), bytes.size());
    return CMemoryFile(wxS("pic.png"), bytes.data(), static_cast<unsigned long>(bytes.size()));
}

class VornThumbnailViewTest : public ThumbnailViewTest
{
protected:
    // Which cells hold an item.
    std::vector<bool> Filled() const
    {
        std::vector<bool> filled;
        for (int i = 0; i < m_pView->GetCellCount(); ++i)
            filled.push_back(m_pView->GetCellResource(i) != nullptr);
        return filled;
    }

    wxString RangeText() const { return m_pView->GetRangeText()->GetLabel(); }
    bool PreviousShown() const { return m_pView->GetPreviousPageButton()->IsShown(); }
    bool NextShown() const { return m_pView->GetNextPageButton()->IsShown(); }
};

// The view shows as many items as it has cells and columns for (nine image columns, twelve theme columns in
// these 840 pixels), and says exactly which.
TEST_F(VornThumbnailViewTest, APageFillsItsCellsAndSaysWhatIsShown)
{
    const struct
    {
        int type;
        int cells;
        wxSize thumb;
        int first;
        int last;
        int total;
        int shown;
        const char* text;
        bool previous;
        bool next;
    } cases[] = {
        {CVornResource::TYPE_THEME, 13, THEME_THUMB, 1, 7, 7, 7, "Showing Themes 1 to 7 of 7", false, false},
        {CVornResource::TYPE_THEME, 13, THEME_THUMB, 1, 13, 13, 12, "Showing Themes 1 to 12 of 13", false,
         true},
        {CVornResource::TYPE_IMAGE, 10, IMAGE_THUMB, 11, 20, 35, 9, "Showing Images 11 to 19 of 35", true,
         true},
        {CVornResource::TYPE_IMAGE, 10, IMAGE_THUMB, 31, 35, 35, 5, "Showing Images 31 to 35 of 35", true,
         false},
        {CVornResource::TYPE_SOUND, 10, SOUND_THUMB, 1, 10, 11, 9, "Showing Sounds 1 to 9 of 11", false,
         true},
    };
    for (const auto& c : cases)
    {
        MakeView(c.type, c.cells, c.thumb, NO_PREVIEW);
        EXPECT_EQ(RangeText(), wxS("Loading, please wait..."));
        m_pView->SetPage(MakePage(c.type, 1 + c.first / 10, c.first, c.last, c.total, c.thumb));
        std::vector<bool> filled(c.cells, false);
        std::fill(filled.begin(), filled.begin() + c.shown, true);
        EXPECT_EQ(Filled(), filled) << c.text;
        EXPECT_EQ(RangeText(), wxString(c.text));
        EXPECT_EQ(PreviousShown(), c.previous) << c.text;
        EXPECT_EQ(NextShown(), c.next) << c.text;
        EXPECT_EQ(TakeActions(), std::vector<int>{COUNT_CHANGED}) << "the panel shows the total";
        if (c.type == CVornResource::TYPE_THEME)
        {
            EXPECT_TRUE(SaveScreenshot(m_pPanel, wxS("vorn-thumbnail-view-themes")));
        }
        m_pView->Destroy();
    }
}

// A service page longer than the view is paged through by what the view shows before the next page is asked
// for, so that every item is seen once, forward and back, with the range text naming exactly those shown.
TEST_F(VornThumbnailViewTest, APageLongerThanTheViewIsShownPartByPartAndEveryItemIsSeen)
{
    auto pointer = std::make_unique<RealInput::PointerReturn>();
    const RealInput::NoDoubleClicks separate;
    MakeView(CVornResource::TYPE_IMAGE, 10, IMAGE_THUMB, IMAGE_PREVIEW);
    m_pView->SetPage(MakePage(CVornResource::TYPE_IMAGE, 1, 1, 20, 25, IMAGE_THUMB));
    TakeActions();
    std::vector<wxString> seen;
    std::vector<wxString> texts;
    const auto look = [&]
    {
        texts.push_back(RangeText());
        for (int i = 0; i < m_pView->GetCellCount(); ++i)
            if (const CVornResource* item = m_pView->GetCellResource(i))
                seen.push_back(item->_objectId);
    };
    look();
    for (int click = 0; click < 2; ++click)
    {
        ClickOn(m_pView->GetNextPageButton());
        EXPECT_EQ(TakeActions(), std::vector<int>{COUNT_CHANGED}) << "nothing asked of the service";
        look();
    }
    ClickOn(m_pView->GetNextPageButton());
    EXPECT_EQ(m_pView->_requestedPage, 2);
    EXPECT_EQ(TakeActions(), std::vector<int>{RELOAD_LIST});
    m_pView->SetPage(MakePage(CVornResource::TYPE_IMAGE, 2, 21, 25, 25, IMAGE_THUMB));
    look();
    EXPECT_EQ(texts, (std::vector<wxString>{
                         wxS("Showing Images 1 to 9 of 25"), wxS("Showing Images 10 to 18 of 25"),
                         wxS("Showing Images 19 to 20 of 25"), wxS("Showing Images 21 to 25 of 25")}));
    std::vector<wxString> every;
    for (int i = 1; i <= 25; ++i)
        every.push_back(wxString::Format(wxS("r%d"), i));
    EXPECT_EQ(seen, every);
    EXPECT_FALSE(NextShown());

    // Back: the page before is shown from its last part on.
    ClickOn(m_pView->GetPreviousPageButton());
    EXPECT_EQ(m_pView->_requestedPage, 1);
    TakeActions();
    m_pView->SetPage(MakePage(CVornResource::TYPE_IMAGE, 1, 1, 20, 25, IMAGE_THUMB));
    EXPECT_EQ(RangeText(), wxS("Showing Images 19 to 20 of 25"));
    ClickOn(m_pView->GetPreviousPageButton());
    EXPECT_EQ(RangeText(), wxS("Showing Images 10 to 18 of 25"));
    EXPECT_EQ(m_pView->GetCellResource(0)->_objectId, wxS("r10"));
    pointer.reset();
}

TEST_F(VornThumbnailViewTest, NothingFoundAndAwaitingAPageEachHaveTheirText)
{
    MakeView(CVornResource::TYPE_IMAGE, 10, IMAGE_THUMB, IMAGE_PREVIEW);
    m_pView->SetPage(MakePage(CVornResource::TYPE_IMAGE, 1, 1, 10, 12, IMAGE_THUMB));

    m_pView->SetPage(CVornResourcePage()); // an answer nothing was read from
    EXPECT_EQ(RangeText(), wxS("No Images Found"));
    EXPECT_EQ(Filled(), std::vector<bool>(10, false));
    EXPECT_FALSE(PreviousShown());
    EXPECT_FALSE(NextShown());
    EXPECT_TRUE(SaveScreenshot(m_pPanel, wxS("vorn-thumbnail-view-nothing-found")));

    m_pView->SetPage(MakePage(CVornResource::TYPE_IMAGE, 2, 11, 12, 12, IMAGE_THUMB));
    m_pView->Clear();
    EXPECT_EQ(RangeText(), wxS("Loading, please wait..."));
    EXPECT_EQ(Filled(), std::vector<bool>(10, false));
    EXPECT_FALSE(PreviousShown());
    EXPECT_FALSE(NextShown());
    EXPECT_EQ(TakeActions(), std::vector<int>(4, COUNT_CHANGED));

    // Pictures not arrived yet show the hourglass: without a receiver the view asks for none, so none fails
    // (nobody is signed in here).
    m_receiver.reset();
    m_pView->SetPage(MakePage(CVornResource::TYPE_IMAGE, 1, 1, 4, 4, IMAGE_THUMB, false, wxS("none")));
    EXPECT_TRUE(SaveScreenshot(m_pPanel, wxS("vorn-thumbnail-view-hourglass")));
}

TEST_F(VornThumbnailViewTest, APageButtonMovesTheRequestedPageOnceUntilThePageArrives)
{
    auto pointer = std::make_unique<RealInput::PointerReturn>();
    const RealInput::NoDoubleClicks separate;
    MakeView(CVornResource::TYPE_IMAGE, 10, IMAGE_THUMB, IMAGE_PREVIEW);
    // A page of nine: the view shows it whole, so the next click asks for the next page.
    m_pView->SetPage(MakePage(CVornResource::TYPE_IMAGE, 2, 11, 19, 35, IMAGE_THUMB));
    TakeActions();

    ClickOn(m_pView->GetNextPageButton());
    EXPECT_EQ(m_pView->_requestedPage, 3);
    EXPECT_TRUE(m_pView->IsPaging());
    EXPECT_EQ(TakeActions(), std::vector<int>{RELOAD_LIST}) << "the panel asks for the requested page";
    ClickOn(m_pView->GetNextPageButton());
    ClickOn(m_pView->GetPreviousPageButton());
    EXPECT_EQ(m_pView->_requestedPage, 3) << "clicks wait for the page asked for";
    EXPECT_TRUE(TakeActions().empty());

    m_pView->SetPage(MakePage(CVornResource::TYPE_IMAGE, 3, 21, 30, 35, IMAGE_THUMB));
    EXPECT_FALSE(m_pView->IsPaging());
    ClickOn(m_pView->GetPreviousPageButton());
    EXPECT_EQ(m_pView->_requestedPage, 2);
    EXPECT_EQ(TakeActions(), (std::vector<int>{COUNT_CHANGED, RELOAD_LIST}));
    pointer.reset();
}

// A failed request ends the view's wait: a first page that fails says so in place of "Loading" until the
// view asks again; a page asked for by a page button that fails leaves the page shown, its buttons answering
// again; thumbnails that fail (here: asked for with nobody signed in) show the broken picture in place of the
// hourglass, and their items can be pressed.
TEST_F(VornThumbnailViewTest, AFailedRequestEndsTheViewsWait)
{
    auto pointer = std::make_unique<RealInput::PointerReturn>();
    const RealInput::NoDoubleClicks separate;
    MakeView(CVornResource::TYPE_IMAGE, 10, IMAGE_THUMB, IMAGE_PREVIEW);
    m_pView->SetFailure(wxS("the online service did not answer in time"));
    EXPECT_EQ(RangeText(), wxS("Images could not be loaded"));
    EXPECT_FALSE(m_pView->IsLoading());
    EXPECT_TRUE(SaveScreenshot(m_pPanel, wxS("vorn-thumbnail-view-failed")));
    m_pView->ListRequested();
    EXPECT_EQ(RangeText(), wxS("Loading, please wait..."));

    m_pView->SetPage(MakePage(CVornResource::TYPE_IMAGE, 2, 11, 19, 35, IMAGE_THUMB, false, wxS("lost")));
    ClickOn(m_pView->GetNextPageButton());
    ASSERT_TRUE(m_pView->IsPaging());
    m_pView->SetFailure(wxS("the online service did not answer in time"));
    EXPECT_FALSE(m_pView->IsPaging());
    EXPECT_EQ(m_pView->_requestedPage, 2);
    EXPECT_EQ(RangeText(), wxS("Showing Images 11 to 19 of 35"));
    TakeActions();
    ClickOn(m_pView->GetNextPageButton());
    EXPECT_EQ(m_pView->_requestedPage, 3);
    EXPECT_EQ(TakeActions(), std::vector<int>{RELOAD_LIST});

    EXPECT_TRUE(RealInput::RunUntil(
        [this] { return m_pView->HitTest(m_pView->GetPicturePosition(8) + wxPoint(10, 10)) == 8; }));
    EXPECT_EQ(m_pView->HitTest(m_pView->ScreenToClient(CellOnScreen(0))), 0);
    EXPECT_TRUE(SaveScreenshot(m_pPanel, wxS("vorn-thumbnail-view-thumbnails-failed")));
    pointer.reset();
}

TEST_F(VornThumbnailViewTest, ThumbnailsArriveThroughTheFileCacheAndAPageInstalledAgainAsksForNone)
{
    MakeView(CVornResource::TYPE_IMAGE, 10, IMAGE_THUMB, IMAGE_PREVIEW);
    for (const char* id : {"c1", "c2", "c3"})
    {
        const CMemoryFile picture = PngOf(IMAGE_THUMB, 250);
        CVornFileCache::Instance()->CacheFile(wxString(id) + wxS(".png"), &picture);
    }

    m_pView->SetPage(MakePage(CVornResource::TYPE_IMAGE, 1, 1, 3, 3, IMAGE_THUMB, false, wxS("c")));
    EXPECT_EQ(m_pView->HitTest(m_pView->ScreenToClient(CellOnScreen(0))), -1)
        << "the hourglass cannot be pressed";
    const auto arrivedAndDrawn = [this]
    {
        for (int i = 0; i < 3; ++i)
            if (!m_pView->GetCellResource(i)->GetThumbnailBitmap(IMAGE_THUMB).IsOk() ||
                m_pView->IsCellDirty(i))
                return false;
        return true;
    };
    EXPECT_TRUE(RealInput::RunUntil(arrivedAndDrawn));
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_TRUE(m_pView->GetCellResource(i)->GetThumbnailBitmap(IMAGE_THUMB).IsOk()) << i;
        EXPECT_FALSE(m_pView->IsCellDirty(i)) << "drawn when it arrived";
    }
    EXPECT_EQ(m_pView->HitTest(m_pView->ScreenToClient(CellOnScreen(0))), 0);
    const CVornResource* first = m_pView->GetCellResource(0);

    // The same items again (a reload): the cells keep theirs, nothing is asked or drawn.
    const CVornResourcePage again =
        MakePage(CVornResource::TYPE_IMAGE, 1, 1, 3, 3, IMAGE_THUMB, false, wxS("c"));
    m_pView->SetPage(again);
    EXPECT_EQ(m_pView->GetCellResource(0), first);
    EXPECT_FALSE(m_pView->IsCellDirty(0));
    DeliverQueued();
    EXPECT_FALSE(again._resources.front()->GetThumbnailBitmap(IMAGE_THUMB).IsOk())
        << "no thumbnail was asked for";

    // A new item in the middle takes its cell and asks for its picture; the others keep theirs.
    const CVornResource* third = m_pView->GetCellResource(2);
    CVornResourcePage changed(1, 1, 3, 3);
    for (const char* id : {"c1", "c9", "c3"})
        changed.AddResource(MakeItem(CVornResource::TYPE_IMAGE, id, IMAGE_THUMB, false));
    const CMemoryFile ninth = PngOf(IMAGE_THUMB, 10);
    CVornFileCache::Instance()->CacheFile(wxS("c9.png"), &ninth);
    m_pView->SetPage(changed);
    EXPECT_EQ(m_pView->GetCellResource(0), first);
    EXPECT_EQ(m_pView->GetCellResource(1), *std::next(changed._resources.begin()));
    EXPECT_TRUE(m_pView->IsCellDirty(1) ||
                !m_pView->GetCellResource(1)->GetThumbnailBitmap(IMAGE_THUMB).IsOk());
    EXPECT_EQ(m_pView->GetCellResource(2), third);
    DeliverQueued();
    EXPECT_TRUE(m_pView->GetCellResource(1)->GetThumbnailBitmap(IMAGE_THUMB).IsOk());
}

// A thumbnail whose bytes are no picture shows the broken picture and leaves the file cache, so that the next
// time it is shown it is asked for again.
TEST_F(VornThumbnailViewTest, AThumbnailThatIsNoPictureShowsThatItIsBrokenAndLeavesTheCache)
{
    MakeView(CVornResource::TYPE_IMAGE, 10, IMAGE_THUMB, IMAGE_PREVIEW);
    const unsigned char junk[] = "no picture at all";
    const CMemoryFile bytes(wxS("pic.png"), junk, sizeof junk);
    CVornFileCache::Instance()->CacheFile(wxS("j1.png"), &bytes);
    m_pView->SetPage(MakePage(CVornResource::TYPE_IMAGE, 1, 1, 1, 1, IMAGE_THUMB, false, wxS("j")));
    DeliverQueued();
    EXPECT_TRUE(m_pView->GetCellResource(0)->GetThumbnailBitmap(IMAGE_THUMB).IsOk()) << "the broken picture";
    EXPECT_FALSE(CVornFileCache::Instance()->IsFileCached(wxS("j1.png")));
}

// While a page is awaited (the first, or one a page button asked for), a Cancel link follows the line under
// the thumbnails; its click gives the page up at once: the view says it could not be loaded, and the side
// panel is told.
TEST_F(VornThumbnailViewTest, ACancelLinkShowsWhileAPageIsAwaitedAndGivesItUp)
{
    auto pointer = std::make_unique<RealInput::PointerReturn>();
    const RealInput::NoDoubleClicks separate;
    MakeView(CVornResource::TYPE_IMAGE, 10, IMAGE_THUMB, IMAGE_PREVIEW);
    CButton* cancel = m_pView->GetCancelLoadingButton();
    m_pView->Clear();
    ASSERT_EQ(RangeText(), wxS("Loading, please wait..."));
    EXPECT_TRUE(cancel->IsShown());
    EXPECT_GT(cancel->GetPosition().x, m_pView->GetRangeText()->GetRect().GetRight()) << "after the line";
    EXPECT_EQ(cancel->GetPosition().y, m_pView->GetRangeText()->GetPosition().y);
    EXPECT_TRUE(SaveScreenshot(m_pPanel, wxS("vorn-thumbnail-view-loading")));
    TakeActions();
    ClickOn(cancel);
    EXPECT_EQ(m_pView->GetFailure(), wxS("the download was cancelled"));
    EXPECT_EQ(RangeText(), wxS("Images could not be loaded"));
    EXPECT_FALSE(cancel->IsShown());
    const std::vector<int> told = TakeActions();
    EXPECT_NE(std::find(told.begin(), told.end(), CVornActionEvent::LIST_FAILED), told.end());

    m_pView->SetPage(MakePage(CVornResource::TYPE_IMAGE, 2, 11, 19, 35, IMAGE_THUMB));
    EXPECT_FALSE(cancel->IsShown()) << "nothing awaited";
    ClickOn(m_pView->GetNextPageButton());
    ASSERT_TRUE(m_pView->IsPaging());
    EXPECT_TRUE(cancel->IsShown());
    ClickOn(cancel);
    EXPECT_FALSE(m_pView->IsPaging()) << "the page buttons answer again";
    EXPECT_EQ(RangeText(), wxS("Showing Images 11 to 19 of 35")) << "the page shown stays";
    pointer.reset();
}

TEST_F(VornThumbnailViewTest, TheColumnsFollowTheWidthAndANarrowViewHasNone)
{
    const struct
    {
        int width;
        wxSize thumb;
        int columns;
    } cases[] = {{840, IMAGE_THUMB, 9},
                 {840, THEME_THUMB, 12},
                 {82 + 77, IMAGE_THUMB, 1},
                 {82 + 76, IMAGE_THUMB, 0},
                 {40, IMAGE_THUMB, 0}};
    for (const auto& c : cases)
    {
        MakeView(CVornResource::TYPE_IMAGE, 10, c.thumb, IMAGE_PREVIEW, false, c.width);
        EXPECT_EQ(m_pView->GetColumnCount(), c.columns) << c.width;
        m_pView->SetPage(MakePage(CVornResource::TYPE_IMAGE, 1, 1, 2, 2, c.thumb));
        EXPECT_EQ(m_pView->HitTest(m_pView->GetPicturePosition(0)), c.columns > 0 ? 0 : -1);
        m_pView->Destroy();
    }
}
TEST_F(VornThumbnailViewTest, ACellBeyondTheColumnsIsNeitherDrawnNorPressed)
{
    MakeView(CVornResource::TYPE_IMAGE, 10, IMAGE_THUMB, IMAGE_PREVIEW); // 840 pixels: nine columns
    m_pView->SetPage(MakePage(CVornResource::TYPE_IMAGE, 1, 1, 10, 12, IMAGE_THUMB));
    EXPECT_EQ(m_pView->GetCellResource(9), nullptr) << "the tenth item waits for the next click";
    EXPECT_TRUE(SaveScreenshot(m_pPanel, wxS("vorn-thumbnail-view-images")));
    const wxImage shown = ScreenCapture::GrabClientArea(*m_pView).ConvertToImage();
    const wxColour picture(40, 120, 160);
    EXPECT_EQ(PixelAt(shown, m_pView->GetPicturePosition(8).x + 5, 40), picture);
    const wxPoint tenth = m_pView->GetPicturePosition(9) + wxPoint(5, 25);
    EXPECT_NE(PixelAt(shown, tenth.x, tenth.y), picture);
    EXPECT_EQ(m_pView->HitTest(tenth), -1);
}
} // namespace
