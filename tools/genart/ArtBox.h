#pragma once

#include <algorithm>

// A rectangle of a picture being drawn, in pixels that may be fractions.
struct ArtBox
{
    double x = 0, y = 0, w = 0, h = 0;

    double Right() const { return x + w; }
    double Bottom() const { return y + h; }
    double Short() const { return std::min(w, h); }
};
