/*
 * Checks that a colour button paints its colour in an L shape over its skin, with the background
 * provider showing where the skin is clear. Disabled, it shows the disabled skin alone, and
 * hovering leaves its state as it was.
 */
#include "SkinnedFixture.h"

#include "widgets/skinned/GuiColorButton.h"

namespace
{
using GuiColorButtonTest = SkinnedTest;

const wxColour SWATCH(200, 30, 60);
} // namespace

TEST_F(GuiColorButtonTest, AnEnabledButtonShowsItsColourAsAnLShape)
{
    SolidProvider provider(TestSkins::GROUND);
    auto* button = new GuiColorButton(m_pFrame, wxID_ANY, &provider, wxPoint(30, 30));
    button->SetBackgroundColour(SWATCH);
    EXPECT_EQ(button->GetSize(), GuiColorButton::COLOR_BUTTON_SIZE);
    const wxImage screen = ScreenImage(button);
    // The arms of the L end at pixel 14 across and at pixel 21 along, which leaves pixels 15 to 21
    // each way for the square.
    EXPECT_EQ(PixelAt(screen, 3, 3), SWATCH);
    EXPECT_EQ(PixelAt(screen, 21, 14), SWATCH) << "the top arm reaches pixel 21";
    EXPECT_EQ(PixelAt(screen, 14, 21), SWATCH) << "the left arm reaches pixel 21";
    // The 7 x 7 square at the bottom right shows the skin (its right half is the frame colour).
    for (const wxPoint& p : {wxPoint(15, 15), wxPoint(21, 21), wxPoint(18, 16)})
        EXPECT_EQ(PixelAt(screen, p.x, p.y), TestSkins::SWATCH_FRAME) << p.x << "," << p.y;
    EXPECT_EQ(PixelAt(screen, 1, 1), TestSkins::GROUND) << "the skin's clear half shows the background";
}

TEST_F(GuiColorButtonTest, ADisabledButtonShowsItsDisabledSkinAndNoColour)
{
    auto* button = new GuiColorButton(m_pFrame, wxID_ANY, nullptr, wxPoint(30, 30));
    button->SetBackgroundColour(SWATCH);
    button->Disable();
    const wxImage screen = ScreenImage(button);
    // (8, 8) lies where an enabled button paints its colour and (18, 18) in the square, so the
    // colour must be missing from both.
    EXPECT_EQ(PixelAt(screen, 8, 8), TestSkins::SWATCH_FRAME_DISABLED);
    EXPECT_EQ(PixelAt(screen, 18, 18), TestSkins::SWATCH_FRAME_DISABLED);
}

TEST_F(GuiColorButtonTest, HoveringChangesNothing)
{
    auto* button = new GuiColorButton(m_pFrame, wxID_ANY, nullptr, wxPoint(30, 30));
    RealInput::MoveTo(button, wxPoint(12, 12));
    EXPECT_EQ(button->GetState(), GuiButton::STATE_NORMAL);
}
