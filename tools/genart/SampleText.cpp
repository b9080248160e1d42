#include "SampleText.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <tuple>

#include "TextPlan.h"
#include "TextRaster.h"
#include "TightText.h"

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

// One past the lowest row of the glyphs that holds ink; 0 for none.
int InkFoot(const ShapeGrid& glyphs)
{
    for (int y = glyphs.Top() + glyphs.Height() - 1; y >= glyphs.Top(); --y)
        for (int x = glyphs.Left(); x < glyphs.Left() + glyphs.Width(); ++x)
            if (glyphs.At(x, y))
                return y + 1 - glyphs.Top();
    return 0;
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

// A line that fills its clip on a sheet of tight boxes, its own ink as high as the clip (`ink`) or at the
// face's size for `height` rows among other lines. Of the alternatives that fit, the one drawn at the
// smallest face (a word of capitals only would stand taller than its neighbours), then one that reaches
// across with its letters spaced a little, then the widest; it is placed by its line's alignment. Nothing
// when none fits.
Fitted FilledLine(const std::vector<std::string>& alternatives, int width, int height, bool ink, bool bold)
{
    std::string chosen;
    std::tuple<int, bool, int> best;
    for (const std::string& alternative : alternatives)
    {
        const TightMeasure m = MeasureTight(alternative, height, ink, bold);
        if (m.width <= 0 || m.width > width)
            continue;
        const bool reaches = width - m.width <= m.gaps * MostTracking(height);
        const std::tuple<int, bool, int> rank(m.size, !reaches, width - m.width);
        if (chosen.empty() || rank < best)
        {
            chosen = alternative;
            best = rank;
        }
    }
    if (chosen.empty())
        return {};
    return {TightLine(chosen, width, height, ink, bold), chosen, height, true};
}

// The glyphs of a text within `width` columns, at most `largest` of `height` rows high (`widest`: the widest
// alternative that fits at the largest size that any fits, for a line that fills its clip): its first words a
// little smaller than `largest` before any other alternative (unless the line must match others), then
// the first alternative that fits at the
// largest size, down to about two thirds of the line, then to half of it; only then the first alternative
// loses trailing words, never letters, and a single word that still does not fit is drawn smaller, down to
// the smallest face.
Fitted FittedLine(const std::string& text, int width, int height, int largest, bool bold, bool matched,
                  bool widest, bool closeUp)
{
    const auto alternatives = Alternatives(text);
    if (alternatives.empty())
        return {};
    if (widest)
        if (Fitted f = FilledLine(alternatives, width, height, true, bold); f.rows)
            return f;
    const auto fit = [&](const std::string& words, int rows) -> Fitted
    {
        ShapeGrid line = RasterLine(words, rows, bold);
        if (line.Width() > width && closeUp)
            if (ShapeGrid closed = ClosedLine(words, width, rows, bold); closed.Width() > 0)
                line = std::move(closed);
        if (line.Width() > width)
            return {};
        return {Centred(line, rows, height), words, rows, true};
    };
    // the widest alternative that fits at the largest size, for a line that fills its clip
    for (int rows = largest; widest && rows >= SmallestRows(height); --rows)
    {
        Fitted best;
        for (const std::string& alternative : alternatives)
            if (Fitted f = fit(alternative, rows); f.rows && f.glyphs.Width() > best.glyphs.Width())
                best = std::move(f);
        if (best.rows)
            return best;
    }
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

// The size a block's lines are drawn at, before its list's other texts have a say.
int OwnRows(const TextBlock& block, int clipWidth)
{
    return block.lines.size() > 1 && block.matchLines ? CommonRows(block, clipWidth) : block.lineHeight;
}

// A block of numbers in the phone's own digits, each line at its alignment in the middle of its rows.
std::vector<Drawn> PixelDigitLines(const TextBlock& block, const ClipRow& row)
{
    std::vector<Drawn> drawn;
    for (const TextLine& line : block.lines)
    {
        const std::string digits = Alternatives(line.text).front();
        const int left = line.width > 0 ? line.left : row.x;
        const int width = line.width > 0 ? line.width : row.width;
        const ShapeGrid glyphs =
            Centred(PixelDigits(digits, block.pixelDigitRows), block.pixelDigitRows, block.lineHeight);
        const int inkLeft = AlignedLeft(left, width, glyphs.Width(), line.align);
        SampleLine sample{digits,           left,             line.top, width,
                          block.lineHeight, block.pixelDigitRows, inkLeft, glyphs.Width(),
                          true,             false};
        sample.whole = inkLeft >= left && inkLeft + sample.inkWidth <= left + width && inkLeft >= row.x &&
                       inkLeft + sample.inkWidth <= row.x + row.width;
        drawn.push_back({sample, glyphs});
    }
    return drawn;
}

// A clip of one entry of a list (its highlighted or dimmed entry) draws it at the list's size: a word too
// wide for the clip gives way to another entry rather than shrink. A message keeps its own words.
bool StandsForAnEntry(const std::vector<std::string>& words, const TextBlock& block)
{
    const std::string screen = ScreenOf(words);
    return block.lines.size() == 1 && IsListText(words) && screen != "input1" && screen != "input2";
}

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
    if (block.pixelDigitRows > 0)
        return PixelDigitLines(block, row);
    const int listRows = ListLineRows(sheet, row, prefix);
    const bool matched = (block.lines.size() > 1 && block.matchLines) || block.keepSize || listRows > 0 ||
                         StandsForAnEntry(ElementWords(row.Element(prefix)), block);
    const int rows = listRows > 0 ? std::min(listRows, OwnRows(block, row.width)) : OwnRows(block, row.width);
    const bool single = block.lines.size() == 1 && listRows == 0;
    // a soft-key label's line may reach below its clip by its empty descender rows, never by its ink
    const bool label = IsSoftKeyText(ElementWords(row.Element(prefix)));
    // each line of a list's clip shows a word of its own
    std::vector<Fitted> fits;
    for (const TextLine& line : block.lines)
    {
        std::string text;
        for (const std::string& a : Alternatives(line.text))
            if (std::none_of(fits.begin(), fits.end(), [&](const Fitted& f) { return f.text == a; }))
                text += (text.empty() ? "" : "|") + a;
        fits.push_back(FittedLine(text.empty() ? line.text : text, line.width > 0 ? line.width : row.width,
                                  block.lineHeight, rows, block.bold, matched, block.widest && single,
                                  block.closeUp));
    }
    if (block.widest && !single && listRows == 0)
    {
        // centred lines (a title's) each reach across the clip where they need not grow much, their own ink
        // as high as their line
        bool across = false;
        for (size_t i = 0; i < block.lines.size(); ++i)
            if (block.lines[i].width == 0 && block.lines[i].align == Align::Centre)
                if (Fitted filled = FilledLine(Alternatives(block.lines[i].text), row.width, block.lineHeight,
                                               true, block.bold);
                    filled.rows &&
                    MeasureTight(filled.text, block.lineHeight, true, block.bold).width * 4 >= row.width * 3)
                {
                    fits[i] = filled;
                    across = true;
                }
        // the widest line of the clip's width reaches across it, with a word no other line shows
        int widest = -1;
        for (size_t i = 0; i < block.lines.size(); ++i)
            if (block.lines[i].width == 0 && block.lines[i].align != Align::Right && fits[i].rows > 0 &&
                (widest < 0 || fits[i].glyphs.Width() > fits[static_cast<size_t>(widest)].glyphs.Width()))
                widest = static_cast<int>(i);
        if (widest >= 0 && !across)
        {
            std::vector<std::string> alternatives;
            for (const std::string& a : Alternatives(block.lines[static_cast<size_t>(widest)].text))
                if (std::none_of(fits.begin(), fits.end(), [&](const Fitted& f) { return f.text == a; }) ||
                    a == fits[static_cast<size_t>(widest)].text)
                    alternatives.push_back(a);
            Fitted& fit = fits[static_cast<size_t>(widest)];
            if (Fitted filled = FilledLine(alternatives, row.width, fit.rows, false, block.bold); filled.rows)
                fit = {Centred(filled.glyphs, filled.rows, block.lineHeight), filled.text, filled.rows, true};
        }
    }
    for (size_t i = 0; i < block.lines.size(); ++i)
    {
        const TextLine& line = block.lines[i];
        const int left = line.width > 0 ? line.left : row.x;
        const int width = line.width > 0 ? line.width : row.width;
        Fitted& fitted = fits[i];
        const int inkLeft = AlignedLeft(left, width, fitted.glyphs.Width(), line.align);
        SampleLine sample{fitted.text,      left,        line.top, width,
                          block.lineHeight, fitted.rows, inkLeft,  fitted.glyphs.Width(),
                          fitted.whole,     false};
        sample.whole = sample.whole && inkLeft >= left && inkLeft + sample.inkWidth <= left + width &&
                       inkLeft >= row.x && inkLeft + sample.inkWidth <= row.x + row.width &&
                       (!label || line.top + InkFoot(fitted.glyphs) <= row.y + row.height);
        sample.covered = line.top + block.lineHeight > row.y + row.height;
        drawn.push_back({sample, std::move(fitted.glyphs)});
    }
    return drawn;
}
// The Kelto 3.0 tables name their screens by short codes, write "txt" for a text and name each soft key's
// label by its key ("hs_leftsoftkey_txt", "more_rightsoftkey_txt"): read as the words of the other families,
// so their screens get the same titles, day numbers and soft-key labels.
std::vector<std::string> KeltoWords(std::vector<std::string> words)
{
    static const std::map<std::string, std::string> screens = {
        {"hs", "standby"}, {"fchs", "standby"}, {"tv", "notes"},   {"al", "desktop"}, {"lv", "phonebook"},
        {"mp", "menu"},    {"mn", "menu"},      {"dl", "popup"},   {"ca", "calendar"}, {"mc", "progress"}};
    static const std::map<std::string, std::pair<std::string, std::string>> keys = {
        {"leftsoftkey", {"lsk", "options"}}, {"midsoftkey", {"msk", "ok"}}, {"rightsoftkey", {"rsk", "back"}},
        {"leftbutton", {"lsk", "options"}},  {"midbutton", {"msk", "ok"}},  {"rightbutton", {"rsk", "back"}}};
    static const std::map<std::string, std::string> sides = {{"calls", "left"}, {"more", "right"}};
    if (words.size() < 2)
        return words;
    for (std::string& word : words)
        if (word == "txt")
            word = "text";
    const auto key = keys.find(words[1]);
    if (key != keys.end() && words.size() == 3 && words[2] == "text")
    {
        // a middle key and a button say "OK", in their middle
        if (key->first == "midsoftkey")
            return {"softkey", "ok", "c"};
        return {key->second.first, words[0] == "more" ? "more" : key->second.second, words[2]};
    }
    // a row of buttons and a row of tabs: each says a word of its own, in its middle
    static const std::map<std::string, std::string> labels = {
        {"button", "ok"}, {"buttonpressed", "yes"}, {"buttondimmed", "no"},
        {"seltab", "inbox"}, {"unseltab", "sent"}, {"dimtab", "all"}};
    const auto label = labels.find(words[1]);
    if ((words[0] == "mc" || words[0] == "dl") && label != labels.end() && words.size() == 3 &&
        words[2] == "text")
        return {"softkey", label->second, "c"};
    // the closed flip's keys name their labels: "fchs_softkey_calls_txt", "fchs_softkey_more"
    if (words[0] == "fchs" && words[1] == "softkey" && words.size() >= 3 && words.back() != "outline")
    {
        const auto side = sides.find(words[2]);
        if (side == sides.end())
            return {"softkey", words[2], "c"};
        return {"softkey", words[2], side->second, "text"};
    }
    // the standby screen's texts beside its idle ones: the song playing, a reminder in the info print and
    // the highlighted shortcut's news, so that none repeats the operator, date or time
    if (words[0] == "hs" && words.size() == 3 && words[2] == "text")
    {
        if (words[1] == "music")
            return {"standby", "song", "text"};
        if (words[1] == "infoprint")
            return {"notes", "popup", "reminder", "text"};
        if (words[1] == "highlight")
            return {"standby", "news", "text"};
    }
    if (words[1] == "progressoverlap")
        words = {"mc", "progress", "overlap", words[2]};
    else if (words[0] == "mc" && words[1] == "progress" && words.size() == 3)
        words = {"mc", "progress", "percent", words[2]};
    const auto screen = screens.find(words.front());
    if (screen != screens.end())
        words.front() = screen->second;
    return words;
}
} // namespace

std::vector<std::string> Alternatives(const std::string& text)
{
    return SplitOn(text, '|');
}

std::vector<std::string> ElementWords(const std::string& element)
{
    return KeltoWords(SplitOn(element, '_'));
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
    // a dialog's button labels ("dialogbox_lightcolor_buttontext") are texts too
    return (HasStem(words, "text") || HasStem(words, "buttontext")) && last != "background" && last != "bg" &&
           last != "image";
}

bool IsTextElement(const std::vector<std::string>& words)
{
    return HasTextWord(words) && !HasStem(words, "shadow") && words.back() != "outline";
}

std::vector<SampleLine> SampleLines(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix)
{
    // The texts of a list lay themselves out after one another: each is laid out once.
    static std::map<std::string, std::vector<SampleLine>> known;
    const std::string key = sheet.name + "/" + row.name + "/" + std::to_string(row.x) + "," +
                            std::to_string(row.y) + "," + std::to_string(row.width) + "," +
                            std::to_string(row.height);
    const auto found = known.find(key);
    if (found != known.end())
        return found->second;
    std::vector<SampleLine> lines;
    for (Drawn& d : DrawLines(sheet, row, prefix))
        lines.push_back(d.line);
    return known.emplace(key, lines).first->second;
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
