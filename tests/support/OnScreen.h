#pragma once

// Waits for what a window shows to reach the screen, instead of waiting a fixed time and hoping: the window
// has painted since it was asked to, and the screen's picture of it stays the same over two looks a little
// apart while no window paints. Bounded generously, so a busy machine only makes it slower.

#include "widgets/ScreenCapture.h"

#include <wx/app.h>
#include <wx/event.h>
#include <wx/image.h>
#include <wx/stopwatch.h>
#include <wx/toplevel.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

namespace OnScreen
{
// Lets the toolkit handle everything it has, pausing a little between rounds.
inline void Pump(long milliseconds)
{
    wxStopWatch watch;
    do
    {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
        wxMilliSleep(2);
    } while (watch.Time() < milliseconds);
}

// Counts the paint events of every window, and of the windows of one top-level window, while it lives.
class PaintCounter : public wxEventFilter
{
public:
    explicit PaintCounter(const wxWindow* window) : m_top(wxGetTopLevelParent(const_cast<wxWindow*>(window)))
    {
        wxEvtHandler::AddFilter(this);
    }
    ~PaintCounter() override { wxEvtHandler::RemoveFilter(this); }
    PaintCounter(const PaintCounter&) = delete;
    PaintCounter& operator=(const PaintCounter&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_PAINT)
        {
            ++m_paints;
            auto* window = wxDynamicCast(event.GetEventObject(), wxWindow);
            if (window && wxGetTopLevelParent(window) == m_top)
                ++m_ownPaints;
        }
        return Event_Skip;
    }
    int Paints() const { return m_paints; }
    int OwnPaints() const { return m_ownPaints; }

private:
    const wxWindow* m_top;
    int m_paints = 0;
    int m_ownPaints = 0;
};

// Waits until each of the windows has painted afresh, which a window does once the display has mapped it;
// false if one has not within limit milliseconds.
inline bool Painted(const std::vector<wxWindow*>& windows, long limit = 30000)
{
    class Unpainted : public wxEventFilter
    {
    public:
        explicit Unpainted(const std::vector<wxWindow*>& windows) : m_left(windows.begin(), windows.end())
        {
            wxEvtHandler::AddFilter(this);
        }
        ~Unpainted() override { wxEvtHandler::RemoveFilter(this); }
        int FilterEvent(wxEvent& event) override
        {
            if (event.GetEventType() == wxEVT_PAINT)
                m_left.erase(event.GetEventObject());
            return Event_Skip;
        }
        bool Any() const { return !m_left.empty(); }

    private:
        std::set<wxObject*> m_left;
    } unpainted(windows);
    for (wxWindow* window : windows)
        window->Refresh();
    wxStopWatch watch;
    while (unpainted.Any() && watch.Time() < limit)
        Pump(5);
    return !unpainted.Any();
}

inline bool SamePixels(const wxImage& a, const wxImage& b)
{
    return a.IsOk() && b.IsOk() && a.GetSize() == b.GetSize() &&
           std::equal(a.GetData(), a.GetData() + a.GetWidth() * a.GetHeight() * 3, b.GetData());
}

// The screen's picture of rect once window is shown on the screen, has painted afresh and the picture has
// settled; after limit milliseconds, what the screen shows then.
inline wxImage Settled(wxWindow* window, const std::function<wxRect()>& rect, long limit = 30000)
{
    wxStopWatch watch;
    while (!window->IsShownOnScreen() && watch.Time() < limit)
        Pump(5);
    PaintCounter counter(window);
    window->Refresh();
    while (counter.OwnPaints() == 0 && watch.Time() < limit)
        Pump(5);
    wxImage shot = ScreenCapture::Grab(rect()).ConvertToImage();
    // A window that keeps painting (an animation) never settles, and any of its pictures is as good as the
    // next: it gets a few seconds.
    const long settling = std::min(limit, watch.Time() + 3000);
    while (watch.Time() < settling)
    {
        const int paints = counter.Paints();
        Pump(40);
        const wxImage again = ScreenCapture::Grab(rect()).ConvertToImage();
        if (paints == counter.Paints() && SamePixels(shot, again))
            break;
        shot = again;
    }
    return shot;
}

// The window's client area as the screen shows it, settled.
inline wxImage ClientArea(wxWindow* window, long limit = 30000)
{
    return Settled(
        window, [window] { return wxRect(window->ClientToScreen(wxPoint(0, 0)), window->GetClientSize()); },
        limit);
}

// The window's whole area as the screen shows it, settled.
inline wxImage WholeWindow(wxWindow* window, long limit = 30000)
{
    return Settled(
        window, [window] { return window->GetScreenRect(); }, limit);
}

// Waits until a window just shown (or changed) is on the screen as it now looks.
inline void Shown(wxWindow* window, long limit = 30000)
{
    WholeWindow(window, limit);
}
} // namespace OnScreen
