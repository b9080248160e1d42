/*
 * Builds a tool menu on a panel, sends it mouse events and checks the list that drops down. The
 * list is filled from a table of items and sits in a drop-down window under the frame, not under
 * the menu. The opening click and the chosen command travel up to the panel, whose handlers record
 * them for the tests to compare.
 */
#include "foundation/TextIds.h"
#include "support/GuiFixture.h"

#include "foundation/Texts.h"
#include "widgets/DropDownWindow.h"
#include "widgets/ListCtrl.h"
#include "widgets/MenuButton.h"
#include "widgets/MenuItem.h"
#include "widgets/ToolMenu.h"

#include <wx/app.h>
#include <wx/panel.h>

#include <vector>

namespace
{
class ToolMenuTest : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        // The drop-down is expected to have the application's top window as its parent, although
        // the menu itself is made on m_pBar, so this must be set before a menu is made.
        wxTheApp->SetTopWindow(m_pFrame);
        m_pBar = new wxPanel(m_pFrame, wxID_ANY, wxPoint(20, 10), wxSize(300, 60));
        // Neither handler calls Skip, so the events end here and each one that arrives is recorded
        // once.
        m_pBar->Bind(wxEVT_MENU, [this](wxCommandEvent& event) { m_commands.push_back(event.GetId()); });
        m_pBar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ++m_clicksReachingParent; });
    }

    void TearDown() override
    {
        // Cleared before the base class tears down, so that the application does not go on naming
        // this test's frame as its top window.
        wxTheApp->SetTopWindow(nullptr);
        GuiTest::TearDown();
    }

    CToolMenu* Make(const CMenuItem* items = TOOLS_AND_SETTINGS_MENU_ITEMS)
    {
        return new CToolMenu(m_pBar, 700, items, "gui_icon_tools_s", "gui_icon_tools_l",
                             "gui_icon_tools_s_disabled", wxPoint(30, 5));
    }

    void Click(wxWindow* window)
    {
        SendMouse(wxEVT_LEFT_DOWN, window);
        SendMouse(wxEVT_LEFT_UP, window);
    }

    wxPanel* m_pBar = nullptr;
    std::vector<int> m_commands;
    int m_clicksReachingParent = 0;
};
} // namespace

TEST_F(ToolMenuTest, ListIsBuiltFromTheTableInTheTopWindow)
{
    CToolMenu* menu = Make();
    CListCtrl* list = menu->GetList();
    EXPECT_EQ(list->GetParent(), menu->GetDropDown());
    EXPECT_EQ(menu->GetDropDown()->GetParent(), m_pFrame);
    EXPECT_FALSE(menu->GetDropDown()->IsShown());
    ASSERT_EQ(list->GetItemCount(), 14);
    const std::vector<CMenuButton*>& rows = list->GetRows();
    EXPECT_EQ(rows[0]->GetId(), 159);
    EXPECT_EQ(rows[0]->GetLabel(), "Export empty resources");
    EXPECT_TRUE(rows[2]->IsSeparator());
    EXPECT_EQ(rows[2]->GetSkinName(), "gui_menu_separator");
    EXPECT_EQ(rows[10]->GetLabel(), "Proxy Settings");
    EXPECT_EQ(rows[12]->GetId(), wxID_ABOUT);
    EXPECT_EQ(rows[12]->GetLabel(), "About...") << "the toolkit's mnemonic mark is not shown";
    EXPECT_EQ(rows[13]->GetLabel(), "Vellumo Hints");
    EXPECT_TRUE(menu->GetItemChecked(169)) << "\"Show latest RSS news\" starts checked";
    EXPECT_TRUE(rows[7]->IsChecked());
    EXPECT_EQ(rows[0]->GetMenuFlags(), CMenuButton::MENU_CHECK_COLUMN);
    EXPECT_EQ(rows[0]->GetTextColour(), CListCtrl::BUTTON_TEXT_COLOR);

    CToolMenu* signing = Make(SYMBIAN_SIGNING_ITEMS);
    EXPECT_EQ(signing->GetList()->GetItemText(183), GetTextString(TextId::EXPRESS_SIGNING_ZIP));
    EXPECT_TRUE(signing->GetItemChecked(183));
}

TEST_F(ToolMenuTest, TableStartingWithTheEndGivesAnEmptyList)
{
    // The table carries no length, so the end marker alone stops the reading; the valid item after
    // it would show up as a row if reading went on.
    const CMenuItem empty[] = {{CMenuItem::END_ID, 0, false}, {159, 640, false}};
    EXPECT_EQ(Make(empty)->GetList()->GetItemCount(), 0);
}

TEST_F(ToolMenuTest, ClickOpensUnderTheButtonAndASecondClickOnlyCloses)
{
    CToolMenu* menu = Make();
    CListCtrl* list = menu->GetList();
    Click(menu);
    EXPECT_TRUE(menu->GetDropDown()->IsShown());
    EXPECT_EQ(m_clicksReachingParent, 1) << "the opening click goes on to the parent";
    const wxPoint expected = menu->GetScreenPosition() + wxPoint(0, menu->GetSize().y);
    EXPECT_EQ(list->GetScreenPosition(), expected);
    Click(menu);
    EXPECT_FALSE(menu->GetDropDown()->IsShown());
    EXPECT_EQ(m_clicksReachingParent, 1) << "the closing click goes no further";
}

TEST_F(ToolMenuTest, ChoosingPostsOneMenuCommandAndCloses)
{
    CToolMenu* menu = Make();
    Click(menu);
    CMenuButton* row = menu->GetList()->GetButtonFromId(160);
    SendMouse(wxEVT_LEFT_DOWN, row);
    SendMouse(wxEVT_LEFT_UP, row);
    // The command is posted, not handled during the click: nothing has arrived until the queue is
    // delivered.
    EXPECT_TRUE(m_commands.empty());
    DeliverQueued();
    EXPECT_EQ(m_commands, std::vector<int>{160});
    EXPECT_FALSE(menu->GetDropDown()->IsShown());
}

TEST_F(ToolMenuTest, ItemsFollowTheFramesSettings)
{
    CToolMenu* menu = Make();
    menu->SetItemChecked(104, true);
    EXPECT_TRUE(menu->GetItemChecked(104));
    EXPECT_TRUE(menu->GetList()->GetButtonFromId(104)->IsChecked());
    // Disabled first, so that the ShowItem below has a state to undo.
    menu->EnableItem(161, false);
    EXPECT_FALSE(menu->GetList()->GetButtonFromId(161)->IsEnabled());
    menu->ShowItem(161, true);
    EXPECT_TRUE(menu->GetList()->GetButtonFromId(161)->IsEnabled()) << "showing enables the row";
}

TEST_F(ToolMenuTest, TheListGoesWithItsMenu)
{
    CToolMenu* menu = Make();
    // The list hangs under the frame's drop-down, so deleting the menu does not delete it as a
    // child; the menu has to see to that. The weak reference turns null once the list is gone, and
    // the flush lets a deferred deletion happen.
    wxWeakRef<CListCtrl> list = menu->GetList();
    menu->Destroy();
    FlushEvents();
    EXPECT_FALSE(list);
}

TEST_F(ToolMenuTest, MenuAtTheRightEdgeOpensInsideTheWindow)
{
    m_pBar->SetSize(m_pFrame->GetClientSize().x - 40, 60);
    // The bar starts at x 20 and is W - 40 wide in a client area of width W, so the menu stands at
    // 20 + (W - 40) - 30 = W - 50. A list wider than 50 must therefore move left until its right
    // edge is at W.
    auto* menu =
        new CToolMenu(m_pBar, 701, TOOLS_AND_SETTINGS_MENU_ITEMS, "gui_icon_tools_s", "gui_icon_tools_l",
                      "gui_icon_tools_s_disabled", wxPoint(m_pBar->GetSize().x - 30, 5));
    CListCtrl* list = menu->GetList();
    const wxPoint at = menu->GetPopupPosition();
    EXPECT_EQ(at.x + list->GetSize().x, m_pFrame->GetClientSize().x) << "moved left just enough";
    // The pop-up position is relative to the frame's client area, so the frame's client origin is
    // taken off the screen coordinates.
    EXPECT_EQ(at.y, menu->GetScreenPosition().y + menu->GetSize().y - m_pFrame->ClientToScreen(wxPoint()).y);
}
