// The lines of a list: its entries at the screen's line pitch, each line held by one text clip only.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "FillWords.h"
#include "SampleText.h"
#include "TextPlan.h"
#include "TextRaster.h"

bool OneSubListEntry(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix)
{
    if (!IsZir4Family(sheet))
        return false;
    const auto words = ElementWords(row.Element(prefix));
    if (words.size() < 2 || words[1] != "expand")
        return false;
    const ClipRow* bar = FindRow(sheet, prefix, words.front() + "_expand_highlight_background");
    return bar && row.height < 2 * bar->height;
}

// On the 4.0 and 4.1 phones an entry of the options list in a clip of its own stands on the list's pitch
// where its clip has room for it, not in the clip's middle: its clips differ in height, so their middles
// left the lines 24 to 28 rows apart (and 15 to 19 on the 128x160 4.1 sheet of tight boxes). So does the
// highlighted entry of the 240x320 4.9 list an open sub-list stands over (its middle stood a row low).
bool OneLineOnThePitch(const ClipSheet& sheet, const std::string& screen)
{
    return (IsZir4Family(sheet) && screen == "morelist") ||
           (sheet.Family() == "zir_v49_240x320" && screen == "sublist");
}

bool IsSmall45Sheet(const ClipSheet& sheet)
{
    static const std::set<std::string> families = {"zir_v45_176x220", "zir_v45_176x220Li2", "zir_v45_128x160",
                                                   "zir_v45_240x320S"};
    return families.count(sheet.Family()) > 0;
}

namespace
{
const std::map<std::string, std::vector<std::string>>& ListEntries()
{
    static const std::map<std::string, std::vector<std::string>> entries = {
        {"menu",
         {"Messages", "Contacts", "Call log", "Settings", "Gallery", "Media", "Organiser", "Extras",
          "Profiles", "Games", "Radio", "Web", "Mail"}},
        {"popup",
         {"Open", "Reply", "Forward", "Delete", "Details", "Send", "Mark", "Move", "Copy", "Save", "Add",
          "Cut", "Go"}},
        {"double",
         {"Anna", "Lunch?", "Tom", "On my way", "Mia", "Photos", "Ben", "Call me", "Eva", "Thanks"}},
        {"names", {"Anna", "Ben", "Carla", "Dan", "Eva", "Finn", "Gina", "Hugo", "Ida", "Jon", "Kim", "Leo"}},
        // the messages' senders, where each message takes one line
        {"senders", {"Anna", "Tom", "Mia", "Ben", "Eva", "Carla", "Dan"}},
        {"notes", {"Meeting 10:00", "Room 4", "Bring slides", "Call Tom", "Lunch", "Gym", "Pay rent"}},
        {"standby", {"Operator", "Mon 12 Mar", "12:45"}},
        // a message's lines, each with its shorter form for a narrow clip
        {"input",
         {"Hello Anna,|Hello,", "see you at|see you", "eight tonight|at eight", "by the old|by the",
          "harbour cafe.|cafe.", "Bring the|Bring", "photos!", "Tom"}},
        // the message on the 240x320 4.5 phones' writing screen, whose cursor stands far along its second line
        {"input_long",
         {"Hello Anna,|Hello,", "see you Friday at|see you at", "eight o'clock|eight", "by the old|by the",
          "harbour cafe.|cafe."}},
        // the message being written on the 4.9 phones' messaging screens: every line ends a sentence or the
        // greeting, so the box ends on a whole one however many of its lines it holds
        {"note",
         {"Hello Anna,", "see you at eight!|see you at 8!", "Table by the window.|By the window.",
          "Bring the photos.|Bring photos.", "Don't be late!", "Love, Tom."}},
        // whom the message being written goes to, named on the toolbar under it
        {"recipient", {"To: Anna|Anna"}},
        // the message on the 4.9 phones' writing screen, whose marked word stands far along its second line
        {"input_then",
         {"Hello Anna,|Hello,", "see you then at|see you at", "eight tonight|at eight", "by the old|by the",
          "harbour cafe.|cafe."}},
        {"progress", {"Copying files", "3 of 12 done", "Please wait"}},
        // the Kelto 3.0 controls dialog: option buttons beside its first lines, a slider under the last
        {"choices", {"Ring", "Vibrate", "Volume"}},
        {"items", {"Inbox", "Drafts", "Sent", "Outbox", "Archive", "Templates"}},
        // the menu's entries above a sub-list on the 128x160 4.5 phones, whose clip is a short word wide
        {"short", {"Call", "Info", "Fun", "Mail", "Chat", "Log", "Net"}},
        {"values", {"On", "Off", "Loud", "Silent", "Automatic", "Vibrate", "Normal", "None"}},
    };
    return entries;
}

// The second line of a highlighted entry that shows more than its name, on the screens that have one.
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

} // namespace

bool ShowsDetail(const std::string& screen)
{
    return !DetailFor(screen).empty();
}

namespace
{

// The list of entries a screen shows (the 4.9 messaging screens: conversations, a message being written and
// the spelling pop-up's suggestions over it).
std::string ListOf(const std::string& screen)
{
    static const std::map<std::string, std::string> lists = {
        {"popup", "popup"},     {"double", "double"},     {"messaging", "double"}, {"tab", "names"},
        {"phonebook", "names"}, {"notes", "notes"},       {"standby", "standby"},  {"input1", "input"},
        {"input2", "input"},    {"progress", "progress"}, {"items", "items"},      {"msg1", "double"},
        {"msg2", "double"},     {"msg3", "note"},         {"msg4", "names"},
        {"contacts", "names"},  {"qwerty", "input"},      {"calendar_popup", "notes"},
        {"values", "values"},   {"names", "names"},       {"contact", "popup"},    {"arvast", "items"},
        {"events", "notes"},
    };
    const auto list = lists.find(screen);
    return list == lists.end() ? "menu" : list->second;
}

const std::vector<std::string>& EntriesFor(const std::string& screen)
{
    return ListEntries().at(ListOf(screen));
}

// The entries a screen of the sheet shows: the 240x320 4.5 and the 4.9 phones write a longer second line,
// which reaches the marked word and the cursor far along it.
const std::vector<std::string>& EntriesOn(const ClipSheet& sheet, const std::string& screen)
{
    static const std::map<std::string, std::string> longLines = {{"zir_v45_240x320", "input_long"},
                                                                 {"zir_v45_240x320S", "input_long"},
                                                                 {"zir_v49_240x320", "input_then"},
                                                                 {"zir_v49_240x432", "input_then"}};
    const auto longLine = longLines.find(sheet.Family());
    return longLine != longLines.end() && screen == "input1" ? ListEntries().at(longLine->second)
                                                             : EntriesFor(screen);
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

// The text being written on the input screens: one message whose lines follow each other.
bool IsMessage(const std::string& screen)
{
    return screen == "input1" || screen == "input2";
}

// Each form of an entry cut after its first word: the word (`first`) or the rest of the line. A form of one
// word has no rest.
std::string SplitForms(const std::string& entry, bool first)
{
    std::string kept;
    for (const std::string& form : Alternatives(entry))
    {
        const auto space = form.find(' ');
        const std::string part = first ? form.substr(0, space)
                                       : (space == std::string::npos ? "" : form.substr(space + 1));
        if (!part.empty() && ("|" + kept + "|").find("|" + part + "|") == std::string::npos)
            kept += (kept.empty() ? "" : "|") + part;
    }
    return kept;
}

// Each form of an entry without its last word: what stands before a marked word that ends the line. A form
// of one word has nothing before it.
std::string FormsBeforeLastWord(const std::string& entry)
{
    std::string kept;
    for (const std::string& form : Alternatives(entry))
    {
        const auto space = form.rfind(' ');
        const std::string part = space == std::string::npos ? "" : form.substr(0, space);
        if (!part.empty() && ("|" + kept + "|").find("|" + part + "|") == std::string::npos)
            kept += (kept.empty() ? "" : "|") + part;
    }
    return kept;
}

// The last word of an entry's first form of several words: the marked word that ends its line.
std::string LastWord(const std::string& entry)
{
    for (const std::string& form : Alternatives(entry))
        if (const auto space = form.rfind(' '); space != std::string::npos)
            return form.substr(space + 1);
    return "";
}

// Of two texts of one list the lower one, or the first by name, holds a line where both have one.
bool MoreSpecific(const ClipRow& row, const ClipRow& other)
{
    return other.height < row.height || (other.height == row.height && other.name < row.name);
}

// The more specific text of the same list that holds a line in these rows of the clip's columns, or null:
// a highlighted entry, or a text of one line (a text of several lines stands for a screen's other state).
const ClipRow* HeldByAnother(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix,
                             const Neighbours& n, const std::string& group, int top, int height)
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
            return &other;
    }
    return nullptr;
}
// On the 4.0 and 4.1 phones a highlighted entry's detail (a contact's number, an application's news)
// stands right under its name, not at the foot of the entry's tall box (also on a sheet of tight boxes).
bool PairsTheDetail(const ClipSheet& sheet)
{
    return IsZir4Family(sheet);
}

// The 4.9 240x320 and 240x432 sheets.
bool Is49Sheet(const ClipSheet& sheet)
{
    static const std::set<std::string> families = {"zir_v49_240x320", "zir_v49_240x432"};
    return families.count(sheet.Family()) > 0;
}

// Columns kept free between a word and the window of a sub-list beside it. The 4.9 phones' sub-list
// highlights its first item with a bar from the window's left edge, and the 176x220 4.1 one's frame stands
// level with the word's letters: half a line keeps a word apart from either.
int GapBesideSubList(const ClipSheet& sheet, int lineHeight)
{
    return Is49Sheet(sheet) || sheet.Family() == "zir_v41_176x220" ? lineHeight / 2 : 2;
}

// On the 4.0, 4.1 and 4.9 phones the window of the sub-list an entry opens lies over the lines below that
// entry: a line it covers in part (its middle in the window's rows; on the 4.9 phones any of its rows, since
// their window's frame would touch its letters) says a word that ends before the window, or stands wholly
// behind it where no word would fit beside it.
TextLine BesideTheSubList(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix, TextLine line,
                          int lineHeight)
{
    if (!(IsZir4Family(sheet) || Is49Sheet(sheet)) || sheet.tightBoxes)
        return line;
    const std::string screen = ElementWords(row.Element(prefix)).front();
    const ClipRow* window = FindRow(sheet, prefix, screen + "_expand_frame");
    // a line whose middle (or on the 4.9 phones whose every row) lies above or below the window shows whole
    const int middle = line.top + lineHeight / 2;
    const int first = Is49Sheet(sheet) ? line.top : middle;
    const int last = Is49Sheet(sheet) ? line.top + lineHeight - 1 : middle;
    if (!window || window->x <= row.x || window->x >= row.x + row.width || last < window->y ||
        first >= window->y + window->height)
        return line;
    const int beside = window->x - GapBesideSubList(sheet, lineHeight) - row.x;
    if (beside >= 2 * lineHeight)
        return {line.text, line.top, row.x, beside, line.align};
    const int behind = window->x + 2;
    if (row.x + row.width - behind < lineHeight)
        return line;
    return {line.text, line.top, behind, row.x + row.width - behind, line.align};
}

// Whether a highlight bar of one entry (under three lines high) of the clip's screen lies over its top line.
bool UnderAnEntrysBar(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix, int lineHeight)
{
    const std::string screen = ScreenOf(ElementWords(row.Element(prefix)));
    return std::any_of(sheet.rows.begin(), sheet.rows.end(),
                       [&](const ClipRow& bar)
                       {
                           const auto words = ElementWords(bar.Element(prefix));
                           return &bar != &row && sheet.PrefixOf(bar) == prefix &&
                                  bar.screenWidth == row.screenWidth && bar.height < 3 * lineHeight &&
                                  ScreenOf(words) == screen && IsSelection(words) &&
                                  bar.x < row.x + row.width && row.x < bar.x + bar.width &&
                                  bar.y < row.y + lineHeight && row.y < bar.y + bar.height;
                       });
}

// The left edge of the window of a sub-list of the clip's screen ("expandmorelist_expand_frame") that stands
// over most of a line of the clip (or across its rows, within `reach` columns of its end) and right of its
// start, or 0 where none does.
int SubListOverLine(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix, int top,
                    int lineHeight, int reach)
{
    const std::string screen = ElementWords(row.Element(prefix)).front();
    for (const ClipRow& window : sheet.rows)
    {
        const auto words = ElementWords(window.Element(prefix));
        if (sheet.PrefixOf(window) != prefix || window.screenWidth != row.screenWidth || words.size() < 3 ||
            words.front() != screen || words[1] != "expand" || words.back() != "frame")
            continue;
        if (window.x > row.x && window.x < row.x + row.width + reach && window.y < top + lineHeight * 3 / 4 &&
            top + lineHeight / 4 < window.y + window.height)
            return window.x;
    }
    return 0;
}

// Columns kept free between a line and the window of a sub-list over or beside it. On the 240x320 4.5
// sheets the sub-list's entries stand level with the list's lines that end at the window, a few columns into
// it: half a line keeps the two words apart.
int GapBeforeSubList(const ClipSheet& sheet, const TextBlock& block)
{
    const bool wide = sheet.Family() == "zir_v45_240x320" || sheet.Family() == "zir_v45_240x320S";
    return wide ? block.lineHeight / 2 : 2;
}

// Each line under a sub-list's window holds an entry that ends before the window.
void StopLinesAtSubList(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix, TextBlock& block)
{
    if (!IsSmall45Sheet(sheet) && sheet.Family() != "zir_v45_240x320")
        return;
    const int gap = GapBeforeSubList(sheet, block);
    // a line that runs on under the window, or ends right where it begins, stops the gap before it
    for (TextLine& line : block.lines)
    {
        const int left = line.width > 0 ? line.left : row.x;
        if (const int window = SubListOverLine(sheet, row, prefix, line.top, block.lineHeight, gap);
            window > left + gap)
        {
            line.left = left;
            line.width = window - gap - left;
        }
    }
}
} // namespace

namespace
{
// The words that the more specific texts of the list draw on other lines than the block's (a text over
// the block's own line stands for another state of that line).
std::set<std::string> TakenWords(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix,
                                 const std::string& group, const TextBlock& block)
{
    std::set<std::string> taken;
    for (const ClipRow& other : sheet.rows)
    {
        if (&other == &row || sheet.PrefixOf(other) != prefix || other.screenWidth != row.screenWidth ||
            !MoreSpecific(row, other))
            continue;
        const auto words = ElementWords(other.Element(prefix));
        if (!IsListText(words) || ScreenOf(words) != group || !HoldsGlyphs(other))
            continue;
        for (const SampleLine& line : SampleLines(sheet, other, prefix))
            if (std::none_of(block.lines.begin(), block.lines.end(),
                             [&](const TextLine& own) {
                                 return own.top < line.top + line.height &&
                                        line.top < own.top + block.lineHeight;
                             }))
                taken.insert(line.text);
    }
    return taken;
}

// The lines' alternatives less the words that are taken, unless that leaves a line none.
void AvoidWords(TextBlock& block, const std::set<std::string>& taken)
{
    for (TextLine& line : block.lines)
    {
        std::string kept;
        for (const std::string& alternative : Alternatives(line.text))
            if (!taken.count(alternative))
                kept += (kept.empty() ? "" : "|") + alternative;
        if (!kept.empty())
            line.text = kept;
    }
}

// A list of messages whose highlighted entry is one line high shows a line for each message, its sender,
// rather than a sender over its message that the highlight would part.
bool OneLinePerMessage(const ClipSheet& sheet, const std::string& prefix, const std::string& group,
                       const std::string& screen, const Neighbours& n)
{
    if (ListOf(screen) != "double")
        return false;
    for (const ClipRow& other : sheet.rows)
        if (sheet.PrefixOf(other) == prefix)
            if (const auto words = ElementWords(other.Element(prefix));
                ScreenOf(words) == group && IsListText(words) && IsSelection(words))
                return other.height < 2 * n.lineHeight;
    return false;
}

// Whether the clip is the only text of its list: the list has no highlighted entry nor a line of its own
// for another state.
bool OnlyTextOfItsList(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix,
                       const std::string& group)
{
    return std::none_of(sheet.rows.begin(), sheet.rows.end(),
                        [&](const ClipRow& other)
                        {
                            if (&other == &row || sheet.PrefixOf(other) != prefix ||
                                other.screenWidth != row.screenWidth || !HoldsGlyphs(other))
                                return false;
                            const auto words = ElementWords(other.Element(prefix));
                            return IsListText(words) && ScreenOf(words) == group;
                        });
}

// A cell of a message's text in reading order: a line of the clip (its index in the block) or a word a
// marked text draws there.
struct MessageCell
{
    int line = -1;
    std::string marked;
};

std::vector<std::string> SplitWords(const std::string& text)
{
    std::vector<std::string> words;
    for (size_t start = 0; start < text.size();)
    {
        const size_t space = std::min(text.find(' ', start), text.size());
        if (space > start)
            words.push_back(text.substr(start, space - start));
        start = space + 1;
    }
    return words;
}

// The message's words in order, each line in its full form.
std::vector<std::string> MessageWords()
{
    std::vector<std::string> words;
    for (const std::string& entry : ListEntries().at("input"))
        for (const std::string& word : SplitWords(Alternatives(entry).front()))
            words.push_back(word);
    return words;
}

// The words a marked text draws: its first alternative that fits its clip at the list's line height.
std::string DrawnMarkedText(const ClipSheet& sheet, const ClipRow& mark, const std::string& prefix,
                            const std::string& screen, int lineHeight, bool bold)
{
    const auto alternatives = Alternatives(MarkedWord(sheet, mark, prefix, screen));
    for (const std::string& a : alternatives)
        if (RasterLine(a, std::min(lineHeight, mark.height), bold).Width() <= mark.width)
            return a;
    return alternatives.empty() ? "" : alternatives.front();
}

// The first place at or after `from` where `part` stands in `words`, or words.size().
size_t FindWords(const std::vector<std::string>& words, const std::vector<std::string>& part, size_t from)
{
    for (size_t i = from; !part.empty() && i + part.size() <= words.size(); ++i)
        if (std::equal(part.begin(), part.end(), words.begin() + static_cast<std::ptrdiff_t>(i)))
            return i;
    return words.size();
}

// The first form that fits `width` of the message line that says words[from, to), or "" where no line does.
std::string ShorterForm(const std::vector<std::string>& words, size_t from, size_t to, int width,
                        const TextBlock& block)
{
    std::string said;
    for (size_t i = from; i < to; ++i)
        said += (said.empty() ? "" : " ") + words[i];
    for (const std::string& entry : ListEntries().at("input"))
    {
        const auto forms = Alternatives(entry);
        if (forms.front() != said)
            continue;
        for (const std::string& form : forms)
            if (RasterLine(form, block.lineHeight, block.bold).Width() <= width)
                return form;
    }
    return "";
}

// On the 4.0 and 4.1 phones a message's words run on from line to line, as many on a line as fit its cell,
// and the marked words stand in their own place among them: no word is left out for a narrow clip. A line
// the words do not reach is dropped.
void FlowMessage(TextBlock& block, const ClipRow& row, const std::vector<MessageCell>& cells)
{
    const std::vector<std::string> words = MessageWords();
    size_t next = 0;
    std::vector<TextLine> kept;
    for (size_t c = 0; c < cells.size(); ++c)
    {
        if (cells[c].line < 0)
        {
            const auto marked = SplitWords(cells[c].marked);
            if (const size_t at = FindWords(words, marked, next); at < words.size())
                next = at + marked.size();
            continue;
        }
        // the words up to the next marked text that stands in the message
        size_t end = words.size();
        for (size_t m = c + 1; m < cells.size(); ++m)
            if (cells[m].line < 0)
            {
                end = std::min(end, FindWords(words, SplitWords(cells[m].marked), next));
                break;
            }
        TextLine line = block.lines[static_cast<size_t>(cells[c].line)];
        const int width = line.width > 0 ? line.width : row.width;
        std::string text;
        const size_t lineStart = next;
        while (next < end)
        {
            const std::string longer = text.empty() ? words[next] : text + " " + words[next];
            if (!text.empty() && RasterLine(longer, block.lineHeight, block.bold).Width() > width)
                break;
            text = longer;
            ++next;
        }
        // the words left before a mark that the line cannot hold: the line says them in its shorter form
        if (c + 1 < cells.size() && cells[c + 1].line < 0 && next < end)
            if (const std::string shorter = ShorterForm(words, lineStart, end, width, block); !shorter.empty())
            {
                text = shorter;
                next = end;
            }
        if (text.empty())
            continue;
        line.text = text;
        kept.push_back(line);
    }
    block.lines = kept;
}

// The words at the start of a line's first form that fit `width`: all of them, some, or none.
std::string WordsThatFit(const std::string& text, int width, const TextBlock& block)
{
    std::string kept;
    for (const std::string& word : SplitWords(Alternatives(text).front()))
    {
        const std::string longer = kept.empty() ? word : kept + " " + word;
        if (RasterLine(longer, block.lineHeight, block.bold).Width() > width)
            break;
        kept = longer;
    }
    return kept;
}

// The phones whose writing screen shows its pop-up window beside the end of the message being written: the
// 4.5 phones and the 4.0/4.1 phones but the 128x160 4.1 one (its message is one line above the pop-up).
bool MessageEndsAtPopup(const ClipSheet& sheet)
{
    static const std::set<std::string> families = {"zir_v40_128x160", "zir_v40_176x220", "zir_v41_176x220",
                                                   "zir_v41_240x320", "zir_v45_240x320"};
    return IsSmall45Sheet(sheet) || families.count(sheet.Family()) > 0;
}

// A line the pop-up window reaches says the words of its line that fit before the window, and where it
// cannot say them all the message ends there (no word is cut at the window's edge).
void EndMessageAtPopup(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix, TextBlock& block)
{
    const std::string screen = ElementWords(row.Element(prefix)).front();
    const ClipRow* window = FindRow(sheet, prefix, screen + "_popup_frame");
    if (!window || window->x <= row.x)
        return;
    const int gap = std::max(2, block.lineHeight / 4);
    std::sort(block.lines.begin(), block.lines.end(),
              [](const TextLine& a, const TextLine& b) { return a.top < b.top; });
    for (size_t i = 0; i < block.lines.size(); ++i)
    {
        TextLine& line = block.lines[i];
        const int left = line.width > 0 ? line.left : row.x;
        const int right = line.width > 0 ? line.left + line.width : row.x + row.width;
        if (right <= window->x - gap || line.top >= window->y + window->height ||
            window->y >= line.top + block.lineHeight)
            continue;
        const std::string words = WordsThatFit(line.text, window->x - gap - left, block);
        if (words == Alternatives(line.text).front())
        {
            line = {words, line.top, left, window->x - gap - left, line.align};
            continue;
        }
        const auto end = block.lines.begin() + static_cast<std::ptrdiff_t>(i) + (words.empty() ? 0 : 1);
        if (!words.empty())
            line = {words, line.top, left, window->x - gap - left, line.align};
        block.lines.erase(end, block.lines.end());
        return;
    }
}

// On the small 4.5 phones the highlighted entry of an activity list that shows its news ("2 new") on a
// second line is the one that news is about.
std::optional<std::string> NewsOf(const ClipSheet& sheet, const std::string& screen, bool twoLines)
{
    if (!twoLines || !IsSmall45Sheet(sheet) || screen != "activity")
        return std::nullopt;
    return ListEntries().at("menu").front();
}

// On the small 4.5 phones and the 176x220 4.1 ones a message that ends at the pop-up window is signed on
// the line of the cursor, the cursor right after the name: the cursor does not stand alone on an empty line.
void SignAtTheCursor(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix, TextBlock& block)
{
    if (!(IsSmall45Sheet(sheet) || sheet.Family() == "zir_v41_176x220") || block.lines.size() < 2)
        return;
    const std::string screen = ElementWords(row.Element(prefix)).front();
    const ClipRow* cursor = FindRow(sheet, prefix, screen + "_cursor");
    if (!cursor)
        cursor = FindRow(sheet, prefix, screen + "_popup_cursor");
    const int pitch = block.lines[1].top - block.lines[0].top;
    const int next = block.lines.back().top + pitch;
    if (!cursor || pitch <= 0 || std::abs(next - cursor->y) > 2 || next + block.lineHeight > row.y + row.height)
        return;
    const std::string name = ListEntries().at("input").back();
    const int gap = std::max(2, block.lineHeight / 6);
    if (RasterLine(name, block.lineHeight, block.bold).Width() + gap <= cursor->x - row.x)
        block.lines.push_back({name, next, row.x, cursor->x - gap - row.x, Align::Left});
}

// The 128x160 4.5 phones' list above a sub-list leaves its entries a short word's width: short words keep
// the list's size.
bool ShortEntriesOnly(const ClipSheet& sheet, const std::string& group, const std::string& screen)
{
    return sheet.Family() == "zir_v45_128x160" && group == "expandmorelist" && ListOf(screen) == "menu";
}

// The phones on which a highlighted entry that shows its detail on a second line (a contact's number) takes
// from its list the lines its box spans beyond its own: the entries below it follow on from it in order.
bool DetailTakesListLines(const ClipSheet& sheet)
{
    static const std::set<std::string> families = {"zir_v49_240x320", "zir_v49_240x432"};
    return IsZir4Family(sheet) || IsSmall45Sheet(sheet) || families.count(sheet.Family()) > 0;
}

// The entry of the list at the line at `top`, counted at the list's pitch from its first line.
size_t PitchIndex(const Neighbours& n, int top)
{
    return static_cast<size_t>(std::max(0, (top - n.top + n.pitch / 2) / n.pitch));
}

// The highlighted entry of the list that shows its detail on a second line, or null.
const ClipRow* DetailBox(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix,
                         const std::string& group, const std::string& screen, const Neighbours& n)
{
    if (!DetailTakesListLines(sheet) || DetailFor(screen).empty())
        return nullptr;
    for (const ClipRow& box : sheet.rows)
        if (&box != &row && sheet.PrefixOf(box) == prefix && box.screenWidth == row.screenWidth &&
            box.height >= 2 * n.lineHeight)
            if (const auto words = ElementWords(box.Element(prefix));
                IsListText(words) && IsSelection(words) && ScreenOf(words) == group &&
                !HasWord(words, "disabled"))
                return &box;
    return nullptr;
}

// How many of the list's entries the highlighted detail `box` takes above the line at `top`: the pitches it
// spans beyond its own line, measured down to `firstBelow`, the clip's first line under it, or to the list's
// first line under the box where that comes sooner (a clip lower down, such as a greyed last entry, follows
// on from the entries in between).
size_t EntriesTakenByDetail(const ClipSheet& sheet, const ClipRow* box, const Neighbours& n, int top,
                            int firstBelow)
{
    if (!box)
        return 0;
    // the small 4.5 phones' entries under the box stand in clips of their own: it takes its one detail line
    if (IsSmall45Sheet(sheet))
        return top >= box->y + n.lineHeight ? 1 : 0;
    if (top < box->y + box->height)
        return 0;
    const int underBox = box->y + box->height - n.top;
    const int listBelow = n.top + (std::max(0, underBox) + n.pitch - 1) / n.pitch * n.pitch;
    const size_t below = PitchIndex(n, std::min(firstBelow, listBelow));
    return below - std::min(below, PitchIndex(n, box->y) + 1);
}

// On the 4.0 and 4.1 phones the list's other texts stand where the phone puts them, off the clip's pitch: a
// gap of two pitches between two of the list's lines that the clip reaches holds an entry in its middle
// (37's "Call log" and "Settings" stood 35 rows apart, the clip's next pitch below its foot).
template <typename EntryAt>
void FillGapBetweenEntries(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix,
                           const std::string& group, const Neighbours& n, TextBlock& block, EntryAt entryAt)
{
    if (!IsZir4Family(sheet) || sheet.tightBoxes)
        return;
    std::vector<int> tops;
    for (const TextLine& line : block.lines)
        tops.push_back(line.top);
    for (const ClipRow& other : sheet.rows)
        if (&other != &row && sheet.PrefixOf(other) == prefix && other.screenWidth == row.screenWidth &&
            HoldsGlyphs(other) && other.height < 2 * n.lineHeight)
            if (const auto words = ElementWords(other.Element(prefix));
                IsListText(words) && ScreenOf(words) == group)
                tops.push_back(other.y + (other.height - n.lineHeight) / 2);
    std::sort(tops.begin(), tops.end());
    for (size_t i = 1; i < tops.size(); ++i)
    {
        const int middle = (tops[i - 1] + tops[i]) / 2;
        if (tops[i] - tops[i - 1] >= 2 * n.pitch - n.lineHeight / 2 && middle >= row.y &&
            middle + n.lineHeight <= row.y + row.height)
            block.lines.push_back({entryAt(middle), middle, 0, 0, Align::Left});
    }
}

// The Kelto 3.0 controls dialog shows option buttons and a slider: its lines name their choices, not a copy
// in progress.
bool NamesChoices(const ClipSheet& sheet, const std::string& screen)
{
    return sheet.Family().rfind("kelto_v30_", 0) == 0 && screen == "progress";
}

// The menu of the Kelto 3.0 models that share one layout ends on one greyed entry, the last its pane holds:
// its greyed text says that entry only.
bool EndsOnOneGreyedEntry(const std::string& prefix, const std::string& screen,
                          const std::vector<std::string>& words)
{
    return prefix == "feldan" && screen == "menu" && HasWord(words, "dimmed");
}

// The toolbar under the 4.9 phones' message being written names whom it goes to, not more of the message.
bool NamesRecipient(const std::string& screen, const std::vector<std::string>& words)
{
    return screen == "msg3" && HasWord(words, "toolbar");
}

// The highlighted entry whose sub-list stands open: it names what holds the sub-list's items (Inbox, Drafts,
// ...).
bool OpensItsSubList(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix)
{
    const auto words = ElementWords(row.Element(prefix));
    return IsSelection(words) && words.size() > 1 && words[1] != "expand" &&
           FindRow(sheet, prefix, ScreenOf(words) + "_expand_frame") != nullptr;
}

// On the 176x220 4.1 phones the entries of a sub-list stand its highlight bar's height apart, as the bar
// steps from one to the next: the entry under the highlighted one in the middle of the rows under its bar.
// Nothing for another entry or sheet, or where its clip has no room for it there.
std::optional<int> UnderTheSubListBar(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix,
                                      int lineHeight)
{
    const auto words = ElementWords(row.Element(prefix));
    if (sheet.Family() != "zir_v41_176x220" || IsSelection(words) || !OneSubListEntry(sheet, row, prefix))
        return std::nullopt;
    const ClipRow* bar = FindRow(sheet, prefix, words.front() + "_expand_highlight_background");
    const int top = bar->y + bar->height + (bar->height - lineHeight) / 2;
    if (top < row.y || top + lineHeight > row.y + row.height)
        return std::nullopt;
    return top;
}

// Rows between the media list's highlighted entry and the rule that underlines it.
const int ROWS_OVER_THE_RULE = 3;

// The media list's rule (240x320 4.5 and the 4.9 sheets) underlines its highlighted entry: the top of that
// entry's line, a few rows above the rule, or nothing on another sheet or list.
std::optional<int> TopOverTheRule(const ClipSheet& sheet, const std::string& group, int lineHeight)
{
    const ClipRow* rule = group == "media" ? MediaListRow(sheet, "line_color") : nullptr;
    return rule ? std::optional<int>(rule->y - lineHeight - ROWS_OVER_THE_RULE) : std::nullopt;
}

// The neighbours of a list's clip; the media list's lines keep its pitch from the entry over its rule.
Neighbours ListNeighbours(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix,
                          const std::string& group)
{
    Neighbours n = FindNeighbours(sheet, row, prefix, group);
    if (const auto top = TopOverTheRule(sheet, group, n.lineHeight); top && *top >= n.top)
        n.top = *top - (*top - n.top) / n.pitch * n.pitch;
    return n;
}

// A line of a list and its place among the entries counted from the highlighted one (-1 right above it).
struct LineBesideBar
{
    int top = 0;
    int fromHighlight = 0;
};

// On the small 240x320 4.5 sheet the highlight bar of the list an open sub-list stands over is half as tall
// again as the More list's: the entries right above and below the bar stand clear of it by the More list's
// gap between lines, and all the list's entries at the one pitch that sets them (the bar's entry in its
// middle). None on another sheet or list.
std::vector<LineBesideBar> LinesBesideATallBar(const ClipSheet& sheet, const ClipRow& row,
                                               const std::string& prefix, const std::string& group,
                                               int lineHeight)
{
    const ClipRow* bar = FindRow(sheet, prefix, group + "_highlight_background");
    const ClipRow* moreList = FindRow(sheet, prefix, "morelist_text");
    if (sheet.Family() != "zir_v45_240x320S" || group != "expandmorelist" || !bar || !moreList)
        return {};
    const int morePitch = FindNeighbours(sheet, *moreList, prefix, "morelist").pitch;
    const int clear = (morePitch - lineHeight + 1) / 2 + 1;
    const int pitch = (bar->height + 2 * clear + lineHeight) / 2;
    std::vector<LineBesideBar> lines;
    for (int top = bar->y - clear - lineHeight, k = -1; top >= row.y; top -= pitch, --k)
        lines.insert(lines.begin(), {top, k});
    for (int top = bar->y + bar->height + clear, k = 1; top + lineHeight <= row.y + row.height;
         top += pitch, ++k)
        lines.push_back({top, k});
    return lines;
}

// The 176x220 Li2 phones' short More list holds one entry under its highlight bar, in the middle of the rows
// between the bar and the foot of the list's ground (a second one stood against the soft keys): its top, or
// nothing on another sheet or list.
std::optional<int> LineUnderTheBar(const ClipSheet& sheet, const std::string& prefix,
                                   const std::string& group, int lineHeight)
{
    const ClipRow* bar = FindRow(sheet, prefix, group + "_highlight_background");
    const ClipRow* ground = FindRow(sheet, prefix, group + "_background");
    if (sheet.Family() != "zir_v45_176x220Li2" || group != "minmorelist" || !bar || !ground)
        return std::nullopt;
    const int room = ground->y + ground->height - (bar->y + bar->height);
    return bar->y + bar->height + (room - lineHeight) / 2;
}

// On the 128x160 4.0 phones no bar of the list marks the entry whose sub-list stands open: the entry right
// above the sub-list's window is that one, and names what the sub-list holds. Its pitch index, or nothing
// on another list or sheet.
std::optional<size_t> ParentAboveSubList(const ClipSheet& sheet, const std::string& prefix,
                                         const std::string& group, const Neighbours& n)
{
    const ClipRow* window = FindRow(sheet, prefix, group + "_expand_frame");
    if (!IsZir4Family(sheet) || !window || FindRow(sheet, prefix, group + "_highlight_background") ||
        window->y < n.top + n.lineHeight)
        return std::nullopt;
    return PitchIndex(n, n.top + (window->y - n.lineHeight - n.top) / n.pitch * n.pitch);
}

// A list clip: one line when it is one line high, and one highlighted entry; else a line at every pitch
// that no more specific text of the list holds.
TextBlock PlanList(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix,
                   const std::string& screen)
{
    const auto words = ElementWords(row.Element(prefix));
    const std::string group = ScreenOf(words);
    const Neighbours n = ListNeighbours(sheet, row, prefix, group);
    const bool sendersOnly = OneLinePerMessage(sheet, prefix, group, screen, n);
    std::vector<std::string> entries = sendersOnly                              ? ListEntries().at("senders")
                                       : NamesRecipient(screen, words)          ? ListEntries().at("recipient")
                                       : ShortEntriesOnly(sheet, group, screen) ? ListEntries().at("short")
                                       : NamesChoices(sheet, screen)            ? ListEntries().at("choices")
                                                                                : EntriesOn(sheet, screen);
    if (const auto parent = ParentAboveSubList(sheet, prefix, group, n); parent && ListOf(screen) == "menu")
        std::swap(entries[*parent % entries.size()], entries.front());
    const auto spare = static_cast<size_t>((n.bottom - n.top) / n.pitch + 1);
    const auto indexAt = [&](int top) { return PitchIndex(n, top); };
    // on a sheet of tight boxes an entry may be any word of its list, to fill its clip
    const std::string fill = sheet.tightBoxes ? FillWords(ListOf(screen)) : "";
    // a message's lines keep their order: a line says its own words or their shorter form, never another's
    const bool message = IsMessage(screen);
    const auto entryOf = [&](size_t index)
    { return message ? entries[index % entries.size()] : EntryAndStandIns(entries, index, spare) + fill; };
    // the entries below the list's highlighted detail box follow on from it, counted from the first of
    // this clip's lines under the box that asks for its entry
    const ClipRow* detailBox = DetailBox(sheet, row, prefix, group, screen, n);
    int firstBelow = -1;
    const auto indexBelowDetail = [&](int top)
    {
        if (detailBox && firstBelow < 0 && top >= detailBox->y + detailBox->height)
            firstBelow = top;
        return indexAt(top) -
               std::min(indexAt(top), EntriesTakenByDetail(sheet, detailBox, n, top, firstBelow));
    };
    const auto entryAt = [&](int top) { return entryOf(indexBelowDetail(top)); };
    TextBlock block;
    block.bold = n.lineHeight < 12;
    const Align align = screen == "standby" ? Align::Centre : Align::Left;
    const bool highlight = IsSelection(words);
    const auto held = [&](int top, int height)
    { return HeldByAnother(sheet, row, prefix, n, group, top, height); };
    // The lines of the screen's list stand at its pitch from its first line.
    const auto onPitch = [&](int from)
    { return n.top + (std::max(0, from - n.top) + n.pitch - 1) / n.pitch * n.pitch; };
    if (row.height < 2 * n.lineHeight || highlight || OneSubListEntry(sheet, row, prefix))
    {
        // One entry, as high as the list's other lines, on the list's pitch where the clip has room for
        // it; a highlighted entry of a two-line list (a message under its sender) takes two lines.
        block.lineHeight = std::min(row.height, n.lineHeight);
        const std::string detail = DetailFor(screen);
        const bool twoLines = highlight && row.height >= 2 * n.lineHeight &&
                              (screen == "double" || screen == "messaging" || !detail.empty());
        int top = twoLines ? row.y : row.y + (row.height - block.lineHeight) / 2;
        if (!twoLines && KeepsOnePitchThroughEveryText(sheet, screen))
        {
            if (onPitch(row.y) + block.lineHeight <= row.y + row.height)
                top = onPitch(row.y);
            // a line the soft-key bar would cover stands as high in its clip as it may
            if (const ClipRow* bar = FindRow(sheet, prefix, "common_softkeys_image"))
                top = std::max(row.y, std::min(top, bar->y - block.lineHeight));
        }
        if (!twoLines && OneLineOnThePitch(sheet, screen) &&
            onPitch(row.y) + block.lineHeight <= row.y + row.height)
            top = onPitch(row.y);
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
        if (const auto underTheBar = UnderTheSubListBar(sheet, row, prefix, block.lineHeight))
            top = *underTheBar;
        if (const auto overTheRule = TopOverTheRule(sheet, group, block.lineHeight); overTheRule && highlight)
            top = *overTheRule;
        int second = row.y + row.height - block.lineHeight;
        // the entry whose bar this is: the one at the bar's top, wherever its lines stand in it
        const int entryTop = top;
        if (twoLines && PairsTheDetail(sheet))
        {
            // the name with its detail right under it, the two in the middle of the entry's bar (which it
            // fills) as far as the clip lets them
            const int gap = std::max(1, block.lineHeight / 6), pair = 2 * block.lineHeight + gap;
            const ClipRow* bar = FindRow(sheet, prefix, group + "_highlight_background");
            const int middle = bar ? bar->y + bar->height / 2 : row.y + row.height / 2;
            top = std::clamp(middle - pair / 2, row.y, std::max(row.y, row.y + row.height - pair));
            second = top + block.lineHeight + gap;
        }
        else if (twoLines && IsSmall45Sheet(sheet))
        {
            second = std::min(top + n.pitch, second);
        }
        else if (twoLines && IsZir3Family(sheet))
        {
            // the sender over the message at the list's pitch, the two in the middle of the bar
            top = row.y + std::max(0, row.height - n.pitch - block.lineHeight) / 2;
            second = std::min(top + n.pitch, second);
        }
        const size_t index = highlight ? indexAt(entryTop) : indexBelowDetail(entryTop);
        const std::string entry = OpensItsSubList(sheet, row, prefix) ? "Messages|Mail" : entryOf(index);
        const TextLine line{NewsOf(sheet, screen, twoLines).value_or(entry), top, 0, 0, align};
        block.lines.push_back(highlight ? line
                                        : BesideTheSubList(sheet, row, prefix, line, block.lineHeight));
        if (twoLines)
        {
            block.lines.push_back(
                {detail.empty() ? EntryAndStandIns(entries, indexAt(entryTop) + 1, spare) + fill : detail,
                 second, 0, 0, align});
        }
        return block;
    }
    block.lineHeight = n.lineHeight;
    if (screen == "standby")
    {
        // The idle screen's few texts spread over the clip; on the Feldan and Tarvel layouts the date stands
        // right under the operator, clear of the shortcuts (and the reminder panel) in the clip's middle.
        const int gap = (row.height - n.lineHeight) / static_cast<int>(entries.size() - 1);
        for (size_t i = 0; i < entries.size(); ++i)
            block.lines.push_back({entries[i], row.y + static_cast<int>(i) * gap, 0, 0, align});
        if ((prefix == "feldan" || prefix == "tarvel") && entries.size() == 3)
            block.lines[1].top = row.y + n.lineHeight + 2;
        return block;
    }
    if (const auto top = LineUnderTheBar(sheet, prefix, group, n.lineHeight))
    {
        block.lines.push_back({entryAt(*top), *top, 0, 0, align});
        return block;
    }
    if (const auto beside = LinesBesideATallBar(sheet, row, prefix, group, n.lineHeight); !beside.empty())
    {
        const auto highlighted =
            static_cast<int>(indexAt(FindRow(sheet, prefix, group + "_highlight_background")->y));
        for (const LineBesideBar& line : beside)
            block.lines.push_back(
                {entryOf(static_cast<size_t>(std::max(0, highlighted + line.fromHighlight))), line.top, 0, 0,
                 align});
        return block;
    }
    // A list's clip of several lines begins with an entry: where the list's pitch would leave half a line or
    // more empty at its top and no other text or entry's bar holds that line, its lines keep the pitch from
    // the clip's own top (a message keeps its lines, and a list of two-line entries its pairs).
    // where a one-line text of the list puts its line: on the pitch where it has room, else in its middle
    const auto singleLineTop = [&](const ClipRow& text)
    {
        const bool onePitch = KeepsOnePitchThroughEveryText(sheet, screen) &&
                              onPitch(text.y) + n.lineHeight <= text.y + text.height;
        return onePitch ? onPitch(text.y) : text.y + (text.height - n.lineHeight) / 2;
    };
    const bool emptyTop = !message && ListOf(screen) != "double" &&
                          onPitch(row.y) - row.y >= (n.lineHeight + 1) / 2 && !held(row.y, n.lineHeight) &&
                          !UnderAnEntrysBar(sheet, row, prefix, n.lineHeight);
    const int firstLine = emptyTop ? row.y : onPitch(row.y);
    // In a list of two-line entries the first line under another entry's bar begins an entry, its sender
    // over its message, however many pitches the bar spans.
    const bool pairs = ListOf(screen) == "double" && !message && !sendersOnly;
    if (pairs && OnlyTextOfItsList(sheet, row, prefix, group))
    {
        // no entry's bar sets the pairs apart: each message stands right under its sender and the pairs two
        // pitches apart, so that the list reads as pairs rather than as lines of one kind
        const int gap = std::max(1, n.lineHeight / 6);
        for (int top = onPitch(row.y), k = 0; top + 2 * n.lineHeight + gap <= row.y + row.height;
             top += 2 * n.pitch, k += 2)
        {
            block.lines.push_back({entryOf(static_cast<size_t>(k)), top, 0, 0, align});
            block.lines.push_back(
                {entryOf(static_cast<size_t>(k + 1)), top + n.lineHeight + gap, 0, 0, align});
        }
        return block;
    }
    size_t pairShift = 0;
    // a message's text on the 4.0 and 4.1 phones flows round its marked words (FlowMessage), and so does the
    // 240x432 4.9 phone's note across its wide paper, rather than a short phrase to a line
    const bool flows = message && (IsZir4Family(sheet) || (sheet.Family() == "zir_v49_240x432" && screen == "input2"));
    // a word that follows a marked word stands a space after its ink (on the small 4.5 phones too)
    const bool closeToMarks = flows || (message && IsSmall45Sheet(sheet));
    std::vector<MessageCell> cells;
    const ClipRow* lastMark = nullptr;
    const bool lastEntryOnly = EndsOnOneGreyedEntry(prefix, screen, words);
    for (int top = firstLine; top + n.lineHeight <= row.y + row.height; top += n.pitch)
    {
        // a progress note says its few lines once
        if (screen == "progress" && indexAt(top) >= entries.size())
            break;
        if (lastEntryOnly && !block.lines.empty())
            break;
        const ClipRow* holder = held(top, n.lineHeight);
        // on the small 4.5 phones, whose texts stand a row or two off the pitch, the lines after another
        // text's single line follow on from that line
        if (holder && IsSmall45Sheet(sheet) && holder->height < 2 * n.lineHeight)
            top = singleLineTop(*holder);
        if (pairs && !holder && top > firstLine && held(top - n.pitch, n.lineHeight) &&
            (indexAt(top) - pairShift) % 2 == 1)
            ++pairShift;
        const bool marked = holder && HasWord(ElementWords(holder->Element(prefix)), "marked");
        const bool newMark = flows && marked && holder != lastMark;
        if (marked)
            lastMark = holder;
        const auto markCell = [&]
        {
            if (newMark)
                cells.push_back({-1, DrawnMarkedText(sheet, *holder, prefix, screen, n.lineHeight, block.bold)});
        };
        const auto lineCell = [&] { cells.push_back({static_cast<int>(block.lines.size()), ""}); };
        if (!holder)
        {
            lineCell();
            block.lines.push_back(BesideTheSubList(
                sheet, row, prefix, {entryOf(indexBelowDetail(top) - pairShift), top, 0, 0, align},
                n.lineHeight));
        }
        else if (marked && holder->x <= row.x + 2 && holder->x + holder->width < row.x + row.width * 2 / 3)
        {
            // a marked word begins the line: the rest of the line follows it
            // the rest follows the marked word's ink, a space after it
            const std::string markText =
                closeToMarks ? DrawnMarkedText(sheet, *holder, prefix, screen, n.lineHeight, block.bold) : "";
            const int markEnd =
                closeToMarks
                    ? std::min(holder->width,
                               RasterLine(markText, std::min(holder->height, n.lineHeight), true).Width() +
                                   n.lineHeight / 6)
                    : holder->width;
            const int left = holder->x + markEnd + n.lineHeight / 3;
            // in a message the marked word is the first of its own line (MarkedWord)
            const bool own = message && indexAt(holder->y) == indexAt(top);
            const std::string rest = own ? SplitForms(entryAt(top), false) : entryAt(top);
            markCell();
            if (!rest.empty() || flows)
            {
                lineCell();
                block.lines.push_back({rest.empty() ? entryAt(top) : rest, top, left, row.x + row.width - left,
                                       align});
            }
        }
        else if (message && marked && holder->x > row.x + 2)
        {
            // a marked word ends the line (MarkedWord): the line's other words stand before it
            const int width = holder->x - n.lineHeight / 3 - row.x;
            if (const std::string before = FormsBeforeLastWord(entryAt(top)); (!before.empty() || flows) && width > 0)
            {
                lineCell();
                block.lines.push_back({before.empty() ? entryAt(top) : before, top, row.x, width, align});
            }
            markCell();
        }
        else if (marked)
            markCell();
    }
    if (!message && ListOf(screen) != "double")
        FillGapBetweenEntries(sheet, row, prefix, group, n, block, entryAt);
    if (flows)
        FlowMessage(block, row, cells);
    if (message && MessageEndsAtPopup(sheet))
    {
        EndMessageAtPopup(sheet, row, prefix, block);
        SignAtTheCursor(sheet, row, prefix, block);
    }
    // Other texts over every line: the clip still holds its own text.
    if (block.lines.empty())
        for (int top = firstLine; top + n.lineHeight <= row.y + row.height; top += n.pitch)
            block.lines.push_back({entryAt(top), top, 0, 0, align});
    return block;
}
} // namespace

MediaBand MediaHighlightBand(const ClipSheet& masks)
{
    const ClipRow* rule = MediaListRow(masks, "line_color");
    const ClipRow* highlight = MediaListRow(masks, "highlight_text");
    const ClipRow* list = MediaListRow(masks, "text");
    if (!rule || !highlight || !list)
        return {};
    const std::string prefix = masks.PrefixOf(*rule);
    MediaBand band{rule->x, rule->y, rule->x, rule->y};
    int lineHeight = 0;
    for (const ClipRow* text : {list, highlight})
        for (const SampleLine& line : SampleLines(masks, *text, prefix))
        {
            band.right = std::max(band.right, line.inkLeft + line.inkWidth);
            lineHeight = std::max(lineHeight, line.height);
            if (text == highlight)
                band.top = std::min(band.top, line.top - ROWS_OVER_THE_RULE);
        }
    band.right = std::min(rule->x + rule->width, band.right + lineHeight / 2);
    return band;
}

std::string MarkedWord(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix,
                       const std::string& screen)
{
    // a word that begins a line of a message's text is that line's first word, counted as the text counts
    // its lines, and one further along it the line's last; a word anywhere else is a word of its own
    const std::string group = ScreenOf(ElementWords(row.Element(prefix)));
    const ClipRow* text = nullptr;
    if (IsMessage(screen))
        for (const ClipRow& other : sheet.rows)
            if (&other != &row && sheet.PrefixOf(other) == prefix && other.screenWidth == row.screenWidth &&
                other.y <= row.y && row.y < other.y + other.height && other.x <= row.x && row.x <= other.x + 2)
                if (const auto words = ElementWords(other.Element(prefix));
                    IsListText(words) && ScreenOf(words) == group && !HasWord(words, "marked"))
                    text = &other;
    // a word further along a message's line ends that line
    const ClipRow* along = nullptr;
    if (IsMessage(screen) && !text)
        for (const ClipRow& other : sheet.rows)
            if (&other != &row && sheet.PrefixOf(other) == prefix && other.screenWidth == row.screenWidth &&
                other.y <= row.y && row.y < other.y + other.height && other.x + 2 < row.x &&
                row.x + row.width <= other.x + other.width)
                if (const auto words = ElementWords(other.Element(prefix));
                    IsListText(words) && ScreenOf(words) == group && !HasWord(words, "marked"))
                    along = &other;
    if (!text && !along)
        return "tonight|today|now|it";
    const ClipRow& line = text ? *text : *along;
    const Neighbours n = FindNeighbours(sheet, line, prefix, group);
    const auto& entries = EntriesOn(sheet, screen);
    const auto index = static_cast<size_t>(std::max(0, (row.y - n.top + n.pitch / 2) / n.pitch));
    const std::string& entry = entries[index % entries.size()];
    // a mark across most of its line marks the whole line, in its shortest form: the line's own words, fitted
    // to the narrow text they stand among
    if (text && row.x + row.width >= text->x + text->width * 2 / 3)
    {
        const auto forms = Alternatives(entry);
        std::string shortest;
        for (auto form = forms.rbegin(); form != forms.rend(); ++form)
            shortest += (shortest.empty() ? "" : "|") + *form;
        return shortest;
    }
    if (text)
        return SplitForms(entry, true);
    const std::string last = LastWord(entry);
    return last.empty() ? "tonight|today|now|it" : last;
}

// The 4.0 128x160 More list's one-line clips stand where the phone puts them, their first rows 18, 32 and 35
// rows apart (the list's entries stood 18, 18, 14, 17 and 18 rows apart): every line of the list moves by a
// row or two inside its clip to where the list's gaps differ least, and then stray least from their mean.
// The lines of the list's clip of several lines keep inside the rows they took (a style's picture laid into
// the list's ground ends right under its last line).
void EvenOutTheMoreList(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix,
                        const std::string& screen, TextBlock& block)
{
    const std::string group = ScreenOf(ElementWords(row.Element(prefix)));
    // planning the other clips' lines may ask for this clip's: those are its plain lines
    static bool planning = false;
    if (sheet.Family() != "zir_v40_128x160" || group != "morelist" || planning)
        return;
    struct Guard
    {
        Guard() { planning = true; }
        ~Guard() { planning = false; }
    } guard;
    struct Slot
    {
        int top, low, high;
        bool own;
        size_t index;
    };
    std::vector<Slot> slots;
    for (const ClipRow& other : sheet.rows)
    {
        if (sheet.PrefixOf(other) != prefix || other.screenWidth != row.screenWidth || !HoldsGlyphs(other))
            continue;
        const auto words = ElementWords(other.Element(prefix));
        if (!IsListText(words) || ScreenOf(words) != group)
            continue;
        const bool own = &other == &row;
        const TextBlock lines = own ? block : PlanList(sheet, other, prefix, screen);
        int first = other.y, last = other.y + other.height - lines.lineHeight;
        if (lines.lines.size() > 1)
        {
            const auto [lowest, highest] = std::minmax_element(
                lines.lines.begin(), lines.lines.end(),
                [](const TextLine& a, const TextLine& b) { return a.top < b.top; });
            first = lowest->top;
            last = highest->top;
        }
        for (size_t i = 0; i < lines.lines.size(); ++i)
        {
            const int top = lines.lines[i].top;
            slots.push_back({top, std::max(first, top - 2), std::max(top, std::min(last, top + 2)), own, i});
        }
    }
    if (slots.size() < 3 || slots.size() > 8)
        return;
    std::sort(slots.begin(), slots.end(), [](const Slot& a, const Slot& b) { return a.top < b.top; });
    std::vector<int> tops(slots.size()), best;
    int bestSpread = 0, bestStray = 0, bestShift = 0;
    const int gaps = static_cast<int>(slots.size()) - 1;
    const auto place = [&](const auto& self, size_t k, int shift) -> void
    {
        if (k == slots.size())
        {
            int smallest = tops[1] - tops[0], largest = smallest;
            for (size_t i = 2; i < tops.size(); ++i)
            {
                smallest = std::min(smallest, tops[i] - tops[i - 1]);
                largest = std::max(largest, tops[i] - tops[i - 1]);
            }
            const int spread = largest - smallest;
            // how far the gaps stray from their mean, in gaps-ths of a row, squared and summed
            int stray = 0;
            for (size_t i = 1; i < tops.size(); ++i)
            {
                const int off = gaps * (tops[i] - tops[i - 1]) - (tops.back() - tops.front());
                stray += off * off;
            }
            if (best.empty() || std::tie(spread, stray, shift) < std::tie(bestSpread, bestStray, bestShift))
            {
                best = tops;
                bestSpread = spread;
                bestStray = stray;
                bestShift = shift;
            }
            return;
        }
        for (int top = slots[k].low; top <= slots[k].high; ++top)
            if (k == 0 || top > tops[k - 1] + block.lineHeight)
            {
                tops[k] = top;
                self(self, k + 1, shift + std::abs(top - slots[k].top));
            }
    };
    place(place, 0, 0);
    for (size_t k = 0; k < slots.size() && !best.empty(); ++k)
        if (slots[k].own)
            block.lines[slots[k].index].top = best[k];
}

// A list never shows a word twice: a text leaves out the words that the list's more specific texts draw. On
// a sheet of tight boxes a text may draw further words of its list, to fill its clip.
TextBlock ListText(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix,
                   const std::string& screen)
{
    TextBlock block = PlanList(sheet, row, prefix, screen);
    StopLinesAtSubList(sheet, row, prefix, block);
    EvenOutTheMoreList(sheet, row, prefix, screen, block);
    const std::string group = ScreenOf(ElementWords(row.Element(prefix)));
    std::set<std::string> taken = TakenWords(sheet, row, prefix, group, block);
    if (!IsSelection(ElementWords(row.Element(prefix))) &&
        DetailBox(sheet, row, prefix, group, screen, FindNeighbours(sheet, row, prefix, group)))
        if (const auto news = NewsOf(sheet, screen, true))
            taken.insert(*news);
    AvoidWords(block, taken);
    return block;
}
