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

// Runs until the condition holds, for at most about limit milliseconds; returns the condition.
inline bool RunUntil(const std::function<bool()>& condition, long limit = 2000)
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
    Run(30);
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
    Run(50);
}

// Turns the wheel by notches over a screen point: positive towards the end of the content. X reports the
// wheel as buttons 4 (up) and 5 (down), which the toolkit's simulator cannot press; the display server's
// test extension can, reached through the libraries the toolkit has loaded already.
inline void WheelAt(const wxPoint& screen, int notches)
{
    using OpenDisplay = void* (*)(const char*);
    using FakeButton = int (*)(void*, unsigned int, int, unsigned long);
    using Flush = int (*)(void*);
    static void* const display =
        reinterpret_cast<OpenDisplay>(dlsym(RTLD_DEFAULT, "XOpenDisplay"))(nullptr);
    static const auto press = reinterpret_cast<FakeButton>(dlsym(RTLD_DEFAULT, "XTestFakeButtonEvent"));
    static const auto flush = reinterpret_cast<Flush>(dlsym(RTLD_DEFAULT, "XFlush"));
    MoveTo(screen);
    if (!display || !press || !flush)
        return;
    const unsigned int button = notches > 0 ? 5 : 4;
    for (int i = 0; i < (notches < 0 ? -notches : notches); ++i)
    {
        press(display, button, 1, 0);
        press(display, button, 0, 0);
        flush(display);
        Run(20);
    }
    Run(60);
}
} // namespace RealInput
