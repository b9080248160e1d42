#pragma once

#include <utility>
#include <vector>

// How the clips of one sprite sheet are packed. The clips stand in columns from the left, in table order;
// each column is filled from the top without gaps and starts at the right edge of the widest clip of the
// column before it. The sheet is exactly as large as the union of the rectangles.
//
// Two rules decide where a column ends:
// - by column height: a column takes clips until its running height has reached the column height; the
//   next clip opens a new column, so a column's last clip may reach past the column height;
// - by column count k: the column limit is the sum of all clip heights divided by k, and a new column is
//   begun before a clip when the current column already holds clips higher than that limit. A table packed
//   this way uses the k whose layout has the least area, the smallest k among equal areas.

struct PackedSize
{
    int width = 0;
    int height = 0;
};

struct PackedSlot
{
    int x = 0;
    int y = 0;
};

struct SheetPacking
{
    std::vector<PackedSlot> slots; // one per clip, in table order
    std::vector<int> columnStarts; // sheet x of each column
    std::vector<int> columnCounts; // clips in each column
    int width = 0;
    int height = 0;

    long long Area() const { return static_cast<long long>(width) * height; }
};

SheetPacking PackSheet(const std::vector<PackedSize>& clips, int columnHeight);
SheetPacking PackSheetInColumns(const std::vector<PackedSize>& clips, int columnCount);
// The column count from 1 to the number of clips whose layout has the least area (the smallest on a tie).
int BestColumnCount(const std::vector<PackedSize>& clips);

// What each column of a layout by column height holds: the height of its rows before the last one and of
// all its rows. A column height reproduces the layout exactly when it is above every column's height before
// its last row and at most every column's whole height but the last column's.
struct ColumnHeights
{
    int beforeLast = 0;
    int whole = 0;
};
std::vector<ColumnHeights> HeightsOfColumns(const std::vector<PackedSize>& clips, const SheetPacking& packing);
// The lowest and highest column heights that reproduce the packing's columns (lowest > highest: none).
std::pair<int, int> ColumnHeightRange(const std::vector<ColumnHeights>& columns);
