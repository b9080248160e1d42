/*
 * Checks that skinned images and labels draw themselves over the picture their background provider
 * gives. The tests read pixels back from the screen and look at the rectangles the SolidProvider
 * recorded, the last entry being the latest request. An image keeps the picture it made until its
 * size or skin changes, while a label must repaint by itself when its text does.
 */
#include "SkinnedFixture.h"

#include "widgets/skinned/GuiImage.h"
#include "widgets/skinned/GuiLabel.h"
#include "widgets/skinned/GuiSkinnedPanel.h"

namespace
{
using ImageAndLabelTest = SkinnedTest;


// Reads the picture an image holds. The bitmap passed in is empty, so nothing supplied from here
// can show up in the result.
wxBitmap Picture(GuiImage* image)
{
    wxBitmap none;
    return image->GenerateBuffer(none);
}
} // namespace

TEST_F(ImageAndLabelTest, AnImageStretchesItsSkinOverItsProvidersBackground)
{
    SolidProvider provider(TestSkins::GROUND);
    auto* image = new GuiImage(m_pFrame, "test_half_clear", wxPoint(30, 40), wxSize(11, 6));
    image->SetBackgroundProvider(&provider);
    const wxImage screen = ScreenImage(image);
    EXPECT_EQ(provider.asked.back(), wxRect(30, 40, 11, 6)) << "asked with its own rectangle";
    EXPECT_EQ(PixelAt(screen, 1, 3), TestSkins::GROUND);
    EXPECT_EQ(PixelAt(screen, 9, 3), wxColour(0, 0, 255));

    // The skin is clear in its left half, so at 22 columns the edge lies at 11. Columns 10 and 12
    // stand on either side of it, which holds only if the skin was stretched to the new size.
    image->SetSize(22, 12);
    RealInput::Settle();
    const wxImage resized = ScreenImage(image);
    EXPECT_EQ(Picture(image).GetSize(), wxSize(22, 12));
    EXPECT_EQ(provider.asked.back(), wxRect(30, 40, 22, 12));
    EXPECT_EQ(PixelAt(resized, 10, 6), TestSkins::GROUND);
    EXPECT_EQ(PixelAt(resized, 12, 6), wxColour(0, 0, 255));
}

TEST_F(ImageAndLabelTest, AnImageKeepsTheBackgroundItCapturedUntilItChanges)
{
    SolidProvider yellow(TestSkins::GROUND);
    SolidProvider grey(wxColour(90, 90, 90));
    auto* image = new GuiImage(m_pFrame, "test_half_clear", wxPoint(0, 0), wxSize(20, 10));
    image->SetBackgroundProvider(&yellow);
    // This first drawing makes the picture over yellow; without it the image could still pick up
    // the grey provider below.
    ScreenImage(image);
    image->SetBackgroundProvider(&grey);
    // The image already has the skin's own size, 20 by 10, so fitting changes nothing and gives no
    // reason to build a new picture.
    image->FitToImage();
    image->Refresh();
    EXPECT_EQ(PixelAt(ScreenImage(image), 2, 5), TestSkins::GROUND) << "asked again, but the picture is kept";
    EXPECT_EQ(image->GetSize(), wxSize(20, 10));

    // The banded skin has no clear pixels, so the yellow of the old picture can't remain visible
    // once it is rebuilt.
    image->SetResourceName("test_banded");
    image->Refresh();
    EXPECT_NE(PixelAt(ScreenImage(image), 2, 5), TestSkins::GROUND);
}

TEST_F(ImageAndLabelTest, ALabelDrawsItsTextOverItsProvidersBackground)
{
    SolidProvider provider(TestSkins::GROUND);
    auto* label = new GuiLabel(m_pFrame, wxID_ANY, &provider, "Wwwww", wxPoint(10, 10), wxSize(80, 30));
    label->SetForegroundColour(*wxBLACK);
    wxImage screen = ScreenImage(label);
    EXPECT_EQ(provider.asked.back(), wxRect(10, 10, 80, 30));
    EXPECT_EQ(PixelAt(screen, 79, 29), TestSkins::GROUND) << "the background under the whole label";
    // A red part below 100 counts as text: the ground has 255 and the black letters 0.
    const auto inkIn = [](const wxImage& image, const wxRect& area)
    {
        for (int y = area.y; y < area.GetBottom(); ++y)
            for (int x = area.x; x < area.GetRight(); ++x)
                if (image.GetRed(x, y) < 100)
                    return true;
        return false;
    };
    EXPECT_TRUE(inkIn(screen, wxRect(0, 0, 20, 20))) << "the text starts at the top-left corner";

    // The test asks for no repaint itself, so the old letters vanish only if the label does that
    // on its own.
    label->SetLabel("");
    screen = ScreenImage(label);
    EXPECT_FALSE(inkIn(screen, wxRect(0, 0, 80, 30))) << "a new text repaints the whole label";
}
