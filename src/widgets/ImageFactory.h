#pragma once

#include "foundation/ImageOps.h"

#include <wx/bitmap.h>

// Bitmap helpers every skinned window draws with: skin images, nine-slice stretching of bitmaps and
// skins, and window-shaping pictures; the image helpers beneath them come from ImageOps.
class ImageFactory : public ImageOps
{
public:
    using ImageOps::CreateNineSlice;

    // The registered skin image of that name, or an invalid bitmap when there is none.
    static wxBitmap LoadSkin(const wxString& skinName);

    // The bitmap, or the named skin, stretched to size by nine slices as ImageOps::CreateNineSlice does.
    static wxBitmap CreateNineSlice(const wxBitmap& source, const wxSize& size, const VK::Rect& margins);
    static wxBitmap CreateNineSlice(const wxString& skinName, const wxSize& size, const VK::Rect& margins);
    // The part of the stretched bitmap that lies in part, as ImageOps::CreateNineSlice gives it. A stretch
    // asked for again while the last one of the same source, size, margins and part is still held is that
    // bitmap again: drawing on it in a memory device context gives the drawer a copy of its own.
    static wxBitmap CreateNineSlice(const wxBitmap& source, const wxSize& size, const VK::Rect& margins,
                                    const wxRect& part);

    // The bitmap with every alpha value set to 255.
    static wxBitmap CopyBitmapAndMakeOpaque(const wxBitmap& bitmap);
    // A black bitmap of that size whose alpha is 0 everywhere.
    static wxBitmap CreateFullyTransparentBitmap(const wxSize& size);

    // The bitmap blurred (radius 5), multiplied by RGB(91, 175, 3) and cut to a rectangle with
    // corners rounded at radius 10 (outside is fully transparent).
    static wxBitmap BlurAndColorize(const wxBitmap& bitmap);

    // A white bitmap of the rectangle's size holding a black rectangle with corners rounded at
    // radius: its non-white pixels are the outline used to shape a window.
    static wxBitmap CreateChamferBitmap(const wxRect& rect, int radius);
};
