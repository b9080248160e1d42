#include "foundation/DisplayBitmap.h"

#include <wx/dcmemory.h>
#include <wx/thread.h>

wxBitmap DisplayBitmap(const wxImage& image)
{
    if (!image.IsOk())
        return wxNullBitmap;
    wxBitmap bitmap(image);
#if defined(__WXGTK3__)
    // Selecting the bitmap into a memory DC makes its surface and lets its pixels go; the toolkit draws on
    // the main thread alone.
    if (wxThread::IsMain() && bitmap.IsOk() && !bitmap.GetMask())
        wxMemoryDC select(bitmap);
#endif
    return bitmap;
}
