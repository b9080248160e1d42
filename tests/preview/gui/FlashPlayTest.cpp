// The stand-in player libraries playing a movie through the bindings: background, moving marker and
// device text on every step.
#include "support/FlashTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
constexpr int W = 64;
constexpr int H = 48;
constexpr uint32_t BACKGROUND = 0x336699;

class FlashPlay : public ::testing::TestWithParam<int>
{
protected:
    FlashPlay() : m_folder(ReleaseLibraryFolder()), m_movie(MakeSwf(BACKGROUND, 4)) {}

    std::unique_ptr<FlashLitePlayer> Start()
    {
        auto player = CreateBinding(GetParam(), "movie.swf");
        EXPECT_EQ(
            player->SetSWFDataBuffer("http://example.invalid/bogus.swf", Bytes(m_movie), m_movie.size(), 1),
            1);
        return player;
    }
    static std::vector<uint32_t> Step(FlashLitePlayer& player)
    {
        player.DoPlay(1, VL::Size{W, H});
        EXPECT_TRUE(player.LastRenderSuccessful());
        const uint32_t* frame = player.GetFrameBuffer();
        return frame ? std::vector<uint32_t>(frame, frame + W * H) : std::vector<uint32_t>();
    }

    ScopedLibraryFolder m_folder;
    ErrorCollector m_errors;
    std::string m_movie;
};

// Pixels of a rectangle that are (or, with differ, are not) of a colour.
int CountInRect(const std::vector<uint32_t>& frame, int left, int top, int right, int bottom, uint32_t rgb,
                bool differ = false)
{
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            count += ((frame[y * W + x] & 0xFFFFFF) == rgb) != differ;
    return count;
}

std::string VersionName(const ::testing::TestParamInfo<int>& info)
{
    wxString name = FlashLitePlayer::VERSION_NAME[info.param];
    name.Replace(".", "_");
    return "v" + name.ToStdString();
}
} // namespace

TEST_P(FlashPlay, EachStepDrawsTheBackgroundAMovingMarkerAndText)
{
    auto player = Start();
    const std::vector<uint32_t> first = Step(*player);
    ASSERT_EQ(first.size(), static_cast<size_t>(W * H));
    EXPECT_EQ(first[W - 1], 0xFF000000 | BACKGROUND); // the top right corner
    // The marker, white on this dark background, starts in the top left corner.
    EXPECT_EQ(CountInRect(first, 0, 0, 8, 8, 0xFFFFFF), 64);
    // The device text sits on the bottom line, clear of the marker.
    EXPECT_GT(CountInRect(first, 0, H / 2, W, H, BACKGROUND, true), 5);

    const std::vector<uint32_t> second = Step(*player);
    EXPECT_NE(first, second);
    EXPECT_EQ(CountInRect(second, 3, 2, 11, 10, 0xFFFFFF), 64);
    EXPECT_TRUE(m_errors.messages.empty());
}

TEST_P(FlashPlay, EveryRunOfAMovieLooksTheSame)
{
    auto one = Start();
    auto other = Start();
    for (int step = 0; step < 5; ++step)
        EXPECT_EQ(Step(*one), Step(*other)) << step;
}

TEST_P(FlashPlay, PlayingWithoutContentFailsAndCorruptContentEndsThePlayer)
{
    auto idle = CreateBinding(GetParam(), "idle.swf");
    idle->DoPlay(1, VL::Size{W, H});
    EXPECT_FALSE(idle->LastRenderSuccessful());
    EXPECT_NE(idle->GetFrameBuffer(), nullptr);
    EXPECT_TRUE(m_errors.messages.empty());

    auto broken = CreateBinding(GetParam(), "broken.swf");
    const std::string garbage = "FWS\x06garbage";
    EXPECT_EQ(broken->SetSWFDataBuffer("u", Bytes(garbage), garbage.size(), 1), 0);
    EXPECT_EQ(m_errors.messages.size(), 1u);
    broken->DoPlay(1, VL::Size{W, H});
    EXPECT_FALSE(broken->LastRenderSuccessful());
    EXPECT_EQ(broken->GetFrameBuffer(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(AllVersions, FlashPlay, ::testing::Range(0, 4), VersionName);
