// The busy wheel as the service's transfers drive it: counting starts and ends delivered through the event
// manager, an end that comes first, hiding and showing, the frames it cuts and draws, and leaving the event
// manager when it goes.
#include "online/ui/VornProgressCtrl.h"

#include "online/VornEvents.h"
#include "online/gui/OnlineWindows.h"
#include "support/DialogRunning.h"
#include "support/GuiFixture.h"
#include "support/OnScreen.h"
#include "widgets/BackgroundPanel.h"

#include <gtest/gtest.h>
#include <wx/timer.h>

namespace
{
// Drives the busy wheel with queued transfer events and hand-made timer events, then reads back
// its count, animation state, frame index and screen pixels. Each test gets a new wheel on a
// background panel, which owns it as its wx parent, so the fixture holds only a plain pointer.
// Announcements are posted and then drained before the helper returns, so an expectation can
// follow at once. Starts raise the count and ends lower it, and the wheel turns by itself only
// when that count is above zero and it is shown.
class VornProgressCtrlTest : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        RegisterOnlineResources();
        auto* panel = new CBackgroundPanel(m_pFrame, wxID_ANY, wxS("vorn_panel"), VK::Rect{1, 7, 1, 93},
                                           wxPoint(0, 0), wxSize(200, 101));
        m_wheel = new CVornProgressCtrl(panel, wxPoint(20, 20));
        FlushEvents();
    }

    // What the transfers announce, delivered as the main loop would.
    static void Announce(std::initializer_list<int> actions)
    {
        for (int action : actions)
            CVornEventManager::PostAction(action);
        DeliverQueued();
    }

    void Tick(int times)
    {
        // The timer is never started: it only lends its owner and id to the events, so that a
        // handler bound to TIMER_ID accepts them. ProcessEvent runs the handler before it returns,
        // which makes the number of steps exact.
        wxTimer timer(m_wheel, CVornProgressCtrl::TIMER_ID);
        for (int i = 0; i < times; ++i)
        {
            wxTimerEvent tick(timer);
            m_wheel->GetEventHandler()->ProcessEvent(tick);
        }
    }

    CVornProgressCtrl* m_wheel = nullptr;
};

constexpr int STARTED = CVornActionEvent::TRANSFER_STARTED;
constexpr int ENDED = CVornActionEvent::TRANSFER_ENDED;

TEST_F(VornProgressCtrlTest, TurnsWhileAnyTransferRuns)
{
    EXPECT_EQ(m_wheel->GetSize(), CVornProgressCtrl::FRAME_SIZE);
    EXPECT_FALSE(m_wheel->IsAnimating());
    // Two starts less one end leave a count of 1, so the wheel still turns.
    Announce({STARTED, STARTED, ENDED});
    EXPECT_TRUE(m_wheel->IsAnimating());
    EXPECT_EQ(m_wheel->GetBusyCount(), 1);
    Announce({ENDED});
    EXPECT_FALSE(m_wheel->IsAnimating());
    EXPECT_EQ(m_wheel->GetBusyCount(), 0);
}

TEST_F(VornProgressCtrlTest, AnEndBeforeAnyStartIsMadeUpByTheNextStart)
{
    Announce({ENDED});
    EXPECT_EQ(m_wheel->GetBusyCount(), -1);
    EXPECT_FALSE(m_wheel->IsAnimating());
    // This start only lifts the count from -1 to 0, which is not yet busy; the next one makes it
    // 1.
    Announce({STARTED});
    EXPECT_FALSE(m_wheel->IsAnimating());
    Announce({STARTED});
    EXPECT_TRUE(m_wheel->IsAnimating());
}

TEST_F(VornProgressCtrlTest, HidingStopsTheWheelAndShowingTurnsItAgainWhileBusy)
{
    Announce({STARTED});
    m_wheel->Show(false);
    EXPECT_FALSE(m_wheel->IsAnimating());
    m_wheel->Show(true);
    EXPECT_TRUE(m_wheel->IsAnimating());
    Announce({ENDED});
    // The count is back at 0 here, so showing the wheel again must not restart it.
    m_wheel->Show(false);
    m_wheel->Show(true);
    EXPECT_FALSE(m_wheel->IsAnimating()) << "nothing runs";
    // A direct start turns the wheel without adding to the transfer count.
    m_wheel->StartAnimation(true);
    EXPECT_TRUE(m_wheel->IsAnimating());
    EXPECT_EQ(m_wheel->GetBusyCount(), 0);
}

TEST_F(VornProgressCtrlTest, StepsThroughThirtyOneFramesOnlyWhileTurning)
{
    Tick(3);
    EXPECT_EQ(m_wheel->GetFrameIndex(), 0) << "an idle wheel stands still";
    Announce({STARTED});
    // The indices run from 0 to 30: thirty ticks reach the last frame and the thirty-first wraps
    // to 0.
    Tick(30);
    EXPECT_EQ(m_wheel->GetFrameIndex(), 30);
    Tick(1);
    EXPECT_EQ(m_wheel->GetFrameIndex(), 0);

    const std::vector<wxBitmap>& frames = CVornProgressCtrl::GetFrames();
    ASSERT_EQ(frames.size(), 31u);
    EXPECT_EQ(frames[30].GetSize(), CVornProgressCtrl::FRAME_SIZE);
}

TEST_F(VornProgressCtrlTest, DrawsTheWheelOnlyWhileTurning)
{
    const auto shown = [this] { return OnScreen::ClientArea(m_wheel); };
    const wxImage idle = shown();
    Announce({STARTED});
    Tick(5);
    const wxImage turning = shown();
    EXPECT_TRUE(SaveScreenshot(m_wheel->GetParent(), wxS("vorn-progress-wheel")));
    long differing = 0;
    for (int y = 0; y < idle.GetHeight(); ++y)
        for (int x = 0; x < idle.GetWidth(); ++x)
            differing += PixelAt(idle, x, y) != PixelAt(turning, x, y);
    EXPECT_GT(differing, 50) << "the frame is drawn over the background";
    Announce({ENDED});
    const wxImage stopped = shown();
    EXPECT_EQ(PixelAt(stopped, 25, 25), PixelAt(idle, 25, 25));
}

TEST_F(VornProgressCtrlTest, AWheelThatGoesIsNoLongerToldAnything)
{
    m_wheel->Destroy();
    // The wheel is gone from here on, so m_wheel dangles and must not be used again.
    FlushEvents();
    Announce({STARTED, ENDED}); // a subscriber left behind would be handed events after it went
    SUCCEED();
}
} // namespace
