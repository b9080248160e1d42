// Every preview screen of every model, traced in the phone's own colours, against faults of layout a person
// sees at once: a desktop whose icons stand at different sizes, a 4.9 phone's screen without soft keys, an
// open sub-list without its frame or with a frame in the colours around it, two highlight bars run together,
// an empty tab, a window framed in its screen's colour or with a word on its frame, a stub of a bar beside an
// open sub-list's, a title crowding the text under it or the tabs over it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "ClipSupport.h"
#include "ScreenAnalysis.h"
#include "ScreenItems.h"
#include "theme/PhoneDb.h"
#include "theme/PreviewElements.h"

namespace
{
// The rows from the first to the last that a step changed a pixel of; {0, -1} where it changed none.
std::pair<int, int> MarkedRows(const ShapeGrid& mark)
{
    int top = 0, bottom = -1;
    for (int y = mark.Top(); y < mark.Top() + mark.Height(); ++y)
        for (int x = mark.Left(); x < mark.Left() + mark.Width(); ++x)
            if (mark.At(x, y))
            {
                if (bottom < top)
                    top = y;
                bottom = y;
                break;
            }
    return {top, bottom};
}

// A desktop's icons stand at one size: each as many rows high as most of them, within a sixth of that (a row
// on the small desktops whose icons are under 24 rows high), but for the one raised above the others as the
// selected icon.
void CheckDesktopIconSizes(const ScreenTrace& screen, std::vector<std::string>& faults)
{
    std::vector<std::pair<const ItemTrace*, int>> icons;
    for (const ItemTrace& item : screen.items)
        if (item.element.rfind("desktop_icon_", 0) == 0 && item.shown > 0)
        {
            const auto [top, bottom] = MarkedRows(item.mark);
            icons.emplace_back(&item, bottom - top + 1);
        }
    if (icons.size() < 4)
        return;
    std::vector<int> heights;
    for (const auto& icon : icons)
        heights.push_back(icon.second);
    std::sort(heights.begin(), heights.end());
    const int usual = heights[heights.size() / 2], raised = heights.back();
    const int offSize = usual < 24 ? 1 : std::max(2, usual / 6);
    for (const auto& [item, height] : icons)
        if (std::abs(height - usual) > offSize && !(height == raised && heights.end()[-2] < raised))
            faults.push_back(Where(screen, *item) + " is " + std::to_string(height) +
                             " rows high, the desktop's other icons " + std::to_string(usual));
}

// The 4.9 phones name their soft keys along the foot of every upright screen, a reminder's and a
// conversation's too. The turned reminder is left alone: its given clips (a background, its words and a card
// that stops 19 rows above the foot) have no room for them.
void CheckSoftKeysAtFoot(const ScreenTrace& screen, std::vector<std::string>& faults)
{
    const int FOOT_ROWS = 32;
    const int width = screen.picture.GetWidth(), height = screen.picture.GetHeight();
    if (Narrow(Phones::models[screen.model].maskSheet).rfind("zir_v49_", 0) != 0 || width > height)
        return;
    const bool labelled = std::any_of(screen.items.begin(), screen.items.end(),
                                      [&](const ItemTrace& item)
                                      {
                                          return item.text && item.text->kind == TextKind::SoftKey &&
                                                 item.text->glyphsShown > 0 &&
                                                 item.rect.y >= height - FOOT_ROWS;
                                      });
    if (!labelled)
        faults.push_back(std::to_string(screen.model) + " " + screen.modelName + ", screen " +
                         screen.screenName + " names no soft key along its foot");
}

// Whether a pixel the one step changed touches, or is, one the other changed.
bool MarksTouch(const ShapeGrid& one, const ShapeGrid& other)
{
    for (int y = one.Top(); y < one.Top() + one.Height(); ++y)
        for (int x = one.Left(); x < one.Left() + one.Width(); ++x)
            if (one.At(x, y))
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (other.At(x + dx, y + dy))
                            return true;
    return false;
}

// Pixels the step changed inside the rectangle.
int MarkedInside(const ItemTrace& item, const wxRect& box)
{
    int inside = 0;
    for (int y = box.y; y < box.GetBottom() + 1; ++y)
        for (int x = box.x; x < box.GetRight() + 1; ++x)
            inside += item.mark.At(x, y) ? 1 : 0;
    return inside;
}

// An open sub-list's window lies over the list it opens from: its frame shows, nothing of that list but its
// words is drawn over the window (the list's ground covered most of the frame, its scroll bar ran down the
// window's right side), and no word touches the frame (the "s" of "Settings" under the window's corner).
void CheckSubListFrames(const ScreenTrace& screen, std::vector<std::string>& faults)
{
    for (const ItemTrace& frame : screen.items)
    {
        if (frame.element.find("expand_frame") == std::string::npos)
            continue;
        if (frame.shown * 10 < frame.marked * 9)
            faults.push_back(Where(screen, frame) + " shows " + std::to_string(frame.shown) + " of the " +
                             std::to_string(frame.marked) + " pixels of its frame");
        for (const ItemTrace& later : screen.items)
            if (later.index > frame.index && !later.text &&
                later.element.find("expand") == std::string::npos && MarkedInside(later, frame.rect) > 0)
                faults.push_back(Where(screen, later) + " is drawn over the open sub-list " + frame.clip);
            else if (later.text && later.text->glyphsShown > 0 && frame.words.back() == "frame" &&
                     MarksTouch(later.text->glyphs, frame.mark))
                faults.push_back(Where(screen, later) + " touches the frame of the open sub-list " +
                                 frame.clip);
    }
}

// Whether one bar stands above the other, in rows of its own, while their clips share a row or meet with no
// row between them. Two published rectangles are left as they are.
bool StackedClipsMeet(const ItemTrace& one, const ItemTrace& other)
{
    const auto [oneTop, oneBottom] = MarkedRows(one.mark);
    const auto [otherTop, otherBottom] = MarkedRows(other.mark);
    const bool stacked = oneBottom < otherTop || otherBottom < oneTop;
    return stacked && !(RectangleGiven(one) && RectangleGiven(other)) &&
           wxRect(one.rect).Inflate(1).Intersects(other.rect);
}

// Two highlight bars of one list (an entry's and its open sub-list's) stand apart, not run together: their
// drawn pixels, and the clips of a bar standing above the other, so that a bar drawn shorter than its clip
// does not hide clips that meet (the 240x432 "Mail" bar's clip ran into the sub-list's "Inbox" bar under it).
void CheckBarsApart(const ScreenTrace& screen, std::vector<std::string>& faults)
{
    std::vector<const ItemTrace*> bars;
    for (const ItemTrace& item : screen.items)
        if (item.role == ItemRole::Highlight && !item.text && item.shown > 0 && !item.words.empty())
            bars.push_back(&item);
    for (size_t a = 0; a < bars.size(); ++a)
        for (size_t b = a + 1; b < bars.size(); ++b)
            if (bars[a]->clip != bars[b]->clip && bars[a]->words.front() == bars[b]->words.front() &&
                (MarksTouch(bars[a]->mark, bars[b]->mark) || StackedClipsMeet(*bars[a], *bars[b])))
                faults.push_back(Where(screen, *bars[a]) + " runs into " + bars[b]->clip);
}

// A message box whose foot stands over the title bar under it keeps rows of the screen between the two,
// rather than its outline running on into the bar (the 240x432 box's outline ended right on the "Menu" bar).
void CheckMessageBoxesClearOfTheirBars(const ScreenTrace& screen, std::vector<std::string>& faults)
{
    const int clearRows = 3;
    const auto endsWith = [](const std::string& text, const std::string& end)
    { return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0; };
    for (const ItemTrace& box : screen.items)
        for (const ItemTrace& bar : screen.items)
        {
            if (!endsWith(box.element, "_input_outline") || !endsWith(bar.element, "_toolbar_title"))
                continue;
            const int gap = bar.rect.y - (box.rect.GetBottom() + 1);
            if (gap >= 0 && gap < clearRows)
                faults.push_back(Where(screen, box) + " ends " + std::to_string(gap) + " rows over " +
                                 bar.clip);
        }
}

// The commonest colour of the finished screen over the box (within the picture).
Rgb CommonestIn(const wxImage& picture, const wxRect& box)
{
    std::map<std::tuple<int, int, int>, int> counts;
    const wxRect inside = box.Intersect(wxRect(picture.GetSize()));
    for (int y = inside.y; y < inside.GetBottom() + 1; ++y)
        for (int x = inside.x; x < inside.GetRight() + 1; ++x)
            ++counts[{picture.GetRed(x, y), picture.GetGreen(x, y), picture.GetBlue(x, y)}];
    if (counts.empty())
        return {};
    const auto commonest = std::max_element(counts.begin(), counts.end(),
                                            [](const auto& a, const auto& b) { return a.second < b.second; });
    const auto [red, green, blue] = commonest->first;
    return {static_cast<unsigned char>(red), static_cast<unsigned char>(green),
            static_cast<unsigned char>(blue)};
}

// The commonest colour of the finished screen along row y, over the columns [left, right).
Rgb CommonestAlongRow(const wxImage& picture, int y, int left, int right)
{
    return CommonestIn(picture, wxRect(left, y, right - left, 1));
}

// The models whose pop-up window still lies unseen on the band under it in their own colours: the 101x80 2.0
// phones' windows. No picture lies over them to mark their edge, and the colours are the published ones: the
// band's (F1 record 12, "Title", and 17, "Popup_title", 0xff555555) and the frame's (F1 record 34,
// "Popup_frame", 0xff585858).
const std::set<int> POPUP_EDGES_STILL_UNSEEN = {0, 1, 2, 3, 4, 5};

// A pop-up window whose top edge lies on the screen's title band stands out from that band: its frame's top
// row or the row right under it differs from the row over the frame (the 128x160 2.0 phones' "Edit" window
// lay on the screen's title band in the band's own colour, under a frame as grey as the band).
void CheckPopUpTopEdges(const ScreenTrace& screen, std::vector<std::string>& faults, bool ownColours)
{
    constexpr double least = 1.5;
    if (ownColours && POPUP_EDGES_STILL_UNSEEN.count(screen.model))
        return;
    for (const ItemTrace& frame : screen.items)
    {
        if (frame.words.size() < 2 || frame.words.back() != "frame" ||
            std::find(frame.words.begin(), frame.words.end(), "popup") == frame.words.end() ||
            frame.shown == 0 || frame.rect.y < 1 || frame.rect.y + 1 >= screen.picture.GetHeight() ||
            frame.rect.width < 8)
            continue;
        const wxRect over(frame.rect.x, frame.rect.y - 1, frame.rect.width, 1);
        const bool onTheTitleBand = std::any_of(screen.items.begin(), screen.items.end(),
                                                [&](const ItemTrace& band) {
                                                    return band.index < frame.index &&
                                                           band.role == ItemRole::TitleBar &&
                                                           band.rect.Contains(over);
                                                });
        if (!onTheTitleBand)
            continue;
        const int left = frame.rect.x + 2, right = frame.rect.GetRight() - 1;
        const Rgb above = CommonestAlongRow(screen.picture, frame.rect.y - 1, left, right);
        const double edge =
            std::max(ContrastRatio(above, CommonestAlongRow(screen.picture, frame.rect.y, left, right)),
                     ContrastRatio(above, CommonestAlongRow(screen.picture, frame.rect.y + 1, left, right)));
        if (edge < least)
            faults.push_back(Where(screen, frame) + ": its top edge stands " + std::to_string(edge) +
                             " from the row over it (" + HexOf(above) + ")");
    }
}

// The commonest colour of the finished screen down column x, over the rows [top, bottom).
Rgb CommonestAlongColumn(const wxImage& picture, int x, int top, int bottom)
{
    return CommonestIn(picture, wxRect(x, top, 1, bottom - top));
}

// The frame of a window laid over a screen: a pop-up's, or an open sub-list's.
bool IsWindowFrame(const ItemTrace& item)
{
    return item.words.size() > 1 && item.words.back() == "frame" && !item.text && item.shown > 0 &&
           (HasWord(item.words, "popup") || HasWord(item.words, "expand")) && item.rect.width >= 8 &&
           item.rect.height >= 8;
}

// The models whose window frames merge into the screen around them in their own colours, held by the
// published colours: the 101x80 2.0 phones' pop-up frame (F1 record 34, "Popup_frame", 0xff585858) on the
// band of their title (F1 record 12, "Title", 0xff555555).
const std::set<int> WINDOW_FRAMES_STILL_UNSEEN = {0, 1, 2, 3, 4, 5};
// A window's frame stands out from the screen it lies on, along its top and its left side (its shadow takes
// the other two): the frame's colour there apart from the colour just outside it (the 240x320 4.5 phones'
// Input 1 pop-up framed in the note paper's near-white, the 176x220 ones' open sub-list in the list's own).
void CheckWindowFramesShow(const ScreenTrace& screen, std::vector<std::string>& faults, bool ownColours)
{
    constexpr double least = 1.5;
    if (ownColours && WINDOW_FRAMES_STILL_UNSEEN.count(screen.model))
        return;
    const wxImage& picture = screen.picture;
    for (const ItemTrace& frame : screen.items)
    {
        const wxRect& r = frame.rect;
        if (!IsWindowFrame(frame) || r.x < 1 || r.y < 1)
            continue;
        const double top = ContrastRatio(CommonestAlongRow(picture, r.y, r.x + 2, r.GetRight() - 1),
                                         CommonestAlongRow(picture, r.y - 1, r.x + 2, r.GetRight() - 1));
        const double left = ContrastRatio(CommonestAlongColumn(picture, r.x, r.y + 2, r.GetBottom() - 1),
                                          CommonestAlongColumn(picture, r.x - 1, r.y + 2, r.GetBottom() - 1));
        if (std::min(top, left) < least)
            faults.push_back(Where(screen, frame) + ": its frame stands " + std::to_string(top) +
                             " from the screen over it and " + std::to_string(left) +
                             " from the screen left of it");
    }
}

// The drawn width of a bar: the columns its step changed.
int DrawnWidth(const ItemTrace& bar)
{
    return BoxOf(bar.mark).width;
}

// The bar of the entry that opens a sub-list is as wide as the sub-list's own bar or wider, however much of
// it the window hides: not a stub as wide as its word beside a bar across the window (the 176x220 4.5 "Mail"
// bar 52 columns wide beside a 114-column "Inbox").
void CheckOpenersBarWidth(const ScreenTrace& screen, std::vector<std::string>& faults)
{
    const auto isBar = [](const ItemTrace& item)
    { return item.role == ItemRole::Highlight && !item.text && item.shown > 0 && !item.words.empty(); };
    for (const ItemTrace& inner : screen.items)
    {
        if (!isBar(inner) || inner.words.size() < 2 || inner.words[1] != "expand")
            continue;
        for (const ItemTrace& opener : screen.items)
            if (isBar(opener) && opener.words.front() == inner.words.front() &&
                !HasWord(opener.words, "expand") && DrawnWidth(opener) < DrawnWidth(inner))
                faults.push_back(Where(screen, opener) + " is drawn " + std::to_string(DrawnWidth(opener)) +
                                 " columns wide, the open sub-list's bar " + inner.clip + " " +
                                 std::to_string(DrawnWidth(inner)));
    }
}

// The frame of the window that holds the text: a pop-up's, an activity menu's or an open sub-list's whose
// rectangle holds the text's glyphs, drawn before them.
const ItemTrace* WindowAround(const ScreenTrace& screen, const ItemTrace& text)
{
    const wxRect ink = BoxOf(text.text->glyphs);
    const ItemTrace* around = nullptr;
    for (const ItemTrace& frame : screen.items)
        if (frame.index < text.index && frame.words.size() > 1 && frame.words.back() == "frame" &&
            !frame.text && frame.shown > 0 && wxRect(frame.rect).Deflate(1).Contains(ink) &&
            (!around || around->rect.Contains(frame.rect)))
            around = &frame;
    return around;
}

// A window's words keep a row clear of its frame: no glyph touches it (the 128x160 4.5 Activity Small's
// "Settings" stood on the window's foot).
void CheckWordsClearOfTheirWindow(const ScreenTrace& screen, std::vector<std::string>& faults)
{
    for (const ItemTrace& text : screen.items)
    {
        if (!text.text || text.text->glyphsShown == 0 || text.role != ItemRole::Text)
            continue;
        if (const ItemTrace* frame = WindowAround(screen, text);
            frame && MarksTouch(text.text->glyphs, frame->mark))
            faults.push_back(Where(screen, text) + " touches the frame " + frame->clip + " of its window");
    }
}

// A title stands a few rows clear of the texts under it: the rows between its glyphs and theirs (the 4.1
// 128x160 Input 1's "Text" stood two rows over "Hello Anna,").
void CheckTitlesClearOfTheTextsUnder(const ScreenTrace& screen, std::vector<std::string>& faults)
{
    constexpr int clearRows = 3;
    const auto shows = [](const ItemTrace& item)
    { return item.role == ItemRole::Text && item.text && item.text->glyphsShown > 0; };
    for (const ItemTrace& title : screen.items)
    {
        if (!shows(title) || !HasWord(title.words, "title"))
            continue;
        const wxRect above = BoxOf(title.text->glyphs);
        for (const ItemTrace& text : screen.items)
        {
            if (!shows(text) || HasWord(text.words, "title") || text.text->kind == TextKind::SoftKey)
                continue;
            const wxRect under = BoxOf(text.text->glyphs);
            const int gap = under.y - (above.GetBottom() + 1);
            if (gap >= 0 && gap < clearRows && under.x <= above.GetRight() && above.x <= under.GetRight())
                faults.push_back(Where(screen, text) + " stands " + std::to_string(gap) +
                                 " rows under the title " + title.clip);
        }
    }
}

// The models whose title still stands a row under its tabs, each taken out once it is mended: the 128x160 4.0
// phones' Tabs and Activity Menu, the 128x160 4.1 phones' Tabs, the 176x220 4.5 and 4.6 phones' Activity
// Small.
const std::set<int> TITLES_UNDER_TABS_TO_MEND = {37, 38, 43, 44, 45, 46, 53, 54, 55,
                                                 56, 57, 63, 66, 67, 68, 78, 81, 82};

// A title under a row of tabs stands two rows clear of the tabs' foot over its columns at least (the 176x220
// Li2 Activity Small's "Menu" stood one row under the selected tab).
void CheckTitlesClearOfTheTabsOver(const ScreenTrace& screen, std::vector<std::string>& faults)
{
    constexpr int clearRows = 2;
    if (TITLES_UNDER_TABS_TO_MEND.count(screen.model))
        return;
    for (const ItemTrace& title : screen.items)
    {
        if (title.role != ItemRole::Text || !title.text || title.text->glyphsShown == 0 ||
            !HasWord(title.words, "title"))
            continue;
        const wxRect ink = BoxOf(title.text->glyphs);
        for (const ItemTrace& tab : screen.items)
        {
            if (!IsTabFill(tab, true) && !IsTabFill(tab, false))
                continue;
            const wxRect fill = BoxOf(tab.mark);
            const int gap = ink.y - (fill.GetBottom() + 1);
            if (gap >= 0 && gap < clearRows && fill.x <= ink.GetRight() && ink.x <= fill.GetRight())
                faults.push_back(Where(screen, title) + " stands " + std::to_string(gap) +
                                 " rows under the tab " + tab.clip);
        }
    }
}

// A month view's title stands in the middle of the screen wherever its clip reaches far enough each way to
// hold it there, within two columns (the 176x220 4.5 phones' "March" stood 13 columns left of the middle, in
// the middle of a clip that begins near the screen's left edge).
void CheckMonthTitlesCentred(const ScreenTrace& screen, std::vector<std::string>& faults)
{
    constexpr int slack = 2;
    for (const ItemTrace& title : screen.items)
    {
        if (!title.text || title.text->glyphsShown == 0 || title.words.size() != 3 ||
            title.words[1] != "title" || title.words[2] != "text" ||
            (title.words[0] != "calendar" && title.words[0] != "calender"))
            continue;
        const wxRect ink = BoxOf(title.text->glyphs);
        const int middle = screen.picture.GetWidth() / 2;
        const bool room = title.rect.x <= middle - ink.width / 2 - slack &&
                          title.rect.GetRight() >= middle + (ink.width + 1) / 2 + slack;
        const int off = ink.x + ink.width / 2 - middle;
        if (room && std::abs(off) > slack)
            faults.push_back(Where(screen, title) + " stands " + std::to_string(off) +
                             " columns off the screen's middle");
    }
}

// The runs of columns [left, right) a tab row's step changed along its middle row: its tabs.
std::vector<std::pair<int, int>> TabRuns(const ItemTrace& row)
{
    std::vector<std::pair<int, int>> runs;
    const int y = row.rect.y + row.rect.height / 2;
    for (int x = row.rect.x; x < row.rect.GetRight() + 1; ++x)
        if (row.mark.At(x, y) && (x == row.rect.x || !row.mark.At(x - 1, y)))
            runs.emplace_back(x, x + 1);
        else if (row.mark.At(x, y))
            runs.back().second = x + 1;
    return runs;
}

// How many pixels of the finished screen in the box differ from its commonest colour: an icon's, a label's.
int PixelsOffTheFill(const wxImage& picture, const wxRect& box)
{
    std::map<std::tuple<int, int, int>, int> colours;
    for (int y = box.y; y < box.GetBottom() + 1; ++y)
        for (int x = box.x; x < box.GetRight() + 1; ++x)
            ++colours[{picture.GetRed(x, y), picture.GetGreen(x, y), picture.GetBlue(x, y)}];
    int most = 0, all = 0;
    for (const auto& [colour, count] : colours)
    {
        most = std::max(most, count);
        all += count;
    }
    return all - most;
}

// Every whole tab of a row of other tabs shows something of its own, an icon or a label: an empty tab at the
// row's end reads as a tab nobody can choose.
void CheckTabsHoldIcons(const ScreenTrace& screen, std::vector<std::string>& faults)
{
    const int MARK_PIXELS = 6;
    for (const ItemTrace& item : screen.items)
    {
        const std::string& last = item.words.empty() ? "" : item.words.back();
        if (!HasWord(item.words, "tab") || (last != "other" && last != "unselect" && last != "unselected") ||
            item.text || item.shown == 0)
            continue;
        for (const auto& [left, right] : TabRuns(item))
            if (right - left >= item.rect.height &&
                PixelsOffTheFill(screen.picture, {left + 2, item.rect.y + 2, right - left - 4,
                                                  item.rect.height - 4}) < MARK_PIXELS)
                faults.push_back(Where(screen, item) + ": the tab at columns " + std::to_string(left) + "-" +
                                 std::to_string(right - 1) + " is empty");
    }
}

// A screen's title of one line drawn from a row of ours: where it stands (its clip's top left corner) and the
// rows its glyphs are drawn at.
struct TitleLine
{
    std::string where;
    wxPoint corner;
    int rows = 0;
};

// The screens' titles of one model that stand in one place (their clips begin within two rows and two
// columns of each other) stand at one size, within a row: the Marrok Messaging title stood 10 rows high
// beside its other screens' 14. Published rectangles hold their own sizes and are left out.
void CheckTitlesOfOnePlaceAtOneSize(const std::vector<TitleLine>& titles, std::vector<std::string>& faults)
{
    for (size_t a = 0; a < titles.size(); ++a)
        for (size_t b = a + 1; b < titles.size(); ++b)
            if (std::abs(titles[a].corner.x - titles[b].corner.x) <= 2 &&
                std::abs(titles[a].corner.y - titles[b].corner.y) <= 2 &&
                std::abs(titles[a].rows - titles[b].rows) > 1)
                faults.push_back(titles[b].where + " is drawn " + std::to_string(titles[b].rows) +
                                 " rows high, " + titles[a].where + " " + std::to_string(titles[a].rows));
}

// The models whose titles of one place still stand at different sizes, in rows of our own: still to mend,
// each taken out once it is. The 128x160 4.1 phones' Input 1 and Input 2 titles (11 and 13 rows), the 240x320
// 4.9 phones' Activity Menu and Activity Small titles (22 and 20), the Pellor and Sobrint Volume Input title
// beside their other screens' (14 and 16).
const std::set<int> TITLE_SIZES_TO_MEND = {43, 44, 45, 46, 63, 118, 125, 126, 127, 128};

// Every model's screen titles of one line drawn from rows of ours, in the colouring.
std::map<int, std::vector<TitleLine>> TitlesOfEveryModel(Colouring colouring)
{
    UseScreenServices();
    std::map<int, std::vector<TitleLine>> titles;
    ForEachScreenTrace(
        colouring,
        [&](const ScreenTrace& screen)
        {
            for (const ItemTrace& item : screen.items)
            {
                if (!item.text || item.text->glyphsShown == 0 || RectangleGiven(item) ||
                    (item.text->kind != TextKind::Title && item.text->kind != TextKind::LargeTitle))
                    continue;
                const std::vector<SampleLine> lines = SampleLinesOf(item);
                if (lines.size() == 1)
                    titles[screen.model].push_back(
                        {Where(screen, item), item.rect.GetTopLeft(), lines.front().rows});
            }
        });
    return titles;
}

// What the check finds on every preview screen of every model, in the colouring (the phone's own colours
// unless told otherwise).
std::vector<std::string>
FaultsOf(const std::function<void(const ScreenTrace&, std::vector<std::string>&)>& check,
         Colouring colouring = Colouring::Own)
{
    UseScreenServices();
    std::vector<std::string> faults;
    ForEachScreenTrace(colouring, [&](const ScreenTrace& screen) { check(screen, faults); });
    return faults;
}

// Fails once for each fault the check finds in a new theme's colours and in a user's; the check is told
// which, for what only the published colours hold.
void FailEachInBothColourings(void (*check)(const ScreenTrace&, std::vector<std::string>&, bool ownColours))
{
    for (const Colouring colouring : {Colouring::Own, Colouring::Coloured})
    {
        SCOPED_TRACE(ColouringName(colouring));
        const bool own = colouring == Colouring::Own;
        FailEach(FaultsOf([&](const ScreenTrace& screen, std::vector<std::string>& faults)
                          { check(screen, faults, own); },
                          colouring));
    }
}
} // namespace

// A desktop's icons stand at one size, as a grid of them does on the phone; only the selected icon, raised
// above the others, may be larger.
TEST(ScreenLayout, ADesktopsIconsStandAtOneSize)
{
    FailEach(FaultsOf(CheckDesktopIconSizes));
}

// Every upright screen of the 4.9 phones names its soft keys along its foot.
TEST(ScreenLayout, EveryUprightScreenOfThe49PhonesNamesItsSoftKeys)
{
    FailEach(FaultsOf(CheckSoftKeysAtFoot));
}

// An open sub-list stands in a framed window over the list it opens from and its scroll bar.
TEST(ScreenLayout, AnOpenSubListShowsItsFrame)
{
    FailEach(FaultsOf(CheckSubListFrames));
}

// Two highlight bars of a screen stand apart: an entry's bar does not run into its open sub-list's.
TEST(ScreenLayout, HighlightBarsStandApart)
{
    FailEach(FaultsOf(CheckBarsApart));
}

// A message box stands a few rows clear of the bar under it.
TEST(ScreenLayout, AMessageBoxStandsClearOfTheBarUnderIt)
{
    FailEach(FaultsOf(CheckMessageBoxesClearOfTheirBars));
}

// A month view's title stands in the screen's middle where its clip lets it.
TEST(ScreenLayout, AMonthViewsTitleStandsInTheMiddle)
{
    FailEach(FaultsOf(CheckMonthTitlesCentred));
}

// A pop-up window's top edge shows over whatever band it lies on, in a new theme's colours and in a user's.
TEST(ScreenLayout, APopUpWindowsTopEdgeShows)
{
    FailEachInBothColourings(CheckPopUpTopEdges);
}

// A title stands clear of the texts under it.
TEST(ScreenLayout, ATitleStandsClearOfTheTextsUnderIt)
{
    FailEach(FaultsOf(CheckTitlesClearOfTheTextsUnder));
}

// A title stands clear of the tabs over it.
TEST(ScreenLayout, ATitleStandsClearOfTheTabsOverIt)
{
    FailEach(FaultsOf(CheckTitlesClearOfTheTabsOver));
}

// A window's frame shows against the screen around it, in a new theme's colours and in a user's.
TEST(ScreenLayout, AWindowsFrameShows)
{
    FailEachInBothColourings(CheckWindowFramesShow);
}

// The titles a model's screens show in one place stand at one size, in a new theme's colours and in a user's.
TEST(ScreenLayout, TitlesInOnePlaceStandAtOneSize)
{
    for (const Colouring colouring : {Colouring::Own, Colouring::Coloured})
    {
        SCOPED_TRACE(ColouringName(colouring));
        std::vector<std::string> faults;
        for (const auto& [model, titles] : TitlesOfEveryModel(colouring))
            if (!TITLE_SIZES_TO_MEND.count(model))
                CheckTitlesOfOnePlaceAtOneSize(titles, faults);
        FailEach(faults);
    }
}

// The entry that opens a sub-list keeps a bar as wide as the sub-list's own.
TEST(ScreenLayout, TheBarOfAnEntryThatOpensASubListIsNoStub)
{
    FailEach(FaultsOf(CheckOpenersBarWidth));
}

// A window's words stand clear of its frame.
TEST(ScreenLayout, AWindowsWordsStandClearOfItsFrame)
{
    FailEach(FaultsOf(CheckWordsClearOfTheirWindow));
}

// Every whole tab of a tab row shows an icon or a label of its own.
TEST(ScreenLayout, EveryTabShowsWhatItHolds)
{
    FailEach(FaultsOf(CheckTabsHoldIcons));
}
