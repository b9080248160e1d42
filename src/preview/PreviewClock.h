#pragma once

#include <cstdint>
#include <functional>

// Milliseconds from a monotonic clock: it never jumps when the user sets the system time.
int64_t MonotonicMilliseconds();

// Where a timed object reads the time; tests pass a clock of their own.
using TimeSource = std::function<int64_t()>;
