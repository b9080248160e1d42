#pragma once

#include <vector>

// How the clips of one sprite sheet are packed. The clips stand in columns from the left, in table order;
// each column is filled from the top without gaps and starts at the right edge of the widest clip of the
// column before it. A column takes clips until its running height has reached the sheet's column height;
// the next clip opens a new column, so a column's last clip may reach past the column height. The sheet
// is exactly as large as the union of the rectangles.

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
    int width = 0;
    int height = 0;
};

SheetPacking PackSheet(const std::vector<PackedSize>& clips, int columnHeight);
