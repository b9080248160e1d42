#include "TextPlan.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

#include "AppGrid.h"
#include "Conversation.h"
#include "SampleText.h"
#include "TextRaster.h"
#include "WindowsMobileLayout.h"

namespace
{
// The window words of a pop-up's variants, of the sub-list an entry opens ("expandmorelist_expand") and of
// the start menu opened over a today screen ("arvast_start_menu_text").
const char* const g_windows[] = {"t", "s", "morelist", "popup", "expand", "start"};

std::string TitleFor(const std::string& screen)
{
    // Shorter words stand in where the title does not fit, longer ones (last) where a title must fill a
    // wide clip. The soft keys of these screens never say "Menu".
    static const std::map<std::string, std::string> titles = {
        {"menu", "Menu"},
        {"navigation", "Menu|Main menu|My menu|Applications|Phone menu"},
        {"single", "Menu"},
        {"popup", "Message|Edit|Options|Message options"},
        {"calendar", "March|May|June|April|August|October|November|December|February|March 2024|Mar "
                     "2024|March 24|May 2024"},
        {"desktop", "Menu|Main menu|My menu|Shortcuts"},
        {"double", "Messages|Mail"},
        {"messaging", "Messages|Mail"},
        {"tab", "Contacts|Names|All contacts|Phonebook|My contacts|All"},
        {"phonebook", "Contacts|Names"},
        {"notes", "Notes"},
        {"calender", "March|May|June|April|August|October|November|December|February"},
        {"input1", "Message|Text|New message|Write message|New text"},
        {"input2", "Notes|My notes|New note|Note"},
        {"volumeinput", "Volume|Ring volume|Ringer volume|Sound level|Loudness"},
        {"rowtitle", "Messages|Inbox|Text messages|My messages"},
        {"morelist", "Options"},
        {"expandmorelist", "Options"},
        {"progress", "Copying"},
        {"activity", "Menu|Activities|Main menu|Shortcuts|Activity menu"},
    };
    const auto title = titles.find(screen);
    return title == titles.end() ? "Menu" : title->second;
}

// The second line of the titles of the 4.0 and 4.1 screens that stand on two lines.
std::string SecondTitleLine(const std::string& screen)
{
    static const std::map<std::string, std::string> lines = {
        {"double", "Inbox|New"},           {"rowtitle", "3 new|New|3 unread|3 new messages"},
        {"calender", "Week 10|W10|Wk 10"}, {"calendar", "Week 10|W10|Wk 10|Week 10 of 52"},
        {"input1", "160 left|160"},
    };
    const auto line = lines.find(screen);
    return line == lines.end() ? "" : line->second;
}

// Up to two lines filling the clip: the first text on top, the second below it.
// A marked word stands on the line of the message it marks, at that line's size: where the message's text
// holds the mark's corner, the word takes the height and top of the message's line nearest it, its letters
// closed up rather than smaller where it is a column or two too wide for its clip.
void OnItsMessageLine(const ClipSheet& sheet, const ClipRow& mark, const std::string& prefix,
                      TextBlock& block)
{
    const std::string group = ScreenOf(ElementWords(mark.Element(prefix)));
    for (const ClipRow& text : sheet.rows)
    {
        const auto words = ElementWords(text.Element(prefix));
        if (&text == &mark || sheet.PrefixOf(text) != prefix || !IsListText(words) ||
            ScreenOf(words) != group || HasWord(words, "marked") || mark.x < text.x ||
            mark.x >= text.x + text.width || mark.y < text.y || mark.y >= text.y + text.height)
            continue;
        const Neighbours n = FindNeighbours(sheet, text, prefix, group);
        if (n.pitch <= 0 || mark.y < n.top)
            return;
        block.lineHeight = n.lineHeight;
        block.lines.front().top = n.top + (mark.y - n.top + n.pitch / 2) / n.pitch * n.pitch;
        block.closeUp = true;
        return;
    }
}

TextBlock Stacked(const ClipRow& row, const std::string& first, const std::string& second, Align align)
{
    TextBlock block;
    block.matchLines = false;
    const int line = DefaultLineHeight(row.screenWidth);
    block.bold = row.height < 2 * line;
    if (second.empty() || row.height < 2 * line)
    {
        block.lineHeight = row.height;
        block.lines.push_back({first, row.y, 0, 0, align});
        return block;
    }
    block.lineHeight = row.height / 2 - 1;
    block.lines.push_back({first, row.y, 0, 0, align});
    block.lines.push_back({second, row.y + row.height - block.lineHeight, 0, 0, align});
    return block;
}

// The title text of another screen that this clip shows the top of: a pop-up window's own title stands
// apart, and the plain "popup_title_text" is the title of the screen behind the window, which the window
// covers from below.
const ClipRow* CoveredTitle(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix,
                            const std::vector<std::string>& words)
{
    if (words != std::vector<std::string>{"popup", "title", "text"})
        return nullptr;
    const bool window =
        std::any_of(std::begin(g_windows), std::end(g_windows),
                    [&](const char* w)
                    { return FindRow(sheet, prefix, std::string("popup_") + w + "_title_text") != nullptr; });
    if (!window)
        return nullptr;
    const ClipRow* nearest = nullptr;
    for (const ClipRow& other : sheet.rows)
    {
        if (sheet.PrefixOf(other) != prefix || &other == &row)
            continue;
        const auto w = ElementWords(other.Element(prefix));
        if (w.front() == "popup" || !HasWord(w, "title") || !IsTextElement(w) || other.height <= row.height)
            continue;
        const auto distance = [&](const ClipRow* r)
        { return std::abs(r->x - row.x) + std::abs(r->y - row.y); };
        if (!nearest || distance(&other) < distance(nearest))
            nearest = &other;
    }
    return nearest;
}

// Whether every line at this pitch from the list's first row lies inside one of its texts, and each text
// holds a line.
bool EveryLineInsideATextAt(const std::vector<int>& tops, const std::vector<int>& heights, int first, int last,
                            int lineHeight, int pitch)
{
    std::vector<bool> holds(tops.size(), false);
    for (int line = first; line + lineHeight <= last; line += pitch)
    {
        bool inside = false;
        for (size_t i = 0; i < tops.size(); ++i)
            if (tops[i] <= line && line + lineHeight <= tops[i] + heights[i])
                inside = holds[i] = true;
        if (!inside)
            return false;
    }
    return std::all_of(holds.begin(), holds.end(), [](bool held) { return held; });
}

// The phones whose lists of texts of several lines only keep even gaps across them; on the others such a
// list's texts stand where the line pitch of the screen's font puts them.
bool PitchThroughTextsFor(const std::string& prefix)
{
    return prefix == "square30";
}

// A list made only of texts of several lines (its entries and, apart from them, its highlighted entry):
// the smallest pitch of one and a half to two lines that leaves no line of the list between its texts.
int PitchThroughTexts(const std::vector<int>& tops, const std::vector<int>& heights, int first, int last,
                      int lineHeight, int pitch)
{
    for (int p = pitch; p <= 2 * lineHeight; ++p)
        if (EveryLineInsideATextAt(tops, heights, first, last, lineHeight, p))
            return p;
    return pitch;
}
} // namespace

int DefaultLineHeight(int screenWidth)
{
    return screenWidth <= 101 ? 8 : screenWidth <= 128 ? 10 : screenWidth <= 176 ? 12 : 15;
}

std::string ScreenOf(const std::vector<std::string>& words)
{
    // the activity menu's small variant is a screen of its own ("activity_small_text")
    if (words.size() > 2 && words[1] == "small")
        return words[0] + "_small";
    if (words.size() > 2 && std::find_if(std::begin(g_windows), std::end(g_windows),
                                         [&](const char* w) { return words[1] == w; }) != std::end(g_windows))
        return words[0] + "_" + words[1];
    return words[0];
}

bool IsSoftKeyText(const std::vector<std::string>& words)
{
    return words.front() == "lsk" || words.front() == "msk" || words.front() == "rsk" ||
           words.front() == "softkey" || HasWord(words, "softkeys") ||
           (HasWord(words, "softkey") && HasWord(words, "text"));
}

bool IsZir3Family(const ClipSheet& sheet)
{
    const std::string family = sheet.Family();
    return family.rfind("zir_v30_", 0) == 0 || family.rfind("zir_v31_", 0) == 0;
}

bool KeepsOnePitchThroughEveryText(const ClipSheet& sheet, const std::string& screen)
{
    return (IsZir3Family(sheet) && screen == "popup") ||
           (IsSmall45Sheet(sheet) && (screen == "navigation" || screen == "morelist"));
}

bool IsZir4Family(const ClipSheet& sheet)
{
    const std::string family = sheet.Family();
    return family.rfind("zir_v40_", 0) == 0 || family.rfind("zir_v41_", 0) == 0;
}

bool IsMediaListClip(const std::string& name, const std::string& part)
{
    const std::string clip = "media_" + part;
    return name == "v46l_" + clip || name == "v46l_" + clip + "2" || name == "wqvga_" + clip;
}

const ClipRow* MediaListRow(const ClipSheet& masks, const std::string& part)
{
    // the prefix and ending of each sheet's media list clips
    static const std::map<std::string, std::pair<std::string, std::string>> lists = {
        {"zir_v45_240x320", {"v46l_", ""}},
        {"zir_v49_240x320", {"v46l_", "2"}},
        {"zir_v49_240x432", {"wqvga_", ""}}};
    const auto it = lists.find(masks.Family());
    return it == lists.end() ? nullptr : masks.Find(it->second.first + "media_" + part + it->second.second);
}

bool IsCalendar(const std::string& screen)
{
    return screen == "calendar" || screen == "calender";
}

bool IsSelection(const std::vector<std::string>& words)
{
    // the soft key "select" is a label, not a selection; a selected entry's text is one
    return !IsSoftKeyText(words) && (HasWord(words, "highlight") || HasWord(words, "select") ||
                                     (HasWord(words, "selected") && words.back() == "text"));
}

bool IsDayText(const std::vector<std::string>& words)
{
    // the month view's navigation pane, weekday row and event preview hold no day numbers
    return IsCalendar(words.front()) && IsListText(words) && !HasWord(words, "navi") &&
           !HasWord(words, "popup") && !HasWord(words, "context") &&
           !(HasWord(words, "day") && HasWord(words, "week"));
}

bool IsListText(const std::vector<std::string>& words)
{
    return IsTextElement(words) && !HasWord(words, "title") && !IsSoftKeyText(words) &&
           !HasWord(words, "time") && !HasWord(words, "clock") && !HasWord(words, "operator") &&
           !HasWord(words, "operatorname") && !HasWord(words, "service") && !HasWord(words, "provider");
}

bool HoldsGlyphs(const ClipRow& row)
{
    return row.width >= 3 && row.height >= 3;
}

const ClipRow* FindRow(const ClipSheet& sheet, const std::string& prefix, const std::string& element)
{
    const std::string name = prefix + "_" + element;
    const auto it =
        std::find_if(sheet.rows.begin(), sheet.rows.end(), [&](const ClipRow& r) { return r.name == name; });
    return it == sheet.rows.end() ? nullptr : &*it;
}

namespace
{
// The 1.0 101x80 phones' face shows its small letters from nine rows up (at eight an "e" closes into an
// "o"): a list of texts of several lines stands at nine rows there, its lines a third of a line apart.
bool NineRowLists(const ClipSheet& sheet)
{
    return sheet.Family() == "zir_v10_101x80";
}

// The line height of a list made only of texts of several lines. The 176x220Li2 phones' lists of entries stand
// in a face three rows larger than the other 176x220 phones' (their texts of one line give it): so does such a
// list around its highlighted entry.
int TallListLineHeight(const ClipSheet& sheet, bool highlighted, int fallback)
{
    return highlighted && sheet.Family() == "zir_v45_176x220Li2" ? fallback + 3 : fallback;
}
} // namespace

Neighbours FindNeighbours(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix,
                          const std::string& group)
{
    Neighbours n;
    const int fallback = NineRowLists(sheet) ? 9 : DefaultLineHeight(row.screenWidth);
    n.top = row.y;
    n.bottom = row.y + row.height;
    std::vector<int> tops{row.y};
    std::vector<int> tallTops; // the first lines of the texts of several lines, and their heights
    std::vector<int> tallHeights;
    std::vector<int> oneLine; // the first rows of the one-line texts
    std::vector<int> everyTop; // the first rows of all the list's texts, and their heights
    std::vector<int> everyHeight;
    int smallest = 0;
    bool highlighted = false;
    for (const ClipRow& other : sheet.rows)
    {
        if (sheet.PrefixOf(other) != prefix || other.screenWidth != row.screenWidth)
            continue;
        const auto words = ElementWords(other.Element(prefix));
        if (ScreenOf(words) != group || !IsListText(words) || !HoldsGlyphs(other))
            continue;
        highlighted = highlighted || IsSelection(words);
        n.top = std::min(n.top, other.y);
        n.bottom = std::max(n.bottom, other.y + other.height);
        everyTop.push_back(other.y);
        everyHeight.push_back(other.height);
        if (other.height >= 2 * fallback)
        {
            tallTops.push_back(other.y);
            tallHeights.push_back(other.height);
            continue;
        }
        tops.push_back(other.y);
        oneLine.push_back(other.y);
        smallest = smallest == 0 ? other.height : std::min(smallest, other.height);
    }
    n.lineHeight = smallest > 0 ? std::min(smallest, fallback + 3) : TallListLineHeight(sheet, highlighted, fallback);
    const auto smallestStep = [&](std::vector<int> lines)
    {
        std::sort(lines.begin(), lines.end());
        int pitch = 0;
        for (size_t i = 1; i < lines.size(); ++i)
        {
            const int step = lines[i] - lines[i - 1];
            if (step > n.lineHeight && (pitch == 0 || step < pitch))
                pitch = step;
        }
        return pitch;
    };
    n.pitch = smallestStep(tops);
    // the tab menu's one one-line text (its highlighted entry) under a text of several lines counts its steps
    // from that text's first line, as that text's lines count theirs from it; so does the highlighted entry
    // of the 240x320 4.9 list an open sub-list stands over
    const bool countsFromTheText =
        group == "tabs" || (sheet.Family() == "zir_v49_240x320" && group == "sublist");
    if (n.pitch == 0 && !tallTops.empty() && countsFromTheText)
    {
        std::vector<int> lines = tops;
        lines.insert(lines.end(), tallTops.begin(), tallTops.end());
        n.pitch = smallestStep(lines);
    }
    std::sort(tops.begin(), tops.end());
    if (n.pitch == 0)
        n.pitch = NineRowLists(sheet) ? n.lineHeight * 4 / 3 : n.lineHeight * 3 / 2;
    if (smallest == 0 && tallTops.size() > 1 && PitchThroughTextsFor(prefix))
        n.pitch = PitchThroughTexts(tallTops, tallHeights, n.top, n.bottom, n.lineHeight, n.pitch);
    // One-line texts every other line, with a text of several lines in between: the list's pitch is the
    // part of theirs on which that text's lines stand as well.
    const auto onLines = [&](int pitch)
    {
        return std::all_of(tallTops.begin(), tallTops.end(),
                           [&](int top) { return (top - tops.front()) % pitch == 0; });
    };
    // A text of several lines holds two lines at least: the one-line texts stand a few lines apart. On the
    // 4.0 and 4.1 phones a text that a one-line text of the list reaches into (a greyed entry above the
    // highlighted greyed one) leaves that line to it and may show a single line of its own.
    int shortest = 0;
    for (size_t i = 0; i < tallTops.size(); ++i)
    {
        const int top = tallTops[i], bottom = top + tallHeights[i];
        const bool shared = IsZir4Family(sheet) &&
                            std::any_of(oneLine.begin(), oneLine.end(),
                                        [&](int line) { return line > top && line < bottom; });
        if (!shared)
            shortest = shortest == 0 ? tallHeights[i] : std::min(shortest, tallHeights[i]);
    }
    const auto holdsTwo = [&](int pitch) { return shortest == 0 || pitch + n.lineHeight <= shortest; };
    if (!onLines(n.pitch) || !holdsTwo(n.pitch))
        for (int parts = 2; n.pitch / parts > n.lineHeight; ++parts)
            if (n.pitch % parts == 0 && onLines(n.pitch / parts) && holdsTwo(n.pitch / parts))
            {
                n.pitch /= parts;
                break;
            }
    // On the zir_v45_240x320 sheet no list leaves a line empty: a step with room for a whole line between two
    // of its texts is two of the list's lines.
    if (sheet.Family() == "zir_v45_240x320")
        while (n.pitch % 2 == 0 && n.pitch >= 2 * (n.lineHeight + 3) && onLines(n.pitch / 2) &&
               holdsTwo(n.pitch / 2))
            n.pitch /= 2;
    if (KeepsOnePitchThroughEveryText(sheet, ElementWords(row.Element(prefix)).front()))
        for (int p = n.lineHeight + 1; p <= 2 * n.lineHeight; ++p)
            if (EveryLineInsideATextAt(everyTop, everyHeight, n.top, n.bottom, n.lineHeight, p))
            {
                n.pitch = p;
                break;
            }
    return n;
}

namespace
{
// The Kelto 3.0 standby's reminder card: its notes at the size of the standby's other texts, a few pixels in
// from the card's edges, as many lines as the card holds; the first line stands near the top, as a list's.
TextBlock InsideTheCard(const ClipRow& row, TextBlock notes)
{
    const int lineHeight = 12, pitch = lineHeight + 6, inset = 6, topGap = 5;
    const auto fits = static_cast<size_t>(std::max(1, (row.height - 2 * inset + pitch - lineHeight) / pitch));
    if (notes.lines.size() > fits)
        notes.lines.resize(fits);
    const int count = static_cast<int>(notes.lines.size());
    const int top = row.y + std::min(topGap, (row.height - (count - 1) * pitch - lineHeight) / 2);
    for (int k = 0; k < count; ++k)
        notes.lines[k] = {notes.lines[k].text, top + k * pitch, row.x + inset, row.width - 2 * inset, Align::Left};
    notes.lineHeight = lineHeight;
    notes.bold = false;
    return notes;
}

TextBlock PlanLines(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix)
{
    const auto words = ElementWords(row.Element(prefix));
    const std::string& screen = words.front();
    if (IsKelto208(sheet))
        if (TextBlock block = Kelto208Text(row, prefix); !block.lines.empty())
            return block;
    if (IsWindowsMobile(sheet))
        if (TextBlock block = MobileText(sheet, row, prefix); !block.lines.empty())
            return block;
    if (IsS60(sheet))
        if (TextBlock block = S60Text(sheet, row, prefix); !block.lines.empty())
            return block;
    if (IsSoftKeyText(words))
        return SoftKeyText(sheet, row, prefix, words);
    if (IsConversationText(sheet, row, prefix))
        return ConversationText(row, prefix, FindNeighbours(sheet, row, prefix, ScreenOf(words)).lineHeight);
    if (const ClipRow* covered = CoveredTitle(sheet, row, prefix, words))
    {
        TextBlock block = PlanLines(sheet, *covered, prefix);
        for (TextLine& line : block.lines)
            line = {line.text, row.y, 0, 0, Align::Centre};
        // what the window leaves in view: the title's top, or the whole title at the smallest size where
        // too little of it would show
        if (row.height * 3 < block.lineHeight * 2 && row.height >= 5)
            block.lineHeight = row.height;
        return block;
    }
    if (HasWord(words, "title"))
    {
        TextBlock block = Stacked(row, TitleFor(screen), SecondTitleLine(screen), Align::Centre);
        // the 2.0, 4.0, 4.1 and 176x220 4.5 phones' month title has a clip that begins near the screen's left
        // edge (its shadow's begins much further right): the title stands in the screen's middle, in the
        // widest part of its clip centred there
        static const std::set<std::string> centred = {
            "zir_v20_128x128", "zir_v20_128x160", "zir_v40_176x220",    "zir_v41_176x220",
            "zir_v41_240x320", "zir_v45_176x220", "zir_v45_176x220Li2"};
        if (IsCalendar(screen) && centred.count(sheet.Family()) > 0)
        {
            const int middle = row.screenWidth / 2;
            const int half = std::min(middle - row.x, row.x + row.width - middle);
            if (half > 0)
                for (TextLine& line : block.lines)
                {
                    line.left = middle - half;
                    line.width = 2 * half;
                }
        }
        return block;
    }
    // the Kelto 3.0 standby's panels and the dialog's tabs say what they are, apart from the operator,
    // date and time of the standby and the entries of the dialog
    if (sheet.Family().rfind("kelto_v30", 0) == 0 && words.size() == 3 && words[2] == "text")
    {
        static const std::map<std::string, std::pair<std::string, std::string>> own = {
            {"music", {"Now playing|Playing|Music", ""}},
            {"infoprint", {"3 new messages|New message|2 new", "Read now|Read"}},
            {"highlight", {"Missed calls|Calls|Missed", ""}},
            {"seltab", {"Inbox|New", ""}},
            {"unseltab", {"Sent|Saved", ""}}};
        const auto it = own.find(words[1]);
        if (it != own.end() && words[1] == "infoprint" && screen == "standby")
        {
            // two lines of the screen's own size in the middle of the note
            TextBlock block;
            block.matchLines = false;
            block.lineHeight = DefaultLineHeight(row.screenWidth);
            const int top = row.y + (row.height - 2 * block.lineHeight) / 2;
            block.lines.push_back({it->second.first, top, 0, 0, Align::Centre});
            block.lines.push_back({it->second.second, top + block.lineHeight, 0, 0, Align::Centre});
            return block;
        }
        if (it != own.end() && (screen == "standby" || words[1].find("tab") != std::string::npos))
            return Stacked(row, it->second.first, it->second.second, Align::Centre);
    }
    if (HasWord(words, "time") || HasWord(words, "clock"))
        return Stacked(row, "12:45", row.height >= 40 ? "Mon 12 Mar|12 Mar|12.03" : "", Align::Centre);
    if (HasWord(words, "song"))
        return Stacked(row, "Track 1|Song", "", Align::Centre);
    if (HasWord(words, "news"))
        return Stacked(row, "2 new messages|2 new", "", Align::Centre);
    if (HasWord(words, "reminder"))
    {
        TextBlock notes = ListText(sheet, row, prefix, "notes");
        return sheet.Family().rfind("kelto_v30", 0) == 0 ? InsideTheCard(row, notes) : notes;
    }
    if (HasWord(words, "page"))
        return Stacked(row, HasWord(words, "general") ? "General|Main" : "Notes|Info", "", Align::Left);
    if (HasWord(words, "operator") || HasWord(words, "operatorname"))
        return Stacked(row, "Operator", "", Align::Centre);
    if (HasWord(words, "service") || HasWord(words, "provider"))
        return Stacked(row, "Home zone", "", Align::Centre);
    if (HasWord(words, "marked"))
    {
        TextBlock block = Stacked(row, MarkedWord(sheet, row, prefix, screen), "", Align::Left);
        OnItsMessageLine(sheet, row, prefix, block);
        // on the zir_v45_240x320 sheet a word too wide for its clip in bold stands in the regular face rather
        // than smaller than its line
        const std::string word = Alternatives(block.lines.front().text).front();
        if (sheet.Family() == "zir_v45_240x320" && RasterLine(word, block.lineHeight, true).Width() > row.width)
            block.bold = false;
        return block;
    }
    if (IsCalendar(screen) && HasWord(words, "navi"))
        return Stacked(row, "March 2024|Mar 2024|2024", "", Align::Centre);
    // a setting's value and the text typed into the mini keyboard stand at the right, clear of the
    // entries and the message on the left
    if (HasWord(words, "value") || (screen == "qwerty" && words.size() > 1 && words[1] == "input"))
    {
        TextBlock block = ListText(sheet, row, prefix, HasWord(words, "value") ? "values" : "names");
        for (TextLine& line : block.lines)
            line.align = Align::Right;
        return block;
    }
    if (IsCalendar(screen) && HasWord(words, "day") && HasWord(words, "week"))
        return sheet.MonthOf(prefix)
                   ? WeekdayNames(sheet, row, prefix)
                   : Stacked(row, "Mo  Tu  We  Th  Fr  Sa  Su|M T W T F S S", "", Align::Left);
    if (IsCalendar(screen) && HasWord(words, "popup"))
        return ListText(sheet, row, prefix, "calendar_popup");
    // a screen's own date line ("hs_date_txt"), not a calendar's date cells
    if (words.size() > 1 && words[1] == "date")
        return Stacked(row, "Mon 12 Mar|12 Mar|12.03", "", Align::Centre);
    // a progress bar's percentage, and the digit of it that stands over the bar's filled part
    if (HasWord(words, "percent"))
        return Stacked(row, "50%", "", Align::Centre);
    if (HasWord(words, "overlap"))
        return Stacked(row, "5", "", Align::Centre);
    // the launcher's name of the chosen application, the calendar's note on the chosen day
    if (words.size() > 1 && words[1] == "context")
        return Stacked(row, IsCalendar(screen) ? "No entries|None" : "Messages", "", Align::Centre);
    // the standby screen's reminder (where the notes' lines fit it) and the song its player plays, and a
    // dialog's numbered tabs
    if (HasWord(words, "infoprint"))
    {
        if (TextBlock notes = ListText(sheet, row, prefix, "notes"); !notes.lines.empty())
            return notes;
    }
    if (HasWord(words, "music"))
        return Stacked(row, "Now playing|Playing", "", Align::Centre);
    if (const std::string tab = words.size() > 1 ? words[1] : "";
        tab.size() == 4 && tab.rfind("tab", 0) == 0 && tab[3] >= '1' && tab[3] <= '3')
        return Stacked(row, std::vector<std::string>{"Inbox|In", "Sent", "Notes|Note"}[tab[3] - '1'], "",
                       Align::Centre);
    if (IsCalendar(screen))
        return DayNumbers(sheet, row, prefix);
    // an event: what, where and what to bring
    if (screen == "events")
    {
        TextBlock block = ListText(sheet, row, prefix, screen);
        block.lines.resize(std::min<size_t>(block.lines.size(), 3));
        return block;
    }
    // the words of a window over a screen: a pop-up's own list ("input1_popup"), an opened entry's items
    // ("expandmorelist_expand")
    const std::string group = ScreenOf(words);
    const std::string window = group == screen ? "" : group.substr(screen.size() + 1);
    return ListText(sheet, row, prefix,
                    window == "popup"    ? "popup"
                    : window == "expand" ? "items"
                    : window == "start"  ? "menu"
                                         : screen);
}
} // namespace

namespace
{
// On the 1.0 101x80 screens a list's clips begin a pixel or two from the screen's edge, and a pop-up window's
// two inside its frame: a left-aligned line starts a few columns further in, so its first letter stands
// clear of the edge. The column it starts from; the clip's own left column elsewhere.
int IndentedLeft(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix)
{
    const auto words = ElementWords(row.Element(prefix));
    if (sheet.Family() != "zir_v10_101x80" || !IsListText(words) || IsDayText(words))
        return row.x;
    const ClipRow* frame = FindRow(sheet, prefix, ScreenOf(words) + "_frame");
    const int edge = frame && frame->x < row.x ? frame->x + 1 : 0;
    return std::max(row.x, edge + 4);
}
} // namespace

namespace
{
struct EntriesUnderTheBar
{
    int line = 0;  // 0: the clip is no such pair
    int pitch = 0; // from the first entry's top to the second's
};

// The 4.1 128x160 pop-up's own list: its two plain entries share one clip right under the highlighted
// entry's bar, and the three lines keep one pitch, the highlighted one in the middle of its bar. The
// tallest lines whose second entry still fits the clip.
EntriesUnderTheBar TwoEntriesUnderTheBar(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix)
{
    const auto words = ElementWords(row.Element(prefix));
    if (sheet.Family() != "zir_v41_128x160" || !IsListText(words) || IsSelection(words) ||
        ScreenOf(words) != "input1_popup")
        return {};
    const ClipRow* bar = FindRow(sheet, prefix, "input1_popup_highlight_background");
    const ClipRow* chosen = FindRow(sheet, prefix, "input1_popup_highlight_text");
    if (!bar || !chosen || bar->y + bar->height != row.y)
        return {};
    for (int line = (row.height - 1) / 2; line >= 5; --line)
    {
        const int pitch = row.y - (chosen->y + (chosen->height - line) / 2);
        if (pitch > line && pitch + line <= row.height)
            return {line, pitch};
    }
    return {};
}
} // namespace

// On a sheet of tight boxes each text fills its own clip: the texts of one list keep to the height of its
// lines instead, so that the list stands in one size. 0 for a text of no list.
int ListLineRows(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix)
{
    const auto words = ElementWords(row.Element(prefix));
    if (!sheet.tightBoxes || !IsListText(words) || !HoldsGlyphs(row))
        return 0;
    const std::string group = ScreenOf(words);
    const Neighbours n = FindNeighbours(sheet, row, prefix, group);
    const int line = DefaultLineHeight(row.screenWidth);
    int rows = n.lineHeight;
    for (const ClipRow& other : sheet.rows)
    {
        const auto w = ElementWords(other.Element(prefix));
        if (sheet.PrefixOf(other) != prefix || other.screenWidth != row.screenWidth || !HoldsGlyphs(other) ||
            !IsListText(w) || ScreenOf(w) != group)
            continue;
        if (const EntriesUnderTheBar pair = TwoEntriesUnderTheBar(sheet, other, prefix); pair.line > 0)
        {
            rows = std::min(rows, pair.line);
            continue;
        }
        if (other.height >= 2 * n.lineHeight)
            continue;
        // an entry of its own, or two entries in a clip of about two lines (as PlanText lays them)
        const bool two = !IsSelection(w) && other.height * 2 >= line * 3;
        rows = std::min(rows, two ? (other.height - 1) / 2 : other.height);
    }
    return std::max(rows, 5);
}

TextBlock PlanText(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix)
{
    TextBlock block = PlanLines(sheet, row, prefix);
    // A sheet whose clips are the bounding boxes of their pictures: a text of one line fills its clip with
    // the one of its words that fits it best (a title with any title word), a text of several lines with
    // the widest of its lines.
    if (sheet.tightBoxes && block.lines.size() == 1 && block.lines.front().width == 0)
    {
        const int plannedTop = block.lines.front().top;
        block.lineHeight = row.height;
        block.lines.front().top = row.y;

        // a list's entry in a clip of about two lines' height: two entries, one under the other
        const auto words = ElementWords(row.Element(prefix));
        const int line = DefaultLineHeight(row.screenWidth);
        if (IsListText(words) && !IsSelection(words) && row.height * 2 >= line * 3 &&
            !OneSubListEntry(sheet, row, prefix))
        {
            const std::string& first = block.lines.front().text;
            const auto bar = first.find('|');
            const std::string next = bar == std::string::npos ? first : first.substr(bar + 1);
            block.lineHeight = (row.height - 1) / 2;
            int second = row.y + row.height - block.lineHeight;
            if (const EntriesUnderTheBar pair = TwoEntriesUnderTheBar(sheet, row, prefix); pair.line > 0)
            {
                block.lineHeight = pair.line;
                second = row.y + pair.pitch;
            }
            block.lines.push_back({next, second, 0, 0, Align::Left});
        }
        // an entry of a list stands at its list's size, in the middle of its clip (or on its list's pitch)
        else if (const int rows = ListLineRows(sheet, row, prefix); rows > 0 && rows < row.height)
        {
            block.lineHeight = rows;
            block.lines.front().top = OneLineOnThePitch(sheet, words.front())
                                          ? std::clamp(plannedTop, row.y, row.y + row.height - rows)
                                          : row.y + (row.height - rows) / 2;
        }
        // a list's lines this small read only in bold, as the phone's other small lines
        if (IsListText(words) && block.lineHeight < 12)
            block.bold = true;
    }
    // A title of two lines whose shadow follows its first line alone: the lines are as high as that shadow,
    // one at the top and one at the bottom of the clip.
    const ClipRow* shadow = sheet.Find(row.name + "_shadow");
    if (sheet.tightBoxes && block.lines.size() == 2 && shadow && shadow->height < row.height / 2)
    {
        block.lineHeight = shadow->height;
        block.lines.front().top = row.y;
        block.lines.back().top = row.y + row.height - block.lineHeight;
    }
    if (const int left = IndentedLeft(sheet, row, prefix); left > row.x)
        for (TextLine& line : block.lines)
            if (line.width == 0 && line.align == Align::Left)
                line = {line.text, line.top, left, row.x + row.width - left, line.align};
    block.widest = block.widest || sheet.tightBoxes;
    return block;
}
