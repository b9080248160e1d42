/*
 * Counts steps and opens the window from within a step, never from a timer, so work stuck inside
 * one long step shows nothing until that step ends.
 */
#include "host/DelayedProgress.h"

#include "host/Host.h"
#include "host/ProgressHost.h"
#include "host/ProgressTracker.h"

CDelayedProgress::CDelayedProgress(const wxString& message, int total)
    : m_message(message), m_total(total), m_start(ProgressClock::Now())
{
}

CDelayedProgress::~CDelayedProgress() = default;

void CDelayedProgress::Step()
{
    ++m_done;
    // Strictly later: a step at 1000 ms opens nothing, one at 1001 ms does.
    if (!m_window && ProgressClock::Now() - m_start > DELAY_MS)
        m_window = Host::Get<IProgressHost>().OpenProgress(m_message, m_total);
    if (m_window)
        m_window->UpdateProgress(m_done, wxString());
}

void CDelayedProgress::SetClock(Clock clock)
{
    ProgressClock::Set(clock);
}
