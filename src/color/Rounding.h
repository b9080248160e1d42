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
} // namespace ColorUtil
