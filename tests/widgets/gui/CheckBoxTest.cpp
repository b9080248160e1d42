/*
 * A check box made of an inner button and a label is clicked, set and disabled, and its state and
 * reports are compared. The fixture puts it on a panel that stores each wxEVT_CHECKBOX it hears in
 * m_states, so a test sees how many reports came and in what order. Most clicks are events handed
 * to the inner button; one test clicks at a screen position instead.
 */
#include "support/GuiFixture.h"
#include "support/OnScreen.h"
#include "support/RealInput.h"

#include "widgets/Button.h"
#include "widgets/CheckBox.h"

#include <wx/panel.h>

#include <vector>

namespace
{
class CheckBoxTest : public GuiTest
{
protected:
    void SetUp() override
    {
        // The base set-up runs first because the panel takes m_pFrame as its parent.
        GuiTest::SetUp();
        m_pParent = new wxPanel(m_pFrame);
        // Bound on the parent, so a report counts only once it has climbed out of the check box.
        m_pParent->Bind(wxEVT_CHECKBOX,
                        [this](wxCommandEvent& event)
                        {
                            EXPECT_EQ(event.GetId(), 7);
                            m_states.push_back(event.IsChecked());
                        });
        m_pBox = new CCheckBox(m_pParent, 7, "Always start up in this mode", wxDefaultPosition, wxDefaultSize,
                               "gui_checkbox", VK::Rect{1, 1, 1, 1});
    }

    void ClickBox()
    {
        // The press and the release go to the inner button, not to the check box around it.
        CButton* box = m_pBox->GetBoxButton();
        SendMouse(wxEVT_LEFT_DOWN, box);
        SendMouse(wxEVT_LEFT_UP, box);
    }

    wxPanel* m_pParent = nullptr;
    CCheckBox* m_pBox = nullptr;
    std::vector<bool> m_states;
};
} // namespace

TEST_F(CheckBoxTest, ClickOnTheBoxTogglesAndReports)
{
    EXPECT_FALSE(m_pBox->GetValue());
    EXPECT_EQ(m_pBox->GetBoxButton()->GetSkinName(), "gui_checkbox_unchecked");
    ClickBox();
    EXPECT_TRUE(m_pBox->GetValue());
    EXPECT_EQ(m_pBox->GetBoxButton()->GetSkinName(), "gui_checkbox_checked");
    ClickBox();
    EXPECT_EQ(m_states, (std::vector<bool>{true, false}));
}

TEST_F(CheckBoxTest, TwoQuickClicksOnTheBoxCheckAndUncheckIt)
{
    const RealInput::PointerReturn pointerReturns;
    const RealInput::DoubleClickTime quick(60000);
    // The clicks below go to a place on the screen, so the test stops here unless the button is
    // painted there.
    ASSERT_TRUE(OnScreen::Painted({m_pBox->GetBoxButton()}));
    const RealInput::DoubleClicksHeard doubleClicks;
    RealInput::DoubleClickAt(RealInput::Middle(m_pBox->GetBoxButton()));
    EXPECT_EQ(doubleClicks.Count(), 1) << "the second press came as a double click";
    // The press that comes as a double click must toggle as well: unchecked, checked, unchecked.
    // Were it dropped, only {true} would be stored.
    EXPECT_EQ(m_states, (std::vector<bool>{true, false}));
    EXPECT_FALSE(m_pBox->IsChecked());
}

TEST_F(CheckBoxTest, DisabledCheckBoxChangesNothing)
{
    m_pBox->Disable();
    ClickBox();
    // The button's event is also handed straight to the check box, so its own handler is tested
    // even if the disabled button sent nothing.
    wxCommandEvent fromBox(wxEVT_BUTTON, CCheckBox::BOX_BUTTON_ID);
    m_pBox->GetEventHandler()->ProcessEvent(fromBox);
    EXPECT_FALSE(m_pBox->GetValue());
    EXPECT_TRUE(m_states.empty());
}

TEST_F(CheckBoxTest, SetValueSendsNothing)
{
    m_pBox->SetValue(true);
    EXPECT_TRUE(m_pBox->IsChecked());
    EXPECT_TRUE(m_states.empty());
}

TEST_F(CheckBoxTest, BoxAndLabelSitSideBySide)
{
    EXPECT_EQ(m_pBox->GetBoxButton()->GetSize(), CCheckBox::BUTTON_SIZE);
    EXPECT_EQ(m_pBox->GetLabel(), "Always start up in this mode");
    EXPECT_GT(m_pBox->GetSize().x, CCheckBox::BUTTON_SIZE.x + 50);
}

TEST_F(CheckBoxTest, WheelIsNotPassedToTheParent)
{
    int wheels = 0;
    m_pParent->Bind(wxEVT_MOUSEWHEEL, [&](wxMouseEvent&) { ++wheels; });
    SendMouse(wxEVT_MOUSEWHEEL, m_pBox);
    // Wheel events are tried on both windows, since either could let one climb to the panel.
    SendMouse(wxEVT_MOUSEWHEEL, m_pBox->GetBoxButton());
    EXPECT_EQ(wheels, 0);
}
