/*
 * Checks that DisplayBitmap gives a bitmap that looks the same as one the toolkit makes from the
 * same picture. Both are drawn over grey with DrawnOverGrey and compared pixel by pixel, so alpha
 * and mask count by their visible effect and not by how they are stored.
 */
#include "foundation/DisplayBitmap.h"
#include "support/GuiFixture.h"

#include <wx/dcmemory.h>

namespace
{
// The bitmap drawn over a grey ground, as a window shows it.
wxImage DrawnOverGrey(const wxBitmap& bitmap)
{
    wxBitmap target(bitmap.GetSize(), 24);
    {
        // The inner scope ends the DC and so releases the bitmap before it is converted.
        wxMemoryDC dc(target);
        dc.SetBackground(wxBrush(wxColour(128, 128, 128)));
        dc.Clear();
        dc.DrawBitmap(bitmap, 0, 0, true);
    }
    return target.ConvertToImage();
}

wxImage Picture(bool alpha)
{
    wxImage picture(7, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            picture.SetRGB(x, y, static_cast<unsigned char>(30 * x), static_cast<unsigned char>(50 * y), 200);
    if (alpha)
    {
        // The alpha channel has to exist before single values can be set. Column 0 is fully
        // transparent, column 6 opaque, and the columns between run from 40 to 200.
        picture.SetAlpha();
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x)
                picture.SetAlpha(x, y, static_cast<unsigned char>(x == 0 ? 0 : x == 6 ? 255 : 40 * x));
    }
    return picture;
}
} // namespace

TEST_F(GuiTest, ADisplayBitmapShowsWhatTheToolkitsBitmapShows)
{
    for (bool alpha : {false, true})
    {
        SCOPED_TRACE(alpha ? "with alpha" : "opaque");
        const wxImage picture = Picture(alpha);
        const wxBitmap shown = DisplayBitmap(picture);
        ASSERT_TRUE(shown.IsOk());
        EXPECT_EQ(shown.GetSize(), wxSize(7, 5));
        const wxImage expected = DrawnOverGrey(wxBitmap(picture));
        const wxImage drawn = DrawnOverGrey(shown);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x)
                EXPECT_EQ(PixelAt(drawn, x, y), PixelAt(expected, x, y)) << x << "," << y;
        // Drawn twice, as a window repaints it.
        EXPECT_EQ(PixelAt(DrawnOverGrey(shown), 6, 4), PixelAt(expected, 6, 4));
        const wxImage back = shown.ConvertToImage();
        // Pixel (6, 4) is opaque in both pictures, so its colour 30 * 6, 50 * 4, 200 survives
        // blending and conversion exactly.
        EXPECT_EQ(PixelAt(back, 6, 4), wxColour(180, 200, 200));
        EXPECT_EQ(back.HasAlpha(), alpha);
    }
}

TEST_F(GuiTest, ADisplayBitmapKeepsTheMaskColour)
{
    wxImage picture = Picture(false);
    picture.SetRGB(3, 2, 255, 0, 255);
    picture.SetMaskColour(255, 0, 255);
    const wxBitmap shown = DisplayBitmap(picture);
    ASSERT_NE(shown.GetMask(), nullptr);
    // The masked pixel lets the grey ground through, while its neighbour keeps 30 * 4, 50 * 2,
    // 200.
    EXPECT_EQ(PixelAt(DrawnOverGrey(shown), 3, 2), wxColour(128, 128, 128));
    EXPECT_EQ(PixelAt(DrawnOverGrey(shown), 4, 2), wxColour(120, 100, 200));
}

TEST_F(GuiTest, AnInvalidPictureGivesAnInvalidDisplayBitmap)
{
    EXPECT_FALSE(DisplayBitmap(wxImage()).IsOk());
}
