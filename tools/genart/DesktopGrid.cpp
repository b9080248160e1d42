/*
 * Works out where a desktop's icons go by reading the bars, title and focus ring out of the clip
 * sheets. DesktopTiles looks up the decor and its ring and hands them, with the status bar's
 * bottom, to DesktopCells. That narrows the area between title and soft keys and divides it into
 * cells, which TileBox then shrinks to squares. Nothing is kept between calls, and clips made for
 * another screen size are passed over.
 */
#include "DesktopGrid.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "SampleText.h"

namespace
{
bool SameScreen(const ClipRow& a, const ClipRow& b)
{
    return a.screenWidth == b.screenWidth && a.screenHeight == b.screenHeight;
}

// The rows of a desktop's icon grid that stands on its given focus ring: the ring's row, a row above it
// where one fits between the area's top and the ring, as close as that needs (the icons a little smaller),
// and rows below it while they fit; answers the rows' middles and their pitch.
std::pair<std::vector<double>, double> RowsOnRing(const ArtBox& area, const ArtBox& ring)
{
    const double middle = ring.y + ring.h / 2;
    // Uses the same 0.74 and rounding down as TileBox, so the fit is tested on a square at least
    // as large as the one cut later. Change the two together.
    const auto halfTile = [&](double pitch) { return std::floor(std::min(ring.w, pitch) * 0.74) / 2; };
    double pitch = ring.h;
    bool above = false;
    // A smaller pitch draws the upper row down from the area's top until its square fits, stopping
    // at three quarters of the ring's height. With area.y 2 and a 40 by 40 ring at y 30, pitch 40
    // would start the square at -4.5, while pitch 35 gives 50 - 35 - 12.5 = 2.5 and is taken.
    for (double p = std::floor(ring.h); p >= ring.h * 3 / 4 && !above; --p)
        if (middle - p - halfTile(p) >= area.y && middle - p + halfTile(p) <= ring.y)
        {
            pitch = p;
            above = true;
        }
    std::vector<double> rows;
    if (above)
        rows.push_back(middle - pitch);
    // The row above counts towards the limit of four, and a reduced pitch applies below the ring
    // too.
    for (double y = middle; y + halfTile(pitch) <= area.y + area.h && rows.size() < 4; y += pitch)
        rows.push_back(y);
    return {rows, pitch};
}
} // namespace

int SoftKeyBarTop(const ClipSheet* masks, const ClipRow& row)
{
    int top = row.screenHeight;
    if (masks)
        for (const ClipRow& bar : masks->rows)
        {
            const auto words = ElementWords(bar.Element(masks->PrefixOf(bar)));
            // back() needs a non-empty list, which the HasWord test before it ensures.
            if (SameScreen(bar, row) && HasWord(words, "softkeys") && words.back() == "image" &&
                bar.width == bar.screenWidth && bar.y + bar.height == bar.screenHeight)
                top = std::min(top, bar.y);
        }
    return top;
}

int StatusBottom(const ClipSheet* masks, const ClipRow& row)
{
    if (masks)
        for (const ClipRow& bar : masks->rows)
            if (SameScreen(bar, row) && bar.y == 0 &&
                HasWord(ElementWords(bar.Element(masks->PrefixOf(bar))), "statusbar"))
                return bar.height;
    // A height of 240 gives 20 and 128 gives 11; 320 gives 27, which is cut to 24.
    return std::clamp(static_cast<int>(std::lround(row.screenHeight * 0.085)), 11, 24);
}

ArtBox TileBox(const ArtBox& cell)
{
    // A 40 by 36 cell gets a side of 26, set in by 7 and 5.
    const double side = std::floor(std::min(cell.w, cell.h) * 0.74);
    return {std::round(cell.x + (cell.w - side) / 2), std::round(cell.y + (cell.h - side) / 2), side, side};
}

std::vector<ArtBox> DesktopCells(const ClipRow& row, int top, const ClipSheet* masks, const ClipRow* ring)
{
    if (masks)
        for (const ClipRow& title : masks->rows)
        {
            const auto w = ElementWords(title.Element(masks->PrefixOf(title)));
            // Only a title that ends in the upper half of the decor moves the top down.
            if (SameScreen(title, row) && w.front() == "desktop" && HasWord(w, "title") &&
                title.y + title.height < row.y + row.height / 2)
                top = std::max(top, title.y + title.height);
        }
    const int bottom = std::min(row.y + row.height, SoftKeyBarTop(masks, row));
    const ArtBox area{row.x + 2.0, top + 2.0, row.width - 4.0, bottom - top - 4.0};
    if (area.w < 12 || area.h < 12)
        return {};
    const int columns = 3;
    std::vector<ArtBox> cells;
    if (ring)
    {
        const ArtBox focus{double(ring->x), double(ring->y), double(ring->width), double(ring->height)};
        const auto [middles, pitch] = RowsOnRing(area, focus);
        // columns the ring's width apart, or closer where three of those would not fit the screen
        const double width = std::min(focus.w, area.w / columns), middle = focus.x + focus.w / 2;
        // With c - 1.5 the middle column reaches half a width to either side of the ring's centre.
        for (size_t r = 0; r < middles.size(); ++r)
            for (int c = 0; c < columns; ++c)
                cells.push_back({middle + (c - 1.5) * width, middles[r] - pitch / 2, width, pitch});
        return cells;
    }
    // An area of 172 by 160 has columns 57.3 wide, and 160 / 57.3 rounds to 3 rows.
    const int rows = std::clamp(static_cast<int>(std::lround(area.h / (area.w / columns))), 1, 4);
    const double cellW = area.w / columns, cellH = area.h / rows;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            cells.push_back({area.x + c * cellW, area.y + r * cellH, cellW, cellH});
    return cells;
}

std::vector<ArtBox> DesktopTiles(const ClipSheet& images, const ClipSheet& masks, const ClipRow& screen)
{
    std::vector<ArtBox> tiles;
    const ClipRow* decor = images.prefixes.empty() ? nullptr
                                                   : images.Find(images.prefixes.front() + "_desktop_decor");
    if (!decor || !SameScreen(*decor, screen))
        return tiles;
    // Without a ring this is null, and DesktopCells falls back to the even grid.
    const ClipRow* ring = images.Find(images.prefixes.front() + "_desktop_decor_highlight");
    for (const ArtBox& cell :
         DesktopCells(*decor, std::max(decor->y, StatusBottom(&masks, *decor)), &masks, ring))
        tiles.push_back(TileBox(cell));
    return tiles;
}
