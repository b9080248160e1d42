#pragma once

#include <cmath>

namespace ColorUtil
{
// floor(v + 0.5): the colour tools round halves up everywhere.
inline int Round(double value)
{
    return static_cast<int>(std::floor(value + 0.5));
}

// A hue in whole degrees from 0 to 359: a hue that rounds to 360 is 0.
inline int RoundHue(double hue)
{
    const int degrees = Round(hue);
    return degrees == 360 ? 0 : degrees;
}

// The value as a 32-bit float holds it. The float is stored through a volatile, which no optimiser may
// skip: GCC 12 at -O2 turns the plain double-float-double round trip of neighbouring values into vector
// code and then drops it, which moves results that lie on a rounding boundary.
inline double RoundToFloat(double value)
{
    volatile float stored = static_cast<float>(value);
    return stored;
}
} // namespace ColorUtil
