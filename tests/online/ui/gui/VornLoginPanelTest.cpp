// The sign-in panel: its strip and its two buttons at their fixed places, and the buttons' clicks rising to
// the side panel as a person presses them.
#include "online/ui/VornLoginPanel.h"
#include "online/ui/gui/EventLog.h"
#include "online/ui/gui/HeldWindowTest.h"

#include "support/DialogRunning.h"
#include "support/OnScreen.h"
#include "widgets/VornButton.h"

#include <gtest/gtest.h>
#include <wx/textctrl.h>

namespace
{
// The panels under test are children of m_pHolder, so a command that rises out of a panel reaches
// the holder, where the last test logs it.
class VornLoginPanelTest : public HeldWindowTest
{
protected:
    VornLoginPanelTest() : HeldWindowTest(wxSize(760, 180)) {}

    CVornLoginPanel* MakePanel(int width)
    {
        // The holder owns the panel, as wxWidgets destroys a child with its parent, so no test
        // deletes it.
        auto* panel = new CVornLoginPanel(m_pHolder, wxPoint(0, 36), wxSize(width, 136));
        OnScreen::Shown(panel);
        return panel;
    }
};

TEST_F(VornLoginPanelTest, TheStripAndTheButtonsStandAtTheirPlaces)
{
    CVornLoginPanel* panel = MakePanel(760);
    // The children come in the order they were created, which is also the order the Tab key
    // follows by default. Both buttons have the same type, so the casts would pass with the two
    // swapped; their ids and labels below tell them apart.
    const wxWindowList& children = panel->GetChildren();
    ASSERT_EQ(children.size(), 3u);
    auto* strip = dynamic_cast<CVornLoginToolBar*>(children[0]);
    auto* signUp = dynamic_cast<CVornButton*>(children[1]);
    auto* logIn = dynamic_cast<CVornButton*>(children[2]);
    ASSERT_TRUE(strip && signUp && logIn) << "made in keyboard order: \"Sign Up!\" before \"Log in\"";
    EXPECT_EQ(strip->GetRect(), wxRect(0, 0, 760, 35));
    EXPECT_EQ(signUp->GetId(), 203);
    EXPECT_EQ(signUp->GetLabel(), wxS("Sign Up!"));
    EXPECT_EQ(signUp->GetRect(), wxRect(576, 84, 98, 42));
    EXPECT_EQ(logIn->GetId(), 204);
    EXPECT_EQ(logIn->GetLabel(), wxS("Log in"));
    EXPECT_EQ(logIn->GetRect(), wxRect(441, 84, 89, 41));
    for (CVornButton* button : {signUp, logIn})
        EXPECT_LE(button->GetTextRectSize().x, button->GetSize().x) << "the label fits its button";
}

TEST_F(VornLoginPanelTest, TheButtonsDoNotFollowANarrowPanel)
{
    // A width of 600 lies between the two right edges: "Log in" ends at 441 + 89 = 530 and still
    // fits, while "Sign Up!" ends at 576 + 98 = 674 and is cut off.
    CVornLoginPanel* panel = MakePanel(600);
    wxWindow* signUp = panel->FindWindow(CVornLoginPanel::ID_SIGN_UP);
    wxWindow* logIn = panel->FindWindow(CVornLoginPanel::ID_LOG_IN);
    EXPECT_EQ(signUp->GetPosition(), wxPoint(576, 84)) << "cut off at the panel's right edge";
    EXPECT_TRUE(wxRect(panel->GetClientSize()).Contains(logIn->GetRect()));
}

TEST_F(VornLoginPanelTest, EachButtonSendsItsCommandOnceToTheSidePanel)
{
    CVornLoginPanel* panel = MakePanel(760);
    // Text-enter events are logged too, so a Return that came up as one would stand between the
    // two expected entries and fail the comparison.
    CEventLog log(m_pHolder, {wxEVT_BUTTON, wxEVT_TEXT_ENTER});
    RealInput::MoveTo(RealInput::Middle(panel->FindWindow(CVornLoginPanel::ID_LOG_IN)));
    EXPECT_TRUE(SaveScreenshot(m_pFrame, wxS("vorn-login-panel")));
    ClickOn(panel->FindWindow(CVornLoginPanel::ID_LOG_IN));
    wxUIActionSimulator().Char(WXK_RETURN);
    RealInput::Delivered();
    ClickOn(panel->FindWindow(CVornLoginPanel::ID_SIGN_UP));
    const std::vector<CEventLog::Entry> expected = {
        {wxEVT_BUTTON, CVornLoginPanel::ID_LOG_IN, 0, wxString()},
        {wxEVT_BUTTON, CVornLoginPanel::ID_SIGN_UP, 0, wxString()},
    };
    EXPECT_EQ(log.m_entries, expected) << "Return does nothing: the panel has no field";
}
} // namespace
