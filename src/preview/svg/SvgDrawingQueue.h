#pragma once

#include <functional>

// The threads on which the SVG pictures' work runs: loading a document and each drawing at a new size, every one
// a run of the drawing program that may last until its deadline. No thread that shows pictures waits for it; the
// pictures tell the main thread when their work is done. At most two runs go at once, one on a machine of two
// processors or fewer, so that each run has a processor for its deadline however many pictures wait; the
// others wait in the order they came, and a run's deadline starts when it does.
namespace SvgDrawingQueue
{
// Runs the work on one of the threads, after the work posted before it has started.
void Post(std::function<void()> work);
// Runs the call on the main thread, later, unless the queue was stopped meanwhile.
void PostToMainThread(std::function<void()> call);
// Drops the work that has not started and waits for what runs; later work is not run. The toolkit calls it
// as it cleans up, before the program's end.
void Stop();
} // namespace SvgDrawingQueue
