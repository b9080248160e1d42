/*
 * Measures phases on one running stopwatch: each mark logs the time since the last and remembers
 * its own.
 */
#include "foundation/PhaseTrace.h"

#include <wx/log.h>

const char CPhaseTrace::TIMING_TRACE[] = "timing";

CPhaseTrace::CPhaseTrace(const char* work) : m_work(work)
{
}

void CPhaseTrace::Mark(const char* phase)
{
    const long now = m_clock.Time();
    wxLogTrace(TIMING_TRACE, "%s: %s %ld ms", m_work, phase, now - m_last);
    m_last = now;
}
