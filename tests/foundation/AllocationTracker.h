#pragma once

#include <cstddef>

// The largest single allocation through operator new since the last reset, in this test program.
size_t LargestAllocation();
void ResetLargestAllocation();
