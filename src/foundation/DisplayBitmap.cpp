#include "foundation/DisplayBitmap.h"

#include <wx/dcmemory.h>

wxBitmap DisplayBitmap(const wxImage& image)
{
    if (!image.IsOk())
        return wxNullBitmap;
    wxBitmap bitmap(image);
#if defined(__WXGTK3__)
    // Selecting the bitmap into a memory DC makes its surface and lets its pixels go.
    if (bitmap.IsOk() && !bitmap.GetMask())
        wxMemoryDC select(bitmap);
#endif
    return bitmap;
}
