/*
 * Tests the clock that advances a theme's animated pictures and passes its ticks on to subscribed
 * windows. Time is a number the fixture sets, and the timer handler is called directly, so no test
 * waits. A tick reaches the picture sources at once, and RecordingSource writes their steps to a
 * list. Windows get theirs as posted events, which arrive only after Deliver. The last test uses
 * the program's own clock in place of the fixture's.
 */
#include "preview/ThemeAnimationTimer.h"
#include "preview/AutoFrameGrabber.h"
#include "preview/FrameGrabberManager.h"
#include "support/PreviewTestSupport.h"
#include "support/ScriptedHost.h"
#include "theme/FrameSourceTheme.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/timer.h>

#include <memory>

namespace
{
// Every step an animated source of the theme was given, across sources.
std::vector<long>* s_steps = nullptr;

// Draws nothing and only notes the milliseconds it is given. The list is reached through a global
// pointer because the sources are made inside the player factory; it is set between SetUp and
// TearDown only, so no source may be advanced outside them.
class RecordingSource : public FrameGrabber
{
public:
    explicit RecordingSource(const CImageFile* file) : FrameGrabber(file) {}
    wxImage GetImage() override { return wxImage(); }
    bool NaturalSizeDiffer() const override { return false; }
    void UpdateTime(long ms) override { s_steps->push_back(ms); }
};

class FailedStart : public FrameGrabber::init_failed
{
public:
    wxString GetErrorMessage() const override { return "player refused"; }
};

class FakeTheme : public CFrameSourceTheme
{
public:
    FakeTheme() { m_manager.SetData(this); }
    FrameGrabberManager* GetFrameGrabberManager() override { return &m_manager; }
    std::vector<const CImageFile*> GetAnimatedImageFiles() const override { return m_animated; }
    int GetFlashPlayerVersion() const override { return 0x40; }

    // Filled by the tests; the order matters where a failing source has to come before a working
    // one.
    std::vector<const CImageFile*> m_animated;

private:
    FrameGrabberManager m_manager;
};

// Counts the ticks that reach it.
class Window : public wxEvtHandler
{
public:
    Window()
    {
        Bind(wxEVT_TIMER, [this](wxTimerEvent& event) { ticks.push_back(event.GetId()); });
    }
    std::vector<int> ticks;
};

// Supplies a theme with two animated files, two windows and a clock on hand-set time. Members are
// built in the order written.
class ClockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s_steps = &m_steps;
        // Flash files play through a recording source; SVG files fail to start.
        AutoFrameGrabber::RegisterPlayer(CImageFile::IMAGE_FLASH, [](const CImageFile* file, int)
                                         { return std::make_unique<RecordingSource>(file); });
        AutoFrameGrabber::RegisterPlayer(CImageFile::IMAGE_SVG,
                                         [](const CImageFile*, int) -> std::unique_ptr<FrameGrabber>
                                         { throw FailedStart(); });
        m_theme.m_animated = {m_first.get(), m_second.get()};
    }
    void TearDown() override
    {
        // The registrations are shared by the whole program, so they are taken back for the tests
        // that follow.
        AutoFrameGrabber::RegisterPlayer(CImageFile::IMAGE_FLASH, nullptr);
        AutoFrameGrabber::RegisterPlayer(CImageFile::IMAGE_SVG, nullptr);
        s_steps = nullptr;
    }

    // One tick of the timer, at the given time.
    void TickAt(int64_t time)
    {
        // The time is absolute. Tests pass m_now + 50, which is worked out before this assignment,
        // so each call counts on from the tick before it.
        m_now = time;
        wxTimer timer(&m_clock, CThemeAnimationTimer::TIMER_ID); // never started: it only names the event
        wxTimerEvent event(timer);
        m_clock.OnTimer(event);
    }
    // Runs the events posted so far. Before this call a window has seen nothing.
    static void Deliver() { wxTheApp->ProcessPendingEvents(); }

    int64_t m_now = 10000;
    // The clock reads m_now again whenever it asks for the time, so changing the member moves its
    // time.
    CThemeAnimationTimer m_clock{[this] { return m_now; }};
    std::vector<long> m_steps;
    std::unique_ptr<CImageFile> m_first = MakeImageFile("one.swf", "FWS");
    std::unique_ptr<CImageFile> m_second = MakeImageFile("two.swf", "FWS");
    FakeTheme m_theme;
    Window m_window;
    Window m_other;
};
} // namespace

TEST_F(ClockTest, RunsExactlyWhileWindowsSubscribe)
{
    EXPECT_FALSE(m_clock.IsRunning());
    m_clock.Subscribe(&m_window);
    EXPECT_TRUE(m_clock.IsRunning());
    m_clock.Subscribe(&m_other);
    m_clock.Subscribe(&m_window); // twice: still one entry
    // The other window keeps the clock running. Were the double subscription two entries, this
    // window would still get the tick below.
    m_clock.Unsubscribe(&m_window);
    EXPECT_TRUE(m_clock.IsRunning());
    TickAt(m_now + 50);
    Deliver();
    EXPECT_TRUE(m_window.ticks.empty()) << "one unsubscription ended its ticks";
    EXPECT_EQ(m_other.ticks, std::vector<int>{CThemeAnimationTimer::TIMER_ID});

    Window stranger;
    // Removing a window that never subscribed changes nothing.
    m_clock.Unsubscribe(&stranger);
    EXPECT_TRUE(m_clock.IsRunning());
    m_clock.Unsubscribe(&m_other);
    EXPECT_FALSE(m_clock.IsRunning());
}

TEST_F(ClockTest, TicksArePostedNotDelivered)
{
    m_clock.Subscribe(&m_window);
    TickAt(m_now + 50);
    EXPECT_TRUE(m_window.ticks.empty()) << "nothing is handled inside the timer handler";
    // The event already waits with the window itself, so leaving the clock does not take it back.
    m_clock.Unsubscribe(&m_window);
    Deliver();
    EXPECT_EQ(m_window.ticks.size(), 1u) << "a tick posted before unsubscribing still arrives";
}

TEST_F(ClockTest, AdvancesEveryAnimatedSourceByTheTimeSinceTheLastTick)
{
    m_clock.m_pTheme = &m_theme;
    m_clock.Subscribe(&m_window);
    TickAt(m_now + 50);
    // Two entries for one tick: one for each animated file. Subscribing set the starting time, so
    // the first tick already measures 50 ms.
    EXPECT_EQ(m_steps, (std::vector<long>{50, 50}));
    m_steps.clear();
    TickAt(m_now + 250);
    EXPECT_TRUE(m_steps.empty()) << "a gap over 100 ms only resets the clock";
    // Counted from the skipped tick, not from the last one that advanced the sources. Otherwise
    // the gap would be 350 ms and this tick would be dropped as well.
    TickAt(m_now + 100);
    EXPECT_EQ(m_steps, (std::vector<long>{100, 100})) << "100 ms still counts";
    m_steps.clear();
    TickAt(m_now + 101);
    EXPECT_TRUE(m_steps.empty());
}

TEST_F(ClockTest, PausedClockStillAdvancesSourcesButTellsNoWindow)
{
    m_clock.m_pTheme = &m_theme;
    m_clock.Subscribe(&m_window);
    m_clock.m_paused = true;
    TickAt(m_now + 50);
    Deliver();
    EXPECT_EQ(m_steps.size(), 2u);
    EXPECT_TRUE(m_window.ticks.empty());
    // The tick missed during the pause is not made up for: only the next one arrives.
    m_clock.m_paused = false;
    TickAt(m_now + 50);
    Deliver();
    EXPECT_EQ(m_window.ticks.size(), 1u);
}

TEST_F(ClockTest, WithoutThemeWindowsTickAndTheLastTickStays)
{
    m_clock.Subscribe(&m_window); // the last tick is now
    TickAt(m_now + 60);
    // Ticks without a theme leave the stored time at 10000. The first tick with a theme comes at
    // 10170, too late to count, and stores its time; the one at 10220 then gives 50.
    TickAt(m_now + 60);
    Deliver();
    EXPECT_EQ(m_window.ticks.size(), 2u);
    m_clock.m_pTheme = &m_theme;
    TickAt(m_now + 50);
    EXPECT_TRUE(m_steps.empty()) << "170 ms since the last tick that had a theme: only a reset";
    TickAt(m_now + 50);
    EXPECT_EQ(m_steps, (std::vector<long>{50, 50}));
}

TEST_F(ClockTest, SourceThatCannotStartIsReportedOnceAndTheTickGoesOn)
{
    std::vector<wxString> errors;
    CScriptedHost host;
    host.AnswerMessagesWith(
        [&errors](const CScriptedHost::ShownMessage& shown)
        {
            errors.push_back(shown.caption + ": " + shown.text);
            return EMessageAnswer::Ok;
        });
    const auto svg = MakeImageFile("vector.svg", "<svg/>");
    // The failing file comes first, so the recording source advances only if the clock goes on
    // after the failure.
    m_theme.m_animated = {svg.get(), m_first.get()};
    m_clock.m_pTheme = &m_theme;
    m_clock.Subscribe(&m_window);
    TickAt(m_now + 50);
    TickAt(m_now + 50);
    // One message for two ticks: the second tick does not report the failure again.
    EXPECT_EQ(errors, std::vector<wxString>{"Morvane Vellumo: player refused"});
    // Here the two entries are one source over two ticks, as only one file in the list can play.
    EXPECT_EQ(m_steps, (std::vector<long>{50, 50})) << "the other source still advances";
}

TEST_F(ClockTest, SourceThatFailedForAPreviewIsReportedOnceByTheClock)
{
    std::vector<wxString> errors;
    CScriptedHost host;
    host.AnswerMessagesWith(
        [&errors](const CScriptedHost::ShownMessage& shown)
        {
            errors.push_back(shown.text);
            return EMessageAnswer::Ok;
        });
    const auto svg = MakeImageFile("vector.svg", "<svg/>");
    m_theme.m_animated = {svg.get()};
    // A preview thread asked first: it has no way to show the failure.
    EXPECT_THROW(m_theme.GetFrameGrabberManager()->GetFrameGrabber(svg.get(), true), FrameGrabber::init_failed);
    // The manager has already met the failure by now, and the clock must still show it, but just
    // once over both ticks.
    m_clock.m_pTheme = &m_theme;
    m_clock.Subscribe(&m_window);
    TickAt(m_now + 50);
    TickAt(m_now + 50);
    EXPECT_EQ(errors, std::vector<wxString>{"player refused"});
}

TEST_F(ClockTest, DeletedThemeLeavesTheProgramsClock)
{
    CThemeAnimationTimer* clock = CThemeAnimationTimer::Instance();
    EXPECT_EQ(CThemeAnimationTimer::Instance(), clock);
    auto theme = std::make_unique<FakeTheme>();
    clock->m_pTheme = theme.get();
    // A second theme that is alive while the first is deleted, to be the clock's theme afterwards.
    FakeTheme other;
    theme.reset();
    EXPECT_EQ(clock->m_pTheme, nullptr);
    clock->m_pTheme = &other;
    {
        // Created and destroyed at once: the end of a theme the clock does not hold must leave its
        // pointer alone.
        FakeTheme unrelated;
    }
    EXPECT_EQ(clock->m_pTheme, &other) << "only its own theme is taken away";
    // This clock outlives the test, so it is left without a theme.
    clock->m_pTheme = nullptr;
}
