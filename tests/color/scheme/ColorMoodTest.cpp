#include "PictureFixtures.h"
#include "color/scheme/ColorMoodManager.h"
#include "color/scheme/ColorMoods.h"

#include <gtest/gtest.h>

#include <array>

namespace
{
using Points = std::array<wxPoint, 4>;

const Points ORIGIN = {wxPoint(0, 0), wxPoint(0, 0), wxPoint(0, 0), wxPoint(0, 0)};

Points PointsOf(CColorMood& mood, const wxImage& picture)
{
    HSVHistogram* histogram = CColorMoodManager::Instance()->GetHistogram();
    histogram->SetImage(picture);
    Points points = {wxPoint(-7, -7), wxPoint(-7, -7), wxPoint(-7, -7), wxPoint(-7, -7)};
    mood.GetPoints(points.data(), 4);
    return points;
}

CColorMood& Mood(int position)
{
    return *CColorMoodManager::List().at(position);
}

enum MoodPosition
{
    COLORFUL,
    BRIGHT,
    MUTED,
    DEEP,
    DARK,
    CUSTOM
};
} // namespace

TEST(ColorMoodTest, TheManagerListsSixMoodsInOrder)
{
    const CColorMoodManager::ColorMoodList& moods = CColorMoodManager::List();
    ASSERT_EQ(moods.size(), 6u);
    const char* names[] = {"Colorful", "Bright", "Muted", "Deep", "Dark", "Custom"};
    for (size_t i = 0; i < moods.size(); ++i)
        EXPECT_EQ(moods[i]->GetName(), names[i]);
    EXPECT_EQ(CColorMoodManager::GetDefaultMood(), moods.front().get());
    EXPECT_NE(dynamic_cast<CCustomMood*>(moods.back().get()), nullptr);
    EXPECT_EQ(CColorMoodManager::Instance(), CColorMoodManager::Instance());
}

TEST(ColorMoodTest, OneColourPicturePutsEveryPointOnTheFirstPixel)
{
    const wxImage picture = SolidPicture(6, 4, wxColour(200, 60, 90));
    for (int mood = COLORFUL; mood <= DARK; ++mood)
        EXPECT_EQ(PointsOf(Mood(mood), picture), ORIGIN) << Mood(mood).GetName();
}

TEST(ColorMoodTest, DarkOnBlackAndWhiteFallsBackToTheWholePicture)
{
    // The value band 0.3 to 0.5 holds no pixel; black and white share hue 0.
    wxImage picture = SolidPicture(3, 3, *wxWHITE);
    picture.SetRGB(wxRect(1, 0, 2, 3), 0, 0, 0);
    EXPECT_EQ(PointsOf(Mood(DARK), picture), ORIGIN);
}

TEST(ColorMoodTest, FewerHuesThanPointsLeaveTheRestAtTheOrigin)
{
    // Bright saturated blue at (2, 1) and red at (1, 2) on black: two hues among the bright pixels.
    wxImage picture = SolidPicture(4, 3, *wxBLACK);
    picture.SetRGB(2, 1, 0, 0, 255);
    picture.SetRGB(1, 2, 255, 0, 0);
    const Points points = PointsOf(Mood(COLORFUL), picture);
    EXPECT_EQ(points, (Points{wxPoint(1, 2), wxPoint(2, 1), wxPoint(0, 0), wxPoint(0, 0)}));
}

TEST(ColorMoodTest, BandMoodsPickThePixelsOfTheirCharacter)
{
    // Each row a different hue; columns of (value, saturation): bright and vivid, bright and half
    // saturated, middling and vivid, dark and greyish, and black, which widens both ranges down to 0.
    const int hues[] = {10, 100, 190, 280};
    const struct
    {
        double value;
        double saturation;
    } kinds[] = {{1.0, 1.0}, {1.0, 0.5}, {0.65, 1.0}, {0.4, 0.2}, {0.0, 0.0}};
    wxImage picture(5, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
        {
            const wxImage::RGBValue rgb = wxImage::HSVtoRGB(
                wxImage::HSVValue((hues[y] + 0.5) / 360.0, kinds[x].saturation, kinds[x].value));
            picture.SetRGB(x, y, rgb.red, rgb.green, rgb.blue);
        }

    auto column = [](int x) { return Points{wxPoint(x, 0), wxPoint(x, 1), wxPoint(x, 2), wxPoint(x, 3)}; };
    EXPECT_EQ(PointsOf(Mood(COLORFUL), picture), column(0));
    EXPECT_EQ(PointsOf(Mood(BRIGHT), picture), column(0));
    EXPECT_EQ(PointsOf(Mood(MUTED), picture), column(1));
    EXPECT_EQ(PointsOf(Mood(DEEP), picture), column(2));
    EXPECT_EQ(PointsOf(Mood(DARK), picture), column(3));
}

TEST(ColorMoodTest, ColorfulFallsBackWhenTheBrightestPixelsAreGrey)
{
    // White is the brightest; the saturated pixels are darker than the value band.
    wxImage picture = SolidPicture(3, 2, *wxWHITE);
    picture.SetRGB(0, 1, 60, 0, 0); // hue 0, value 0.24
    picture.SetRGB(1, 1, 0, 0, 60); // hue 240
    picture.SetRGB(2, 1, 0, 60, 0); // hue 120
    const Points points = PointsOf(Mood(COLORFUL), picture);
    // The saturation band keeps none of the white pixels: hue 0 (white first), 120 and 240 over all pixels.
    EXPECT_EQ(points, (Points{wxPoint(0, 0), wxPoint(2, 1), wxPoint(1, 1), wxPoint(0, 0)}));
}

TEST(ColorMoodTest, CustomLeavesThePointsAsTheyWere)
{
    PointsOf(Mood(COLORFUL), SolidPicture(2, 2, *wxRED));
    Points points = {wxPoint(5, 6), wxPoint(7, 8), wxPoint(9, 10), wxPoint(11, 12)};
    const Points before = points;
    Mood(CUSTOM).GetPoints(points.data(), 4);
    EXPECT_EQ(points, before);
}

TEST(ColorMoodTest, NoPointsAskedWritesNothing)
{
    CColorfulMood mood(CColorMoodManager::Instance()->GetHistogram());
    wxPoint point(3, 4);
    mood.GetPoints(&point, 0);
    EXPECT_EQ(point, wxPoint(3, 4));
}

TEST(ColorMoodTest, AnEmptyPictureGivesTheOrigin)
{
    for (int mood = COLORFUL; mood <= DARK; ++mood)
        EXPECT_EQ(PointsOf(Mood(mood), wxImage()), ORIGIN) << Mood(mood).GetName();
}
