/*
 * Pixel counts for comparing images in tests, each the sum of a true-or-false comparison per
 * pixel.
 */
#include "support/Pixels.h"

#include <cstdlib>

int CountColour(const wxImage& image, const wxColour& colour, const wxRect& area)
{
    const wxRect inside = area.IsEmpty() ? wxRect(image.GetSize()) : area;
    int count = 0;
    // GetBottom and GetRight are the last row and column inside the rectangle, hence <=: y 2 with
    // height 3 covers rows 2 to 4.
    for (int y = inside.y; y <= inside.GetBottom(); ++y)
        for (int x = inside.x; x <= inside.GetRight(); ++x)
            count += image.GetRed(x, y) == colour.Red() && image.GetGreen(x, y) == colour.Green() &&
                     image.GetBlue(x, y) == colour.Blue();
    return count;
}

int CountPixelsApart(const wxImage& one, const wxImage& two, int by)
{
    // An image that is not loaded also gives -1, which no real count can be.
    if (!one.IsOk() || !two.IsOk() || one.GetSize() != two.GetSize())
        return -1;
    const unsigned char* a = one.GetData();
    const unsigned char* b = two.GetData();
    int count = 0;
    for (int p = 0; p < one.GetWidth() * one.GetHeight(); ++p, a += 3, b += 3)
        count += std::abs(a[0] - b[0]) > by || std::abs(a[1] - b[1]) > by || std::abs(a[2] - b[2]) > by;
    return count;
}
