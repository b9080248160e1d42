/*
 * Tests a wheel that shows several colours as cursors and lets the user drag one of them. A motion
 * event has to highlight a cursor before a press can pick it up; the drag then reports a start,
 * its steps and an end to the receiver. Separate signals tell when the pointer comes onto a cursor
 * or leaves it. The wheel works on the fixture's colour array but takes in outside changes only
 * when Update is called.
 */
#include "support/ColorGuiFixture.h"

#include "color/SignalEvent.h"
#include "color/ui/ColorWheelControl2.h"

using ColorUtil::Hsb;

namespace
{
class ColorWheelControl2Test : public ColorGuiTest
{
protected:
    void SetUp() override
    {
        ColorGuiTest::SetUp();
        // Hues 0, 90, 180 and 270 at saturation 50; the last one close to the first.
        m_colors[0] = ColorUtil::HsbToWxColour(Hsb(0, 50, 100));
        m_colors[1] = ColorUtil::HsbToWxColour(Hsb(90, 50, 100));
        m_colors[2] = ColorUtil::HsbToWxColour(Hsb(180, 50, 100));
        // Hue 3 at saturation 48 lies near (48, 2.5), about 3 units from cursor 0 at (50, 0), so
        // one pointer position can touch both.
        m_colors[3] = ColorUtil::HsbToWxColour(Hsb(3, 48, 100));
        // The wheel is given the array itself, and a later Update reads it again, so the colours
        // are a member that lasts for the whole test.
        m_pWheel = new ColorWheelControl2(m_pReceiver, wxID_ANY, m_colors, wxPoint(0, 0), wxSize(228, 228));
    }

    // A point of the wheel: one unit is one pixel, the centre at (114, 114), y upward.
    static wxPoint At(int wx, int wy) { return wxPoint(114 + wx, 114 - wy); }
    void Send(wxEventType type, const wxPoint& at)
    {
        wxMouseEvent event = MouseEvent(type, m_pWheel, at.x, at.y);
        // A motion must carry the button state, or the wheel could not tell a drag from a plain
        // move. The flag changes only after the event is processed, and a release is sent with the
        // button already up.
        event.m_leftDown = type == wxEVT_LEFT_DOWN || (type == wxEVT_MOTION && m_buttonHeld);
        m_pWheel->GetEventHandler()->ProcessEvent(event);
        if (type == wxEVT_LEFT_DOWN)
            m_buttonHeld = true;
        if (type == wxEVT_LEFT_UP)
            m_buttonHeld = false;
    }

    // The tests fill the first four; the last two keep wxColour's unset default.
    wxColour m_colors[6];
    ColorWheelControl2* m_pWheel = nullptr;
    bool m_buttonHeld = false;
};
} // namespace

TEST_F(ColorWheelControl2Test, CursorsSitOnTheirColours)
{
    EXPECT_EQ(m_pWheel->GetCursor(0), At(50, 0));
    EXPECT_EQ(m_pWheel->GetCursor(1), At(0, 50));
    EXPECT_EQ(m_pWheel->GetCursor(2), At(-50, 0));
    m_colors[1] = ColorUtil::HsbToWxColour(Hsb(270, 100, 100));
    EXPECT_EQ(m_pWheel->GetCursor(1), At(0, 50)); // the wheel never reads the array by itself
    m_pWheel->Update();
    // Hue 270 points straight down, and saturation 100 puts the cursor on the rim, at pixel (114,
    // 214).
    EXPECT_EQ(m_pWheel->GetCursor(1), At(0, -100));
}

TEST_F(ColorWheelControl2Test, PressOffTheCursorsStartsNoDrag)
{
    Send(wxEVT_LEFT_DOWN, At(0, 50)); // on a cursor, but no motion has highlighted it
    Send(wxEVT_MOTION, At(0, 60));
    Send(wxEVT_LEFT_UP, At(0, 60));
    EXPECT_TRUE(m_pReceiver->colours.empty());
    EXPECT_FALSE(m_pWheel->IsDragging());
}

TEST_F(ColorWheelControl2Test, DragReportsStartStepsAndEnd)
{
    // This motion highlights cursor 1, about 2 units away, without which the press would start
    // nothing.
    Send(wxEVT_MOTION, At(2, 52));
    EXPECT_EQ(m_pWheel->m_highlightedCursor, 1);
    Send(wxEVT_LEFT_DOWN, At(2, 52));
    Send(wxEVT_MOTION, At(-30, 30));
    Send(wxEVT_LEFT_UP, At(-200, 0)); // released outside the disc
    ASSERT_EQ(m_pReceiver->colours.size(), 3u);
    const ReceivedColor& start = m_pReceiver->colours[0];
    EXPECT_EQ(start.kind, NewColorEvent::DRAG_START);
    EXPECT_EQ(start.colour, Hsb(88, 52, 100)); // the exact pointer, without any motion
    EXPECT_EQ(start.object, m_pWheel);
    EXPECT_EQ(m_pReceiver->colours[1].kind, NewColorEvent::CHANGE);
    // The pointer (-30, 30) is at angle 135 and distance 42.4, which is rounded to 42.
    EXPECT_EQ(m_pReceiver->colours[1].colour, Hsb(135, 42, 100));
    const ReceivedColor& end = m_pReceiver->colours[2];
    EXPECT_EQ(end.kind, NewColorEvent::DRAG_END);
    // Outside the disc the angle still counts but the saturation stops at 100, so the cursor ends
    // on the rim.
    EXPECT_EQ(end.colour, Hsb(180, 100, 100));
    EXPECT_EQ(m_pWheel->GetCursor(1), At(-100, 0));
    EXPECT_EQ(m_pWheel->m_selectedCursor, 1);
    EXPECT_FALSE(m_pWheel->IsDragging());
    EXPECT_FALSE(m_pWheel->HasCapture());
}

TEST_F(ColorWheelControl2Test, OverlappingCursorsGoToTheLowerIndex)
{
    Send(wxEVT_MOTION, At(51, 2)); // within 8 units of cursors 0 and 3
    EXPECT_EQ(m_pWheel->m_highlightedCursor, 0);
    Send(wxEVT_LEFT_DOWN, At(51, 2));
    EXPECT_EQ(m_pWheel->m_selectedCursor, 0);
    // The release ends the drag, so the wheel does not still hold the mouse capture when it is
    // destroyed.
    Send(wxEVT_LEFT_UP, At(51, 2));
}

TEST_F(ColorWheelControl2Test, SignalsTellWhenThePointerComesOntoACursor)
{
    Send(wxEVT_MOTION, At(50, 40));
    EXPECT_TRUE(m_pReceiver->signals.empty());
    Send(wxEVT_MOTION, At(1, 50));
    Send(wxEVT_MOTION, At(2, 51)); // the same cursor: no new signal
    // Going straight from one cursor to another gives a second "over" with no "out" between them;
    // "out" comes only when no cursor is under the pointer.
    Send(wxEVT_MOTION, At(-50, 1));
    Send(wxEVT_MOTION, At(-50, 40));
    EXPECT_EQ(m_pReceiver->signals,
              (std::vector<int>{SIGNAL_MOUSE_OVER, SIGNAL_MOUSE_OVER, SIGNAL_MOUSE_OUT}));
    EXPECT_EQ(m_pWheel->m_highlightedCursor, -1);
}

TEST_F(ColorWheelControl2Test, LostCaptureEndsTheDrag)
{
    Send(wxEVT_MOTION, At(0, 50));
    Send(wxEVT_LEFT_DOWN, At(0, 50));
    Send(wxEVT_MOTION, At(0, 70));
    wxMouseCaptureLostEvent lost(m_pWheel->GetId());
    m_pWheel->GetEventHandler()->ProcessEvent(lost);
    EXPECT_FALSE(m_pWheel->IsDragging());
    ASSERT_EQ(m_pReceiver->colours.size(), 3u);
    EXPECT_EQ(m_pReceiver->colours[2].kind, NewColorEvent::DRAG_END);
    // The lost-capture event has no position, so the end reports the last motion: (0, 70) is hue
    // 90, saturation 70.
    EXPECT_EQ(m_pReceiver->colours[2].colour, Hsb(90, 70, 100));
}
