/*
 * Drives two neighbouring colour buttons with mouse events and checks their frame, the signals and
 * clicks they send, and the state they share. The highlighted id, the selected id and the selected
 * button are static members, so what one button does affects how the other behaves and is drawn.
 * Each button also has its own highlight flag, and either that flag or a matching selected id
 * gives it a white frame.
 */
#include "SchemeGuiFixture.h"

#include "color/SignalEvent.h"
#include "color/scheme/ui/SchemeColorButton.h"

namespace
{
using ColorButton = CColorSchemePanel2::ColorButton;

class SchemeColorButtonTest : public SchemeGuiTest
{
protected:
    void SetUp() override
    {
        SchemeGuiTest::SetUp();
        // Static members outlive the buttons of a test, so ids left by the test before would
        // change which buttons are framed here.
        ColorButton::m_highlighted = -1;
        ColorButton::m_selected = -1;
        for (int k = 0; k < 2; ++k)
        {
            m_buttons[k] = new ColorButton(m_pReceiver, 113 + k, wxPoint(43 + 40 * k, 166), wxSize(40, 40));
            m_buttons[k]->m_color = wxColour(200, 30, 60);
        }
    }

    ColorButton* m_buttons[2] = {};
};
} // namespace

TEST_F(SchemeColorButtonTest, WhiteFrameWhileHighlightedOrSelected)
{
    struct Case
    {
        bool highlighted;
        int selected;
        bool framed;
    };
    // The last case selects the other button's id, 114, which must leave button 113 without a
    // frame.
    const Case cases[] = {{false, -1, false}, {true, -1, true}, {false, 113, true}, {false, 114, false}};
    for (const Case& c : cases)
    {
        m_buttons[0]->m_isHighlighted = c.highlighted;
        ColorButton::m_selected = c.selected;
        const wxImage picture = OffScreen(m_buttons[0]);
        const wxColour edge = c.framed ? *wxWHITE : wxColour(200, 30, 60);
        EXPECT_EQ(PixelAt(picture, 0, 0), edge) << c.highlighted << " " << c.selected;
        // The frame covers x 0 to 2 at the left edge, so (3, 3) is the first diagonal pixel that
        // shows the button's own colour.
        EXPECT_EQ(PixelAt(picture, 2, 20), edge);
        EXPECT_EQ(PixelAt(picture, 3, 3), wxColour(200, 30, 60));
        EXPECT_EQ(PixelAt(picture, 35, 35), wxColour(200, 30, 60));
    }
}

TEST_F(SchemeColorButtonTest, EnterAndLeaveTellTheTab)
{
    SendMouse(wxEVT_ENTER_WINDOW, m_buttons[0]);
    EXPECT_TRUE(m_buttons[0]->m_isHighlighted);
    EXPECT_EQ(ColorButton::m_highlighted, 113);
    SendMouse(wxEVT_LEAVE_WINDOW, m_buttons[0]);
    EXPECT_FALSE(m_buttons[0]->m_isHighlighted);
    // The tab clears the shared id itself.
    EXPECT_EQ(ColorButton::m_highlighted, 113);
    EXPECT_EQ(m_pReceiver->signals, (std::vector<int>{SIGNAL_MOUSE_OVER, SIGNAL_MOUSE_OUT}));
}

TEST_F(SchemeColorButtonTest, LeavingSendsNothingWhileAnotherIsHighlighted)
{
    SendMouse(wxEVT_ENTER_WINDOW, m_buttons[0]);
    // The shared id is now 114, so button 113 finds another button highlighted when the pointer
    // leaves it and keeps quiet. HighLight itself sends no signal either: the list holds just the
    // one from entering.
    m_buttons[1]->HighLight();
    SendMouse(wxEVT_LEAVE_WINDOW, m_buttons[0]);
    EXPECT_EQ(m_pReceiver->signals, (std::vector<int>{SIGNAL_MOUSE_OVER}));
    // Unlike a leave event, this call resets the shared id as well as the button's own flag.
    m_buttons[1]->RemoveHighLight();
    EXPECT_EQ(ColorButton::m_highlighted, -1);
    EXPECT_FALSE(m_buttons[1]->m_isHighlighted);
}

TEST_F(SchemeColorButtonTest, ReleaseSelectsAndClicks)
{
    std::vector<int> ids;
    m_pReceiver->Bind(wxEVT_BUTTON, [&ids](wxCommandEvent& event) { ids.push_back(event.GetId()); });
    // A press elsewhere does not matter: the release over the button is the click.
    SendMouse(wxEVT_LEFT_UP, m_buttons[1], 10, 10);
    EXPECT_EQ(ColorButton::m_selected, 114);
    EXPECT_EQ(ColorButton::m_selectedButton, m_buttons[1]);
    EXPECT_EQ(ids, (std::vector<int>{114}));
    // The selected button keeps its frame with the pointer elsewhere, until the tab deselects.
    EXPECT_EQ(PixelAt(OffScreen(m_buttons[1]), 0, 0), *wxWHITE);
    ColorButton::DeSelect();
    EXPECT_EQ(ColorButton::m_selected, -1);
    EXPECT_EQ(PixelAt(OffScreen(m_buttons[1]), 0, 0), wxColour(200, 30, 60));
}

TEST_F(SchemeColorButtonTest, DestroyedButtonIsNoLongerTheSelectedOne)
{
    SendMouse(wxEVT_LEFT_UP, m_buttons[0]);
    // Destroy deletes a child window at once, so the static pointer must already be null on the
    // next line or it would dangle.
    m_buttons[0]->Destroy();
    EXPECT_EQ(ColorButton::m_selectedButton, nullptr);
}
