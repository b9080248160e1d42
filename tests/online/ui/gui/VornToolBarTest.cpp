// The service tool bar: its tab buttons, search field and cancel-search button in place, the active
// button's look, the query, and the bar as a person uses it (a tab, the cancel button, typing a search).
#include "online/ui/VornToolBar.h"
#include "online/ui/gui/EventLog.h"
#include "online/ui/gui/HeldWindowTest.h"

#include "support/DialogRunning.h"
#include "support/OnScreen.h"
#include "widgets/Button.h"
#include "widgets/TextCtrlWithUndo.h"

#include <gtest/gtest.h>
#include <wx/textctrl.h>
#include <wx/settings.h>

namespace
{
// The library panel's tabs: "Assets" and "Brisom".
const CVornToolBarButton LIBRARY_BUTTONS[] = {{209, 1097}, {210, 1098}};

// Each test builds its own bar inside the held window through MakeBar and reads a tab's look
// through ExpectActive, so no state passes from one test to the next.
class VornToolBarTest : public HeldWindowTest
{
protected:
    // The window is as wide as the bar that MakeBar puts in it, so the whole bar is in view for
    // the clicks and the screenshot.
    VornToolBarTest() : HeldWindowTest(wxSize(700, 60)) {}

    // The holder window becomes the bar's parent and destroys it, so a test must not delete the
    // returned pointer. A null array goes with a count of 0.
    CVornToolBar* MakeBar(const CVornToolBarButton* buttons, int count)
    {
        auto* bar = new CVornToolBar(m_pHolder, buttons, count, wxPoint(0, 0), wxSize(700, 35));
        OnScreen::Shown(bar);
        return bar;
    }

    // Skin and text colour are checked together, and for inactive tabs too, so a tab that keeps
    // half of its old look fails.
    static void ExpectActive(CButton* button, bool active)
    {
        EXPECT_EQ(button->GetSkinName(), active ? wxS("vorn_toolbar_button_active") : wxS("vorn_transparent"));
        EXPECT_EQ(button->GetForegroundColour(), active ? wxColour(255, 255, 255) : wxColour(115, 115, 115));
    }
};

TEST_F(VornToolBarTest, TabsOnTheLeftTheSearchFieldAndItsCancelButtonOnTheRight)
{
    CVornToolBar* bar = MakeBar(LIBRARY_BUTTONS, 2);
    ASSERT_EQ(bar->GetButtons().size(), 2u);
    CButton* assets = bar->GetButtons()[0];
    CButton* brisom = bar->GetButtons()[1];
    EXPECT_EQ(assets->GetLabel(), wxS("Assets"));
    EXPECT_EQ(brisom->GetLabel(), wxS("Brisom"));
    // The width comes from the button itself, since it depends on the label and the font; the
    // check against the text's width below bounds it.
    EXPECT_EQ(assets->GetRect(), wxRect(CVornToolBar::SIDE_OFFSET, 7, assets->GetSize().x, 20));
    // GetRight() is the last pixel inside a rectangle, hence the + 1: a tab at x 10 and 80 wide
    // ends at 89, and the gap starts at 90.
    EXPECT_EQ(brisom->GetPosition().x, assets->GetRect().GetRight() + 1 + CVornToolBar::BETWEEN_OFFSET);
    EXPECT_GE(assets->GetSize().x, assets->GetTextRectSize().x + 48);
    ExpectActive(assets, true);
    ExpectActive(brisom, false);

    const wxRect field = bar->GetSearchField()->GetRect();
    const wxRect cancel = bar->GetCancelSearchButton()->GetRect();
    EXPECT_EQ(field.GetSize(), CVornToolBar::EDIT_SIZE);
    EXPECT_EQ(cancel, wxRect(field.GetRight() + 1, 7, 20, 20)) << "the cancel button follows the field";
    const int scrollBar = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, bar);
    // The scroll bar's width differs between systems, so it is asked for. With a width of 15 and
    // an offset of 10, the button would end at 700 - 20 - 15 = 665.
    EXPECT_EQ(cancel.GetRight() + 1, 700 - 2 * CVornToolBar::BETWEEN_OFFSET - scrollBar);
    EXPECT_TRUE(bar->GetCancelSearchButton()->IsShown());
    EXPECT_FALSE(bar->GetCancelSearchButton()->IsEnabled());
}

TEST_F(VornToolBarTest, ABarWithoutTabsHasOnlyTheSearch)
{
    CVornToolBar* bar = MakeBar(nullptr, 0);
    EXPECT_TRUE(bar->GetButtons().empty());
    EXPECT_EQ(bar->GetSearchField()->GetRect().GetRight() + 1, bar->GetCancelSearchButton()->GetPosition().x);
}

TEST_F(VornToolBarTest, OnlyTheNamedButtonIsActiveAndAnUnknownIdLeavesNone)
{
    CVornToolBar* bar = MakeBar(LIBRARY_BUTTONS, 2);
    bar->SetActiveButton(210);
    ExpectActive(bar->GetButtons()[0], false);
    ExpectActive(bar->GetButtons()[1], true);
    // No tab has this id, so the tab active until now must lose its look although no other takes
    // it over.
    bar->SetActiveButton(4711);
    ExpectActive(bar->GetButtons()[0], false);
    ExpectActive(bar->GetButtons()[1], false);
    // Hiding a tab leaves it in GetButtons(), so the indexes of the others stay as they were.
    bar->ShowButton(209, false);
    EXPECT_FALSE(bar->GetButtons()[0]->IsShown());
    EXPECT_TRUE(bar->GetButtons()[1]->IsShown());
}

TEST_F(VornToolBarTest, TheQueryIsTheFieldsText)
{
    CVornToolBar* bar = MakeBar(nullptr, 0);
    EXPECT_EQ(bar->GetQuery(), wxString());
    bar->SetQuery(wxS("harbour lights"));
    EXPECT_EQ(bar->GetQuery(), wxS("harbour lights"));
    bar->SetQuery(wxString());
    EXPECT_EQ(bar->GetQuery(), wxString());
}

TEST_F(VornToolBarTest, APersonSwitchesTabsSearchesAndCancelsTheSearch)
{
    CVornToolBar* bar = MakeBar(LIBRARY_BUTTONS, 2);
    // Command events travel up from a control to its parents, so listening at the holder catches
    // those of the whole bar, in their order.
    CEventLog log(m_pHolder, {wxEVT_BUTTON, wxEVT_TEXT_ENTER});
    ClickOn(bar->GetCancelSearchButton()); // disabled: nothing
    ClickOn(bar->GetButtons()[1]);
    // Simulated keys go to the window with the focus, so the field is clicked before the typing.
    RealInput::ClickAt(RealInput::Middle(bar->GetSearchField()));
    wxUIActionSimulator input;
    input.Text("dusk");
    input.Char(WXK_RETURN);
    RealInput::Delivered();
    EXPECT_EQ(bar->GetQuery(), wxS("dusk"));
    bar->ShowCancelSearchButton(true);
    // This makes the first tab inactive for the hover check, and must not log a click of its own:
    // the list below has 210 just once.
    bar->SetActiveButton(210);
    RealInput::MoveTo(RealInput::Middle(bar->GetButtons()[0]));
    EXPECT_EQ(bar->GetButtons()[0]->GetTextColour(), wxColour(0, 89, 96)) << "an inactive tab under the mouse";
    EXPECT_TRUE(SaveScreenshot(m_pFrame, wxS("vorn-tool-bar")));
    ClickOn(bar->GetCancelSearchButton());
    // The lists must match exactly, so a click logged by the disabled button at the start would
    // fail here as an extra first entry.
    const std::vector<CEventLog::Entry> expected = {
        {wxEVT_BUTTON, 210, 0, wxString()},
        {wxEVT_TEXT_ENTER, CVornToolBar::ID_SEARCH_FIELD, 0, wxString()},
        {wxEVT_BUTTON, CVornToolBar::ID_CANCEL_SEARCH, 0, wxString()},
    };
    EXPECT_EQ(log.m_entries, expected);
}
} // namespace
