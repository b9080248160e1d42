#include "foundation/DisplayBitmap.h"

#include <wx/dcmemory.h>
#include <wx/thread.h>

#if defined(__WXGTK3__)
#include <cairo.h>

#include <cstdint>

namespace
{
// c * a / 255 rounded, as the toolkit premultiplies a picture it draws.
uint32_t Premultiplied(unsigned c, unsigned a)
{
    const unsigned t = c * a + 0x80;
    return ((t >> 8) + t) >> 8;
}

// Fills the bitmap's drawing surface with the picture's pixels; false when the surface is not one of the
// picture's size and kind.
bool FillSurface(wxBitmap& bitmap, const wxImage& image)
{
    wxMemoryDC dc(bitmap);
    auto* context = static_cast<cairo_t*>(dc.GetImpl()->GetCairoContext());
    cairo_surface_t* surface = context ? cairo_get_target(context) : nullptr;
    const bool alpha = image.HasAlpha();
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    if (!surface || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(surface) != (alpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24) ||
        cairo_image_surface_get_width(surface) != width || cairo_image_surface_get_height(surface) != height)
        return false;
    cairo_surface_flush(surface);
    unsigned char* rows = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* rgb = image.GetData();
    const unsigned char* a = alpha ? image.GetAlpha() : nullptr;
    for (int y = 0; y < height; ++y)
    {
        auto* row = reinterpret_cast<uint32_t*>(rows + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width; ++x, rgb += 3)
        {
            if (!a)
            {
                row[x] = uint32_t{rgb[0]} << 16 | uint32_t{rgb[1]} << 8 | rgb[2];
                continue;
            }
            const unsigned opacity = *a++;
            if (opacity == 255)
                row[x] = 0xFF000000u | uint32_t{rgb[0]} << 16 | uint32_t{rgb[1]} << 8 | rgb[2];
            else if (opacity != 0) // the surface starts transparent
                row[x] = uint32_t{opacity} << 24 | Premultiplied(rgb[0], opacity) << 16 |
                         Premultiplied(rgb[1], opacity) << 8 | Premultiplied(rgb[2], opacity);
        }
    }
    cairo_surface_mark_dirty(surface);
    return true;
}
} // namespace
#endif

wxBitmap DisplayBitmap(const wxImage& image)
{
    if (!image.IsOk())
        return wxNullBitmap;
#if defined(__WXGTK3__)
    // A bitmap made at its size and selected into a memory DC has a surface and nothing else: the picture
    // is written into it at once. The toolkit draws on the main thread alone.
    if (wxThread::IsMain() && !image.HasMask())
    {
        wxBitmap bitmap(image.GetSize(), image.HasAlpha() ? 32 : 24);
        if (bitmap.IsOk() && FillSurface(bitmap, image))
            return bitmap;
    }
#endif
    return wxBitmap(image);
}
