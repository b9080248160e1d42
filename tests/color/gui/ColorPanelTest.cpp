/*
 * Tests a colour panel whose groups pair a swatch with a hex field, with an optional title and
 * optional conflict marks. Panels are built as children of the fixture's receiver and driven
 * either through setters or through events handed straight to a handler. ProcessEvent returns only
 * after the handlers have run, so the checks can follow at once without an event loop. What leaves
 * the panel lands in the receiver's lists, while the shared log records the order of preview calls
 * and forwarded colours.
 */
#include "support/ColorGuiFixture.h"

#include "color/ui/ColorButton2.h"
#include "color/ui/ColorPanel.h"
#include "widgets/HexEdit.h"
#include "widgets/StaticText.h"
#include "widgets/TextCtrl.h"

#include <memory>

using ColorUtil::Hsb;

namespace
{
class ColorPanelTest : public ColorGuiTest
{
protected:
    // The id 77 is what the forwarding test expects on events that leave the panel. The receiver
    // is the parent window and so owns the panel, which is why most tests never destroy it.
    CColorPanel* MakePanel(const wxString& title, int count, long style, const wxSize& size = wxDefaultSize)
    {
        return new CColorPanel(m_pReceiver, 77, title, count, wxPoint(10, 10), size, style);
    }
    // The colour a user typed into field i, as the field posts it.
    static void Typed(CColorPanel* panel, int i, const wxColour& colour)
    {
        // The id is the same for any field, so the event object set next is the only thing that
        // tells the panel which group changed. The event goes to the panel directly, and the
        // field's own text stays as it was.
        CHexEditEvent event(newEVT_HEXEDIT_UPDATE, CColorPanel::HEX_EDIT_ID, colour);
        event.SetEventObject(panel->GetHexEdit(i));
        panel->GetEventHandler()->ProcessEvent(event);
    }
};
} // namespace

// An empty title reserves no room even with TITLE_ABOVE, a title beside the swatches shifts them
// right by 100, and one above shifts them down by 27.
TEST_F(ColorPanelTest, TitlePlacesTheSwatches)
{
    struct Case
    {
        wxString title;
        long style;
        wxPoint first;
    };
    for (const Case& c : {Case{"", CColorPanel::TITLE_ABOVE, {0, 0}}, Case{"Text", 0, {100, 0}},
                          Case{"Text", CColorPanel::TITLE_ABOVE, {0, 27}}})
    {
        SCOPED_TRACE(c.style);
        CColorPanel* panel = MakePanel(c.title, 2, c.style);
        EXPECT_EQ(panel->GetButton(0)->GetPosition(), c.first);
        EXPECT_EQ(panel->GetTitleLabel() != nullptr, !c.title.empty());
        const wxPoint hex = panel->GetHexEdit(0)->GetPosition();
        // The field starts 8 pixels after the 29-pixel swatch and 2 pixels lower: for a first
        // swatch at (0, 27) that is (37, 29).
        EXPECT_EQ(hex, c.first + wxPoint(29 + 8, 2));
        EXPECT_EQ(panel->GetHexEdit(0)->GetSize().y, 25);
        // The next group follows the field and 8 pixels.
        EXPECT_EQ(panel->GetButton(1)->GetPosition().x, hex.x + panel->GetHexEdit(0)->GetSize().x + 8);
        // Made at the default size, the panel is 250 pixels wide whatever it holds.
        EXPECT_EQ(panel->GetSize().x, 250);
        // One row is 29 pixels high; the title adds its 27 only when it exists and stands above,
        // giving 56.
        EXPECT_EQ(panel->GetSize().y,
                  29 + (c.style == CColorPanel::TITLE_ABOVE && !c.title.empty() ? 27 : 0));
        panel->Destroy();
    }
}

TEST_F(ColorPanelTest, SetColorAppliesOnlyANewColour)
{
    CColorPanel* panel = MakePanel("", 2, 0);
    EXPECT_EQ(panel->GetColor(1), *wxBLACK);
    panel->SetColor(1, *wxBLACK); // the stored colours start unset, so black applies
    EXPECT_EQ(panel->GetHexEdit(1)->GetValue(), "000000");
    panel->SetColor(1, wxColour(0x12, 0xAB, 0xEF));
    EXPECT_EQ(panel->GetHexEdit(1)->GetValue(), "12ABEF");
    EXPECT_EQ(panel->GetColor(1), wxColour(0x12, 0xAB, 0xEF));
    // ChangeValue sends no text event, so the panel does not learn of this text. Setting the
    // stored colour again must then leave "777777" alone, which shows that an equal colour is
    // skipped rather than written again.
    panel->GetHexEdit(1)->GetTextCtrl()->ChangeValue("777777");
    panel->SetColor(1, wxColour(0x12, 0xAB, 0xEF));
    EXPECT_EQ(panel->GetHexEdit(1)->GetValue(), "777777");
    // Out of range: ignored, and black.
    panel->SetColor(5, *wxRED);
    EXPECT_EQ(panel->GetColor(5), *wxBLACK);
    EXPECT_EQ(panel->GetColor(-1), *wxBLACK);
    // Colours set by the owner are not echoed back as events; otherwise an owner that answers an
    // event with SetColor could loop.
    EXPECT_TRUE(m_pReceiver->colours.empty());
}

TEST_F(ColorPanelTest, ConflictMarksShowOnlyWithTheirStyle)
{
    CColorPanel* plain = MakePanel("", 1, 0);
    // Without the style no mark exists, and setting the state must still be harmless.
    plain->SetConflictState(0, true);
    EXPECT_EQ(plain->GetConflictMark(0), nullptr);

    CColorPanel* marked = MakePanel("", 2, CColorPanel::CONFLICT_MARKS);
    ASSERT_TRUE(marked->GetConflictMark(1));
    EXPECT_FALSE(marked->GetConflictMark(1)->IsShown());
    EXPECT_EQ(marked->GetConflictMark(1)->GetLabel(), " C");
    marked->SetConflictState(1, true);
    EXPECT_TRUE(marked->GetConflictMark(1)->IsShown());
    EXPECT_FALSE(marked->GetConflictMark(0)->IsShown());
    marked->SetConflictState(1, false);
    EXPECT_FALSE(marked->GetConflictMark(1)->IsShown());
}

// The swatch's event climbs to the panel, which consumes it and sends its own. The parent
// therefore sees the panel as sender, with id 77, and never has to know about the swatches.
TEST_F(ColorPanelTest, SwatchColourReachesTheParentFromThePanel)
{
    CColorPanel* panel = MakePanel("", 2, 0);
    CColorButton2* button = panel->GetButton(1);
    NewColorEvent picked(EVT_COMMAND_NEW_COLOR, button->GetId(), Hsb(120, 100, 100));
    picked.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(picked);
    ASSERT_EQ(m_pReceiver->colours.size(), 1u);
    EXPECT_EQ(m_pReceiver->colours[0].object, panel);
    EXPECT_EQ(m_pReceiver->colours[0].id, 77);
    EXPECT_EQ(panel->GetColor(1), *wxGREEN);
    EXPECT_EQ(panel->GetHexEdit(1)->GetValue(), "00FF00");
}

TEST_F(ColorPanelTest, TypedColourReachesTheParentBeforeThePreviewsRender)
{
    CColorPanel* panel = MakePanel("", 2, 0);
    panel->_SetPopupPreviewHandler(std::make_shared<FakePreviewHandler>(&m_log));
    panel->SetColor(0, *wxRED);
    Typed(panel, 0, wxColour(0x10, 0x20, 0x30));
    // The parent must hear the colour while the preview is suspended and before the previews are
    // renewed, so that they are drawn from the colour it has just taken over.
    EXPECT_EQ(m_log, (std::vector<std::string>{"suspend", "colour", "previews", "resume"}));
    ASSERT_EQ(m_pReceiver->colours.size(), 1u);
    EXPECT_EQ(ColorUtil::HsbToWxColour(m_pReceiver->colours[0].colour), wxColour(0x10, 0x20, 0x30));
    EXPECT_EQ(m_pReceiver->colours[0].object, panel);
    // The swatch shows the typed colour; the stored one waits for the owner, so setting it applies.
    EXPECT_EQ(panel->GetColor(0), wxColour(0x10, 0x20, 0x30));
    panel->GetHexEdit(0)->GetTextCtrl()->ChangeValue("102030");
    panel->SetColor(0, wxColour(0x10, 0x20, 0x30));
    EXPECT_EQ(panel->GetButton(0)->GetColor(), wxColour(0x10, 0x20, 0x30));
}

TEST_F(ColorPanelTest, InvalidTypedColourIsIgnored)
{
    CColorPanel* panel = MakePanel("", 1, 0);
    panel->SetColor(0, *wxRED);
    // wxNullColour is not a valid colour, so the panel drops it before the swatch changes or an
    // event is sent, and the red set above survives.
    Typed(panel, 0, wxNullColour);
    EXPECT_TRUE(m_pReceiver->colours.empty());
    EXPECT_TRUE(m_log.empty());
    EXPECT_EQ(panel->GetColor(0), *wxRED);
}

TEST_F(ColorPanelTest, HoverPreviewPausesWhileAPickerIsOpen)
{
    CColorPanel* panel = MakePanel("Title", 1, CColorPanel::TITLE_ABOVE);
    panel->_SetPopupPreviewHandler(std::make_shared<FakePreviewHandler>(&m_log));
    // The extra long of the button event tells the two halves of a picker's life apart: 1 when it
    // opens, which suspends the preview, and 0 when it closes, which resumes it.
    for (const long open : {1L, 0L})
    {
        wxCommandEvent click(wxEVT_BUTTON, CColorPanel::BUTTON_ID);
        click.SetExtraLong(open);
        panel->GetEventHandler()->ProcessEvent(click);
    }
    // The swatch, field and title tell the same preview of the pointer.
    ASSERT_TRUE(panel->GetButton(0)->GetPopupPreviewHandler());
    panel->GetHexEdit(0)->GetPopupPreviewHandler()->OnEnter();
    panel->GetTitleLabel()->GetPopupPreviewHandler()->OnExit();
    // Entering the panel's own background gives the third pointer call, the last "enter" in the
    // log.
    SendMouse(wxEVT_ENTER_WINDOW, panel);
    EXPECT_EQ(m_log, (std::vector<std::string>{"suspend", "resume", "enter", "exit", "enter"}));
    // The panel consumes the open and close events, so the parent sees no clicks.
    EXPECT_TRUE(m_pReceiver->clicks.empty());
}
