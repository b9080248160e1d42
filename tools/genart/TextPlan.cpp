#include "TextPlan.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "SampleText.h"

namespace
{
// The window words of a pop-up's variants.
const char* const g_windows[] = {"t", "s", "morelist", "popup"};

std::string TitleFor(const std::string& screen)
{
    // Shorter words stand in where the title does not fit. The soft keys of these screens never say "Menu".
    static const std::map<std::string, std::string> titles = {
        {"menu", "Menu"},
        {"navigation", "Menu"},
        {"single", "Menu"},
        {"popup", "Message|Edit"},
        {"calendar", "March|May"},
        {"desktop", "Menu"},
        {"double", "Messages|Mail"},
        {"messaging", "Messages|Mail"},
        {"tab", "Contacts|Names"},
        {"phonebook", "Contacts|Names"},
        {"notes", "Notes"},
    };
    const auto title = titles.find(screen);
    return title == titles.end() ? "Menu" : title->second;
}

// Up to two lines filling the clip: the first text on top, the second below it.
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
} // namespace

int DefaultLineHeight(int screenWidth)
{
    return screenWidth <= 101 ? 8 : screenWidth <= 128 ? 10 : screenWidth <= 176 ? 12 : 15;
}

std::string ScreenOf(const std::vector<std::string>& words)
{
    if (words.size() > 2 && std::find_if(std::begin(g_windows), std::end(g_windows),
                                         [&](const char* w) { return words[1] == w; }) != std::end(g_windows))
        return words[0] + "_" + words[1];
    return words[0];
}

bool IsSoftKeyText(const std::vector<std::string>& words)
{
    return words.front() == "lsk" || words.front() == "rsk" || HasWord(words, "softkeys");
}

bool IsSelection(const std::vector<std::string>& words)
{
    return HasWord(words, "highlight") || HasWord(words, "select");
}

bool IsListText(const std::vector<std::string>& words)
{
    return IsTextElement(words) && !HasWord(words, "title") && !IsSoftKeyText(words) &&
           !HasWord(words, "time") && !HasWord(words, "operator") && !HasWord(words, "operatorname") &&
           !HasWord(words, "service");
}

const ClipRow* FindRow(const ClipSheet& sheet, const std::string& prefix, const std::string& element)
{
    const std::string name = prefix + "_" + element;
    const auto it =
        std::find_if(sheet.rows.begin(), sheet.rows.end(), [&](const ClipRow& r) { return r.name == name; });
    return it == sheet.rows.end() ? nullptr : &*it;
}

Neighbours FindNeighbours(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix,
                          const std::string& group)
{
    Neighbours n;
    const int fallback = DefaultLineHeight(row.screenWidth);
    n.top = row.y;
    n.bottom = row.y + row.height;
    std::vector<int> tops{row.y};
    int smallest = 0;
    for (const ClipRow& other : sheet.rows)
    {
        if (sheet.PrefixOf(other) != prefix || other.screenWidth != row.screenWidth)
            continue;
        const auto words = ElementWords(other.Element(prefix));
        if (ScreenOf(words) != group || !IsListText(words))
            continue;
        n.top = std::min(n.top, other.y);
        n.bottom = std::max(n.bottom, other.y + other.height);
        if (other.height >= 2 * fallback)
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

TextBlock PlanText(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix)
{
    const auto words = ElementWords(row.Element(prefix));
    const std::string& screen = words.front();
    if (IsSoftKeyText(words))
        return SoftKeyText(sheet, row, prefix, words);
    if (const ClipRow* covered = CoveredTitle(sheet, row, prefix, words))
    {
        TextBlock block = PlanText(sheet, *covered, prefix);
        for (TextLine& line : block.lines)
            line = {line.text, row.y, 0, 0, Align::Centre};
        return block;
    }
    if (HasWord(words, "title"))
        return Stacked(row, TitleFor(screen), screen == "double" ? "Inbox|New" : "", Align::Centre);
    if (HasWord(words, "time"))
        return Stacked(row, "12:45", row.height >= 40 ? "Mon 12 Mar|12 Mar|12.03" : "", Align::Centre);
    if (HasWord(words, "operator") || HasWord(words, "operatorname"))
        return Stacked(row, "Operator", "", Align::Centre);
    if (HasWord(words, "service"))
        return Stacked(row, "Home zone", "", Align::Centre);
    if (screen == "calendar")
        return DayNumbers(sheet, row, prefix);
    return ListText(sheet, row, prefix, screen);
}
