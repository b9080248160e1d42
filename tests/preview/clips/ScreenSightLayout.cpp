// The checks of ScreenSight.h that measure where things stand: a highlight across its list, a month grid in
// its window, a month's days beside the list entries.
#include "ScreenSight.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "ScreenItems.h"
#include "ScreenSightParts.h"
#include "TextPlan.h"
#include "theme/PreviewElements.h"

using namespace SightParts;

namespace
{
// ---- spans

bool IsScrollBar(const ItemTrace& item)
{
    return HasStem(item.words, "scrollbar") || HasWord(item.words, "scroll") || HasStem(item.words, "slider");
}

// A list's highlight bar: wider than high, in a list or menu.
bool IsListBar(const ItemTrace& item)
{
    if (!IsSelectionHighlight(item) || !item.sheet || item.sheet->kind != ClipKind::Mask)
        return false;
    const auto& w = item.words;
    return !HasWord(w, "input") && !HasStem(w, "icon") && w.front() != "desktop" &&
           w.front() != "homescreen" && !IsCalendar(w.front()) && !HasWord(w, "gridhighlight") &&
           item.rect.width >= 2 * item.rect.height;
}

// The columns [left, right] of the ground the bar lies on along its middle row, from the bar out to whatever
// stands beside the ground (a frame, a scroll bar, another area) or the screen's edge.
std::pair<int, int> GroundSpan(const ScreenTrace& screen, const ItemTrace& bar, const wxRect& box,
                               const ItemTrace*& ground)
{
    const int y = box.y + box.height / 2;
    std::map<const ItemTrace*, int> votes;
    for (int x = box.x; x <= box.GetRight(); ++x)
        ++votes[GroundBefore(screen, bar.index, x, y)];
    ground = std::max_element(votes.begin(), votes.end(),
                              [](const auto& a, const auto& b) { return a.second < b.second; })
                 ->first;
    const auto inGround = [&](int x)
    {
        if (x < 0 || x >= screen.picture.GetWidth() || GroundBefore(screen, bar.index, x, y) != ground)
            return false;
        const ItemTrace* shown = screen.ShownAt(x, y);
        return !(shown && shown->index > bar.index && IsScrollBar(*shown));
    };
    int left = box.x, right = box.GetRight();
    while (inGround(left - 1))
        --left;
    while (inGround(right + 1))
        ++right;
    return {left, right};
}

// Whether a window of another screen lies over the bar: the pop-up over the list behind it. A window of the
// bar's own list (the sub-list an entry opens) is no such window: it opens beside the entry's bar.
bool UnderAnotherWindow(const ScreenTrace& screen, const ItemTrace& bar)
{
    return std::any_of(screen.items.begin() + bar.index + 1, screen.items.end(),
                       [&](const ItemTrace& window)
                       {
                           return (IsWindowOver(window) || IsFrame(window)) &&
                                  window.rect.Intersects(bar.rect) && !window.words.empty() &&
                                  window.words.front() != bar.words.front();
                       });
}

void CheckBarSpan(const ScreenTrace& screen, const ItemTrace& bar, std::vector<SightFault>& faults)
{
    const wxRect box = ShownBox(screen, bar);
    if (box.IsEmpty() || UnderAnotherWindow(screen, bar))
        return;
    const ItemTrace* ground = nullptr;
    const auto [left, right] = GroundSpan(screen, bar, box, ground);
    const int span = right - left + 1;
    if (!ground || span - box.width <= std::max(6, span / 10))
        return;
    AddFault(faults, Sight::HighlightSpansList, screen, bar,
             "spans " + std::to_string(box.width) + " of the " + std::to_string(span) + " columns (" +
                 std::to_string(left) + "-" + std::to_string(right) + ") of the list " + ground->clip +
                 " it lies in");
}

// ---- month grids

bool IsGridDays(const ItemTrace& item)
{
    return item.role == ItemRole::Text && item.text && item.text->glyphsShown > 0 && !item.words.empty() &&
           IsDayText(item.words) && SampleLinesOf(item).size() > 1;
}

bool IsNumber(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// A month grid's days as the screen shows them: the item of its first day text, the columns and rows their
// ink spans and the middle of each day.
struct MonthDays
{
    const ItemTrace* item = nullptr;
    double left = 1e9, right = -1e9;
    int top = 0, bottom = 0;
    std::vector<double> middles;
};

MonthDays DaysOf(const ScreenTrace& screen)
{
    MonthDays days;
    for (const ItemTrace& item : screen.items)
        if (IsGridDays(item))
            for (const SampleLine& line : SampleLinesOf(item))
                if (IsNumber(line.text))
                {
                    days.left = std::min<double>(days.left, line.inkLeft);
                    days.right = std::max<double>(days.right, line.inkLeft + line.inkWidth);
                    days.top = days.item ? std::min(days.top, line.top) : line.top;
                    days.bottom = std::max(days.bottom, line.top + line.height);
                    days.middles.push_back(line.inkLeft + line.inkWidth / 2.0);
                    days.item = days.item ? days.item : &item;
                }
    std::sort(days.middles.begin(), days.middles.end());
    return days;
}

// How near the middle the published rectangles let the days stand, in columns: anywhere inside a published
// day text, and only by whole columns from a published highlighted day's cell, which one of the grid's
// columns keeps; the clips that hold them go into `given`.
double LeastOff(const ScreenTrace& screen, const MonthDays& days, double middle, double off,
                std::vector<std::string>& given)
{
    const double width = days.right - days.left;
    const double pitch = (days.middles.back() - days.middles.front()) / 6;
    double lowest = -1e9, highest = 1e9;
    for (const ItemTrace& item : screen.items)
        if (IsGridDays(item) && RectangleGiven(item))
        {
            lowest = std::max(lowest, item.rect.x + width / 2 - middle);
            highest = std::min(highest, item.rect.GetRight() + 1 - width / 2 - middle);
            given.push_back(item.clip);
        }
    std::vector<double> shifts;
    for (const ItemTrace& cell : screen.items)
        if (cell.role == ItemRole::Highlight && !cell.words.empty() && IsCalendar(cell.words.front()) &&
            cell.shown > 0 && RectangleGiven(cell) && pitch > 0)
        {
            const int column = static_cast<int>(
                std::lround((cell.rect.x + cell.rect.width / 2.0 - days.middles.front()) / pitch));
            for (int shift = column - 6; shift <= column; ++shift)
                shifts.push_back(shift * pitch);
            given.push_back(cell.clip);
        }
    if (shifts.empty())
        return std::abs(std::clamp(0.0, lowest, std::max(lowest, highest)));
    double least = std::abs(off);
    for (const double shift : shifts)
        if (const double moved = off - shift; moved >= lowest - 0.5 && moved <= highest + 0.5)
            least = std::min(least, std::abs(moved));
    return least;
}
} // namespace

void CheckHighlightsSpanTheirLists(const ScreenTrace& screen, std::vector<SightFault>& faults)
{
    for (const ItemTrace& item : screen.items)
        if (IsListBar(item) && FirstShownOfClip(screen, item))
            CheckBarSpan(screen, item, faults);
}

void CheckMonthGridsCentred(const ScreenTrace& screen, std::vector<SightFault>& faults)
{
    const MonthDays days = DaysOf(screen);
    if (!days.item)
        return;
    // the window: the ground the days lie on, along their middle row, out to what stands beside it
    const int y = (days.top + days.bottom) / 2;
    std::map<const ItemTrace*, int> votes;
    for (int x = static_cast<int>(days.left); x < static_cast<int>(days.right); ++x)
        ++votes[GroundBefore(screen, days.item->index, x, y)];
    const ItemTrace* ground =
        std::max_element(votes.begin(), votes.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; })
            ->first;
    int windowLeft = static_cast<int>(days.left), windowRight = static_cast<int>(days.right) - 1;
    while (windowLeft > 0 && GroundBefore(screen, days.item->index, windowLeft - 1, y) == ground)
        --windowLeft;
    while (windowRight + 1 < screen.picture.GetWidth() &&
           GroundBefore(screen, days.item->index, windowRight + 1, y) == ground)
        ++windowRight;
    const double middle = (windowLeft + windowRight + 1) / 2.0;
    const double off = (days.left + days.right) / 2 - middle;
    std::vector<std::string> given;
    const double least = LeastOff(screen, days, middle, off, given);
    const auto columns = [](double value) { return std::to_string(static_cast<int>(std::lround(value))); };
    std::string where = "stands " + columns(off) + " columns off the middle of its window " +
                        (ground ? ground->clip : std::string("the screen")) + " (columns " +
                        std::to_string(windowLeft) + "-" + std::to_string(windowRight) + ")";
    std::string held;
    for (const std::string& clip : given)
        held += (held.empty() ? "" : ", ") + clip;
    if (std::abs(off) > least + MONTH_GRID_SLACK)
        AddFault(faults, Sight::MonthGridCentred, screen, *days.item,
                 where + ", where " +
                     (given.empty() ? std::string("no published rectangle holds it")
                                    : "the published " + held + " let it stand " + columns(least) + " off"));
    else if (least > MONTH_GRID_SLACK)
        AddFault(faults, Sight::MonthGridCentred, screen, *days.item,
                 where + ", held there by the published " + held);
}

double StrokeOf(const ShapeGrid& glyphs)
{
    double sum = 0;
    int pixels = 0;
    for (int y = glyphs.Top(); y < glyphs.Top() + glyphs.Height(); ++y)
        for (int x = glyphs.Left(); x < glyphs.Left() + glyphs.Width(); ++x)
            if (glyphs.At(x, y))
            {
                int left = x, right = x, top = y, bottom = y;
                while (glyphs.At(left - 1, y))
                    --left;
                while (glyphs.At(right + 1, y))
                    ++right;
                while (glyphs.At(x, top - 1))
                    --top;
                while (glyphs.At(x, bottom + 1))
                    ++bottom;
                sum += std::min(right - left + 1, bottom - top + 1);
                ++pixels;
            }
    return pixels ? sum / pixels : 0;
}

void DayWeights::Add(const ScreenTrace& screen)
{
    for (const ItemTrace& item : screen.items)
    {
        if (!item.text || item.role != ItemRole::Text || item.text->glyphsShown == 0 || item.words.empty())
            continue;
        const std::vector<SampleLine> lines = SampleLinesOf(item);
        int rows = 0;
        for (const SampleLine& line : lines)
            rows = std::max(rows, line.rows);
        const Text text{item.clip, rows, StrokeOf(item.text->glyphs)};
        if (IsDayText(item.words) && lines.size() > 1)
            m_days[screen.model].push_back(text);
        else if (item.text->kind == TextKind::ListRow && !IsDayText(item.words))
            m_lists[screen.model].push_back(text);
    }
}

std::vector<SightFault> DayWeights::Faults() const
{
    std::vector<SightFault> faults;
    for (const auto& [model, days] : m_days)
    {
        const auto lists = m_lists.find(model);
        if (lists == m_lists.end())
            continue;
        // the lightest of the largest entries: a list drawn in bold at a small size says nothing of the face
        int largest = 0;
        for (const Text& entry : lists->second)
            largest = std::max(largest, entry.rows);
        double lightest = 1e9;
        for (const Text& entry : lists->second)
            if (entry.rows == largest)
                lightest = std::min(lightest, entry.stroke);
        for (const Text& day : days)
            if (day.rows >= largest && day.stroke > lightest * HEAVIER_DAYS)
            {
                char text[160];
                std::snprintf(
                    text, sizeof text,
                    "%d: the month's days %s, %d rows high, stand %.1f pixels thick, the %d-row list "
                    "entries %.1f",
                    model, day.clip.c_str(), day.rows, day.stroke, largest, lightest);
                faults.push_back({Sight::DaysWeight, model, day.clip, text, std::nullopt});
            }
    }
    return faults;
}
