#pragma once

// Input as a person gives it: the pointer, the buttons, the wheel and the keys go through the display
// server (wxUIActionSimulator, XTEST under Xvfb), so the toolkit delivers them with everything that comes
// with them (enter and leave, capture, focus). Each step lets the toolkit run until the events have arrived.

#include <wx/app.h>
#include <wx/eventfilter.h>
#include <wx/stopwatch.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <dlfcn.h>

#include <functional>

namespace RealInput
{
// Lets the toolkit run for about that many milliseconds.
inline void Run(int milliseconds)
{
    wxStopWatch watch;
    do
    {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
        wxMilliSleep(2);
    } while (watch.Time() < milliseconds);
}

// Lets the toolkit handle everything the display server has made for it so far, and what handling that
// queues in turn, until nothing is left. The simulator waits until the server has taken each input, so this
// includes the events of every input given before: a round trip to the server brings them into the
// toolkit's queue. Bounded, for a window that keeps making work.
inline void Delivered(long limit = 30000)
{
    using Sync = int (*)(void*, int);
    using Pending = int (*)(void*);
    static const auto sync = reinterpret_cast<Sync>(dlsym(RTLD_DEFAULT, "XSync"));
    static const auto pending = reinterpret_cast<Pending>(dlsym(RTLD_DEFAULT, "XPending"));
    void* const display = wxGetDisplay();
    wxStopWatch watch;
    do
    {
        if (sync && display)
            sync(display, 0);
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
    } while ((wxTheApp->HasPendingEvents() || (pending && display && pending(display) > 0)) &&
             watch.Time() < limit);
}

// Runs until the condition holds, for at most about limit milliseconds (a bound that only a broken program
// reaches, however busy the machine); returns the condition.
inline bool RunUntil(const std::function<bool()>& condition, long limit = 30000)
{
    wxStopWatch watch;
    while (!condition() && watch.Time() < limit)
        Run(5);
    return condition();
}

// Runs until a timer started now has gone off after that many milliseconds: a timer of the program that was
// started before it with no longer a time has gone off by then. For a test that checks that such a timer
// did nothing.
inline bool AfterTimer(int milliseconds)
{
    wxTimer after;
    bool ran = false;
    after.Bind(wxEVT_TIMER, [&ran](wxTimerEvent&) { ran = true; });
    after.StartOnce(milliseconds);
    const bool done = RunUntil([&ran] { return ran; });
    Delivered();
    return done;
}

// While it lives, the toolkit takes two clicks on one spot for a double click when the second press follows
// the first within that many milliseconds. With 0, no two clicks make a double click, however soon the
// second follows: a test clicks again as soon as the first click has been handled, on a quick machine as on a
// busy one. With a long time, a double click stays one however long the machine takes between its presses.
class DoubleClickTime
{
public:
    explicit DoubleClickTime(int milliseconds)
    {
        if (void* const settings = Settings())
        {
            Get()(settings, PROPERTY, &m_previous, nullptr);
            Set()(settings, PROPERTY, milliseconds, nullptr);
        }
    }
    ~DoubleClickTime()
    {
        if (void* const settings = Settings())
            Set()(settings, PROPERTY, m_previous, nullptr);
    }
    DoubleClickTime(const DoubleClickTime&) = delete;
    DoubleClickTime& operator=(const DoubleClickTime&) = delete;

private:
    using Property = void (*)(void*, const char*, ...);
    static constexpr const char* PROPERTY = "gtk-double-click-time";

    // The toolkit's settings, reached through the libraries it has loaded already; null without them.
    static void* Settings()
    {
        using Default = void* (*)();
        static const auto settings = reinterpret_cast<Default>(dlsym(RTLD_DEFAULT, "gtk_settings_get_default"));
        return settings && Get() && Set() ? settings() : nullptr;
    }
    static Property Get()
    {
        static const auto get = reinterpret_cast<Property>(dlsym(RTLD_DEFAULT, "g_object_get"));
        return get;
    }
    static Property Set()
    {
        static const auto set = reinterpret_cast<Property>(dlsym(RTLD_DEFAULT, "g_object_set"));
        return set;
    }

    int m_previous = 400;
};

// While it lives, every click is a click of its own.
class NoDoubleClicks : public DoubleClickTime
{
public:
    NoDoubleClicks() : DoubleClickTime(0) {}
};

// Counts the left double clicks the toolkit reports to any window while it lives: a test of a quick pair of
// clicks checks with it that the toolkit did take the second press for a double click.
class DoubleClicksHeard : public wxEventFilter
{
public:
    DoubleClicksHeard() { wxEvtHandler::AddFilter(this); }
    ~DoubleClicksHeard() override { wxEvtHandler::RemoveFilter(this); }
    DoubleClicksHeard(const DoubleClicksHeard&) = delete;
    DoubleClicksHeard& operator=(const DoubleClicksHeard&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_LEFT_DCLICK)
            ++m_count;
        return Event_Skip;
    }
    int Count() const { return m_count; }

private:
    int m_count = 0;
};

// The screen point of a point in a window's client area.
inline wxPoint OnScreen(const wxWindow* window, const wxPoint& at)
{
    return window->ClientToScreen(at);
}

// The middle of a window's client area, on the screen.
inline wxPoint Middle(const wxWindow* window)
{
    const wxSize size = window->GetClientSize();
    return OnScreen(window, wxPoint(size.x / 2, size.y / 2));
}

// Moves the pointer to a screen point in one jump, as a quick hand does.
inline void MoveTo(const wxPoint& screen)
{
    wxUIActionSimulator().MouseMove(screen);
    RunUntil([&screen] { return wxGetMousePosition() == screen; });
    Delivered();
}

// Puts the pointer back where it was when it goes: a window that a later test shows under the pointer
// would otherwise take the keyboard from the one the test expects to have it.
class PointerReturn
{
public:
    PointerReturn() : m_at(wxGetMousePosition()) {}
    ~PointerReturn() { MoveTo(m_at); }
    PointerReturn(const PointerReturn&) = delete;
    PointerReturn& operator=(const PointerReturn&) = delete;

private:
    wxPoint m_at;
};

// Moves the pointer to a screen point and clicks the left button there.
inline void ClickAt(const wxPoint& screen)
{
    MoveTo(screen);
    wxUIActionSimulator().MouseClick();
    Delivered();
}

// Clicks the left button twice on a screen point, quickly, as a person does to press twice: the toolkit
// reports the second press as a double click (with a DoubleClickTime long enough for a busy machine).
inline void DoubleClickAt(const wxPoint& screen)
{
    MoveTo(screen);
    wxUIActionSimulator().MouseDblClick();
    Delivered();
}

// Turns the wheel by notches over a screen point: positive towards the end of the content. X reports the
// wheel as buttons 4 (up) and 5 (down), which the toolkit's simulator cannot press; the display server's
// test extension can, reached through the libraries the toolkit has loaded already.
inline void WheelAt(const wxPoint& screen, int notches)
{
    using OpenDisplay = void* (*)(const char*);
    using FakeButton = int (*)(void*, unsigned int, int, unsigned long);
    using Sync = int (*)(void*, int);
    static void* const display = reinterpret_cast<OpenDisplay>(dlsym(RTLD_DEFAULT, "XOpenDisplay"))(nullptr);
    static const auto press = reinterpret_cast<FakeButton>(dlsym(RTLD_DEFAULT, "XTestFakeButtonEvent"));
    static const auto sync = reinterpret_cast<Sync>(dlsym(RTLD_DEFAULT, "XSync"));
    MoveTo(screen);
    if (!display || !press || !sync)
        return;
    const unsigned int button = notches > 0 ? 5 : 4;
    for (int i = 0; i < (notches < 0 ? -notches : notches); ++i)
    {
        press(display, button, 1, 0);
        press(display, button, 0, 0);
        // Once the server has taken the turn, its events are on their way to the toolkit.
        sync(display, 0);
        Delivered();
    }
}
} // namespace RealInput
