#include "SheetPacker.h"

#include <algorithm>

SheetPacking PackSheet(const std::vector<PackedSize>& clips, int columnHeight)
{
    SheetPacking packing;
    int columnLeft = 0;
    int columnWidth = 0;
    int running = 0;
    for (const PackedSize& clip : clips)
    {
        if (running > 0 && running >= columnHeight)
        {
            columnLeft += columnWidth;
            columnWidth = 0;
            running = 0;
        }
        packing.slots.push_back({columnLeft, running});
        running += clip.height;
        columnWidth = std::max(columnWidth, clip.width);
        packing.width = std::max(packing.width, columnLeft + clip.width);
        packing.height = std::max(packing.height, running);
    }
    return packing;
}
