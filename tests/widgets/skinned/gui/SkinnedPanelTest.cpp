/*
 * Tests panels that draw a stretched skin and also hand out parts of it as the background for what
 * lies on them. An opaque panel cuts the part from its own skin, while a transparent one asks its
 * parent provider, with the rectangle moved by its own position, and lays its skin over the
 * answer. A scrolled window stretches its skin over the whole scrolled area and hands out what is
 * in view.
 */
#include "SkinnedFixture.h"

#include "widgets/skinned/GuiSkinnedPanel.h"
#include "widgets/skinned/GuiSkinnedScrolledWindow.h"

namespace
{
using SkinnedPanelTest = SkinnedTest;

} // namespace

TEST_F(SkinnedPanelTest, AnOpaquePanelShowsItsStretchedSkin)
{
    auto* panel =
        new GuiSkinnedPanel(m_pFrame, nullptr, "gui_hints_panel", wxPoint(0, 0), wxSize(100, 40), false);
    const wxImage part = panel->GetBackgroundImage(wxRect(85, 5, 10, 10)).ConvertToImage();
    EXPECT_EQ(PixelAt(part, 3, 0), TestSkins::HINTS_MIDDLE);
    EXPECT_EQ(PixelAt(part, 4, 0), TestSkins::HINTS_RIGHT);

    const wxImage screen = ScreenImage(panel);
    // At 100 columns the bands cover 0 to 10, 11 to 88 and 89 to 99, so these three pixels lie
    // well inside one each.
    EXPECT_EQ(PixelAt(screen, 5, 20), TestSkins::HINTS_LEFT);
    EXPECT_EQ(PixelAt(screen, 50, 20), TestSkins::HINTS_MIDDLE);
    EXPECT_EQ(PixelAt(screen, 95, 20), TestSkins::HINTS_RIGHT);
}

TEST_F(SkinnedPanelTest, TransparencyNeedsAParentThatGivesAPicture)
{
    auto* panel =
        new GuiSkinnedPanel(m_pFrame, nullptr, "gui_hints_panel", wxPoint(0, 0), wxSize(100, 40), true);
    // The wish to be transparent is kept even without a parent provider. Until there is one that
    // gives a picture, the panel falls back on its own skin, as the red pixel below shows.
    EXPECT_TRUE(panel->GetTransparent());
    EXPECT_FALSE(panel->SetTransparent(true)) << "no parent provider";
    EXPECT_EQ(BitmapPixel(panel->GetBackgroundImage(wxRect(0, 0, 10, 10)), 5, 5), TestSkins::HINTS_LEFT);

    SolidProvider parent(TestSkins::GROUND);
    panel->SetParentBackgroundProvider(&parent);
    EXPECT_TRUE(panel->SetTransparent(true));
    // The answer is whether the panel now works transparently, not whether the call succeeded, so
    // turning it off gives false.
    EXPECT_FALSE(panel->SetTransparent(false));
    EXPECT_FALSE(panel->GetTransparent());
}

TEST_F(SkinnedPanelTest, ATransparentPanelPassesRequestsUpShiftedByItsPosition)
{
    SolidProvider parent(TestSkins::GROUND);
    // No skin of its own: the parent's picture shows alone.
    auto* panel =
        new GuiSkinnedPanel(m_pFrame, &parent, wxString(), wxPoint(100, 50), wxSize(200, 100), true);
    // Creating the panel may already have asked the parent; clearing the record makes the count
    // below exact.
    parent.asked.clear();
    const wxBitmap picture = panel->GetBackgroundImage(wxRect(10, 20, 30, 15));
    ASSERT_EQ(parent.asked.size(), 2u);
    EXPECT_EQ(parent.asked[0], wxRect(100, 50, 200, 100)) << "can it work transparent: the whole panel";
    // The panel sits at (100, 50), so (10, 20) becomes (110, 70) for the parent; the size stays
    // the same.
    EXPECT_EQ(parent.asked[1], wxRect(110, 70, 30, 15));
    EXPECT_EQ(picture.GetSize(), wxSize(30, 15));
    EXPECT_EQ(BitmapPixel(picture, 5, 5), TestSkins::GROUND);
}

TEST_F(SkinnedPanelTest, ATransparentPanelLaysItsSkinOverTheParentsPicture)
{
    SolidProvider parent(TestSkins::GROUND);
    auto* panel =
        new GuiSkinnedPanel(m_pFrame, &parent, "test_half_clear", wxPoint(0, 0), wxSize(20, 10), true);
    // The panel has the skin's own size, so nothing is stretched: columns 0 to 9 are clear and 10
    // to 19 blue.
    const wxBitmap picture = panel->GetBackgroundImage(wxRect(0, 0, 20, 10));
    EXPECT_EQ(BitmapPixel(picture, 2, 5), TestSkins::GROUND) << "through the skin's clear half";
    EXPECT_EQ(BitmapPixel(picture, 15, 5), wxColour(0, 0, 255));
}

TEST_F(SkinnedPanelTest, AnEmptySkinNameKeepsTheSkin)
{
    auto* panel =
        new GuiSkinnedPanel(m_pFrame, nullptr, "gui_hints_panel", wxPoint(0, 0), wxSize(100, 40), false);
    panel->SetImageResource("");
    EXPECT_EQ(BitmapPixel(panel->GetBackgroundImage(wxRect(0, 0, 10, 10)), 5, 5), TestSkins::HINTS_LEFT);
    panel->SetImageResource("test_half_clear");
    // At this width the new skin is clear up to the middle, and the pixel lies in that half, so
    // the test asks only that the old red is gone.
    EXPECT_NE(BitmapPixel(panel->GetBackgroundImage(wxRect(0, 0, 10, 10)), 5, 5), TestSkins::HINTS_LEFT);
}

TEST_F(SkinnedPanelTest, APanelMadeByClassNameTakesItsSkinLater)
{
    // The toolkit looks the class up by its name and gives null for one it doesn't know, so the
    // result is checked before use. The object is no window until Create has run.
    auto* panel = wxDynamicCast(wxCreateDynamicObject("GuiSkinnedPanel"), GuiSkinnedPanel);
    ASSERT_TRUE(panel);
    panel->Create(m_pFrame, wxID_ANY, wxPoint(0, 0), wxSize(100, 40));
    // Without a skin an invalid bitmap comes back, so whoever asks has to check IsOk before
    // drawing it.
    EXPECT_FALSE(panel->GetBackgroundImage(wxRect(0, 0, 10, 10)).IsOk()) << "no skin yet";
    panel->SetImageResource("gui_hints_panel");
    EXPECT_EQ(BitmapPixel(panel->GetBackgroundImage(wxRect(0, 0, 10, 10)), 5, 5), TestSkins::HINTS_LEFT);
}

TEST_F(SkinnedPanelTest, AScrolledWindowHandsOutTheSkinOfItsScrolledArea)
{
    auto* window = new GuiSkinnedScrolledWindow(m_pFrame, nullptr, "test_banded", wxPoint(0, 0),
                                                wxSize(100, 100), false);
    // One scroll unit is one pixel and the area is 100 by 300, so Scroll(0, 50) moves the view
    // down by exactly 50 pixels.
    window->SetScrollbars(1, 1, 100, 300);
    window->Scroll(0, 50);
    RealInput::Settle();
    // If the window had not scrolled, the comparisons below would be made against the wrong rows,
    // so the test ends here in that case.
    ASSERT_EQ(window->CalcUnscrolledPosition(wxPoint(0, 0)), wxPoint(0, 50));

    const wxImage screen = ScreenImage(window); // painting stretches the skin over the whole area

    // A separate maker stretches the same skin to the full area. Its row 50 is what the window
    // shows at the top, so the part cut there is what both the window and the screen must match.
    ImageMaker whole("test_banded", wxSize(100, 300), VK::NullRect);
    const wxImage expected = whole.GetParticularRect(wxRect(0, 50, 30, 10)).ConvertToImage();
    const wxImage part = window->GetBackgroundImage(wxRect(0, 0, 30, 10)).ConvertToImage();
    ASSERT_EQ(part.GetSize(), wxSize(30, 10));
    // Compares the first and the last row of the part: the bands change from top to bottom, so a
    // wrong offset or a wrong stretch shows up here.
    for (int y : {0, 9})
    {
        EXPECT_EQ(PixelAt(part, 3, y), PixelAt(expected, 3, y)) << y;
        EXPECT_EQ(PixelAt(screen, 3, y), PixelAt(expected, 3, y)) << "on screen, " << y;
    }
}
