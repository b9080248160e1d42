#pragma once

#include "widgets/Clock.h"

#include <atomic>
#include <cstdint>

// A clock that moves only when the test moves it: the widgets read it in place of the steady clock while it
// lives, so an animation step or a held press lasts exactly as long as the test says, however busy the
// machine.
class ManualClock
{
public:
    ManualClock()
    {
        s_now = 1000000;
        SetMillisClock(&Now);
    }
    ~ManualClock() { SetMillisClock(nullptr); }
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    void Advance(int64_t milliseconds) { s_now += milliseconds; }
    static int64_t Now() { return s_now; }

private:
    static inline std::atomic<int64_t> s_now{0};
};
