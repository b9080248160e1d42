#pragma once

#include <wx/stopwatch.h>

// How long the phases of some piece of work take, for the benchmarks: while the toolkit's trace mask
// TIMING_TRACE is on (WXTRACE=timing, or wxLog::AddTraceMask), each Mark logs "WORK: PHASE N ms", the time
// since the work began or since the phase before. Off, a mark costs a clock reading.
class CPhaseTrace
{
public:
    static const char TIMING_TRACE[];

    explicit CPhaseTrace(const char* work);
    void Mark(const char* phase);

private:
    const char* m_work;
    wxStopWatch m_clock;
    long m_last = 0;
};
