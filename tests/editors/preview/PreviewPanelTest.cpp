/*
 * Checks a single preview panel: its layout, and how new pictures reach it from the main thread
 * and from workers. A worker's update only queues an event, and the panel changes when
 * DeliverQueuedEvents handles it on the main thread; a direct call on the main thread takes effect
 * at once. Kept and replaced pictures are told apart with IsSameAs, which compares shared bitmap
 * data, so even an identical new rendering counts as a change.
 */
#include "foundation/TextIds.h"
#include "support/PreviewTestTheme.h"

#include "editors/preview/PreviewCreatedEvent.h"
#include "editors/preview/PreviewPanel.h"
#include "foundation/Texts.h"
#include "preview/ThemePreviewManager.h"
#include "widgets/StaticBitmap.h"
#include "widgets/StaticText.h"

#include <gtest/gtest.h>
#include <wx/thread.h>

#include <thread>

namespace
{
wxBitmap SolidBitmap(const wxSize& size, const wxColour& colour)
{
    wxImage image(size);
    image.SetRGB(wxRect(size), colour.Red(), colour.Green(), colour.Blue());
    return wxBitmap(image);
}

// One sample is enough for pictures of a single colour; for 80 by 60 it is taken at (40, 30). The
// bitmap must be valid.
wxColour CentreColour(const wxBitmap& bitmap)
{
    const wxImage image = bitmap.ConvertToImage();
    const int x = image.GetWidth() / 2;
    const int y = image.GetHeight() / 2;
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// Calls the panel's UpdateBitmap on a thread of its own, as a preview worker does, and waits for it.
void UpdateOnWorker(CPreviewPanel* panel, bool render)
{
    // The main thread waits in join and handles no events meanwhile, so whatever the worker queued
    // is still undelivered on return.
    std::thread worker([panel, render] { panel->UpdateBitmap(render); });
    worker.join();
}

class PreviewPanelTest : public ::testing::Test
{
protected:
    // Declared before the frame and so destroyed after it: the panels in the frame point to this
    // theme.
    PreviewTestTheme m_theme{{wxSize(120, 160), wxSize(80, 60)}};
    TestFrame m_frame;
};
} // namespace

TEST_F(PreviewPanelTest, NameAbovePictureAndSizeFittedToThem)
{
    auto* panel = new CPreviewPanel(m_frame.Get(), m_theme.Get(), 0);
    EXPECT_EQ(GetTextString(TextId::BACKGROUND), panel->GetLabelCtrl()->GetLabel());
    EXPECT_EQ(wxSize(120, 160), panel->GetBitmap().GetSize());

    const int labelHeight = panel->GetLabelCtrl()->GetSize().y;
    const wxSize picture = panel->GetBitmapCtrl()->GetSize();
    // The name is indented by 9, and the picture starts 17 below it at the left edge.
    EXPECT_EQ(wxPoint(9, 0), panel->GetLabelCtrl()->GetPosition());
    EXPECT_EQ(wxPoint(0, labelHeight + 17), panel->GetBitmapCtrl()->GetPosition());
    EXPECT_EQ(wxSize(picture.x, labelHeight + picture.y + 17), panel->GetSize());

    // Left 5, top 7, right 11 and bottom 13: the name moves from x 9 to 14, the width grows by 5 +
    // 11 = 16 and the height by 7 + 13 = 20.
    panel->SetPadding(VK::Rect{5, 7, 11, 13});
    EXPECT_EQ(wxPoint(14, 7), panel->GetLabelCtrl()->GetPosition());
    EXPECT_EQ(wxPoint(5, 7 + labelHeight + 17), panel->GetBitmapCtrl()->GetPosition());
    EXPECT_EQ(wxSize(picture.x + 16, labelHeight + picture.y + 17 + 20), panel->GetSize());
}

TEST_F(PreviewPanelTest, GivenWidthSetsTheNameWidthButNotThePanels)
{
    auto* panel = new CPreviewPanel(m_frame.Get(), m_theme.Get(), 1, wxDefaultPosition, wxSize(300, -1));
    // The width passed in goes to the name alone; the panel still shrinks to its picture.
    EXPECT_EQ(300, panel->GetLabelCtrl()->GetSize().x);
    EXPECT_EQ(panel->GetBitmapCtrl()->GetSize().x, panel->GetSize().x);
}

TEST_F(PreviewPanelTest, NoPreviewScreenShowsNothingAndNeverAsksTheCache)
{
    auto* panel = new CPreviewPanel(m_frame.Get(), m_theme.Get(), -1);
    EXPECT_EQ(wxString(), panel->GetLabelCtrl()->GetLabel());
    EXPECT_FALSE(panel->GetBitmap().IsOk());

    // Tries each way to an update in turn, on the main thread, by animation tick and from a
    // worker, and none may produce a picture for index -1.
    panel->UpdateBitmap(true);
    panel->UpdateAnimation();
    UpdateOnWorker(panel, false);
    DeliverQueuedEvents();
    EXPECT_FALSE(panel->GetBitmap().IsOk());
}

TEST_F(PreviewPanelTest, WorkerUpdateReachesThePictureOnlyOnTheMainThread)
{
    auto* panel = new CPreviewPanel(m_frame.Get(), m_theme.Get(), 0);
    // Shares its data with the shown bitmap, so it stays the same only until the panel takes
    // another.
    const wxBitmap before = panel->GetBitmap();
    std::vector<bool> deliveredOnMain;
    // This handler is bound last and therefore runs before the panel's own. Skip passes the event
    // on; without it the picture would never be applied.
    panel->Bind(wxEVT_PREVIEW_CREATED,
                [&](CPreviewCreatedEvent& event)
                {
                    deliveredOnMain.push_back(wxThread::IsMain());
                    EXPECT_EQ(0, event.GetPreviewIndex());
                    event.Skip();
                });

    UpdateOnWorker(panel, true);
    EXPECT_TRUE(panel->GetBitmap().IsSameAs(before)) << "the worker touched the window";
    EXPECT_TRUE(deliveredOnMain.empty());

    DeliverQueuedEvents();
    // Exactly one entry that is true: one event came, and it came on the main thread.
    ASSERT_EQ(std::vector<bool>{true}, deliveredOnMain);
    EXPECT_FALSE(panel->GetBitmap().IsSameAs(before));
    EXPECT_EQ(wxSize(120, 160), panel->GetBitmap().GetSize());
    EXPECT_EQ(*wxBLACK, CentreColour(panel->GetBitmap())); // the cache's rendering of the empty screen
}

TEST_F(PreviewPanelTest, MissingPictureKeepsTheOldOneOnAWorkerAndBlanksItOnTheMainThread)
{
    auto* panel = new CPreviewPanel(m_frame.Get(), m_theme.Get(), 1);
    panel->UpdateBitmap(false);
    const wxBitmap shown = panel->GetBitmap();
    ASSERT_TRUE(shown.IsOk());

    // The cache no longer holds the screen: it has no picture to give.
    CThemePreviewManager::Instance()->SetTheme(nullptr);
    // With no picture to give, the worker's update leaves the old one standing, even after the
    // events are delivered.
    UpdateOnWorker(panel, false);
    DeliverQueuedEvents();
    EXPECT_TRUE(panel->GetBitmap().IsSameAs(shown));

    // The same call on the main thread clears the picture and shrinks its control to nothing.
    panel->UpdateBitmap(false);
    EXPECT_FALSE(panel->GetBitmap().IsOk());
    EXPECT_EQ(wxSize(0, 0), panel->GetBitmapCtrl()->GetBitmapCtrl()->GetClientSize());
}

TEST_F(PreviewPanelTest, QueuedPicturesAreAppliedInOrderAndTheLastStays)
{
    auto* panel = new CPreviewPanel(m_frame.Get(), m_theme.Get(), 1);
    // The queue takes ownership of both events. The pictures differ in colour and size, so the
    // checks show that the second one won and that the panel was fitted to it.
    wxQueueEvent(panel, new CPreviewCreatedEvent(1, SolidBitmap(wxSize(80, 60), *wxRED)));
    wxQueueEvent(panel, new CPreviewCreatedEvent(1, SolidBitmap(wxSize(40, 30), *wxBLUE)));
    DeliverQueuedEvents();
    EXPECT_EQ(*wxBLUE, CentreColour(panel->GetBitmap()));
    // The panel fits the picture it shows.
    EXPECT_EQ(wxSize(40, 30), panel->GetBitmap().GetSize());
    EXPECT_EQ(panel->GetBitmapCtrl()->GetSize().x, panel->GetSize().x);
}

TEST_F(PreviewPanelTest, QueuedEventKeepsItsPictureThroughACopy)
{
    // A default event must be recognisable as empty: no type, index -1 and no valid picture.
    const CPreviewCreatedEvent empty;
    EXPECT_EQ(wxEVT_NULL, empty.GetEventType());
    EXPECT_EQ(-1, empty.GetPreviewIndex());
    EXPECT_FALSE(empty.GetBitmap().IsOk());

    const CPreviewCreatedEvent event(3, SolidBitmap(wxSize(4, 4), *wxGREEN));
    // Clone returns the base type, so the cast below also proves that the copy is still a preview
    // event and not a sliced one.
    std::unique_ptr<wxEvent> copy(event.Clone());
    auto* typed = dynamic_cast<CPreviewCreatedEvent*>(copy.get());
    ASSERT_NE(nullptr, typed);
    EXPECT_EQ(wxEVT_PREVIEW_CREATED, typed->GetEventType());
    EXPECT_EQ(3, typed->GetPreviewIndex());
    EXPECT_EQ(*wxGREEN, CentreColour(typed->GetBitmap()));
    EXPECT_TRUE(typed->IsAllowed());
    EXPECT_TRUE(typed->ShouldPropagate());
}

TEST_F(PreviewPanelTest, StillScreenIsNotRenderedAgainOnAnimationTicks)
{
    auto* panel = new CPreviewPanel(m_frame.Get(), m_theme.Get(), 0);
    panel->UpdateBitmap(false);
    const wxBitmap shown = panel->GetBitmap();
    // A second rendering would look the same, but it would be a new bitmap and fail the
    // comparison.
    panel->UpdateAnimation();
    EXPECT_TRUE(panel->GetBitmap().IsSameAs(shown));
}
