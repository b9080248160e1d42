#include "support/GuiFixture.h"

#include "foundation/Events.h"
#include "widgets/Button.h"
#include "widgets/LeftCurvedPanel.h"
#include "widgets/PushButton.h"
#include "widgets/ScrollBar.h"
#include "widgets/ScrolledBackgroundPanel.h"
#include "widgets/TabbedPanel.h"

#include <wx/app.h>
#include <wx/validate.h>

#include <vector>

namespace
{
// A validator that refuses, as a page with a bad entry does.
class RefusingValidator : public wxValidator
{
public:
    wxObject* Clone() const override { return new RefusingValidator; }
    bool Validate(wxWindow*) override { return false; }
};

// A 700 x 400 tabbed panel whose content area (below the 41-pixel tab row) is 359 pixels high.
class TabbedPanelTest : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        m_pFrame->SetClientSize(760, 520);
        m_pHolder = new wxPanel(m_pFrame, wxID_ANY, wxPoint(0, 0), wxSize(760, 520));
        m_pTabs = MakePanel(wxSize(700, 400), 0);
    }

    CTabbedPanel* MakePanel(const wxSize& size, long style)
    {
        auto* panel =
            new CTabbedPanel(m_pHolder, wxID_ANY, wxNullBitmap, VK::NullRect, wxPoint(0, 0), size, style);
        panel->m_slideBitmap = wxBitmap(2 * size.x, 1000);
        return panel;
    }

    CScrolledBackgroundPanel* AddPage(CTabbedPanel* tabs, const wxString& label, int index, int height = 359)
    {
        wxWindow* parent = tabs->GetContentPanel() ? static_cast<wxWindow*>(tabs->GetContentPanel()) : tabs;
        auto* page =
            new CScrolledBackgroundPanel(parent, wxID_ANY, CScrolledBackgroundPanel::PLAIN_BACKGROUND,
                                         VK::NullRect, wxPoint(0, 0), wxSize(tabs->GetSize().x, height));
        tabs->AddTab(label, page, index);
        return page;
    }

    void ClickTab(int tab)
    {
        CButton* button = m_pTabs->GetTabs()[tab]->m_pTabButton;
        SendMouse(wxEVT_LEFT_DOWN, button, 5, 5);
        SendMouse(wxEVT_LEFT_UP, button, 5, 5);
    }

    wxPanel* m_pHolder = nullptr;
    CTabbedPanel* m_pTabs = nullptr;
};

TEST_F(TabbedPanelTest, FirstTabAddedIsVisible)
{
    wxPanel* first = AddPage(m_pTabs, "Colours", 10);
    wxPanel* second = AddPage(m_pTabs, "Images", 11);
    EXPECT_EQ(m_pTabs->GetVisibleTab(), 10);
    EXPECT_TRUE(first->IsShown());
    EXPECT_FALSE(second->IsShown());
    const auto& tabs = m_pTabs->GetTabs();
    EXPECT_FALSE(tabs[0]->m_pTabButton->IsEnabled()) << "the visible tab's look";
    EXPECT_TRUE(tabs[1]->m_pTabButton->IsEnabled());
    EXPECT_EQ(tabs[0]->m_pTabButton->GetPosition(), wxPoint(0, 8));
    EXPECT_EQ(tabs[1]->m_pTabButton->GetPosition().x, tabs[0]->m_pTabButton->GetSize().x + 2);
    EXPECT_EQ(tabs[0]->m_nOrderNumber, 0);
    EXPECT_EQ(tabs[1]->m_nOrderNumber, 1);
}

TEST_F(TabbedPanelTest, ClickSlidesTheNewPageInFromTheSideOfItsTab)
{
    m_pTabs->InitCacheBitmap(wxSize(700, 359));
    wxPanel* pages[3];
    for (int i = 0; i < 3; ++i)
        pages[i] = AddPage(m_pTabs, wxString::Format("Tab %d", i), i);
    FlushEvents();

    ClickTab(2);
    EXPECT_EQ(m_pTabs->GetVisibleTab(), 2);
    EXPECT_EQ(m_pTabs->GetSlideStep(), 35);
    EXPECT_EQ(m_pTabs->GetBitmapPanel()->GetPosition().x, -700) << "came in from the right";
    EXPECT_TRUE(pages[2]->IsShown());
    EXPECT_FALSE(pages[0]->IsShown());
    EXPECT_FALSE(m_pTabs->GetAnimationPanel()->IsShown());
    EXPECT_FALSE(m_pTabs->IsAnimating());
    EXPECT_TRUE(m_pTabs->GetTabs()[0]->m_pTabButton->IsEnabled());
    EXPECT_FALSE(m_pTabs->GetTabs()[2]->m_pTabButton->IsEnabled());
    EXPECT_FALSE(m_pTabs->GetTabs()[2]->m_pTabButton->HasCapture());

    ClickTab(1);
    EXPECT_EQ(m_pTabs->GetVisibleTab(), 1);
    EXPECT_EQ(m_pTabs->GetBitmapPanel()->GetPosition().x, 0) << "came in from the left";
    EXPECT_TRUE(pages[1]->IsShown());
    EXPECT_FALSE(pages[2]->IsShown());
}

TEST_F(TabbedPanelTest, ClicksFromTheVisibleTabOrFromOtherWindowsChangeNothing)
{
    AddPage(m_pTabs, "One", 1);
    AddPage(m_pTabs, "Two", 2);
    auto click = [&](wxObject* source)
    {
        wxCommandEvent event(wxEVT_BUTTON, CTabButtonPanel::TAB_BUTTON_ID);
        event.SetEventObject(source);
        m_pTabs->GetEventHandler()->ProcessEvent(event);
    };
    click(m_pTabs->GetTabs()[0]->m_pTabButton);
    click(m_pTabs->GetContentPanel());
    auto* stranger = new CTransparentPanel(m_pTabs, wxID_ANY);
    click(stranger);
    click(nullptr);
    EXPECT_EQ(m_pTabs->GetVisibleTab(), 1);
}

TEST_F(TabbedPanelTest, SwitchingByIndexAsksTheVisiblePageFirst)
{
    wxPanel* first = AddPage(m_pTabs, "One", 1);
    wxPanel* second = AddPage(m_pTabs, "Two", 2);
    m_pTabs->SetVisibleTab(2);
    EXPECT_EQ(m_pTabs->GetVisibleTab(), 2);
    EXPECT_TRUE(second->IsShown());
    EXPECT_FALSE(first->IsShown());
    EXPECT_FALSE(m_pTabs->GetTabs()[1]->m_pTabButton->IsEnabled());

    auto* entry = new wxPanel(second);
    entry->SetValidator(RefusingValidator());
    m_pTabs->SetVisibleTab(1);
    EXPECT_EQ(m_pTabs->GetVisibleTab(), 2) << "the page refused";
    EXPECT_TRUE(second->IsShown());

    m_pTabs->SetVisibleTab(first);
    EXPECT_EQ(m_pTabs->GetVisibleTab(), 1) << "switching by page asks nobody";
    m_pTabs->SetVisibleTab(7);
    EXPECT_EQ(m_pTabs->GetVisibleTab(), -1);
    EXPECT_FALSE(first->IsShown());
}

TEST_F(TabbedPanelTest, SelectionEventFromAPageSwitchesTabs)
{
    wxPanel* first = AddPage(m_pTabs, "One", 0);
    AddPage(m_pTabs, "Two", 1);
    auto* list = new wxPanel(first);
    CSelectionChangedEvent selection(wxEVT_SELECTION_CHANGED, wxID_ANY, 1);
    list->GetEventHandler()->ProcessEvent(selection);
    EXPECT_EQ(m_pTabs->GetVisibleTab(), 1);
}

TEST_F(TabbedPanelTest, GreyedTabShowsNeitherVisibleNorHoverLook)
{
    AddPage(m_pTabs, "One", 0);
    wxPanel* second = AddPage(m_pTabs, "Two", 1);
    CButton* button = m_pTabs->GetTabs()[1]->m_pTabButton;
    m_pTabs->EnableTab(second, false);
    EXPECT_FALSE(button->IsEnabled());
    EXPECT_EQ(button->GetFlags() & CButton::IMAGE_FLAGS, 0);
    EXPECT_TRUE(button->GetFlags() & CButton::FLAG_GROW_FIXED_WIDTH);
    EXPECT_EQ(button->GetTextColour(), CTabbedPanel::GREYED_TAB_TEXT);

    m_pTabs->EnableTab(second, true);
    EXPECT_TRUE(button->IsEnabled());
    EXPECT_EQ(button->GetFlags() & CButton::IMAGE_FLAGS,
              CButton::FLAG_DISABLED_IMAGE | CButton::FLAG_OVER_IMAGE);
    EXPECT_EQ(button->GetTextColour(), *wxWHITE);

    wxPanel stranger(m_pFrame);
    m_pTabs->EnableTab(&stranger, false); // not a page of the panel: nothing happens
    EXPECT_TRUE(button->IsEnabled());

    m_pTabs->SetVisibleTab(1);
    EXPECT_EQ(button->GetTextColour(), CTabButtonPanel::VISIBLE_TAB_TEXT) << "a tab greyed before";
}

TEST_F(TabbedPanelTest, ArrowsShiftTheRowOneTabMoreThanOverflowed)
{
    // 300 pixels hold three 96-pixel tabs; the fourth overflows.
    CTabbedPanel* tabs = MakePanel(wxSize(300, 200), 0);
    auto* side = new LeftCurvedPanel(m_pFrame, wxID_ANY, wxPoint(0, 250), wxSize(12, 100));
    tabs->SetLeftSidePanel(side);
    for (const char* label : {"A", "B", "C", "D"})
        AddPage(tabs, label, 0, 100);
    CTabButtonPanel* strip = tabs->GetTabStrip();
    ASSERT_EQ(strip->GetOverflowCount(), 1);
    EXPECT_TRUE(tabs->GetLeftArrow()->IsShown());
    EXPECT_TRUE(tabs->GetRightArrow()->IsShown());
    EXPECT_EQ(strip->GetSize().x, 300 - 36 - 36);

    auto arrow = [&](int id)
    {
        wxCommandEvent click(wxEVT_BUTTON, id);
        tabs->GetEventHandler()->ProcessEvent(click);
    };
    CButton* first = tabs->GetTabs()[0]->m_pTabButton;
    const int step = first->GetSize().x + 2;
    arrow(CTabbedPanel::LEFT_ARROW_ID);
    EXPECT_EQ(first->GetPosition().x, 0) << "nothing to shift back";
    EXPECT_FALSE(side->HasTopLeftCurve());
    arrow(CTabbedPanel::RIGHT_ARROW_ID);
    EXPECT_EQ(first->GetPosition().x, -step);
    EXPECT_TRUE(side->HasTopLeftCurve()) << "the visible tab left the row's start";
    arrow(CTabbedPanel::RIGHT_ARROW_ID);
    arrow(CTabbedPanel::RIGHT_ARROW_ID);
    EXPECT_EQ(strip->GetShiftCount(), 2);
    EXPECT_EQ(first->GetPosition().x, -2 * step);
    arrow(CTabbedPanel::LEFT_ARROW_ID);
    arrow(CTabbedPanel::LEFT_ARROW_ID);
    EXPECT_EQ(first->GetPosition().x, 0);
    EXPECT_FALSE(side->HasTopLeftCurve());

    // A press on the arrow button itself clicks twice.
    SendMouse(wxEVT_LEFT_DOWN, tabs->GetRightArrow(), 5, 5);
    SendMouse(wxEVT_LEFT_UP, tabs->GetRightArrow(), 5, 5);
    EXPECT_EQ(strip->GetShiftCount(), 2);
}

TEST_F(TabbedPanelTest, SingleTooWideTabShiftsOnlyOnce)
{
    CTabbedPanel* tabs = MakePanel(wxSize(100, 200), 0);
    AddPage(tabs, "A label far wider than the whole row", 0, 100);
    ASSERT_EQ(tabs->GetTabStrip()->GetOverflowCount(), 1);
    for (int i = 0; i < 3; ++i)
    {
        wxCommandEvent click(wxEVT_BUTTON, CTabbedPanel::RIGHT_ARROW_ID);
        tabs->GetEventHandler()->ProcessEvent(click);
    }
    EXPECT_EQ(tabs->GetTabStrip()->GetShiftCount(), 1);
}

TEST_F(TabbedPanelTest, WheelScrollsTheTallPage)
{
    AddPage(m_pTabs, "Tall", 0, 900);
    ASSERT_TRUE(m_pTabs->GetTabs()[0]->m_bNeedsScrollBar);
    m_pTabs->Show();
    CScrollBar* bar = m_pTabs->GetScrollBar();
    ASSERT_TRUE(bar->IsShown());
    EXPECT_EQ(m_pTabs->GetContentPanel()->GetSize().x, 700 - 20);

    auto wheel = [&](wxWindow* over, int rotation)
    {
        wxMouseEvent event(wxEVT_MOUSEWHEEL);
        event.m_wheelRotation = rotation;
        event.m_wheelDelta = 120;
        over->GetEventHandler()->ProcessEvent(event);
    };
    wheel(m_pTabs, -240);
    EXPECT_DOUBLE_EQ(bar->GetThumbPosition(), 10.0) << "two steps down";
    wheel(m_pTabs->GetContentPanel(), 120);
    EXPECT_DOUBLE_EQ(bar->GetThumbPosition(), 5.0) << "one step up, through the content panel";
    wheel(m_pTabs, 60);
    EXPECT_DOUBLE_EQ(bar->GetThumbPosition(), 5.0) << "less than a notch moves nothing";
}

TEST_F(TabbedPanelTest, WithoutTabRowThePanelGrowsToItsTallestPage)
{
    CTabbedPanel* editors = MakePanel(wxSize(300, 200), CTabbedPanel::STYLE_NO_TABS);
    EXPECT_EQ(editors->GetContentPanel(), nullptr);
    EXPECT_EQ(editors->GetScrollBar(), nullptr);
    EXPECT_FALSE(editors->GetTabStrip()->IsShown());
    AddPage(editors, "Basic", 0, 150);
    AddPage(editors, "Advanced", 1, 450);
    EXPECT_EQ(editors->GetSize().y, 450);
    editors->SetVisibleTab(1);
    EXPECT_EQ(editors->GetVisibleTab(), 1);
    editors->RemoveAllTabs();
    EXPECT_EQ(editors->GetVisibleTab(), -1);
    EXPECT_EQ(editors->GetTabStrip()->GetRowWidth(), 0);
}

TEST_F(TabbedPanelTest, WithoutVisibleTabNothingFailsAndAClickShowsItsTab)
{
    for (int id : {CTabbedPanel::LEFT_ARROW_ID, CTabbedPanel::RIGHT_ARROW_ID})
    {
        wxCommandEvent click(wxEVT_BUTTON, id);
        m_pTabs->GetEventHandler()->ProcessEvent(click);
    }
    m_pTabs->SetSize(700, 450);
    m_pTabs->InitCacheBitmap(wxDefaultSize);
    m_pTabs->SetVisibleTab(3);
    m_pTabs->Show();
    EXPECT_EQ(m_pTabs->GetVisibleTab(), -1);

    wxPanel* first = AddPage(m_pTabs, "One", 1);
    wxPanel* second = AddPage(m_pTabs, "Two", 2);
    m_pTabs->SetVisibleTab(9);
    ASSERT_EQ(m_pTabs->GetVisibleTab(), -1);
    ClickTab(1);
    EXPECT_EQ(m_pTabs->GetVisibleTab(), 2) << "nothing to slide away from: shown at once";
    EXPECT_TRUE(second->IsShown());
    EXPECT_FALSE(first->IsShown());
}

TEST_F(TabbedPanelTest, ResizeKeepsScrolledPagesFilledAndLeavesShortOnesAlone)
{
    CScrolledBackgroundPanel* tall = AddPage(m_pTabs, "Tall", 0, 900);
    CScrolledBackgroundPanel* shortPage = AddPage(m_pTabs, "Short", 1, 200);
    tall->ScrollWindow(0, -541); // the bottom of the page at the bottom of the area
    m_pTabs->SetSize(700, 500);
    EXPECT_EQ(m_pTabs->GetContentPanel()->GetSize().y, 459);
    EXPECT_EQ(tall->GetScrollOffset(wxVERTICAL), -(900 - 459)) << "no empty band below the page";
    EXPECT_EQ(shortPage->GetScrollOffset(wxVERTICAL), 0);
    EXPECT_TRUE(m_pTabs->GetTabs()[0]->m_bNeedsScrollBar);
    EXPECT_FALSE(m_pTabs->GetTabs()[1]->m_bNeedsScrollBar);
    EXPECT_TRUE(m_pTabs->GetScrollBar()->IsShown());
    EXPECT_EQ(m_pTabs->GetScrollBar()->GetSize().y, 459);

    m_pTabs->SetSize(700, 1000);
    EXPECT_EQ(tall->GetScrollOffset(wxVERTICAL), 0);
    EXPECT_FALSE(m_pTabs->GetTabs()[0]->m_bNeedsScrollBar);
    EXPECT_FALSE(m_pTabs->GetScrollBar()->IsShown());
}

TEST_F(TabbedPanelTest, PageThatGrowsWithItsContentGetsTheBarAndOneThatShrinksLosesIt)
{
    CScrolledBackgroundPanel* page = AddPage(m_pTabs, "Page", 0, 359);
    m_pTabs->Show();
    EXPECT_FALSE(m_pTabs->GetScrollBar()->IsShown());

    EXPECT_EQ(page->FitToContent(wxSize(100, 900)), wxSize(700, 900));
    EXPECT_EQ(page->GetSize().y, 900);
    EXPECT_TRUE(m_pTabs->GetTabs()[0]->m_bNeedsScrollBar);
    // The area follows once the toolkit has placed the page.
    EXPECT_FALSE(m_pTabs->GetScrollBar()->IsShown());
    wxTheApp->ProcessPendingEvents();
    ASSERT_TRUE(m_pTabs->GetScrollBar()->IsShown());
    EXPECT_EQ(m_pTabs->GetScrollBar()->m_pTargetPanel, page);

    // Scrolled to the end, the content shrinks below the area: the page fills the area, unscrolled.
    m_pTabs->GetScrollBar()->Scroll(100);
    ASSERT_EQ(page->GetScrollOffset(wxVERTICAL), 359 - 900);
    EXPECT_EQ(page->FitToContent(wxSize(100, 200)), wxSize(700, 359)) << "never shorter than the area";
    EXPECT_FALSE(m_pTabs->GetTabs()[0]->m_bNeedsScrollBar);
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(page->GetScrollOffset(wxVERTICAL), 0);
    EXPECT_FALSE(m_pTabs->GetScrollBar()->IsShown());
}
} // namespace
