/*
 * Keeps a tracker's running total, its one-time cancel and the nested event loop that waits for
 * Done, and holds the replaceable clock. The done mark and the loop pointer are plain members, so
 * a worker must have Done called through the main thread's events.
 */
#include "host/ProgressTracker.h"

#include <wx/app.h>
#include <wx/apptrait.h>
#include <wx/evtloop.h>

#include <chrono>
#include <memory>

namespace
{
int64_t SteadyMillis()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

ProgressClock::Clock g_clock = SteadyMillis;
} // namespace

int64_t ProgressClock::Now()
{
    return g_clock();
}

void ProgressClock::Set(Clock clock)
{
    g_clock = clock ? clock : SteadyMillis;
}

bool CProgressTracker::Step(int increment, const wxString& text)
{
    m_nTotal += increment;
    return UpdateProgress(m_nTotal, text);
}

void CProgressTracker::OfferCancel(std::function<void()> cancel)
{
    m_cancel = std::move(cancel);
}

void CProgressTracker::RequestCancel()
{
    const std::function<void()> cancel = std::move(m_cancel);
    // Moving from a std::function leaves it unspecified; clearing it before the call makes a
    // repeated or re-entrant cancel find nothing.
    m_cancel = nullptr;
    if (cancel)
        cancel();
}

void CProgressTracker::RunUntilDone()
{
    // If Done came first, it found no loop to exit, and a loop started now would wait for an exit
    // already past.
    if (m_bDone)
        return;
    const std::unique_ptr<wxEventLoopBase> loop(wxTheApp->GetTraits()->CreateEventLoop());
    m_pLoop = loop.get();
    loop->Run();
    m_pLoop = nullptr;
}

void CProgressTracker::Done()
{
    m_bDone = true;
    if (m_pLoop)
        m_pLoop->Exit();
}
