/*
 * Checks the conversions between RGB, HSB and wxColour with worked examples, a round trip through
 * all 8-bit colours, and input outside the usual ranges. RGB channels and HSB values are doubles,
 * and rounding to whole channels mostly waits until a wxColour is made; greys are the exception,
 * as they come out of HsbToRgb already whole. The tables of cases feed loops that compare doubles
 * with a small tolerance and wxColours exactly. The later tests fix what happens to wrapped hues,
 * channels beyond a byte, NaN and infinity.
 */
#include "color/ColorUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using ColorUtil::Hsb;
using ColorUtil::Rgb;

namespace
{
struct RgbToHsbCase
{
    Rgb rgb;
    Hsb hsb;
};

struct HsbToRgbCase
{
    Hsb hsb;
    Rgb rgb;          // exact, except blue when blueBelow is set
    double blueBelow; // when not 0: blue lies in (blueBelow - 0.01, blueBelow)
    wxColour colour;
};

// Compares channel by channel, so a failure shows which channel differs and by how much.
void ExpectColour(const wxColour& actual, int red, int green, int blue)
{
    EXPECT_EQ(actual.Red(), red);
    EXPECT_EQ(actual.Green(), green);
    EXPECT_EQ(actual.Blue(), blue);
}
} // namespace

TEST(ColorUtil, RgbToHsbExamples)
{
    // In the last case blue is the largest channel and the spread is 30 - 10 = 20. That gives hue
    // 240 + 60 x (10 - 20) / 20 = 210, saturation 20 / 30 = 66.67 and brightness 30 / 255 = 11.76.
    const RgbToHsbCase cases[] = {
        {Rgb(0, 0, 0), Hsb(0, 0, 0)},
        {Rgb(255, 255, 255), Hsb(0, 0, 100)},
        {Rgb(128, 128, 128), Hsb(0, 0, 50.19607843137255)},
        {Rgb(255, 255, 0), Hsb(60, 100, 100)},  // red beats green on a tie
        {Rgb(255, 0, 255), Hsb(300, 100, 100)}, // red beats blue
        {Rgb(0, 255, 255), Hsb(180, 100, 100)}, // green beats blue
        {Rgb(10, 20, 30), Hsb(210, 66.66666666666667, 11.764705882352942)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.rgb.red << "," << c.rgb.green << "," << c.rgb.blue);
        const Hsb hsb = ColorUtil::RgbToHsb(c.rgb);
        EXPECT_DOUBLE_EQ(hsb.hue, c.hsb.hue);
        EXPECT_DOUBLE_EQ(hsb.saturation, c.hsb.saturation);
        EXPECT_DOUBLE_EQ(hsb.brightness, c.hsb.brightness);
    }
}

TEST(ColorUtil, HsbToRgbExamples)
{
    const HsbToRgbCase cases[] = {
        // Greys round 2.55 x brightness, which lies just under the half for 50 and 90.
        {Hsb(0, 0, 50), Rgb(127, 127, 127), 0, wxColour(127, 127, 127)},
        {Hsb(217, 0, 50), Rgb(127, 127, 127), 0, wxColour(127, 127, 127)},
        {Hsb(0, 0, 90), Rgb(229, 229, 229), 0, wxColour(229, 229, 229)},
        {Hsb(0, 0, 100), Rgb(255, 255, 255), 0, wxColour(255, 255, 255)},
        // Not rounded until it becomes 8-bit, then halves go up.
        {Hsb(0, 100, 50), Rgb(127.5, 0, 0), 0, wxColour(128, 0, 0)},
        {Hsb(120, 100, 100), Rgb(0, 255, 0), 0, wxColour(0, 255, 0)},
        {Hsb(359, 100, 100), Rgb(255, 0, 0), 4.25, wxColour(255, 0, 4)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.hsb.hue << "," << c.hsb.saturation << "," << c.hsb.brightness);
        const Rgb rgb = ColorUtil::HsbToRgb(c.hsb);
        EXPECT_DOUBLE_EQ(rgb.red, c.rgb.red);
        EXPECT_DOUBLE_EQ(rgb.green, c.rgb.green);
        // At hue 359 blue is 255 x 1 / 60 = 4.25 on paper, but the computed double must land just
        // under it. A strict bound on both sides pins that down, which a comparison with tolerance
        // could not.
        if (c.blueBelow != 0)
        {
            EXPECT_LT(rgb.blue, c.blueBelow);
            EXPECT_GT(rgb.blue, c.blueBelow - 0.01);
        }
        else
        {
            EXPECT_DOUBLE_EQ(rgb.blue, c.rgb.blue);
        }
        // The direct way to a wxColour has its own expected value, because 127.5 stays a fraction
        // in Rgb and becomes 128 here.
        EXPECT_EQ(ColorUtil::HsbToWxColour(c.hsb), c.colour);
    }
}

TEST(ColorUtil, EveryEightBitColourSurvivesTheRoundTrip)
{
    int failures = 0;
    // Runs through all 16,777,216 colours, one number holding the three bytes. The loop gives up
    // after ten failures so that a broken conversion does not flood the log.
    for (int value = 0; value < (1 << 24) && failures < 10; ++value)
    {
        const unsigned char red = value >> 16, green = (value >> 8) & 0xFF, blue = value & 0xFF;
        const wxColour back = ColorUtil::HsbToWxColour(ColorUtil::RgbToHsb(Rgb(red, green, blue)));
        if (back.Red() != red || back.Green() != green || back.Blue() != blue)
        {
            // The casts to int make the channels print as numbers; an unsigned char would be
            // streamed as a character.
            ADD_FAILURE() << "colour " << int(red) << "," << int(green) << "," << int(blue)
                          << " came back as " << int(back.Red()) << "," << int(back.Green()) << ","
                          << int(back.Blue());
            ++failures;
        }
    }
}

TEST(ColorUtil, ToolkitColourConversions)
{
    const Rgb rgb = ColorUtil::wxColourToRgb(wxColour(10, 20, 30));
    EXPECT_EQ(rgb.red, 10);
    EXPECT_EQ(rgb.green, 20);
    EXPECT_EQ(rgb.blue, 30);
    EXPECT_DOUBLE_EQ(ColorUtil::wxColourToHsb(wxColour(10, 20, 30)).hue, 210);
    // Rounds to the nearest whole number with halves going up: 0.49 becomes 0, 127.5 becomes 128
    // and 254.5 becomes 255.
    ExpectColour(ColorUtil::RgbToWxColour(Rgb(0.49, 127.5, 254.5)), 0, 128, 255);

    // A default-constructed wxColour holds no valid colour, yet it has to convert to black.
    const Rgb unset = ColorUtil::wxColourToRgb(wxColour());
    EXPECT_EQ(unset.red + unset.green + unset.blue, 0);
}

// Hues outside [0, 360) are folded onto the circle: hue 360 is red again (not magenta) and -120 is blue.
TEST(ColorUtil, HueWrapsAroundTheCircle)
{
    ExpectColour(ColorUtil::HsbToWxColour(Hsb(360, 100, 100)), 255, 0, 0);
    ExpectColour(ColorUtil::HsbToWxColour(Hsb(480, 100, 100)), 0, 255, 0);
    // 719 folds to 359, so this is the nearly red colour with blue 4 from the examples above.
    ExpectColour(ColorUtil::HsbToWxColour(Hsb(719, 100, 100)), 255, 0, 4);
    ExpectColour(ColorUtil::HsbToWxColour(Hsb(-120, 100, 100)), 0, 0, 255);
    // Adding 360 to -1e-20 gives exactly 360 in a double, so a fold that stops there leaves the
    // range [0, 360). The result must still be red.
    ExpectColour(ColorUtil::HsbToWxColour(Hsb(-1e-20, 100, 100)), 255, 0, 0);
}

// Channels beyond 0..255 are limited instead of keeping only their low 8 bits (256 used to become 0).
TEST(ColorUtil, ChannelsAreLimitedToTheByteRange)
{
    ExpectColour(ColorUtil::RgbToWxColour(Rgb(256, -1, 1000)), 255, 0, 255);
    // Fractions can leave the range through rounding alone: 255.6 rounds to 256, whose low 8 bits
    // are 0. The limit therefore has to hold for the rounded value too.
    ExpectColour(ColorUtil::RgbToWxColour(Rgb(255.6, -0.4, 511.5)), 255, 0, 255);

    // Brightness above 100 (rebuilt bases of the harmony rules) saturates at full intensity.
    ExpectColour(ColorUtil::HsbToWxColour(Hsb(0, 100, 142.86)), 255, 0, 0);
    // A grey of brightness 200 would be 510 in each channel and ends at 255.
    ExpectColour(ColorUtil::HsbToWxColour(Hsb(0, 0, 200)), 255, 255, 255);
    // Saturation above 100 would make the weakest channels negative.
    ExpectColour(ColorUtil::HsbToWxColour(Hsb(0, 180, 100)), 255, 0, 0);
    // The limit must already hold in the Rgb, before any wxColour is made. Unlimited, green and
    // blue would be 255 x (1 - 1.8) = -204.
    const Rgb rgb = ColorUtil::HsbToRgb(Hsb(0, 180, 100));
    EXPECT_GE(rgb.green, 0);
    EXPECT_GE(rgb.blue, 0);
}

// NaN fails every ordered comparison, so a plain range check can let it through, and converting
// NaN or infinity to an integer is undefined in C++. These cases fix a definite result: a hue that
// is not finite acts as 0, and a NaN saturation gives full red, not white.
TEST(ColorUtil, NumbersThatAreNotFiniteGiveAColourAnyway)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    ExpectColour(ColorUtil::HsbToWxColour(Hsb(inf, 100, 100)), 255, 0, 0);
    ExpectColour(ColorUtil::HsbToWxColour(Hsb(nan, 100, 100)), 255, 0, 0);
    ExpectColour(ColorUtil::HsbToWxColour(Hsb(0, nan, 100)), 255, 0, 0);
    ExpectColour(ColorUtil::HsbToWxColour(Hsb(0, 0, inf)), 255, 255, 255);
    // For a single channel NaN counts as 0, while the infinities go to the nearer end of the
    // range.
    ExpectColour(ColorUtil::RgbToWxColour(Rgb(nan, inf, -inf)), 0, 255, 0);
}

// No tolerance is allowed: even the next double above 30 makes two colours different. Code that
// compares colours to detect a change relies on such small steps counting.
TEST(ColorUtil, HsbEqualityIsExact)
{
    EXPECT_EQ(Hsb(10, 20, 30), Hsb(10, 20, 30));
    EXPECT_NE(Hsb(10, 20, 30), Hsb(10, 20, std::nextafter(30.0, 31.0)));
    EXPECT_NE(Hsb(0, 0, 0), Hsb(120, 0, 0)); // greys keep their hue
}
