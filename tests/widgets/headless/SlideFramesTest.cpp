/*
 * Checks the offsets a sliding panel passes through, for moves to the left and to the right, and
 * that the last frame lands exactly on the target whatever the width.
 */
#include "widgets/TabbedPanel.h"

#include <gtest/gtest.h>

namespace
{
TEST(SlideFrames, SevenHundredPixelsTakeTwentyOneFrames)
{
    const std::vector<int> fromRight = CTabbedPanel::SlideFrames(0, 700 / 20, 700, false);
    ASSERT_EQ(fromRight.size(), 21u);
    EXPECT_EQ(fromRight.front(), -35);
    EXPECT_EQ(fromRight[19], -700) << "the 20th frame arrives";
    EXPECT_EQ(fromRight[20], -700) << "the 21st repeats it";

    const std::vector<int> fromLeft = CTabbedPanel::SlideFrames(-700, 35, 700, true);
    ASSERT_EQ(fromLeft.size(), 21u);
    EXPECT_EQ(fromLeft.front(), -665);
    EXPECT_EQ(fromLeft[19], 0);
    EXPECT_EQ(fromLeft[20], 0);
}

TEST(SlideFrames, UnevenAndTinyWidthsStillArrive)
{
    // Twenty steps of 35 reach only -700, so the 21st frame covers the last 10 pixels and stops at
    // -710 instead of -735.
    const std::vector<int> uneven = CTabbedPanel::SlideFrames(0, 710 / 20, 710, false);
    EXPECT_EQ(uneven.back(), -710);
    EXPECT_EQ(uneven.size(), 21u);

    // Below 20 pixels the step would be 0; the slide still ends.
    const std::vector<int> tiny = CTabbedPanel::SlideFrames(0, 10 / 20, 10, false);
    // The step 10 / 20 = 0 is raised to 1: ten frames reach -10 and the eleventh repeats it.
    EXPECT_EQ(tiny.back(), -10);
    EXPECT_EQ(tiny.size(), 11u);
    EXPECT_EQ(CTabbedPanel::SlideFrames(0, 0, 0, false), std::vector<int>{0}) << "at least one frame";
}
} // namespace
