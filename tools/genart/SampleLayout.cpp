#include "SamplePlan.h"

#include <algorithm>
#include <map>

#include "SampleText.h"

namespace SamplePlan
{
namespace
{
const std::map<std::string, std::vector<std::string>>& ListEntries()
{
    static const std::map<std::string, std::vector<std::string>> entries = {
        {"menu",
         {"Messages|Inbox", "Contacts|Names", "Call log|Calls", "Settings|Setup", "Gallery|Photos",
          "Media|Music", "Organiser|Diary", "Extras|Tools", "Profiles|Tones", "Games|Fun"}},
        {"popup", {"Open", "Reply", "Forward|Send", "Delete", "Details|Info", "Send", "Mark", "Move"}},
        {"double",
         {"Anna Berg", "Lunch at noon?", "Tom Reed", "On my way", "Mia Lund", "Photos attached", "Ben Ode",
          "Call me back"}},
        {"names",
         {"Anna Berg", "Ben Ode", "Carla Moss", "Dan Frey", "Eva Lind", "Finn Holt", "Gina Ray",
          "Hugo Stein"}},
        {"notes", {"Meeting 10:00", "Room 4", "Bring slides", "Call Tom"}},
        {"standby", {"Operator", "Mon 12 Mar", "12:45"}},
        {"input",
         {"Hello Anna,", "see you at", "eight tonight", "by the old", "harbour cafe.", "Bring the", "photos!",
          "Tom"}},
        {"marked", {"tonight"}},
        {"progress", {"Copying files", "3 of 12 done", "Please wait"}},
    };
    return entries;
}

const std::vector<std::string>& EntriesFor(const std::string& screen)
{
    static const std::map<std::string, std::string> lists = {
        {"popup", "popup"},     {"double", "double"},     {"messaging", "double"}, {"tab", "names"},
        {"phonebook", "names"}, {"notes", "notes"},       {"standby", "standby"},  {"input1", "input"},
        {"input2", "input"},    {"progress", "progress"},
    };
    const auto list = lists.find(screen);
    return ListEntries().at(list == lists.end() ? "menu" : list->second);
}

// The second line of an entry that shows more than its name.
std::string DetailFor(const std::string& screen)
{
    static const std::map<std::string, std::string> details = {
        {"tab", "0701 234 567|Mobile"},
        {"phonebook", "0701 234 567|Mobile"},
        {"activity", "2 new|New"},
        {"homescreen", "2 new|New"},
    };
    const auto detail = details.find(screen);
    return detail == details.end() ? "" : detail->second;
}

// The other text clips of the same screen and prefix: they settle line height and spacing.
struct Neighbours
{
    // the texts over which a line of the list is not drawn: those one line high and the highlighted ones
    // (with the rows of their bar above and below), this clip excluded
    struct Cover
    {
        const ClipRow* row;
        int margin;
    };
    std::vector<Cover> covers;
    int lineHeight = 0;
    int pitch = 0;
    int top = 0; // the first line of the screen's texts
};

bool Inside(const ClipRow& inner, const ClipRow& outer)
{
    return outer.x <= inner.x && outer.y <= inner.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// The rows of a highlighted text's bar above and below it: those above the first highlighted text in the
// screen's highlight clip around it (each text of the clip has a bar of its own), at most a line.
int BarMargin(const ClipSheet& sheet, const ClipRow& text, const std::string& prefix, int line)
{
    const std::string group = ScreenOf(ElementWords(text.Element(prefix)));
    const auto inGroup = [&](const ClipRow& row)
    {
        return sheet.PrefixOf(row) == prefix && row.screenWidth == text.screenWidth &&
               ScreenOf(ElementWords(row.Element(prefix))) == group;
    };
    for (const ClipRow& bar : sheet.rows)
    {
        const auto words = ElementWords(bar.Element(prefix));
        if (!inGroup(bar) || !HasWord(words, "highlight") || words.back() != "background" ||
            !Inside(text, bar))
            continue;
        int first = text.y;
        for (const ClipRow& other : sheet.rows)
            if (inGroup(other) && IsTextElement(ElementWords(other.Element(prefix))) &&
                HasWord(ElementWords(other.Element(prefix)), "highlight") && Inside(other, bar))
                first = std::min(first, other.y);
        return std::min(first - bar.y, line);
    }
    return 0;
}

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
        const bool single = other.height < 2 * fallback;
        if (&other != &row && (single || HasWord(words, "highlight")))
            n.covers.push_back(
                {&other, HasWord(words, "highlight") ? BarMargin(sheet, other, prefix, fallback) : 0});
        if (!single)
            continue;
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

const Neighbours::Cover* CoveringNeighbour(const Neighbours& n, const ClipRow& row, int top, int height)
{
    const auto covering = std::find_if(n.covers.begin(), n.covers.end(),
                                       [&](const Neighbours::Cover& cover)
                                       {
                                           const ClipRow& other = *cover.row;
                                           return other.y - cover.margin < top + height &&
                                                  top < other.y + other.height + cover.margin &&
                                                  other.x < row.x + row.width &&
                                                  row.x < other.x + other.width;
                                       });
    return covering == n.covers.end() ? nullptr : &*covering;
}

bool IsMarked(const ClipRow& row, const std::string& prefix)
{
    return HasWord(ElementWords(row.Element(prefix)), "marked");
}

// The cells of a month's day numbers laid over a clip: two digits wide, at most seven to a row (a week)
// and six rows.
struct DayGrid
{
    int line = 0, columns = 1, rows = 1, columnPitch = 0, rowPitch = 0;

    // `screenLine`: the rows of the screen's other lines; smaller digits where a week would not fit
    DayGrid(const ClipRow& clip, int screenLine)
    {
        line = std::min(screenLine, std::max(SMALLEST_LINE + 2, (clip.width + 2) / 7 - 5));
        columns = std::clamp((clip.width + 2) / (line + 5), 1, 7);
        rows = std::clamp((clip.height + 2) / (line + 2), 1, 6);
        rowPitch = rows > 1 ? (clip.height - line) / (rows - 1) : 0;
        columnPitch = clip.width / columns;
    }
};

// The day in the cell of the screen's day grid under the middle of `row`, 14 when no grid lies under it.
std::string DayUnder(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix,
                     const std::string& screen, int line)
{
    const int cx = row.x + row.width / 2, cy = row.y + row.height / 2;
    for (const ClipRow& other : sheet.rows)
    {
        if (sheet.PrefixOf(other) != prefix || other.screenWidth != row.screenWidth || &other == &row ||
            ElementWords(other.Element(prefix)).front() != screen || other.height < 2 * line ||
            !IsTextElement(ElementWords(other.Element(prefix))) || cx < other.x ||
            cx >= other.x + other.width || cy < other.y || cy >= other.y + other.height)
            continue;
        const DayGrid grid(other, line);
        const int column = std::min(grid.columns - 1, (cx - other.x) / grid.columnPitch);
        const int r = grid.rowPitch > 0 ? std::min(grid.rows - 1, (cy - other.y) / grid.rowPitch) : 0;
        return std::to_string((r * grid.columns + column) % 31 + 1);
    }
    return "14";
}
} // namespace

int DefaultLineHeight(int screenWidth)
{
    return screenWidth <= 101 ? 8 : screenWidth <= 128 ? 10 : screenWidth <= 176 ? 12 : 15;
}

bool IsTextElement(const std::vector<std::string>& words)
{
    return HasTextWord(words) && !HasStem(words, "shadow") && words.back() != "outline";
}

std::string ScreenOf(const std::vector<std::string>& words)
{
    static const char* const windows[] = {"t", "s", "morelist", "popup"};
    if (words.size() > 2 && std::find(std::begin(windows), std::end(windows), words[1]) != std::end(windows))
        return words[0] + "_" + words[1];
    return words[0];
}

TextBlock ListText(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix,
                   const std::string& screen, bool fill)
{
    const Neighbours n = FindNeighbours(sheet, row, prefix, ScreenOf(ElementWords(row.Element(prefix))));
    const auto& entries = EntriesFor(screen);
    const auto indexAt = [&](int top)
    { return static_cast<size_t>(std::max(0, (top - n.top + n.pitch / 2) / n.pitch)); };
    const auto entryAt = [&](int top) { return entries[indexAt(top) % entries.size()]; };
    // a progress note says its few lines once
    const bool once = screen == "progress";
    TextBlock block;
    block.bold = n.lineHeight < 12;
    block.align = screen == "standby" ? Align::Centre : Align::Left;
    if (row.height < 2 * n.lineHeight)
    {
        // As high as the screen's other lines, in the middle of the clip.
        block.lineHeight = fill ? row.height : std::min(row.height, n.lineHeight);
        block.lines.push_back({entryAt(row.y), "", row.y + (row.height - block.lineHeight) / 2});
        for (const std::string& entry : entries)
            block.spares += (block.spares.empty() ? "" : "|") + entry;
        if (fill)
        {
            // any entry of the list will do: the one that fills the clip best
            for (const std::string& entry : entries)
                block.lines.back().text += "|" + entry;
            block.widest = true;
        }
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
    const std::string detail = DetailFor(screen);
    if (HasWord(ElementWords(row.Element(prefix)), "highlight") && !detail.empty())
    {
        // The highlighted entry of a list that shows more of it: the entry, and its detail at the foot.
        block.lines.push_back({entryAt(row.y), "", row.y});
        block.lines.push_back({detail, "", row.y + row.height - n.lineHeight});
        return block;
    }
    for (int top = row.y; top + n.lineHeight <= row.y + row.height;)
    {
        if (once && indexAt(top) >= entries.size())
            break;
        const Neighbours::Cover* cover = CoveringNeighbour(n, row, top, n.lineHeight);
        const ClipRow* other = cover ? cover->row : nullptr;
        if (!other)
            block.lines.push_back({entryAt(top), "", top});
        else if (IsMarked(*other, prefix) && other->x + other->width < row.x + row.width * 2 / 3)
        {
            // a marked word begins the line: the rest of the line follows it
            const int left = other->x + other->width + n.lineHeight / 3;
            block.lines.push_back({entryAt(top), "", top, left, row.x + row.width - left});
        }
        // a text (with its bar) taller than a line's pitch: the next line begins below it
        top = other ? std::max(top + n.pitch, other->y + other->height + cover->margin) : top + n.pitch;
    }
    // Neighbours over every line: the clip still holds its own text.
    if (block.lines.empty())
        for (int top = row.y; top + n.lineHeight <= row.y + row.height; top += n.pitch)
            block.lines.push_back({entryAt(top), "", top});
    return block;
}

TextBlock DayNumbers(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix,
                     const std::string& screen)
{
    const Neighbours n = FindNeighbours(sheet, row, prefix, screen);
    TextBlock block;
    block.align = Align::Centre;
    const int line = std::min(n.lineHeight, row.height);
    if (row.width < line + 5)
    {
        block.lineHeight = row.height;
        block.lines.push_back({DayUnder(sheet, row, prefix, screen, n.lineHeight), "", row.y});
        return block;
    }
    const DayGrid grid(row, line);
    block.lineHeight = grid.line;
    for (int r = 0; r < grid.rows; ++r)
        for (int c = 0; c < grid.columns; ++c)
        {
            const int left = row.x + c * grid.columnPitch, top = row.y + r * grid.rowPitch;
            const Neighbours::Cover* cover = CoveringNeighbour(n, row, top, grid.line);
            if (!cover || cover->row->x >= left + grid.columnPitch ||
                cover->row->x + cover->row->width <= left)
                block.lines.push_back(
                    {std::to_string((r * grid.columns + c) % 31 + 1), "", top, left, grid.columnPitch - 2});
        }
    return block;
}
} // namespace SamplePlan
