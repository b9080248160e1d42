// The drop-down lists under real input: the mouse and the keys go through the display server, as a
// person's would.
#include "support/GuiFixture.h"
#include "support/OnScreen.h"
#include "support/RealInput.h"

#include "foundation/Events.h"
#include "widgets/DropDownWindow.h"
#include "widgets/ListCtrl.h"
#include "widgets/MenuButton.h"
#include "widgets/MenuItem.h"
#include "widgets/PopupList.h"
#include "widgets/ScreenCapture.h"
#include "widgets/SelectButton.h"
#include "widgets/ToolMenu.h"

#include <wx/app.h>
#include <wx/panel.h>
#include <wx/uiaction.h>

#include <functional>
#include <vector>

namespace
{
const wxColour COVER(0, 200, 0);

class DropDownWindowTest : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        wxTheApp->SetTopWindow(m_pFrame);
        m_pBar = new wxPanel(m_pFrame, wxID_ANY, wxPoint(0, 0), wxSize(500, 40));
        wxArrayString choices;
        for (int i = 0; i < 30; ++i)
            choices.Add(wxString::Format("Choice %d", i));
        m_pSelect = new CSelectButton(m_pBar, 77, choices, wxPoint(10, 8), wxSize(140, 24), 0,
                                      "gui_select_button", VK::Rect{4, 4, 20, 4});
        m_pMenu = new CToolMenu(m_pBar, 78, TOOLS_AND_SETTINGS_MENU_ITEMS, "gui_icon_tools_s",
                                "gui_icon_tools_l", "gui_icon_tools_s_disabled", wxPoint(200, 4));
        // Made after the controls and lying where their lists open, as the editor area does.
        m_pCover = new wxPanel(m_pFrame, wxID_ANY, wxPoint(0, 40), wxSize(500, 330));
        m_pCover->SetBackgroundColour(COVER);
        m_pCover->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent&) { ++m_coverClicks; });
        m_pBar->Bind(wxEVT_SELECTION_CHANGED,
                     [this](CSelectionChangedEvent& event) { m_selections.push_back(event.GetSelection()); });
        m_pBar->Bind(wxEVT_MENU, [this](wxCommandEvent& event) { m_commands.push_back(event.GetId()); });
        OnScreen::Shown(m_pFrame);
    }

    void TearDown() override
    {
        wxTheApp->SetTopWindow(nullptr);
        GuiTest::TearDown();
    }

    static bool RunUntil(const std::function<bool()>& condition, long limit = 30000)
    {
        return RealInput::RunUntil(condition, limit);
    }

    void ClickAt(const wxPoint& screen)
    {
        RealInput::MoveTo(screen);
        m_input.MouseClick();
    }

    void ClickOn(wxWindow* window) { ClickAt(window->GetScreenRect().GetPosition() + wxPoint(8, 8)); }

    void Press(int key)
    {
        m_input.Char(key);
        RealInput::Delivered();
    }

    // How many pixels of the screen rectangle are nearly black, as a tooltip's box is.
    static int DarkPixels(const wxRect& rect)
    {
        const wxImage shot = ScreenCapture::Grab(rect).ConvertToImage();
        int dark = 0;
        for (int y = 0; y < shot.GetHeight(); ++y)
            for (int x = 0; x < shot.GetWidth(); ++x)
                dark += shot.GetRed(x, y) + shot.GetGreen(x, y) + shot.GetBlue(x, y) < 120 ? 1 : 0;
        return dark;
    }

    static wxColour ScreenPixel(const wxPoint& at)
    {
        const wxImage pixel = ScreenCapture::Grab(wxRect(at, wxSize(1, 1))).ConvertToImage();
        return wxColour(pixel.GetRed(0, 0), pixel.GetGreen(0, 0), pixel.GetBlue(0, 0));
    }

    wxUIActionSimulator m_input;
    wxPanel* m_pBar = nullptr;
    wxPanel* m_pCover = nullptr;
    CSelectButton* m_pSelect = nullptr;
    CToolMenu* m_pMenu = nullptr;
    int m_coverClicks = 0;
    std::vector<int> m_selections;
    std::vector<int> m_commands;
};
} // namespace

TEST_F(DropDownWindowTest, TheListOpensInFrontOfTheWindowsMadeAfterItsButton)
{
    CDropDownWindow* dropDown = m_pSelect->GetDropDown();
    ClickOn(m_pSelect);
    ASSERT_TRUE(RunUntil([&] { return dropDown->IsShown(); }));
    EXPECT_TRUE(PopupList::IsShown());
    OnScreen::Shown(dropDown);
    CListCtrl* list = m_pSelect->GetList();
    EXPECT_EQ(list->GetSize().y, 242) << "twelve rows of twenty and the frame";
    // Its last row shows on the screen, over the cover.
    CMenuButton* last = list->GetRows().back();
    const wxPoint lastRow = last->GetScreenRect().GetPosition() + wxPoint(40, 10);
    EXPECT_GT(lastRow.y, m_pCover->GetScreenPosition().y + 150);
    EXPECT_NE(ScreenPixel(lastRow), COVER);

    // The mouse reaches every row: a click on the last one chooses it.
    ClickAt(lastRow);
    ASSERT_TRUE(RunUntil([&] { return !m_selections.empty(); }));
    EXPECT_EQ(m_selections, std::vector<int>{11});
    EXPECT_EQ(m_pSelect->GetLabel(), "Choice 11");
    EXPECT_FALSE(dropDown->IsShown());
    EXPECT_FALSE(PopupList::IsShown());
    EXPECT_EQ(m_coverClicks, 0);
}

TEST_F(DropDownWindowTest, TheKeysMoveThroughTheListEnterChoosesAndEscapeCloses)
{
    CDropDownWindow* dropDown = m_pSelect->GetDropDown();
    ClickOn(m_pSelect);
    ASSERT_TRUE(RunUntil([&] { return dropDown->IsShown(); }));
    for (int i = 0; i < 14; ++i)
        Press(WXK_DOWN);
    EXPECT_EQ(m_pSelect->GetList()->GetKeyItem(), 13);
    EXPECT_EQ(m_pSelect->GetList()->GetFirstVisibleIndex(), 2) << "scrolled to keep it in view";
    Press(WXK_RETURN);
    ASSERT_TRUE(RunUntil([&] { return !m_selections.empty(); }));
    EXPECT_EQ(m_selections, std::vector<int>{13});
    EXPECT_FALSE(dropDown->IsShown());

    ClickOn(m_pSelect);
    ASSERT_TRUE(RunUntil([&] { return dropDown->IsShown(); }));
    EXPECT_EQ(m_pSelect->GetList()->GetKeyItem(), -1) << "it opens with nothing highlighted";
    Press(WXK_ESCAPE);
    EXPECT_TRUE(RunUntil([&] { return !dropDown->IsShown(); }));
    EXPECT_FALSE(PopupList::IsShown());
    EXPECT_EQ(m_selections.size(), 1u);
}

TEST_F(DropDownWindowTest, AClickOutsideClosesTheListAndGoesNoFurther)
{
    CDropDownWindow* dropDown = m_pSelect->GetDropDown();
    ClickOn(m_pSelect);
    ASSERT_TRUE(RunUntil([&] { return dropDown->IsShown(); }));
    ClickAt(m_pCover->GetScreenRect().GetPosition() + wxPoint(400, 300));
    EXPECT_TRUE(RunUntil([&] { return !dropDown->IsShown(); }));
    EXPECT_EQ(m_coverClicks, 0);
    EXPECT_TRUE(m_selections.empty());

    // A click on the button of an open list closes it too, and opens nothing, also when it follows the click
    // that opened the list so quickly that the toolkit reports its press as a double click too.
    const RealInput::DoubleClickTime quick(60000);
    ClickOn(m_pSelect);
    ASSERT_TRUE(RunUntil([&] { return dropDown->IsShown(); }));
    ClickOn(m_pSelect);
    EXPECT_TRUE(RunUntil([&] { return !dropDown->IsShown(); }));
    RealInput::Delivered();
    EXPECT_FALSE(dropDown->IsShown());
}

TEST_F(DropDownWindowTest, AToolMenuOpensWholeInFrontAndItsRowsSendTheirCommands)
{
    CDropDownWindow* dropDown = m_pMenu->GetDropDown();
    ClickOn(m_pMenu);
    ASSERT_TRUE(RunUntil([&] { return dropDown->IsShown(); }));
    OnScreen::Shown(dropDown);
    CListCtrl* list = m_pMenu->GetList();
    EXPECT_EQ(dropDown->GetSize(), list->GetSize());
    EXPECT_GT(list->GetSize().y, 150) << "every item has a row";
    const wxRect proxy = list->GetButtonFromId(173)->GetScreenRect();
    EXPECT_NE(ScreenPixel(proxy.GetPosition() + wxPoint(30, 10)), COVER);
    ClickAt(proxy.GetPosition() + wxPoint(30, 10));
    ASSERT_TRUE(RunUntil([&] { return !m_commands.empty(); }));
    EXPECT_EQ(m_commands, std::vector<int>{173});
    EXPECT_FALSE(dropDown->IsShown());
}

// The pointer rests on the menu's button after the click that opened its list, moving a little as a hand
// does, where the toolkit would show the button's tip over the list: the tip keeps off until the list closes.
TEST_F(DropDownWindowTest, TheButtonsTipKeepsOffItsOpenList)
{
    m_pMenu->SetToolTip("Tools and Settings");
    CDropDownWindow* dropDown = m_pMenu->GetDropDown();
    ClickOn(m_pMenu);
    ASSERT_TRUE(RunUntil([&] { return dropDown->IsShown(); }));
    OnScreen::Shown(dropDown);
    const wxRect list = m_pMenu->GetList()->GetScreenRect();
    const int dark = DarkPixels(list);
    const wxPoint on = m_pMenu->GetScreenRect().GetPosition() + wxPoint(8, 8);
    for (const wxPoint& step : {wxPoint(3, 2), wxPoint(5, 4)})
    {
        m_input.MouseMove(on + step);
        RealInput::Delivered();
    }
    // A tip shows after half a second's rest: the two seconds of the wait are plenty.
    EXPECT_FALSE(RunUntil([&] { return DarkPixels(list) > dark + 1000; }, 2000)) << "a tip covers the list";
    Press(WXK_ESCAPE);
    ASSERT_TRUE(RunUntil([&] { return !dropDown->IsShown(); }));
    EXPECT_EQ(m_pMenu->GetToolTipText(), "Tools and Settings") << "the tip is back";
}
