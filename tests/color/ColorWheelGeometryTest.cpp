#include "color/ColorWheelGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

using ColorUtil::Hsb;

namespace
{
// The picker's wheel: a field of 201 units over 188 pixels.
const ColorWheelGeometry PICKER(201, wxSize(188, 188));

int HueAtAngle(double degrees)
{
    const double radians = degrees * M_PI / 180.0;
    return ColorWheelGeometry::ComputeHue(50 * std::cos(radians), 50 * std::sin(radians));
}
} // namespace

TEST(ColorWheelGeometry, ControlCentreIsTheWheelOriginAndYGrowsUpward)
{
    double wx, wy;
    PICKER.ConvertToWheelCoordinates(94, 94, &wx, &wy);
    EXPECT_EQ(wx, 0.0);
    EXPECT_EQ(wy, 0.0);
    EXPECT_EQ(ColorWheelGeometry::ComputeHue(wx, wy), 0);
    EXPECT_EQ(ColorWheelGeometry::ComputeSaturation(wx, wy), 0);

    PICKER.ConvertToWheelCoordinates(94, 0, &wx, &wy);
    EXPECT_DOUBLE_EQ(wy, 94 * 201.0 / 188);
    int x, y;
    PICKER.ConvertToControlCoordinates(0, 100, &x, &y);
    EXPECT_EQ(x, 94);
    EXPECT_EQ(y, 94 - 94); // 188 x 100 / 201 = 93.53 rounds to 94
}

TEST(ColorWheelGeometry, HueGrowsCounterClockwiseAndNeverReads360)
{
    struct Case
    {
        double angle;
        int hue;
    };
    for (const Case& c : {Case{0, 0}, Case{90, 90}, Case{180, 180}, Case{-90, 270}, Case{-0.49, 0},
                          Case{-0.6, 359}, Case{359.4, 359}})
    {
        SCOPED_TRACE(c.angle);
        EXPECT_EQ(HueAtAngle(c.angle), c.hue);
    }
}

TEST(ColorWheelGeometry, CursorOfAColourSitsAtItsRoundedHueAndSaturation)
{
    // A field as large as the control: one unit per pixel.
    const ColorWheelGeometry scheme(228, wxSize(228, 228));
    int x, y;
    scheme.ComputeCursorCoordinates(Hsb(90.4, 49.6, 10), &x, &y);
    EXPECT_EQ(wxPoint(x, y), wxPoint(114, 114 - 50));
    scheme.ComputeCursorCoordinates(Hsb(180, 100, 100), &x, &y);
    EXPECT_EQ(wxPoint(x, y), wxPoint(14, 114));
    // A negative saturation lies on the far side of the centre.
    scheme.ComputeCursorCoordinates(Hsb(0, -5, 0), &x, &y);
    EXPECT_EQ(wxPoint(x, y), wxPoint(109, 114));
    scheme.ComputeRimCoordinates(270, &x, &y);
    EXPECT_EQ(wxPoint(x, y), wxPoint(114, 214));
    EXPECT_EQ(ColorWheelGeometry::ComputeRadius(0, 0, 3, 4), 5);
    EXPECT_EQ(ColorWheelGeometry::ComputeBrightness(Hsb(0, 0, 79.5)), 80);
}

TEST(ColorWheelGeometry, DiscIsOpaqueInsideAndTransparentGreyOutside)
{
    const wxImage disc = PICKER.GenerateDisc(100);
    ASSERT_TRUE(disc.IsOk());
    ASSERT_TRUE(disc.HasAlpha());
    EXPECT_EQ(disc.GetSize(), wxSize(188, 188));
    // The centre is white, the right end of the disc red, the top greenish yellow-green at hue 90.
    EXPECT_EQ(wxColour(disc.GetRed(94, 94), disc.GetGreen(94, 94), disc.GetBlue(94, 94)), *wxWHITE);
    EXPECT_EQ(disc.GetAlpha(94, 94), 255);
    int x, y;
    PICKER.ConvertToControlCoordinates(99, 0, &x, &y);
    EXPECT_GT(disc.GetRed(x, y), 250);
    EXPECT_LT(disc.GetGreen(x, y), 10);
    EXPECT_EQ(disc.GetAlpha(x, y), 255);
    // The corners lie outside the disc.
    EXPECT_EQ(disc.GetAlpha(0, 0), 0);
    EXPECT_EQ(disc.GetRed(0, 0), 230);
    EXPECT_EQ(disc.GetBlue(187, 187), 230);
    // The disc is drawn at the given brightness.
    const wxImage dark = PICKER.GenerateDisc(0);
    EXPECT_EQ(dark.GetRed(x, y), 0);
}

TEST(ColorWheelGeometry, DiscEdgeIsAHardStepAtSaturation100)
{
    const ColorWheelGeometry scheme(228, wxSize(228, 228));
    const wxImage disc = scheme.GenerateDisc(100);
    // Pixel (214, 114) lies 100 units right of the centre, (215, 114) 101.
    EXPECT_EQ(disc.GetAlpha(214, 114), 255);
    EXPECT_EQ(disc.GetAlpha(215, 114), 0);
}
