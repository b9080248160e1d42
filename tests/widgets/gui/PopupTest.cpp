/*
 * Tests CPopup and the CPopupWindow it hands out: the pop-up is placed and shown through the
 * first, while the picture, which also sets the window's size, goes to the second. One test looks
 * at the screen itself, because stacking and transparency cannot be read from the window's
 * properties. Focus is tested with hand-made events given straight to the window's handler.
 */
#include "support/GuiFixture.h"
#include "support/OnScreen.h"

#include "widgets/Popup.h"
#include "widgets/PopupWindow.h"

#include <wx/panel.h>

namespace
{
// A window that notes being given the focus.
class FocusRecorder : public wxPanel
{
public:
    using wxPanel::wxPanel;
    // Does not call wxPanel::SetFocus, so the real focus stays where it is and the result does not
    // depend on the window manager granting it.
    void SetFocus() override { focused = true; }
    bool focused = false;
};

using PopupTest = GuiTest;

TEST_F(PopupTest, NewPopupIsAHiddenEmptyWindowOfItsParent)
{
    CPopup popup(m_pFrame);
    CPopupWindow* window = popup.GetWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetParent(), m_pFrame);
    EXPECT_TRUE(window->IsTopLevel()) << "a window of its own, in front of every window of its parent";
    EXPECT_FALSE(popup.IsShown());
    EXPECT_FALSE(window->IsShown());
    EXPECT_FALSE(window->GetBitmap().IsOk()) << "the constructor's bitmap is not shown";
    window->Show();
    // Refresh only marks the window for painting; Update makes the paint run now, inside the test.
    window->Refresh();
    window->Update(); // painting with no bitmap draws nothing and does not fail
}

TEST_F(PopupTest, BitmapSizesTheWindowWithFivePixelsToSpare)
{
    CPopup popup(m_pFrame);
    CPopupWindow* window = popup.GetWindow();
    window->SetBitmap(wxBitmap(SolidImage(200, 300, *wxRED)));
    EXPECT_EQ(window->GetSize(), wxSize(205, 305));
    window->SetBitmap(wxNullBitmap);
    EXPECT_EQ(window->GetSize(), wxSize(205, 305));
    EXPECT_EQ(window->GetBitmap().GetSize(), wxSize(200, 300)) << "an invalid bitmap keeps the picture";
}

TEST_F(PopupTest, ShowHideAndMove)
{
    auto* sibling = new wxPanel(m_pFrame, wxID_ANY, wxPoint(0, 0), wxSize(300, 300));
    CPopup popup(m_pFrame);
    popup.GetWindow()->SetBitmap(wxBitmap(SolidImage(40, 30, *wxBLUE)));
    // Given relative to the parent, but a top-level window reports its position on the screen,
    // hence the conversion in the check.
    popup.SetPosition(30, 40);
    EXPECT_EQ(popup.GetWindow()->GetPosition(), m_pFrame->ClientToScreen(wxPoint(30, 40)))
        << "placed by its parent's client coordinates";
    EXPECT_EQ(popup.GetWindow()->GetSize(), wxSize(45, 35));
    popup.Show();
    EXPECT_TRUE(popup.IsShown());
    EXPECT_TRUE(popup.GetWindow()->IsShown());
    popup.Redraw();
    popup.Hide();
    EXPECT_FALSE(popup.IsShown());
    EXPECT_FALSE(popup.GetWindow()->IsShown());
    EXPECT_TRUE(sibling->IsShown());
}

// What the screen shows of an open pop-up over a sibling that covers its parent: the pop-up in front,
// nothing of it where its bitmap is transparent, and its half-transparent pixels over the sibling.
TEST_F(PopupTest, OpenPopupIsInFrontOfItsParentsWindows)
{
    auto* sibling = new wxPanel(m_pFrame, wxID_ANY, wxPoint(0, 0), m_pFrame->GetClientSize());
    sibling->SetBackgroundColour(*wxRED);
    wxImage picture = SolidImage(90, 30, *wxBLUE);
    // InitAlpha makes the picture opaque and the loop then changes only x below 60. That leaves
    // three bands of 30 columns: clear, half clear at 128 of 255, and solid blue. The samples at x
    // = 10, 45 and 75 each fall well inside one band.
    picture.InitAlpha();
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x)
            picture.SetAlpha(x, y, x < 30 ? 0 : 128);
    CPopup popup(m_pFrame);
    popup.GetWindow()->SetBitmap(wxBitmap(picture));
    popup.SetPosition(20, 20);
    FlushEvents();
    popup.Show();

    // The area is the picture's 90 x 30, without the window's five spare pixels. The lambda works
    // out the frame's place anew on each call.
    const wxImage seen = OnScreen::Settled(
        popup.GetWindow(), [this] { return wxRect(m_pFrame->ClientToScreen(wxPoint(20, 20)), wxSize(90, 30)); });
    EXPECT_EQ(PixelAt(seen, 10, 15).GetAsString(), "red") << "no pixels where the bitmap is transparent";
    const wxColour blended = PixelAt(seen, 45, 15);
    // Blue at alpha 128 over red gives about 127 red and 128 blue. The wide limits leave room for
    // rounding but still rule out pure red and pure blue.
    EXPECT_TRUE(blended.Red() > 60 && blended.Red() < 200 && blended.Blue() > 60)
        << "both the pop-up and what lies beneath: " << blended.GetAsString();
    EXPECT_EQ(PixelAt(seen, 75, 15).GetAsString(), "blue") << "in front of the sibling";
}

TEST_F(PopupTest, LosingTheFocusHandsItToTheNextWindow)
{
    CPopup popup(m_pFrame);
    auto* next = new FocusRecorder(m_pFrame);
    wxFocusEvent lost(wxEVT_KILL_FOCUS, popup.GetWindow()->GetId());
    // In a kill-focus event this is the window that gains the focus.
    lost.SetWindow(next);
    popup.GetWindow()->GetEventHandler()->ProcessEvent(lost);
    EXPECT_TRUE(next->focused);

    wxFocusEvent nowhere(wxEVT_KILL_FOCUS, popup.GetWindow()->GetId());
    popup.GetWindow()->GetEventHandler()->ProcessEvent(nowhere); // names no window: nothing to do
}
} // namespace
