#include "support/Pixels.h"

int CountColour(const wxImage& image, const wxColour& colour, const wxRect& area)
{
    const wxRect inside = area.IsEmpty() ? wxRect(image.GetSize()) : area;
    int count = 0;
    for (int y = inside.y; y <= inside.GetBottom(); ++y)
        for (int x = inside.x; x <= inside.GetRight(); ++x)
            count += image.GetRed(x, y) == colour.Red() && image.GetGreen(x, y) == colour.Green() &&
                     image.GetBlue(x, y) == colour.Blue();
    return count;
}
