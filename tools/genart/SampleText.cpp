#include "SampleText.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>

#include "TextRaster.h"

namespace
{
// Below this many rows no face draws letters: the text becomes a row of dashes.
const int SMALLEST_LINE = 5;

const std::map<std::string, std::vector<std::string>>& ListEntries()
{
    static const std::map<std::string, std::vector<std::string>> entries = {
        {"menu",
         {"Messages|Inbox", "Contacts|Names", "Call log|Calls", "Settings|Setup", "Gallery|Photos", "Media|Music",
          "Organiser|Diary", "Extras|Tools", "Profiles|Tones", "Games|Fun"}},
        {"popup", {"Open", "Reply", "Forward|Send", "Delete", "Details|Info", "Send", "Mark", "Move"}},
        {"double",
         {"Anna Berg", "Lunch at noon?", "Tom Reed", "On my way", "Mia Lund", "Photos attached", "Ben Ode",
          "Call me back"}},
        {"names",
         {"Anna Berg", "Ben Ode", "Carla Moss", "Dan Frey", "Eva Lind", "Finn Holt", "Gina Ray",
          "Hugo Stein"}},
        {"notes", {"Meeting 10:00", "Room 4", "Bring slides", "Call Tom"}},
        {"standby", {"Operator", "Mon 12 Mar", "12:45"}},
        {"input", {"Hello Anna,", "see you at", "eight tonight", "by the old", "harbour cafe.", "Bring the",
                   "photos!", "Tom"}},
        {"marked", {"tonight"}},
        {"progress", {"Copying files", "3 of 12 done", "Please wait"}},
    };
    return entries;
}

const std::vector<std::string>& EntriesFor(const std::string& screen)
{
    static const std::map<std::string, std::string> lists = {
        {"popup", "popup"},     {"double", "double"}, {"messaging", "double"}, {"tab", "names"},
        {"phonebook", "names"}, {"notes", "notes"},   {"standby", "standby"}, {"input1", "input"},
        {"input2", "input"},    {"progress", "progress"},
    };
    const auto list = lists.find(screen);
    return ListEntries().at(list == lists.end() ? "menu" : list->second);
}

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

enum class Align
{
    Left,
    Centre,
    Right,
    Ends, // two texts, one at each end
};

// One line of text: its words (a second text only for Align::Ends) and where it stands; a line with a
// width of its own stands in that cell of the clip rather than across the whole clip.
struct TextLine
{
    std::string text;
    std::string second;
    int top = 0;
    int left = 0;
    int width = 0;
};

struct TextBlock
{
    std::vector<TextLine> lines;
    int lineHeight = 0;
    Align align = Align::Left;
    bool bold = true;
};

// The rows of one line of text on a screen this wide, when nothing around says otherwise.
int DefaultLineHeight(int screenWidth)
{
    return screenWidth <= 101 ? 8 : screenWidth <= 128 ? 10 : screenWidth <= 176 ? 12 : 15;
}

bool IsTextElement(const std::vector<std::string>& words)
{
    return HasTextWord(words) && !HasStem(words, "shadow") && words.back() != "outline";
}

// The words that name the screen or window a text belongs to: the screen word, and the window word after
// it for the variants of a pop-up ("popup_t", "popup_morelist", the window "popup_popup").
std::string ScreenOf(const std::vector<std::string>& words)
{
    static const char* const windows[] = {"t", "s", "morelist", "popup"};
    if (words.size() > 2 && std::find(std::begin(windows), std::end(windows), words[1]) != std::end(windows))
        return words[0] + "_" + words[1];
    return words[0];
}

// The other text clips of the same screen and prefix: they settle line height and spacing.
struct Neighbours
{
    std::vector<const ClipRow*> singleLines; // one line high, this clip excluded
    int lineHeight = 0;
    int pitch = 0;
    int top = 0; // the first line of the screen's texts
};

Neighbours FindNeighbours(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix,
                          const std::string& group)
{
    Neighbours n;
    const int fallback = DefaultLineHeight(row.screenWidth);
    n.top = row.y;
    std::vector<int> tops{row.y};
    int smallest = 0;
    for (const ClipRow& other : sheet.rows)
    {
        if (sheet.PrefixOf(other) != prefix || other.screenWidth != row.screenWidth)
            continue;
        const auto words = ElementWords(other.Element(prefix));
        if (ScreenOf(words) != group || !IsTextElement(words) || HasWord(words, "title"))
            continue;
        n.top = std::min(n.top, other.y);
        if (other.height >= 2 * fallback)
            continue;
        if (&other != &row)
            n.singleLines.push_back(&other);
        tops.push_back(other.y);
        smallest = smallest == 0 ? other.height : std::min(smallest, other.height);
    }
    n.lineHeight = smallest > 0 ? std::min(smallest, fallback + 3) : fallback;
    std::sort(tops.begin(), tops.end());
    for (size_t i = 1; i < tops.size(); ++i)
    {
        const int step = tops[i] - tops[i - 1];
        if (step > n.lineHeight && (n.pitch == 0 || step < n.pitch))
            n.pitch = step;
    }
    if (n.pitch == 0)
        n.pitch = n.lineHeight * 3 / 2;
    return n;
}

bool CoveredByNeighbour(const Neighbours& n, const ClipRow& row, int top, int height)
{
    return std::any_of(n.singleLines.begin(), n.singleLines.end(),
                       [&](const ClipRow* other)
                       {
                           return other->y < top + height && top < other->y + other->height &&
                                  other->x < row.x + row.width && row.x < other->x + other->width;
                       });
}

// A list clip: its own line when it is one line high, else every line that no single-line neighbour covers.
TextBlock ListText(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix,
                   const std::string& screen)
{
    const Neighbours n = FindNeighbours(sheet, row, prefix, ScreenOf(ElementWords(row.Element(prefix))));
    const auto& entries = EntriesFor(screen);
    const auto entryAt = [&](int top) {
        return entries[static_cast<size_t>(std::max(0, (top - n.top + n.pitch / 2) / n.pitch)) %
                       entries.size()];
    };
    TextBlock block;
    block.bold = n.lineHeight < 12;
    block.align = screen == "standby" ? Align::Centre : Align::Left;
    if (row.height < 2 * n.lineHeight)
    {
        // As high as the screen's other lines, in the middle of the clip.
        block.lineHeight = std::min(row.height, n.lineHeight);
        block.lines.push_back({entryAt(row.y), "", row.y + (row.height - block.lineHeight) / 2});
        return block;
    }
    block.lineHeight = n.lineHeight;
    if (screen == "standby")
    {
        // The idle screen's few texts spread over the clip.
        const int gap = (row.height - n.lineHeight) / static_cast<int>(entries.size() - 1);
        for (size_t i = 0; i < entries.size(); ++i)
            block.lines.push_back({entries[i], "", row.y + static_cast<int>(i) * gap});
        return block;
    }
    for (int top = row.y; top + n.lineHeight <= row.y + row.height; top += n.pitch)
        if (!CoveredByNeighbour(n, row, top, n.lineHeight))
            block.lines.push_back({entryAt(top), "", top});
    // Neighbours over every line: the clip still holds its own text.
    if (block.lines.empty())
        for (int top = row.y; top + n.lineHeight <= row.y + row.height; top += n.pitch)
            block.lines.push_back({entryAt(top), "", top});
    return block;
}

// The second line of a title that stands on two lines.
std::string SecondTitleLine(const std::string& screen)
{
    static const std::map<std::string, std::string> lines = {
        {"rowtitle", "3 new|New"}, {"calender", "Week 10|W10"}, {"calendar", "Week 10|W10"},
        {"input1", "160 left|160"}, {"input2", "Today|Now"}, {"tab", "All|A-Z"},
    };
    const auto line = lines.find(screen);
    return line == lines.end() ? "" : line->second;
}

// Up to two lines filling the clip: the first text on top, the second below it. A single line is at most
// half as high again as the screen's lines, in the middle of the clip.
TextBlock Stacked(const ClipRow& row, const std::string& first, const std::string& second, Align align)
{
    TextBlock block;
    block.align = align;
    const int line = DefaultLineHeight(row.screenWidth);
    if (second.empty() || row.height < 2 * line)
    {
        block.lineHeight = std::min(row.height, line * 3 / 2 + 2);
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

// Day numbers in a grid of cells two digits wide; a clip too narrow for two digits holds one.
TextBlock DayNumbers(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix,
                     const std::string& screen)
{
    const Neighbours n = FindNeighbours(sheet, row, prefix, screen);
    TextBlock block;
    block.align = Align::Right;
    const int line = std::min(n.lineHeight, row.height);
    const int cellWidth = line + 5;
    if (row.width < cellWidth)
    {
        block.lineHeight = row.height;
        block.lines.push_back({row.width < line ? "7" : "14", "", row.y});
        return block;
    }
    block.lineHeight = line;
    const int columns = std::max(1, (row.width + 2) / cellWidth);
    const int rows = std::max(1, (row.height + 2) / (line + 2));
    const int rowPitch = rows > 1 ? (row.height - line) / (rows - 1) : 0;
    const int columnPitch = row.width / columns;
    int day = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            block.lines.push_back({std::to_string(day++ % 31 + 1), "", row.y + r * rowPitch,
                                   row.x + c * columnPitch, columnPitch - 2});
    return block;
}

TextBlock PlanText(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix)
{
    const auto words = ElementWords(row.Element(prefix));
    const std::string& screen = words.front();
    if (words.front() == "lsk" || words.front() == "rsk" || words.front() == "softkey" ||
        HasWord(words, "softkeys"))
        return SoftKeyText(row, words, screen);
    if (HasWord(words, "title"))
        return Stacked(row, TitleFor(screen), screen == "double" ? "Inbox|New" : SecondTitleLine(screen),
                       Align::Centre);
    if (HasWord(words, "time"))
        return Stacked(row, "12:45", row.height >= 40 ? "Mon 12 Mar" : "", Align::Centre);
    if (HasWord(words, "operator") || HasWord(words, "operatorname"))
        return Stacked(row, "Operator", "", Align::Centre);
    if (HasWord(words, "service") || HasWord(words, "provider"))
        return Stacked(row, "Home zone", "", Align::Centre);
    if (HasWord(words, "marked"))
        return Stacked(row, "tonight", "", Align::Left);
    if (screen == "calendar" || screen == "calender")
        return DayNumbers(sheet, row, prefix, screen);
    return ListText(sheet, row, prefix, screen);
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

// The glyphs of a text (or of the first of its "|"-separated alternatives that fits) within `width`
// columns, at most `largest` of `height` rows high: a smaller size first, down to about two thirds of the
// height; then trailing words and letters of the last alternative go.
ShapeGrid FittedLine(const std::string& text, int width, int height, int largest, bool bold)
{
    const int smallest = std::min(largest, SmallestRows(height));
    const auto alternatives = Alternatives(text);
    // the largest size at which one of the alternatives fits, the earlier alternative at equal sizes
    for (int rows = largest; rows >= smallest; --rows)
        for (const std::string& alternative : alternatives)
        {
            const ShapeGrid line = RasterLine(alternative, rows, bold);
            if (line.Width() <= width)
                return Centred(line, rows, height);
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

ShapeGrid DrawSampleText(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix)
{
    ShapeGrid grid(row.x, row.y, row.width, row.height);
    const TextBlock block = PlanText(sheet, row, prefix);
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
            const ShapeGrid left =
                FittedLine(line.text, row.width / 2 - 2, block.lineHeight, rows, block.bold);
            const ShapeGrid right =
                FittedLine(line.second, row.width / 2 - 2, block.lineHeight, rows, block.bold);
            grid.Paint(left, row.x, line.top);
            grid.Paint(right, row.x + row.width - right.Width(), line.top);
            continue;
        }
        const int left = line.width > 0 ? line.left : row.x;
        const int width = line.width > 0 ? line.width : row.width;
        const ShapeGrid glyphs = FittedLine(line.text, width, block.lineHeight, rows, block.bold);
        grid.Paint(glyphs, AlignedLeft(left, width, glyphs.Width(), block.align), line.top);
    }
    return grid;
}
