#pragma once

#include "preview/PreviewFactory.h"

#include "preview/Resources.h"

#include <wx/image.h>

#include <algorithm>
#include <cstddef>

// Pixel helpers shared by the drawing primitives and the drawing steps of the previews.
namespace PreviewPixels
{
// A value v blended into a buffer channel b by alpha a: b + (a * (v - b)) / 255, the division toward zero.
inline unsigned char AlphaBlend(int buffer, int value, int alpha)
{
    return static_cast<unsigned char>(buffer + alpha * (value - buffer) / 255);
}

// Lays a value onto a buffer pixel by alpha: 255 copies, 0 leaves, anything between blends each channel.
inline void Lay(tagwxRGBTRIP& target, const unsigned char* value, int alpha)
{
    if (alpha == 0)
        return;
    if (alpha == 255)
    {
        target = tagwxRGBTRIP{value[0], value[1], value[2]};
        return;
    }
    target.red = AlphaBlend(target.red, value[0], alpha);
    target.green = AlphaBlend(target.green, value[1], alpha);
    target.blue = AlphaBlend(target.blue, value[2], alpha);
}

// The pixels of a loop: a rectangle of the buffer, [x0, x1) x [y0, y1).
struct Span
{
    int x0;
    int y0;
    int x1;
    int y1;
};

// The part of a width x height buffer a clip covers; nothing outside it can be drawn.
inline Span ClipSpan(const CResourceClip& clip, int width, int height)
{
    const long long right = static_cast<long long>(clip.GetLeft()) + clip.GetWidth();
    const long long bottom = static_cast<long long>(clip.GetTop()) + clip.GetHeight();
    return Span{std::max(0, clip.GetLeft()), std::max(0, clip.GetTop()),
                static_cast<int>(std::min<long long>(width, right)),
                static_cast<int>(std::min<long long>(height, bottom))};
}

// Where row y of a clip lies on a sheet of that size: the screen columns [x0, x1) of the row that are on
// both the clip and the sheet, the sheet row sy and the sheet column sx0 of column x0. False when there are
// none.
inline bool SheetRow(const CResourceClip& clip, int y, int sheetWidth, int sheetHeight, int& sy, int& sx0,
                     int& x0, int& x1)
{
    const long long row = static_cast<long long>(clip.GetSheetTop()) + y - clip.GetTop();
    if (y < clip.GetTop() || y - clip.GetTop() >= clip.GetHeight() || row < 0 || row >= sheetHeight)
        return false;
    // Screen column x lies at sheet column sheetLeft + x - left.
    const long long shift = static_cast<long long>(clip.GetSheetLeft()) - clip.GetLeft();
    const long long from = std::max<long long>(clip.GetLeft(), -shift);
    const long long to =
        std::min<long long>(static_cast<long long>(clip.GetLeft()) + clip.GetWidth(), sheetWidth - shift);
    if (from >= to)
        return false;
    sy = static_cast<int>(row);
    sx0 = static_cast<int>(from + shift);
    x0 = static_cast<int>(from);
    x1 = static_cast<int>(to);
    return true;
}

// One row of a mask clip as the drawing loops read it, without a call per pixel: screen pixel (x, y) is
// drawable when x0 <= x < x1 and At(x), the answer of CResourceMask::Unmasked.
struct MaskRow
{
    const unsigned char* bits = nullptr; // the sheet row's
    int sx0 = 0;                         // the sheet column of x0
    int x0 = 0;
    int x1 = 0;

    // Column x, which must lie in [x0, x1).
    bool At(int x) const { return CMaskPlane::Test(bits, sx0 + x - x0); }
    bool Unmasked(int x) const { return x >= x0 && x < x1 && At(x); }
    // Calls visit(start, end) for every run of drawable columns in [from, to), left to right, eight columns
    // of the sheet at a time where they are all alike.
    template <typename Visit> void ForEachRun(int from, int to, Visit visit) const
    {
        from = std::max(from, x0);
        to = std::min(to, x1);
        int x = from;
        while (x < to)
        {
            // Past the clear columns.
            int bit = sx0 + x - x0;
            unsigned rest = static_cast<unsigned>(bits[bit >> 3]) >> (bit & 7);
            if (rest == 0)
            {
                x += 8 - (bit & 7);
                continue;
            }
            x += __builtin_ctz(rest);
            if (x >= to)
                return;
            // Along the set ones.
            const int start = x;
            while (x < to)
            {
                bit = sx0 + x - x0;
                const int left = 8 - (bit & 7);
                const unsigned clear =
                    ~(static_cast<unsigned>(bits[bit >> 3]) >> (bit & 7)) & ((1u << left) - 1);
                if (clear == 0)
                {
                    x += left;
                    continue;
                }
                x += __builtin_ctz(clear);
                break;
            }
            visit(start, std::min(x, to));
        }
    }
};

// The row y of the mask clip on the current mask sheet; empty where the row is off the clip or the sheet.
inline MaskRow MaskRowOf(const CResourceClip& mask, int y)
{
    CResources::AwaitSheets();
    const CResources::MaskResource& sheet = CResources::m_maskResource;
    MaskRow row;
    int sy;
    if (sheet.data && SheetRow(mask, y, sheet.width, sheet.height, sy, row.sx0, row.x0, row.x1))
        row.bits = sheet.data + static_cast<size_t>(sy) * sheet.stride;
    else
        row.x0 = row.x1 = 0;
    return row;
}

// One row of an image clip on the current image sheet: the columns [x0, x1) where the clip has pixels, with
// their colour and alpha as CResourceImage::GetPixel and GetAlpha give them; outside the columns the clip
// is black and transparent.
struct ImageRow
{
    const unsigned char* rgb = nullptr;
    const unsigned char* alpha = nullptr; // null when the sheet has no alpha channel
    const CResources::ImageResource* sheet = nullptr;
    int x0 = 0;
    int x1 = 0;

    const unsigned char* Pixel(int x) const { return rgb + 3 * static_cast<size_t>(x - x0); }
    unsigned char Alpha(int x) const
    {
        if (alpha)
            return alpha[x - x0];
        const unsigned char* p = Pixel(x);
        if (sheet->hasMask && p[0] == sheet->maskRed && p[1] == sheet->maskGreen && p[2] == sheet->maskBlue)
            return 0;
        return 255;
    }
};

inline ImageRow ImageRowOf(const CResourceClip& image, int y)
{
    CResources::AwaitSheets();
    const CResources::ImageResource& sheet = CResources::m_imageResource;
    ImageRow row;
    int sy, sx0;
    if (!sheet.data || !SheetRow(image, y, sheet.width, sheet.height, sy, sx0, row.x0, row.x1))
    {
        row.x0 = row.x1 = 0;
        return row;
    }
    const size_t first = static_cast<size_t>(sy) * sheet.width + sx0;
    row.rgb = sheet.data + 3 * first;
    row.alpha = sheet.alpha ? sheet.alpha + first : nullptr;
    row.sheet = &sheet;
    return row;
}
} // namespace PreviewPixels

// Read access to a source picture and the composite of its pixels onto a preview buffer: by the
// picture's alpha channel, else its mask colour (that colour is left out), else opaque. Holds the
// picture's data only while the picture lives; never copies the picture's handle, so a picture shared
// with the theme may be read from any thread.
class Picture
{
public:
    explicit Picture(const wxImage& image)
        : m_rgb(image.GetData()), m_alpha(image.HasAlpha() ? image.GetAlpha() : nullptr),
          m_masked(!m_alpha && image.HasMask()), m_maskRed(image.GetMaskRed()),
          m_maskGreen(image.GetMaskGreen()), m_maskBlue(image.GetMaskBlue()), m_width(image.GetWidth()),
          m_height(image.GetHeight())
    {
    }

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    // Lays pixel (x, y), turned into v by recolour, onto the buffer pixel.
    template <typename Recolour> void Composite(int x, int y, tagwxRGBTRIP& target, Recolour recolour) const
    {
        const size_t index = static_cast<size_t>(y) * m_width + x;
        const unsigned char* s = m_rgb + 3 * index;
        if (m_masked && s[0] == m_maskRed && s[1] == m_maskGreen && s[2] == m_maskBlue)
            return;
        const int a = m_alpha ? m_alpha[index] : 255;
        if (a == 0)
            return;
        const unsigned char v[3] = {recolour(s[0], 0), recolour(s[1], 1), recolour(s[2], 2)};
        PreviewPixels::Lay(target, v, a);
    }

    // Lays pixel (x, y) as it is onto the buffer pixel.
    void Composite(int x, int y, tagwxRGBTRIP& target) const
    {
        Composite(x, y, target, [](unsigned char s, int) { return s; });
    }

    // The red, green and blue of pixel (x, y).
    const unsigned char* Rgb(int x, int y) const
    {
        return m_rgb + 3 * (static_cast<size_t>(y) * m_width + x);
    }

private:
    const unsigned char* m_rgb;
    const unsigned char* m_alpha;
    bool m_masked;
    unsigned char m_maskRed;
    unsigned char m_maskGreen;
    unsigned char m_maskBlue;
    int m_width;
    int m_height;
};
