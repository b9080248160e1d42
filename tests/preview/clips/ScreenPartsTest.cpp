// Parts of the phone screens that a person reads as one thing: an open sub-list and the entry it opens from,
// a dialog's row of tabs, a month view's title band beside the screen's other title bands, and a standby's
// ornament beside its words. Each check runs over every preview screen of every model, in a new theme's own
// colours and in a user's coloured theme.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ClipSupport.h"
#include "ScreenAnalysis.h"
#include "ScreenSightParts.h"

using SightParts::PixelOf;

namespace
{
const ItemTrace* FirstShown(const ScreenTrace& screen, const std::string& element)
{
    for (const ItemTrace& item : screen.items)
        if (item.element == element && item.shown > 0)
            return &item;
    return nullptr;
}

int LevelsApart(const Rgb& a, const Rgb& b)
{
    return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
}

// The colour the finished screen shows most often where the item's step drew, outside `apart`.
Rgb CommonestUnder(const ScreenTrace& screen, const ItemTrace& item, const wxRect& apart = wxRect())
{
    SightParts::ColourVotes votes;
    const ShapeGrid& mark = item.mark;
    for (int y = mark.Top(); y < mark.Top() + mark.Height(); ++y)
        for (int x = mark.Left(); x < mark.Left() + mark.Width(); ++x)
            if (mark.At(x, y) && x < screen.picture.GetWidth() && y < screen.picture.GetHeight() &&
                !apart.Contains(x, y))
                votes.Add(PixelOf(screen.picture, x, y));
    return votes.Commonest().value_or(Rgb{});
}

void InBothColourings(const std::function<void(const ScreenTrace&, std::vector<std::string>&)>& check)
{
    UseScreenServices();
    for (const Colouring colouring : {Colouring::Own, Colouring::Coloured})
    {
        SCOPED_TRACE(ColouringName(colouring));
        std::vector<std::string> faults;
        ForEachScreenTrace(colouring, [&](const ScreenTrace& screen) { check(screen, faults); });
        FailEach(faults);
    }
}

// The entry an open sub-list opens from and the sub-list's own chosen entry wear one highlight.
void CheckSubListHighlights(const ScreenTrace& screen, std::vector<std::string>& faults)
{
    const ItemTrace* entry = FirstShown(screen, "expandmorelist_highlight_background");
    const ItemTrace* chosen = FirstShown(screen, "expandmorelist_expand_highlight_background");
    const ItemTrace* frame = FirstShown(screen, "expandmorelist_expand_frame");
    if (!entry || !chosen)
        return;
    // the entry's bar as it shows beside the sub-list's window
    const Rgb one = CommonestUnder(screen, *entry, frame ? frame->rect : wxRect());
    const Rgb other = CommonestUnder(screen, *chosen);
    if (LevelsApart(one, other) > 8)
        faults.push_back(Where(screen, *chosen) + " shows " + HexOf(other) + " beside the " + HexOf(one) +
                         " of " + entry->clip);
}

// No row of the entry's bar lies under the window of the sub-list it opens, but where the sheet gives both
// rectangles so (the 128x160 4.1 published table: "highlight bar partly hidden by the expanded sub-list").
void CheckBarsClearOfTheirSubList(const ScreenTrace& screen, std::vector<std::string>& faults)
{
    const ItemTrace* bar = FirstShown(screen, "expandmorelist_highlight_background");
    const ItemTrace* frame = FirstShown(screen, "expandmorelist_expand_frame");
    if (!bar || !frame || (RectangleGiven(*bar) && RectangleGiven(*frame)))
        return;
    int under = 0;
    const wxRect& window = frame->rect;
    for (int y = window.y; y <= window.GetBottom(); ++y)
        for (int x = window.x; x <= window.GetRight(); ++x)
            under += bar->mark.At(x, y) ? 1 : 0;
    if (under > 0)
        faults.push_back(Where(screen, *bar) + " lies under the open sub-list " + frame->clip + " with " +
                         std::to_string(under) + " pixels");
}

// Between a dialog's "Sent" and "All" tab labels, along their middle row, the edge of a tab shows: the other
// tabs stand as tabs of their own, not as labels on one band.
void CheckDialogTabsApart(const ScreenTrace& screen, std::vector<std::string>& faults)
{
    const ItemTrace* sent = FirstShown(screen, "dl_unseltab_txt");
    const ItemTrace* all = FirstShown(screen, "dl_dimtab_txt");
    if (!sent || !all || !sent->text || !all->text)
        return;
    const wxRect left = BoxOf(sent->text->glyphs), right = BoxOf(all->text->glyphs);
    const int y = (left.y + left.GetBottom()) / 2;
    const Rgb besideSent = PixelOf(screen.picture, left.GetRight() + 2, y);
    const Rgb besideAll = PixelOf(screen.picture, right.x - 2, y);
    for (int x = left.GetRight() + 2; x < right.x - 1; ++x)
    {
        const Rgb c = PixelOf(screen.picture, x, y);
        if (LevelsApart(c, besideSent) >= 32 && LevelsApart(c, besideAll) >= 32)
            return;
    }
    faults.push_back(Where(screen, *sent) + " and " + all->clip +
                     " lie on one band: no tab's edge between them");
}

// A standby's bubbles keep a few pixels clear of every word of the screen.
void CheckBubblesClearOfTexts(const ScreenTrace& screen, std::vector<std::string>& faults)
{
    const int CLEAR = 3;
    for (const ItemTrace& bubbles : screen.items)
    {
        if (bubbles.words.empty() || bubbles.words.front() != "standby" || !HasWord(bubbles.words, "bubbles"))
            continue;
        for (const ItemTrace& text : screen.items)
        {
            if (!text.text || text.text->glyphsShown == 0)
                continue;
            for (const SampleLine& line : SampleLinesOf(text))
            {
                const wxRect near = wxRect(line.inkLeft, line.top, line.inkWidth, line.height).Inflate(CLEAR);
                int touching = 0;
                for (int y = near.y; y <= near.GetBottom(); ++y)
                    for (int x = near.x; x <= near.GetRight(); ++x)
                        touching += bubbles.mark.At(x, y) ? 1 : 0;
                if (touching > 0)
                    faults.push_back(Where(screen, bubbles) + " comes within " + std::to_string(CLEAR) +
                                     " pixels of '" + line.text + "' of " + text.clip);
            }
        }
    }
}

bool IsMonthView(const std::vector<std::string>& words)
{
    return !words.empty() && (words.front() == "calendar" || words.front() == "calender");
}

// The rows of the screen's first title band that shows, and whether its title is one line; none for a screen
// without one.
std::optional<std::pair<int, bool>> TitleBandRows(const ScreenTrace& screen, bool monthView)
{
    for (const ItemTrace& band : screen.items)
        if (band.role == ItemRole::TitleBar && band.shown > 0 && band.sheet &&
            band.sheet->kind == ClipKind::Mask && IsMonthView(band.words) == monthView)
        {
            bool oneLine = true;
            for (const ItemTrace& title : screen.items)
                if (title.text && title.text->kind != TextKind::Other && HasWord(title.words, "title") &&
                    IsMonthView(title.words) == monthView && title.rect.Intersects(band.rect))
                    oneLine = oneLine && SampleLinesOf(title).size() <= 1;
            return std::make_pair(BoxOf(band.mark).height, oneLine);
        }
    return std::nullopt;
}
} // namespace

TEST(ScreenParts, AMonthViewsOneLineTitleStandsInABandNoTallerThanTheNavigationTitlesBand)
{
    UseScreenServices();
    std::map<int, int> navigation;
    std::map<int, std::pair<int, std::string>> months;
    ForEachScreenTrace(Colouring::Own,
                       [&](const ScreenTrace& screen)
                       {
                           if (screen.screenName == "Navigation")
                               if (const auto band = TitleBandRows(screen, false))
                                   navigation[screen.model] = band->first;
                           if (screen.screenName == "Calendar")
                               if (const auto band = TitleBandRows(screen, true); band && band->second)
                                   months[screen.model] = {band->first, Where(screen, screen.items.front())};
                       });
    std::vector<std::string> faults;
    for (const auto& [model, month] : months)
        if (navigation.count(model) && month.first > navigation[model] + 2)
            faults.push_back(month.second + ": the month title's band is " + std::to_string(month.first) +
                             " rows high, the Navigation title's " + std::to_string(navigation[model]));
    FailEach(faults);
}

TEST(ScreenParts, AnOpenSubListsChosenEntryWearsTheHighlightOfTheEntryItOpensFrom)
{
    InBothColourings(CheckSubListHighlights);
}

TEST(ScreenParts, AnEntrysBarStandsClearOfTheSubListItOpens)
{
    InBothColourings(CheckBarsClearOfTheirSubList);
}

TEST(ScreenParts, ADialogsOtherTabsStandAsTabsOfTheirOwn)
{
    InBothColourings(CheckDialogTabsApart);
}

TEST(ScreenParts, AStandbysBubblesKeepClearOfItsWords)
{
    InBothColourings(CheckBubblesClearOfTexts);
}
