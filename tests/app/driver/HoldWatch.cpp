#include "HoldWatch.h"

#include <algorithm>
#include <fstream>

namespace
{
// The time this thread has spent runnable in the run queue, waiting for a processor, since it started:
// the second field of /proc/thread-self/schedstat (nanoseconds on a processor, nanoseconds waiting, slices).
// 0 when the kernel keeps no such statistics.
std::chrono::nanoseconds TimeWaitingForAProcessor()
{
    std::ifstream statistics("/proc/thread-self/schedstat");
    unsigned long long running = 0;
    unsigned long long waiting = 0;
    if (!(statistics >> running >> waiting))
        return std::chrono::nanoseconds(0);
    return std::chrono::nanoseconds(waiting);
}
} // namespace

void CHoldWatch::Restart()
{
    m_last = std::chrono::steady_clock::now();
    m_waited = TimeWaitingForAProcessor();
}

std::chrono::milliseconds CHoldWatch::Tick()
{
    const auto now = std::chrono::steady_clock::now();
    const std::chrono::nanoseconds waited = TimeWaitingForAProcessor();
    const auto held = (now - m_last) - (waited - m_waited);
    m_last = now;
    m_waited = waited;
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::max(held, std::chrono::nanoseconds(0)));
}
