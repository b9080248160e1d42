// The library and community panels with a signed-in client and recording list providers: which provider is
// asked for what when the panel shows, a tab or category is clicked and a search is typed, and the count
// written next to the selected category.
#include "online/ui/VornResourcePanel.h"
#include "online/OnlineSession.h"
#include "online/ui/gui/HeldWindowTest.h"

#include "online/VornEvents.h"
#include "online/VornResourceManager.h"
#include "online/ui/VornThumbnailView.h"
#include "online/ui/VornToolBar.h"
#include "support/DialogRunning.h"
#include "support/OnScreen.h"
#include "support/VornCannedResources.h"
#include "widgets/Button.h"
#include "widgets/ListCtrl.h"
#include "widgets/MenuButton.h"
#include "widgets/TextCtrlWithUndo.h"

#include <gtest/gtest.h>
#include <wx/uiaction.h>

namespace
{
// "kind/community page n" or "kind/community search q".
std::vector<wxString> g_requests;

// Writes each request into the shared list and returns 0 without delivering anything, so a view
// fills only when a test sets its page. The name carries the kind and the community flag: kind 2
// for the community gives "2/1".
class CRecordingProvider : public CVornContentProvider
{
public:
    CRecordingProvider(int kind, bool community) : m_name(wxString::Format("%d/%d", kind, community ? 1 : 0)) {}
    int RequestPage(wxEvtHandler*, int page) override
    {
        g_requests.push_back(wxString::Format("%s page %d", m_name, page));
        return 0;
    }
    int RequestContent(wxEvtHandler*, const wxString& query) override
    {
        g_requests.push_back(m_name + wxS(" search ") + query);
        return 0;
    }

private:
    wxString m_name;
};

class VornResourcePanelTest : public HeldWindowTest
{
protected:
    VornResourcePanelTest() : HeldWindowTest(wxSize(900, 172)) {}

    void SetUp() override
    {
        HeldWindowTest::SetUp();
        ASSERT_TRUE(m_session.SignIn());
        // The list is global and outlives each fixture, so requests of an earlier test would
        // otherwise spoil the exact comparisons.
        g_requests.clear();
        // The factory has to be in place before a test builds its panel, or the panel would not
        // work with the recording providers.
        CVornResourcePanel::SetProviderFactory(
            [](int kind, bool community) { return std::make_unique<CRecordingProvider>(kind, community); });
    }
    void TearDown() override
    {
        // The factory is static too; leaving it set would hand recorders to panels built by later
        // tests.
        CVornResourcePanel::SetProviderFactory(nullptr);
        HeldWindowTest::TearDown();
    }

    // A wx child window starts out shown, so it is hidden first to make Show(true) a real change,
    // the one that triggers the first request. At y 36 with a height of 136 the panel ends at the
    // holder's lower edge, 172.
    template <class Panel>
    Panel* MakeShown()
    {
        auto* panel = new Panel(m_pHolder, wxPoint(0, 36), wxSize(900, 136));
        panel->Hide();
        panel->Show(true);
        OnScreen::Shown(panel);
        return panel;
    }
    static CVornThumbnailView* ViewShown(const CVornResourcePanel* panel)
    {
        // Gives null when no tab is selected; otherwise the tab's own index picks the view.
        const CVornResourcePanel::Tab* tab = panel->GetCurrentTab();
        return tab ? tab->views[tab->currentView] : nullptr;
    }
    // Needs a selected tab and an index within its rows, as neither is checked.
    static CMenuButton* Row(const CVornResourcePanel* panel, int index)
    {
        return panel->GetCurrentTab()->list->GetRows()[index];
    }

    static void SendCount(CVornResourcePanel* panel)
    {
        // The event goes straight to the panel and is handled before the call returns, so no
        // waiting is needed, unlike events posted through the event manager.
        CVornActionEvent count(CVornActionEvent::COUNT_CHANGED);
        panel->GetEventHandler()->ProcessEvent(count);
    }

    COnlineSession m_session;
};

TEST_F(VornResourcePanelTest, ShowingTheLibraryFirstAsksForTheImagePage)
{
    auto* panel = MakeShown<CVornLibraryPanel>();
    ASSERT_NE(panel->GetCurrentTab(), nullptr);
    EXPECT_EQ(panel->GetCurrentTab()->id, 209);
    EXPECT_TRUE(panel->GetCurrentTab()->list->IsShown());
    EXPECT_TRUE(ViewShown(panel)->IsShown());
    // The view fills what remains of the 900 by 136 panel: 120 + 780 = 900 across and 35 + 101 =
    // 136 down.
    EXPECT_EQ(ViewShown(panel)->GetRect(), wxRect(120, 35, 780, 101));
    EXPECT_EQ(g_requests, std::vector<wxString>{wxS("1/0 page 1")});
    EXPECT_TRUE(SaveScreenshot(m_pFrame, wxS("vorn-library-panel")));
}

TEST_F(VornResourcePanelTest, ClickingTabsAndCategoriesAsksOnlyForWhatIsNewlyShownOrFailed)
{
    auto* panel = MakeShown<CVornLibraryPanel>();
    CVornThumbnailView* images = ViewShown(panel);
    // Its view is already shown and has not failed, so this click adds no request.
    ClickOn(Row(panel, 0)); // the selected category
    ClickOn(Row(panel, 1)); // "Sounds"
    EXPECT_FALSE(images->IsShown());
    EXPECT_TRUE(ViewShown(panel)->IsShown());
    ClickOn(panel->GetToolBar()->GetButtons()[1]); // "Brisom"
    // The second click lands on the tab that is already current and adds nothing either.
    ClickOn(panel->GetToolBar()->GetButtons()[1]);
    EXPECT_EQ(panel->GetCurrentTab()->id, 210);
    EXPECT_TRUE(ViewShown(panel)->IsShown());
    // The tab comes back with its sounds category, and since that view is newly shown it asks for
    // its page again.
    ClickOn(panel->GetToolBar()->GetButtons()[0]); // back to "Assets": its category was kept
    EXPECT_EQ(panel->GetCurrentTab()->currentView, 1);
    // The category shown whose list failed: a click on it asks again.
    ViewShown(panel)->SetFailure(wxS("the online service did not answer in time"));
    ClickOn(Row(panel, 1));
    // In order: the first show, the sounds category, the second tab, the return to the first tab,
    // and the retry after the failure.
    const std::vector<wxString> expected = {wxS("1/0 page 1"), wxS("3/0 page 1"), wxS("2/0 page 1"),
                                            wxS("3/0 page 1"), wxS("3/0 page 1")};
    EXPECT_EQ(g_requests, expected);
}

TEST_F(VornResourcePanelTest, ASearchRunsInTheShownCategoryAndCancellingReloadsPageOne)
{
    auto* panel = MakeShown<CVornCommunityPanel>();
    CVornToolBar* bar = panel->GetToolBar();
    // The click gives the search field the keyboard focus; the simulated keys go to whichever
    // window has it.
    RealInput::ClickAt(RealInput::Middle(bar->GetSearchField()));
    wxUIActionSimulator input;
    input.Text("dusk");
    input.Char(WXK_RETURN);
    // The cancel button becomes enabled when the search starts, so it serves as the signal to go
    // on.
    EXPECT_TRUE(RealInput::RunUntil([bar] { return bar->GetCancelSearchButton()->IsEnabled(); }))
        << "the search did not start";
    ClickOn(bar->GetCancelSearchButton());
    EXPECT_EQ(bar->GetQuery(), wxString());
    EXPECT_FALSE(bar->GetCancelSearchButton()->IsEnabled());
    const std::vector<wxString> expected = {wxS("2/1 page 1"), wxS("2/1 search dusk"), wxS("2/1 page 1")};
    EXPECT_EQ(g_requests, expected);
}

TEST_F(VornResourcePanelTest, TheCountFollowsTheShownViewsTotal)
{
    auto* panel = MakeShown<CVornCommunityPanel>();
    // The page holds one resource but states a total of 42, so the label "(42)" proves that the
    // total is shown and not the number of items loaded.
    CVornResourcePage page(1, 1, 1, 42);
    page.AddResource(new CVornResource(VornCanned::Theme()));
    ViewShown(panel)->SetPage(page);
    SendCount(panel);
    EXPECT_EQ(Row(panel, 0)->GetSecondaryText(), wxS("(42)"));
    EXPECT_TRUE(SaveScreenshot(m_pFrame, wxS("vorn-community-panel")));
    ViewShown(panel)->Clear();
    SendCount(panel);
    // With the view cleared the text is empty, not "(0)".
    EXPECT_EQ(Row(panel, 0)->GetSecondaryText(), wxString());
}

TEST_F(VornResourcePanelTest, AHiddenPanelIgnoresTheServicesReloads)
{
    auto* panel = MakeShown<CVornLibraryPanel>();
    panel->Show(false);
    CVornEventManager::PostAction(CVornActionEvent::RELOAD_LIST);
    RealInput::Delivered(); // the posted reload has been handled
    // Only the request of the first show is there. Without the wait above, the list could look
    // right merely because the reload had not arrived yet.
    EXPECT_EQ(g_requests, std::vector<wxString>{wxS("1/0 page 1")});
    panel->Show(true);
    CVornEventManager::PostAction(CVornActionEvent::RELOAD_LIST);
    // Waits for at least three, then compares exactly, so a surplus request already made fails the
    // test instead of hanging the wait.
    EXPECT_TRUE(RealInput::RunUntil([] { return g_requests.size() >= 3; }));
    EXPECT_EQ(g_requests.size(), 3u) << "shown again, then reloaded";
}
} // namespace
