/*
 * Computes the scroll bar's rectangles and turns pointer positions into a first visible item, from
 * the arguments alone.
 */
#include "widgets/skinned/SlidingListGeometry.h"

#include <algorithm>

wxRect SlidingListGeometry::TrackRect(const wxSize& client)
{
    return wxRect(client.x - 18, ARROW_HEIGHT + 1, TRACK_WIDTH, client.y - 2 * ARROW_HEIGHT - 2);
}

wxRect SlidingListGeometry::ThumbRect(const wxSize& client, int count, int visible, int top)
{
    const int length = client.y - 2 * ARROW_HEIGHT - 4;
    // Returning here also keeps the divisor below from being zero.
    if (count - visible < 1)
        return wxRect(client.x - 17, ARROW_HEIGHT + 2, 15, length);
    // At client height 200, with 20 items and 5 rows, length is 162 and the thumb 40 high; top 15
    // puts it at y 141, ending at 181.
    const int height = std::max(length * visible / count, MIN_THUMB_HEIGHT);
    return wxRect(client.x - 17, ARROW_HEIGHT + 2 + (length - height) * top / (count - visible), 15, height);
}

int SlidingListGeometry::PageTop(int y, const wxRect& thumb, int count, int visible, int top)
{
    if (y < thumb.y)
        return top - visible >= 1 ? top - visible : 0;
    // With 20 items, 5 rows and top 12, a full page would give 17, so the result stops at 15.
    if (y >= thumb.y + thumb.height)
        return top + visible < count - visible ? top + visible : count - visible;
    return -1;
}

int SlidingListGeometry::DragTop(int y, int dragOffset, const wxSize& client, int thumbHeight, int count,
                                 int visible, int top)
{
    const int travel = (client.y - 2 * ARROW_HEIGHT - 2) - thumbHeight;
    if (travel <= 0)
        return top;
    const int position = std::max(y - dragOffset - (ARROW_HEIGHT + 1), 0);
    // Multiplying first keeps the fraction: position 62 of travel 124 with 15 hidden items gives
    // 7.
    return std::min(position, travel) * (count - visible) / travel;
}
