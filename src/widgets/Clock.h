#pragma once

#include <chrono>
#include <cstdint>

// Milliseconds of a clock that never goes back, for animation steps and press times.
inline int64_t MonotonicMillis()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
