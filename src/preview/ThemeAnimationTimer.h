#pragma once

#include "preview/PreviewClock.h"

#include <wx/event.h>

#include <memory>
#include <vector>

class CFrameSourceTheme;
class wxTimer;
class wxTimerEvent;

// The heartbeat of everything that moves on the simulated phone screens: a 50 ms timer that runs
// while at least one window subscribes. Each tick advances the frame sources of the current theme's
// animated pictures, then posts the tick to every subscriber unless the clock is paused.
// Main thread only.
class CThemeAnimationTimer : public wxEvtHandler
{
public:
    static constexpr int TIMER_INTERVAL = 50;
    static constexpr int TIMER_ID = 156;
    // A tick later than this after the previous one only resets the clock.
    static constexpr int MAX_STEP = 100;

    // The program's clock, made on the first call.
    static CThemeAnimationTimer* Instance();
    // Takes the theme away from the program's clock if it is its theme: the theme is going.
    static void ForgetTheme(const CFrameSourceTheme* theme);

    explicit CThemeAnimationTimer(TimeSource now = MonotonicMilliseconds);
    ~CThemeAnimationTimer() override;

    // Adds the window once and makes sure the timer runs; a running timer keeps its phase.
    void Subscribe(wxEvtHandler* handler);
    // Removes the window; the last one to go stops the timer.
    void Unsubscribe(wxEvtHandler* handler);
    bool IsRunning() const;

    void OnTimer(wxTimerEvent& event);
    // Advances the frame sources of the current theme's animated pictures by the time since the
    // previous tick.
    void UpdateFrameGrabbers();

    // The theme whose frame sources the clock advances; not owned. Set by whoever creates themes.
    CFrameSourceTheme* m_pTheme = nullptr;
    // Set around work that must not redraw the previews: sources still advance, windows get no ticks.
    bool m_paused = false;

private:
    std::unique_ptr<wxTimer> m_timer;
    std::vector<wxEvtHandler*> m_subscribers;
    int64_t m_lastTick = -1;
    TimeSource m_now;

    wxDECLARE_EVENT_TABLE();
};
