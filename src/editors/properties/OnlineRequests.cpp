/*
 * Turns a download fraction into a whole number of steps.
 */
#include "editors/properties/OnlineRequests.h"

#include <algorithm>

int ProgressSteps(double progress, int steps)
{
    // Written as a negation so that NaN gives 0 too.
    if (!(progress > 0.0))
        return 0;
    return static_cast<int>(std::min(progress, 1.0) * steps);
}
