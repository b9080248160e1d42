#include "TightText.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "TextRaster.h"

namespace
{
// At most this many blank columns join a gap between letters; beyond that the glyphs widen.
const int MOST_SPACING = 2;

struct Ink
{
    int left, top, right, bottom;
};

bool FindInk(const ShapeGrid& shape, Ink& ink)
{
    ink = {shape.Left() + shape.Width(), shape.Top() + shape.Height(), -1, -1};
    for (int y = shape.Top(); y < shape.Top() + shape.Height(); ++y)
        for (int x = shape.Left(); x < shape.Left() + shape.Width(); ++x)
            if (shape.At(x, y))
            {
                ink.left = std::min(ink.left, x);
                ink.top = std::min(ink.top, y);
                ink.right = std::max(ink.right, x);
                ink.bottom = std::max(ink.bottom, y);
            }
    return ink.right >= 0;
}

// Source positions `from`..`from + count - 1` spread over `size` places, nearest position.
std::vector<int> Stretch(int from, int count, int size)
{
    std::vector<int> out(static_cast<size_t>(size));
    for (int i = 0; i < size; ++i)
        out[static_cast<size_t>(i)] = from + i * count / size;
    return out;
}

// The blank runs between inked places.
int CountGaps(const std::vector<bool>& blank)
{
    int gaps = 0;
    for (size_t i = 1; i < blank.size(); ++i)
        if (blank[i] && !blank[i - 1])
            ++gaps;
    return gaps;
}

// `size` places taken from the source positions `line`, with the blank runs between inked ones
// (`blank` tells which) lengthened evenly to fill up the size. -1 marks an added blank place.
std::vector<int> Spread(const std::vector<int>& line, const std::vector<bool>& blank, int size)
{
    const int gaps = CountGaps(blank);
    std::vector<int> out;
    const int extra = size - static_cast<int>(line.size());
    int gap = 0;
    for (size_t i = 0; i < line.size(); ++i)
    {
        out.push_back(line[i]);
        if (blank[i] && i + 1 < line.size() && !blank[i + 1])
        {
            const int add = extra / gaps + (gap < extra % gaps ? 1 : 0);
            out.insert(out.end(), static_cast<size_t>(add), -1);
            ++gap;
        }
    }
    return out;
}

// The source positions of one axis: the inked span, its gaps lengthened up to `spacing` places each (no
// limit when `spacing` is 0), stretched first as far as needed.
template <typename IsBlank> std::vector<int> Fit(int from, int count, int size, int spacing, IsBlank isBlank)
{
    std::vector<bool> blank(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        blank[static_cast<size_t>(i)] = isBlank(from + i);
    const int gaps = CountGaps(blank);
    if (gaps == 0)
        return Stretch(from, count, size);
    const int spread = spacing == 0 ? size : std::min(size, count + gaps * spacing);
    const int stretched = std::max(count, size - (spread - count));
    std::vector<int> line = Stretch(from, count, stretched);
    std::vector<bool> lineBlank(line.size());
    for (size_t i = 0; i < line.size(); ++i)
        lineBlank[i] = isBlank(line[i]);
    return Spread(line, lineBlank, size);
}
template <typename IsBlank> int Lines(const Ink& ink, IsBlank rowBlank)
{
    std::vector<bool> blank;
    for (int y = ink.top; y <= ink.bottom; ++y)
        blank.push_back(rowBlank(y));
    return CountGaps(blank) + 1;
}
} // namespace

namespace
{
// The runs of rows with ink, first and one past the last.
template <typename IsBlank> std::vector<std::pair<int, int>> Bands(int top, int bottom, IsBlank rowBlank)
{
    std::vector<std::pair<int, int>> bands;
    for (int y = top; y <= bottom; ++y)
        if (!rowBlank(y) && (bands.empty() || bands.back().second != y))
            bands.emplace_back(y, y + 1);
        else if (!rowBlank(y))
            bands.back().second = y + 1;
    return bands;
}
} // namespace

ShapeGrid Tightened(const ShapeGrid& text)
{
    ShapeGrid out(text.Left(), text.Top(), text.Width(), text.Height());
    Ink ink;
    if (!FindInk(text, ink))
    {
        out.Fill(text.Left(), text.Top(), text.Width(), text.Height());
        return out;
    }
    const auto rowBlank = [&](int y)
    {
        for (int x = ink.left; x <= ink.right; ++x)
            if (text.At(x, y))
                return false;
        return true;
    };
    const auto columnBlank = [&](int x)
    {
        for (int y = ink.top; y <= ink.bottom; ++y)
            if (text.At(x, y))
                return false;
        return true;
    };
    const int bottom = text.Top() + text.Height() - 1;
    std::vector<int> columns = Stretch(text.Left(), text.Width(), text.Width());
    if (Lines(ink, rowBlank) > 1)
    {
        // Lines of a list keep their places, in line with the screen's other texts; the first moves up to
        // the top row and the last down to the bottom row.
        auto bands = Bands(ink.top, ink.bottom, rowBlank);
        const int up = bands.front().first - text.Top(), down = bottom + 1 - bands.back().second;
        ShapeGrid moved(text.Left(), text.Top(), text.Width(), text.Height());
        for (size_t b = 0; b < bands.size(); ++b)
        {
            const int dy = b == 0 ? -up : b + 1 == bands.size() ? down : 0;
            for (int y = bands[b].first; y < bands[b].second; ++y)
                for (int x = text.Left(); x < text.Left() + text.Width(); ++x)
                    if (text.At(x, y))
                        moved.Set(x, y + dy);
        }
        if (ink.left > text.Left() || ink.right < text.Left() + text.Width() - 1)
            columns = Fit(ink.left, ink.right - ink.left + 1, text.Width(), MOST_SPACING, columnBlank);
        for (int y = text.Top(); y <= bottom; ++y)
            for (int x = 0; x < text.Width(); ++x)
                if (columns[static_cast<size_t>(x)] >= 0 && moved.At(columns[static_cast<size_t>(x)], y))
                    out.Set(text.Left() + x, y);
        return out;
    }
    const std::vector<int> rows = Fit(ink.top, ink.bottom - ink.top + 1, text.Height(), 0, rowBlank);
    columns = Fit(ink.left, ink.right - ink.left + 1, text.Width(), MOST_SPACING, columnBlank);
    for (int y = 0; y < text.Height(); ++y)
        for (int x = 0; x < text.Width(); ++x)
        {
            const int sy = rows[static_cast<size_t>(y)], sx = columns[static_cast<size_t>(x)];
            if (sy >= 0 && sx >= 0 && text.At(sx, sy))
                out.Set(text.Left() + x, text.Top() + y);
        }
    return out;
}

namespace
{
// The rows a text's own ink spans in a grid, first and one past the last; {0, 0} for none.
std::pair<int, int> InkSpan(const ShapeGrid& grid)
{
    int first = grid.Height(), last = -1;
    for (int y = 0; y < grid.Height(); ++y)
        for (int x = 0; x < grid.Width(); ++x)
            if (grid.At(x, y))
            {
                first = std::min(first, y);
                last = y;
                break;
            }
    return last < 0 ? std::pair<int, int>{0, 0} : std::pair<int, int>{first, last + 1};
}

// The text drawn so that its own ink is `height` rows high: each character's glyphs (at one size, on one
// baseline) with the columns that the whole word leaves between them, cropped to the ink's rows.
struct Letters
{
    std::vector<ShapeGrid> glyphs; // a space is an empty grid as wide as the gap it makes
    std::vector<int> gaps;         // before each glyph but the first
    int top = 0;                   // the ink's rows in the glyphs' grids
    int width = 0;                 // with the gaps
};

// `ink`: the text's own ink is `height` rows high; else the face's capitals and descenders are, and the
// letters keep the rows of the face's line.
Letters DrawLetters(const std::string& text, int height, bool ink, bool bold)
{
    static std::map<std::tuple<std::string, int, bool, bool>, Letters> known;
    const auto key = std::make_tuple(text, height, ink, bold);
    const auto found = known.find(key);
    if (found != known.end())
        return found->second;
    Letters letters;
    // the smallest nominal line height whose glyphs' ink reaches `height` rows
    for (int rows = height; rows <= height * 3 && letters.glyphs.empty(); ++rows)
    {
        const ShapeGrid word = RasterLine(text, rows, bold);
        const auto [top, bottom] = ink ? InkSpan(word) : std::pair<int, int>{0, rows};
        if (bottom - top < height)
            continue;
        if (bottom - top > height || word.Width() == 0)
            break;
        letters.top = top;
        int inked = 0, spaces = 0;
        for (char c : text)
        {
            ShapeGrid glyph = c == ' ' ? ShapeGrid(0, 0, std::max(2, height / 3), rows)
                                       : RasterLine(std::string(1, c), rows, bold);
            (c == ' ' ? spaces : inked) += glyph.Width();
            letters.glyphs.push_back(std::move(glyph));
        }
        const int gaps = static_cast<int>(letters.glyphs.size()) - 1;
        // the word's own spacing, shared out evenly
        const int spare = std::max(0, word.Width() - inked - spaces);
        for (int g = 0; g < gaps; ++g)
            letters.gaps.push_back(std::max(1, spare / std::max(1, gaps) + (g < spare % std::max(1, gaps))));
        letters.width = inked + spaces;
        for (int gap : letters.gaps)
            letters.width += gap;
    }
    return known.emplace(key, letters).first->second;
}
} // namespace

int TightNaturalWidth(const std::string& text, int height, bool ink, bool bold)
{
    const Letters letters = DrawLetters(text, height, ink, bold);
    return letters.glyphs.empty() ? -1 : letters.width;
}

ShapeGrid TightLine(const std::string& text, int width, int height, bool ink, bool bold)
{
    const Letters letters = DrawLetters(text, height, ink, bold);
    if (letters.glyphs.empty() || letters.width > width)
        return {};
    // The gaps grow by a few columns each; the letters widen by the rest, each by its share.
    const int gaps = static_cast<int>(letters.gaps.size());
    const int extra = width - letters.width;
    const int spacing = gaps == 0 ? 0 : std::min(extra / gaps, std::max(1, height / 5));
    int widen = extra - spacing * gaps;
    int inked = 0;
    for (const ShapeGrid& glyph : letters.glyphs)
        inked += glyph.Width();
    ShapeGrid line(0, 0, width, height);
    int x = 0, shared = 0, done = 0;
    for (size_t i = 0; i < letters.glyphs.size(); ++i)
    {
        if (i > 0)
            x += letters.gaps[i - 1] + spacing;
        const ShapeGrid& glyph = letters.glyphs[i];
        shared += glyph.Width();
        // the glyph's columns spread over its share of the widening, nearest column first
        const int wide = glyph.Width() + (inked > 0 ? widen * shared / inked : 0) - done;
        for (int c = 0; c < wide; ++c)
        {
            const int from = glyph.Width() > 0 ? c * glyph.Width() / wide : 0;
            for (int y = 0; y < glyph.Height(); ++y)
                if (glyph.At(from, y))
                    line.Set(x + c, y - letters.top);
        }
        done += wide - glyph.Width();
        x += wide;
    }
    // a last gap left over by rounding goes to the last letter's right edge
    if (x < width && !letters.glyphs.empty())
        for (int y = 0; y < height; ++y)
            if (line.At(x - 1, y))
                for (int c = x; c < width; ++c)
                    line.Set(c, y);
    return line;
}
