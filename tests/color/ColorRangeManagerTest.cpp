/*
 * Checks the six slider channels, three of RGB and three of HSB, in both of their jobs: turning a
 * slider fraction into a colour and back, and painting the strip behind the slider. Fractions run
 * from 0 to 1 over the channel's range while the other components stay fixed. The strip tests
 * render into a plain byte buffer and read single pixels back.
 */
#include "color/ColorRangeManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using ColorUtil::Hsb;
using ColorUtil::Rgb;

namespace
{
struct Channel
{
    const char* name;
    // A factory keeps Channel copyable, which the initializer list in Channels needs; a unique_ptr
    // member would not be.
    std::function<std::unique_ptr<ColorRangeManager>()> make;
    int maximum;
};

std::vector<Channel> Channels()
{
    return {
        {"red", [] { return std::make_unique<RedColorRangeManager>(); }, 255},
        {"green", [] { return std::make_unique<GreenColorRangeManager>(); }, 255},
        {"blue", [] { return std::make_unique<BlueColorRangeManager>(); }, 255},
        {"hue", [] { return std::make_unique<HueColorRangeManager>(); }, 359},
        {"saturation", [] { return std::make_unique<SaturationColorRangeManager>(); }, 100},
        {"brightness", [] { return std::make_unique<BrightnessColorRangeManager>(); }, 100},
    };
}

// The pixels of a rendered strip.
struct Strip
{
    int width;
    int height;
    std::vector<unsigned char> pixels;

    Rgb At(int x, int y) const
    {
        // Rows follow one another without padding, three bytes per pixel. In a strip of width 2,
        // pixel (1, 10) starts at byte (10 * 2 + 1) * 3 = 63.
        const unsigned char* p = &pixels[(y * width + x) * 3];
        return Rgb(p[0], p[1], p[2]);
    }
};

Strip Render(const ColorRangeManager& channel, bool horizontal, int width, int height, Hsb colour)
{
    // Filled with 7 beforehand, so a pixel that Render skips shows up as (7, 7, 7).
    Strip strip{width, height, std::vector<unsigned char>(width * height * 3, 7)};
    channel.Render(horizontal, width, height, colour, strip.pixels.data());
    return strip;
}

void ExpectRgb(const Rgb& actual, double red, double green, double blue)
{
    EXPECT_EQ(actual.red, red);
    EXPECT_EQ(actual.green, green);
    EXPECT_EQ(actual.blue, blue);
}
} // namespace

TEST(ColorRangeManager, EveryChannelRunsFromNoneToAllOfItsRange)
{
    const Hsb colour = ColorUtil::wxColourToHsb(wxColour(40, 120, 200));
    for (const Channel& channel : Channels())
    {
        SCOPED_TRACE(channel.name);
        const auto manager = channel.make();
        EXPECT_EQ(manager->GetMaximum(), channel.maximum);
        EXPECT_DOUBLE_EQ(manager->GetValueFraction(manager->GetColor(colour, 0.0)), 0.0);
        EXPECT_DOUBLE_EQ(manager->GetValueFraction(manager->GetColor(colour, 1.0)), 1.0);
        // GetValue does not round: 3 of 4 steps is 191.25 for red and 269.25 for hue.
        EXPECT_DOUBLE_EQ(manager->GetValue(3, 4), 3.0 * channel.maximum / 4);
    }
}

TEST(ColorRangeManager, RgbChannelsChangeOneChannelOfWholeNumbers)
{
    const Hsb colour = ColorUtil::wxColourToHsb(wxColour(10, 20, 30));
    // x = 108 on a 218-pixel slider is 107 of 215 steps: red 126.9 rounds to 127.
    const Rgb red = ColorUtil::HsbToRgb(RedColorRangeManager().GetColor(colour, 107.0 / 215));
    EXPECT_EQ(ColorUtil::RgbToWxColour(red), wxColour(127, 20, 30));
    EXPECT_EQ(ColorUtil::HsbToWxColour(GreenColorRangeManager().GetColor(colour, 1.0)),
              wxColour(10, 255, 30));
    EXPECT_EQ(ColorUtil::HsbToWxColour(BlueColorRangeManager().GetColor(colour, 0.0)), wxColour(10, 20, 0));
    EXPECT_DOUBLE_EQ(RedColorRangeManager().GetValueFraction(colour), 10.0 / 255);
}

TEST(ColorRangeManager, HsbChannelsGiveWholeNumbersAndNeverHue360)
{
    // (255, 0, 1) has a hue just under 359.77, which the hue channel shows as 0.
    const Hsb nearlyRed = ColorUtil::wxColourToHsb(wxColour(255, 0, 1));
    // Guards the premise: the hue must round up to 360 for the wrap to 0 to be tested at all.
    ASSERT_GT(nearlyRed.hue, 359.5);
    EXPECT_DOUBLE_EQ(HueColorRangeManager().GetValueFraction(nearlyRed), 0.0);
    // The components that the channel does not set are rounded as well: hue 359.76 becomes 360 and
    // wraps to 0.
    EXPECT_EQ(SaturationColorRangeManager().GetColor(nearlyRed, 0.5), Hsb(0, 50, 100));
    EXPECT_EQ(BrightnessColorRangeManager().GetColor(nearlyRed, 0.25), Hsb(0, 100, 25));
    // The full fraction gives 359, not 360, while 49.5 rounds to 50 and 80.2 to 80.
    EXPECT_EQ(HueColorRangeManager().GetColor(Hsb(10.4, 49.5, 80.2), 1.0), Hsb(359, 50, 80));
    // A saturation of 49.5 counts as 50.
    EXPECT_DOUBLE_EQ(SaturationColorRangeManager().GetValueFraction(Hsb(0, 49.5, 0)), 0.5);
}

TEST(ColorRangeManager, HorizontalStripsRunLeftToRightOverEveryRow)
{
    // With 256 columns there are 255 steps, so column x has red value x exactly.
    const Strip red =
        Render(RedColorRangeManager(), true, 256, 3, ColorUtil::wxColourToHsb(wxColour(0, 60, 90)));
    for (int y = 0; y < 3; ++y)
    {
        ExpectRgb(red.At(0, y), 0, 60, 90);
        ExpectRgb(red.At(128, y), 128, 60, 90);
        ExpectRgb(red.At(255, y), 255, 60, 90);
    }
    const Strip brightness = Render(BrightnessColorRangeManager(), true, 101, 2, Hsb(120, 100, 30));
    ExpectRgb(brightness.At(0, 1), 0, 0, 0);
    ExpectRgb(brightness.At(100, 1), 0, 255, 0);
}

TEST(ColorRangeManager, VerticalStripsRunFromTheBottomUp)
{
    // Row 0 is the top of the image, so the last row holds the start of the range. With 101 rows
    // one row is one percent.
    const Strip brightness = Render(BrightnessColorRangeManager(), false, 4, 101, Hsb(0, 0, 60));
    for (int x = 0; x < 4; ++x)
    {
        ExpectRgb(brightness.At(x, 100), 0, 0, 0);
        ExpectRgb(brightness.At(x, 0), 255, 255, 255);
    }
    const Strip saturation = Render(SaturationColorRangeManager(), false, 2, 11, Hsb(240, 0, 100));
    ExpectRgb(saturation.At(0, 10), 255, 255, 255);
    ExpectRgb(saturation.At(1, 0), 0, 0, 255);
}

TEST(ColorRangeManager, HueStripOfAGreyIsThatGrey)
{
    // Without saturation the hue has no effect. Brightness 50 is 127.5 of 255 and is written as
    // 127, so the fraction is cut off here.
    const Strip hue = Render(HueColorRangeManager(), true, 40, 2, Hsb(200, 0, 50));
    for (int x = 0; x < 40; ++x)
        ExpectRgb(hue.At(x, 0), 127, 127, 127);
}

TEST(ColorRangeManager, OnePixelStripShowsTheStartOfTheRange)
{
    // One column means zero steps, so a position taken as x / (width - 1) would divide zero by
    // zero. The expected pixel has green at 0, the start of the range.
    const Strip single =
        Render(GreenColorRangeManager(), true, 1, 1, ColorUtil::wxColourToHsb(wxColour(9, 99, 199)));
    ExpectRgb(single.At(0, 0), 9, 0, 199);
    // Nothing is written for an empty strip.
    std::vector<unsigned char> untouched(3, 7);
    RedColorRangeManager().Render(true, 0, 1, Hsb(), untouched.data());
    EXPECT_EQ(untouched, std::vector<unsigned char>(3, 7));
}
