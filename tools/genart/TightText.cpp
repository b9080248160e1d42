#include "TightText.h"

#include <algorithm>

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
    std::vector<int> rows;
    std::vector<int> columns = Stretch(text.Left(), text.Width(), text.Width());
    if (Lines(ink, rowBlank) > 1)
    {
        // Lines of a list stay where they stand, in line with the screen's other texts; a rule along the
        // top or bottom row, the width of the clip, closes a list that leaves it empty.
        rows = Stretch(text.Top(), text.Height(), text.Height());
        if (ink.top > text.Top())
            out.Fill(text.Left(), text.Top(), text.Width(), 1);
        if (ink.bottom < bottom)
            out.Fill(text.Left(), bottom, text.Width(), 1);
    }
    else
        rows = Fit(ink.top, ink.bottom - ink.top + 1, text.Height(), 0, rowBlank);
    if (!out.Any())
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
