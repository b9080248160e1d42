#pragma once

#include <chrono>
#include <functional>

// The threads on which the SVG pictures' work runs: loading a document and each drawing at a new size, every one
// a run of the drawing program that may last until its deadline. No thread that shows pictures waits for it; the
// pictures tell the main thread when their work is done. At most two runs go at once, one on a machine of two
// processors or fewer, so that each run has a processor for its deadline however many pictures wait; the
// others wait in the order they came, and a run's deadline starts when it does.
namespace SvgDrawingQueue
{
// What the queue has taken on so far, for whoever measures what SVG pictures cost.
struct Activity
{
    unsigned long taken = 0;       // the work and the calls for the main thread posted so far
    unsigned long outstanding = 0; // of them, those that have not ended (work dropped by Stop ends too)
    std::chrono::steady_clock::time_point settled; // when the last of them to end did
    std::chrono::microseconds mainThread{0};       // the time the main thread spent in the calls
};

// Runs the work on one of the threads, after the work posted before it has started.
void Post(std::function<void()> work);
// Runs the call on the main thread, later, unless the queue was stopped meanwhile.
void PostToMainThread(std::function<void()> call);
// Drops the work that has not started and waits for what runs; later work is not run. The toolkit calls it
// as it cleans up, before the program's end.
void Stop();
Activity GetActivity();
} // namespace SvgDrawingQueue
