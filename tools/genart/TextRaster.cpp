#include "TextRaster.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <tuple>

#include <wx/font.h>
#include <wx/graphics.h>
#include <wx/image.h>

namespace
{
// Debian's fonts-dejavu; any sans-serif face stands in when it is missing.
const char FACE[] = "DejaVu Sans Condensed";
// The coverage from which an anti-aliased glyph pixel counts as set.
const unsigned char INK_THRESHOLD = 100;
// Capitals, an ascender and descenders: the rows a line of any text needs.
const char REFERENCE[] = "Mdgjy";
const double SMALLEST_POINT_SIZE = 3.0;
const double LARGEST_POINT_SIZE = 72.0;

// The face drawn at a point size, with its ink threshold applied: which pixels are set, relative to the
// point where the text was drawn.
struct Raster
{
    int width = 0;
    int height = 0;
    int originX = 0;
    int originY = 0;
    std::vector<unsigned char> on;

    bool At(int x, int y) const { return on[static_cast<size_t>(y) * width + x] != 0; }
};

Raster Draw(const std::string& text, double pointSize, bool bold)
{
    Raster raster;
    const int scale = static_cast<int>(pointSize * 2) + 4;
    raster.originX = scale;
    raster.originY = scale;
    raster.width = static_cast<int>(text.size() + 2) * scale * 2;
    raster.height = scale * 5;
    wxImage image(raster.width, raster.height);
    image.InitAlpha();
    std::fill_n(image.GetAlpha(), static_cast<size_t>(raster.width) * raster.height, 0);
    {
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
        if (!gc)
            throw std::runtime_error("no graphics context for text");
        wxFontInfo info(pointSize);
        info.FaceName(FACE).Family(wxFONTFAMILY_SWISS);
        if (bold)
            info.Bold();
        gc->SetFont(gc->CreateFont(wxFont(info), *wxWHITE));
        gc->DrawText(wxString::FromUTF8(text), raster.originX, raster.originY);
    }
    raster.on.resize(static_cast<size_t>(raster.width) * raster.height);
    const unsigned char* alpha = image.GetAlpha();
    for (size_t i = 0; i < raster.on.size(); ++i)
        raster.on[i] = alpha[i] >= INK_THRESHOLD ? 1 : 0;
    return raster;
}

// The first and one-past-last rows with ink, relative to the drawing origin; {0, 0} for none.
std::pair<int, int> InkRows(const Raster& raster)
{
    int first = raster.height, last = -1;
    for (int y = 0; y < raster.height; ++y)
        for (int x = 0; x < raster.width; ++x)
            if (raster.At(x, y))
            {
                first = std::min(first, y);
                last = std::max(last, y);
                break;
            }
    if (last < 0)
        return {0, 0};
    return {first - raster.originY, last + 1 - raster.originY};
}

// The largest point size whose reference ink fits the rows, with the row offset of that ink.
struct Fit
{
    double pointSize = 0;
    int inkTop = 0;
};

Fit FitRows(int height, bool bold)
{
    static std::map<std::pair<int, bool>, Fit> fits;
    const auto known = fits.find({height, bold});
    if (known != fits.end())
        return known->second;
    Fit best;
    // Half-point steps; the ink height grows with the size, so the search halves the range each time.
    int low = static_cast<int>(SMALLEST_POINT_SIZE * 2), high = static_cast<int>(LARGEST_POINT_SIZE * 2);
    while (low <= high)
    {
        const int middle = (low + high) / 2;
        const auto [top, bottom] = InkRows(Draw(REFERENCE, middle / 2.0, bold));
        if (bottom - top <= height)
        {
            best = {middle / 2.0, top};
            low = middle + 1;
        }
        else
            high = middle - 1;
    }
    fits[{height, bold}] = best;
    return best;
}

ShapeGrid DrawLine(const std::string& text, int height, bool bold)
{
    const Fit fit = FitRows(height, bold);
    if (fit.pointSize <= 0)
        return {};
    const Raster raster = Draw(text, fit.pointSize, bold);
    int first = raster.width, last = -1;
    for (int x = 0; x < raster.width; ++x)
        for (int y = 0; y < raster.height; ++y)
            if (raster.At(x, y))
            {
                first = std::min(first, x);
                last = std::max(last, x);
                break;
            }
    if (last < 0)
        return {};
    ShapeGrid line(0, 0, last + 1 - first, height);
    for (int y = 0; y < height; ++y)
    {
        const int row = raster.originY + fit.inkTop + y;
        if (row < 0 || row >= raster.height)
            continue;
        for (int x = first; x <= last; ++x)
            if (raster.At(x, row))
                line.Set(x - first, y);
    }
    return line;
}
} // namespace

ShapeGrid RasterLine(const std::string& text, int height, bool bold)
{
    // The layouts try the same words at the same heights again and again, across clips and sheets.
    static std::map<std::tuple<std::string, int, bool>, ShapeGrid> drawn;
    const auto key = std::make_tuple(text, height, bold);
    const auto known = drawn.find(key);
    if (known != drawn.end())
        return known->second;
    return drawn[key] = DrawLine(text, height, bold);
}

int InkBottom(const ShapeGrid& glyphs)
{
    for (int y = glyphs.Top() + glyphs.Height() - 1; y >= glyphs.Top(); --y)
        for (int x = glyphs.Left(); x < glyphs.Left() + glyphs.Width(); ++x)
            if (glyphs.At(x, y))
                return y - glyphs.Top() + 1;
    return 0;
}

namespace
{
// A glyph of the phone's own small face: its rows top to bottom, `width` bits each, the left column the
// highest bit.
struct PixelGlyph
{
    int width = 3;
    unsigned char rows[TALL_PIXEL_DIGIT_ROWS] = {};
};

const PixelGlyph* GlyphOf(char c, bool tall)
{
    // the one is a column narrower than the other digits, so that the teens keep apart in a narrow grid
    static const PixelGlyph digits[10] = {
        {3, {7, 5, 5, 5, 7}}, {2, {1, 3, 1, 1, 1}}, {3, {7, 1, 7, 4, 7}}, {3, {7, 1, 7, 1, 7}},
        {3, {5, 5, 7, 1, 1}}, {3, {7, 4, 7, 1, 7}}, {3, {7, 4, 7, 5, 7}}, {3, {7, 1, 1, 2, 2}},
        {3, {7, 5, 7, 5, 7}}, {3, {7, 5, 7, 1, 7}}};
    static const PixelGlyph tallDigits[10] = {
        {3, {7, 5, 5, 5, 5, 5, 7}}, {3, {2, 6, 2, 2, 2, 2, 7}}, {3, {7, 1, 1, 7, 4, 4, 7}},
        {3, {7, 1, 1, 7, 1, 1, 7}}, {3, {5, 5, 5, 7, 1, 1, 1}}, {3, {7, 4, 4, 7, 1, 1, 7}},
        {3, {7, 4, 4, 7, 5, 5, 7}}, {3, {7, 1, 1, 1, 2, 2, 2}}, {3, {7, 5, 5, 7, 5, 5, 7}},
        {3, {7, 5, 5, 7, 1, 1, 7}}};
    // the weekdays' initials over a month view's columns
    static const std::map<char, PixelGlyph> letters = {{'M', {5, {17, 27, 21, 17, 17}}},
                                                       {'T', {3, {7, 2, 2, 2, 2}}},
                                                       {'W', {5, {17, 17, 21, 27, 17}}},
                                                       {'F', {3, {7, 4, 6, 4, 4}}},
                                                       {'S', {3, {7, 4, 7, 1, 7}}}};
    static const std::map<char, PixelGlyph> tallLetters = {{'M', {5, {17, 27, 21, 21, 17, 17, 17}}},
                                                           {'T', {3, {7, 2, 2, 2, 2, 2, 2}}},
                                                           {'W', {5, {17, 17, 17, 21, 21, 27, 17}}},
                                                           {'F', {3, {7, 4, 4, 6, 4, 4, 4}}},
                                                           {'S', {3, {7, 4, 4, 7, 1, 1, 7}}}};
    if (c >= '0' && c <= '9')
        return tall ? &tallDigits[c - '0'] : &digits[c - '0'];
    const auto& face = tall ? tallLetters : letters;
    const auto letter = face.find(c);
    return letter != face.end() ? &letter->second : nullptr;
}
} // namespace

ShapeGrid PixelDigits(const std::string& digits, int rows)
{
    const bool taller = rows == TALL_PIXEL_DIGIT_ROWS;
    const int height = taller ? TALL_PIXEL_DIGIT_ROWS : PIXEL_DIGIT_ROWS;
    int width = -1;
    for (const char c : digits)
        if (const PixelGlyph* glyph = GlyphOf(c, taller))
            width += glyph->width + 1;
    ShapeGrid line(0, 0, std::max(0, width), height);
    int left = 0;
    for (const char c : digits)
    {
        const PixelGlyph* glyph = GlyphOf(c, taller);
        if (!glyph)
            continue;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < glyph->width; ++x)
                line.Set(left + x, y, (glyph->rows[y] >> (glyph->width - 1 - x)) & 1);
        left += glyph->width + 1;
    }
    return line;
}
