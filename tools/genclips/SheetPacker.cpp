/*
 * Runs both packing rules through one loop, Pack, with only the test that closes a column
 * differing between them. BestColumnCount tries each candidate count with a full layout and
 * compares areas. HeightsOfColumns and ColumnHeightRange work backwards from a finished packing to
 * the column heights that give it again, so they need the same clips in the same order as were
 * packed.
 */
#include "SheetPacker.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace
{
// Stacks the clips in columns; `full(running)` says whether a column of that height takes no more clips.
template <typename Full> SheetPacking Pack(const std::vector<PackedSize>& clips, Full full)
{
    SheetPacking packing;
    int columnLeft = 0;
    int columnWidth = 0;
    int running = 0;
    for (const PackedSize& clip : clips)
    {
        // Tested before placing a clip, so the one that fills a column stays in it: at column
        // height 10, heights 6, 6, 3 give columns of 12 and 3. A column still without height never
        // closes, whatever the limit.
        if (packing.columnStarts.empty() || (running > 0 && full(running)))
        {
            columnLeft += columnWidth;
            columnWidth = 0;
            running = 0;
            packing.columnStarts.push_back(columnLeft);
            packing.columnCounts.push_back(0);
        }
        packing.slots.push_back({columnLeft, running});
        ++packing.columnCounts.back();
        running += clip.height;
        columnWidth = std::max(columnWidth, clip.width);
        packing.width = std::max(packing.width, columnLeft + clip.width);
        packing.height = std::max(packing.height, running);
    }
    return packing;
}

long long TotalHeight(const std::vector<PackedSize>& clips)
{
    return std::accumulate(clips.begin(), clips.end(), 0LL,
                           [](long long sum, const PackedSize& clip) { return sum + clip.height; });
}
} // namespace

SheetPacking PackSheet(const std::vector<PackedSize>& clips, int columnHeight)
{
    return Pack(clips, [columnHeight](int running) { return running >= columnHeight; });
}

SheetPacking PackSheetInColumns(const std::vector<PackedSize>& clips, int columnCount)
{
    // running > total / k, in whole numbers
    const long long total = TotalHeight(clips);
    // Multiplying avoids a rounded limit: for total 10 and k 3, running 3 stays open (9) and 4
    // closes (12). 1LL widens the product before it can overflow int.
    return Pack(clips, [total, columnCount](int running) { return running * 1LL * columnCount > total; });
}

int BestColumnCount(const std::vector<PackedSize>& clips)
{
    int best = 1;
    long long bestArea = -1;
    for (int k = 1; k <= static_cast<int>(clips.size()); ++k)
    {
        const long long area = PackSheetInColumns(clips, k).Area();
        // Strictly less, so the smallest k wins a tie.
        if (bestArea < 0 || area < bestArea)
        {
            best = k;
            bestArea = area;
        }
    }
    return best;
}

std::vector<ColumnHeights> HeightsOfColumns(const std::vector<PackedSize>& clips, const SheetPacking& packing)
{
    std::vector<ColumnHeights> columns;
    size_t first = 0;
    for (const int count : packing.columnCounts)
    {
        ColumnHeights column;
        for (int i = 0; i < count; ++i)
        {
            column.beforeLast = column.whole;
            column.whole += clips[first + i].height;
        }
        columns.push_back(column);
        first += count;
    }
    return columns;
}

std::pair<int, int> ColumnHeightRange(const std::vector<ColumnHeights>& columns)
{
    int lowest = 1, highest = std::numeric_limits<int>::max();
    for (size_t c = 0; c < columns.size(); ++c)
    {
        lowest = std::max(lowest, columns[c].beforeLast + 1);
        // No clip follows the last column to show it was full, so it sets no upper bound. Columns
        // 6+6 and 3 give 7 to 12.
        if (c + 1 < columns.size())
            highest = std::min(highest, columns[c].whole);
    }
    return {lowest, highest};
}
