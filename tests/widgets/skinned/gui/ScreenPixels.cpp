#include "ScreenPixels.h"

// The X headers define names (None, Status, True) that clash with the toolkit's: they come last, and this
// file compiles on its own.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace
{
// The share of a pixel that a colour mask selects, as 0 to 255.
unsigned char Channel(unsigned long pixel, unsigned long mask)
{
    if (mask == 0)
        return 0;
    int shift = 0;
    while (!(mask & 1))
    {
        mask >>= 1;
        ++shift;
    }
    return static_cast<unsigned char>(((pixel >> shift) & mask) * 255 / mask);
}
} // namespace

wxImage ReadScreen(const wxRect& rect)
{
    static Display* const display = XOpenDisplay(nullptr);
    wxImage result(rect.width, rect.height);
    if (!display || rect.IsEmpty())
        return result;
    XImage* image = XGetImage(display, DefaultRootWindow(display), rect.x, rect.y, rect.width, rect.height,
                              AllPlanes, ZPixmap);
    if (!image)
        return result;
    for (int y = 0; y < rect.height; ++y)
    {
        for (int x = 0; x < rect.width; ++x)
        {
            const unsigned long pixel = XGetPixel(image, x, y);
            result.SetRGB(x, y, Channel(pixel, image->red_mask), Channel(pixel, image->green_mask),
                          Channel(pixel, image->blue_mask));
        }
    }
    XDestroyImage(image);
    return result;
}
