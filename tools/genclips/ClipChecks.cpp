/*
 * Compares the parsed clip tables with the counts, sizes and rules stated beside them, and throws
 * ClipDataError at the first mismatch. CheckClipSheets drives the rest: the prefixes of all sheets
 * come first because the row checks build on them, then each sheet passes its row count, rows,
 * screens, packing, links and months in that order. The one piece of state carried from sheet to
 * sheet is the map of clip names seen so far. Packing is checked by running the packer again and
 * comparing results, while links are checked on rectangles whose right and bottom edges are
 * exclusive.
 */
#include "ClipChecks.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <tuple>

#include "SheetPacker.h"

namespace
{
// Tests against ASCII ranges and not the locale's idea of a letter, so an accented letter fails
// everywhere. The test for empty text is needed because all_of accepts an empty range.
bool IsWord(const std::string& text, bool underscores)
{
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [&](unsigned char c)
                                        {
                                            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                                   (c >= '0' && c <= '9') || (underscores && c == '_');
                                        });
}

std::string Rect(int x, int y, int w, int h)
{
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(w) + " x " +
           std::to_string(h) + ")";
}

// A prefix word may serve several families (their tables give it so); the clip names it begins stay unique
// over all tables, which CheckClipSheets checks.
void CheckPrefixes(const std::vector<ClipSheet>& sheets)
{
    // PrefixOf answers an empty string for "no match", so an empty prefix must not get past this
    // point. Barring underscores also leaves a clip name one possible prefix, the text before its
    // first underscore, whatever order the prefixes are listed in.
    for (const ClipSheet& sheet : sheets)
        for (const std::string& prefix : sheet.prefixes)
            if (!IsWord(prefix, false))
                throw ClipDataError(sheet.where,
                                    "prefix '" + prefix + "' is not one word of letters and digits");
}

void CheckRow(const ClipSheet& sheet, const ClipRow& row)
{
    if (!IsWord(row.name, true))
        throw ClipDataError(row.where, "clip name '" + row.name + "' is not letters, digits and underscores");
    // A name made of just the prefix and its underscore fails here too, since PrefixOf wants at
    // least one character behind them.
    if (sheet.PrefixOf(row).empty())
        throw ClipDataError(row.where, "clip name '" + row.name + "' does not begin with a prefix of " +
                                           sheet.name + " and an underscore");
    if (row.width < 1 || row.height < 1)
        throw ClipDataError(row.where, "clip '" + row.name + "' has no area");
    if (row.screenWidth < 1 || row.screenHeight < 1)
        throw ClipDataError(row.where, "clip '" + row.name + "' names no screen size");
    // Edges are exclusive: a clip at x 200 with width 40 fits a screen 240 wide, one at x 201 does
    // not.
    if (row.x + row.width > row.screenWidth || row.y + row.height > row.screenHeight)
        throw ClipDataError(row.where, "clip '" + row.name + "' " +
                                           Rect(row.x, row.y, row.width, row.height) + " reaches past its " +
                                           std::to_string(row.screenWidth) + " x " +
                                           std::to_string(row.screenHeight) + " screen");
}

std::string SizeText(int width, int height)
{
    return std::to_string(width) + " x " + std::to_string(height);
}

// A pictures entry stands for no single size, so it matches no row here; its rows are the ones
// that the other entries leave over.
bool OnScreen(const ScreenCount& screen, const ClipRow& row)
{
    return !screen.pictures && row.screenWidth == screen.width && row.screenHeight == screen.height;
}

// The rows cut from pictures of their own: those on none of the sheet's screen sizes.
void CheckPictures(const ClipSheet& sheet, const ScreenCount& pictures)
{
    // The set holds a size once however many rows share it: rows from pictures of 60 x 40, 60 x 40
    // and 80 x 40 count as 3 rows of 2 sizes.
    std::set<std::pair<int, int>> sizes;
    int rows = 0;
    for (const ClipRow& row : sheet.rows)
        if (std::none_of(sheet.screens.begin(), sheet.screens.end(),
                         [&](const ScreenCount& screen) { return OnScreen(screen, row); }))
        {
            ++rows;
            sizes.insert({row.screenWidth, row.screenHeight});
        }
    if (rows != pictures.rows || static_cast<int>(sizes.size()) != pictures.sizes)
        throw ClipDataError(sheet.where, "sheet " + sheet.name + " should have " +
                                             std::to_string(pictures.rows) + " rows cut from pictures of " +
                                             std::to_string(pictures.sizes) + " sizes, its file has " +
                                             std::to_string(rows) + " of " + std::to_string(sizes.size()));
}

// A pictures entry decides what becomes of rows that match no listed screen size: with one,
// CheckPictures counts them; without one, the first such row is an error.
void CheckScreens(const ClipSheet& sheet)
{
    const ScreenCount* pictures = nullptr;
    for (const ScreenCount& screen : sheet.screens)
    {
        if (screen.pictures)
        {
            pictures = &screen;
            continue;
        }
        const auto rows = std::count_if(sheet.rows.begin(), sheet.rows.end(),
                                        [&](const ClipRow& row) { return OnScreen(screen, row); });
        // A negative count switches the comparison off, so any number of rows of that size passes,
        // even none.
        if (screen.rows >= 0 && rows != screen.rows)
            throw ClipDataError(sheet.where, "sheet " + sheet.name + " should have " +
                                                 std::to_string(screen.rows) + " rows of the " +
                                                 SizeText(screen.width, screen.height) +
                                                 " screen, its file has " + std::to_string(rows));
    }
    if (pictures)
    {
        CheckPictures(sheet, *pictures);
        return;
    }
    for (const ClipRow& row : sheet.rows)
        if (std::none_of(sheet.screens.begin(), sheet.screens.end(),
                         [&](const ScreenCount& screen) { return OnScreen(screen, row); }))
            throw ClipDataError(row.where, "clip '" + row.name + "' belongs to a " +
                                               SizeText(row.screenWidth, row.screenHeight) +
                                               " screen that sheets.tsv does not give " + sheet.name);
}

// Comparing neighbours is enough, as both orders carry over from row to row. Widths 10, 10, 12
// pass, while 10, 12, 10 fail at the third row.
void CheckOrder(const ClipSheet& sheet)
{
    for (size_t i = 1; i < sheet.rows.size(); ++i)
    {
        const ClipRow& before = sheet.rows[i - 1];
        const ClipRow& row = sheet.rows[i];
        if (row.width < before.width)
            throw ClipDataError(row.where, "clip '" + row.name + "' is narrower than the row before it");
        if (sheet.columnCount > 0 && row.width == before.width && row.name <= before.name)
            throw ClipDataError(row.where, "clip '" + row.name +
                                               "' is as wide as the row before it and "
                                               "does not follow it in name order");
    }
}

// The order is checked before the packer runs, so a row in the wrong place is reported as such and
// not as a wrong sheet position.
void CheckPacking(const ClipSheet& sheet)
{
    CheckOrder(sheet);
    // The sizes go in by row order because slot i of the packing is compared with row i below;
    // sorting or skipping a row here would break that pairing.
    std::vector<PackedSize> sizes;
    for (const ClipRow& row : sheet.rows)
        sizes.push_back({row.width, row.height});
    const SheetPacking packing = sheet.columnCount > 0 ? PackSheetInColumns(sizes, sheet.columnCount)
                                                       : PackSheet(sizes, sheet.columnHeight);
    for (size_t i = 0; i < sheet.rows.size(); ++i)
    {
        const ClipRow& row = sheet.rows[i];
        const PackedSlot& slot = packing.slots[i];
        if (row.sheetX != slot.x || row.sheetY != slot.y)
            throw ClipDataError(row.where,
                                "clip '" + row.name + "' stands at (" + std::to_string(row.sheetX) + ", " +
                                    std::to_string(row.sheetY) + ") on the sheet, the packer puts it at (" +
                                    std::to_string(slot.x) + ", " + std::to_string(slot.y) + ")");
    }
    // Every clip can stand where the packer puts it while the stated sheet size is still wrong, so
    // the size needs a test of its own.
    if (packing.width != sheet.width || packing.height != sheet.height)
        throw ClipDataError(sheet.where, "sheet " + sheet.name + " packs to " +
                                             SizeText(packing.width, packing.height) + ", not " +
                                             SizeText(sheet.width, sheet.height));
    if (sheet.columnCount > 0)
    {
        const int best = BestColumnCount(sizes);
        if (best != sheet.columnCount)
            throw ClipDataError(sheet.where, "sheet " + sheet.name + " packs to a smaller sheet in " +
                                                 std::to_string(best) + " columns than in " +
                                                 std::to_string(sheet.columnCount));
    }
}

// A rectangle kept as edges instead of a size, so that link rules compare edges directly and a
// union is plain minimum and maximum.
struct Box
{
    int left = 0, top = 0, right = 0, bottom = 0; // right and bottom exclusive

    std::string Text() const { return Rect(left, top, right - left, bottom - top); }
};

Box BoxOf(const ClipRow& row)
{
    return {row.x, row.y, row.x + row.width, row.y + row.height};
}

// Gives the smallest box around all partners of the link. They are looked up on this sheet alone,
// so a link cannot name a clip of another sheet.
Box Partners(const ClipSheet& sheet, const ClipLink& link)
{
    Box box;
    for (size_t i = 0; i < link.partners.size(); ++i)
    {
        const ClipRow* partner = sheet.Find(link.partners[i]);
        if (!partner)
            throw ClipDataError(link.where, "the partner '" + link.partners[i] + "' of '" + link.clip +
                                                "' is no clip of " + sheet.name);
        const Box b = BoxOf(*partner);
        // The first partner replaces the default box instead of joining it; otherwise the corner
        // (0, 0) would belong to every union. Partners spanning x 10 to 20 and 15 to 40 give 10 to
        // 40.
        box = i == 0 ? b
                     : Box{std::min(box.left, b.left), std::min(box.top, b.top), std::max(box.right, b.right),
                           std::max(box.bottom, b.bottom)};
    }
    return box;
}

// The link's own clip must be on this sheet, as the result of Find is used without a null test.
// ReadLinks keeps to this by attaching a link to a sheet that has the clip.
void CheckLink(const ClipSheet& sheet, const ClipLink& link)
{
    const Box own = BoxOf(*sheet.Find(link.clip));
    const Box partners = Partners(sheet, link);
    switch (link.rule)
    {
    case LinkRule::Box:
    {
        // Both arrays and the names follow the order of the link's values: left, top, right,
        // bottom. With a partner's left edge at 20 and the value -2, the clip's left edge must be
        // 18; an edge marked ANY is free.
        const int ownEdges[] = {own.left, own.top, own.right, own.bottom};
        const int partnerEdges[] = {partners.left, partners.top, partners.right, partners.bottom};
        static const char* const names[] = {"left", "top", "right", "bottom"};
        for (int e = 0; e < 4; ++e)
            if (link.values[e] != ClipLink::ANY && ownEdges[e] != partnerEdges[e] + link.values[e])
                throw ClipDataError(link.where, "clip '" + link.clip + "' " + own.Text() + ": its " +
                                                    names[e] + " edge should be " +
                                                    std::to_string(partnerEdges[e] + link.values[e]) +
                                                    ", tied to " + partners.Text());
        return;
    }
    case LinkRule::Shadow:
        // For partners spanning (10, 10) to (30, 20), the clip must start no further in than (12,
        // 11) and reach at least (31, 21).
        if (own.left > partners.left + 2 || own.top > partners.top + 1 || own.right < partners.right + 1 ||
            own.bottom < partners.bottom + 1)
            throw ClipDataError(link.where, "clip '" + link.clip + "' " + own.Text() +
                                                " does not hold the shadow of " + partners.Text());
        return;
    case LinkRule::Inside:
        // Shared edges are allowed: a clip exactly as large as its partners' box passes.
        if (own.left < partners.left || own.top < partners.top || own.right > partners.right ||
            own.bottom > partners.bottom)
            throw ClipDataError(link.where, "clip '" + link.clip + "' " + own.Text() +
                                                " does not lie within " + partners.Text());
        return;
    case LinkRule::Centre:
        // Left plus right is twice the middle, which avoids halving odd numbers, so the tolerance
        // counts half pixels. A clip from 10 to 20 against partners from 8 to 23 compares 30 with
        // 31 and passes with a tolerance of 1. Only the horizontal middle is tested.
        if (std::abs((own.left + own.right) - (partners.left + partners.right)) > link.values[0])
            throw ClipDataError(link.where, "clip '" + link.clip + "' " + own.Text() + " is not centred on " +
                                                partners.Text());
        return;
    case LinkRule::Across:
        // The horizontal position is left free; only the size and the distance between the top
        // edges are fixed.
        if (own.right - own.left != partners.right - partners.left ||
            own.bottom - own.top != partners.bottom - partners.top ||
            own.top != partners.top + link.values[0])
            throw ClipDataError(link.where, "clip '" + link.clip + "' " + own.Text() +
                                                " should have the size of " + partners.Text() + " and lie " +
                                                std::to_string(link.values[0]) + " rows below it");
        return;
    }
}

// A month view's weeks lie on its family's screen (the main one, where a family has two).
void CheckMonth(const ClipSheet& sheet, const MonthGrid& grid)
{
    // The largest screen by area among the prefix's rows is taken. If this sheet has no row of the
    // prefix, the size stays 0 x 0 and the month view fails below.
    int width = 0, height = 0;
    for (const ClipRow& row : sheet.rows)
        if (sheet.PrefixOf(row) == grid.prefix && row.screenWidth * row.screenHeight > width * height)
            std::tie(width, height) = std::make_pair(row.screenWidth, row.screenHeight);
    if (grid.left + 7 * grid.column > width || grid.top + grid.Rows() * grid.row > height)
        throw ClipDataError(grid.where, "the month view of '" + grid.prefix + "' reaches past its " +
                                            SizeText(width, height) + " screen");
}
} // namespace

void CheckClipSheets(const std::vector<ClipSheet>& sheets)
{
    CheckPrefixes(sheets);
    // Spans all sheets, which makes clip names unique across tables. The pointers lead into the
    // caller's rows, which stay unchanged during the call.
    std::map<std::string, const ClipRow*> names;
    for (const ClipSheet& sheet : sheets)
    {
        if (static_cast<int>(sheet.rows.size()) != sheet.expectedRows)
            throw ClipDataError(sheet.where, "sheet " + sheet.name + " should have " +
                                                 std::to_string(sheet.expectedRows) + " rows, its file has " +
                                                 std::to_string(sheet.rows.size()));
        for (const ClipRow& row : sheet.rows)
        {
            CheckRow(sheet, row);
            // When the name is already there, emplace keeps the earlier entry, so the message can
            // say where it was first used.
            const auto [it, added] = names.emplace(row.name, &row);
            if (!added)
                throw ClipDataError(row.where, "clip name '" + row.name + "' is already used at " +
                                                   it->second->where.Text());
        }
        CheckScreens(sheet);
        CheckPacking(sheet);
        for (const ClipLink& link : sheet.links)
            CheckLink(sheet, link);
        for (const MonthGrid& grid : sheet.months)
            CheckMonth(sheet, grid);
    }
}
