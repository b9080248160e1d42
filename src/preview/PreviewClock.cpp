/*
 * Takes the steady clock's time since its own start and cuts it to whole milliseconds.
 */
#include "preview/PreviewClock.h"

#include <chrono>

int64_t MonotonicMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
