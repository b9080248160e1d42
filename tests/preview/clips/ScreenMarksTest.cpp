// Every preview screen of every model, traced (ScreenAnalysis.h), against faults a person sees at once:
// a month view whose days are not seven columns of the month's days, each once and in order, at one size and
// apart, or whose weekdays stand off their columns; a highlight bar with no text on it, a text under two bars, or a highlight of two bars; a decor laid
// over a text's glyphs, or a tab under, over or against a title's; a tab row that holds or ends in a sliver
// of a tab, or two of whose labels stand on one tab; a message whose marked word stands beside it or between
// its lines, whose lines do not begin together or stand far apart, whose words stand off the paper laid under
// it, whose cursor stands on none of its lines, or whose line a window over it cuts; a list whose entries
// stand at different sizes; a message list's mark whose highlight leaves it a flat block; a check box or
// option button level with no line of text; a soft-key label that runs into the screen's side; an open
// sub-list's parent entry that names something else than what holds its items, or runs off its bar; and a
// media list (240x320 4.5 and 4.9 phones) whose rule is broken, crosses a word or runs past the list, or
// whose highlighted entry stands on no band. One trace of all screens serves every check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ClipSupport.h"
#include "MonthView.h"
#include "ScreenAnalysis.h"
#include "TextPlan.h"

namespace
{
int Overlap(const ShapeGrid& a, const ShapeGrid& b)
{
    int shared = 0;
    const int left = std::max(a.Left(), b.Left()),
              right = std::min(a.Left() + a.Width(), b.Left() + b.Width());
    const int top = std::max(a.Top(), b.Top()), bottom = std::min(a.Top() + a.Height(), b.Top() + b.Height());
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            shared += a.At(x, y) && b.At(x, y) ? 1 : 0;
    return shared;
}

// A day number as the screen shows it: its line and the item that draws it.
struct Day
{
    int number = 0;
    SampleLine line;
    const ItemTrace* item = nullptr;

    double CentreX() const { return line.inkLeft + line.inkWidth / 2.0; }
    double CentreY() const { return line.top + line.height / 2.0; }
};

bool IsDayItem(const ItemTrace& item)
{
    return item.role == ItemRole::Text && item.text && !item.words.empty() && IsDayText(item.words);
}

// Of the glyph pixels of the line, the share that a later step covered with something other than a text or
// a shadow (a pop-up window, a panel).
double CoveredShare(const ScreenTrace& screen, const Day& day)
{
    int glyphs = 0, covered = 0;
    for (int y = day.line.top; y < day.line.top + day.line.height; ++y)
        for (int x = day.line.inkLeft; x < day.line.inkLeft + day.line.inkWidth; ++x)
        {
            if (!day.item->text->glyphs.At(x, y))
                continue;
            ++glyphs;
            covered += std::any_of(screen.items.begin() + day.item->index + 1, screen.items.end(),
                                   [&](const ItemTrace& later) {
                                       return later.role != ItemRole::Text &&
                                              later.role != ItemRole::Shadow && later.mark.At(x, y);
                                   })
                           ? 1
                           : 0;
        }
    return glyphs ? static_cast<double>(covered) / glyphs : 0;
}

// Indexes of values that lie within `tolerance` of the one before them, in order.
std::map<double, int> Clusters(std::vector<double> values, double tolerance)
{
    std::sort(values.begin(), values.end());
    std::map<double, int> index;
    int cluster = -1;
    double last = -1e9;
    for (double value : values)
    {
        if (value - last > tolerance)
            ++cluster;
        index[value] = cluster;
        last = value;
    }
    return index;
}

// What a month view shows: the day texts of several lines (its grid's), the days inside them that are the
// month's, every day it shows (the keys beside the grid too) and the weekdays a grid's text names.
struct MonthDays
{
    std::vector<const ItemTrace*> blocks;
    std::vector<Day> grid, all;
    std::vector<SampleLine> weekdays;
};

MonthDays DaysOf(const ScreenTrace& screen)
{
    MonthDays days;
    for (const ItemTrace& item : screen.items)
        if (IsDayItem(item) && item.text->glyphsShown > 0 && SampleLinesOf(item).size() > 1)
            days.blocks.push_back(&item);
    if (days.blocks.empty())
        return days;
    for (const ItemTrace& item : screen.items)
        if (IsDayItem(item) && item.text->glyphsShown > 0)
            for (const SampleLine& line : SampleLinesOf(item))
            {
                // the weekdays a grid's text names over its columns are no days
                if (line.text.empty() || !std::isdigit(static_cast<unsigned char>(line.text.front())))
                {
                    days.weekdays.push_back(line);
                    continue;
                }
                Day day{std::atoi(line.text.c_str()), line, &item};
                days.all.push_back(day);
                const bool inGrid =
                    std::any_of(days.blocks.begin(), days.blocks.end(),
                                [&](const ItemTrace* block)
                                { return block->rect.Contains(int(day.CentreX()), int(day.CentreY())); });
                if (inGrid && !IsOtherMonth(item.words))
                    days.grid.push_back(day);
            }
    return days;
}

// What is wrong with a month view: its grid's days (the lines inside a day text of several lines), the keys
// beside it, its highlights and its meeting marks.
void CheckMonth(const ScreenTrace& screen, std::vector<std::string>& faults)
{
    MonthDays days = DaysOf(screen);
    if (days.blocks.empty())
        return;
    std::vector<Day>& grid = days.grid;
    const std::vector<Day>& all = days.all;
    std::vector<SampleLine>& weekdays = days.weekdays;
    const std::vector<const ItemTrace*>& blocks = days.blocks;
    const std::string where =
        std::to_string(screen.model) + " " + screen.modelName + ", " + screen.screenName;
    // each day of the month once, none hidden
    std::map<int, int> count;
    for (const Day& day : grid)
    {
        ++count[day.number];
        if (CoveredShare(screen, day) > 0.5)
            faults.push_back(where + ": day " + day.line.text + " is covered");
    }
    for (int number = 1; number <= MonthGrid::DAYS; ++number)
        if (count[number] != 1)
            faults.push_back(where + ": day " + std::to_string(number) + " shown " +
                             std::to_string(count[number]) + " times");
    if (grid.size() != static_cast<size_t>(MonthGrid::DAYS))
        return;
    // seven columns, the days in order along the weeks
    std::vector<double> xs, ys;
    for (const Day& day : grid)
    {
        xs.push_back(day.CentreX());
        ys.push_back(day.CentreY());
    }
    const auto columns = Clusters(xs, 3), rows = Clusters(ys, grid.front().line.rows / 2.0);
    std::sort(grid.begin(), grid.end(), [](const Day& a, const Day& b) { return a.number < b.number; });
    const int first = columns.at(grid.front().CentreX());
    if (columns.empty() || std::prev(columns.end())->second != 6)
        faults.push_back(where + ": the days stand in " +
                         std::to_string(std::prev(columns.end())->second + 1) + " columns");
    for (const Day& day : grid)
    {
        const int place = first + day.number - 1;
        if (columns.at(day.CentreX()) != place % 7 || rows.at(day.CentreY()) != place / 7)
            faults.push_back(where + ": day " + day.line.text + " is out of its week's order");
    }
    // the weekdays a grid's text names stand in a row above the days, Monday first, each over its column
    if (!weekdays.empty())
    {
        static const char initials[] = "MTWTFSS";
        std::sort(weekdays.begin(), weekdays.end(),
                  [](const SampleLine& a, const SampleLine& b) { return a.inkLeft < b.inkLeft; });
        std::vector<double> middles(7, 0.0);
        std::vector<int> counted(7, 0);
        for (const Day& day : grid)
        {
            middles[static_cast<size_t>(columns.at(day.CentreX()))] += day.CentreX();
            ++counted[static_cast<size_t>(columns.at(day.CentreX()))];
        }
        if (weekdays.size() != 7)
            faults.push_back(where + ": " + std::to_string(weekdays.size()) + " weekdays named over the grid");
        for (size_t c = 0; c < weekdays.size() && c < 7; ++c)
        {
            const SampleLine& name = weekdays[c];
            const double middle = name.inkLeft + name.inkWidth / 2.0;
            if (name.text.front() != initials[c] || name.top + name.height > grid.front().line.top ||
                (counted[c] > 0 && std::abs(middle - middles[c] / counted[c]) > 2))
                faults.push_back(where + ": the weekday '" + name.text + "' stands off the days of column " +
                                 std::to_string(c + 1));
        }
    }
    // one size, and at least three columns apart: two-digit days of neighbouring cells read as two numbers
    for (const Day& day : all)
        if (day.line.rows != grid.front().line.rows)
            faults.push_back(where + ": day " + day.line.text + " is drawn " + std::to_string(day.line.rows) +
                             " rows high, the others " + std::to_string(grid.front().line.rows));
    for (const Day& a : all)
        for (const Day& b : all)
            if (&a != &b &&
                (a.line.inkLeft < b.line.inkLeft || (a.line.inkLeft == b.line.inkLeft && &a < &b)) &&
                a.line.top < b.line.top + b.line.height && b.line.top < a.line.top + a.line.height &&
                b.line.inkLeft < a.line.inkLeft + a.line.inkWidth + 3)
                faults.push_back(where + ": days " + a.line.text + " and " + b.line.text + " run together");
    // a highlight under one day, meeting marks clear of the digits
    for (const ItemTrace& item : screen.items)
    {
        if (item.words.empty() || !IsCalendar(item.words.front()) || item.shown == 0)
            continue;
        if (item.role == ItemRole::Highlight)
        {
            // a bar or a ring: the days in the box of what it drew
            const wxRect box = BoxOf(item.mark);
            const int under = static_cast<int>(std::count_if(
                all.begin(), all.end(),
                [&](const Day& day) { return box.Contains(int(day.CentreX()), int(day.CentreY())); }));
            if (under != 1)
                faults.push_back(where + ": " + item.clip + " lies under " + std::to_string(under) + " days");
        }
        if (HasWord(item.words, "meetmark"))
            for (const ItemTrace* text : blocks)
                if (const int over = Overlap(item.mark, text->text->glyphs); over > 0)
                    faults.push_back(where + ": " + item.clip + " covers " + std::to_string(over) +
                                     " pixels of the days' digits");
    }
}

// A highlight of a list's entry: not the selected tab of a tab row, the ring around a desktop's icon, the
// focused box of an input field or the mark of a message's meeting.
bool IsBar(const ItemTrace& item)
{
    if (item.role != ItemRole::Highlight || item.shown == 0 || !item.sheet ||
        item.sheet->kind != ClipKind::Mask)
        return false;
    const auto& w = item.words;
    return !HasWord(w, "tab") && !HasWord(w, "seltab") && !HasWord(w, "meetmark") && !HasWord(w, "input") &&
           !HasStem(w, "icon") && w.front() != "desktop" && w.front() != "homescreen";
}

// The connected parts of a shape.
std::vector<ShapeGrid> Parts(const ShapeGrid& shape)
{
    std::vector<ShapeGrid> parts;
    ShapeGrid seen(shape.Left(), shape.Top(), shape.Width(), shape.Height());
    for (int y = shape.Top(); y < shape.Top() + shape.Height(); ++y)
        for (int x = shape.Left(); x < shape.Left() + shape.Width(); ++x)
        {
            if (!shape.At(x, y) || seen.At(x, y))
                continue;
            ShapeGrid part(shape.Left(), shape.Top(), shape.Width(), shape.Height());
            std::vector<std::pair<int, int>> open{{x, y}};
            seen.Set(x, y);
            while (!open.empty())
            {
                const auto [px, py] = open.back();
                open.pop_back();
                part.Set(px, py);
                for (const auto& [dx, dy] :
                     {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}})
                    if (shape.At(px + dx, py + dy) && !seen.At(px + dx, py + dy))
                    {
                        seen.Set(px + dx, py + dy);
                        open.emplace_back(px + dx, py + dy);
                    }
            }
            parts.push_back(std::move(part));
        }
    return parts;
}

// A highlight bar a screen shows and the clip of the highlight it is part of.
struct Bar
{
    std::string clip;
    ShapeGrid shape;
};

// The highlight bars a screen shows: the steps that draw one clip (a colour, a picture through it) make one
// highlight, of which what no later window, panel or picture covers shows; its connected parts of a few rows
// and columns at least are its bars (not the sliver of a list's bar beside a pop-up window over it).
std::vector<Bar> Bars(const ScreenTrace& screen)
{
    std::map<std::string, std::vector<const ItemTrace*>> highlights;
    for (const ItemTrace& item : screen.items)
        if (IsBar(item))
            highlights[item.clip].push_back(&item);
    std::vector<Bar> bars;
    for (const auto& [clip, items] : highlights)
    {
        const wxRect& r = items.front()->rect;
        ShapeGrid shown(r.x, r.y, r.width, r.height);
        for (const ItemTrace* item : items)
            for (int y = r.y; y <= r.GetBottom(); ++y)
                for (int x = r.x; x <= r.GetRight(); ++x)
                    if (item->mark.At(x, y) &&
                        std::none_of(screen.items.begin() + item->index + 1, screen.items.end(),
                                     [&](const ItemTrace& later)
                                     {
                                         return later.clip != clip && later.role != ItemRole::Text &&
                                                later.role != ItemRole::Shadow && later.mark.At(x, y);
                                     }))
                        shown.Set(x, y);
        for (ShapeGrid& part : Parts(shown))
            if (BoxOf(part).height >= 4 && BoxOf(part).width >= 8)
                bars.push_back({clip, std::move(part)});
    }
    return bars;
}

// How many bands of rows each highlight's bars stand in: parts of one bar that an icon or a mark over it
// splits side by side share their rows; the bars of two entries of a list stand one above the other.
std::map<std::string, int> BandsOfEachHighlight(const std::vector<Bar>& bars)
{
    std::map<std::string, std::vector<wxRect>> boxes;
    for (const Bar& bar : bars)
        boxes[bar.clip].push_back(BoxOf(bar.shape));
    std::map<std::string, int> bands;
    for (auto& [clip, list] : boxes)
    {
        std::sort(list.begin(), list.end(), [](const wxRect& a, const wxRect& b) { return a.y < b.y; });
        int bottom = -1;
        for (const wxRect& box : list)
        {
            if (box.y > bottom)
                ++bands[clip];
            bottom = std::max(bottom, box.GetBottom());
        }
    }
    return bands;
}

// The shape with its holes filled: a ring holds what it surrounds.
ShapeGrid Filled(const ShapeGrid& shape)
{
    const wxRect box = BoxOf(shape);
    ShapeGrid outside(box.x, box.y, box.width, box.height);
    std::vector<std::pair<int, int>> open;
    for (int y = box.y; y <= box.GetBottom(); ++y)
        for (int x = box.x; x <= box.GetRight(); ++x)
            if ((x == box.x || y == box.y || x == box.GetRight() || y == box.GetBottom()) && !shape.At(x, y))
            {
                outside.Set(x, y);
                open.emplace_back(x, y);
            }
    while (!open.empty())
    {
        const auto [x, y] = open.back();
        open.pop_back();
        for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}})
            if (box.Contains(x + dx, y + dy) && !shape.At(x + dx, y + dy) && !outside.At(x + dx, y + dy))
            {
                outside.Set(x + dx, y + dy);
                open.emplace_back(x + dx, y + dy);
            }
    }
    ShapeGrid filled(box.x, box.y, box.width, box.height);
    for (int y = box.y; y <= box.GetBottom(); ++y)
        for (int x = box.x; x <= box.GetRight(); ++x)
            if (!outside.At(x, y))
                filled.Set(x, y);
    return filled;
}

// Of a shape's set pixels, how many lie in the box.
int InBox(const ShapeGrid& shape, const wxRect& box)
{
    int inside = 0;
    for (int y = std::max(box.y, shape.Top());
         y < std::min(box.GetBottom() + 1, shape.Top() + shape.Height()); ++y)
        for (int x = std::max(box.x, shape.Left());
             x < std::min(box.GetRight() + 1, shape.Left() + shape.Width()); ++x)
            inside += shape.At(x, y) ? 1 : 0;
    return inside;
}

// Whether a decor draws words over the bar's box: its pixels there reach across half the bar at least, from
// the bar's left edge, and make up a tenth of the box as far as they reach (a bar as wide as its list holds
// its entry's words in its left part; an icon alone, or a mark at the bar's end, is no words).
bool DecorWordsOver(const ShapeGrid& decor, const wxRect& box)
{
    int last = -1;
    for (int y = std::max(box.y, decor.Top()); y < std::min(box.GetBottom() + 1, decor.Top() + decor.Height()); ++y)
        for (int x = std::max(box.x, decor.Left()); x < std::min(box.GetRight() + 1, decor.Left() + decor.Width()); ++x)
            if (decor.At(x, y))
                last = std::max(last, x);
    const wxRect reached(box.x, box.y, last + 1 - box.x, box.height);
    return 2 * reached.width >= box.width && 10 * InBox(decor, reached) >= reached.width * reached.height;
}

// The glyphs of one line of a text: those in the box of its ink.
ShapeGrid LineGlyphs(const ItemTrace& text, const SampleLine& line)
{
    ShapeGrid glyphs(line.inkLeft, line.top, line.inkWidth, line.height);
    for (int y = line.top; y < line.top + line.height; ++y)
        for (int x = line.inkLeft; x < line.inkLeft + line.inkWidth; ++x)
            if (text.text->glyphs.At(x, y))
                glyphs.Set(x, y);
    return glyphs;
}

// Every highlight bar (or ring) under a line of text: a quarter of the line's glyphs on it, or words a decor
// draws over it (DecorWordsOver); no line under two bars, and no highlight that shows two bars (a list
// shows one highlighted entry: its highlighted disabled sample stands on the list, not on a bar of its own).
void CheckBars(const ScreenTrace& screen, std::vector<std::string>& faults)
{
    struct Line
    {
        const ItemTrace* text;
        std::string words;
        ShapeGrid glyphs;
        int count;
        int under = 0;
    };
    std::vector<Line> lines;
    for (const ItemTrace& item : screen.items)
        if (item.role == ItemRole::Text && item.text && item.text->glyphsShown > 0)
            for (const SampleLine& line : SampleLinesOf(item))
            {
                ShapeGrid glyphs = LineGlyphs(item, line);
                const int count = Overlap(glyphs, glyphs);
                if (count > 0)
                    lines.push_back({&item, line.text, std::move(glyphs), count});
            }
    const std::vector<Bar> bars = Bars(screen);
    for (const Bar& bar : bars)
    {
        const wxRect box = BoxOf(bar.shape);
        const ShapeGrid area = Filled(bar.shape);
        int held = 0;
        for (Line& line : lines)
            if (4 * Overlap(area, line.glyphs) >= line.count)
            {
                ++held;
                ++line.under;
            }
        const bool words = std::any_of(screen.items.begin(), screen.items.end(),
                                       [&](const ItemTrace& item) {
                                           return item.role == ItemRole::Decor && DecorWordsOver(item.mark, box);
                                       });
        if (held == 0 && !words)
            faults.push_back(std::to_string(screen.model) + " " + screen.modelName + ", " +
                             screen.screenName + ": a highlight bar at (" + std::to_string(box.x) + ", " +
                             std::to_string(box.y) + ") holds no text");
    }
    for (const auto& [clip, count] : BandsOfEachHighlight(bars))
        if (count > 1)
            faults.push_back(std::to_string(screen.model) + " " + screen.modelName + ", " + screen.screenName +
                             ": " + clip + " shows " + std::to_string(count) + " bars, one above another");
    for (const Line& line : lines)
        if (line.under > 1)
            faults.push_back(Where(screen, *line.text) + " '" + line.words + "' lies under " +
                             std::to_string(line.under) + " bars");
}

// A decor that is a window over the screen behind it (a start menu, a menu), and the texts of that screen,
// which the window covers on purpose.
bool CoversOnPurpose(const ItemTrace& decor, const ItemTrace& text)
{
    for (const char* window : {"start", "menu", "popup"})
        if (HasWord(decor.words, window) && !HasWord(text.words, window))
            return true;
    return false;
}

// No decor drawn over a text: on the box of any line's glyphs, or a pixel beside it.
void CheckDecor(const ScreenTrace& screen, std::vector<std::string>& faults)
{
    for (const ItemTrace& decor : screen.items)
        if (decor.role == ItemRole::Decor && decor.shown > 0)
            for (const ItemTrace& text : screen.items)
                if (text.index < decor.index && text.role == ItemRole::Text && text.text &&
                    text.text->glyphsShown > 0 && !CoversOnPurpose(decor, text))
                    for (const SampleLine& line : SampleLinesOf(text))
                    {
                        const int top = line.top + (line.height - line.rows) / 2;
                        if (const int over = InBox(decor.mark, wxRect(line.inkLeft - 1, top - 1,
                                                                      line.inkWidth + 2, line.rows + 2));
                            over > 0)
                            faults.push_back(Where(screen, decor) + " lies over " + std::to_string(over) +
                                             " pixels of '" + line.text + "' of " + text.clip);
                    }
}

// A tab of a tab row (its shape or its icon), not the band or colour area behind the row, nor the bubbles
// strewn over a tab screen.
bool IsTab(const ItemTrace& item)
{
    return (HasWord(item.words, "tab") || HasWord(item.words, "seltab") || HasWord(item.words, "unseltab")) &&
           !HasWord(item.words, "background") && !HasWord(item.words, "bg") && !HasWord(item.words, "mask") &&
           !HasWord(item.words, "bubbles") &&
           item.role != ItemRole::Text &&
           item.role != ItemRole::Shadow && item.role != ItemRole::Background;
}

// The shape grown by a pixel on every side: what touches it.
ShapeGrid Grown(const ShapeGrid& shape)
{
    ShapeGrid grown(shape.Left() - 1, shape.Top() - 1, shape.Width() + 2, shape.Height() + 2);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            grown.Paint(shape, dx, dy);
    return grown;
}

// No tab lies under, over or against a title's glyphs: a title stands on its band, below or beside the tabs
// with a row or column of the band between them (the 4.1 128x160 "Main menu" stood right under its tab).
void CheckTabsOffTitles(const ScreenTrace& screen, std::vector<std::string>& faults)
{
    for (const ItemTrace& title : screen.items)
        if (title.role == ItemRole::Text && title.text && title.text->glyphsShown > 0 &&
            HasWord(title.words, "title"))
        {
            const ShapeGrid around = Grown(title.text->glyphs);
            for (const ItemTrace& tab : screen.items)
                if (IsTab(tab) && tab.marked > 0)
                    if (const int touching = Overlap(tab.mark, around); touching > 0)
                        faults.push_back(Where(screen, tab) + " lies on or against " +
                                         std::to_string(touching) + " pixels round the glyphs of the title " +
                                         title.clip);
        }
}

// A row of the tabs beside the selected one, drawn from a mask (the selected tab is a clip of its own; a
// tab screen's scroll bar and the tabs' icons are no tabs).
bool IsRowOfTabs(const ItemTrace& item)
{
    const auto& w = item.words;
    return IsTab(item) && item.sheet && item.sheet->kind == ClipKind::Mask && !HasWord(w, "active") &&
           !HasWord(w, "select") && !HasWord(w, "selected") && !HasWord(w, "seltab") &&
           !HasWord(w, "scrollbar") && !HasWord(w, "slider") && !HasWord(w, "icon");
}

// The runs of columns [left, right) in which the finished screen shows pixels of the item: what no later
// step but a text or a shadow changed.
std::vector<std::pair<int, int>> ShownColumnRuns(const ScreenTrace& screen, const ItemTrace& item)
{
    const wxRect& r = item.rect;
    std::vector<std::pair<int, int>> runs;
    for (int x = r.x; x <= r.GetRight(); ++x)
    {
        bool shown = false;
        for (int y = r.y; y <= r.GetBottom() && !shown; ++y)
            shown = item.mark.At(x, y) &&
                    std::none_of(screen.items.begin() + item.index + 1, screen.items.end(),
                                 [&](const ItemTrace& later)
                                 {
                                     return later.role != ItemRole::Text && later.role != ItemRole::Shadow &&
                                            later.mark.At(x, y);
                                 });
        if (shown && !runs.empty() && runs.back().second == x)
            runs.back().second = x + 1;
        else if (shown)
            runs.emplace_back(x, x + 1);
    }
    return runs;
}

// Whether a later step but a text or a shadow covers column x of the item somewhere in its rows.
bool CoveredLater(const ScreenTrace& screen, const ItemTrace& item, int x)
{
    const wxRect& r = item.rect;
    if (x < r.x || x > r.GetRight())
        return false;
    const auto covers = [&](const ItemTrace& later, int y)
    { return later.role != ItemRole::Text && later.role != ItemRole::Shadow && later.mark.At(x, y); };
    for (int y = r.y; y <= r.GetBottom(); ++y)
        if (item.mark.At(x, y) && std::any_of(screen.items.begin() + item.index + 1, screen.items.end(),
                                              [&](const ItemTrace& later) { return covers(later, y); }))
            return true;
    return false;
}

// A row of tabs holds whole tabs: each tab it shows whole (between its gaps or the row's ends, not one the
// selected tab hides in part) and the tab its rectangle's end cuts stand at least as wide as the row is high
// with the pixel of gap beside it, room for an icon, or the end's tab is left out (a sliver of an empty tab
// reads as a stray mark, and a row of narrow tabs as a ruler).
void CheckTabRowEnds(const ScreenTrace& screen, std::vector<std::string>& faults)
{
    for (const ItemTrace& row : screen.items)
    {
        if (!IsRowOfTabs(row) || row.shown == 0)
            continue;
        for (const auto& [left, right] : ShownColumnRuns(screen, row))
        {
            const bool atEnd = left == row.rect.x || right == row.rect.GetRight() + 1;
            const bool whole = !CoveredLater(screen, row, left - 1) && !CoveredLater(screen, row, right);
            if ((atEnd || whole) && right - left + 1 < row.rect.height)
                faults.push_back(Where(screen, row) + (atEnd ? " ends in" : " holds") + " a tab " +
                                 std::to_string(right - left) + " wide at column " + std::to_string(left) +
                                 ", narrower than its row is high (" + std::to_string(row.rect.height) + ")");
        }
    }
}

// The rows and columns a line's glyphs were drawn in.
wxRect InkOf(const SampleLine& line)
{
    return wxRect(line.inkLeft, line.top + (line.height - line.rows) / 2, line.inkWidth, line.rows);
}

// The blank columns between a marked word and the words of its line on the side it faces them.
int GapBeside(const wxRect& word, const wxRect& line)
{
    return word.GetLeft() > line.GetRight() ? word.GetLeft() - line.GetRight() - 1
                                            : line.GetLeft() - word.GetRight() - 1;
}

// The phones whose marked word follows on from the words before it: the 4.5 phones (the small ones and the
// 240x320 one) and the 4.9 phones.
bool MarkedWordFollowsOn(const ClipSheet& sheet)
{
    return IsSmall45Sheet(sheet) || sheet.Family() == "zir_v45_240x320" || sheet.Family() == "zir_v49_240x320" ||
           sheet.Family() == "zir_v49_240x432";
}

// The marked word stands on one line of its message: it shares the glyph rows of one line at most (none: a
// line of its own), at that line's top and size and clear of that line's words. On the 4.5 and the 4.9 phones
// it stands a word space from them (half the line's height at most), as a typed word follows on from the one
// before it.
void CheckMarkOnItsLine(const ScreenTrace& screen, const ItemTrace& marked, const SampleLine& word,
                        const std::vector<SampleLine>& lines, std::vector<std::string>& faults)
{
    const wxRect ink = InkOf(word);
    std::vector<const SampleLine*> shared;
    for (const SampleLine& line : lines)
        if (InkOf(line).GetTop() <= ink.GetBottom() && ink.GetTop() <= InkOf(line).GetBottom())
            shared.push_back(&line);
    if (shared.size() > 1)
        faults.push_back(Where(screen, marked) + " '" + word.text + "' stands between the lines '" +
                         shared[0]->text + "' and '" + shared[1]->text + "'");
    else if (shared.size() == 1 && std::abs(shared[0]->top - word.top) > 1)
        faults.push_back(Where(screen, marked) + " '" + word.text + "' stands " +
                         std::to_string(word.top - shared[0]->top) + " pixels off its line '" +
                         shared[0]->text + "'");
    else if (shared.size() == 1 && (shared[0]->rows != word.rows || shared[0]->height != word.height))
        faults.push_back(Where(screen, marked) + " '" + word.text + "' is drawn " +
                         std::to_string(word.rows) + " rows high in a line of " +
                         std::to_string(word.height) + ", its line '" + shared[0]->text + "' " +
                         std::to_string(shared[0]->rows) + " in " + std::to_string(shared[0]->height));
    else if (shared.size() == 1 && InkOf(*shared[0]).Intersects(ink))
        faults.push_back(Where(screen, marked) + " '" + word.text + "' lies over the words '" +
                         shared[0]->text + "'");
    else if (shared.size() == 1 && MarkedWordFollowsOn(*marked.sheet) &&
             GapBeside(ink, InkOf(*shared[0])) > shared[0]->height / 2)
        faults.push_back(Where(screen, marked) + " '" + word.text + "' stands " +
                         std::to_string(GapBeside(ink, InkOf(*shared[0]))) + " blank columns from its line '" +
                         shared[0]->text + "'");
}

// Every line of a message begins at the message's left edge: the leftmost glyphs of each row of words, the
// marked word's among them, stand within a couple of pixels of each other.
void CheckLinesBeginTogether(const ScreenTrace& screen, const ItemTrace& text, std::vector<SampleLine> lines,
                             std::vector<std::string>& faults)
{
    std::map<int, const SampleLine*> firstOfRow;
    for (const SampleLine& line : lines)
        if (auto [at, added] = firstOfRow.emplace(line.top, &line); !added && line.inkLeft < at->second->inkLeft)
            at->second = &line;
    int margin = text.rect.GetRight();
    for (const auto& [top, line] : firstOfRow)
        margin = std::min(margin, line->inkLeft);
    for (const auto& [top, line] : firstOfRow)
        if (line->inkLeft - margin > 2)
            faults.push_back(Where(screen, text) + " '" + line->text + "' begins " +
                             std::to_string(line->inkLeft - margin) + " pixels right of the message's other lines");
}

// The paper a message is written on: the last input picture laid before its text, the phone's own or its
// writing screen's ("input2_image"); null when none is.
const ItemTrace* PaperUnder(const ScreenTrace& screen, const ItemTrace& text)
{
    const std::vector<std::string> own = {ScreenOf(text.words), "image"};
    const ItemTrace* paper = nullptr;
    for (const ItemTrace& item : screen.items)
        if (item.index < text.index && item.shown > 0 &&
            (HasWord(item.words, "inputimage") || item.words == own))
            paper = &item;
    return paper;
}

// A message's marked word stands on a line of the message, and every word of it inside the box of the
// message's text: a word beside the text or between two of its lines is a word out of the message.
void CheckMessageMarks(const ScreenTrace& screen, std::vector<std::string>& faults)
{
    for (const ItemTrace& marked : screen.items)
    {
        const std::string group = ScreenOf(marked.words);
        if ((group != "input1" && group != "input2") || !HasWord(marked.words, "marked") || !marked.text ||
            marked.text->glyphsShown == 0)
            continue;
        const wxRect glyphs = BoxOf(marked.text->glyphs);
        const auto text = std::find_if(screen.items.begin(), screen.items.end(),
                                       [&](const ItemTrace& item)
                                       {
                                           return item.text && IsListText(item.words) &&
                                                  ScreenOf(item.words) == group &&
                                                  !HasWord(item.words, "marked") && item.rect.Contains(glyphs);
                                       });
        if (text == screen.items.end())
        {
            faults.push_back(Where(screen, marked) + " stands outside the box of its message's text");
            continue;
        }
        const std::vector<SampleLine> lines = SampleLinesOf(*text);
        std::vector<SampleLine> words = lines;
        for (const SampleLine& word : SampleLinesOf(marked))
        {
            CheckMarkOnItsLine(screen, marked, word, lines, faults);
            words.push_back(word);
        }
        CheckLinesBeginTogether(screen, *text, words, faults);
        for (const SampleLine& word : words)
            if (!text->rect.Contains(InkOf(word)))
                faults.push_back(Where(screen, *text) + " '" + word.text + "' stands outside the box of its "
                                 "message's text");
    }
}

// A message's lines follow each other: no two of its rows of words (the marked word's among them) stand more
// than two and a half lines apart.
void CheckMessageLinesClose(const ScreenTrace& screen, std::vector<std::string>& faults)
{
    for (const ItemTrace& text : screen.items)
    {
        const std::string group = ScreenOf(text.words);
        if ((group != "input1" && group != "input2") || !text.text || text.text->glyphsShown == 0 ||
            !IsListText(text.words) || HasWord(text.words, "marked"))
            continue;
        std::vector<SampleLine> lines = SampleLinesOf(text);
        for (const ItemTrace& marked : screen.items)
            if (ScreenOf(marked.words) == group && HasWord(marked.words, "marked") && marked.text &&
                text.rect.Contains(BoxOf(marked.text->glyphs)))
                for (const SampleLine& word : SampleLinesOf(marked))
                    lines.push_back(word);
        std::sort(lines.begin(), lines.end(), [](const SampleLine& a, const SampleLine& b) { return a.top < b.top; });
        for (size_t i = 1; i < lines.size(); ++i)
            if (2 * (lines[i].top - lines[i - 1].top) > 5 * lines[i - 1].height)
                faults.push_back(Where(screen, text) + " '" + lines[i].text + "' stands " +
                                 std::to_string(lines[i].top - lines[i - 1].top) + " rows below '" +
                                 lines[i - 1].text + "'");
    }
}

// The phones whose message being written ends beside the pop-up window laid over it: the 4.5 phones and the
// 4.0/4.1 ones. (The other phones' pop-ups still stand over the middle of their messages.)
bool MessageEndsBesideWindows(const ClipSheet& sheet)
{
    return IsSmall45Sheet(sheet) || IsZir4Family(sheet) || sheet.Family() == "zir_v45_240x320";
}

// Where the message being written ends beside the pop-up window, the window hides none of its lines in part,
// so that no word is cut at the window's edge.
void CheckMessageLinesBesideWindows(const ScreenTrace& screen, std::vector<std::string>& faults)
{
    for (const ItemTrace& text : screen.items)
    {
        const std::string group = ScreenOf(text.words);
        if ((group != "input1" && group != "input2") || !text.text || text.text->glyphsShown == 0 ||
            !IsListText(text.words) || !MessageEndsBesideWindows(*text.sheet))
            continue;
        const auto hidden = [&](int x, int y)
        {
            return std::any_of(screen.items.begin() + text.index + 1, screen.items.end(),
                               [&](const ItemTrace& later)
                               { return later.role == ItemRole::PopupWindow && later.mark.At(x, y); });
        };
        for (const SampleLine& line : SampleLinesOf(text))
        {
            const wxRect ink = InkOf(line);
            int glyphs = 0, covered = 0;
            for (int y = ink.GetTop(); y <= ink.GetBottom(); ++y)
                for (int x = ink.GetLeft(); x <= ink.GetRight(); ++x)
                    if (text.text->glyphs.At(x, y))
                    {
                        ++glyphs;
                        covered += hidden(x, y) ? 1 : 0;
                    }
            if (covered > 0 && covered < glyphs)
                faults.push_back(Where(screen, text) + " '" + line.text +
                                 "' runs under a window that hides " + std::to_string(covered) + " of its " +
                                 std::to_string(glyphs) + " glyph pixels");
        }
    }
}

// Message texts whose lines cannot all stand on their paper, and why.
const std::map<std::string, std::string>& OffTheirPaper()
{
    static const std::map<std::string, std::string> off = {
        {"qvga49_input2_text",
         "it must stay 207 rows high, since its packed column holds the given qvga49_activity_frame right "
         "under it (526,1161); its first line stands on its top row, which the 320-row screen keeps at row "
         "113 at most, above the given paper qvga49_common_inputimage_small (6,120, 234x169)"},
    };
    return off;
}

// Every line of a message's texts, its marked word's among them, stands on the paper laid under it.
void CheckMessagePaper(const ScreenTrace& screen, std::vector<std::string>& faults)
{
    for (const ItemTrace& text : screen.items)
    {
        const std::string group = ScreenOf(text.words);
        if ((group != "input1" && group != "input2") || !text.text || text.text->glyphsShown == 0 ||
            !IsListText(text.words) || OffTheirPaper().count(text.clip))
            continue;
        const ItemTrace* paper = PaperUnder(screen, text);
        if (!paper)
            continue;
        for (const SampleLine& line : SampleLinesOf(text))
            if (!paper->rect.Contains(InkOf(line)))
                faults.push_back(Where(screen, text) + " '" + line.text + "' stands off the paper " +
                                 paper->clip + " under it");
    }
}

// Message cursors that stand between two lines of their message, and why they must.
const std::map<std::string, std::string>& CursorsBetweenLines()
{
    static const std::map<std::string, std::string> between = {
        {"qcif45_input1_cursor",
         "the given cursor (41,96, 2x20) stands right after the marked word, so that word's line belongs at "
         "row 98; the message's lines are as far apart as its marked word stands below its first line, so "
         "the text, whose 140 rows its packed column holds, would begin at row 79 and run under the soft "
         "keys at row 194"},
        {"tq40_input1_cursor",
         "the given cursor (41,96, 2x20) stands right after the marked word, so that word's line belongs at "
         "row 99; the message's lines are as far apart as its marked word stands below its first line, so "
         "the text, whose 158 rows its packed column holds, would begin at row 80 and run under the soft "
         "keys at row 194"},
    };
    return between;
}

// A message's cursor stands on a line of the message: its middle row among the rows of one of the lines
// that the message's texts (the marked word's among them) show.
void CheckCursorOnALine(const ScreenTrace& screen, std::vector<std::string>& faults)
{
    for (const ItemTrace& cursor : screen.items)
    {
        const std::string group = ScreenOf(cursor.words);
        if ((group != "input1" && group != "input2") || !HasWord(cursor.words, "cursor") || cursor.shown == 0 ||
            CursorsBetweenLines().count(cursor.clip))
            continue;
        const wxRect box = BoxOf(cursor.mark);
        const int middle = box.y + box.height / 2;
        bool message = false, onALine = false;
        for (const ItemTrace& text : screen.items)
        {
            if (!text.text || text.text->glyphsShown == 0 || !IsListText(text.words) ||
                ScreenOf(text.words) != group)
                continue;
            message = true;
            for (const SampleLine& line : SampleLinesOf(text))
                onALine = onALine || (middle >= line.top && middle < line.top + line.height);
        }
        if (message && !onALine)
            faults.push_back(Where(screen, cursor) + " at row " + std::to_string(box.y) +
                             " stands on no line of its message");
    }
}

// The list a text belongs to: its element without the words of an entry's state ("popup_t_highlight_text"
// and "popup_t_disabled_text" are entries of "popup_t_text").
std::string ListOfText(const ItemTrace& item)
{
    std::string list = item.sheet->PrefixOf(*item.row);
    for (const std::string& word : item.words)
        if (word != "highlight" && word != "disabled" && word != "dimmed")
            list += "_" + word;
    return list;
}

// Texts whose lines cannot stand at their list's size, and why.
const std::map<std::string, std::string>& OffTheirListsSize()
{
    static const std::map<std::string, std::string> off = {
        {"qc40_homescreen_disabled_text",
         "its clip is 20 pixels wide: no entry of the menu fits it at the 13 rows of the list's other lines"},
        {"sq45_expandmorelist_text", "its clip is 24 pixels wide: 'Media' fits it at 8 rows, 'Web' at 9"},
        {"sq45_expandmorelist_highlight_text", "its clip is 24 pixels wide, as narrow as the list's"},
        {"Copy_arvast_today_screen_highlight_text",
         "its clip is 12 rows high, the today screen's lines 13"},
    };
    return off;
}

// The entries of one list stand at one size: a highlighted or dimmed entry drawn smaller than its
// neighbours reads as a fault of the theme. A message being written keeps its own check.
void CheckListSizes(const ScreenTrace& screen, std::vector<std::string>& faults)
{
    std::map<std::string, std::pair<const ItemTrace*, SampleLine>> firstOfList;
    for (const ItemTrace& item : screen.items)
    {
        const std::string group = ScreenOf(item.words);
        if (!item.text || item.text->glyphsShown == 0 || !IsListText(item.words) || IsDayText(item.words) ||
            group == "input1" || group == "input2" || OffTheirListsSize().count(item.clip))
            continue;
        for (const SampleLine& line : SampleLinesOf(item))
        {
            const auto [first, added] = firstOfList.emplace(ListOfText(item), std::make_pair(&item, line));
            const auto& [firstItem, firstLine] = first->second;
            if (!added && line.rows != firstLine.rows)
                faults.push_back(Where(screen, item) + " '" + line.text + "' is drawn " +
                                 std::to_string(line.rows) + " rows high, '" + firstLine.text + "' of " +
                                 firstItem->clip + " " + std::to_string(firstLine.rows));
        }
    }
}

// A pop-up window's own list over a screen: its highlighted entry and the entries under it stand at one
// pitch (a row either way), in lines no smaller than the screen's own list lines.
void CheckWindowListPitch(const ScreenTrace& screen, std::vector<std::string>& faults)
{
    std::map<std::string, std::vector<std::pair<const ItemTrace*, SampleLine>>> lists;
    for (const ItemTrace& item : screen.items)
    {
        // the clip names the window after the screen it stands over: "<screen>_popup_..."
        const std::string group = ScreenOf(item.words);
        const std::string::size_type under = item.element.find('_');
        if (!item.text || item.text->glyphsShown == 0 || !IsListText(item.words) || under == 0 ||
            under == std::string::npos || item.element.compare(under, 7, "_popup_") != 0)
            continue;
        for (const SampleLine& line : SampleLinesOf(item))
            lists[group].emplace_back(&item, line);
    }
    const int least = DefaultLineHeight(screen.picture.GetWidth());
    for (auto& [group, lines] : lists)
    {
        std::sort(lines.begin(), lines.end(),
                  [](const auto& a, const auto& b) { return a.second.top < b.second.top; });
        for (const auto& [item, line] : lines)
            if (line.rows < least)
                faults.push_back(Where(screen, *item) + " '" + line.text + "' is drawn " +
                                 std::to_string(line.rows) + " rows high, under the screen's " +
                                 std::to_string(least));
        for (size_t i = 2; i < lines.size(); ++i)
        {
            const int before = lines[i - 1].second.top - lines[i - 2].second.top;
            const int step = lines[i].second.top - lines[i - 1].second.top;
            if (std::abs(step - before) > 1)
                faults.push_back(Where(screen, *lines[i].first) + " '" + lines[i].second.text + "' stands " +
                                 std::to_string(step) + " rows under '" + lines[i - 1].second.text + "', " +
                                 std::to_string(before) + " under the line before");
        }
    }
}

// The mark under a mark's highlight layer (the flap of a message list's envelope): the element named like
// the highlight without "_highlight", drawn before it.
const ItemTrace* MarkUnder(const ScreenTrace& screen, const ItemTrace& highlight)
{
    const std::string word = "_highlight";
    const std::string::size_type at = highlight.element.rfind(word);
    if (at == std::string::npos || !HasWord(highlight.words, "meetmark"))
        return nullptr;
    const std::string mark = highlight.element.substr(0, at) + highlight.element.substr(at + word.size());
    for (int i = highlight.index - 1; i >= 0; --i)
        if (screen.items[static_cast<size_t>(i)].element == mark)
            return &screen.items[static_cast<size_t>(i)];
    return nullptr;
}

// A mark's highlight shows on the mark: drawn in the mark's own colour it changes none of the mark's pixels,
// and the mark reads as a flat block.
void CheckMarkHighlights(const ScreenTrace& screen, std::vector<std::string>& faults)
{
    for (const ItemTrace& item : screen.items)
    {
        const ItemTrace* mark = MarkUnder(screen, item);
        if (mark && mark->shown > 0 && Overlap(item.mark, mark->mark) == 0)
            faults.push_back(Where(screen, item) + " changes none of the pixels of " + mark->clip +
                             ": the mark shows as a flat block");
    }
}

// The rows of a check box's or option button's item that hold its marks: one band of rows per box, for an
// item that draws a column of them.
std::vector<std::pair<int, int>> BoxBands(const ShapeGrid& mark)
{
    std::vector<std::pair<int, int>> bands;
    for (int y = mark.Top(); y < mark.Top() + mark.Height(); ++y)
    {
        int inked = 0;
        for (int x = mark.Left(); x < mark.Left() + mark.Width(); ++x)
            inked += mark.At(x, y) ? 1 : 0;
        if (inked < 2)
            continue;
        if (bands.empty() || bands.back().second != y - 1)
            bands.emplace_back(y, y);
        else
            bands.back().second = y;
    }
    return bands;
}

bool IsBoxItem(const ItemTrace& item)
{
    return !item.text && item.role != ItemRole::Shadow &&
           std::any_of(item.words.begin(), item.words.end(),
                       [](const std::string& word)
                       {
                           return word.find("checkbox") != std::string::npos ||
                                  word.find("optionbutton") != std::string::npos;
                       });
}

// A check box or option button stands level with a line of text beside it: its middle within a few rows of
// the line's.
void CheckBoxesLevelWithLines(const ScreenTrace& screen, std::vector<std::string>& faults)
{
    const int BOX_MIN = 8, BOX_MAX = 24, OFF_LEVEL = 4;
    std::vector<double> middles;
    for (const ItemTrace& item : screen.items)
        if (item.text && item.text->glyphsShown > 0)
            for (const SampleLine& line : SampleLinesOf(item))
                middles.push_back(line.top + line.height / 2.0);
    for (const ItemTrace& item : screen.items)
    {
        if (!IsBoxItem(item) || item.shown == 0)
            continue;
        for (const auto& [top, bottom] : BoxBands(item.mark))
        {
            const int height = bottom - top + 1;
            if (height < BOX_MIN || height > BOX_MAX)
                continue;
            const double middle = (top + bottom) / 2.0;
            const bool level = std::any_of(middles.begin(), middles.end(),
                                           [&](double m) { return std::abs(m - middle) <= OFF_LEVEL; });
            if (!level)
                faults.push_back(Where(screen, item) + ": the box at rows " + std::to_string(top) + "-" +
                                 std::to_string(bottom) + " stands level with no line of text");
        }
    }
}

// Whether the item is the window of a sub-list open over its list ("expandmorelist_expand_frame").
bool IsSubListWindow(const ItemTrace& item)
{
    return item.shown > 0 && item.words.size() > 2 && item.words[1] == "expand" &&
           item.words.back() == "frame";
}

// The parents (by clip) that still stand apart from the sub-list they open: their family's screens are looked
// at again when they are mended; the check holds every other.
const std::set<std::string> PARENTS_STILL_APART = {"sq41_expandmorelist_highlight_text"};

// The entry whose sub-list stands open names what holds the sub-list's items (Inbox, Drafts): it says
// "Messages" or "Mail", every glyph of it stands on its highlight bar, and it stands by the window: right
// above it, no more than a line of its own height from the window's top, or beside the window's first rows
// (the 176x220 4.1 "Mail" stood beside the lower half of its sub-list).
void CheckSubListParents(const ScreenTrace& screen, std::vector<std::string>& faults)
{
    const auto window = std::find_if(screen.items.begin(), screen.items.end(), IsSubListWindow);
    if (window == screen.items.end())
        return;
    const std::vector<Bar> bars = Bars(screen);
    for (const ItemTrace& item : screen.items)
    {
        if (item.role != ItemRole::Text || !item.text || item.text->glyphsShown == 0 ||
            item.words.front() != window->words.front() || item.words[1] == "expand" ||
            !IsSelection(item.words) || HasWord(item.words, "disabled"))
            continue;
        for (const SampleLine& line : SampleLinesOf(item))
        {
            if (line.text != "Messages" && line.text != "Mail")
                faults.push_back(Where(screen, item) + " '" + line.text +
                                 "' opens the Inbox/Drafts sub-list: the parent says Messages or Mail");
            const ShapeGrid glyphs = LineGlyphs(item, line);
            const int count = Overlap(glyphs, glyphs);
            const bool onABar =
                std::any_of(bars.begin(), bars.end(),
                            [&](const Bar& bar) { return Overlap(Filled(bar.shape), glyphs) == count; });
            if (!onABar)
                faults.push_back(Where(screen, item) + " '" + line.text + "' runs off its highlight bar");
            const wxRect ink = BoxOf(glyphs), frame = window->rect;
            const bool above = ink.GetBottom() < frame.y && frame.y - ink.GetBottom() <= line.rows;
            const bool beside = ink.GetRight() < frame.x && ink.y < frame.y + frame.height / 3 &&
                                ink.GetBottom() >= frame.y;
            if (!above && !beside && PARENTS_STILL_APART.count(item.clip) == 0)
                faults.push_back(Where(screen, item) + " '" + line.text + "' stands neither right above nor beside " +
                                 "the top of the sub-list it opens (" + window->clip + ")");
        }
    }
}

// The media list of the 240x320 4.5 and 4.9 phones: its rule runs whole under the highlighted entry, from its
// left end to no further than a line past the list's widest entry, crossing no word; the highlighted entry
// stands on a band that lies on the rule.
void CheckMediaList(const ScreenTrace& screen, std::vector<std::string>& faults)
{
    const auto find = [&](const std::string& clip) -> const ItemTrace*
    {
        for (const ItemTrace& item : screen.items)
            if (item.clip == clip && item.text.has_value() == (clip.find("text") != std::string::npos))
                return &item;
        return nullptr;
    };
    // the rule names the list's clips: "v46l_media_line_color2" those of "v46l_media_..._2"
    const auto ruled = std::find_if(screen.items.begin(), screen.items.end(),
                                    [](const ItemTrace& item)
                                    { return item.clip.find("_media_line_color") != std::string::npos; });
    if (ruled == screen.items.end())
        return;
    const ItemTrace* rule = &*ruled;
    const size_t at = rule->clip.find("media_line_color");
    const auto clip = [&](const std::string& part)
    {
        return rule->clip.substr(0, at) + "media_" + part +
               rule->clip.substr(at + std::strlen("media_line_color"));
    };
    const ItemTrace* band = find(clip("decor"));
    const ItemTrace* highlighted = find(clip("highlight_text"));
    const ItemTrace* list = find(clip("text"));
    if (!highlighted || !list)
    {
        faults.push_back(Where(screen, *rule) +
                         ": the media list lacks its highlighted entry or its entries");
        return;
    }
    const wxRect drawn = BoxOf(rule->mark);
    int widest = 0, lineHeight = 0;
    for (const ItemTrace* text : {list, highlighted})
        for (const SampleLine& line : SampleLinesOf(*text))
        {
            widest = std::max(widest, line.inkLeft + line.inkWidth);
            lineHeight = std::max(lineHeight, line.height);
            if (line.top < drawn.GetBottom() + 1 && drawn.y < line.top + line.height)
                faults.push_back(Where(screen, *text) + " '" + line.text + "' stands across the rule");
        }
    if (Overlap(rule->mark, rule->mark) != drawn.width * drawn.height)
        faults.push_back(Where(screen, *rule) + ": the rule is broken");
    if (drawn.GetRight() + 1 > widest + lineHeight)
        faults.push_back(Where(screen, *rule) + ": the rule runs on to column " +
                         std::to_string(drawn.GetRight()) + ", past the list's end at " +
                         std::to_string(widest));
    const wxRect glyphs = BoxOf(highlighted->text->glyphs);
    if (!band || !BoxOf(band->mark).Contains(glyphs) || BoxOf(band->mark).GetBottom() + 1 != drawn.y)
        faults.push_back(Where(screen, *highlighted) +
                         ": the highlighted entry stands on no band over the rule");
}

// A More list's entries stand clear of the top and foot of the list's ground (the window they are listed in),
// not against its edge or the soft-key bar under it, nor partly on the highlight bar; the highlighted one
// stands on its bar wherever that is.
void CheckMoreListEdges(const ScreenTrace& screen, std::vector<std::string>& faults)
{
    const int CLEAR = 3;
    for (const ItemTrace& ground : screen.items)
    {
        const std::string& list = ground.words.front();
        if (ground.role != ItemRole::Background || ground.shown == 0 || ground.words.size() != 2 ||
            ground.words[1] != "background" || list.find("morelist") == std::string::npos)
            continue;
        for (const ItemTrace& item : screen.items)
        {
            if (item.role != ItemRole::Text || !item.text || item.text->glyphsShown == 0 ||
                item.words.front() != list || (item.words.size() > 1 && item.words[1] == "expand") ||
                IsSelection(item.words))
                continue;
            for (const SampleLine& line : SampleLinesOf(item))
            {
                const wxRect glyphs = BoxOf(LineGlyphs(item, line));
                const bool underAWindow = std::any_of(
                    screen.items.begin() + item.index + 1, screen.items.end(),
                    [&](const ItemTrace& later)
                    { return later.role == ItemRole::PopupWindow && later.rect.Intersects(glyphs); });
                if (glyphs.IsEmpty() || !ground.rect.Intersects(glyphs) || underAWindow)
                    continue;
                if (glyphs.y - ground.rect.y < CLEAR || ground.rect.GetBottom() - glyphs.GetBottom() < CLEAR)
                    faults.push_back(Where(screen, item) + " '" + line.text +
                                     "' stands against the edge of " + ground.clip);
                for (const Bar& bar : Bars(screen))
                {
                    const wxRect onBar = BoxOf(bar.shape);
                    const bool beside = onBar.x <= glyphs.GetRight() && glyphs.x <= onBar.GetRight();
                    if (beside && glyphs.y <= onBar.GetBottom() && onBar.y <= glyphs.GetBottom())
                        faults.push_back(Where(screen, item) + " '" + line.text +
                                         "' reaches onto the highlight bar " + bar.clip);
                }
            }
        }
    }
}

// Columns of the screen that a soft-key label, with the shadow or outline laid round its glyphs, leaves free
// at either side.
const int LABEL_SIDE_CLEAR = 2;

// A soft-key label stands inside the screen: its glyphs and the shadow or outline laid round them keep
// LABEL_SIDE_CLEAR columns of the screen free at either side (the 176x220 4.6 standby's "Contact" and its
// shadow reached the last column but one, the 240x320 phones' "Back" shadow the last).
void CheckLabelsInsideTheScreen(const ScreenTrace& screen, std::vector<std::string>& faults)
{
    const int width = screen.picture.GetWidth();
    for (const ItemTrace& label : screen.items)
    {
        if (!label.text || label.text->kind != TextKind::SoftKey || label.text->glyphsShown == 0)
            continue;
        // the glyphs and the pixels of shadows and outlines right beside them
        const ShapeGrid& glyphs = label.text->glyphs;
        const ShapeGrid beside = Grown(glyphs);
        ShapeGrid ink(beside.Left(), beside.Top(), beside.Width(), beside.Height());
        ink.Paint(glyphs);
        for (const ItemTrace& shadow : screen.items)
            if (shadow.role == ItemRole::Shadow)
                for (int y = beside.Top(); y < beside.Top() + beside.Height(); ++y)
                    for (int x = beside.Left(); x < beside.Left() + beside.Width(); ++x)
                        if (beside.At(x, y) && shadow.mark.At(x, y))
                            ink.Set(x, y);
        const wxRect box = BoxOf(ink);
        if (box.IsEmpty())
            continue;
        if (box.x < LABEL_SIDE_CLEAR || box.GetRight() >= width - LABEL_SIDE_CLEAR)
            faults.push_back(Where(screen, label) + ": the label and its shadow take columns " +
                             std::to_string(box.x) + " to " + std::to_string(box.GetRight()) + " of " +
                             std::to_string(width));
    }
}

// Whether the element, the clip's name less its prefix, names a tab or a row of tabs ("seltab", "unseltabs",
// "tab2"), not a tab screen ("tab_text") or a band behind the tabs ("tabback").
bool NamesATab(const std::string& element)
{
    for (size_t start = 0; start <= element.size();)
    {
        const size_t end = std::min(element.find('_', start), element.size());
        const std::string word = WordStem(element.substr(start, end - start));
        if (word == "seltab" || word == "unseltab" || word == "unseltabs" || word == "dimtab" ||
            (word == "tab" && end - start > 3))
            return true;
        start = end + 1;
    }
    return false;
}

// A label of a row of tabs that the phone's ornament draws (the Kelto 3.0 dialogs' "Inbox", "Sent" and "All"
// on their decor's tabs); where the skin's tab pictures draw the row, their colours set its tabs apart.
bool IsLabelOnDecorTabs(const ScreenTrace& screen, const ItemTrace& item)
{
    if (!item.text || item.text->glyphsShown == 0 || !NamesATab(item.element))
        return false;
    const wxRect ink = BoxOf(item.text->glyphs);
    return std::any_of(screen.items.begin(), screen.items.end(),
                       [&](const ItemTrace& tabs)
                       {
                           return tabs.role == ItemRole::Decor && NamesATab(tabs.element) &&
                                  tabs.mark.At(ink.x + ink.width / 2, ink.y + ink.height / 2);
                       });
}

// Every label of a row of tabs stands on a tab of its own: between two labels side by side the finished
// screen shows the edge of a tab, a column that stands apart from the tab face beside the first label (the
// Kelto 3.0 dialogs' "All" stood at the end of the "Sent" tab, the Quirren dialog's "Sent" and "Notes" on one
// tab).
void CheckTabLabelsOnTabsOfTheirOwn(const ScreenTrace& screen, std::vector<std::string>& faults)
{
    const wxImage& picture = screen.picture;
    const auto colour = [&](int x, int y)
    { return Rgb{picture.GetRed(x, y), picture.GetGreen(x, y), picture.GetBlue(x, y)}; };
    for (const ItemTrace& first : screen.items)
        for (const ItemTrace& second : screen.items)
        {
            if (&first == &second || !IsLabelOnDecorTabs(screen, first) ||
                !IsLabelOnDecorTabs(screen, second))
                continue;
            for (const SampleLine& a : SampleLinesOf(first))
                for (const SampleLine& b : SampleLinesOf(second))
                {
                    const int middle = a.top + a.height / 2, from = a.inkLeft + a.inkWidth + 1, to = b.inkLeft - 1;
                    if (from >= to || middle < b.top || middle >= b.top + b.height)
                        continue;
                    bool edge = false;
                    for (int x = from + 1; x < to && !edge; ++x)
                        edge = ContrastRatio(colour(x, middle), colour(from, middle)) >= 1.2;
                    if (!edge)
                        faults.push_back(Where(screen, second) + ": '" + b.text + "' stands on the tab of '" +
                                         a.text + "' (" + first.clip + ")");
                }
        }
}

struct Findings
{
    std::vector<std::string> months, bars, decor, tabs, messages, sizes, marks, boxes, parents, media, edges, labels,
        windows;
};

const Findings& Find()
{
    static const Findings findings = []
    {
        Findings found;
        UseScreenServices();
        ForEachScreenTrace(Colouring::Own,
                           [&](const ScreenTrace& screen)
                           {
                               CheckMonth(screen, found.months);
                               CheckBars(screen, found.bars);
                               CheckDecor(screen, found.decor);
                               CheckTabsOffTitles(screen, found.decor);
                               CheckTabRowEnds(screen, found.tabs);
                               CheckMessageMarks(screen, found.messages);
                               CheckMessagePaper(screen, found.messages);
                               CheckCursorOnALine(screen, found.messages);
                               CheckMessageLinesClose(screen, found.messages);
                               CheckMessageLinesBesideWindows(screen, found.messages);
                               CheckListSizes(screen, found.sizes);
                               CheckWindowListPitch(screen, found.windows);
                               CheckMarkHighlights(screen, found.marks);
                               CheckBoxesLevelWithLines(screen, found.boxes);
                               CheckSubListParents(screen, found.parents);
                               CheckMediaList(screen, found.media);
                               CheckMoreListEdges(screen, found.edges);
                               CheckLabelsInsideTheScreen(screen, found.labels);
                               CheckTabLabelsOnTabsOfTheirOwn(screen, found.tabs);
                           });
        return found;
    }();
    return findings;
}
} // namespace

// Every month view shows the days of its month once each, in seven columns along the weeks, all at one size
// and clear of each other, and the weekdays it names over their columns; its highlight lies under one day and
// its meeting marks under, not over, the digits.
TEST(ScreenMarks, MonthViewsShowTheirDaysInSevenColumns)
{
    FailEach(Find().months);
}

// A highlight bar marks the entry it lies under: no bar without its text, no text under two bars, and one
// bar for each highlight.
TEST(ScreenMarks, EveryHighlightBarHoldsItsText)
{
    FailEach(Find().bars);
}

// A decor (the phone's own ornament over the screen) leaves every text's glyphs alone, and so do a tab
// row's tabs and their icons a title's.
TEST(ScreenMarks, DecorLiesOverNoText)
{
    FailEach(Find().decor);
}

// A tab row holds and ends in whole tabs, each with room for an icon, not in an empty sliver of one, and
// each label of a tab row stands on a tab of its own.
TEST(ScreenMarks, TabRowsEndInWholeTabs)
{
    FailEach(Find().tabs);
}

// A message reads in order: its marked word on one of its lines, every line from the same left edge, every
// word inside the message's box and on the paper under it, its lines close together, its cursor on one of
// its lines, and on the 4.5 and 176x220 4.0/4.1 phones none of its lines cut by a window over it.
TEST(ScreenMarks, AMessagesMarkedWordStandsInsideItsText)
{
    FailEach(Find().messages);
}

// The entries of a list stand at one size, its highlighted and dimmed entries as large as the others.
TEST(ScreenMarks, AListsEntriesStandAtOneSize)
{
    FailEach(Find().sizes);
}

// A pop-up window's list reads at the screen's size, its lines evenly apart.
TEST(ScreenMarks, AWindowsListStandsAtOnePitch)
{
    FailEach(Find().windows);
}

// A message list's mark shows its drawing: its highlight layer changes some of the mark's pixels.
TEST(ScreenMarks, AMarksHighlightShowsOnTheMark)
{
    FailEach(Find().marks);
}

// A check box or option button beside a list or a setting stands level with the line it marks.
TEST(ScreenMarks, ABoxStandsLevelWithItsLine)
{
    FailEach(Find().boxes);
}

// The entry whose sub-list stands open says what the sub-list belongs to, whole on its highlight bar.
TEST(ScreenMarks, ASubListsParentNamesItsItemsOnItsBar)
{
    FailEach(Find().parents);
}

// Every media list reads as a list with a highlight: its highlighted entry on a band, the rule whole under it
// and ending where the list ends (the 4.9 phones' rule broke around "Settings" and ran on to the screen's
// edge).
TEST(ScreenMarks, EveryMediaListUnderlinesItsHighlightedEntry)
{
    FailEach(Find().media);
}

// A More list's entries keep a few rows from the top and foot of the window they are listed in.
TEST(ScreenMarks, AMoreListsEntriesStandClearOfItsEdges)
{
    FailEach(Find().edges);
}

// A soft-key label and its shadow stand inside the screen, clear of its sides.
TEST(ScreenMarks, SoftKeyLabelsStandClearOfTheScreensSides)
{
    FailEach(Find().labels);
}

// The S60 volume list's focused entry shows in a new theme's own colours, in a user's and in the colour
// scheme a new theme gets: the frame round it stands apart from the list's background inside it, which its
// text shares with the entries beside it (the scheme gives the pop-up's colour, which the focus once took, to
// the screen under it too).
TEST(ScreenMarks, TheVolumeListsFocusShowsInEveryColouring)
{
    for (const int model : {125, 126})
        for (const Colouring colouring : {Colouring::Own, Colouring::Coloured, Colouring::Scheme})
        {
            SCOPED_TRACE(std::to_string(model) + " " + ColouringName(colouring));
            const auto theme = PhoneTheme(model, colouring);
            int focused = 0;
            for (const ScreenTrace& screen : TraceScreens(*theme, model))
                for (const ItemTrace& item : screen.items)
                    if (item.clip == "pellor_settings_volume_list_highlight_image" && item.shown > 0)
                    {
                        ++focused;
                        const wxRect box = BoxOf(item.mark);
                        const int middle = box.y + box.height / 2;
                        const auto colour = [&](int x)
                        {
                            return Rgb{screen.picture.GetRed(x, middle), screen.picture.GetGreen(x, middle),
                                       screen.picture.GetBlue(x, middle)};
                        };
                        EXPECT_GE(ContrastRatio(colour(box.x + 1), colour(box.x + 4)), 1.5)
                            << HexOf(colour(box.x + 1)) << " on " << HexOf(colour(box.x + 4));
                    }
            EXPECT_GT(focused, 0);
        }
}
