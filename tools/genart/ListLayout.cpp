// The lines of a list: its entries at the screen's line pitch, each line held by one text clip only.
#include <algorithm>
#include <cstdlib>
#include <map>

#include "SampleText.h"
#include "TextPlan.h"

namespace
{
const std::map<std::string, std::vector<std::string>>& ListEntries()
{
    static const std::map<std::string, std::vector<std::string>> entries = {
        {"menu",
         {"Messages", "Contacts", "Call log", "Settings", "Gallery", "Media", "Organiser", "Extras",
          "Profiles", "Games", "Radio", "Web", "Mail"}},
        {"popup", {"Open", "Reply", "Forward", "Delete", "Details", "Send", "Mark", "Move", "Copy", "Save"}},
        {"double",
         {"Anna", "Lunch?", "Tom", "On my way", "Mia", "Photos", "Ben", "Call me", "Eva", "Thanks"}},
        {"names", {"Anna", "Ben", "Carla", "Dan", "Eva", "Finn", "Gina", "Hugo", "Ida", "Jon", "Kim", "Leo"}},
        {"notes", {"Meeting 10:00", "Room 4", "Bring slides", "Call Tom", "Lunch", "Gym", "Pay rent"}},
        {"standby", {"Operator", "Mon 12 Mar", "12:45"}},
    };
    return entries;
}

const std::vector<std::string>& EntriesFor(const std::string& screen)
{
    static const std::map<std::string, std::string> lists = {
        {"popup", "popup"},     {"double", "double"}, {"messaging", "double"}, {"tab", "names"},
        {"phonebook", "names"}, {"notes", "notes"},   {"standby", "standby"},
    };
    const auto list = lists.find(screen);
    return ListEntries().at(list == lists.end() ? "menu" : list->second);
}

// The entry of a line and, for a cell too narrow for it, stand-ins from the entries no line of the list
// shows (those from `spare` on), each line starting at another one.
std::string EntryAndStandIns(const std::vector<std::string>& entries, size_t index, size_t spare)
{
    const size_t n = entries.size();
    std::string text = entries[index % n];
    const size_t first = spare < n ? spare : 0, count = n - first;
    for (size_t t = 0; t < count; ++t)
    {
        const size_t i = first + (index + t) % count;
        if (i != index % n)
            text += "|" + entries[i];
    }
    return text;
}

// Of two texts of one list the lower one, or the first by name, holds a line where both have one.
bool MoreSpecific(const ClipRow& row, const ClipRow& other)
{
    return other.height < row.height || (other.height == row.height && other.name < row.name);
}

// Whether a more specific text of the same list holds a line in these rows of the clip's columns: a
// highlighted entry, or a text of one line (a text of several lines stands for a screen's other state).
bool HeldByAnother(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix, const Neighbours& n,
                   const std::string& group, int top, int height)
{
    for (const ClipRow& other : sheet.rows)
    {
        if (&other == &row || sheet.PrefixOf(other) != prefix || other.screenWidth != row.screenWidth ||
            !MoreSpecific(row, other) || other.x >= row.x + row.width || row.x >= other.x + other.width ||
            other.y >= top + height || top >= other.y + other.height)
            continue;
        const auto words = ElementWords(other.Element(prefix));
        if (!IsListText(words) || ScreenOf(words) != group ||
            (other.height >= 2 * n.lineHeight && !IsSelection(words)))
            continue;
        const TextBlock block = PlanText(sheet, other, prefix);
        if (std::any_of(block.lines.begin(), block.lines.end(),
                        [&](const TextLine& line)
                        { return line.top < top + height && top < line.top + block.lineHeight; }))
            return true;
    }
    return false;
}
} // namespace

// A list clip: one line when it is one line high, and one highlighted entry; else a line at every pitch
// that no more specific text of the list holds.
TextBlock ListText(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix,
                   const std::string& screen)
{
    const auto words = ElementWords(row.Element(prefix));
    const std::string group = ScreenOf(words);
    const Neighbours n = FindNeighbours(sheet, row, prefix, group);
    const auto& entries = EntriesFor(screen);
    const auto spare = static_cast<size_t>((n.bottom - n.top) / n.pitch + 1);
    const auto indexAt = [&](int top)
    { return static_cast<size_t>(std::max(0, (top - n.top + n.pitch / 2) / n.pitch)); };
    const auto entryAt = [&](int top) { return EntryAndStandIns(entries, indexAt(top), spare); };
    TextBlock block;
    block.bold = n.lineHeight < 12;
    const Align align = screen == "standby" ? Align::Centre : Align::Left;
    const bool highlight = IsSelection(words);
    const auto held = [&](int top, int height)
    { return HeldByAnother(sheet, row, prefix, n, group, top, height); };
    // The lines of the screen's list stand at its pitch from its first line.
    const auto onPitch = [&](int from)
    { return n.top + (std::max(0, from - n.top) + n.pitch - 1) / n.pitch * n.pitch; };
    if (row.height < 2 * n.lineHeight || highlight)
    {
        // One entry, as high as the list's other lines, on the list's pitch where the clip has room for
        // it; a highlighted entry of a two-line list (a message under its sender) takes two lines.
        block.lineHeight = std::min(row.height, n.lineHeight);
        const bool twoLines =
            highlight && row.height >= 2 * n.lineHeight && (screen == "double" || screen == "messaging");
        int top = twoLines ? row.y : row.y + (row.height - block.lineHeight) / 2;
        if (!twoLines && row.height >= 2 * n.lineHeight)
        {
            const auto distance = [&](int t)
            { return std::abs(t + block.lineHeight / 2 - (row.y + row.height / 2)); };
            int best = -1;
            for (int t = onPitch(row.y); t + block.lineHeight <= row.y + row.height; t += n.pitch)
                if (best < 0 || distance(t) < distance(best))
                    best = t;
            if (best >= 0)
                top = best;
        }
        block.lines.push_back({entryAt(top), top, 0, 0, align});
        if (twoLines)
        {
            const int second = row.y + row.height - block.lineHeight;
            block.lines.push_back({EntryAndStandIns(entries, indexAt(top) + 1, spare), second, 0, 0, align});
        }
        return block;
    }
    block.lineHeight = n.lineHeight;
    if (screen == "standby")
    {
        // The idle screen's few texts spread over the clip.
        const int gap = (row.height - n.lineHeight) / static_cast<int>(entries.size() - 1);
        for (size_t i = 0; i < entries.size(); ++i)
            block.lines.push_back({entries[i], row.y + static_cast<int>(i) * gap, 0, 0, align});
        return block;
    }
    for (int top = onPitch(row.y); top + n.lineHeight <= row.y + row.height; top += n.pitch)
        if (!held(top, n.lineHeight))
            block.lines.push_back({entryAt(top), top, 0, 0, align});
    // Other texts over every line: the clip still holds its own text.
    if (block.lines.empty())
        for (int top = onPitch(row.y); top + n.lineHeight <= row.y + row.height; top += n.pitch)
            block.lines.push_back({entryAt(top), top, 0, 0, align});
    return block;
}
