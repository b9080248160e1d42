/*
 * Exercises a button that grows to a larger image when the pointer enters and shrinks when it
 * leaves. The frames are made beforehand, and an idle event moves the animation on once the clock
 * has advanced far enough. The tests move that clock themselves, so a run can be compared as a
 * plain list of frame widths. One test runs the event loop with the real pointer instead, for the
 * case where no leave event arrives.
 */
#include "support/GuiFixture.h"
#include "support/ManualClock.h"
#include "support/OnScreen.h"

#include "widgets/ZoomingButton.h"

#include <wx/panel.h>
#include <wx/popupwin.h>
#include <wx/stopwatch.h>
#include <wx/uiaction.h>

#include <functional>

#include <vector>

namespace
{
// Registers the images once per process, however many tests ask. The three colours let one sampled
// pixel tell which image was drawn, and the widths 10 and 22 tell the ends of the animation apart.
void RegisterZoomSkins()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterTestSkin("t_zoom_s", SolidImage(10, 10, wxColour(200, 0, 0)));
    RegisterTestSkin("t_zoom_l", SolidImage(22, 22, wxColour(0, 0, 200)));
    RegisterTestSkin("t_zoom_d", SolidImage(10, 10, wxColour(120, 120, 120)));
}

class ZoomingButtonTest : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        RegisterZoomSkins();
        m_pParent = new wxPanel(m_pFrame);
        // Where the buttons stand: a button that is told the mouse entered finds the pointer over it.
        MovePointer(wxPoint(15, 15));
    }

    // Moves the real pointer to a point of the parent, as a person would.
    void MovePointer(const wxPoint& at)
    {
        wxUIActionSimulator().MouseMove(m_pParent->ClientToScreen(at));
        FlushEvents();
    }

    CZoomingButton* Make(const wxString& disabled = "t_zoom_d")
    {
        // At (4, 4) and 22 pixels wide and high, the button covers 4 to 25 both ways, so the
        // pointer set at (15, 15) is over it.
        return new CZoomingButton(m_pParent, wxID_ANY, "t_zoom_s", "t_zoom_l", disabled, wxPoint(4, 4));
    }

    // Lets the animation take its next step, as the idle events would 16 ms later.
    void Step(CZoomingButton* button)
    {
        m_clock.Advance(16);
        wxIdleEvent idle;
        button->GetEventHandler()->ProcessEvent(idle);
    }

    // Runs the event loop, the clock moving 16 ms a turn, until the condition holds (for 30 s at most).
    bool AnimateUntil(const std::function<bool()>& condition)
    {
        // The limit counts real time, since the manual clock moves at the loop's own pace. The
        // condition is asked once more at the end, so running out of time returns its last state.
        wxStopWatch watch;
        while (!condition() && watch.Time() < 30000)
        {
            m_clock.Advance(16);
            wxTheApp->Yield(true);
            wxMilliSleep(2);
        }
        return condition();
    }

    // The widths of the frames shown until the animation stops.
    std::vector<int> Animate(CZoomingButton* button)
    {
        std::vector<int> widths;
        // A full run takes seven steps; the cap of 20 makes an animation that never stops fail the
        // comparison instead of hanging the test.
        for (int i = 0; i < 20 && button->IsAnimating(); ++i)
        {
            Step(button);
            widths.push_back(button->GetCurrentFrame().GetWidth());
        }
        return widths;
    }

    ManualClock m_clock;
    wxPanel* m_pParent = nullptr;
};
} // namespace

TEST(ZoomingButtonFrames, SevenFramesFromNormalToZoomed)
{
    const wxBitmap normal(wxImage(10, 8));
    wxImage large(22, 20);
    large.SetAlpha();
    const wxBitmap zoomed(large);
    const std::vector<wxBitmap> frames = CZoomingButton::CreateFrames(normal, zoomed, 5);
    ASSERT_EQ(frames.size(), 7u);
    // Frame 0 is the normal image and frame 6 the zoomed one. The five copies between add 0, 2, 4,
    // 6 and 8 to the normal size, so frame 1 repeats 10 x 8 and the last jump is 4 pixels, from 18
    // to 22.
    const wxSize sizes[] = {{10, 8}, {10, 8}, {12, 10}, {14, 12}, {16, 14}, {18, 16}, {22, 20}};
    for (size_t i = 0; i < frames.size(); ++i)
        EXPECT_EQ(frames[i].GetSize(), sizes[i]) << "frame " << i;
    EXPECT_TRUE(frames[3].HasAlpha()) << "the scaled copies keep the zoomed image's alpha";
    EXPECT_TRUE(CZoomingButton::CreateFrames(wxNullBitmap, zoomed, 5).empty());
}

TEST(ZoomingButtonFrames, OffsetsCentreOnlyFromTwoPixelsOn)
{
    const auto offset = [](int iw, int ih, int ow, int oh)
    { return CZoomingButton::GetBmpOffset(wxBitmap(wxImage(iw, ih)), wxBitmap(wxImage(ow, oh))); };
    // Half the difference, rounded down: (22 - 10) / 2 = 6, while a difference of 1 gives 0 and
    // one of 3 gives 1.
    EXPECT_EQ(offset(10, 10, 22, 22), wxPoint(6, 6));
    EXPECT_EQ(offset(21, 20, 22, 23), wxPoint(0, 1));
    EXPECT_EQ(offset(22, 22, 22, 22), wxPoint(0, 0));
}

TEST_F(ZoomingButtonTest, TakesTheZoomedSizeAndShowsTheNormalImage)
{
    CZoomingButton* button = Make();
    EXPECT_EQ(button->GetSize(), wxSize(22, 22));
    EXPECT_EQ(button->GetPosition(), wxPoint(4, 4));
    EXPECT_EQ(button->GetCurrentFrame().GetWidth(), 10);
    const wxImage image = Render(wxSize(22, 22), [&](wxMemoryDC& dc) { button->DrawButtonBitmap(dc); });
    EXPECT_EQ(PixelAt(image, 11, 11), wxColour(200, 0, 0));
    // The 10-pixel image starts at (22 - 10) / 2 = 6, so x 5 is the last background column before
    // it.
    EXPECT_EQ(PixelAt(image, 5, 11), *wxWHITE) << "the normal image stands centred";
}

TEST_F(ZoomingButtonTest, EnteringGrowsThroughEveryFrameAndLeavingShrinks)
{
    CZoomingButton* button = Make();
    SendMouse(wxEVT_ENTER_WINDOW, button);
    // One width per step: the first idle event shows frame 0 and the second frame 1, both 10 wide,
    // before the copies grow. Shrinking runs the same frames backwards, so its first step still
    // shows 22.
    EXPECT_EQ(Animate(button), (std::vector<int>{10, 10, 12, 14, 16, 18, 22}));
    SendMouse(wxEVT_LEAVE_WINDOW, button);
    EXPECT_EQ(Animate(button), (std::vector<int>{22, 18, 16, 14, 12, 10, 10}));
}

// A pop-up or a dialog that takes the pointer keeps the toolkit from reporting that it left the button.
TEST_F(ZoomingButtonTest, ShrinksWhenAPopupTookThePointerAway)
{
    CZoomingButton* button = Make();
    // SetUp left the pointer at (15, 15) before the button existed. Moving away and back, both
    // points being over the button, gives the toolkit real motion to report.
    MovePointer(wxPoint(10, 10));
    MovePointer(wxPoint(15, 15));
    ASSERT_TRUE(AnimateUntil([button] { return button->GetCurrentFrame().GetWidth() == 22; }));
    ASSERT_TRUE(button->IsMouseOver());

    auto* popup = new wxPopupTransientWindow(m_pFrame);
    new wxPanel(popup, wxID_ANY, wxPoint(0, 0), wxSize(100, 100));
    popup->SetClientSize(100, 100);
    // The pop-up covers (150, 100) to (249, 199) of the parent, clear of the button, so the
    // pointer's later place at (200, 150) is in its middle.
    popup->Move(m_pParent->ClientToScreen(wxPoint(150, 100)));
    popup->Popup();
    OnScreen::Shown(popup);
    MovePointer(wxPoint(200, 150));
    EXPECT_TRUE(AnimateUntil([button] { return button->GetCurrentFrame().GetWidth() == 10; }));
    EXPECT_FALSE(button->IsMouseOver());
    popup->Dismiss();
}

TEST_F(ZoomingButtonTest, NoFasterThanItsIntervals)
{
    CZoomingButton* button = Make();
    SendMouse(wxEVT_ENTER_WINDOW, button);
    wxIdleEvent idle;
    button->GetEventHandler()->ProcessEvent(idle); // restarts at the normal image
    // Counted from the restart, the clock stands at 3 ms after this loop, too early for a step. At
    // 5 ms frame 1 is due, still 10 wide, and at 10 ms frame 2, which is 12 wide.
    for (int i = 0; i < 3; ++i)
    {
        m_clock.Advance(1);
        button->GetEventHandler()->ProcessEvent(idle);
    }
    EXPECT_EQ(button->GetCurrentFrame().GetWidth(), 10) << "at most one frame per 5 ms";
    m_clock.Advance(2);
    button->GetEventHandler()->ProcessEvent(idle);
    EXPECT_EQ(button->GetCurrentFrame().GetWidth(), 10) << "the second frame is the normal image too";
    m_clock.Advance(5);
    button->GetEventHandler()->ProcessEvent(idle);
    EXPECT_EQ(button->GetCurrentFrame().GetWidth(), 12);
}

TEST_F(ZoomingButtonTest, DisabledButtonShowsItsDisabledImageOrNothing)
{
    CZoomingButton* withImage = Make();
    withImage->Disable();
    const wxImage shown = Render(wxSize(22, 22), [&](wxMemoryDC& dc) { withImage->DrawButtonBitmap(dc); });
    EXPECT_EQ(PixelAt(shown, 11, 11), wxColour(120, 120, 120));

    CZoomingButton* without = Make("");
    without->Disable();
    const wxImage blank = Render(wxSize(22, 22), [&](wxMemoryDC& dc) { without->DrawButtonBitmap(dc); });
    EXPECT_EQ(PixelAt(blank, 11, 11), *wxWHITE);
    SendMouse(wxEVT_ENTER_WINDOW, without);
    EXPECT_FALSE(without->IsAnimating()) << "a disabled button does not zoom";
}

TEST_F(ZoomingButtonTest, HeldFullSizeUntilReleased)
{
    CZoomingButton* button = Make();
    button->ZoomIn(true);
    EXPECT_EQ(button->GetCurrentFrame().GetWidth(), 22);
    SendMouse(wxEVT_ENTER_WINDOW, button);
    SendMouse(wxEVT_LEAVE_WINDOW, button);
    // No step is recorded because IsAnimating is already false: while held, neither entering nor
    // leaving starts an animation.
    EXPECT_TRUE(Animate(button).empty());
    EXPECT_EQ(button->GetCurrentFrame().GetWidth(), 22);
    button->ZoomIn(false);
    EXPECT_EQ(Animate(button).back(), 10);
}

TEST_F(ZoomingButtonTest, HoldingStopsAShrinkUnderWay)
{
    CZoomingButton* button = Make();
    SendMouse(wxEVT_ENTER_WINDOW, button);
    Animate(button);
    SendMouse(wxEVT_LEAVE_WINDOW, button);
    // Two steps into the shrink the width is 18, so the hold has to jump back to 22 as well as
    // stop the animation.
    Step(button);
    Step(button);
    button->ZoomIn(true);
    EXPECT_TRUE(Animate(button).empty());
    EXPECT_EQ(button->GetCurrentFrame().GetWidth(), 22);
}

TEST_F(ZoomingButtonTest, PokeToEnableEnablesAndShrinksFromFullSize)
{
    CZoomingButton* button = Make();
    button->Disable();
    button->PokeToEnable();
    EXPECT_TRUE(button->IsEnabled());
    // The button was never zoomed, yet the run starts at 22: the call itself puts it at full size,
    // with no mouse event.
    EXPECT_EQ(Animate(button), (std::vector<int>{22, 18, 16, 14, 12, 10, 10}));
}

TEST_F(ZoomingButtonTest, MissingImagesGiveAPlainIcon)
{
    auto* button = new CZoomingButton(m_pParent, wxID_ANY, "t_zoom_missing_s", "t_zoom_missing_l", "",
                                      wxDefaultPosition);
    // The substitutes must still differ in size, or the button, which takes the zoomed size, would
    // be no wider than its normal frame.
    EXPECT_EQ(button->GetFrames().size(), 7u);
    EXPECT_GT(button->GetSize().x, button->GetCurrentFrame().GetWidth());
}
