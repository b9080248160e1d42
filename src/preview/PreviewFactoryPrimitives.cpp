/*
 * Combines masks, clips, colours and pictures into the pixels of a preview buffer. The routines
 * keep no state: each returns early on missing input, cuts its loops to the overlap of clip and
 * buffer, and then writes without a test per write. Both picture routines share one template that
 * works out the placement once and differs only in how a channel is recoloured. Results are cut to
 * whole numbers and not rounded, so the order of multiplications and divisions affects the exact
 * pixels. The image paste at the end works in floating point, because its destination may have
 * alpha too.
 */
#include "preview/PreviewFactory.h"

#include "preview/PreviewPicture.h"
#include "preview/Resources.h"

#include <wx/colour.h>
#include <wx/image.h>

#include <algorithm>

namespace
{
using PreviewPixels::ClipSpan;
using PreviewPixels::Span;

// All colour arithmetic is integer: v / 255 toward zero, v / 127 down (v is never negative there).
int D255(int v)
{
    // The operands here are products of two bytes or sums of such products, well within an int.
    return v / 255;
}

int D127(int v)
{
    return v / 127;
}

// Overlay of a picture channel with a colour channel.
unsigned char Overlay(int picture, int color)
{
    // Dark channels are multiplied and light ones screened. Picture 64 with colour 200 gives 12800
    // / 127 = 100; picture 200 with colour 100 gives 255 - 8525 / 127 = 188. At 127 and at 128
    // both branches give the colour itself, so there is no jump between them, and no result leaves
    // 0 to 255.
    const int v = picture < 128 ? D127(picture * color) : 255 - D127((255 - picture) * (255 - color));
    return static_cast<unsigned char>(v);
}

// Where a picture goes in the area of a mask: buffer = (dx + u, dy + v) for picture (sx + u, sy + v),
// u in [u0, u1), v in [v0, v1).
struct Placement
{
    // The destination may be negative, when the picture starts before the buffer's edge. An empty
    // range (u1 <= u0 or v1 <= v0) draws nothing.
    int dx = 0;
    int dy = 0;
    int sx = 0;
    int sy = 0;
    int u0 = 0;
    int u1 = 0;
    int v0 = 0;
    int v1 = 0;
};

// One axis of the placement: the picture's first source line and where it lands.
void PlaceAxis(int picture, int screen, int element, int position, bool centre, bool far,
               bool farKeepsElement, int& source, int& destination)
{
    // Centring wins when both flags are set.
    if (centre)
    {
        // A picture larger than the screen loses the same amount at both ends: 100 on a screen of
        // 60 starts at source 20. The position is the picture's middle, so position 80 puts a
        // picture of 100 at 30; a position below half the picture gives 0, never a negative start.
        source = screen < picture ? (picture - screen) / 2 : 0;
        destination = position >= picture / 2 ? position - picture / 2 : 0;
    }
    else if (far)
    {
        // Aligned to the far edge, a picture larger than its element shows its last part: 100 in
        // an element of 40 starts at source 60. The position counts inward from the far edge: on a
        // screen of 240 with position 10 that part lands at 240 - 40 - 10 = 190.
        source = element <= picture ? picture - element : 0;
        if (screen > picture)
            destination = screen - std::min(picture, element) - position;
        else // the bottom rule keeps the element's own height here; the right rule does not
            destination = farKeepsElement ? screen - element - position : 0;
    }
    else
    {
        // Near alignment takes the position as the start, even a negative one; the ranges in Place
        // cut what falls outside.
        source = 0;
        destination = position;
    }
}

Placement Place(const CResourceMask& mask, const Picture& picture, int width, int height, wxSize size,
                wxPoint position, unsigned short flags, bool clipToSize)
{
    Placement p;
    const int iw = picture.Width();
    const int ih = picture.Height();
    // Both axes use one rule, apart from the flag that tells right from bottom alignment when the
    // picture is at least as large as the screen.
    PlaceAxis(iw, width, size.x, position.x, flags & PreviewFactory::ALIGN_HCENTER,
              flags & PreviewFactory::ALIGN_RIGHT, false, p.sx, p.dx);
    PlaceAxis(ih, height, size.y, position.y, flags & PreviewFactory::ALIGN_VCENTER,
              flags & PreviewFactory::ALIGN_BOTTOM, true, p.sy, p.dy);

    int w;
    int h;
    // These extents do not take the source start into account, so DrawPlaced has to limit the
    // reads to what is left of the picture after it. Without clipToSize the extent is the smaller
    // of the picture and the room between its landing point and the buffer's far edge.
    if (clipToSize)
    {
        w = std::min(size.x, iw);
        h = std::min(size.y, ih);
    }
    else
    {
        w = iw + p.dx < width ? iw : width - p.dx;
        h = ih + p.dy < height ? ih : height - p.dy;
    }
    w = std::min(w, iw);
    h = std::min(h, ih);

    // The mask's box is moved into picture steps by subtracting the landing point. With dx = -5
    // and a mask starting at column 10, u0 is the largest of 0, 5 and 15, and step 15 lands on
    // column 10 again.
    p.u0 = std::max({0, -p.dx, mask.GetLeft() - p.dx});
    p.u1 = std::min(w, mask.GetLeft() + mask.GetWidth() - p.dx);
    p.v0 = std::max({0, -p.dy, mask.GetTop() - p.dy});
    p.v1 = std::min(h, mask.GetTop() + mask.GetHeight() - p.dy);
    return p;
}

// The recolour function gets a picture byte and its channel number, 0 to 2 for red, green and
// blue, and returns the byte to lay down. As a template parameter it can be compiled into the
// pixel loop.
template <typename Recolour>
void DrawPlaced(tagwxRGBTRIP* buffer, const CResourceMask* mask, const wxImage& image, int width, int height,
                wxSize size, wxPoint position, unsigned short flags, bool clipToSize, Recolour recolour)
{
    if (!buffer || !mask || !image.IsOk())
        return;
    const Picture picture(image);
    const Placement p = Place(*mask, picture, width, height, size, position, flags, clipToSize);
    for (int v = p.v0; v < p.v1; ++v)
    {
        const int y = p.dy + v;
        if (y < 0 || y >= height)
            continue;
        // Needed because the source start can leave fewer picture rows than the placement's range
        // asks for.
        const int sy = p.sy + v;
        if (sy < 0 || sy >= picture.Height())
            continue;
        // The columns that land on the buffer and the mask's row and come from inside the picture.
        const PreviewPixels::MaskRow row = PreviewPixels::MaskRowOf(*mask, y);
        // Four limits on each side, all counted in steps from the landing point: the placement,
        // the buffer, the mask's row and the picture. Dropping one would let the loop below read
        // or write out of bounds.
        const int from = std::max({p.u0, -p.dx, row.x0 - p.dx, -p.sx});
        const int to = std::min({p.u1, width - p.dx, row.x1 - p.dx, picture.Width() - p.sx});
        tagwxRGBTRIP* line = &buffer[static_cast<size_t>(y) * width];
        // The runs are in buffer columns, hence the added dx; the loop subtracts it again to find
        // the picture column.
        row.ForEachRun(p.dx + from, p.dx + to,
                       [&](int start, int end)
                       {
                           for (int x = start; x < end; ++x)
                               picture.Composite(p.sx + x - p.dx, sy, line[x], recolour);
                       });
    }
}
} // namespace

void PreviewFactory::DrawColor(tagwxRGBTRIP* buffer, const CResourceMask* mask, const tagwxRGBQUAD* color,
                               int width, int height, int dx, int dy)
{
    // A colour of alpha 0 would leave every pixel as it is, so the walk over the mask is saved.
    if (!buffer || !mask || !color || color->alpha == 0)
        return;
    const int a = color->alpha;
    const unsigned char rgb[3] = {color->red, color->green, color->blue};
    // The clip is tested at the unshifted point; rows and columns whose paint would leave the buffer are
    // not visited.
    const Span clip = ClipSpan(*mask, width, height);
    // The limits are set for the mask column j, while the paint lands on dx + j. With a width of
    // 100 and dx = 1 the last column visited is 98, which paints 99; with dx = -3 the first is 3,
    // which paints 0.
    const int j0 = std::max(clip.x0, -dx);
    const int j1 = std::min(clip.x1, width - dx);
    const int i0 = std::max(clip.y0, -dy);
    const int i1 = std::min(clip.y1, height - dy);
    const tagwxRGBTRIP opaque{rgb[0], rgb[1], rgb[2]};
    // The colour's share is the same for all pixels, so it is multiplied once before the loops.
    const int weighted[3] = {rgb[0] * a, rgb[1] * a, rgb[2] * a};
    for (int i = i0; i < i1; ++i)
    {
        const PreviewPixels::MaskRow row = PreviewPixels::MaskRowOf(*mask, i);
        const int from = std::max(j0, row.x0);
        const int to = std::min(j1, row.x1);
        // The mask is read in row i but the paint goes to row dy + i; the row limits above keep
        // that inside the buffer.
        tagwxRGBTRIP* line = &buffer[static_cast<size_t>(dy + i) * width];
        row.ForEachRun(from, to,
                       [&](int start, int end)
                       {
                           if (a == 255)
                           {
                               // The blend below would give exactly the colour at full alpha, so a
                               // run can be filled at once.
                               std::fill(line + dx + start, line + dx + end, opaque);
                               return;
                           }
                           for (int j = start; j < end; ++j)
                           {
                               unsigned char* target = &line[dx + j].red;
                               for (int c = 0; c < 3; ++c)
                                   target[c] =
                                       static_cast<unsigned char>(D255(weighted[c] + target[c] * (255 - a)));
                           }
                       });
    }
}

void PreviewFactory::DrawFadedColor(tagwxRGBTRIP* buffer, const CResourceMask* mask,
                                    const tagwxRGBQUAD* first, const tagwxRGBQUAD* last, int width,
                                    int height, int start, int end, bool alongX)
{
    if (!buffer || !mask || !first || !last)
        return;
    const int n = end - start;
    // An empty or reversed range draws nothing, which also keeps the divisions by n away from
    // zero.
    if (n <= 0)
        return;
    const Span clip = ClipSpan(*mask, width, height);
    for (int k = 0; k < n; ++k)
    {
        // The shade depends on the distance from start even when part of the range is off the
        // clip, so clipping does not shift the gradient. From red 0 to 200 in 4 lines the shades
        // are 0, 50, 100 and 150. Multiplying before dividing matters, as k / n alone would be 0
        // throughout.
        const tagwxRGBTRIP shade{
            static_cast<unsigned char>(first->red + (last->red - first->red) * k / n),
            static_cast<unsigned char>(first->green + (last->green - first->green) * k / n),
            static_cast<unsigned char>(first->blue + (last->blue - first->blue) * k / n)};
        const int line = start + k;
        // A strip one pixel thick, spanning the clip's full height or width. A line outside the
        // clip gives an empty loop below, so start and end may lie off the screen.
        const Span span =
            alongX ? Span{line, clip.y0, line + 1, clip.y1} : Span{clip.x0, line, clip.x1, line + 1};
        for (int y = std::max(span.y0, clip.y0); y < std::min(span.y1, clip.y1); ++y)
        {
            const PreviewPixels::MaskRow row = PreviewPixels::MaskRowOf(*mask, y);
            for (int x = std::max(span.x0, clip.x0); x < std::min(span.x1, clip.x1); ++x)
            {
                // The shade replaces the pixel outright.
                if (row.Unmasked(x))
                    buffer[static_cast<size_t>(y) * width + x] = shade;
            }
        }
    }
}

// Each channel of the clip is a weight for the same channel of the buffer, so a coloured clip
// tints red, green and blue by different amounts. The clip's alpha is not read.
void PreviewFactory::BlendColor(tagwxRGBTRIP* buffer, const CResourceImage* image, const tagwxRGBQUAD* color,
                                int width, int height)
{
    if (!buffer || !image || !color)
        return;
    const int rgb[3] = {color->red, color->green, color->blue};
    const Span clip = ClipSpan(*image, width, height);
    // Where the clip is black (off the sheet too) the buffer stays.
    for (int y = clip.y0; y < clip.y1; ++y)
    {
        const PreviewPixels::ImageRow row = PreviewPixels::ImageRowOf(*image, y);
        for (int x = std::max(clip.x0, row.x0); x < std::min(clip.x1, row.x1); ++x)
        {
            const unsigned char* s = row.Pixel(x);
            unsigned char* target = &buffer[static_cast<size_t>(y) * width + x].red;
            // The two shares are cut separately, which can lose one level: weight 128 with buffer
            // and colour both at 100 gives 49 + 50 = 99. The sum cannot pass 255.
            for (int c = 0; c < 3; ++c)
                target[c] = static_cast<unsigned char>(D255((255 - s[c]) * target[c]) + D255(s[c] * rgb[c]));
        }
    }
}

// Unlike BlendColor, the clip's brightness shapes the new colour and its alpha alone decides how
// much of the buffer remains.
void PreviewFactory::ColorizeMask(tagwxRGBTRIP* buffer, const CResourceImage* image,
                                  const tagwxRGBQUAD* color, int width, int height)
{
    if (!buffer || !image || !color)
        return;
    const int rgb[3] = {color->red, color->green, color->blue};
    const Span clip = ClipSpan(*image, width, height);
    for (int y = clip.y0; y < clip.y1; ++y)
    {
        const PreviewPixels::ImageRow row = PreviewPixels::ImageRowOf(*image, y);
        for (int x = std::max(clip.x0, row.x0); x < std::min(clip.x1, row.x1); ++x)
        {
            const int a = row.Alpha(x);
            // Skips the recolouring where nothing would show.
            if (a == 0)
                continue;
            const unsigned char* s = row.Pixel(x);
            unsigned char* target = &buffer[static_cast<size_t>(y) * width + x].red;
            for (int c = 0; c < 3; ++c)
            {
                const unsigned char v = Overlay(s[c], rgb[c]);
                // Full alpha stores the recoloured channel directly, so nothing of the buffer can
                // show through.
                target[c] = a == 255 ? v : PreviewPixels::AlphaBlend(target[c], v, a);
            }
        }
    }
}

void PreviewFactory::DrawImage(tagwxRGBTRIP* buffer, const CResourceMask* mask, const wxImage& picture,
                               int width, int height, wxSize size, wxPoint position, unsigned short flags,
                               bool clipToSize)
{
    // The recolour function returns the picture's byte unchanged; the channel number is not
    // needed.
    DrawPlaced(buffer, mask, picture, width, height, size, position, flags, clipToSize,
               [](unsigned char s, int) { return s; });
}

void PreviewFactory::DrawImageWithColorization(tagwxRGBTRIP* buffer, const CResourceMask* mask,
                                               const wxImage& picture, const wxColour& color, int width,
                                               int height, wxSize size, wxPoint position,
                                               unsigned short flags, bool clipToSize)
{
    // The colour's own alpha is not used: the picture decides what is covered. The lambda holds
    // this array by reference, which is sound because DrawPlaced is done with it before returning.
    const int rgb[3] = {color.Red(), color.Green(), color.Blue()};
    DrawPlaced(buffer, mask, picture, width, height, size, position, flags, clipToSize,
               [&rgb](unsigned char s, int channel) { return Overlay(s, rgb[channel]); });
}

void PreviewFactory::ImageDrawImage(wxImage& destination, const wxImage& source, int x, int y)
{
    if (!destination.IsOk() || !source.IsOk())
        return;
    // The ranges count source pixels. Pasting at x = -4 starts at source column 4; a source wholly
    // outside gives an empty range and changes nothing.
    const int u0 = std::max(0, -x);
    const int v0 = std::max(0, -y);
    const int u1 = std::min(source.GetWidth(), destination.GetWidth() - x);
    const int v1 = std::min(source.GetHeight(), destination.GetHeight() - y);
    unsigned char* dRgb = destination.GetData();
    // An image without an alpha channel counts as opaque. The destination gains no channel here,
    // so its result then stays opaque.
    unsigned char* dAlpha = destination.HasAlpha() ? destination.GetAlpha() : nullptr;
    const unsigned char* sRgb = source.GetData();
    const unsigned char* sAlpha = source.HasAlpha() ? source.GetAlpha() : nullptr;
    // Half a millionth absorbs the rounding of the floating-point terms before truncation.
    const double nudge = 1e-6;
    for (int v = v0; v < v1; ++v)
    {
        for (int u = u0; u < u1; ++u)
        {
            const size_t s = static_cast<size_t>(v) * source.GetWidth() + u;
            const size_t d = static_cast<size_t>(y + v) * destination.GetWidth() + x + u;
            const double fD = (dAlpha ? dAlpha[d] : 255) / 255.0;
            const double fS = (sAlpha ? sAlpha[s] : 255) / 255.0;
            // The combined cover of both layers. An opaque source or destination makes it 1; over
            // a fully transparent destination it equals the source's alpha, and the division below
            // gives back the source's colour unweakened.
            const double g = fS + fD * (1 - fS);
            for (int c = 0; c < 3; ++c)
            {
                // Where both layers are fully transparent there is no colour to weigh, and the
                // test avoids dividing by zero. The destination's old alpha is used for all three
                // channels, so it must not be overwritten until after this loop.
                const double value =
                    g == 0 ? 0 : (sRgb[3 * s + c] * fS + dRgb[3 * d + c] * fD * (1 - fS)) / g;
                // The cast cuts the fraction off, so a value that should be 200 but came out a
                // hair below would become 199 without the nudge.
                dRgb[3 * d + c] = static_cast<unsigned char>(std::min(255.0, value + nudge));
            }
            if (dAlpha)
                dAlpha[d] = static_cast<unsigned char>(std::min(255.0, 255 * g + nudge));
        }
    }
}

std::vector<unsigned char> CreateAlphaChannelFromMaskImage(const wxImage& picture)
{
    if (!picture.IsOk())
        return {};
    const size_t count = static_cast<size_t>(picture.GetWidth()) * picture.GetHeight();
    // One byte for each pixel, row after row, the same layout as the alpha plane of a wxImage.
    std::vector<unsigned char> alpha(count);
    const unsigned char* rgb = picture.GetData();
    // The sum is formed as an int and cannot overflow a byte before the division. White gives 255,
    // black 0, and 255, 255, 254 gives 764 / 3 = 254.
    for (size_t i = 0; i < count; ++i)
        alpha[i] = static_cast<unsigned char>((rgb[3 * i] + rgb[3 * i + 1] + rgb[3 * i + 2]) / 3);
    return alpha;
}
