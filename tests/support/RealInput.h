#pragma once

// Input as a person gives it: the pointer, the buttons, the wheel and the keys go through the display
// server (wxUIActionSimulator, XTEST under Xvfb), so the toolkit delivers them with everything that comes
// with them (enter and leave, capture, focus). Each step lets the toolkit run until the events have arrived.

#include <wx/app.h>
#include <wx/stopwatch.h>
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
