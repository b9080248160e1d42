#pragma once

#include "widgets/Rect.h"

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/image.h>

// Image helpers every skinned window draws with: nine-slice stretching of skin images, alpha
// handling, the overlay blend used to recolour images, and window-shaping pictures.
class ImageFactory
{
public:
    // The registered skin image of that name, or an invalid bitmap when there is none.
    static wxBitmap LoadSkin(const wxString& skinName);

    // The picture stretched to size by nine slices: corners copied unscaled, edges stretched along
    // their length, the centre both ways, each target pixel taking the nearest source pixel. Alpha and
    // mask colour are carried over. A margin of -1 counts as 0; margins are cut to the source and
    // target sizes. The same size gives an identical picture. An invalid source or an empty size gives
    // an invalid result.
    static wxImage CreateNineSlice(const wxImage& source, const wxSize& size, const VK::Rect& margins);
    static wxBitmap CreateNineSlice(const wxBitmap& source, const wxSize& size, const VK::Rect& margins);
    static wxBitmap CreateNineSlice(const wxString& skinName, const wxSize& size, const VK::Rect& margins);

    // Gives target an alpha channel if it has none, then copies source's alpha (255 where source has
    // none) into the rectangle whose upper-left corner source's upper-left corner is placed at. The
    // copy is cut to the rectangle, to source and to target.
    static void CopyAlpha(wxImage& target, const wxRect& rect, const wxImage& source);
    static void CopyAlpha(wxImage& target, int x, int y, int width, int height, const wxImage& source);

    // The bitmap with every alpha value set to 255.
    static wxBitmap CopyBitmapAndMakeOpaque(const wxBitmap& bitmap);
    // A black bitmap of that size whose alpha is 0 everywhere.
    static wxBitmap CreateFullyTransparentBitmap(const wxSize& size);

    // Recolours image in place with the overlay blend of each channel p with the colour's channel c:
    // p < 128 gives p * c / 127, otherwise 255 - (255 - p) * (255 - c) / 127. Pixels whose alpha is
    // 0, or that have the image's mask colour, stay unchanged.
    static void ApplyOverlayBlending(wxImage& image, const wxColour& colour);

    // The bitmap blurred (radius 5), multiplied by RGB(91, 175, 3) and cut to a rectangle with
    // corners rounded at radius 10 (outside is fully transparent).
    static wxBitmap BlurAndColorize(const wxBitmap& bitmap);

    // A white bitmap of the rectangle's size holding a black rectangle with corners rounded at
    // radius: its non-white pixels are the outline used to shape a window.
    static wxBitmap CreateChamferBitmap(const wxRect& rect, int radius);
    // Whether (x, y) lies in a width x height rectangle whose corners are rounded at radius.
    static bool IsInsideRoundedRect(int x, int y, int width, int height, int radius);
};
