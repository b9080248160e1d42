/*
 * Pixel operations on wxImage: stretching with fixed margins, copying alpha, overlay blending with
 * a colour and a rounded corner test. The nine-slice functions map each axis on its own through
 * MapAxis and combine the two maps pixel by pixel. ApplyOverlayBlending changes a picture in
 * place, while IsOverlayBlendOf and FindOverlayColour go the other way and test which colours
 * could have turned one picture into another, using the same Overlay arithmetic.
 */
#include "foundation/ImageOps.h"

#include <algorithm>
#include <vector>

namespace
{
// For each target coordinate along one axis, the source coordinate it takes its pixel from.
std::vector<int> MapAxis(int sourceLength, int targetLength, int first, int last)
{
    // The margins must fit both lengths, and the first one takes precedence: a source of 10, a
    // target of 6 and margins of 4 and 4 leave 4 and 2.
    const int bound = std::min(sourceLength, targetLength);
    first = std::clamp(first, 0, bound);
    last = std::clamp(last, 0, bound - first);
    // For a source of 10, a target of 20 and margins 2 and 3, the middles are 5 and 15. Target 1
    // then takes source 1, target 10 takes 2 + 8 * 5 / 15 = 4, and target 19 takes 9. If the
    // target middle is 0, no coordinate reaches the division.
    const int sourceMiddle = sourceLength - first - last;
    const int targetMiddle = targetLength - first - last;

    std::vector<int> map(targetLength);
    for (int t = 0; t < targetLength; ++t)
    {
        int s;
        if (t < first)
            s = t;
        else if (t >= targetLength - last)
            s = sourceLength - (targetLength - t);
        else if (sourceMiddle > 0)
            s = first + static_cast<int>(static_cast<long long>(t - first) * sourceMiddle / targetMiddle);
        else
            s = first > 0 ? first - 1 : sourceLength - last; // no middle band to stretch: repeat the edge
        map[t] = std::clamp(s, 0, sourceLength - 1);
    }
    return map;
}

// Dark values are scaled up from black, light ones down from white: 64 with 255 gives 128, and 200
// with 0 gives 145. The result stays within 0 to 255 and never falls as c rises, which
// FindOverlayColour relies on. A p of 0 or 255 stays as it is for every c.
int Overlay(int p, int c)
{
    return p < 128 ? p * c / 127 : 255 - (255 - p) * (255 - c) / 127;
}
} // namespace

wxImage ImageOps::CreateNineSlice(const wxImage& source, const wxSize& size, const VK::Rect& margins)
{
    return CreateNineSlice(source, size, margins, wxRect(size));
}

// Draws only the pixels of part, as they would appear in the whole picture. The result has the
// size of part clipped to the whole, so it can be smaller than asked for.
wxImage ImageOps::CreateNineSlice(const wxImage& source, const wxSize& whole, const VK::Rect& margins,
                                  const wxRect& part)
{
    if (!source.IsOk() || whole.x <= 0 || whole.y <= 0)
        return wxImage();
    const wxRect shown = wxRect(whole).Intersect(part);
    if (shown.IsEmpty())
        return wxImage();
    const int sw = source.GetWidth();
    const int sh = source.GetHeight();
    // The maps cover the whole length rather than the part, so that neighbouring parts fit
    // together without a seam. Negative margins count as 0.
    const std::vector<int> xs = MapAxis(sw, whole.x, std::max(margins.left, 0), std::max(margins.right, 0));
    const std::vector<int> ys = MapAxis(sh, whole.y, std::max(margins.top, 0), std::max(margins.bottom, 0));

    const wxSize size = shown.GetSize();
    // Neither the colours nor the alpha plane start with defined values; the row loop fills both
    // completely.
    wxImage target(size, false);
    const unsigned char* src = source.GetData();
    unsigned char* dst = target.GetData();
    const unsigned char* srcAlpha = source.HasAlpha() ? source.GetAlpha() : nullptr;
    unsigned char* dstAlpha = nullptr;
    if (srcAlpha)
    {
        target.SetAlpha();
        dstAlpha = target.GetAlpha();
    }
    const size_t rowPixels = static_cast<size_t>(size.x);
    for (int y = 0; y < size.y; ++y)
    {
        unsigned char* row = dst + 3 * rowPixels * y;
        unsigned char* rowAlpha = dstAlpha ? dstAlpha + rowPixels * y : nullptr;
        // A row stretched from the same source row as the one above is that row again.
        if (y > 0 && ys[shown.y + y] == ys[shown.y + y - 1])
        {
            std::copy_n(row - 3 * rowPixels, 3 * rowPixels, row);
            if (rowAlpha)
                std::copy_n(rowAlpha - rowPixels, rowPixels, rowAlpha);
            continue;
        }
        const long rowStart = static_cast<long>(ys[shown.y + y]) * sw;
        for (int x = 0; x < size.x; ++x)
        {
            const long from = rowStart + xs[shown.x + x];
            row[3 * x] = src[3 * from];
            row[3 * x + 1] = src[3 * from + 1];
            row[3 * x + 2] = src[3 * from + 2];
            if (rowAlpha)
                rowAlpha[x] = srcAlpha[from];
        }
    }
    // Pixels are copied without mixing, so masked ones still match the mask colour exactly.
    if (source.HasMask())
        target.SetMaskColour(source.GetMaskRed(), source.GetMaskGreen(), source.GetMaskBlue());
    return target;
}

// Gives the nine-slice at twice the size, averaged down in blocks of 2 x 2, without building the
// large picture in the usual case. The margins count in pixels of the doubled size, so a margin of
// 4 covers 2 pixels of the result.
wxImage ImageOps::CreateHalvedNineSlice(const wxImage& source, const wxSize& size, const VK::Rect& margins)
{
    const wxSize doubled(size.x * 2, size.y * 2);
    // The mask colour changes which pixels count: rare enough to be drawn large and halved.
    if (!source.IsOk() || size.x <= 0 || size.y <= 0 || source.HasMask())
    {
        // Invalid input comes here as well, and CreateNineSlice answers it with an invalid image.
        const wxImage large = CreateNineSlice(source, doubled, margins);
        return large.IsOk() ? large.Scale(size.x, size.y) : wxImage();
    }
    const int sw = source.GetWidth();
    // Two entries belong to each target pixel x: 2x and 2x + 1.
    const std::vector<int> xs = MapAxis(sw, doubled.x, std::max(margins.left, 0), std::max(margins.right, 0));
    const std::vector<int> ys =
        MapAxis(source.GetHeight(), doubled.y, std::max(margins.top, 0), std::max(margins.bottom, 0));
    wxImage target(size, false);
    const unsigned char* src = source.GetData();
    const unsigned char* srcAlpha = source.HasAlpha() ? source.GetAlpha() : nullptr;
    unsigned char* dst = target.GetData();
    unsigned char* dstAlpha = nullptr;
    if (srcAlpha)
    {
        target.SetAlpha();
        dstAlpha = target.GetAlpha();
    }
    const size_t rowBytes = 3 * static_cast<size_t>(size.x);
    for (int y = 0; y < size.y; ++y)
    {
        // The block's two rows in the source; a stretched band repeats the row above.
        const long top = static_cast<long>(ys[2 * y]) * sw;
        const long bottom = static_cast<long>(ys[2 * y + 1]) * sw;
        // Both source rows must match those of the row above. A block that straddles a margin and
        // the middle differs in one of them and is averaged anew.
        if (y > 0 && ys[2 * y] == ys[2 * y - 2] && ys[2 * y + 1] == ys[2 * y - 1])
        {
            std::copy_n(dst - rowBytes, rowBytes, dst);
            // The output pointers run on through the whole picture, so a copied row has to advance
            // them just as the pixel loop would.
            dst += rowBytes;
            if (dstAlpha)
            {
                std::copy_n(dstAlpha - size.x, size.x, dstAlpha);
                dstAlpha += size.x;
            }
            continue;
        }
        for (int x = 0; x < size.x; ++x, dst += 3)
        {
            const long left = xs[2 * x];
            const long right = xs[2 * x + 1];
            // Likewise a stretched band repeats the pixel before.
            if (x > 0 && left == xs[2 * x - 2] && right == xs[2 * x - 1])
            {
                std::copy_n(dst - 3, 3, dst);
                if (dstAlpha)
                {
                    *dstAlpha = dstAlpha[-1];
                    ++dstAlpha;
                }
                continue;
            }
            // These count pixels, so they index alpha directly and colour bytes after multiplying
            // by 3.
            const long block[4] = {top + left, top + right, bottom + left, bottom + right};
            const unsigned int opacity[4] = {
                srcAlpha ? srcAlpha[block[0]] : 255u, srcAlpha ? srcAlpha[block[1]] : 255u,
                srcAlpha ? srcAlpha[block[2]] : 255u, srcAlpha ? srcAlpha[block[3]] : 255u};
            // A fully transparent pixel lends its alpha only.
            for (int c = 0; c < 3; ++c)
            {
                // The divisor is 4 even when transparent pixels add nothing: 200, 200 and two
                // transparent pixels give 100. Four times 255 divided by 4 still fits a byte.
                unsigned int sum = 0;
                for (int k = 0; k < 4; ++k)
                    sum += opacity[k] > 0 ? src[3 * block[k] + c] : 0;
                dst[c] = static_cast<unsigned char>(sum / 4);
            }
            if (dstAlpha)
                *dstAlpha++ =
                    static_cast<unsigned char>((opacity[0] + opacity[1] + opacity[2] + opacity[3]) / 4);
        }
    }
    return target;
}

void ImageOps::CopyAlpha(wxImage& target, const wxRect& rect, const wxImage& source)
{
    CopyAlpha(target, rect.x, rect.y, rect.width, rect.height, source);
}

// Writes the alpha of the source's top left part into the rectangle at x, y, clipped to both
// pictures. The colours stay as they are, and a source without alpha counts as opaque.
void ImageOps::CopyAlpha(wxImage& target, int x, int y, int width, int height, const wxImage& source)
{
    if (!target.IsOk() || !source.IsOk())
        return;
    // InitAlpha turns an existing mask into alpha, so the masked pixels outside the rectangle stay
    // transparent.
    if (!target.HasAlpha())
        target.InitAlpha();
    unsigned char* dst = target.GetAlpha();
    const unsigned char* src = source.HasAlpha() ? source.GetAlpha() : nullptr;
    const int tw = target.GetWidth();
    const int th = target.GetHeight();
    const int copyWidth = std::min(width, source.GetWidth());
    const int copyHeight = std::min(height, source.GetHeight());
    // Starts at the first source row that falls inside the target: with y = -3 that is row 3,
    // which lands on target row 0.
    for (int sy = std::max(0, -y); sy < copyHeight && y + sy < th; ++sy)
    {
        for (int sx = std::max(0, -x); sx < copyWidth && x + sx < tw; ++sx)
        {
            const unsigned char a = src ? src[sy * source.GetWidth() + sx] : 255;
            dst[(y + sy) * tw + x + sx] = a;
        }
    }
}

// Blends in place. An invalid colour leaves the picture unchanged, which matches the invalid
// colour FindOverlayColour reports for an unchanged picture.
void ImageOps::ApplyOverlayBlending(wxImage& image, const wxColour& colour)
{
    if (!image.IsOk() || !colour.IsOk())
        return;
    const int c[3] = {colour.Red(), colour.Green(), colour.Blue()};
    const bool hasMask = image.HasMask();
    const unsigned char mask[3] = {image.GetMaskRed(), image.GetMaskGreen(), image.GetMaskBlue()};
    const unsigned char* alpha = image.HasAlpha() ? image.GetAlpha() : nullptr;
    unsigned char* p = image.GetData();
    const long count = static_cast<long>(image.GetWidth()) * image.GetHeight();
    for (long i = 0; i < count; ++i, p += 3)
    {
        if (alpha && alpha[i] == 0)
            continue;
        // A masked pixel must keep its exact colour, or it would no longer match the mask and
        // would show.
        if (hasMask && std::equal(p, p + 3, mask))
            continue;
        for (int k = 0; k < 3; ++k)
            p[k] = static_cast<unsigned char>(Overlay(p[k], c[k]));
    }
}

namespace
{
// Per channel, the colour values whose overlay blend of source gives blended; -1 stands for the unchanged
// picture (no colour). False when blended is no blend of source at all.
bool PossibleOverlayColours(const wxImage& blended, const wxImage& source, std::vector<int> (&possible)[3])
{
    if (!blended.IsOk() || !source.IsOk() || blended.GetSize() != source.GetSize())
        return false;
    const unsigned char* sourceAlpha = source.HasAlpha() ? source.GetAlpha() : nullptr;
    const unsigned char* blendedAlpha = blended.HasAlpha() ? blended.GetAlpha() : nullptr;
    const bool hasMask = source.HasMask();
    const unsigned char mask[3] = {source.GetMaskRed(), source.GetMaskGreen(), source.GetMaskBlue()};
    // Each channel starts with all candidates in rising order, -1 first. The removals below keep
    // that order, so -1 is at the front for as long as the channel may be unchanged.
    for (std::vector<int>& values : possible)
    {
        values.clear();
        for (int c = -1; c < 256; ++c)
            values.push_back(c);
    }
    const unsigned char* p = source.GetData();
    const unsigned char* q = blended.GetData();
    const long count = static_cast<long>(source.GetWidth()) * source.GetHeight();
    for (long i = 0; i < count; ++i, p += 3, q += 3)
    {
        const int alpha = sourceAlpha ? sourceAlpha[i] : 255;
        // Blending leaves alpha alone, so any difference rules it out. Missing alpha counts as
        // 255, the same as an opaque plane.
        if ((blendedAlpha ? blendedAlpha[i] : 255) != alpha)
            return false;
        if (alpha == 0 || (hasMask && std::equal(p, p + 3, mask)))
            continue;
        for (int k = 0; k < 3; ++k)
        {
            std::vector<int>& values = possible[k];
            // Each visible pixel strikes out the candidates that do not explain it. A source value
            // of 100 that is still 100 keeps -1, 127 and 128. Pixels that are transparent or
            // masked strike out nothing.
            values.erase(std::remove_if(values.begin(), values.end(),
                                        [&](int c) { return (c < 0 ? p[k] : Overlay(p[k], c)) != q[k]; }),
                         values.end());
            if (values.empty())
                return false;
        }
    }
    return true;
}
} // namespace

// Judges each channel alone, so this can be true where FindOverlayColour finds no single colour.
bool ImageOps::IsOverlayBlendOf(const wxImage& blended, const wxImage& source)
{
    std::vector<int> possible[3];
    return PossibleOverlayColours(blended, source, possible);
}

bool ImageOps::FindOverlayColour(const wxImage& blended, const wxImage& source, wxColour& colour)
{
    std::vector<int> possible[3];
    if (!PossibleOverlayColours(blended, source, possible))
        return false;
    int channels[3];
    bool unchanged = true;
    for (int k = 0; k < 3; ++k)
    {
        // An unchanged picture is reported as such even if a colour near 127 would explain it too.
        unchanged = unchanged && possible[k].front() < 0;
        // The values that blend so are one run: an end of the scale it reaches (white, black), else its
        // middle is the likeliest colour.
        const auto first = std::find_if(possible[k].begin(), possible[k].end(), [](int c) { return c >= 0; });
        // With 126, 127 and 128 left the middle is 127; with two values left it is the lower. If
        // every value fits, as for a channel that is black throughout, the result is 0.
        if (first == possible[k].end())
            channels[k] = -1;
        else if (*first == 0 || possible[k].back() == 255)
            channels[k] = *first == 0 ? 0 : 255;
        else
            channels[k] = *(first + (possible[k].end() - first - 1) / 2);
    }
    if (unchanged)
    {
        colour = wxColour();
        return true;
    }
    // A channel can fit only as unchanged while another has changed. Source values 127 and 128
    // that both stay the same would need the colours 127 and 128 at once.
    if (std::find(std::begin(channels), std::end(channels), -1) != std::end(channels))
        return false;
    colour = wxColour(channels[0], channels[1], channels[2]);
    return true;
}

bool ImageOps::IsInsideRoundedRect(int x, int y, int width, int height, int radius)
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return false;
    // At most half the shorter side, so that the corner circles do not overlap.
    radius = std::clamp(radius, 0, std::min(width, height) / 2);
    // Distance from the pixel centre to the centre of the corner's circle, in half pixels.
    const int cx = x < radius ? radius : (x >= width - radius ? width - radius : -1);
    // -1 means that the coordinate lies outside the corner bands of its axis. Only a pixel in the
    // bands of both axes is in a corner and needs the circle test.
    const int cy = y < radius ? radius : (y >= height - radius ? height - radius : -1);
    if (cx < 0 || cy < 0)
        return true;
    // Doubling keeps the half-pixel centres in whole numbers. With radius 4, pixel 0, 0 has
    // distances -7 and -7, and 98 is more than 64, so it is outside; pixel 1, 1 gives 50 and is
    // inside.
    const long dx = 2L * x + 1 - 2L * cx;
    const long dy = 2L * y + 1 - 2L * cy;
    return dx * dx + dy * dy <= 4L * radius * radius;
}
