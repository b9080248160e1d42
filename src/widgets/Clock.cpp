/*
 * Reads the time through an atomic function pointer, so a test's clock can replace the steady one
 * while other threads read it.
 */
#include "widgets/Clock.h"

#include <atomic>
#include <chrono>

namespace
{
int64_t SteadyMillis()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::atomic<MillisClock> g_clock{&SteadyMillis};
} // namespace

int64_t MonotonicMillis()
{
    return g_clock.load()();
}

void SetMillisClock(MillisClock clock)
{
    g_clock.store(clock ? clock : &SteadyMillis);
}
