#pragma once

#include "foundation/Margins.h"

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/image.h>

// Helpers that work on pictures in memory, with no window: nine-slice stretching of skin pictures, alpha
// handling, the overlay blend used to recolour pictures, and the rounded-rectangle test of window shapes.
class ImageOps
{
public:
    // The picture stretched to size by nine slices: corners copied unscaled, edges stretched along
    // their length, the centre both ways, each target pixel taking the nearest source pixel. Alpha and
    // mask colour are carried over. A margin of -1 counts as 0; margins are cut to the source and
    // target sizes. The same size gives an identical picture. An invalid source or an empty size gives
    // an invalid result.
    static wxImage CreateNineSlice(const wxImage& source, const wxSize& size, const VK::Rect& margins);
    // The part of that stretched picture that lies in part (cut to size), pixel for pixel as in the whole;
    // invalid when nothing of part lies in size. The cost follows the part, not the whole size.
    static wxImage CreateNineSlice(const wxImage& source, const wxSize& size, const VK::Rect& margins,
                                   const wxRect& part);

    // The picture CreateNineSlice stretches to twice size, halved as wxImage::Scale halves it, without
    // drawing the large one (but for a source with a mask colour): each pixel takes a quarter of its 2 x 2
    // block's alpha and of its colours summed over the block's pixels that are not fully transparent,
    // rounded down. An invalid source or an empty size gives an invalid result.
    static wxImage CreateHalvedNineSlice(const wxImage& source, const wxSize& size, const VK::Rect& margins);

    // Gives target an alpha channel if it has none, then copies source's alpha (255 where source has
    // none) into the rectangle whose upper-left corner source's upper-left corner is placed at. The
    // copy is cut to the rectangle, to source and to target.
    static void CopyAlpha(wxImage& target, const wxRect& rect, const wxImage& source);
    static void CopyAlpha(wxImage& target, int x, int y, int width, int height, const wxImage& source);

    // Recolours image in place with the overlay blend of each channel p with the colour's channel c:
    // p < 128 gives p * c / 127, otherwise 255 - (255 - p) * (255 - c) / 127. Pixels whose alpha is
    // 0, or that have the image's mask colour, stay unchanged.
    static void ApplyOverlayBlending(wxImage& image, const wxColour& colour);
    // Whether blended is source, or source recoloured by ApplyOverlayBlending with one colour: the same
    // size and alpha, and each channel of every pixel that the blend changes the overlay of source's with
    // the same value.
    static bool IsOverlayBlendOf(const wxImage& blended, const wxImage& source);
    // Whether blended is source itself (colour becomes unset) or source recoloured by ApplyOverlayBlending with
    // one colour, which colour becomes: in each channel, of the values that blend so, the end of the scale
    // they reach, else their middle.
    static bool FindOverlayColour(const wxImage& blended, const wxImage& source, wxColour& colour);

    // Whether (x, y) lies in a width x height rectangle whose corners are rounded at radius.
    static bool IsInsideRoundedRect(int x, int y, int width, int height, int radius);
};
