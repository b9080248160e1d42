#pragma once

// Sums and products of work units and pixels that stop at a cap instead of overflowing: past the limits any
// figure is as good as another.

#include <cstdint>

inline constexpr uint64_t SVG_COUNT_CAP = uint64_t(1) << 62;

inline uint64_t SvgAdd(uint64_t a, uint64_t b)
{
    return a >= SVG_COUNT_CAP || b >= SVG_COUNT_CAP - a ? SVG_COUNT_CAP : a + b;
}

inline uint64_t SvgMultiply(uint64_t a, uint64_t b)
{
    return a != 0 && b > SVG_COUNT_CAP / a ? SVG_COUNT_CAP : a * b;
}
