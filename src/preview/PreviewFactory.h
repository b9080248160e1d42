#pragma once

#include "theme/RgbQuad.h"

#include <wx/gdicmn.h>

#include <vector>

class CResourceImage;
class CResourceMask;
class wxColour;
class wxImage;

// One pixel of a preview buffer: the RGB data of a toolkit image.
struct tagwxRGBTRIP
{
    unsigned char red;
    unsigned char green;
    unsigned char blue;
};

// Draws the simulated phone screens. The drawing primitives below are the only code that writes a
// preview's pixels; they work on their arguments alone, on whichever thread renders, and never write
// outside the buffer. A buffer is W x H pixels, rows top to bottom. A null clip or colour draws nothing.
class PreviewFactory
{
public:
    // Alignment flags of DrawImage: centre and right horizontally, centre and bottom vertically.
    enum
    {
        ALIGN_HCENTER = 1,
        ALIGN_RIGHT = 2,
        ALIGN_VCENTER = 4,
        ALIGN_BOTTOM = 8,
    };

    // Fills the mask's shape with the colour, blended by its alpha, landing dx, dy pixels away.
    static void DrawColor(tagwxRGBTRIP* buffer, const CResourceMask* mask, const tagwxRGBQUAD* color,
                          int width, int height, int dx, int dy);
    // A linear gradient from first towards last inside the mask, over the columns (alongX) or rows
    // start to end - 1; the last colour itself is never reached; alpha is ignored.
    static void DrawFadedColor(tagwxRGBTRIP* buffer, const CResourceMask* mask, const tagwxRGBQUAD* first,
                               const tagwxRGBQUAD* last, int width, int height, int start, int end,
                               bool alongX);
    // Tints through the image clip: its black keeps the buffer, its white gives the colour.
    static void BlendColor(tagwxRGBTRIP* buffer, const CResourceImage* image, const tagwxRGBQUAD* color,
                           int width, int height);
    // Lays the image clip, recoloured by overlay with the colour, over the buffer by its alpha.
    static void ColorizeMask(tagwxRGBTRIP* buffer, const CResourceImage* image, const tagwxRGBQUAD* color,
                             int width, int height);
    // Places the picture in the mask's area at position, aligned by the flags within the element size;
    // clipToSize limits it to that size.
    static void DrawImage(tagwxRGBTRIP* buffer, const CResourceMask* mask, const wxImage& picture, int width,
                          int height, wxSize size, wxPoint position, unsigned short flags, bool clipToSize);
    // DrawImage with every picture pixel recoloured by overlay with the colour.
    static void DrawImageWithColorization(tagwxRGBTRIP* buffer, const CResourceMask* mask,
                                          const wxImage& picture, const wxColour& color, int width,
                                          int height, wxSize size, wxPoint position, unsigned short flags,
                                          bool clipToSize);
    // Pastes the source over the destination at (x, y) with alpha compositing; what falls outside the
    // destination is cut off.
    static void ImageDrawImage(wxImage& destination, const wxImage& source, int x, int y);
};

// An alpha channel from a mask picture: per pixel the mean of red, green and blue, rounded down.
// Empty for an invalid picture.
std::vector<unsigned char> CreateAlphaChannelFromMaskImage(const wxImage& picture);
