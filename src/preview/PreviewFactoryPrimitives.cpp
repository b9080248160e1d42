#include "preview/PreviewFactory.h"

#include "preview/Resources.h"

#include <wx/colour.h>
#include <wx/image.h>

#include <algorithm>

namespace
{
// All colour arithmetic is integer: v / 255 toward zero, v / 127 down (v is never negative there).
int D255(int v)
{
    return v / 255;
}

int D127(int v)
{
    return v / 127;
}

// Overlay of a picture channel with a colour channel.
unsigned char Overlay(int picture, int color)
{
    const int v = picture < 128 ? D127(picture * color) : 255 - D127((255 - picture) * (255 - color));
    return static_cast<unsigned char>(v);
}

unsigned char AlphaBlend(int buffer, int value, int alpha)
{
    return static_cast<unsigned char>(buffer + D255(alpha * (value - buffer)));
}

// The pixels of a loop: a rectangle of the buffer, [x0, x1) x [y0, y1).
struct Span
{
    int x0;
    int y0;
    int x1;
    int y1;
};

// The part of the buffer a clip covers; nothing outside it can be drawn.
Span ClipSpan(const CResourceClip& clip, int width, int height)
{
    const long long right = static_cast<long long>(clip.GetLeft()) + clip.GetWidth();
    const long long bottom = static_cast<long long>(clip.GetTop()) + clip.GetHeight();
    return Span{std::max(0, clip.GetLeft()), std::max(0, clip.GetTop()),
                static_cast<int>(std::min<long long>(width, right)),
                static_cast<int>(std::min<long long>(height, bottom))};
}

// Read access to a source picture and the composite of its pixels onto the buffer.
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
        if (a == 255)
        {
            target = tagwxRGBTRIP{v[0], v[1], v[2]};
            return;
        }
        target.red = AlphaBlend(target.red, v[0], a);
        target.green = AlphaBlend(target.green, v[1], a);
        target.blue = AlphaBlend(target.blue, v[2], a);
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

// Where a picture goes in the area of a mask: buffer = (dx + u, dy + v) for picture (sx + u, sy + v),
// u in [u0, u1), v in [v0, v1).
struct Placement
{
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
    if (centre)
    {
        source = screen < picture ? (picture - screen) / 2 : 0;
        destination = position >= picture / 2 ? position - picture / 2 : 0;
    }
    else if (far)
    {
        source = element <= picture ? picture - element : 0;
        if (screen > picture)
            destination = screen - std::min(picture, element) - position;
        else // the bottom rule keeps the element's own height here; the right rule does not
            destination = farKeepsElement ? screen - element - position : 0;
    }
    else
    {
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
    PlaceAxis(iw, width, size.x, position.x, flags & PreviewFactory::ALIGN_HCENTER,
              flags & PreviewFactory::ALIGN_RIGHT, false, p.sx, p.dx);
    PlaceAxis(ih, height, size.y, position.y, flags & PreviewFactory::ALIGN_VCENTER,
              flags & PreviewFactory::ALIGN_BOTTOM, true, p.sy, p.dy);

    int w;
    int h;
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

    p.u0 = std::max({0, -p.dx, mask.GetLeft() - p.dx});
    p.u1 = std::min(w, mask.GetLeft() + mask.GetWidth() - p.dx);
    p.v0 = std::max({0, -p.dy, mask.GetTop() - p.dy});
    p.v1 = std::min(h, mask.GetTop() + mask.GetHeight() - p.dy);
    return p;
}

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
        for (int u = p.u0; u < p.u1; ++u)
        {
            const int x = p.dx + u;
            if (x < 0 || x >= width || !mask->Unmasked(x, y) || !picture.Contains(p.sx + u, p.sy + v))
                continue;
            picture.Composite(p.sx + u, p.sy + v, buffer[static_cast<size_t>(y) * width + x], recolour);
        }
    }
}
} // namespace

void PreviewFactory::DrawColor(tagwxRGBTRIP* buffer, const CResourceMask* mask, const tagwxRGBQUAD* color,
                               int width, int height, int dx, int dy)
{
    if (!buffer || !mask || !color || color->alpha == 0)
        return;
    const int a = color->alpha;
    const unsigned char rgb[3] = {color->red, color->green, color->blue};
    // The clip is tested at the unshifted point; rows and columns whose paint would leave the buffer are
    // not visited.
    const Span clip = ClipSpan(*mask, width, height);
    const int j0 = std::max(clip.x0, -dx);
    const int j1 = std::min(clip.x1, width - dx);
    const int i0 = std::max(clip.y0, -dy);
    const int i1 = std::min(clip.y1, height - dy);
    for (int i = i0; i < i1; ++i)
    {
        for (int j = j0; j < j1; ++j)
        {
            if (!mask->Unmasked(j, i))
                continue;
            unsigned char* target = &buffer[static_cast<size_t>(dy + i) * width + dx + j].red;
            for (int c = 0; c < 3; ++c)
                target[c] =
                    a == 255 ? rgb[c] : static_cast<unsigned char>(D255(rgb[c] * a + target[c] * (255 - a)));
        }
    }
}

void PreviewFactory::DrawFadedColor(tagwxRGBTRIP* buffer, const CResourceMask* mask,
                                    const tagwxRGBQUAD* first, const tagwxRGBQUAD* last, int width,
                                    int height, int start, int end, bool alongX)
{
    if (!buffer || !mask || !first || !last)
        return;
    const int n = end - start;
    if (n <= 0)
        return;
    const Span clip = ClipSpan(*mask, width, height);
    for (int k = 0; k < n; ++k)
    {
        const tagwxRGBTRIP shade{
            static_cast<unsigned char>(first->red + (last->red - first->red) * k / n),
            static_cast<unsigned char>(first->green + (last->green - first->green) * k / n),
            static_cast<unsigned char>(first->blue + (last->blue - first->blue) * k / n)};
        const int line = start + k;
        const Span span =
            alongX ? Span{line, clip.y0, line + 1, clip.y1} : Span{clip.x0, line, clip.x1, line + 1};
        for (int y = std::max(span.y0, clip.y0); y < std::min(span.y1, clip.y1); ++y)
        {
            for (int x = std::max(span.x0, clip.x0); x < std::min(span.x1, clip.x1); ++x)
            {
                if (mask->Unmasked(x, y))
                    buffer[static_cast<size_t>(y) * width + x] = shade;
            }
        }
    }
}

void PreviewFactory::BlendColor(tagwxRGBTRIP* buffer, const CResourceImage* image, const tagwxRGBQUAD* color,
                                int width, int height)
{
    if (!buffer || !image || !color)
        return;
    const int rgb[3] = {color->red, color->green, color->blue};
    const Span clip = ClipSpan(*image, width, height);
    for (int y = clip.y0; y < clip.y1; ++y)
    {
        for (int x = clip.x0; x < clip.x1; ++x)
        {
            const unsigned char* s = image->GetPixel(x, y);
            unsigned char* target = &buffer[static_cast<size_t>(y) * width + x].red;
            for (int c = 0; c < 3; ++c)
                target[c] = static_cast<unsigned char>(D255((255 - s[c]) * target[c]) + D255(s[c] * rgb[c]));
        }
    }
}

void PreviewFactory::ColorizeMask(tagwxRGBTRIP* buffer, const CResourceImage* image,
                                  const tagwxRGBQUAD* color, int width, int height)
{
    if (!buffer || !image || !color)
        return;
    const int rgb[3] = {color->red, color->green, color->blue};
    const Span clip = ClipSpan(*image, width, height);
    for (int y = clip.y0; y < clip.y1; ++y)
    {
        for (int x = clip.x0; x < clip.x1; ++x)
        {
            const int a = image->GetAlpha(x, y);
            if (a == 0)
                continue;
            const unsigned char* s = image->GetPixel(x, y);
            unsigned char* target = &buffer[static_cast<size_t>(y) * width + x].red;
            for (int c = 0; c < 3; ++c)
            {
                const unsigned char v = Overlay(s[c], rgb[c]);
                target[c] = a == 255 ? v : AlphaBlend(target[c], v, a);
            }
        }
    }
}

void PreviewFactory::DrawImage(tagwxRGBTRIP* buffer, const CResourceMask* mask, const wxImage& picture,
                               int width, int height, wxSize size, wxPoint position, unsigned short flags,
                               bool clipToSize)
{
    DrawPlaced(buffer, mask, picture, width, height, size, position, flags, clipToSize,
               [](unsigned char s, int) { return s; });
}

void PreviewFactory::DrawImageWithColorization(tagwxRGBTRIP* buffer, const CResourceMask* mask,
                                               const wxImage& picture, const wxColour& color, int width,
                                               int height, wxSize size, wxPoint position,
                                               unsigned short flags, bool clipToSize)
{
    const int rgb[3] = {color.Red(), color.Green(), color.Blue()};
    DrawPlaced(buffer, mask, picture, width, height, size, position, flags, clipToSize,
               [&rgb](unsigned char s, int channel) { return Overlay(s, rgb[channel]); });
}

void PreviewFactory::ImageDrawImage(wxImage& destination, const wxImage& source, int x, int y)
{
    if (!destination.IsOk() || !source.IsOk())
        return;
    const int u0 = std::max(0, -x);
    const int v0 = std::max(0, -y);
    const int u1 = std::min(source.GetWidth(), destination.GetWidth() - x);
    const int v1 = std::min(source.GetHeight(), destination.GetHeight() - y);
    unsigned char* dRgb = destination.GetData();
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
            const double g = fS + fD * (1 - fS);
            for (int c = 0; c < 3; ++c)
            {
                const double value =
                    g == 0 ? 0 : (sRgb[3 * s + c] * fS + dRgb[3 * d + c] * fD * (1 - fS)) / g;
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
    std::vector<unsigned char> alpha(count);
    const unsigned char* rgb = picture.GetData();
    for (size_t i = 0; i < count; ++i)
        alpha[i] = static_cast<unsigned char>((rgb[3 * i] + rgb[3 * i + 1] + rgb[3 * i + 2]) / 3);
    return alpha;
}
