#pragma once

#include "host/ProgressTracker.h"

#include <wx/string.h>

#include <cstdint>
#include <memory>

// The progress of work that is mostly quick, on the main thread: the progress window opens only once the
// work has run longer than DELAY_MS, showing how far it got, and follows every step after that; it closes
// when this goes. Work that ends sooner shows nothing.
class CDelayedProgress
{
public:
    static constexpr int64_t DELAY_MS = 1000;
    using Clock = ProgressClock::Clock;

    CDelayedProgress(const wxString& message, int total);
    ~CDelayedProgress();
    CDelayedProgress(const CDelayedProgress&) = delete;
    CDelayedProgress& operator=(const CDelayedProgress&) = delete;

    // One more step of the total is done.
    void Step();

    // Where the time is read (ProgressClock::Set).
    static void SetClock(Clock clock);

private:
    wxString m_message;
    int m_total;
    int m_done = 0;
    int64_t m_start;
    std::unique_ptr<CProgressTracker> m_window;
};
