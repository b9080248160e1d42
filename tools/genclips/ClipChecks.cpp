#include "ClipChecks.h"

#include <algorithm>
#include <map>

#include "SheetPacker.h"

namespace
{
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

void CheckPrefixes(const std::vector<ClipSheet>& sheets)
{
    std::map<std::string, const ClipSheet*> owner; // prefix word -> first sheet that lists it
    for (const ClipSheet& sheet : sheets)
        for (const std::string& prefix : sheet.prefixes)
        {
            if (!IsWord(prefix, false))
                throw ClipDataError(sheet.where,
                                    "prefix '" + prefix + "' is not one word of letters and digits");
            const auto [it, added] = owner.emplace(prefix, &sheet);
            if (!added && it->second->Family() != sheet.Family())
                throw ClipDataError(sheet.where, "prefix '" + prefix + "' already belongs to the family of " +
                                                     it->second->name);
        }
}

void CheckRow(const ClipSheet& sheet, const ClipRow& row)
{
    if (!IsWord(row.name, true))
        throw ClipDataError(row.where, "clip name '" + row.name + "' is not letters, digits and underscores");
    if (sheet.PrefixOf(row).empty())
        throw ClipDataError(row.where, "clip name '" + row.name + "' does not begin with a prefix of " +
                                           sheet.name + " and an underscore");
    if (row.width < 1 || row.height < 1)
        throw ClipDataError(row.where, "clip '" + row.name + "' has no area");
    if (row.screenWidth < 1 || row.screenHeight < 1)
        throw ClipDataError(row.where, "clip '" + row.name + "' names no screen size");
    if (row.x + row.width > row.screenWidth || row.y + row.height > row.screenHeight)
        throw ClipDataError(row.where, "clip '" + row.name + "' " +
                                           Rect(row.x, row.y, row.width, row.height) + " reaches past its " +
                                           std::to_string(row.screenWidth) + " x " +
                                           std::to_string(row.screenHeight) + " screen");
}

void CheckPacking(const ClipSheet& sheet)
{
    std::vector<PackedSize> sizes;
    for (size_t i = 0; i < sheet.rows.size(); ++i)
    {
        const ClipRow& row = sheet.rows[i];
        if (i > 0 && row.width < sheet.rows[i - 1].width)
            throw ClipDataError(row.where, "clip '" + row.name + "' is narrower than the row before it");
        sizes.push_back({row.width, row.height});
    }
    const SheetPacking packing = PackSheet(sizes, sheet.columnHeight);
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
    if (packing.width != sheet.width || packing.height != sheet.height)
        throw ClipDataError(sheet.where,
                            "sheet " + sheet.name + " packs to " + std::to_string(packing.width) + " x " +
                                std::to_string(packing.height) + ", not " + std::to_string(sheet.width) +
                                " x " + std::to_string(sheet.height));
}

} // namespace

void CheckClipSheets(const std::vector<ClipSheet>& sheets)
{
    CheckPrefixes(sheets);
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
            const auto [it, added] = names.emplace(row.name, &row);
            if (!added)
                throw ClipDataError(row.where, "clip name '" + row.name + "' is already used at " +
                                                   it->second->where.Text());
        }
        CheckPacking(sheet);
    }
}
