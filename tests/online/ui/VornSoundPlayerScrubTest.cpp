// The filled part of the sound player's progress bar.
#include "online/ui/VornSoundPlayer.h"

#include <gtest/gtest.h>

TEST(VornSoundPlayerScrub, TheFilledPartFollowsThePositionAndNeverPassesTheWidth)
{
    const struct
    {
        long long position;
        long long length;
        int filled;
    } cases[] = {
        {0, 1000, 0},
        {250, 1000, 56},
        {999, 1000, 226},
        {1000, 1000, 227},
        {5000, 1000, 227},
        {500, 0, 0},
        {500, -1, 0},
        {-5, 1000, 0},
        {3600000LL * 5, 3600000LL * 10, 113}, // hours of sound: no overflow on the way
    };
    for (const auto& c : cases)
        EXPECT_EQ(CVornSoundPlayer::GetScrubWidth(227, c.position, c.length), c.filled)
            << c.position << " of " << c.length;
}
