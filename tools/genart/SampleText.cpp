#include "SampleText.h"

#include <algorithm>
#include <sstream>

#include "TextPlan.h"
#include "TextRaster.h"

namespace
{
std::vector<std::string> SplitOn(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::istringstream in(text);
    std::string part;
    while (std::getline(in, part, separator))
        parts.push_back(part);
    return parts;
}

// Below this many rows no face draws letters: the text becomes a row of dashes.
const int SMALLEST_LINE = 5;

// A line too low for letters: dashes like words, one row high in the middle.
void DrawDashes(ShapeGrid& grid, int left, int top, int width, int height)
{
    const int y = top + height / 2;
    for (int x = left; x < left + width; ++x)
        if ((x - left) % 7 < 5)
            grid.Set(x, y);
}

// The glyphs `rows` high, centred in a grid `height` rows high.
ShapeGrid Centred(const ShapeGrid& line, int rows, int height)
{
    ShapeGrid centred(0, 0, line.Width(), height);
    centred.Paint(line, 0, (height - rows) / 2);
    return centred;
}

int SmallestRows(int height)
{
    return std::max(SMALLEST_LINE, height * 2 / 3);
}

struct Fitted
{
    ShapeGrid glyphs;
    std::string text;
    int rows = 0;
    bool whole = true;
};

// The glyphs of a text within `width` columns, at most `largest` of `height` rows high: its first words a
// little smaller than `largest` before any other alternative (unless the line must match others), then
// the first alternative that fits at the
// largest size, down to about two thirds of the line, then to half of it; only then the first alternative
// loses trailing words, never letters, and a single word that still does not fit is drawn smaller, down to
// the smallest face.
Fitted FittedLine(const std::string& text, int width, int height, int largest, bool bold, bool matched)
{
    const auto alternatives = Alternatives(text);
    if (alternatives.empty())
        return {};
    const auto fit = [&](const std::string& words, int rows) -> Fitted
    {
        const ShapeGrid line = RasterLine(words, rows, bold);
        if (line.Width() > width)
            return {};
        return {Centred(line, rows, height), words, rows, true};
    };
    const auto first = [&](int from, int to) -> Fitted
    {
        for (int rows = from; rows >= to; --rows)
            if (Fitted f = fit(alternatives.front(), rows); f.rows)
                return f;
        return {};
    };
    const int smallest = std::min(largest, SmallestRows(height));
    if (Fitted f = first(largest, matched ? largest : std::max(smallest, largest - std::max(1, largest / 6)));
        f.rows)
        return f;
    const int half = std::min(smallest, std::max(SMALLEST_LINE, height / 2));
    for (int rows = largest; rows >= half; --rows)
        for (const std::string& alternative : alternatives)
            if (Fitted f = fit(alternative, rows); f.rows)
                return f;
    std::string words = alternatives.front();
    for (auto space = words.rfind(' '); space != std::string::npos; space = words.rfind(' '))
    {
        words = words.substr(0, space);
        if (Fitted f = fit(words, half); f.rows)
            return f;
    }
    for (int rows = half - 1; rows >= SMALLEST_LINE; --rows)
        if (Fitted f = fit(words, rows); f.rows)
            return f;
    const ShapeGrid line = RasterLine(words, SMALLEST_LINE, bold);
    return {Centred(line, SMALLEST_LINE, height), words, SMALLEST_LINE, false};
}

// The largest size at which every line of a block has an alternative that fits its cell, so that the
// lines match.
int CommonRows(const TextBlock& block, int clipWidth)
{
    const int smallest = SmallestRows(block.lineHeight);
    for (int rows = block.lineHeight; rows > smallest; --rows)
    {
        const bool fits =
            std::all_of(block.lines.begin(), block.lines.end(),
                        [&](const TextLine& line)
                        {
                            const int width = line.width > 0 ? line.width : clipWidth;
                            const auto alternatives = Alternatives(line.text);
                            return std::any_of(alternatives.begin(), alternatives.end(),
                                               [&](const std::string& a)
                                               { return RasterLine(a, rows, block.bold).Width() <= width; });
                        });
        if (fits)
            return rows;
    }
    return smallest;
}

int AlignedLeft(int left, int width, int inkWidth, Align align)
{
    switch (align)
    {
    case Align::Centre:
        return left + (width - inkWidth) / 2;
    case Align::Right:
        return left + width - inkWidth;
    default:
        return left;
    }
}

struct Drawn
{
    SampleLine line;
    ShapeGrid glyphs;
};

std::vector<Drawn> DrawLines(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix)
{
    const TextBlock block = PlanText(sheet, row, prefix);
    std::vector<Drawn> drawn;
    if (block.lineHeight < SMALLEST_LINE)
    {
        for (const TextLine& line : block.lines)
            drawn.push_back({{"", row.x, line.top, row.width * 3 / 4, block.lineHeight, 0, row.x,
                              row.width * 3 / 4, true, false},
                             {}});
        return drawn;
    }
    const bool matched = block.lines.size() > 1 && block.matchLines;
    const int rows = matched ? CommonRows(block, row.width) : block.lineHeight;
    for (const TextLine& line : block.lines)
    {
        const int left = line.width > 0 ? line.left : row.x;
        const int width = line.width > 0 ? line.width : row.width;
        Fitted fitted = FittedLine(line.text, width, block.lineHeight, rows, block.bold, matched);
        const int inkLeft = AlignedLeft(left, width, fitted.glyphs.Width(), line.align);
        SampleLine sample{fitted.text,      left,        line.top, width,
                          block.lineHeight, fitted.rows, inkLeft,  fitted.glyphs.Width(),
                          fitted.whole,     false};
        sample.whole = sample.whole && inkLeft >= left && inkLeft + sample.inkWidth <= left + width &&
                       inkLeft >= row.x && inkLeft + sample.inkWidth <= row.x + row.width;
        sample.covered = line.top + block.lineHeight > row.y + row.height;
        drawn.push_back({sample, std::move(fitted.glyphs)});
    }
    return drawn;
}
} // namespace

std::vector<std::string> Alternatives(const std::string& text)
{
    return SplitOn(text, '|');
}

std::vector<std::string> ElementWords(const std::string& element)
{
    return SplitOn(element, '_');
}

bool HasWord(const std::vector<std::string>& words, const std::string& word)
{
    return std::find(words.begin(), words.end(), word) != words.end();
}

std::string WordStem(const std::string& word)
{
    return word.substr(0, word.find_last_not_of("0123456789") + 1);
}

bool HasStem(const std::vector<std::string>& words, const std::string& stem)
{
    return std::any_of(words.begin(), words.end(), [&](const std::string& w) { return WordStem(w) == stem; });
}

bool HasTextWord(const std::vector<std::string>& words)
{
    const std::string last = WordStem(words.back());
    return HasStem(words, "text") && last != "background" && last != "bg" && last != "image";
}

bool IsTextElement(const std::vector<std::string>& words)
{
    return HasTextWord(words) && !HasStem(words, "shadow") && words.back() != "outline";
}

std::vector<SampleLine> SampleLines(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix)
{
    std::vector<SampleLine> lines;
    for (Drawn& d : DrawLines(sheet, row, prefix))
        lines.push_back(d.line);
    return lines;
}

ShapeGrid DrawSampleText(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix)
{
    ShapeGrid grid(row.x, row.y, row.width, row.height);
    for (const Drawn& d : DrawLines(sheet, row, prefix))
    {
        if (d.line.rows == 0)
            DrawDashes(grid, d.line.inkLeft, d.line.top, d.line.inkWidth, d.line.height);
        else
            grid.Paint(d.glyphs, d.line.inkLeft, d.line.top);
    }
    return grid;
}
