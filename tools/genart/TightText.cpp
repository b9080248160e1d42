#include "TightText.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "TextRaster.h"

namespace
{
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

// The blank runs between inked places.
int CountGaps(const std::vector<bool>& blank)
{
    int gaps = 0;
    for (size_t i = 1; i < blank.size(); ++i)
        if (blank[i] && !blank[i - 1])
            ++gaps;
    return gaps;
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
    Ink ink;
    if (!FindInk(text, ink))
    {
        ShapeGrid out(text.Left(), text.Top(), text.Width(), text.Height());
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
    if (Lines(ink, rowBlank) == 1)
        return text;
    // Lines of a list keep their places, in line with the screen's other texts; the first moves up to the
    // top row and the last down to the bottom row. No glyph is stretched.
    const int bottom = text.Top() + text.Height() - 1;
    const auto bands = Bands(ink.top, ink.bottom, rowBlank);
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
    return moved;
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
    int size = 0;                  // the face's line height the glyphs were drawn at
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
        letters.size = rows;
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

int MostTracking(int height)
{
    return std::max(1, height / 8);
}

TightMeasure MeasureTight(const std::string& text, int height, bool ink, bool bold)
{
    const Letters letters = DrawLetters(text, height, ink, bold);
    if (letters.glyphs.empty())
        return {};
    return {letters.width, static_cast<int>(letters.gaps.size()), letters.size};
}

namespace
{
// The letters side by side, `gaps[g]` columns between glyph g and the next, in a line `width` columns wide.
ShapeGrid LaidLetters(const Letters& letters, const std::vector<int>& gaps, int width, int height)
{
    ShapeGrid line(0, 0, width, height);
    int x = 0;
    for (size_t i = 0; i < letters.glyphs.size(); ++i)
    {
        x += i > 0 ? gaps[i - 1] : 0;
        const ShapeGrid& glyph = letters.glyphs[i];
        for (int c = 0; c < glyph.Width(); ++c)
            for (int y = 0; y < glyph.Height(); ++y)
                if (glyph.At(c, y))
                    line.Set(x + c, y - letters.top);
        x += glyph.Width();
    }
    return line;
}
} // namespace

ShapeGrid TightLine(const std::string& text, int width, int height, bool ink, bool bold)
{
    const Letters letters = DrawLetters(text, height, ink, bold);
    if (letters.glyphs.empty() || letters.width > width)
        return {};
    // Every gap grows alike, by a column or two at most: the glyphs keep their own shapes.
    const int gaps = static_cast<int>(letters.gaps.size());
    const int extra = width - letters.width;
    int tracking = gaps == 0 ? 0 : extra / gaps, rest = gaps == 0 ? 0 : extra % gaps;
    if (tracking >= MostTracking(height))
    {
        tracking = MostTracking(height);
        rest = 0;
    }
    std::vector<int> spaced;
    for (int g = 0; g < gaps; ++g)
        // the odd columns go to the gaps spread along the line
        spaced.push_back(letters.gaps[g] + tracking + ((g * rest) / gaps != ((g + 1) * rest) / gaps ? 1 : 0));
    return LaidLetters(letters, spaced, letters.width + tracking * gaps + rest, height);
}

namespace
{
// The fewest columns between two letters side by side that keep a blank column between their ink on every
// row and its neighbours; 0 when either has no ink.
int LeastGap(const ShapeGrid& left, const ShapeGrid& right)
{
    const auto edge = [](const ShapeGrid& glyph, int y, bool rightmost)
    {
        int found = -1;
        for (int x = 0; x < glyph.Width(); ++x)
            if (glyph.At(x, y) && (rightmost || found < 0))
                found = x;
        return found;
    };
    int gap = 0;
    for (int y = 0; y < left.Height(); ++y)
        for (int dy = -1; dy <= 1; ++dy)
        {
            const int a = edge(left, y, true),
                      b = y + dy >= 0 && y + dy < right.Height() ? edge(right, y + dy, false) : -1;
            if (a >= 0 && b >= 0)
                gap = std::max(gap, a - left.Width() + 2 - b);
        }
    return gap;
}
} // namespace

ShapeGrid ClosedLine(const std::string& text, int width, int height, bool bold)
{
    const Letters letters = DrawLetters(text, height, false, bold);
    if (letters.glyphs.empty())
        return {};
    std::vector<int> gaps = letters.gaps, least;
    for (size_t g = 0; g < gaps.size(); ++g)
        least.push_back(LeastGap(letters.glyphs[g], letters.glyphs[g + 1]));
    int total = letters.width;
    while (total > width)
    {
        size_t widest = gaps.size();
        for (size_t g = 0; g < gaps.size(); ++g)
            if (gaps[g] > least[g] && (widest == gaps.size() || gaps[g] > gaps[widest]))
                widest = g;
        if (widest == gaps.size())
            return {};
        --gaps[widest];
        --total;
    }
    return LaidLetters(letters, gaps, total, height);
}
