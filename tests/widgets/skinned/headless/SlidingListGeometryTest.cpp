#include "widgets/skinned/SlidingListGeometry.h"

#include <gtest/gtest.h>

using namespace SlidingListGeometry;

namespace
{
// The combo button's list: 155 high, room for nine rows.
const wxSize LIST(119, 155);
} // namespace

TEST(SlidingListGeometry, TheTrackRunsBetweenTheArrows)
{
    EXPECT_EQ(TrackRect(LIST), wxRect(101, 18, 17, 119));
}

TEST(SlidingListGeometry, TheThumbShowsTheVisiblePartAndWhereItIs)
{
    const struct
    {
        int count, visible, top;
        wxRect thumb;
    } cases[] = {
        {20, 9, 0, {102, 19, 15, 52}},   // 117 x 9 / 20
        {20, 9, 11, {102, 84, 15, 52}},  // at the end
        {100, 9, 0, {102, 19, 15, 10}},  // 117 x 9 / 100 is 10 already
        {200, 9, 0, {102, 19, 15, 10}},  // 5, raised to the minimum
        {200, 9, 191, {102, 126, 15, 10}},
        {5, 5, 0, {102, 19, 15, 117}},   // nothing to scroll: the thumb fills the track
        {0, 0, 0, {102, 19, 15, 117}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ThumbRect(LIST, c.count, c.visible, c.top), c.thumb)
            << c.count << " items, " << c.visible << " rows, top " << c.top;
}

TEST(SlidingListGeometry, APageClickStopsAtTheEnds)
{
    const wxRect thumb(102, 50, 15, 52);
    EXPECT_EQ(PageTop(102, thumb, 20, 9, 8), 11) << "below the thumb: 8 + 9 would pass the end";
    EXPECT_EQ(PageTop(120, thumb, 40, 9, 8), 17);
    EXPECT_EQ(PageTop(40, thumb, 20, 9, 5), 0) << "above the thumb: 5 - 9 would pass the start";
    EXPECT_EQ(PageTop(40, thumb, 40, 9, 20), 11);
    EXPECT_EQ(PageTop(50, thumb, 20, 9, 5), -1) << "beside the thumb nothing happens";
    EXPECT_EQ(PageTop(101, thumb, 20, 9, 5), -1);
}

TEST(SlidingListGeometry, DraggingTheThumbMapsItsTravelOntoTheItems)
{
    // 20 items in 9 rows: the 52-pixel thumb travels 119 - 52 = 67 pixels over 11 positions.
    EXPECT_EQ(DragTop(154, 10, LIST, 52, 20, 9, 0), 11) << "to the bottom of the track and beyond";
    EXPECT_EQ(DragTop(0, 10, LIST, 52, 20, 9, 5), 0) << "above the track's top";
    EXPECT_EQ(DragTop(18 + 10 + 33, 10, LIST, 52, 20, 9, 0), 5) << "halfway: 33 x 11 / 67";
}

TEST(SlidingListGeometry, AThumbWithoutRoomToTravelKeepsTheTop)
{
    // 46 pixels high: the track is 10 pixels, exactly the thumb's minimum.
    EXPECT_EQ(DragTop(30, 0, wxSize(119, 46), 10, 20, 2, 3), 3);
}
