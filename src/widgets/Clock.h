#pragma once

#include <cstdint>

// Milliseconds of a clock that never goes back, for animation steps and press times.
int64_t MonotonicMillis();

// Where MonotonicMillis reads the time: a test installs a clock that it moves itself; null puts the steady
// clock back. Any thread may read the clock while it is installed.
using MillisClock = int64_t (*)();
void SetMillisClock(MillisClock clock);
