// clipfill: shows how a sheet packed by column height stands, for authoring rows that must reproduce given
// columns. The validator (genclips) decides; this only proposes.
//
//   clipfill DATA_FOLDER SHEET [LOWEST HIGHEST]
//
// Prints each column's start, rows, height before its last row and whole height, and the column heights
// that reproduce the layout. Given the range of column heights a table states, it says by how much the
// rows of each column must shrink or grow for every height of that range, and no other, to reproduce it.
#include <iostream>
#include <string>

#include "ClipData.h"
#include "SheetPacker.h"

namespace
{
void Propose(const std::vector<ColumnHeights>& columns, int lowest, int highest)
{
    const auto [low, high] = ColumnHeightRange(columns);
    bool lowSet = false, highSet = false;
    for (size_t c = 0; c < columns.size(); ++c)
    {
        const bool last = c + 1 == columns.size();
        if (columns[c].beforeLast >= lowest)
            std::cout << "column " << c << ": its rows before the last must lose "
                      << columns[c].beforeLast - lowest + 1 << " rows of height\n";
        if (!last && columns[c].whole < highest)
            std::cout << "column " << c << ": must gain " << highest - columns[c].whole
                      << " rows of height (its last row, or any)\n";
        lowSet = lowSet || columns[c].beforeLast == lowest - 1;
        highSet = highSet || (!last && columns[c].whole == highest);
    }
    if (low < lowest && !lowSet)
        std::cout << "no column holds " << lowest - 1
                  << " rows of height before its last row: one must, for the range to begin at " << lowest << "\n";
    if (high > highest && !highSet)
        std::cout << "no column but the last is " << highest
                  << " high: one must, for the range to end at " << highest << "\n";
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 5)
    {
        std::cerr << "usage: clipfill DATA_FOLDER SHEET [LOWEST HIGHEST]\n";
        return 2;
    }
    try
    {
        const std::vector<ClipSheet> sheets = ReadClipSheets(argv[1]);
        const ClipSheet* sheet = FindSheet(sheets, argv[2]);
        if (!sheet || sheet->columnCount > 0)
        {
            std::cerr << "clipfill: " << argv[2] << " is no sheet packed by column height\n";
            return 1;
        }
        std::vector<PackedSize> sizes;
        for (const ClipRow& row : sheet->rows)
            sizes.push_back({row.width, row.height});
        const SheetPacking packing = PackSheet(sizes, sheet->columnHeight);
        const std::vector<ColumnHeights> columns = HeightsOfColumns(sizes, packing);
        for (size_t c = 0; c < columns.size(); ++c)
            std::cout << "column " << c << " at x " << packing.columnStarts[c] << ": " << packing.columnCounts[c]
                      << " rows, " << columns[c].beforeLast << " before the last, " << columns[c].whole
                      << " in all\n";
        const auto [low, high] = ColumnHeightRange(columns);
        std::cout << "sheet " << packing.width << " x " << packing.height << "; column heights " << low << " to "
                  << high << " reproduce it\n";
        if (argc == 5)
            Propose(columns, std::stoi(argv[3]), std::stoi(argv[4]));
        return 0;
    }
    catch (const std::exception& e)
    {
        std::cerr << "clipfill: " << e.what() << "\n";
        return 1;
    }
}
