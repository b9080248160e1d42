/*
 * Puts a scroll bar next to a tall page and checks how arrow clicks, track clicks, drags and
 * direct calls move the thumb and the page together. Thumb positions are in track pixels, and the
 * page offset is the negative of the content scrolled past. With a 360-pixel track and 900 pixels
 * of content, one track pixel stands for 2.5 of content, so a thumb at 100 means an offset of
 * -250. Mouse positions are measured from the top of the bar, 20 pixels above the track.
 */
#include "support/GuiFixture.h"
#include "support/ManualClock.h"
#include "support/OnScreen.h"
#include "support/RealInput.h"

#include "widgets/PushButton.h"
#include "widgets/ScrollBar.h"
#include "widgets/ScrolledBackgroundPanel.h"

#include <wx/panel.h>

#include <cstdint>

namespace
{
// A 400-pixel bar (a 360-pixel track) beside a 300-pixel area showing a page 900 pixels high.
class ScrollBarTest : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        m_pFrame->SetClientSize(500, 450);
        m_pArea = new wxPanel(m_pFrame, wxID_ANY, wxPoint(0, 0), wxSize(280, 300));
        m_pPage = new CScrolledBackgroundPanel(m_pArea, wxID_ANY, CScrolledBackgroundPanel::PLAIN_BACKGROUND,
                                               VK::NullRect, wxPoint(0, 0), wxSize(280, 900));
        m_pBar = new CScrollBar(m_pFrame, wxID_ANY, wxPoint(300, 0), wxSize(20, 400));
        // The thumb is 360 * 300 / 900 = 120 pixels long and can travel 240. The last two
        // arguments are counts of steps, 2 for an arrow click and 20 for a track click; at 5 track
        // pixels a step these come to 10 and 100.
        m_pBar->SetScrollBar(0, 300, 900, 100, 2, 20);
        m_pBar->m_pTargetPanel = m_pPage;
    }

    int Offset() const { return m_pPage->GetScrollOffset(wxVERTICAL); }

    // An arrow click as the push button sends it: a repeat carries the time of the press.
    void Arrow(int id, const int64_t* pressTime = nullptr)
    {
        wxCommandEvent click(wxEVT_BUTTON, id);
        // Client data holds only the address of the press time, so the value has to live until
        // ProcessEvent returns; the handling is synchronous, so a local in the test is enough.
        click.SetClientData(const_cast<int64_t*>(pressTime));
        click.SetExtraLong(pressTime ? 1 : 0);
        m_pBar->GetEventHandler()->ProcessEvent(click);
    }

    wxPanel* m_pArea = nullptr;
    CScrolledBackgroundPanel* m_pPage = nullptr;
    CScrollBar* m_pBar = nullptr;
};

TEST_F(ScrollBarTest, StepsMoveAtLeastFivePixelsOfTrackAndOfContent)
{
    struct Case
    {
        int barHeight, position, visible, total, steps;
        double thumbLength, trackPerStep, contentPerStep;
    };
    // Before the minimum applies, a step is the free track, or the hidden content, divided by the
    // steps. Raising one side raises the other in the ratio of total to track: in the first row
    // 240 / 100 = 2.4 becomes 5, and 5 * 900 / 360 gives 12.5.
    const Case cases[] = {
        // 2.4 track and 6 content pixels a step become 5 and 12.5
        {400, 0, 300, 900, 100, 120.0, 5.0, 12.5},
        // 0.116 and 0.2 become 2.903 and 5, then 5 and 8.611
        {400, 0, 600, 620, 100, 348.387, 5.0, 8.611},
        // already large enough: unchanged
        {400, 0, 100, 1000, 10, 36.0, 32.4, 90.0},
        // nothing to scroll: the thumb fills the track and a step moves nothing
        {400, 0, 300, 300, 100, 360.0, 0.0, 0.0},
        {400, 0, 300, 200, 100, 360.0, 0.0, 0.0},
        {400, 0, 300, 900, 0, 360.0, 0.0, 0.0},
        {30, 0, 300, 900, 100, 0.0, 0.0, 0.0},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(testing::Message() << test.visible << "/" << test.total << " in " << test.barHeight);
        m_pBar->SetSize(20, test.barHeight);
        m_pBar->SetScrollBar(test.position, test.visible, test.total, test.steps, 2, 20);
        // Two arrows of 20 pixels take 40 off the bar, so the 30-pixel bar has a track length of
        // -10 and no thumb.
        EXPECT_EQ(m_pBar->GetTrackLength(), std::max(test.barHeight - 40, -10));
        EXPECT_NEAR(m_pBar->GetThumbLength(), test.thumbLength, 0.001);
        EXPECT_NEAR(m_pBar->GetTrackPerStep(), test.trackPerStep, 0.001);
        EXPECT_NEAR(m_pBar->GetContentPerStep(), test.contentPerStep, 0.001);
        m_pBar->Scroll(3);
        m_pBar->Scroll(-1);
        m_pBar->Update();
    }
}

TEST_F(ScrollBarTest, TrackClicksMovePagesAndStopAtTheEnd)
{
    const struct
    {
        double thumb;
        int offset;
    } expected[] = {{100.0, -250}, {200.0, -500}, {240.0, -600}};
    for (const auto& step : expected)
    {
        // 379 is the last track pixel, below the thumb each time. The third click would reach 300,
        // but the thumb stops at 360 - 120 = 240.
        SendMouse(wxEVT_LEFT_DOWN, m_pBar, 10, 379);
        EXPECT_DOUBLE_EQ(m_pBar->GetThumbPosition(), step.thumb);
        EXPECT_EQ(Offset(), step.offset);
    }
    SendMouse(wxEVT_LEFT_DOWN, m_pBar, 10, 21);
    EXPECT_DOUBLE_EQ(m_pBar->GetThumbPosition(), 140.0) << "a click above the thumb goes back a page";
    EXPECT_EQ(Offset(), -350);
}

// Two quick clicks in the track move two pages: the toolkit reports the second press as a double click.
TEST_F(ScrollBarTest, TwoQuickClicksInTheTrackMoveTwoPages)
{
    const RealInput::PointerReturn pointerReturns;
    const RealInput::DoubleClickTime quick(60000);
    ASSERT_TRUE(OnScreen::Painted({m_pBar}));
    const RealInput::DoubleClicksHeard doubleClicks;
    RealInput::DoubleClickAt(RealInput::OnScreen(m_pBar, wxPoint(10, 370)));
    EXPECT_EQ(doubleClicks.Count(), 1) << "the second press came as a double click";
    EXPECT_DOUBLE_EQ(m_pBar->GetThumbPosition(), 200.0);
    EXPECT_EQ(Offset(), -500);
}

TEST_F(ScrollBarTest, ScrollStopsAtTheTop)
{
    m_pBar->Scroll(-3);
    EXPECT_DOUBLE_EQ(m_pBar->GetThumbPosition(), 0.0);
    EXPECT_EQ(Offset(), 0);
    m_pBar->Scroll(2);
    EXPECT_DOUBLE_EQ(m_pBar->GetThumbPosition(), 10.0);
    EXPECT_EQ(Offset(), -25);
    m_pBar->Scroll(-3);
    EXPECT_DOUBLE_EQ(m_pBar->GetThumbPosition(), 0.0);
    EXPECT_EQ(Offset(), 0) << "exactly back at the top";
}

TEST_F(ScrollBarTest, DraggingTheThumbScrollsTheTargetAlong)
{
    SendMouse(wxEVT_LEFT_DOWN, m_pBar, 10, 30);
    ASSERT_TRUE(m_pBar->IsDragging());
    SendMouse(wxEVT_MOTION, m_pBar, 10, 90);
    EXPECT_DOUBLE_EQ(m_pBar->GetThumbPosition(), 60.0);
    EXPECT_EQ(Offset(), -150);
    EXPECT_TRUE(m_pBar->IsHover());
    // Far below the bar the thumb stays at its limit, and the release out there still has to end
    // the drag and free the mouse capture.
    SendMouse(wxEVT_MOTION, m_pBar, 10, 1000);
    EXPECT_DOUBLE_EQ(m_pBar->GetThumbPosition(), 240.0);
    EXPECT_EQ(Offset(), -(900 * 240 / 360));
    SendMouse(wxEVT_LEFT_UP, m_pBar, 10, 1000);
    EXPECT_FALSE(m_pBar->IsDragging());
    EXPECT_FALSE(m_pBar->HasCapture());
}

TEST_F(ScrollBarTest, HeldArrowSpeedsUpAfterHalfASecond)
{
    ManualClock clock;
    Arrow(5121);
    EXPECT_DOUBLE_EQ(m_pBar->GetThumbPosition(), 10.0) << "two steps a click";
    EXPECT_EQ(Offset(), -25);
    const int64_t recent = ManualClock::Now() - 100;
    Arrow(5121, &recent);
    EXPECT_DOUBLE_EQ(m_pBar->GetThumbPosition(), 20.0);
    // 600 ms is past the half second: 11 steps of 5 pixels add 55 to 20. At 100 ms the click still
    // made the plain two steps.
    const int64_t longAgo = ManualClock::Now() - 600;
    Arrow(5121, &longAgo);
    EXPECT_DOUBLE_EQ(m_pBar->GetThumbPosition(), 75.0) << "(2 + 20) / 2 = 11 steps";
    Arrow(5120, &longAgo);
    EXPECT_DOUBLE_EQ(m_pBar->GetThumbPosition(), 20.0);
}

TEST_F(ScrollBarTest, PressingAnArrowMovesTwice)
{
    CPushButton* down = m_pBar->GetDownArrow();
    EXPECT_EQ(down->GetPosition(), wxPoint(0, 380));
    SendMouse(wxEVT_LEFT_DOWN, down, 5, 5);
    SendMouse(wxEVT_LEFT_UP, down, 5, 5);
    EXPECT_DOUBLE_EQ(m_pBar->GetThumbPosition(), 20.0);
    EXPECT_EQ(Offset(), -50);
}

TEST_F(ScrollBarTest, HoverFollowsThePointerOverTheThumb)
{
    SendMouse(wxEVT_MOTION, m_pBar, 10, 50);
    EXPECT_TRUE(m_pBar->IsHover());
    SendMouse(wxEVT_MOTION, m_pBar, 10, 300);
    EXPECT_FALSE(m_pBar->IsHover());
    SendMouse(wxEVT_MOTION, m_pBar, 10, 50);
    // The leave event still carries a point on the thumb, so hover has to be cleared by the event
    // and not by its position.
    SendMouse(wxEVT_LEAVE_WINDOW, m_pBar, 10, 50);
    EXPECT_FALSE(m_pBar->IsHover());
}

TEST_F(ScrollBarTest, OnlyAScrolledPanelIsScrolled)
{
    // A plain panel, and after it no target at all: the thumb moves 4 * 5 = 20 each time while the
    // page stays put.
    m_pBar->m_pTargetPanel = m_pArea;
    m_pBar->Scroll(4);
    EXPECT_DOUBLE_EQ(m_pBar->GetThumbPosition(), 20.0);
    m_pBar->m_pTargetPanel = nullptr;
    m_pBar->Scroll(4);
    EXPECT_DOUBLE_EQ(m_pBar->GetThumbPosition(), 40.0);
    EXPECT_EQ(Offset(), 0);
}

TEST_F(ScrollBarTest, ResizeMovesTheDownArrow)
{
    m_pBar->SetSize(20, 300);
    EXPECT_EQ(m_pBar->GetDownArrow()->GetPosition(), wxPoint(0, 280));
    m_pBar->SetScrollBar(0, 300, 900, 100, 1, 10);
    EXPECT_EQ(m_pBar->GetTrackLength(), 260);
}
} // namespace
