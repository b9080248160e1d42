/*
 * Paints tabs, volume steps, shadows, bevels, a head and shoulders and key symbols into the
 * ShapeGrid passed in, keeping nothing between calls. Tabs take two stages: columns are worked out
 * as [left, right) pairs, then DrawTabs paints them through DrawRounded. The step scales come in
 * two families that must each stay in step with themselves: DrawStaples and DrawScaleShadow repeat
 * the same arithmetic, while DrawStaplesShadow and DrawStaplesOnShadow share ShadowedStep. A
 * change to one side of a pair moves its steps off the other's.
 */
#include "MaskShapes.h"

#include "TextPlan.h"
#include "TextRaster.h"

#include <algorithm>
#include <cmath>

namespace
{
// How many columns a rounded corner of radius r cuts from its k-th row (0 the outermost).
int CornerCut(int r, int k)
{
    // Measured at the middle of the pixel row, so radius 4 cuts 2, 1, 0 and 0 pixels from its four
    // rows, and radius 1 cuts nothing.
    const double d = r - k - 0.5;
    return r - static_cast<int>(std::lround(std::sqrt(std::max(0.0, r * r - d * d))));
}

const int STEP_WIDTH = 13;
const int STEP_PITCH = 18;

int StepCount(int width)
{
    // The last step needs no gap after it, so n steps take 18n - 5 columns: a width of 103 holds
    // 6, a width of 102 only 5.
    return std::max(1, (width + STEP_PITCH - STEP_WIDTH) / STEP_PITCH);
}

// How many of the scale's steps a level from 0 to 1 fills.
int FilledSteps(int count, double level)
{
    return static_cast<int>(std::lround(count * level));
}
} // namespace

void DrawRounded(ShapeGrid& grid, int x, int y, int width, int height, bool bottomToo)
{
    grid.Fill(x, y, width, height);
    // A shorter side of 20 or more gets radius 4; one below 10 gets radius 1, which leaves the
    // corners square.
    const int r = std::clamp(std::min(width, height) / 5, 1, 4);
    if (std::min(width, height) < 4)
        return;
    for (int k = 0; k < r; ++k)
    {
        const int cut = CornerCut(r, k);
        for (int c = 0; c < cut; ++c)
        {
            grid.Set(x + c, y + k, false);
            grid.Set(x + width - 1 - c, y + k, false);
            if (bottomToo)
            {
                grid.Set(x + c, y + height - 1 - k, false);
                grid.Set(x + width - 1 - c, y + height - 1 - k, false);
            }
        }
    }
}

int TabCount(const ClipRow& row)
{
    // A row 240 wide and 24 high gives 240 / 52.8 = 4.5, rounded to 5 tabs.
    return std::clamp(static_cast<int>(std::lround(row.width / (row.height * 2.2))), 2, 5);
}

namespace
{
// The width of a row's tabs: its selected tab's, or, where that is too narrow to hold an icon as wide as the
// row is high, as wide as the row's tabs are on the phones whose selected tab holds one.
int TabWidth(const ClipRow& row, const ClipRow& selected)
{
    return std::max(selected.width, static_cast<int>(std::lround(row.height * 1.4)));
}
} // namespace

std::vector<std::pair<int, int>> TabCells(const ClipRow& row, const ClipRow* selected)
{
    std::vector<std::pair<int, int>> cells;
    const int end = row.x + row.width;
    // A selected tab that is empty or lies wholly beside the row's columns cannot anchor the tabs,
    // so the row is then divided evenly. The width check also keeps the steps of the loops below
    // above zero.
    if (selected && selected->width > 0 && selected->x < end && row.x < selected->x + selected->width)
    {
        const int width = TabWidth(row, *selected);
        // Half the extra width goes to each side. With a selected tab at 60, 20 wide, and tabs 28
        // wide, the anchor is 56; stepping left gives 28, then 0, where the cells begin for a row
        // at 0.
        int left = selected->x - (width - selected->width) / 2;
        while (left > row.x)
            left -= width;
        for (; left < end; left += width)
            cells.emplace_back(std::max(left, row.x), std::min(left + width, end));
        return cells;
    }
    const int count = TabCount(row);
    // Multiplying before dividing makes each tab end where the next begins and the last end at the
    // row's end: 100 columns in 3 tabs split at 33 and 66.
    for (int i = 0; i < count; ++i)
        cells.emplace_back(row.x + row.width * i / count, row.x + row.width * (i + 1) / count);
    return cells;
}

const ClipRow* SelectedTabOver(const ClipSheet& masks, const ClipRow& row)
{
    const std::string family = masks.Family();
    const bool zir3 = family.rfind("zir_v30_", 0) == 0 || family.rfind("zir_v31_", 0) == 0;
    if (!(IsZir4Family(masks) || zir3 || IsSmall45Sheet(masks) || family == "zir_v45_240x320") ||
        masks.tightBoxes)
        return nullptr;
    const std::string prefix = masks.PrefixOf(row), element = row.Element(prefix);
    // "tab_other", or "tabs_other" on the tab screen of the 128x160 4.5 sheet
    std::string owner;
    // The owner keeps everything up to and including the last such word, so the selected clip is
    // looked up under the same owner as the row.
    for (const char* word : {"tab_", "tabs_"})
        if (const size_t tab = element.rfind(word); tab != std::string::npos)
            owner = element.substr(0, tab + std::string(word).size());
    if (owner.empty())
        return nullptr;
    for (const char* word : {"active", "select", "selected"})
        if (const ClipRow* selected = masks.Find(prefix + "_" + owner + word))
            return selected;
    return nullptr;
}

std::vector<std::pair<int, int>> TabsBesideSelected(const ClipSheet& masks, const ClipRow& row)
{
    const std::string prefix = masks.PrefixOf(row);
    const std::string element = row.Element(prefix);
    const size_t tab = element.rfind("tab_");
    if (masks.Family().rfind("zir_v49_", 0) != 0 || tab == std::string::npos)
        return {};
    const std::string owner = element.substr(0, tab + 4);
    const ClipRow* selected = masks.Find(prefix + "_" + owner + "active");
    if (!selected)
        selected = masks.Find(prefix + "_" + owner + "select");
    if (!selected)
        return {};
    const int width = 40;
    // the tab screen of the 240x320 sheet shows three other tabs, whose icons its decor holds; the others two
    const size_t count = element.substr(tab + 4) == "other" && masks.Family() == "zir_v49_240x320" ? 3 : 2;
    const int rowEnd = row.x + row.width, selectedEnd = selected->x + selected->width;
    std::vector<std::pair<int, int>> cells;
    // Works outwards from the selected tab but inserts at the front, so the cells stay ordered
    // left to right. In a row at 0, 20 high, with the selected tab at 70, the cells are 30 to 70
    // and then 0 to 30, cut at the row's start.
    for (int right = selected->x; cells.size() < count && right - row.x >= row.height; right -= width)
        cells.insert(cells.begin(), {std::max(row.x, right - width), right});
    // The right side only gets what the left side has not used of the count, and starts one column
    // clear of the selected tab.
    for (int left = std::max(row.x, selectedEnd + 1); cells.size() < count && rowEnd - left >= row.height;
         left += width)
        cells.emplace_back(left, std::min(rowEnd, left + width));
    return cells;
}

void DrawTabs(ShapeGrid& grid, const ClipRow& row, const std::vector<std::pair<int, int>>& cells)
{
    // The gap comes off the right end of every tab but the last; tabs averaging under 8 columns
    // are too narrow to spare it.
    const int gap = row.width >= static_cast<int>(cells.size()) * 8 ? 1 : 0;
    for (size_t i = 0; i < cells.size(); ++i)
    {
        const int right = cells[i].second - (i + 1 < cells.size() ? gap : 0);
        DrawRounded(grid, cells[i].first, row.y, right - cells[i].first, row.height, false);
    }
}

void DrawTabRow(ShapeGrid& grid, const ClipRow& row, const ClipRow* selected, bool dropCutEnd, bool dropSlivers)
{
    auto cells = TabCells(row, selected);
    // Measured against the selected tab's own width, not the widened one: beside a selected tab of
    // 40, a last tab of 19 columns goes and one of 20 stays. Each drop checks the size again, so
    // one tab is always left.
    if (dropCutEnd && selected && cells.size() > 1 &&
        2 * (cells.back().second - cells.back().first) < selected->width)
        cells.pop_back();
    const auto sliver = [&](const std::pair<int, int>& cell) { return cell.second - cell.first < row.height; };
    if (dropSlivers && selected && cells.size() > 1 && sliver(cells.back()))
        cells.pop_back();
    if (dropSlivers && selected && cells.size() > 1 && sliver(cells.front()))
        cells.erase(cells.begin());
    DrawTabs(grid, row, cells);
}

void DrawStaples(ShapeGrid& grid, const ClipRow& row, double level)
{
    // Positions and heights come from the full count, so lowering the level removes steps from the
    // right without moving the others. A clip of 103 by 50 has steps at 0, 18, 36 and so on, 10,
    // 18, 26, 34, 42 and 50 high. A single step takes the whole height, which also avoids dividing
    // by count - 1 = 0.
    const int count = StepCount(row.width);
    const int lowest = std::max(1, row.height / 5);
    for (int i = 0; i < FilledSteps(count, level); ++i)
    {
        const int height = count > 1 ? lowest + (row.height - lowest) * i / (count - 1) : row.height;
        const int left = count > 1 ? row.x + (row.width - STEP_WIDTH) * i / (count - 1) : row.x;
        grid.Fill(left, row.y + row.height - height, std::min(STEP_WIDTH, row.width), height);
    }
}

namespace
{
const int SHADOW_STEPS = 6;

// Step i of the scale whose shadow fills the clip: its columns and rows, above the shadow's bottom row.
struct Step
{
    int left = 0;
    int width = 0;
    int top = 0;
    int bottom = 0; // the row of the shadows of the steps' bottoms
};

Step ShadowedStep(const ClipRow& shadow, int i)
{
    const int count = SHADOW_STEPS;
    // The 1 added to the divisor is the column kept for the last step's shadow: a shadow 104 wide
    // gives steps of 13 at a pitch of 18. The height likewise gives up its bottom row.
    const int width =
        std::max(2, shadow.width * STEP_WIDTH / (STEP_PITCH * (count - 1) + STEP_WIDTH + 1));
    const int bottom = shadow.y + shadow.height - 1;
    const int lowest = std::max(1, (shadow.height - 1) / 11);
    const int height = lowest + (shadow.height - 1 - lowest) * i / (count - 1);
    return {shadow.x + (shadow.width - 1 - width) * i / (count - 1), width, bottom - height, bottom};
}
} // namespace

void DrawStaplesShadow(ShapeGrid& grid, const ClipRow& row)
{
    for (int i = 0; i < SHADOW_STEPS; ++i)
    {
        const Step step = ShadowedStep(row, i);
        grid.Fill(step.left + step.width, step.top, 1, step.bottom - step.top + 1); // right side, one row lower
        grid.Fill(step.left, step.bottom, step.width + 1, 1);                       // bottom, one column further
    }
}

void DrawStaplesOnShadow(ShapeGrid& grid, const ClipRow& row, const ClipRow& shadow)
{
    for (int i = 0; i < SHADOW_STEPS; ++i)
    {
        const Step step = ShadowedStep(shadow, i);
        // Steps are drawn whole or not at all. Left edges and heights never fall as i grows, so
        // the steps drawn are an unbroken run from the lowest.
        if (step.left + step.width <= row.x + row.width && step.top >= row.y)
            grid.Fill(step.left, step.top, step.width, step.bottom - step.top);
    }
}

void DrawScaleShadow(ShapeGrid& grid, const ClipRow& row, const ClipRow& staples, double level)
{
    const int count = StepCount(staples.width);
    // The lambdas below divide by count - 1, so a single step gets no shadow.
    if (count < 2)
        return;
    const int lowest = std::max(1, staples.height / 5), bottom = staples.y + staples.height;
    const int width = std::min(STEP_WIDTH, staples.width);
    const auto left = [&](int i) { return staples.x + (staples.width - STEP_WIDTH) * i / (count - 1); };
    const auto height = [&](int i) { return lowest + (staples.height - lowest) * i / (count - 1); };
    const int filled = FilledSteps(count, level);
    for (int i = 0; i < filled; ++i)
    {
        grid.Fill(left(i) + width, bottom - height(i) + 1, 1, height(i)); // right side, one row lower
        grid.Fill(left(i) + 1, bottom, width, 1);                         // bottom, one column further
    }
    // a step the level does not reach: its outline where its shadow would stand
    for (int i = filled; i < count; ++i)
    {
        // A solid block with its inside cleared leaves a frame one pixel thick.
        grid.Fill(left(i) + 1, bottom - height(i) + 1, width, height(i));
        grid.Fill(left(i) + 2, bottom - height(i) + 2, width - 2, height(i) - 2, false);
    }
    // The lambdas run on past the scale's last step: for staples of 103 by 50, step 6 stands at
    // column 108 and is 58 high. The left edge moves at least 18 columns each time, so the loop
    // ends at the row's right end if not at its top.
    for (int i = count; left(i) + width <= row.x + row.width && bottom - height(i) >= row.y; ++i)
    {
        grid.Fill(left(i), bottom - height(i), width, height(i));
        grid.Fill(left(i) + 1, bottom - height(i) + 1, width - 2, height(i) - 2, false);
    }
}

void DrawBevel(ShapeGrid& grid, const ClipRow& row, bool high)
{
    // Two pixels thick from a shorter side of 32, otherwise one.
    const int thickness = std::clamp(std::min(row.width, row.height) / 16, 1, 2);
    if (high)
    {
        grid.Fill(row.x, row.y, row.width, thickness);
        grid.Fill(row.x, row.y, thickness, row.height);
    }
    else
    {
        grid.Fill(row.x, row.y + row.height - thickness, row.width, thickness);
        grid.Fill(row.x + row.width - thickness, row.y, thickness, row.height);
    }
}

void DrawSilhouette(ShapeGrid& grid, int x, int y, int width, int height)
{
    const int side = std::min(width, height);
    // The figure is laid out in the largest square centred in the rectangle. For a side of 100 the
    // head is a circle from 10 to 54 and the shoulders the upper half of an ellipse from 55 to
    // 100, so a thin gap parts them.
    const double cx = x + width / 2.0, top = y + (height - side) / 2.0;
    const double head = side * 0.22, headY = top + side * 0.32;
    const double shoulders = side * 0.42, shouldersY = top + side;
    for (int py = y; py < y + height; ++py)
        for (int px = x; px < x + width; ++px)
        {
            // Pixels are tested at their middles; dx is relative to the centre line, but dy is
            // still a screen row, from which each shape takes its own centre.
            const double dx = px + 0.5 - cx, dy = py + 0.5;
            const bool inHead = dx * dx + (dy - headY) * (dy - headY) <= head * head;
            const double sy = (dy - shouldersY) / (side * 0.45);
            const bool inBody = dy <= shouldersY && dx * dx / (shoulders * shoulders) + sy * sy <= 1.0;
            if (inHead || inBody)
                grid.Set(px, py);
        }
}

void DrawKeySymbols(ShapeGrid& grid, const ClipRow& row, int count, int pitch, int firstCentre,
                    const std::vector<std::string>& symbols)
{
    // A symbol list shorter than the count leaves the remaining keys blank.
    for (int k = 0; k < count && k < static_cast<int>(symbols.size()); ++k)
    {
        const ShapeGrid glyphs = RasterLine(symbols[k], std::min(row.height, 14), true);
        // Columns come only from firstCentre and pitch, not from the row's width: with a first
        // centre of 20 and a pitch of 40, glyphs 9 wide start at 16, 56 and so on.
        const int left = firstCentre + k * pitch - glyphs.Width() / 2;
        grid.Paint(glyphs, left, row.y + (row.height - glyphs.Height()) / 2);
    }
}
