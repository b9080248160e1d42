/*
 * Tests the clicks CPushButton sends while it is held. The parent panel collects its wxEVT_BUTTON
 * events in m_clicks: a press adds two with extra 0, and a timer tick adds one with extra 1 and a
 * pointer to the press time. Tests either feed ticks by hand, for exact counts, or let the real
 * timer run. Repeating starts with the press and ends with the release, with disabling or, when
 * the button tracks the mouse, with leaving.
 */
#include "support/GuiFixture.h"
#include "support/ManualClock.h"
#include "support/RealInput.h"

#include "widgets/PushButton.h"

#include <wx/app.h>
#include <wx/panel.h>
#include <wx/stopwatch.h>

#include <vector>

namespace
{
struct PushClick
{
    long extra;
    // Kept as received, null for a click of the press itself. A test that needs an earlier time
    // copies the value, not the pointer.
    int64_t* pressTime;
};

class PushButtonTest : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        m_pParent = new wxPanel(m_pFrame);
        // Command events travel up from the button to its parent, so binding here catches them
        // without touching the button.
        m_pParent->Bind(
            wxEVT_BUTTON,
            [this](wxCommandEvent& event) {
                m_clicks.push_back({event.GetExtraLong(), static_cast<int64_t*>(event.GetClientData())});
            });
    }

    CPushButton* Make(long flags = 0)
    {
        return new CPushButton(m_pParent, 5121, "", "t_push_arrow", wxPoint(5, 5), wxSize(20, 20), flags);
    }

    void Tick(CPushButton* button)
    {
        // This timer is never started; it only gives the event its source. ProcessEvent runs the
        // handler before it returns, so one call is one repeat without waiting.
        wxTimer timer(button);
        wxTimerEvent tick(timer);
        button->GetEventHandler()->ProcessEvent(tick);
    }

    wxPanel* m_pParent = nullptr;
    std::vector<PushClick> m_clicks;
};
} // namespace

TEST_F(PushButtonTest, PressSendsTwoClicksAtOnceAndReleaseNone)
{
    CPushButton* button = Make();
    SendMouse(wxEVT_LEFT_DOWN, button);
    ASSERT_EQ(m_clicks.size(), 2u);
    EXPECT_EQ(m_clicks[0].extra, 0);
    EXPECT_EQ(m_clicks[1].extra, 0);
    EXPECT_EQ(m_clicks[0].pressTime, nullptr);
    EXPECT_TRUE(button->HasCapture());
    EXPECT_TRUE(button->IsRepeating());
    SendMouse(wxEVT_LEFT_UP, button);
    EXPECT_EQ(m_clicks.size(), 2u);
    EXPECT_FALSE(button->IsRepeating());
    EXPECT_FALSE(button->HasCapture());
}

TEST_F(PushButtonTest, RepeatsCarryExtraOneAndTheSamePressTime)
{
    CPushButton* button = Make();
    SendMouse(wxEVT_LEFT_DOWN, button);
    m_clicks.clear();
    Tick(button);
    Tick(button);
    ASSERT_EQ(m_clicks.size(), 2u);
    EXPECT_EQ(m_clicks[0].extra, 1);
    ASSERT_NE(m_clicks[0].pressTime, nullptr);
    EXPECT_EQ(m_clicks[0].pressTime, m_clicks[1].pressTime);
    // GetPressTime takes an event, and the received ones are gone once handled, so one is rebuilt
    // around the stored pointer.
    wxCommandEvent repeat(wxEVT_BUTTON);
    repeat.SetClientData(m_clicks[0].pressTime);
    EXPECT_GT(CPushButton::GetPressTime(repeat), 0);
    // Ends the mouse capture, which a window must not still hold when it is destroyed.
    SendMouse(wxEVT_LEFT_UP, button);
}

TEST_F(PushButtonTest, HeldButtonRepeatsFromTheTimer)
{
    CPushButton* button = Make();
    SendMouse(wxEVT_LEFT_DOWN, button);
    wxStopWatch watch;
    // Waits for the press's two clicks and three repeats. Timer events arrive through the event
    // loop, hence the Yield; the 30 second limit keeps a timer that never fires from hanging the
    // test.
    while (m_clicks.size() < 2 + 3 && watch.Time() < 30000)
    {
        wxTheApp->Yield(true);
        wxMilliSleep(2);
    }
    const long elapsed = watch.Time();
    SendMouse(wxEVT_LEFT_UP, button);
    const size_t repeats = m_clicks.size() - 2;
    EXPECT_GE(repeats, 3u);
    // For example, 65 ms allow 65 / 20 = 3 whole intervals plus 1. The extra one covers the timer
    // having started shortly before the stopwatch.
    EXPECT_LE(static_cast<long>(repeats), elapsed / CPushButton::REPEAT_MILLIS + 1)
        << "one every 20 ms at most";
    for (size_t i = 2; i < m_clicks.size(); ++i)
        EXPECT_EQ(m_clicks[i].extra, 1);
    const size_t afterRelease = m_clicks.size();
    EXPECT_TRUE(RealInput::AfterTimer(2 * CPushButton::REPEAT_MILLIS));
    EXPECT_EQ(m_clicks.size(), afterRelease) << "no repeat after the release";
}

TEST_F(PushButtonTest, DraggingOutPausesTheRepeatsWithMouseTracking)
{
    ManualClock clock;
    CPushButton* button = Make(CButton::FLAG_OVER_IMAGE);
    SendMouse(wxEVT_ENTER_WINDOW, button);
    SendMouse(wxEVT_LEFT_DOWN, button);
    Tick(button);
    // Copied out by value, because entering again renews the time and the pointer might then read
    // the new one.
    const int64_t firstPress = *m_clicks.back().pressTime;
    EXPECT_EQ(firstPress, ManualClock::Now());
    SendMouse(wxEVT_LEAVE_WINDOW, button);
    EXPECT_FALSE(button->IsRepeating());
    clock.Advance(3);
    SendMouse(wxEVT_ENTER_WINDOW, button);
    EXPECT_TRUE(button->IsRepeating());
    Tick(button);
    EXPECT_EQ(*m_clicks.back().pressTime, firstPress + 3) << "re-entering renews the press time";
    SendMouse(wxEVT_LEAVE_WINDOW, button);
    const size_t before = m_clicks.size();
    // The point (50, 50) lies outside the 20 x 20 button.
    SendMouse(wxEVT_LEFT_UP, button, 50, 50);
    EXPECT_EQ(m_clicks.size(), before) << "releasing outside sends nothing";
}

TEST_F(PushButtonTest, WithoutTrackingLeavingKeepsRepeating)
{
    CPushButton* button = Make();
    SendMouse(wxEVT_LEFT_DOWN, button);
    SendMouse(wxEVT_LEAVE_WINDOW, button);
    EXPECT_TRUE(button->IsRepeating());
    SendMouse(wxEVT_LEFT_UP, button);
}

TEST_F(PushButtonTest, DoubleClickIsIgnored)
{
    CPushButton* button = Make();
    SendMouse(wxEVT_LEFT_DCLICK, button);
    EXPECT_TRUE(m_clicks.empty());
    EXPECT_FALSE(button->IsRepeating());
}

TEST_F(PushButtonTest, DisabledButtonIgnoresPressesAndDisablingStopsAHeldOne)
{
    CPushButton* button = Make();
    button->Disable();
    SendMouse(wxEVT_LEFT_DOWN, button);
    EXPECT_TRUE(m_clicks.empty());
    EXPECT_FALSE(button->HasCapture());

    button->Enable();
    SendMouse(wxEVT_LEFT_DOWN, button);
    // Has to hold first, or the checks after Disable would pass on a button that was never held.
    ASSERT_TRUE(button->IsRepeating());
    button->Disable();
    EXPECT_FALSE(button->IsRepeating());
    EXPECT_FALSE(button->IsPressed());
    EXPECT_FALSE(button->HasCapture()) << "a disabled button would never hear the release";
}
