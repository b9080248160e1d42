/*
 * Resizes, tiles and crops theme pictures, handing back a new wxImage each time and keeping no
 * state between calls. FitToModel applies the steps in a fixed order: tiling, halving, fitting or
 * scaling, then the final cut to the preview. The fit works on one direction only: FitToOwnSize
 * fits the height, swaps rows and columns, fits again for the width and swaps back. A size that
 * cannot be met comes out as an invalid image, which callers test with IsOk before using it.
 */
#include "preview/PreviewPictureTransforms.h"

#include "preview/PreviewFactory.h"

#include <algorithm>
#include <cstring>

namespace
{
constexpr int CANVAS_WIDTH = 240;
constexpr int CANVAS_HEIGHT = 400;
constexpr int BAND = 8;
// A picture at most this much longer than its own size is cut, not squeezed.
constexpr int CUT_LIMIT = 10;

wxImage Scaled(const wxImage& picture, int width, int height)
{
    // Halving a picture one pixel wide asks for width 0, which ends here as an invalid image.
    if (width <= 0 || height <= 0)
        return wxImage();
    return picture.Scale(width, height);
}

// The picture with rows and columns swapped, so that one fit serves both directions.
wxImage Transposed(const wxImage& picture)
{
    const int w = picture.GetWidth();
    const int h = picture.GetHeight();
    // The buffer starts uncleared because the loops below write every pixel.
    wxImage result(h, w, false);
    const unsigned char* rgb = picture.GetData();
    const unsigned char* alpha = picture.HasAlpha() ? picture.GetAlpha() : nullptr;
    if (alpha)
        result.InitAlpha();
    for (int y = 0; y < h; ++y)
    {
        for (int x = 0; x < w; ++x)
        {
            const size_t from = static_cast<size_t>(y) * w + x;
            // The result is h wide, so source column x becomes row x: with w = 3 and h = 2, pixel
            // (2, 0) moves from index 2 to index 4.
            const size_t to = static_cast<size_t>(x) * h + y;
            std::memcpy(result.GetData() + 3 * to, rgb + 3 * from, 3);
            if (alpha)
                result.GetAlpha()[to] = alpha[from];
        }
    }
    return result;
}

// Fits the picture's height to height (the width stays).
wxImage FitHeight(const wxImage& picture, int height)
{
    const int w = picture.GetWidth();
    const int h = picture.GetHeight();
    const int excess = h - height;
    // From 100 rows to 80, the middle 84 rows shrink to 64 between two bands of 8. A target of 16
    // rows or fewer leaves no room for a middle and is cut instead.
    if (excess > CUT_LIMIT && height > 2 * BAND)
    {
        const wxImage top = picture.GetSubImage(wxRect(0, 0, w, BAND));
        const wxImage middle =
            Scaled(picture.GetSubImage(wxRect(0, BAND, w, h - 2 * BAND)), w, height - 2 * BAND);
        const wxImage bottom = picture.GetSubImage(wxRect(0, h - BAND, w, BAND));
        wxImage result(w, height, true);
        PreviewFactory::ImageDrawImage(result, top, 0, 0);
        PreviewFactory::ImageDrawImage(result, middle, 0, BAND);
        PreviewFactory::ImageDrawImage(result, bottom, 0, height - BAND);
        // The bands were laid on black; each row takes back the alpha of the band it came from.
        result.InitAlpha();
        std::memset(result.GetAlpha(), 255, static_cast<size_t>(w) * height);
        const struct
        {
            const wxImage& band;
            int row;
        } bands[] = {{top, 0}, {middle, BAND}, {bottom, height - BAND}};
        for (const auto& b : bands)
        {
            if (!b.band.HasAlpha())
                continue;
            // One copy per band is enough, since each band spans the full width and its rows are
            // contiguous.
            std::memcpy(result.GetAlpha() + static_cast<size_t>(b.row) * w, b.band.GetAlpha(),
                        static_cast<size_t>(w) * b.band.GetHeight());
        }
        return result;
    }
    if (excess <= 0)
        return Scaled(picture, w, height);
    // An odd excess loses its extra row at the bottom: 7 too many drops 3 above and 4 below.
    return picture.GetSubImage(wxRect(0, excess / 2, w, height));
}
} // namespace

wxImage PreviewPictureTransforms::TileToCanvas(const wxImage& picture)
{
    const wxImage tile = picture.GetSubImage(wxRect(0, 0, std::min(picture.GetWidth(), CANVAS_WIDTH),
                                                    std::min(picture.GetHeight(), CANVAS_HEIGHT)));
    wxImage canvas(CANVAS_WIDTH, CANVAS_HEIGHT, true);
    // A tile without size would also keep the loops below from advancing.
    if (!tile.IsOk() || tile.GetWidth() <= 0 || tile.GetHeight() <= 0)
        return canvas;
    for (int y = 0; y < CANVAS_HEIGHT; y += tile.GetHeight())
        for (int x = 0; x < CANVAS_WIDTH; x += tile.GetWidth())
            PreviewFactory::ImageDrawImage(canvas, tile, x, y);
    return canvas;
}

bool PreviewPictureTransforms::IsLarge(const wxImage& picture)
{
    // Both comparisons are strict, so a picture just tiled to the canvas is not halved afterwards.
    return picture.GetWidth() > CANVAS_WIDTH && picture.GetHeight() > CANVAS_HEIGHT;
}

wxImage PreviewPictureTransforms::Halve(const wxImage& picture)
{
    return Scaled(picture, picture.GetWidth() / 2, picture.GetHeight() / 2);
}

wxImage PreviewPictureTransforms::FitToOwnSize(const wxImage& picture, const wxSize& size)
{
    if (size.x <= 0 || size.y <= 0)
        return wxImage();
    const wxImage tall = FitHeight(picture, size.y);
    if (!tall.IsOk())
        return tall;
    return Transposed(FitHeight(Transposed(tall), size.x));
}

wxImage PreviewPictureTransforms::ScaleToThreeQuarters(const wxImage& picture)
{
    // Multiplying first keeps precision: 102 gives 76, dividing first would give 75.
    return Scaled(picture, picture.GetWidth() * 3 / 4, picture.GetHeight() * 3 / 4);
}

wxImage PreviewPictureTransforms::CutToPreview(const wxImage& picture, int width, int height)
{
    wxRect keep(0, 0, picture.GetWidth(), picture.GetHeight());
    if (keep.width > width)
    {
        // The offset needs the old width, so it is set before the width is overwritten: 300 cut to
        // 240 starts at column 30.
        keep.x = (keep.width - width) / 2;
        keep.width = width;
    }
    if (keep.height > height)
    {
        keep.y = (keep.height - height) / 2;
        keep.height = height;
    }
    return picture.GetSubImage(keep);
}
