/*
 * Checks what the specialised buttons add to the plain CButton: fixed skins, flags and text
 * colours, and an icon with wrapped lines beside it. The look test builds one button of each kind
 * and compares its settings with a table. The icon tests draw only the button's extra layer into
 * an image and read pixels, so the skin underneath has no influence. A fixed text measure makes
 * the line breaks independent of installed fonts.
 */
#include "support/GuiFixture.h"

#include "support/FixedTextMeasure.h"
#include "widgets/ControlButton.h"
#include "widgets/DialogButton.h"
#include "widgets/IconButton.h"
#include "widgets/VornButton.h"

#include <wx/panel.h>

#include <functional>

namespace
{
const wxColour ICON_RED(230, 20, 20);
} // namespace

TEST_F(GuiTest, LookButtonsFixSkinFlagsAndColours)
{
    auto* parent = new wxPanel(m_pFrame);
    parent->SetBackgroundColour(*wxWHITE);
    // The dialog and control buttons have both a disabled and a hover image; the Vorn button below
    // has only the hover one.
    const long hoverAndDisabled = CButton::FLAG_DISABLED_IMAGE | CButton::FLAG_OVER_IMAGE;
    struct Case
    {
        CButton* button;
        wxString skin;
        long flags;
        wxColour text;
    };
    // The control button is given its skin name and border by the caller, while the other two
    // choose their skin themselves. The buttons belong to the parent panel, so nothing here
    // deletes them.
    const Case cases[] = {
        {new CDialogButton(parent, 5100, "OK"), "gui_dialog_button", hoverAndDisabled, *wxBLACK},
        {new CControlButton(parent, 1, "Apply", wxDefaultPosition, wxDefaultSize, "gui_control_button",
                            VK::Rect{3, 3, 3, 3}),
         "gui_control_button", hoverAndDisabled, *wxWHITE},
        {new CVornButton(parent, 2, "Sign in"), "vorn_button", CButton::FLAG_OVER_IMAGE, *wxWHITE},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.button->GetSkinName(), c.skin);
        EXPECT_EQ(c.button->GetFlags(), c.flags) << c.skin;
        EXPECT_EQ(c.button->GetTextColour(), c.text) << c.skin;
        // Hovering could switch to a separate mouse-over colour; for these buttons both colours
        // have to be the same.
        SendMouse(wxEVT_ENTER_WINDOW, c.button);
        EXPECT_EQ(c.button->GetTextColour(), c.text) << c.skin << ": the same colour under the mouse";
    }
}

TEST_F(GuiTest, IconButtonWrapsBesideItsIconAndCentresTheBlock)
{
    // Declared before the button, because wrapping depends on measured widths and the lines are
    // already expected right after construction.
    FixedTextMeasure measure;
    RegisterTestSkin("t_icon_button_icon", SolidImage(10, 10, ICON_RED));
    auto* parent = new wxPanel(m_pFrame);
    // 100 - 10 (icon) - 18 leaves 72 pixels: ten characters.
    auto* button = new CIconButton(parent, wxID_ANY, "Export all images now", "t_icon_button_icon",
                                   wxDefaultPosition, wxSize(100, 40));
    EXPECT_EQ(button->GetDisplayLabel(), "") << "the button itself draws no label";
    EXPECT_EQ(button->GetLabel(), "Export all images now") << "its name is the whole label";
    // "Export all" and "images now" are ten characters each and just fit; "Export all images"
    // would need seventeen, so the break falls before "images".
    const wxArrayString& lines = button->GetLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Export all");
    EXPECT_EQ(lines[1], "images now");

    const wxImage image = Render(wxSize(100, 40), [&](wxMemoryDC& dc) { button->DrawButtonExtra(dc); });
    // The icon is 10 pixels high in a 40 pixel button, so it starts at (40 - 10) / 2 = 15 and
    // covers x 6 to 15 and y 15 to 24. The checks take both corners and the pixels just outside.
    EXPECT_EQ(PixelAt(image, 6, 15), ICON_RED) << "icon at x 6, centred vertically";
    EXPECT_EQ(PixelAt(image, 15, 24), ICON_RED);
    EXPECT_EQ(PixelAt(image, 6, 14), *wxWHITE);
    EXPECT_EQ(PixelAt(image, 5, 15), *wxWHITE);
}

TEST_F(GuiTest, IconButtonWithoutItsIconStillDrawsItsLines)
{
    auto* parent = new wxPanel(m_pFrame);
    auto* button = new CIconButton(parent, wxID_ANY, "Open", "t_icon_not_registered", wxDefaultPosition,
                                   wxSize(120, 30));
    EXPECT_FALSE(button->GetIcon().IsOk());
    ASSERT_EQ(button->GetLines().size(), 1u);
    const wxImage image = Render(wxSize(120, 30), [&](wxMemoryDC& dc) { button->DrawButtonExtra(dc); });
    // Looks for one dark pixel in a wide strip over the full height. The exact place and shape of
    // the letters depend on the font, so nothing more precise is asked.
    bool ink = false;
    for (int x = 12; x < 60 && !ink; ++x)
        for (int y = 0; y < 30 && !ink; ++y)
            ink = image.GetRed(x, y) < 100;
    EXPECT_TRUE(ink);
}
