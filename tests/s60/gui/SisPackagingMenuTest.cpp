// The packaging button under a real hand: a short click posts the current command, a held press opens the
// list under the button, and the command chosen there becomes the current one.
#include "WindowTestSupport.h"

#include "s60/gui/SisPackagingMenu.h"
#include "support/ManualClock.h"
#include "support/OnScreen.h"
#include "support/RealInput.h"
#include "widgets/DropDownWindow.h"
#include "widgets/ListCtrl.h"
#include "widgets/MenuButton.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/uiaction.h>

#include <vector>

namespace
{

// A frame holding the button, which records the commands posted to it.
class ButtonFrame : public wxFrame
{
public:
    ButtonFrame() : wxFrame(nullptr, wxID_ANY, wxS("packaging"), wxPoint(60, 60), wxSize(320, 200))
    {
        RegisterShellResources();
        m_pButton = new CSisPackagingMenu(this, wxID_ANY, SYMBIAN_SIGNING_ITEMS, wxS("gui_icon_export_s"),
                                          wxS("gui_icon_export_l"), wxS("gui_icon_export_s_disabled"),
                                          wxPoint(20, 10));
        Bind(wxEVT_MENU, [this](wxCommandEvent& event) { m_commands.push_back(event.GetId()); });
    }

    CSisPackagingMenu* m_pButton;
    std::vector<int> m_commands;
};

class PackagingButton : public ::testing::Test
{
protected:
    PackagingButton() : m_pFrame(new ButtonFrame)
    {
        m_pFrame->Show();
        wxTheApp->SetTopWindow(m_pFrame);
        OnScreen::Shown(m_pFrame);
    }
    ~PackagingButton() override
    {
        if (Button().IsListOpen())
            Button().GetDropDown()->Dismiss();
        m_pFrame->Destroy();
        RealInput::RunUntil([this] { return !wxTopLevelWindows.Find(m_pFrame); });
    }

    CSisPackagingMenu& Button() { return *m_pFrame->m_pButton; }
    const std::vector<int>& Commands() const { return m_pFrame->m_commands; }

    // Presses on the button and releases at once by the widgets' clock.
    void Click()
    {
        RealInput::MoveTo(RealInput::Middle(&Button()));
        wxUIActionSimulator input;
        input.MouseDown();
        input.MouseUp();
        RealInput::Delivered();
    }

    // Presses on the button and holds it for the hold time by the widgets' clock; releases once the button
    // has looked at the press after that.
    void Hold()
    {
        RealInput::MoveTo(RealInput::Middle(&Button()));
        wxUIActionSimulator input;
        input.MouseDown();
        RealInput::Delivered();
        m_clock.Advance(CSisPackagingMenu::HOLD_MS);
        EXPECT_TRUE(RealInput::AfterTimer(CSisPackagingMenu::HOLD_MS));
        input.MouseUp();
        RealInput::Delivered();
    }

    CMenuButton* Row(const wxString& text)
    {
        for (CMenuButton* row : Button().GetList()->GetRows())
            if (row->GetLabel() == text)
                return row;
        return nullptr;
    }

    RealInput::PointerReturn pointer;
    RealInput::NoDoubleClicks m_pressesStaySingle;
    ManualClock m_clock;
    ButtonFrame* m_pFrame;
};

TEST_F(PackagingButton, AShortClickPostsExpressSigning)
{
    Click();
    EXPECT_EQ(Commands(), (std::vector<int>{183}));
    EXPECT_FALSE(Button().IsListOpen());
}

// Two quick clicks run the command twice: the toolkit reports the second press as a double click.
TEST_F(PackagingButton, TwoQuickClicksPostTheCommandTwice)
{
    const RealInput::DoubleClickTime quick(60000);
    const RealInput::DoubleClicksHeard doubleClicks;
    RealInput::DoubleClickAt(RealInput::Middle(&Button()));
    EXPECT_EQ(doubleClicks.Count(), 1) << "the second press came as a double click";
    EXPECT_TRUE(RealInput::RunUntil([this] { return Commands().size() == 2; }));
    EXPECT_EQ(Commands(), (std::vector<int>{183, 183}));
    EXPECT_FALSE(Button().IsListOpen());
}

TEST_F(PackagingButton, AHeldPressOpensTheListUnderTheButtonAndPostsNothing)
{
    Hold();
    ASSERT_TRUE(Button().IsListOpen());
    EXPECT_TRUE(Commands().empty());
    const wxRect button = Button().GetScreenRect();
    const wxRect list = Button().GetDropDown()->GetScreenRect();
    EXPECT_EQ(list.GetLeft(), button.GetLeft());
    EXPECT_EQ(list.GetTop(), button.GetBottom() + 1);
    EXPECT_FALSE(Button().HasCapture());
}

TEST_F(PackagingButton, TheCommandChosenInTheListBecomesTheClicksCommand)
{
    Hold();
    ASSERT_TRUE(Button().IsListOpen());
    CMenuButton* row = Row(wxS("Use default certificate"));
    ASSERT_NE(row, nullptr);
    RealInput::ClickAt(RealInput::Middle(row));
    ASSERT_TRUE(RealInput::RunUntil([&] { return !Commands().empty(); }));
    EXPECT_FALSE(Button().IsListOpen());
    Click();
    EXPECT_EQ(Commands(), (std::vector<int>{181, 181}));
    EXPECT_EQ(Button().GetCurrentId(), 181);
}

TEST_F(PackagingButton, AHeldPressOnTheOpenListClosesIt)
{
    Hold();
    ASSERT_TRUE(Button().IsListOpen());
    Hold();
    EXPECT_FALSE(Button().IsListOpen());
    EXPECT_TRUE(Commands().empty());
}

TEST_F(PackagingButton, ADisabledButtonNeitherPostsNorOpens)
{
    Button().Disable();
    Click();
    Hold();
    EXPECT_TRUE(Commands().empty());
    EXPECT_FALSE(Button().IsListOpen());
}
} // namespace
