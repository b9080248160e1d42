#include "DecorArt.h"

#include <algorithm>
#include <cctype>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include <wx/brush.h>

#include "AppGrid.h"
#include "ArtBox.h"
#include "Canvas.h"
#include "DesktopGrid.h"
#include "Glyphs.h"
#include "MaskArt.h"
#include "MaskShapes.h"
#include "MonthView.h"
#include "S60Decor.h"
#include "SampleText.h"
#include "ScreenDecor.h"
#include "TextPlan.h"

using namespace Palette;

namespace
{
using Box = ArtBox;

Box BoxOf(const ClipRow& row)
{
    return {double(row.x), double(row.y), double(row.width), double(row.height)};
}

// The family's mask clips that lie on the same screen as `row` and whose element satisfies `match`.
template <typename Match>
std::vector<const ClipRow*> MasksWhere(const ClipSheet* masks, const ClipRow& row, Match match)
{
    std::vector<const ClipRow*> found;
    if (!masks)
        return found;
    for (const ClipRow& mask : masks->rows)
        if (mask.screenWidth == row.screenWidth && mask.screenHeight == row.screenHeight &&
            match(ElementWords(mask.Element(masks->PrefixOf(mask)))))
            found.push_back(&mask);
    return found;
}

// Icons are ink with a soft light halo, so they read on light and dark theme colours alike.
constexpr unsigned char SOFT_HALO = 150;
constexpr unsigned char SOLID_HALO = 255;

void Halo(wxGraphicsContext& gc, const wxGraphicsPath& path, double width, unsigned char alpha = SOFT_HALO)
{
    gc.SetBrush(wxNullGraphicsBrush);
    gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(WithAlpha(*wxWHITE, alpha), width + 2).Join(wxJOIN_ROUND)));
    gc.StrokePath(path);
}

// The status indicators of the sheets whose standby stands on a dark colour of the family (the status bar's,
// or the soft-key bar's on zir_v45_240x320): a solid light rim, so the dark ink reads there as it does on the
// light bars of the other screens.
unsigned char IndicatorHalo(const ClipSheet* masks)
{
    const bool darkStandby = masks && (IsSmall45Sheet(*masks) || masks->Family() == "zir_v45_240x320");
    return darkStandby ? SOLID_HALO : SOFT_HALO;
}

void SignalBars(wxGraphicsContext& gc, const Box& band, unsigned char halo = SOFT_HALO)
{
    const double bar = std::max(1.5, band.h / 6), gap = std::max(1.0, bar / 2);
    const double bottom = band.Bottom() - std::max(1.0, band.h / 8);
    wxGraphicsPath path = gc.CreatePath();
    for (int k = 0; k < 4; ++k)
    {
        const double height = (band.h - 3) * (k + 1) / 4.0;
        path.AddRectangle(band.x + 2 + k * (bar + gap), bottom - height, bar, height);
    }
    Halo(gc, path, 1.0, halo);
    gc.SetPen(wxNullGraphicsPen);
    gc.SetBrush(gc.CreateBrush(wxBrush(Named("ink"))));
    gc.FillPath(path);
}

void Battery(wxGraphicsContext& gc, const Box& band, unsigned char halo = SOFT_HALO)
{
    const double h = std::max(3.0, band.h * 0.55), w = h * 2.0;
    const double x = band.Right() - w - 3, y = band.y + (band.h - h) / 2;
    wxGraphicsPath body = gc.CreatePath();
    body.AddRectangle(x + 0.5, y + 0.5, w - 1, h - 1);
    Halo(gc, body, 1.0, halo);
    if (halo == SOLID_HALO)
    {
        // on a dark bar the cells stand on a light body, and the tip has a rim of its own
        wxGraphicsPath tip = gc.CreatePath();
        tip.AddRectangle(x + w, y + h * 0.3, std::max(1.0, h / 5), h * 0.4);
        Halo(gc, tip, 0.0, halo);
        gc.SetPen(wxNullGraphicsPen);
        gc.SetBrush(gc.CreateBrush(wxBrush(*wxWHITE)));
        gc.FillPath(body);
    }
    gc.SetBrush(wxNullGraphicsBrush);
    gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(Named("ink"), 1.0)));
    gc.StrokePath(body);
    gc.SetPen(wxNullGraphicsPen);
    gc.SetBrush(gc.CreateBrush(wxBrush(Named("ink"))));
    gc.DrawRectangle(x + w, y + h * 0.3, std::max(1.0, h / 5), h * 0.4);
    const double cell = (w - 4) / 3;
    for (int k = 0; k < 3; ++k)
        gc.DrawRectangle(x + 2 + k * cell, y + 2, std::max(1.0, cell - 1), h - 4);
}

// The phones whose status strip starts at the screen's very edge keep their signal bars a few pixels off its
// left and top edges, as the battery keeps off the right one (the strip's own margin left them touching).
Box SignalBand(const ClipSheet* masks, const Box& band)
{
    static const std::set<std::string> keptOffTheEdges = {"kelto_marrok", "kelto_sellan", "BRENN"};
    if (!masks || !keptOffTheEdges.count(masks->Family()))
        return band;
    const double left = std::max(0.0, 3 - band.x);
    return {band.x + left, band.y + 2, band.w - left, band.h - 2};
}

void StatusStrip(wxGraphicsContext& gc, const Box& band, const Box& signalBand)
{
    if (band.h < 4)
        return;
    SignalBars(gc, signalBand);
    Battery(gc, band);
}

void StatusStrip(wxGraphicsContext& gc, const Box& band)
{
    StatusStrip(gc, band, band);
}

// A tab of a row: "tab", or "tabs" on the tab screen of the 128x160 4.5 sheet ("tabs_active").
bool IsTab(const std::vector<std::string>& words)
{
    return (HasWord(words, "tab") || HasWord(words, "tabs")) &&
           (words.back() == "active" || words.back() == "other" || words.back() == "select" ||
            words.back() == "unselect" || words.back() == "selected" || words.back() == "unselected");
}

bool IsSelectedTab(const std::vector<std::string>& words)
{
    return words.back() == "active" || words.back() == "select" || words.back() == "selected";
}

// Screens without a status bar put their tab row at the top, where the indicators would stand.
bool TabsAtTop(const ClipRow& row, int statusBottom, const ClipSheet* masks)
{
    const auto tabs = MasksWhere(masks, row, IsTab);
    return std::any_of(tabs.begin(), tabs.end(),
                       [&](const ClipRow* tab) { return tab->y + 1 < statusBottom; });
}

// Three tiny bars of rising height for a strip a few rows high.
void MiniIndicator(wxGraphicsContext& gc, const Box& strip)
{
    gc.SetPen(wxNullGraphicsPen);
    gc.SetBrush(gc.CreateBrush(wxBrush(Named("ink"))));
    for (int k = 0; k < 3; ++k)
    {
        const double height = std::min(strip.h, k + 1.0);
        gc.DrawRectangle(strip.x + 1 + 3 * k, strip.Bottom() - height, 2, height);
    }
}

// A tile of the desktop's kind with a white symbol on it.
void SymbolTile(Canvas& canvas, double x, double y, double side, const char* tone, const std::string& glyph)
{
    canvas.RoundRect(x, y, side, side, side * 0.22, Lighter(Named(tone), 0.25), Darker(Named(tone), 0.1),
                     Darker(Named(tone), 0.3));
    const double inner = side * 0.64;
    DrawGlyph(canvas.Gc(), glyph, x + (side - inner) / 2, y + (side - inner) / 2, inner, *wxWHITE, false);
}

void Tile(Canvas& canvas, const Box& cell, int index, int variant)
{
    static const char* const glyphs[] = {"document", "phone", "picture", "clock", "wrench", "note",
                                         "folder",   "play",  "palette", "lock",  "eye",    "info"};
    static const char* const tones[] = {"teal", "green", "amber", "violet", "red", "slate"};
    const Box tile = TileBox(cell);
    SymbolTile(canvas, tile.x, tile.y, tile.w, tones[(index + 2 * variant) % 6], glyphs[index % 12]);
}

// A ring around the selected desktop icon.
void HighlightRing(Canvas& canvas, const Box& box)
{
    canvas.RoundRect(box.x + 1, box.y + 1, box.w - 2, box.h - 2, std::min(box.w, box.h) * 0.2,
                     wxTransparentColour, wxTransparentColour, Named("amber"), 2.0);
}

// The desktop's icons in the cells DesktopCells lays out, and on the 2.0 128x128 phones, which have no focus
// picture of their own, a ring round the middle icon. Answers the cells, row by row.
std::vector<Box> IconGrid(Canvas& canvas, const ClipRow& row, int top, const ClipSheet* masks, int variant,
                          const ClipRow* ring)
{
    const std::vector<Box> cells = DesktopCells(row, top, masks, ring);
    for (size_t k = 0; k < cells.size(); ++k)
        Tile(canvas, cells[k], static_cast<int>(k), variant);
    if (!ring && masks && masks->Family() == "zir_v20_128x128" && cells.size() >= 3)
        HighlightRing(canvas, cells[(cells.size() / 3 - 1) / 2 * 3 + 1]);
    return cells;
}

double GlyphSize(const Box& box)
{
    return std::min({box.h - 3, box.w - 3, 16.0});
}

void GlyphIn(wxGraphicsContext& gc, const std::string& glyph, const Box& box, const wxColour& colour)
{
    const double size = GlyphSize(box);
    if (size < 6)
        return;
    DrawGlyph(gc, glyph, box.x + (box.w - size) / 2, box.y + (box.h - size) / 2, size, colour, false);
}

// Whether the glyph GlyphIn draws in the box lies across the clip's columns, none of it cut off (held to
// on the 4.9 sheets, whose decor clips end inside a tab row), or, on the small 4.5 sheets, whose glyphs'
// ink keeps inside their boxes' margins, at least its middle.
bool GlyphInsideClip(const Box& box, const ClipRow& row, const ClipSheet* masks)
{
    if (masks && IsSmall45Sheet(*masks))
    {
        const double middle = box.x + box.w / 2;
        return middle >= row.x && middle < row.x + row.width;
    }
    if (!masks || masks->Family().rfind("zir_v49_", 0) != 0)
        return true;
    const double size = GlyphSize(box);
    const double left = box.x + (box.w - size) / 2;
    return left >= row.x && left + size <= row.x + row.width;
}

// A tab's box moved along the row so that the glyph GlyphIn draws in its middle ends at the decor clip's
// edge, where the clip would cut it and the tab has room beside it (the small 4.5 and the 4.9 sheets' decor
// clips end inside their last tab); the box as it is otherwise.
Box GlyphBoxInsideClip(const Box& box, const ClipRow& row, const ClipSheet* masks)
{
    if (!masks || !(IsSmall45Sheet(*masks) || masks->Family().rfind("zir_v49_", 0) == 0))
        return box;
    const double size = GlyphSize(box), left = box.x + (box.w - size) / 2;
    const double shift = std::max(row.x - left, 0.0) + std::min(row.x + row.width - (left + size), 0.0);
    if (std::abs(shift) > (box.w - size) / 2)
        return box;
    return {box.x + shift, box.y, box.w, box.h};
}

// Icons on the tab row of a screen: one on the active tab, three spread over the other tabs.
// The words before `word` ("activity_small_tab_select" -> "activity_small"); the first word when `word`
// leads or is missing.
std::string OwnerBefore(const std::vector<std::string>& words, const std::string& word)
{
    const auto at = std::find(words.begin(), words.end(), word);
    if (at == words.begin() || at == words.end())
        return words.front();
    std::string owner;
    for (auto w = words.begin(); w != at; ++w)
        owner += (owner.empty() ? "" : "_") + *w;
    return owner;
}

// The selected tab of the small 4.5 sheets is drawn in the highlight colour, under the highlighted entry's
// light text: its icon is light as well.
wxColour SelectedTabInk(const ClipSheet* masks)
{
    // the 240x320 4.1 phones fill their selected tab with the dark grey of the pop-up's highlight
    return masks && (IsSmall45Sheet(*masks) || masks->Family() == "zir_v41_240x320") ? *wxWHITE : Named("ink");
}

// The screens whose decor marks a row of tabs ("tabs": the tab screen of the 128x160 4.5 sheet; "activity1"
// and "activity2": the activity menus of the 4.9 sheets that have two).
bool IsTabScreen(const std::string& screen, const ClipSheet* masks)
{
    const bool sheet49 = masks && masks->Family().rfind("zir_v49_", 0) == 0;
    return screen == "tab" || screen == "phonebook" || screen == "homescreen" || screen == "activity" ||
           ((screen == "activity1" || screen == "activity2") && sheet49) ||
           (screen == "tabs" && masks && IsSmall45Sheet(*masks));
}

// The 3.0 and 3.1 phones lay their tabs in the title band's colours, dark in many themes, and the 240x320
// 4.5 and 240x432 4.9 phones' other tabs are dark in some families' colours: the icons on them have a light
// rim, so they read there as on a light band.
bool RimsTabIcons(const ClipSheet* masks)
{
    const std::string family = masks ? masks->Family() : "";
    return family.rfind("zir_v30_", 0) == 0 || family.rfind("zir_v31_", 0) == 0 ||
           family == "zir_v45_240x320" || family == "zir_v49_240x432";
}

// A tab's icon, on a white rim of its own shape a pixel wide all round where RimsTabIcons says so.
void TabGlyphIn(wxGraphicsContext& gc, const ClipSheet* masks, const std::string& glyph, const Box& box,
                const wxColour& colour)
{
    for (int dy = -1; dy <= 1 && RimsTabIcons(masks); ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx != 0 || dy != 0)
                GlyphIn(gc, glyph, {box.x + dx, box.y + dy, box.w, box.h}, *wxWHITE);
    GlyphIn(gc, glyph, box, colour);
}

// The tabs of a row of other tabs: beside the selected tab on the 4.9 sheets, on either side of the selected
// tab where it stands on one of them (`over`), else side by side over the row.
std::vector<Box> OtherTabs(const ClipSheet& masks, const ClipRow& tab, const ClipRow* over)
{
    std::vector<std::pair<int, int>> cells = TabsBesideSelected(masks, tab);
    if (cells.empty() && over)
        cells = TabCells(tab, over);
    std::vector<Box> boxes;
    for (const auto& [left, right] : cells)
        boxes.push_back({double(left), double(tab.y), double(right - left), double(tab.height)});
    if (!cells.empty() || over)
        return boxes;
    for (int k = 0, count = TabCount(tab); k < count; ++k)
        boxes.push_back({tab.x + double(tab.width) * k / count, double(tab.y), double(tab.width) / count,
                         double(tab.height)});
    return boxes;
}

// An icon on each tab of the screen `owner` names: a phone on the selected tab (unless the screen's
// highlighted icon is a picture of its own), others on the tabs of the row that it leaves in view.
void TabIcons(wxGraphicsContext& gc, const ClipRow& row, const ClipSheet* masks, const std::string& owner)
{
    const auto tabs =
        MasksWhere(masks, row, [&](const auto& w) { return IsTab(w) && OwnerBefore(w, "tab") == owner; });
    std::vector<Box> selected;
    for (const ClipRow* tab : tabs)
        if (IsSelectedTab(ElementWords(tab->Element(masks->PrefixOf(*tab)))))
            selected.push_back(BoxOf(*tab));
    static const char* const icons[] = {"document", "clock", "folder", "note", "picture"};
    for (const ClipRow* tab : tabs)
    {
        if (IsSelectedTab(ElementWords(tab->Element(masks->PrefixOf(*tab)))))
        {
            if (owner.compare(0, 8, "activity") != 0)
                TabGlyphIn(gc, masks, "phone", BoxOf(*tab), SelectedTabInk(masks));
            continue;
        }
        const ClipRow* over = SelectedTabOver(*masks, *tab);
        const std::vector<Box> boxes = OtherTabs(*masks, *tab, over);
        for (size_t k = 0; k < boxes.size(); ++k)
        {
            const double cx = boxes[k].x + boxes[k].w / 2;
            const Box glyphBox = GlyphBoxInsideClip(boxes[k], row, masks);
            // a tab the row's end cuts narrower than the row is high (or than the selected tab, where that
            // is narrower) shows no icon, nor one that the decor's own clip would cut
            if (std::none_of(selected.begin(), selected.end(),
                             [&](const Box& s) { return cx >= s.x && cx < s.x + s.w; }) &&
                (!over || boxes[k].w >= std::min(boxes[k].h, double(over->width))) &&
                GlyphInsideClip(glyphBox, row, masks))
                TabGlyphIn(gc, masks, icons[k % 5], glyphBox, Named("slate"));
        }
    }
}

// A message icon at the left end of a title band, or at its right end where the title's words stand left.
void Envelope(wxGraphicsContext& gc, const Box& band, const std::vector<SampleLine>& title)
{
    const double h = std::min(band.h - 6, 11.0), w = h * 1.45;
    if (h < 5)
        return;
    const double y = band.y + (band.h - h) / 2;
    const auto clear = [&](double x)
    {
        return std::none_of(title.begin(), title.end(),
                            [&](const SampleLine& line)
                            {
                                return x - 2 < line.inkLeft + line.inkWidth && line.inkLeft < x + w + 2 &&
                                       y < line.top + line.height && line.top < y + h;
                            });
    };
    double x = band.x + 5;
    if (!clear(x))
        x = band.Right() - 5 - w;
    if (!clear(x))
        return;
    wxGraphicsPath path = gc.CreatePath();
    path.AddRectangle(x + 0.5, y + 0.5, w - 1, h - 1);
    path.MoveToPoint(x + 0.5, y + 0.5);
    path.AddLineToPoint(x + w / 2, y + h * 0.6);
    path.AddLineToPoint(x + w - 0.5, y + 0.5);
    Halo(gc, path, 1.0);
    gc.SetBrush(gc.CreateBrush(wxBrush(WithAlpha(*wxWHITE, 230))));
    gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(Named("ink"), 1.0)));
    gc.DrawPath(path);
}

// A message icon at the left of the list screen's title bar.
void TitleMark(wxGraphicsContext& gc, const ClipRow& row, const std::string& screen, const ClipSheet* masks)
{
    std::vector<SampleLine> title;
    for (const ClipRow* text : MasksWhere(
             masks, row,
             [&](const auto& w) { return w.front() == screen && HasWord(w, "title") && IsTextElement(w); }))
    {
        const auto lines = SampleLines(*masks, *text, masks->PrefixOf(*text));
        title.insert(title.end(), lines.begin(), lines.end());
    }
    for (const ClipRow* band :
         MasksWhere(masks, row,
                    [&](const auto& w)
                    { return w.front() == screen && HasWord(w, "title") && w.back() == "background"; }))
        Envelope(gc, BoxOf(*band), title);
}

// Round marks down a narrow strip beside a list: one beside each of the list's lines, or three.
void Bullets(Canvas& canvas, const ClipRow& row, const std::string& screen, const ClipSheet* masks)
{
    const double d = std::min(row.width - 2.0, 7.0);
    std::vector<double> centres;
    for (const ClipRow* text :
         MasksWhere(masks, row, [&](const auto& w) { return w.front() == screen && IsListText(w); }))
        for (const SampleLine& line : SampleLines(*masks, *text, masks->PrefixOf(*text)))
            if (line.top + line.height / 2.0 >= row.y && line.top + line.height / 2.0 < row.y + row.height)
                centres.push_back(line.top + line.height / 2.0);
    if (centres.empty())
        for (int k = 0; k < 3; ++k)
            centres.push_back(row.y + row.height * (k + 0.5) / 3);
    for (double cy : centres)
        canvas.Circle(row.x + row.width / 2.0, cy, d / 2, Named("teallight"), Named("teal"),
                      Named("tealdark"));
}

// The month views whose decor picture lies over part of their grid only (its rectangle is given, the grid
// stands where the day texts' given rectangles, or the room under the title band, put it): lines across a
// few of the weeks or columns read as a fault, so they draw none.
bool DrawsNoWeekLines(const ClipSheet& masks)
{
    static const std::set<std::string> families = {"zir_v20_128x128", "zir_v45_128x160", "zir_v45_176x220",
                                                   "zir_v45_240x320"};
    return families.count(masks.Family()) > 0;
}

// A month view without lines between its weeks marks that it pages from month to month: three dots in a row
// centred under its grid where the decor reaches far enough below the last week, else at the right end of
// the band over the grid, clear of the texts there. False where the decor has room for neither.
bool MonthPager(Canvas& canvas, const ClipRow& row, const MonthGrid& grid, const std::vector<Box>& texts)
{
    const double d = 4, step = d * 1.6, half = step + d / 2 + 1;
    const auto fits = [&](double cx, double cy)
    {
        const Box dots{cx - half, cy - d / 2 - 1, 2 * half, d + 2};
        return dots.x >= row.x && dots.Right() <= row.x + row.width && dots.y >= row.y &&
               dots.Bottom() <= row.y + row.height &&
               std::none_of(texts.begin(), texts.end(),
                            [&](const Box& t)
                            { return dots.x < t.Right() && t.x < dots.Right() && dots.y < t.Bottom() && t.y < dots.Bottom(); });
    };
    const std::pair<double, double> places[] = {
        {grid.left + 3.5 * grid.column, grid.CellTop(grid.Rows()) + 10 + d / 2},
        {row.x + row.width - half - 2, (std::max<double>(row.y, grid.top - 40) + grid.top) / 2},
    };
    for (const auto& [cx, cy] : places)
        if (fits(cx, cy))
        {
            for (int k = -1; k <= 1; ++k)
                canvas.Circle(cx + k * step, cy, d / 2, Named("teallight"), Named("teal"), Named("tealdark"));
            return true;
        }
    return false;
}

// The faint rules between the columns of a month view's weeks: in each week down the middle of the blank
// columns between two days' digits, so that a rule keeps a column clear of the digits either side, else on
// the cells' edge.
void RuleColumns(Canvas& canvas, const ClipRow& row, const ClipSheet& masks, const MonthGrid& grid)
{
    const std::string prefix = masks.PrefixOf(row);
    std::vector<SampleLine> days;
    for (const ClipRow* text : MasksWhere(&masks, row, [](const auto& w) { return IsDayText(w); }))
        if (masks.PrefixOf(*text) == prefix)
            for (const SampleLine& line : SampleLines(masks, *text, prefix))
                if (!line.text.empty() && std::isdigit(static_cast<unsigned char>(line.text.front())))
                    days.push_back(line);
    for (int r = 0; r < grid.Rows(); ++r)
    {
        const double top = grid.CellTop(r), bottom = grid.CellTop(r + 1);
        for (int c = 1; c < 7; ++c)
        {
            double x = std::floor(grid.CellLeft(c)) + 0.5;
            const auto inkIn = [&](double from, double to)
            {
                return std::find_if(days.begin(), days.end(),
                                    [&](const SampleLine& d)
                                    {
                                        const double middle = d.inkLeft + d.inkWidth / 2.0;
                                        return d.top >= top && d.top < bottom && middle >= from && middle < to;
                                    });
            };
            const auto left = inkIn(grid.CellLeft(c - 1), grid.CellLeft(c));
            const auto right = inkIn(grid.CellLeft(c), grid.CellLeft(c + 1));
            if (left != days.end() && right != days.end())
                x = std::floor((left->inkLeft + left->inkWidth + right->inkLeft - 1) / 2.0) + 0.5;
            canvas.Line(x, top + 2, x, bottom - 2, WithAlpha(Named("teal"), 50));
        }
    }
}

// Faint lines between the week rows of the month view, across its seven columns. A grid of the phone's own
// small digits with the weekdays named over it is ruled under their heading and between its columns too:
// its days stand only a few columns apart.
void CalendarGrid(Canvas& canvas, const ClipRow& row, const ClipSheet& masks)
{
    const std::string prefix = masks.PrefixOf(row);
    const MonthGrid* grid = masks.MonthOf(prefix);
    if (!grid)
        return;
    const bool ruled = PixelDays(masks, prefix) && NamesWeekdaysOverGrid(masks, prefix);
    const double left = std::max<double>(row.x, grid->left),
                 right = std::min<double>(row.x + row.width, grid->CellLeft(7));
    if (left >= right)
        return;
    bool drawn = false;
    for (int k = ruled ? 0 : 1; k < grid->Rows(); ++k)
    {
        const double y = std::floor(grid->CellTop(k)) + 0.5;
        if (y > row.y && y < row.y + row.height)
        {
            canvas.Line(left, y, right, y, WithAlpha(Named("teal"), 90));
            drawn = true;
        }
    }
    if (ruled)
        RuleColumns(canvas, row, masks, *grid);
    // a band above the weeks (the weekdays' heading) is underlined
    if (!drawn && row.y + row.height <= grid->top + 1)
        canvas.Line(left, row.y + row.height - 0.5, right, row.y + row.height - 0.5,
                    WithAlpha(Named("teal"), 90));
}
// The 4.0, 4.1, 4.9 and small 240x320 4.5 phones' text-entry pictures lie under messages and volume scales
// whose lines follow a pitch of their own: their paper is plain.
bool PlainPaper(const ClipSheet* masks)
{
    if (!masks)
        return false;
    const std::string family = masks->Family();
    return IsZir4Family(*masks) || family == "zir_v45_240x320S" || family == "zir_v49_240x320" ||
           family == "zir_v49_240x432";
}

// The 4.5 phones whose note paper is ruled under the message written over it.
bool RulesUnderTheMessage(const ClipSheet& masks)
{
    return IsSmall45Sheet(masks) || masks.Family() == "zir_v45_240x320";
}

// The ruling of the 4.5 phones' note paper, so the message written over it sits on its lines: a line
// under the foot of each written line's letters (its descenders below it) and more at the message's pitch
// up to the paper's top and down to its foot. Empty for other papers, which keep the ruling of their own.
std::vector<double> RulingUnderMessage(const ClipSheet* masks, const ClipRow& paper, const std::string& element,
                                       const Box& box)
{
    if (!masks || !RulesUnderTheMessage(*masks) || element.rfind("common_inputimage", 0) != 0)
        return {};
    const std::string prefix = paper.name.substr(0, paper.name.size() - element.size() - 1);
    const bool notes = element == "common_inputimage_small";
    const ClipRow* message = masks->Find(prefix + (notes ? "_input2_text" : "_input1_text"));
    if (!message)
        return {};
    const std::vector<SampleLine> lines = SampleLines(*masks, *message, prefix);
    if (lines.empty())
        return {};
    const SampleLine& first = lines.front();
    const double pitch = lines.size() > 1 ? lines[1].top - first.top : first.height;
    // a row under the letters' foot (a glyph's descent is about a fifth of its height), clear of them
    const double foot = first.top + (first.height - first.rows) / 2 + std::round(first.rows * 0.8) + 1.5;
    double y = foot;
    while (y - pitch >= box.y + 4)
        y -= pitch;
    std::vector<double> ruling;
    for (; y < box.Bottom() - 4; y += pitch)
        ruling.push_back(y);
    return ruling;
}

// A picture that a theme image replaces: translucent paper, with faint ruled lines where `ruled`, at the
// rows `ruling` gives where it gives any.
void Paper(Canvas& canvas, const Box& box, bool ruled, std::vector<double> ruling)
{
    canvas.VerticalGradient(box.x, box.y, box.w, box.h, WithAlpha(Named("mist"), 215),
                            WithAlpha(Named("teallight"), 70));
    if (!ruled)
        return;
    if (ruling.empty())
        for (double y = box.y + 12; y < box.Bottom() - 4; y += 14)
            ruling.push_back(y);
    for (const double y : ruling)
        canvas.Line(box.x + 6, y, box.Right() - 6, y, WithAlpha(Named("teal"), 90));
}

// One desktop icon: a tile with the glyph of the application the element names ("desktop_icon_settings").
// A clip much taller than wide holds its icon in its lowest rows, unless `levelWithRow`: its icon then
// stands in the clip's middle, as large as its width allows, level with the icons of its grid row.
void DesktopIcon(Canvas& canvas, const Box& box, const std::vector<std::string>& words, bool levelWithRow)
{
    static const std::pair<const char*, const char*> glyphs[] = {{"calls", "phone"},
                                                                 {"calendar", "clock"},
                                                                 {"log", "phone"},
                                                                 {"browser", "computer"},
                                                                 {"camera", "picture"},
                                                                 {"connectivity", "unplugged"},
                                                                 {"contacts", "hat"},
                                                                 {"phonebook", "hat"},
                                                                 {"myfriends", "eye"},
                                                                 {"entertainment", "palette"},
                                                                 {"filemanager", "folder"},
                                                                 {"fmradio", "note"},
                                                                 {"radio", "note"},
                                                                 {"internet", "computer"},
                                                                 {"location", "magnifier"},
                                                                 {"wap", "computer"},
                                                                 {"operatorwebpage", "wheel"},
                                                                 {"mediaplayer", "play"},
                                                                 {"media", "play"},
                                                                 {"messaging", "document"},
                                                                 {"organizer", "clock"},
                                                                 {"organiser", "clock"},
                                                                 {"settings", "wrench"}};
    static const char* const tones[] = {"teal", "green", "amber", "violet", "red", "slate"};
    const auto app = std::find(words.begin(), words.end(), "icon");
    const std::string name = app != words.end() && app + 1 != words.end() ? *(app + 1) : "";
    size_t k = 0;
    while (k < std::size(glyphs) && name != glyphs[k].first)
        ++k;
    const double h = box.h > box.w * 1.5 && !levelWithRow ? std::round(box.w * 0.68) : box.h;
    const double side = std::floor(std::min(box.w, h) * 0.86);
    const double x = std::round(box.x + (box.w - side) / 2),
                 y = std::round(box.Bottom() - h + (h - side) / 2);
    SymbolTile(canvas, x, y, side, tones[k % 6], k < std::size(glyphs) ? glyphs[k].second : "info");
}

// A single icon, as the selected tab or entry shows it.
void SingleIcon(Canvas& canvas, const Box& box, int variant)
{
    Tile(canvas, box, 1, variant);
}

// The desktop that shows one application at a time: its icon, large, in the middle of the screen's
// width and of the clip's height.
void LoneIcon(Canvas& canvas, const ClipRow& row, int variant)
{
    const double side = std::min({row.screenWidth * 0.4, row.height * 0.5, double(row.width)});
    const double cx = std::clamp(row.screenWidth / 2.0, row.x + side / 2, row.x + row.width - side / 2);
    Tile(canvas, {cx - side / 0.74 / 2, row.y + row.height / 2.0 - side / 0.74 / 2, side / 0.74, side / 0.74},
         3, variant);
}

// The desktop whose icons turn on a ring: the front one large in the middle, the others smaller and
// further back on either side, the furthest drawn first.
void Carousel(Canvas& canvas, const ClipRow& row, int variant)
{
    const double front = std::min(row.height * 0.6, row.width * 0.28), mid = row.x + row.width / 2.0;
    const double cy = row.y + row.height / 2.0;
    struct Place
    {
        double offset, scale;
        int index;
    };
    const Place places[] = {{-0.38, 0.5, 6}, {0.38, 0.5, 7}, {-0.22, 0.72, 4}, {0.22, 0.72, 5}, {0, 1, 3}};
    for (const Place& p : places)
    {
        const double cell = front * p.scale / 0.74;
        Tile(canvas,
             {mid + p.offset * row.width - cell / 2, cy - cell / 2 - (1 - p.scale) * front * 0.4, cell, cell},
             p.index, variant);
    }
}

// A row of icons across a tab strip.
void IconRow(Canvas& canvas, const Box& box, int variant)
{
    const int count = std::max(1, static_cast<int>(box.w / std::max(box.h, 1.0)));
    for (int i = 0; i < count; ++i)
        Tile(canvas, {box.x + box.w * i / count, box.y, box.w / count, box.h}, i + 3, variant);
}

// The icons of a screen's tab row that its selected tab stands on: one on each tab beside the selected one
// (whose icon is a picture of its own), none on a tab that the picture's ends cut narrower than it is high.
// False where the screen has no such row.
bool IconsBesideSelectedTab(Canvas& canvas, const ClipRow& row, const std::string& screen, const ClipSheet* masks,
                            int variant)
{
    const auto rows = MasksWhere(masks, row, [&](const auto& w)
                                 { return IsTab(w) && !IsSelectedTab(w) && OwnerBefore(w, "tab") == screen; });
    for (const ClipRow* tabs : rows)
    {
        const ClipRow* selected = SelectedTabOver(*masks, *tabs);
        if (!selected)
            continue;
        int index = 3;
        for (const auto& [left, right] : TabCells(*tabs, selected))
        {
            const int from = std::max(left, row.x), to = std::min(right, row.x + row.width);
            if (left != selected->x && to - from >= row.height)
                Tile(canvas, {double(from), double(row.y), double(to - from), double(row.height)}, index, variant);
            ++index;
        }
        return true;
    }
    return false;
}

// A faint pixel on each edge of the picture, so that its rectangle is its bounding box: the first pixel from
// a corner along the edge that no text of the screen stands on. (The picture's own coordinates: the box at
// 0, 0; the texts moved by -x, -y.)
void EdgeMarks(wxImage& image, const std::vector<Box>& texts, int x, int y)
{
    const int w = image.GetWidth(), h = image.GetHeight();
    const auto free = [&](int px, int py)
    {
        return std::none_of(texts.begin(), texts.end(),
                            [&](const Box& t) {
                                return px + x >= t.x - 1 && px + x < t.Right() + 1 && py + y >= t.y - 1 &&
                                       py + y < t.Bottom() + 1;
                            });
    };
    const auto mark = [&](int px, int py)
    {
        if (image.GetAlpha(px, py) == 0)
        {
            image.SetRGB(px, py, 255, 255, 255);
            image.SetAlpha(px, py, 48);
        }
    };
    const auto edge = [&](int px, int py, int dx, int dy, int count)
    {
        for (int k = 0; k < count; ++k, px += dx, py += dy)
            if (image.GetAlpha(px, py) != 0)
                return;
        px -= dx * count;
        py -= dy * count;
        for (int k = 0; k < count; ++k, px += dx, py += dy)
            if (free(px, py))
            {
                mark(px, py);
                return;
            }
        mark(px - dx * count, py - dy * count);
    };
    edge(0, 0, 1, 0, w);
    edge(0, h - 1, 1, 0, w);
    edge(0, 0, 0, 1, h);
    edge(w - 1, 0, 0, 1, h);
}

// A picture the phone colours itself (toolbars, panels, a spelling pop-up and its frame): a mid-grey shape
// whose alpha gives its strength, so the theme's colour shows through it.
void Colourised(Canvas& canvas, const Box& box, const std::vector<std::string>& words)
{
    const wxColour grey(128, 128, 128);
    const double r = std::min({box.w, box.h, 24.0}) * 0.25;
    if (HasWord(words, "frame"))
        canvas.RoundRect(box.x + 1, box.y + 1, box.w - 2, box.h - 2, r, wxTransparentColour,
                         wxTransparentColour, grey, 2.0);
    else if (HasWord(words, "highlight"))
        canvas.RoundRect(box.x, box.y, box.w, box.h, r, WithAlpha(grey, 240), WithAlpha(grey, 200));
    else
        canvas.RoundRect(box.x, box.y, box.w, box.h, r, WithAlpha(grey, 210), WithAlpha(grey, 150));
}

// The 4.9 messaging screens' toolbar is a solid bar along the foot of its clip, under its buttons, so the
// conversation's panels above it show; its title bar and the spelling pop-up are solid too, so their words
// read on the theme's colour and nothing shows through them (the pop-up wholly so: the toolbar's button lies
// under its foot).
void MessagingBar(Canvas& canvas, const Box& box, const std::vector<std::string>& words)
{
    const wxColour grey(128, 128, 128);
    const double footHeight = 50;
    const bool popup = HasWord(words, "spellpopup"), body = !HasWord(words, "title") && !popup;
    const Box bar = body ? Box{box.x, box.Bottom() - footHeight, box.w, footHeight} : box;
    canvas.RoundRect(bar.x, bar.y, bar.w, bar.h, 4, WithAlpha(grey, 255), WithAlpha(grey, popup ? 255 : 245));
}

bool IsMessagingBar(const ClipSheet* masks, const std::vector<std::string>& words)
{
    const bool sheet = masks && (masks->Family() == "zir_v49_240x320" || masks->Family() == "zir_v49_240x432");
    return sheet && !HasWord(words, "highlight") && (HasWord(words, "toolbar") || HasWord(words, "spellpopup")) &&
           !HasWord(words, "frame");
}

bool IsColourised(const std::vector<std::string>& words)
{
    for (const char* word : {"toolbar", "panel1", "panel2", "infopanel", "spellpopup"})
        if (HasWord(words, word))
            return true;
    return false;
}

// An illumination factor: an opaque grey picture whose brightness says how strongly each pixel lights up.
// A glow is brightest in the middle and fades to black at the edges; particles are soft sparks on black,
// none over the boxes of `clear`.
wxImage IlluminationFactor(const ClipRow& row, bool particles, const std::vector<Box>& clear)
{
    wxImage image(row.width, row.height);
    image.InitAlpha();
    const double cx = (row.width - 1) / 2.0, cy = (row.height - 1) / 2.0;
    std::vector<std::array<double, 3>> sparks; // x, y, radius
    const auto overText = [&](double x, double y, double r)
    {
        return std::any_of(clear.begin(), clear.end(),
                           [&](const Box& b)
                           {
                               return row.x + x + r + 2 > b.x && row.x + x - r - 2 < b.Right() &&
                                      row.y + y + r + 2 > b.y && row.y + y - r - 2 < b.Bottom();
                           });
    };
    for (unsigned k = 1; particles && sparks.size() < 24; ++k)
    {
        const unsigned h = k * 2654435761u;
        const double x = h % row.width, y = (h >> 12) % row.height, r = 3.0 + (h >> 24) % 6;
        if (!overText(x, y, r))
            sparks.push_back({x, y, r});
    }
    for (int y = 0; y < row.height; ++y)
        for (int x = 0; x < row.width; ++x)
        {
            double light = 0;
            if (!particles)
                light = std::pow(std::max(0.0, 1 - std::hypot((x - cx) / cx, (y - cy) / cy)), 1.5);
            for (const auto& [sx, sy, r] : sparks)
                light = std::max(light, 1 - std::hypot(x - sx, y - sy) / r);
            const auto grey = static_cast<unsigned char>(std::lround(255 * std::clamp(light, 0.0, 1.0)));
            image.SetRGB(x, y, grey, grey, grey);
            image.SetAlpha(x, y, 255);
        }
    return image;
}

// A piece of a scroll bar drawn from pictures: its track light, its thumb dark, the top and bottom pieces
// rounded at their ends.
void ScrollBarPart(Canvas& canvas, const Box& box, const std::vector<std::string>& words)
{
    const bool thumb = HasWord(words, "thumb");
    const wxColour fill = thumb ? Named("teal") : WithAlpha(Named("teallight"), 200);
    const double r = box.w / 2;
    const double top = HasWord(words, "top") ? box.y : box.y - r,
                 bottom = HasWord(words, "bottom") ? box.Bottom() : box.Bottom() + r;
    canvas.RoundRect(box.x, top, box.w, bottom - top, r, fill, fill);
}

// The first button of the 4.9 messaging toolbar, where the reading screen's highlight lies: the decor of the
// messaging screens marks it, and the writing screens' highlight holds it, clear of the message above.
std::optional<Box> ToolbarButton(const ClipRow& row)
{
    static const std::map<std::string, Box> buttons = {{"qvga49_msg1_decor", {7, 241, 39, 45}},
                                                       {"qvga49_msg2_decor", {7, 241, 39, 45}},
                                                       {"qvga49_msg3_decor", {7, 241, 39, 45}},
                                                       {"qvga49_msg3_toolbar_highlight", {7, 241, 39, 45}},
                                                       {"wqvga_msg2_decor", {7, 357, 39, 45}}};
    const auto it = buttons.find(row.name);
    return it == buttons.end() ? std::nullopt : std::optional<Box>(it->second);
}

// The dovin desktop's icon boxes differ in size and stand a few columns off their grid of three columns and
// four rows: its icons stand at one size, the one its lowest box (the entertainment icon's, 40 rows) holds,
// each in the middle of the grid's column and row nearest its box's middle.
Box DovinGridIconBox(const Box& whole)
{
    static const std::vector<double> columns = {47, 122, 196}, rows = {92, 146, 201, 256};
    const auto nearest = [](const std::vector<double>& middles, double at)
    {
        return *std::min_element(middles.begin(), middles.end(),
                                  [&](double a, double b) { return std::abs(a - at) < std::abs(b - at); });
    };
    const double side = 40; // DesktopIcon's tile fills 86 % of it: 34 rows
    const double x = nearest(columns, whole.x + whole.w / 2), y = nearest(rows, whole.y + whole.h / 2);
    return {x - side / 2, y - side / 2, side, side};
}

// The 4.9 desktops' icon boxes are of many sizes, those of the lowest row the largest: their icons stand at
// one size, the one the family's shortest box holds, on a grid of three columns and four rows one pitch
// apart that every box holds its icon on. The raised messaging icon keeps the size its box holds, as near
// the middle of its place on the grid as its box lets it stand.
std::optional<Box> Grid49IconBox(const ClipRow& row)
{
    struct Grid
    {
        const char* prefix;
        double firstRow, pitch, side;
    };
    static const Grid grids[] = {{"qvga49_desktop_icon_", 78, 54, 30},
                                 {"pelko_desktop_icon_", 76, 54, 30},
                                 {"wqvga_desktop_icon_", 104, 70, 34}};
    static const double columns[] = {46, 120, 194};
    const Box clip = BoxOf(row);
    const double middleX = clip.x + clip.w / 2, middleY = clip.y + clip.h / 2;
    for (const Grid& grid : grids)
    {
        const std::string prefix = grid.prefix;
        if (row.name.compare(0, prefix.size(), prefix) != 0)
            continue;
        const int line =
            std::clamp(static_cast<int>(std::lround((middleY - grid.firstRow) / grid.pitch)), 0, 3);
        const double x = *std::min_element(std::begin(columns), std::end(columns),
                                           [&](double a, double b)
                                           { return std::abs(a - middleX) < std::abs(b - middleX); });
        const double y = grid.firstRow + line * grid.pitch;
        if (row.name != prefix + "messaging")
        {
            // DesktopIcon's tile fills 86 % of the box
            const double box = std::ceil(grid.side / 0.86);
            return Box{x - box / 2, y - box / 2, box, box};
        }
        const double box = std::min(clip.w, clip.h);
        return Box{std::clamp(x - box / 2, clip.x, clip.Right() - box),
                   std::clamp(y - box / 2, clip.y, clip.Bottom() - box), box, box};
    }
    return std::nullopt;
}

// The qvga47 desktop's icon boxes are of many sizes: its icons stand at one size, the one its shortest box
// (the media player's, 30 rows) holds, in the middle of their boxes; the raised messaging icon keeps its
// box. The dovin and 4.9 desktops' stand on their grids.
Box EvenDesktopIconBox(const ClipRow& row, const Box& whole)
{
    const std::string grid = "qvga47_desktop_icon_", dovin = "dovin_desktop_icon_", small = "sq45_desktop_icon_";
    if (row.name.compare(0, small.size(), small) == 0)
    {
        // the small 4.5 desktop's boxes run from 19 to 25 rows: its icons stand at the one size the shortest
        // box holds, in the middle of their boxes
        const double side = 22; // DesktopIcon's tile fills 86 % of it: 18 rows
        return {whole.x + std::round((whole.w - side) / 2), whole.y + std::round((whole.h - side) / 2), side, side};
    }
    if (row.name.compare(0, dovin.size(), dovin) == 0 && row.name != dovin + "messaging")
        return DovinGridIconBox(whole);
    if (const std::optional<Box> box = Grid49IconBox(row))
        return *box;
    if (row.name.compare(0, grid.size(), grid) != 0 || row.name == grid + "messaging")
        return whole;
    const double side = 35; // DesktopIcon's tile fills 86 % of it: 30 rows
    return {whole.x + (whole.w - side) / 2, whole.y + (whole.h - side) / 2, side, side};
}

// The focus plate of the zir_v45_240x320 desktop: its clip reaches 9 rows below the raised messaging icon's
// box (given at 85,117 73x53), so the plate ends at the foot of that box and the icon stands on it.
std::optional<Box> FocusPlate(const ClipRow& row)
{
    // the small 4.5 desktop's plate (given at 34,53 60x43) would span three icons' widths: it stands as a
    // square around the messaging icon in the middle of its box (given at 49,64 28x21)
    if (row.name == "sq45_desktop_highlight_image")
        return Box{49, 60, 28, 28};
    // the 240x320 4.1 plate (given at 76,137 87x42) reaches 9 columns left of the ring around the raised
    // icon (given at 85,117 73x53) and 9 rows below it: it stands inside the ring and ends at its foot
    if (row.name == "qv41_desktop_highlight_image")
        return Box{88, 137, 73 - 6, 117 + 53 - 3 - 137};
    if (row.name != "dovin_desktop_highlight_image")
        return std::nullopt;
    const double iconBottom = 117 + 53;
    return Box{double(row.x), double(row.y), double(row.width), iconBottom - row.y};
}

// The pictures that are not a screen's ornament; false when the element is none of them.
bool DrawPicture(Canvas& canvas, const ClipRow& row, const std::string& element,
                 const std::vector<std::string>& words, const ClipSheet* masks, int variant)
{
    // the touch models' first menu tile keeps to its row's tiles, whatever its clip
    if (masks && IsS60(*masks) && element == "desktop_icon_vossel")
        return S60Shapes(canvas, row, element, *masks);
    const Box whole = BoxOf(row);
    const std::string& last = words.back();
    if (HasWord(words, "inputimage") || (words.size() == 2 && last == "image"))
        Paper(canvas, whole, !PlainPaper(masks), RulingUnderMessage(masks, row, element, whole));
    else if (HasWord(words, "highlight") && last == "image")
    {
        const Box plate = FocusPlate(row).value_or(whole);
        // the 240x320 4.1 plate fills only the lower rows of its ring: as a glow rising from the ring's foot,
        // without a top edge, it lights the icon from below rather than standing low in the ring
        const bool glow = row.name == "qv41_desktop_highlight_image";
        canvas.RoundRect(plate.x, plate.y, plate.w, plate.h, std::min(plate.w, plate.h) * 0.2,
                         WithAlpha(Named("amber"), glow ? 0 : 90), WithAlpha(Named("amber"), glow ? 110 : 40));
    }
    else if (words.front() == "desktop" && HasWord(words, "highlight"))
        HighlightRing(canvas, whole);
    else if ((HasWord(words, "highlight") || HasWord(words, "highlighted")) && HasWord(words, "decor"))
        SingleIcon(canvas, whole, variant);
    else if (IsMessagingBar(masks, words))
        MessagingBar(canvas, whole, words);
    else if (IsColourised(words))
        Colourised(canvas, HasWord(words, "highlight") ? ToolbarButton(row).value_or(whole) : whole, words);
    else if (HasWord(words, "single") && last == "icon")
        SingleIcon(canvas, whole, variant);
    else if (words.front() == "desktop" && HasWord(words, "single"))
        LoneIcon(canvas, row, variant);
    else if (words.front() == "desktop" && HasWord(words, "rotating"))
        Carousel(canvas, row, variant);
    else if (element == "rssi_icon" || element == "status_signal_strength_unlimited")
        SignalBars(canvas.Gc(), whole, IndicatorHalo(masks));
    else if (element == "battery_icon" || element == "status_batt_strength_unlimited")
        Battery(canvas.Gc(), whole, IndicatorHalo(masks));
    else if (words.front() == "desktop" && words.size() > 2 && words[1] == "icon")
        // the 4.9 240x320 grid's tall clips span their row of the grid, like the other clips of that row
        DesktopIcon(canvas, EvenDesktopIconBox(row, whole), words, masks && masks->Family() == "zir_v49_240x320");
    else if (HasWord(words, "magnifier") && last == "icon")
        DrawGlyph(canvas.Gc(), "magnifier", whole.x + 2, whole.y + 2, std::min(whole.w, whole.h) - 4, Named("slate"),
                  false);
    else if ((HasWord(words, "icons") || HasWord(words, "icon")) &&
             !(HasWord(words, "decor") && last == "icon"))
    {
        if (!IconsBesideSelectedTab(canvas, row, words.front(), masks, variant))
            IconRow(canvas, whole, variant);
    }
    else if (HasWord(words, "scrollbar"))
        ScrollBarPart(canvas, whole, words);
    else if (last == "cursor")
        canvas.FillRect(whole.x, whole.y, whole.w, whole.h, Named("ink"));
    else
        return false;
    return true;
}

// The glyphs of the texts a screen shows: its own texts, its soft-key labels and the texts its screens share.
std::vector<Box> TextsOfScreen(const ClipSheet* masks, const ClipRow& row, const std::string& screen)
{
    static const std::set<std::string> shared = {"softkey", "common", "lsk", "msk", "rsk", "sk", "statusbar"};
    std::vector<Box> texts;
    for (const ClipRow* text : MasksWhere(masks, row,
                                          [&](const auto& w)
                                          {
                                              // the screens of one kind share their texts ("msg2" shows the
                                              // toolbar of "msg1")
                                              return HasWord(w, screen) ||
                                                     WordStem(w.front()) == WordStem(screen) ||
                                                     shared.count(w.front()) || IsSoftKeyText(w);
                                          }))
    {
        const std::string prefix = masks->PrefixOf(*text), element = text->Element(prefix);
        const auto words = ElementWords(element);
        if (!HoldsGlyphs(*text) ||
            ClassifyMask(words, masks->Find(prefix + "_" + element + "_text") != nullptr) != MaskForm::Text ||
            HasStem(words, "shadow") || words.back() == "outline")
            continue;
        for (const SampleLine& line : SampleLines(*masks, *text, prefix))
            texts.push_back(
                {double(line.inkLeft), double(line.top), double(line.inkWidth), double(line.height)});
    }
    return texts;
}

// What a screen's ornament keeps clear of: the screen's texts and, on the zir_v45_240x320 sheet, the volume
// scale's steps, which stand where no text is.
std::vector<Box> ClearOf(const ClipSheet* masks, const ClipRow& row, const std::string& screen)
{
    std::vector<Box> boxes = TextsOfScreen(masks, row, screen);
    // a month view without lines between its weeks keeps its ornament off the whole grid, not only its days
    if (const MonthGrid* grid = masks ? masks->MonthOf(masks->PrefixOf(row)) : nullptr;
        grid && IsCalendar(screen) && DrawsNoWeekLines(*masks))
        boxes.push_back({grid->left, grid->top, 7 * grid->column, grid->Rows() * grid->row});
    if (masks && masks->Family() == "zir_v45_240x320")
        for (const ClipRow* steps : MasksWhere(masks, row, [&](const auto& w)
                                               { return HasWord(w, screen) && HasWord(w, "staples"); }))
            boxes.push_back(BoxOf(*steps));
    return boxes;
}

// A small ornament where a screen's decor has nothing of the screen to mark: three dots along the far end
// of its longer side, in the first place from its middle outwards that no text of the screen reaches;
// smaller dots, or dots across the shorter side, where the texts leave no room for them. None where no text
// leaves room at all.
void Ornament(Canvas& canvas, const Box& box, const std::vector<Box>& texts)
{
    const double largest = std::clamp(std::floor(std::min(box.w, box.h) / 3), 3.0, 6.0), margin = 2;
    const bool longTall = box.h > box.w;
    for (double d = largest; d >= 2; --d)
        for (const bool tall : {longTall, !longTall})
        {
            const double step = d * 1.6, length = 2 * step + d;
            const auto clear = [&](double along, double across)
            {
                const Box dots = tall ? Box{across - d / 2 - margin, along - length - margin, d + 2 * margin,
                                            length + 2 * margin}
                                      : Box{along - length - margin, across - d / 2 - margin,
                                            length + 2 * margin, d + 2 * margin};
                return std::none_of(texts.begin(), texts.end(),
                                    [&](const Box& t) {
                                        return dots.x < t.Right() && t.x < dots.Right() &&
                                               dots.y < t.Bottom() && t.y < dots.Bottom();
                                    });
            };
            const double end = (tall ? box.Bottom() : box.Right()) - 2,
                         start = (tall ? box.y : box.x) + length;
            const double low = (tall ? box.x : box.y) + d / 2 + 1,
                         high = (tall ? box.Right() : box.Bottom()) - d / 2 - 1;
            const double middle = tall ? box.x + box.w / 2 : box.y + box.h / 2;
            for (double along = end; along >= start; along -= 1)
                for (double offset = 0; middle - offset >= low || middle + offset <= high; offset += 1)
                    for (const double across : {middle + offset, middle - offset})
                        if (across >= low && across <= high && clear(along, across))
                        {
                            for (int k = 0; k < 3; ++k)
                            {
                                const double at = along - d / 2 - k * step;
                                canvas.Circle(tall ? across : at, tall ? at : across, d / 2,
                                              Named("teallight"), Named("teal"), Named("tealdark"));
                            }
                            return;
                        }
        }
    // texts over all of it: faint ruled lines under them, as on note paper
    for (const Box& t : texts)
    {
        const double y = t.Bottom();
        const bool free =
            std::none_of(texts.begin(), texts.end(),
                         [&](const Box& o)
                         { return o.y <= y && y < o.Bottom() && o.x < box.Right() && o.Right() > box.x; });
        if (free && y >= box.y && y < box.Bottom() && t.x < box.Right() && t.Right() > box.x)
            canvas.Line(box.x, y + 0.5, box.Right(), y + 0.5, WithAlpha(Named("teal"), 90));
    }
}

bool Blank(const wxImage& image)
{
    const unsigned char* alpha = image.GetAlpha();
    return !alpha || std::all_of(alpha, alpha + image.GetWidth() * image.GetHeight(),
                                 [](unsigned char a) { return a == 0; });
}

// The 4.9 desktops' soft-key decor lies under the bar's labels: a gloss over the bar's upper half, no icons.
bool GlossesSoftKeyBar(const ClipRow& row)
{
    static const std::set<std::string> glossed = {"qvga49_desktop_softkeys_decor",
                                                  "wqvga_desktop_softkeys_decor"};
    return glossed.count(row.name) > 0;
}

void SoftKeyGloss(Canvas& canvas, const Box& box)
{
    canvas.RoundRect(box.x, box.y, box.w, box.h / 2, box.h / 4, WithAlpha(*wxWHITE, 64),
                     WithAlpha(*wxWHITE, 16));
}

// A white symbol with a dark edge, clear on the highlight in any colours; a button without the highlight (the
// reading screen's) has a light plate of its own under the symbol, clear on the toolbar, pale or dark.
void ToolbarIcon(Canvas& canvas, const Box& button, const std::string& glyph, bool onHighlight)
{
    const double side = std::min(button.w, button.h) * 0.6;
    const double x = button.x + (button.w - side) / 2, y = button.y + (button.h - side) / 2;
    if (!onHighlight)
        canvas.RoundRect(button.x + 2, button.y + 2, button.w - 4, button.h - 4, 6, Named("teallight"),
                         Named("teallight"), Named("teal"), 1.0);
    DrawGlyph(canvas.Gc(), glyph, x + 1, y + 1, side, Named("tealdark"), false);
    DrawGlyph(canvas.Gc(), glyph, x, y, side, *wxWHITE, false);
}

// The illumination screen's mark: a lit bulb with short rays, in the middle of its decor.
void LightBulb(Canvas& canvas, const Box& box)
{
    const double r = std::min(box.w / 2 - 10, 14.0);
    const double cx = box.x + box.w / 2, cy = box.y + box.h / 2 - r / 2;
    for (int k = 0; k < 8; ++k)
    {
        const double a = k * M_PI / 4;
        canvas.Line(cx + std::cos(a) * (r + 3), cy + std::sin(a) * (r + 3), cx + std::cos(a) * (r + 8),
                    cy + std::sin(a) * (r + 8), Named("amber"), 2.0);
    }
    const double neck = r * 0.9;
    canvas.RoundRect(cx - neck / 2, cy + r * 0.6, neck, r * 1.1, 2, Named("slate"), Named("tealdark"),
                     Named("tealdark"));
    canvas.Circle(cx, cy, r, *wxWHITE, Named("amber"), Named("tealdark"), 1.5);
}

// The 240x320 (small-screen ones too) and 176x220 4.5 phones' progress window shows what it copies above its words.
bool ShowsCopyingFiles(const ClipSheet* masks)
{
    return masks && (masks->Family() == "zir_v45_240x320" || masks->Family() == "zir_v45_240x320S" ||
                     masks->Family() == "zir_v45_176x220");
}

// The progress note's picture: a page on its way from one folder to another, dots marking its path.
void CopyingFiles(Canvas& canvas, const Box& box)
{
    const double side = std::min(box.h * 0.5, 40.0), page = side * 0.7;
    const double top = std::round(box.y + (box.h - side) / 2 + side * 0.2);
    const double left = std::round(box.x + box.w / 2 - side * 1.9);
    const double right = std::round(box.x + box.w / 2 + side * 0.9);
    SymbolTile(canvas, left, top, side, "amber", "folder");
    SymbolTile(canvas, right, top, side, "amber", "folder");
    SymbolTile(canvas, std::round(box.x + box.w / 2 - page / 2), std::round(top - page * 0.55), page, "teal",
               "document");
    for (int k = 0; k < 3; ++k)
        canvas.Circle(box.x + box.w / 2 + (k - 1) * side * 0.45, top + side * 0.8, 2.0, Named("slate"),
                      Named("slate"));
}

// The 240x320 4.5 and 4.1 notes' mark above the ruled paper: a note pad with a pencil across it, in the
// band's rows above the note's first line.
bool MarksNotesWithPad(const ClipSheet* masks)
{
    static const std::set<std::string> families = {"zir_v45_240x320", "zir_v45_240x320S", "zir_v41_240x320"};
    return masks && families.count(masks->Family()) > 0;
}

void NotePad(Canvas& canvas, const ClipRow& row, const ClipSheet* masks)
{
    const Box box = BoxOf(row);
    double bottom = box.Bottom();
    const auto noteLines = [](const auto& w) { return w.front() == "input2" && IsListText(w); };
    for (const ClipRow* note : MasksWhere(masks, row, noteLines))
        bottom = std::min(bottom, note->y - 2.0);
    const double side = std::min(bottom - box.y - 2, 32.0);
    if (side < 12)
        return;
    const double x = std::round(box.x + box.w / 2 - side * 1.2), y = std::round(bottom - side);
    canvas.RoundRect(x, y, side * 0.8, side, 3, *wxWHITE, Named("mist"), Named("slate"));
    for (int k = 1; k <= 3; ++k)
        canvas.Line(x + side * 0.15, y + side * (0.15 + 0.2 * k), x + side * 0.65, y + side * (0.15 + 0.2 * k),
                    Named("teal"), 1.0);
    canvas.Line(x + side * 0.45, y + side * 0.85, x + side * 1.05, y + side * 0.15, Named("amber"), side * 0.16);
    canvas.Line(x + side * 0.45, y + side * 0.85, x + side * 0.52, y + side * 0.77, Named("ink"), side * 0.16);
}

// The 240x432 4.9 media list's decor marks the highlighted entry with a play sign before it, in the columns
// left of the entry's words.
void MediaPlayMark(Canvas& canvas, const ClipRow& row, const ClipSheet* masks)
{
    const ClipRow* entry = masks->Find("wqvga_media_highlight_text");
    const std::vector<SampleLine> lines =
        entry ? SampleLines(*masks, *entry, "wqvga") : std::vector<SampleLine>{};
    if (lines.empty())
        return;
    const SampleLine& line = lines.front();
    const double side = std::min(line.height - 3.0, 12.0);
    const double x = line.inkLeft - side - 4, y = line.top + (line.height - side) / 2;
    if (x >= row.x)
        DrawGlyph(canvas.Gc(), "play", x, y, side, Named("slate"), false);
}

// The 2.0 128x160 phones lay the pop-up window's title band over the screen's, in the same colour: a light
// rim inside the window's top edge, under its frame, sets the window off the screen's band in any colours.
void WindowTopRim(Canvas& canvas, const ClipRow& row, const ClipSheet* masks)
{
    const ClipRow* frame =
        masks ? FindRow(*masks, masks->PrefixOf(row), "popup_morelist_popup_frame") : nullptr;
    if (!frame || frame->y + 1 < row.y || frame->y + 1 >= row.y + row.height)
        return;
    const double y = frame->y + 1.5;
    canvas.Line(std::max<double>(row.x, frame->x + 1), y,
                std::min<double>(row.x + row.width, frame->x + frame->width - 1), y, WithAlpha(*wxWHITE, 190));
}

// What a screen's decor marks of the screen: the desktop's icons (a desktop whose icons are clips of their
// own, "desktop_decor_icon", adds none), tab icons, a message mark, list bullets or a calendar's grid lines.
void MarkScreen(Canvas& canvas, const ClipRow& row, const std::vector<std::string>& words,
                const ClipSheet* masks, int statusBottom, int variant, const ClipRow* focusRing)
{
    const std::string& screen = words.front();
    const bool tabScreen = IsTabScreen(screen, masks);
    if (GlossesSoftKeyBar(row))
        SoftKeyGloss(canvas, BoxOf(row));
    else if (const auto button = ToolbarButton(row))
        ToolbarIcon(canvas, *button, screen == "msg3" ? "insert" : "forward", screen != "msg1");
    else if (screen == "desktop" && words.back() != "icon")
    {
        const auto cells = IconGrid(canvas, row, std::max(row.y, statusBottom), masks, variant, focusRing);
        // the KV10 desktop has no focus clip of its own: its decor rings the middle icon
        if (masks && masks->Family() == "kv_v10_128x160" && cells.size() > 4)
        {
            const Box tile = TileBox(cells[4]);
            HighlightRing(canvas, {tile.x - 3, tile.y - 3, tile.w + 6, tile.h + 6});
        }
    }
    else if (tabScreen)
        TabIcons(canvas.Gc(), row, masks, OwnerBefore(words, "decor"));
    else if (screen == "double" || screen == "messaging")
        TitleMark(canvas.Gc(), row, screen, masks);
    else if (screen == "single" && row.width < 20)
        Bullets(canvas, row, screen, masks);
    else if (screen == "illumination")
        LightBulb(canvas, BoxOf(row));
    else if (screen == "progress" && ShowsCopyingFiles(masks))
        CopyingFiles(canvas, BoxOf(row));
    else if (screen == "input2" && MarksNotesWithPad(masks))
        NotePad(canvas, row, masks);
    else if (IsCalendar(screen) && masks && DrawsNoWeekLines(*masks) && masks->MonthOf(masks->PrefixOf(row)))
        MonthPager(canvas, row, *masks->MonthOf(masks->PrefixOf(row)), ClearOf(masks, row, screen));
    else if (IsCalendar(screen) && masks)
        CalendarGrid(canvas, row, *masks);
    else if (screen == "popup" && masks && masks->Family() == "zir_v20_128x160")
        WindowTopRim(canvas, row, masks);
}

// The band of the media list's highlighted entry (MediaHighlightBand), or nothing on another sheet.
std::optional<Box> MediaBandBox(const ClipSheet* masks)
{
    const MediaBand band = masks ? MediaHighlightBand(*masks) : MediaBand{};
    if (band.right <= band.left)
        return std::nullopt;
    return Box{double(band.left), double(band.top), double(band.right - band.left),
               double(band.bottom - band.top)};
}

wxImage Decor(const ClipRow& row, const std::string& element, const ClipSheet* masks, int variant,
              bool indicators, const ClipRow* focusRing)
{
    Canvas canvas(row.width, row.height, true);
    wxGraphicsContext& gc = canvas.Gc();
    gc.Translate(-row.x, -row.y);
    const auto words = ElementWords(element);
    const std::string& screen = words.front();
    const std::string& last = words.back();
    const Box whole = BoxOf(row);
    // a glow over a bar is a decor drawn with its alpha, not an illumination factor
    if (last == "glow" && HasWord(words, "upper"))
    {
        Colourised(canvas, whole, words);
        return canvas.TakeImage();
    }
    // the media list's sparks stand clear of its entries and of its highlighted entry's band
    if (last == "glow" || HasWord(words, "particle"))
    {
        std::vector<Box> clear;
        if (IsMediaListClip(row.name, "particle_alpha"))
            clear = TextsOfScreen(masks, row, "media");
        if (const auto band = MediaBandBox(masks); band && IsMediaListClip(row.name, "particle_alpha"))
            clear.push_back(*band);
        return IlluminationFactor(row, last != "glow", clear);
    }
    // the media list's highlight: a band that darkens whatever colour lies under the entry; on the 240x432
    // sheet a play sign before the entry's words as well
    if (const auto band = IsMediaListClip(row.name, "decor") ? MediaBandBox(masks) : std::nullopt)
    {
        const wxColour shade(0, 0, 0, 32);
        canvas.RoundRect(band->x, band->y, band->w, band->h, 3, shade, shade);
        if (row.name == "wqvga_media_decor")
            MediaPlayMark(canvas, row, masks);
        return canvas.TakeImage();
    }
    if (element == "background_image")
    {
        canvas.FillRect(row.x, row.y, row.width, row.height, *wxWHITE);
        return canvas.TakeImage();
    }
    if (DrawPicture(canvas, row, element, words, masks, variant))
        return canvas.TakeImage();
    if (row.height <= 4)
    {
        MiniIndicator(gc, whole);
        return canvas.TakeImage();
    }
    if (indicators && row.height <= 24 && row.width * 10 >= row.screenWidth * 6 && !HasWord(words, "tab"))
    {
        StatusStrip(gc, whole);
        return canvas.TakeImage();
    }
    const int statusBottom = StatusBottom(masks, row);
    const bool tabScreen = IsTabScreen(screen, masks);
    if (indicators && row.y + 4 < statusBottom && row.width * 10 >= row.screenWidth * 6 &&
        !(tabScreen && TabsAtTop(row, statusBottom, masks)))
    {
        const Box band{whole.x, whole.y, whole.w, double(statusBottom - row.y)};
        StatusStrip(gc, band, SignalBand(masks, band));
    }
    // a screen whose content is the decor's own picture, else the marks of the screen's own parts
    const bool screenPicture = DrawScreenShapes(canvas, row, words, masks);
    if (!screenPicture)
        MarkScreen(canvas, row, words, masks, statusBottom, variant, focusRing);
    wxImage image = canvas.TakeImage();
    if (screenPicture)
        DrawScreenWords(image, row, words, masks);
    if (!Blank(image))
        return image;
    Canvas ornament(row.width, row.height, true);
    ornament.Gc().Translate(-row.x, -row.y);
    Ornament(ornament, whole, ClearOf(masks, row, screen));
    return ornament.TakeImage();
}
} // namespace

wxImage DrawDecor(const ClipRow& row, const std::string& element, const ClipSheet* masks, int variant,
                  bool tight, bool indicators, const ClipRow* focusRing)
{
    wxImage image = Decor(row, element, masks, variant, indicators, focusRing);
    if (tight)
        EdgeMarks(image, TextsOfScreen(masks, row, ElementWords(element).front()), row.x, row.y);
    return image;
}
