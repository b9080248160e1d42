#pragma once

#include <chrono>

// How long the program's main thread was held between two ticks of the driver's heartbeat, as a person at its
// window feels it: the time between the ticks less the time the thread spent runnable but waiting for a
// processor (the kernel's scheduler statistics of the thread). A busy machine stretches the first, not what is
// left: a thread held in a call that waits (for the network, a disk, another process) or works counts whole,
// a thread that merely had no processor does not. Where the statistics cannot be read the whole time counts.
// Used on the main thread only.
class CHoldWatch
{
public:
    // A gap starts now.
    void Restart();
    // The heartbeat's tick: the gap since the last tick (or restart) ends, and its hold is the answer.
    std::chrono::milliseconds Tick();

private:
    std::chrono::steady_clock::time_point m_last;
    std::chrono::nanoseconds m_waited{0};
};
