// The balloon picture of the service's pop-ups, made from a skin whose every pixel tells where it came
// from: red holds the column, green the row.
#include "online/ui/VornInfoPopUp.h"

#include <gtest/gtest.h>

namespace
{
// Both sides stay small enough for a coordinate to fit in one colour byte; the largest alpha is 61
// + 93 = 154.
constexpr int SKIN_WIDTH = 62;
constexpr int SKIN_HEIGHT = 94;

wxImage CoordinateSkin()
{
    // The pixels are left uncleared, because the loop sets each one.
    wxImage skin(SKIN_WIDTH, SKIN_HEIGHT, false);
    skin.InitAlpha();
    for (int y = 0; y < SKIN_HEIGHT; ++y)
        for (int x = 0; x < SKIN_WIDTH; ++x)
        {
            skin.SetRGB(x, y, x, y, 7);
            skin.SetAlpha(x, y, static_cast<unsigned char>(x + y));
        }
    return skin;
}

int SourceColumn(const wxImage& balloon, int x, int y)
{
    return balloon.GetRed(x, y);
}
int SourceRow(const wxImage& balloon, int x, int y)
{
    return balloon.GetGreen(x, y);
}
} // namespace

TEST(VornBalloon, TheArrowStandsWherePositionAndWidthPutIt)
{
    // The arrow band is 32 wide and keeps 30 from either side: centred (488 - 32) / 2 = 228, right
    // 488 - 30 - 32 = 426. An odd rest is rounded down, 465 / 2 = 232, and the unknown position 7
    // counts as left.
    const struct
    {
        int position;
        int width;
        int column;
    } cases[] = {{CVornInfoPopUp::ARROW_LEFT, 488, 30},    {CVornInfoPopUp::ARROW_LEFT, 200, 30},
                 {CVornInfoPopUp::ARROW_CENTRE, 488, 228}, {CVornInfoPopUp::ARROW_RIGHT, 488, 426},
                 {CVornInfoPopUp::ARROW_CENTRE, 497, 232}, {7, 488, 30}};
    for (const auto& c : cases)
        EXPECT_EQ(CVornInfoPopUp::GetArrowColumn(c.position, c.width), c.column)
            << c.position << " " << c.width;
}

TEST(VornBalloon, BordersAreCopiedTheMiddleStretchedAndTheArrowBandMoved)
{
    const wxImage skin = CoordinateSkin();
    const wxSize size(488, 410);
    const int arrow = CVornInfoPopUp::GetArrowColumn(CVornInfoPopUp::ARROW_CENTRE, size.x);
    const wxImage balloon = CVornInfoPopUp::MakeBalloonImage(skin, size, arrow);
    ASSERT_TRUE(balloon.IsOk());
    ASSERT_EQ(balloon.GetSize(), size);
    ASSERT_TRUE(balloon.HasAlpha());

    const int y = 200;
    for (int x : {0, 13})
        EXPECT_EQ(SourceColumn(balloon, x, y), x) << "left border";
    // Outside the band, the whole middle repeats skin column 14; the band itself comes unstretched
    // from columns 15 to 46.
    for (int x : {14, arrow - 1, arrow + 32, 473})
        EXPECT_EQ(SourceColumn(balloon, x, y), 14) << "middle column " << x;
    for (int x = arrow; x < arrow + 32; ++x)
        EXPECT_EQ(SourceColumn(balloon, x, y), 15 + x - arrow) << "arrow band " << x;
    for (int x : {474, 487})
        EXPECT_EQ(SourceColumn(balloon, x, y), SKIN_WIDTH - size.x + x) << "right border";

    for (int row : {0, 14})
        EXPECT_EQ(SourceRow(balloon, 5, row), row) << "top border";
    EXPECT_EQ(SourceRow(balloon, 5, 15), 15);
    // The 364 rows from 15 to 378 are filled from 48 skin rows: row 200 gives 185 * 48 / 364 = 24,
    // plus 15 is 39. Row 378 gives 62, just before the bottom border, which starts at skin row 63.
    EXPECT_EQ(SourceRow(balloon, 5, 200), (200 - 15) * 48 / 364 + 15);
    EXPECT_EQ(SourceRow(balloon, 5, 378), (378 - 15) * 48 / 364 + 15);
    for (int row : {379, 409})
        EXPECT_EQ(SourceRow(balloon, 5, row), SKIN_HEIGHT - size.y + row) << "bottom border with the arrow";
    // Column arrow + 3 comes from skin column 15 + 3 = 18, and row 400 from 94 - 410 + 400 = 84.
    EXPECT_EQ(balloon.GetAlpha(arrow + 3, 400), skin.GetAlpha(18, SKIN_HEIGHT - 10)) << "alpha comes along";
}

TEST(VornBalloon, ALowBalloonHasNoStretchedRowsAndANarrowOneClipsTheArrow)
{
    const wxImage skin = CoordinateSkin();
    // At a height of 40 the top border takes 15 rows and leaves 25 for the bottom border's 31. It
    // is aligned to the lower edge and loses its upper rows: row 15 shows skin row 69.
    const wxImage low = CVornInfoPopUp::MakeBalloonImage(skin, wxSize(200, 40), 30);
    ASSERT_TRUE(low.IsOk());
    for (int row = 0; row < 15; ++row)
        EXPECT_EQ(SourceRow(low, 5, row), row);
    for (int row = 15; row < 40; ++row)
        EXPECT_EQ(SourceRow(low, 5, row), SKIN_HEIGHT - 40 + row);

    // The right border starts at 70 - 14 = 56, while the band would run from 30 to 61, so its last
    // six columns are covered.
    const wxImage narrow = CVornInfoPopUp::MakeBalloonImage(skin, wxSize(70, 100), 30);
    ASSERT_TRUE(narrow.IsOk());
    for (int x = 30; x < 56; ++x)
        EXPECT_EQ(SourceColumn(narrow, x, 50), 15 + x - 30) << x;
    for (int x = 56; x < 70; ++x)
        EXPECT_EQ(SourceColumn(narrow, x, 50), SKIN_WIDTH - 70 + x) << "the right border wins at " << x;
}

TEST(VornBalloon, NoSkinNoBalloon)
{
    // Either a missing skin or an empty size gives an invalid image, which callers can test with
    // IsOk().
    EXPECT_FALSE(CVornInfoPopUp::MakeBalloonImage(wxImage(), wxSize(488, 410), 30).IsOk());
    EXPECT_FALSE(CVornInfoPopUp::MakeBalloonImage(CoordinateSkin(), wxSize(0, 410), 30).IsOk());
}
