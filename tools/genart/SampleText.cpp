#include "SampleText.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>

#include "SamplePlan.h"
#include "TextRaster.h"

using namespace SamplePlan;

namespace
{

std::string TitleFor(const std::string& screen)
{
    // A shorter word stands in where the title does not fit.
    static const std::map<std::string, std::string> titles = {
        {"menu", "Settings|Menu"},   {"navigation", "Settings|Menu"},
        {"single", "Settings|Menu"}, {"popup", "Options|Edit"},
        {"calendar", "March|May"},   {"desktop", "Menu"},
        {"double", "Messages|Mail"}, {"messaging", "Messages|Mail"},
        {"tab", "Contacts|Names"},   {"phonebook", "Contacts|Names"},
        {"notes", "Notes"},          {"calender", "March|May"},
        {"input1", "Message|Text"},  {"input2", "Notes"},
        {"volumeinput", "Volume"},   {"rowtitle", "Messages|Inbox"},
        {"homescreen", "Menu"},      {"activity", "Menu"},
        {"morelist", "Options"},     {"expandmorelist", "Options"},
        {"progress", "Copying"},
    };
    const auto title = titles.find(screen);
    return title == titles.end() ? "Menu" : title->second;
}

// The second line of a title that stands on two lines.
std::string SecondTitleLine(const std::string& screen)
{
    static const std::map<std::string, std::string> lines = {
        {"rowtitle", "3 new|New"},  {"calender", "Week 10|W10"}, {"calendar", "Week 10|W10"},
        {"input1", "160 left|160"}, {"input2", "Today|Now"},     {"tab", "All|A-Z"},
    };
    const auto line = lines.find(screen);
    return line == lines.end() ? "" : line->second;
}

// Up to two lines filling the clip: the first text on top, the second below it. A single line is at most
// half as high again as the screen's lines, in the middle of the clip (as high as the clip when `fill`).
TextBlock Stacked(const ClipRow& row, const std::string& first, const std::string& second, Align align,
                  bool fill)
{
    TextBlock block;
    block.align = align;
    const int line = DefaultLineHeight(row.screenWidth);
    if (second.empty() || row.height < 2 * line)
    {
        block.lineHeight = fill ? row.height : std::min(row.height, line * 3 / 2 + 2);
        block.widest = fill;
        block.lines.push_back({first, "", row.y + (row.height - block.lineHeight) / 2});
        return block;
    }
    block.lineHeight = row.height / 2 - 1;
    block.lines.push_back({first, "", row.y});
    block.lines.push_back({second, "", row.y + row.height - block.lineHeight});
    return block;
}

std::string Capitalised(std::string word)
{
    if (word == "ok")
        return "OK";
    word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    return word;
}

TextBlock SoftKeyText(const ClipRow& row, const std::vector<std::string>& words, const std::string& screen)
{
    TextBlock block;
    block.lineHeight = row.height;
    const bool standby = screen == "standby";
    if (words.front() == "softkey" && words.size() >= 2)
    {
        // softkey_<label>[_<side>][_text][_c]: the label's own word
        const bool right = HasWord(words, "right") || words.size() <= 3;
        block.align = words.back() == "c" ? Align::Centre : right ? Align::Right : Align::Left;
        block.lines.push_back({Capitalised(words[1]), "", row.y});
    }
    else if (words.front() == "lsk" || words.front() == "rsk")
    {
        std::string label = words[1];
        label[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(label[0])));
        block.align = words.front() == "lsk" ? Align::Left : Align::Right;
        block.lines.push_back({label, "", row.y});
    }
    else if (HasWord(words, "c") || words.back() == "c2")
    {
        block.align = Align::Centre;
        block.lines.push_back({"Select", "", row.y});
    }
    else if (row.width * 100 >= row.screenWidth * 55)
    {
        block.align = Align::Ends;
        block.lines.push_back({standby ? "Menu" : "Options", standby ? "Names" : "Back", row.y});
    }
    else
        block.lines.push_back({standby ? "Menu" : "Options", "", row.y});
    return block;
}

TextBlock PlanText(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix, bool fill)
{
    const auto words = ElementWords(row.Element(prefix));
    const std::string& screen = words.front();
    if (words.front() == "lsk" || words.front() == "rsk" || words.front() == "softkey" ||
        HasWord(words, "softkeys"))
        return SoftKeyText(row, words, screen);
    if (HasWord(words, "title"))
        return Stacked(row, TitleFor(screen), screen == "double" ? "Inbox|New" : SecondTitleLine(screen),
                       Align::Centre, fill);
    if (HasWord(words, "time"))
    {
        TextBlock clock =
            Stacked(row, "12:45", row.height >= 40 ? "Mon 12 Mar|Mon 12|Mon" : "", Align::Centre, fill);
        clock.whole = true;
        return clock;
    }
    if (HasWord(words, "operator") || HasWord(words, "operatorname"))
        return Stacked(row, "Operator", "", Align::Centre, fill);
    if (HasWord(words, "service") || HasWord(words, "provider"))
        return Stacked(row, "Home zone", "", Align::Centre, fill);
    if (HasWord(words, "marked"))
        return Stacked(row, "tonight|today|now", "", Align::Left, fill);
    if (screen == "calendar" || screen == "calender")
        return DayNumbers(sheet, row, prefix, screen);
    // the words offered by a pop-up over a screen: the pop-up's own list
    const std::string group = ScreenOf(words);
    const bool popup = group.size() > 6 && group.compare(group.size() - 6, 6, "_popup") == 0;
    return ListText(sheet, row, prefix, popup ? "popup" : screen, fill);
}

// A line too low for letters: dashes like words, one row high in the middle.
void DrawDashes(ShapeGrid& grid, int left, int top, int width, int height)
{
    const int y = top + height / 2;
    for (int x = left; x < left + width; ++x)
        if ((x - left) % 7 < 5)
            grid.Set(x, y);
}

std::vector<std::string> Alternatives(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    std::string word;
    while (std::getline(in, word, '|'))
        words.push_back(word);
    return words;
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

// The glyphs of a text (or of the first of its "|"-separated alternatives that fits; the widest that fits
// when the block wants the widest) within `width` columns, at most `largest` of `height` rows high: a
// smaller size first, down to about two thirds of the height (or as small as letters go, for a block that
// keeps its text whole); then the block's spare words; then trailing words and letters of the last
// alternative go.
ShapeGrid FittedLine(const std::string& text, int width, int height, int largest, const TextBlock& block)
{
    const bool bold = block.bold, widest = block.widest;
    const int smallest = std::min(largest, block.whole ? SMALLEST_LINE : SmallestRows(height));
    const auto alternatives = Alternatives(text);
    // the largest size at which one of the alternatives fits, else one of the spare words
    for (const auto& words : {alternatives, Alternatives(block.spares)})
        for (int rows = largest; rows >= smallest; --rows)
        {
            ShapeGrid best;
            for (const std::string& alternative : words)
            {
                const ShapeGrid line = RasterLine(alternative, rows, bold);
                if (line.Width() <= width && (best.Width() == 0 || (widest && line.Width() > best.Width())))
                    best = line;
            }
            if (best.Width() > 0)
                return Centred(best, rows, height);
        }
    std::string cut = alternatives.empty() ? "" : alternatives.back();
    while (!cut.empty())
    {
        const auto space = cut.rfind(' ');
        cut = space == std::string::npos ? cut.substr(0, cut.size() - 1) : cut.substr(0, space);
        const ShapeGrid line = RasterLine(cut, smallest, bold);
        if (line.Width() <= width)
            return Centred(line, smallest, height);
    }
    return {};
}

// The largest size at which every line of a block fits its width, so that the lines match.
int CommonRows(const std::vector<TextLine>& lines, int width, int height, bool bold)
{
    const int smallest = SmallestRows(height);
    for (int rows = height; rows > smallest; --rows)
    {
        const bool fits =
            std::all_of(lines.begin(), lines.end(),
                        [&](const TextLine& line)
                        {
                            const auto alternatives = Alternatives(line.text);
                            return std::any_of(alternatives.begin(), alternatives.end(),
                                               [&](const std::string& a)
                                               { return RasterLine(a, rows, bold).Width() <= width; });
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
} // namespace

std::vector<std::string> ElementWords(const std::string& element)
{
    std::vector<std::string> words;
    std::istringstream in(element);
    std::string word;
    while (std::getline(in, word, '_'))
        words.push_back(word);
    return words;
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

ShapeGrid DrawSampleText(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix, bool fill)
{
    ShapeGrid grid(row.x, row.y, row.width, row.height);
    const TextBlock block = PlanText(sheet, row, prefix, fill);
    const bool wholeLines = block.lines.size() > 1 && block.lines.front().width == 0;
    const int rows = wholeLines && block.lineHeight >= SMALLEST_LINE
                         ? CommonRows(block.lines, row.width, block.lineHeight, block.bold)
                         : block.lineHeight;
    for (const TextLine& line : block.lines)
    {
        if (block.lineHeight < SMALLEST_LINE)
        {
            DrawDashes(grid, row.x, line.top, row.width * 3 / 4, block.lineHeight);
            continue;
        }
        if (block.align == Align::Ends)
        {
            const ShapeGrid left = FittedLine(line.text, row.width / 2 - 2, block.lineHeight, rows, block);
            const ShapeGrid right = FittedLine(line.second, row.width / 2 - 2, block.lineHeight, rows, block);
            grid.Paint(left, row.x, line.top);
            grid.Paint(right, row.x + row.width - right.Width(), line.top);
            continue;
        }
        const int left = line.width > 0 ? line.left : row.x;
        const int width = line.width > 0 ? line.width : row.width;
        const ShapeGrid glyphs = FittedLine(line.text, width, block.lineHeight, rows, block);
        grid.Paint(glyphs, AlignedLeft(left, width, glyphs.Width(), block.align), line.top);
    }
    return grid;
}
