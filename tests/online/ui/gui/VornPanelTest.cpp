// The service's side panel at the bottom of a main window, against the fake service and with the tests'
// sign-in page, driven by real clicks: expanding and collapsing, a sign-in through the page that ends on the
// library, the messages of a refused, failed or unreachable sign-in, signing out, and what the panel keeps in
// the configuration.
#include "online/ui/VornPanel.h"
#include "online/OnlineSession.h"
#include "online/gui/OnlineWindows.h"
#include "online/ui/FakeWebView.h"

#include "foundation/Constants.h"
#include "online/VornEvents.h"
#include "online/VornResource.h"
#include "net/SecretStore.h"
#include "online/ui/VornLoginInternalFrame.h"
#include "online/ui/VornLoginPanel.h"
#include "online/ui/VornMessagePanel.h"
#include "online/ui/VornResourcePanel.h"
#include "online/ui/VornThumbnailView.h"
#include "support/DialogRunning.h"
#include "support/GuiFixture.h"
#include "support/OnScreen.h"
#include "support/RealInput.h"
#include "widgets/Button.h"
#include "widgets/StaticText.h"

#include <gtest/gtest.h>
#include <wx/confbase.h>
#include <wx/panel.h>
#include <wx/weakref.h>

#include <functional>

namespace
{
// The panel's places follow from these: collapsed it is a strip of TAB_BAR_HEIGHT at the foot,
// expanded it is 172 high and so starts at 640 - 172 = 468.
constexpr int WIDTH = 1000;
constexpr int HEIGHT = 640;

// Whether window or one of its descendants is shown with that label.
bool ShowsText(wxWindow* window, const wxString& text)
{
    // A hidden window ends the search of its branch, so text in a panel that is not on screen does
    // not count, even when its label is right.
    if (!window->IsShownOnScreen())
        return false;
    if (auto* label = dynamic_cast<CStaticText*>(window); label && label->GetLabel() == text)
        return true;
    if (auto* button = dynamic_cast<CButton*>(window); button && button->GetLabel() == text)
        return true;
    for (wxWindow* child : window->GetChildren())
    {
        if (ShowsText(child, text))
            return true;
    }
    return false;
}

// A real panel in a real frame, with the fake service behind the session and fake web views for
// the sign-in page. Tests go through PressLogIn(), which ends when the service has answered, then
// take Page() and let Allow() finish the sign-in; each step relies on the state the one before
// left.
class VornPanelTest : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        RegisterOnlineResources();
        m_pFrame->SetClientSize(WIDTH, HEIGHT);
        // The main window's work area above the panel (a frame stretches a lone child over its client area).
        new wxPanel(m_pFrame, wxID_ANY, wxPoint(0, 0), wxSize(WIDTH, HEIGHT - CVornPanel::TAB_BAR_HEIGHT));
        m_pPanel = new CVornPanel(m_pFrame, wxID_ANY, wxPoint(0, HEIGHT - CVornPanel::TAB_BAR_HEIGHT),
                                  wxSize(WIDTH, CVornPanel::TAB_BAR_HEIGHT));
        // The main frame's part: its expand command expands or collapses the panel.
        m_pFrame->Bind(
            wxEVT_BUTTON,
            [this](wxCommandEvent&)
            {
                // The count lets a test tell a click that asked for expansion from one that just
                // switched the content.
                ++m_expandCommands;
                m_pPanel->Expand(!m_pPanel->IsExpanded());
            },
            CVornPanel::TabPanel::ID_EXPAND_BUTTON);
        OnScreen::Shown(m_pPanel);
    }

    CVornPanel::TabPanel* Tabs() const { return m_pPanel->GetTabPanel(); }

    // The person opens the sign-in panel and presses its "Log in" button; the panel waits for the service
    // meanwhile, and this for its answer.
    void PressLogIn()
    {
        // On a collapsed panel this click also expands it, through the handler bound in SetUp(). A
        // failed assertion leaves this helper but not the calling test, so the tests look at
        // Page() or the message panel themselves afterwards.
        ClickOn(Tabs()->GetLoginButton());
        ASSERT_TRUE(m_pPanel->GetLoginPanel()->IsShown());
        ClickOn(m_pPanel->GetLoginPanel()->FindWindow(CVornPanel::ID_LOG_IN));
        // The answer may already be in after the click, so either state passes: still signing in,
        // or finished and with the message panel hidden.
        EXPECT_TRUE(m_pPanel->IsSigningIn() || !m_pPanel->GetMessagePanel()->IsShown())
            << "only the busy message shows before the service answers";
        ASSERT_TRUE(RealInput::RunUntil([this] { return !m_pPanel->IsSigningIn(); })) << "the service's answer";
    }

    // The library shows the first item of its page.
    bool LibraryShowsItems()
    {
        // Without a current tab, or with no resource in cell 0 yet, this gives false, so it can be
        // polled with RunUntil() while the items are on their way.
        const CVornResourcePanel::Tab* tab = m_pPanel->GetLibraryPanel()->GetCurrentTab();
        return tab && tab->views[tab->currentView]->GetCellResource(0);
    }

    // The fake page the sign-in opened, or null.
    CFakeWebView* Page() const
    {
        // Null covers three cases: no page, a hidden page, and a web view that is not the tests'
        // fake.
        CVornLoginInternalFrame* page = m_pPanel->GetLoginPage();
        return page && page->IsShown() ? dynamic_cast<CFakeWebView*>(page->GetWebView()) : nullptr;
    }

    // On the service's page the person allows the program in; the page ends at the completion address
    // with the verifier the service gives for the request token it was opened with.
    void Allow(CFakeWebView* page)
    {
        // The token is cut from the address last loaded: in
        // "authorize?oauth_token=abc&mya_mode=inline" the text after the first "=" and before the
        // next "&" is "abc", which makes the verifier "verifier-abc". This needs oauth_token to be
        // the first parameter.
        const wxString opened = page->m_loaded.back();
        const wxString token = opened.AfterFirst('=').BeforeFirst('&');
        page->m_completionAddress = wxString(FakeServer::Address("https", "/oauth/authorization_completed")) +
                                    wxS("?oauth_verifier=verifier-") + token;
        // The completion address has to be set before this click. Afterwards the page may no
        // longer be used, as the finished sign-in destroys the window it belongs to.
        ClickOn(page->FindWindow(CFakeWebView::ID_ALLOW));
        ASSERT_TRUE(RealInput::RunUntil([this] { return m_pPanel->GetLibraryPanel()->IsShown(); }))
            << "the library after signing in";
    }

    COnlineSession m_session;
    CFakeWebViews m_fakeWebViews;
    RealInput::PointerReturn m_pointer;
    CVornPanel* m_pPanel = nullptr;
    int m_expandCommands = 0;
};

TEST_F(VornPanelTest, ATabOfTheCollapsedPanelAsksOnceForExpansionAndCollapsingHidesTheContent)
{
    const wxRect collapsed = m_pPanel->GetRect();
    ClickOn(Tabs()->GetLoginButton());
    EXPECT_EQ(m_expandCommands, 1);
    EXPECT_TRUE(m_pPanel->IsExpanded());
    EXPECT_EQ(m_pPanel->GetRect(), wxRect(0, HEIGHT - 172, WIDTH, 172));
    EXPECT_TRUE(m_pPanel->GetLoginPanel()->IsShown());
    EXPECT_EQ(Tabs()->GetActiveButton(), CVornPanel::TabPanel::ID_LOGIN_BUTTON);

    // The panel is already expanded, so the count stays at 1; a second command would make the
    // frame's handler collapse it.
    ClickOn(Tabs()->GetLoginButton());
    EXPECT_EQ(m_expandCommands, 1) << "an expanded panel asks for nothing";

    m_pPanel->Expand(true);
    EXPECT_EQ(m_pPanel->GetRect().height, 172) << "expanding twice changes nothing";
    m_pPanel->Expand(false);
    EXPECT_EQ(m_pPanel->GetRect(), collapsed);
    for (wxWindow* content : {static_cast<wxWindow*>(m_pPanel->GetLoginPanel()),
                              static_cast<wxWindow*>(m_pPanel->GetLibraryPanel()),
                              static_cast<wxWindow*>(m_pPanel->GetCommunityPanel()),
                              static_cast<wxWindow*>(m_pPanel->GetMessagePanel())})
        EXPECT_FALSE(content->IsShown());
    EXPECT_EQ(Tabs()->GetActiveButton(), -1) << "collapsing gives up the sign-in button";
    m_pPanel->Expand(false);
    EXPECT_EQ(m_pPanel->GetRect(), collapsed);
    EXPECT_FALSE(Tabs()->GetLibraryTab()->IsEnabled()) << "signed out, the tabs are off";
}

TEST_F(VornPanelTest, ASignInThroughThePageShowsTheLibraryAndSigningOutDropsTheTokens)
{
    EXPECT_TRUE(SaveScreenshot(m_pFrame, wxS("vorn-panel-signed-out-collapsed")));
    PressLogIn();
    CFakeWebView* page = Page();
    ASSERT_NE(page, nullptr) << "the sign-in page shows";
    ASSERT_EQ(page->m_loaded.size(), 1u);
    // The token in the middle is the service's choice, so the address is compared by its beginning
    // and its end.
    EXPECT_TRUE(page->m_loaded[0].StartsWith(
        wxString(FakeServer::Address("https", "/oauth/authorize?oauth_token="))));
    EXPECT_TRUE(page->m_loaded[0].EndsWith(wxS("&mya_mode=inline")));
    EXPECT_TRUE(SaveScreenshot(m_pFrame, wxS("vorn-panel-sign-in-page")));

    // A weak reference turns null when the window is destroyed, where a plain pointer would
    // dangle. GetLoginPage() gives null as soon as the panel lets go of the page, but the window
    // itself may go a little later, from the event loop, so its end is waited for.
    const wxWeakRef<wxWindow> pageWindow(m_pPanel->GetLoginPage());
    Allow(page);
    EXPECT_EQ(m_pPanel->GetLoginPage(), nullptr);
    EXPECT_TRUE(RealInput::RunUntil([&] { return !pageWindow; })) << "the closed page goes with its web view";
    EXPECT_TRUE(COnlineSession::Client().IsLoggedIn());
    EXPECT_TRUE(m_pPanel->GetLibraryPanel()->IsShown());
    EXPECT_EQ(m_pPanel->GetActivePanel(), m_pPanel->GetLibraryPanel());
    EXPECT_EQ(Tabs()->GetActiveButton(), CVornPanel::TabPanel::ID_LIBRARY_TAB);
    EXPECT_EQ(Tabs()->GetLoginButton()->GetLabel(), wxS("Log out"));
    EXPECT_EQ(Tabs()->GetNameLabel()->GetLabel(), wxS("Signed in as Ana Vel"));
    EXPECT_TRUE(Tabs()->GetCommunityTab()->IsEnabled());
    EXPECT_TRUE(RealInput::RunUntil([this] { return LibraryShowsItems(); })) << "the library's first page";
    EXPECT_TRUE(SaveScreenshot(m_pFrame, wxS("vorn-panel-signed-in")));

    ClickOn(Tabs()->GetCommunityTab());
    EXPECT_TRUE(m_pPanel->GetCommunityPanel()->IsShown());
    EXPECT_EQ(m_pPanel->GetActivePanel(), m_pPanel->GetCommunityPanel());

    // The same button reads "Log out" by now, and pressing it ends the session and brings the
    // sign-in panel back.
    ClickOn(Tabs()->GetLoginButton());
    EXPECT_FALSE(COnlineSession::Client().IsLoggedIn());
    CToken token;
    EXPECT_FALSE(COnlineSession::Client().CopyAccessToken(&token));
    wxString secret;
    // The stored token counts as gone in two ways: Load() finds nothing, or it finds an empty
    // value.
    EXPECT_FALSE(SecretStore::Get().Load(CVornClient::ACCESS_TOKEN_SECRET_NAME, &secret) && !secret.empty());
    EXPECT_TRUE(m_pPanel->GetLoginPanel()->IsShown());
    EXPECT_EQ(Tabs()->GetActiveButton(), CVornPanel::TabPanel::ID_LOGIN_BUTTON);
    EXPECT_EQ(Tabs()->GetLoginButton()->GetLabel(), wxS("Log in"));
    EXPECT_TRUE(Tabs()->GetNameLabel()->GetLabel().empty());
    EXPECT_FALSE(Tabs()->GetLibraryTab()->IsEnabled());
    EXPECT_TRUE(SaveScreenshot(m_pFrame, wxS("vorn-panel-signed-out")));
}

TEST_F(VornPanelTest, CancellingThePageClosesItWithoutSigningIn)
{
    PressLogIn();
    ASSERT_NE(Page(), nullptr);
    const wxWeakRef<wxWindow> pageWindow(m_pPanel->GetLoginPage());
    ClickOn(m_pPanel->GetLoginPage()->FindWindow(CVornLoginInternalFrame::ID_CANCEL));
    EXPECT_EQ(Page(), nullptr);
    EXPECT_TRUE(RealInput::RunUntil([&] { return !pageWindow; })) << "the closed page goes with its web view";
    EXPECT_FALSE(COnlineSession::Client().IsLoggedIn());
    EXPECT_TRUE(m_pPanel->GetLoginPanel()->IsShown());
}

TEST_F(VornPanelTest, AFailedSignInShowsItsMessageWithItsLink)
{
    const struct
    {
        const char* consumer; // how the fake service answers
        wxString line;
        wxString link;
    } cases[] = {
        {"status-503", wxS("or proxy, make sure that Vellumo is permitted to access the Internet."),
         wxString()},
        {"status-500", wxS("We are probably updating our services to give you a better service."),
         wxS("the latest version of Vellumo here >")},
        {"status-401", wxS("Passwords are case sensitive. Please check your CAPS lock key."),
         wxS("reset your password here >")},
    };
    for (const auto& c : cases)
    {
        // The consumer decides the service's answer, so it is changed before the sign-in starts.
        // From the second round on the panel is already expanded and shows the last message;
        // PressLogIn() then also checks that the sign-in panel comes back.
        m_session.UseConsumer(c.consumer);
        PressLogIn();
        // The refusal comes before a page is opened, unlike the refused access token in the next
        // test.
        EXPECT_EQ(Page(), nullptr) << c.consumer;
        EXPECT_TRUE(m_pPanel->GetMessagePanel()->IsShown()) << c.consumer;
        EXPECT_TRUE(ShowsText(m_pPanel->GetMessagePanel(), c.line)) << c.consumer;
        if (!c.link.empty())
        {
            EXPECT_TRUE(ShowsText(m_pPanel->GetMessagePanel(), c.link)) << c.consumer;
        }
        EXPECT_FALSE(COnlineSession::Client().IsLoggedIn());
    }
}

TEST_F(VornPanelTest, ARefusedAccessTokenShowsTheDeclinedMessage)
{
    PressLogIn();
    CFakeWebView* page = Page();
    ASSERT_NE(page, nullptr);
    // Here the page did open, and the failure comes one step later: this verifier lacks the token
    // that Allow() puts in. Allow() itself is not used because it waits for the library, which a
    // refused sign-in does not bring up.
    page->m_completionAddress =
        wxString(FakeServer::Address("https", "/oauth/authorization_completed?oauth_verifier=wrong"));
    ClickOn(page->FindWindow(CFakeWebView::ID_ALLOW));
    ASSERT_TRUE(RealInput::RunUntil([this] { return !m_pPanel->IsSigningIn(); })) << "the service's answer";
    EXPECT_FALSE(COnlineSession::Client().IsLoggedIn());
    EXPECT_TRUE(ShowsText(m_pPanel->GetMessagePanel(),
                          wxS("Passwords are case sensitive. Please check your CAPS lock key.")));
}

TEST_F(VornPanelTest, TheConfigurationKeepsNoPassword)
{
    PressLogIn();
    ASSERT_NE(Page(), nullptr);
    Allow(Page());
    ASSERT_TRUE(COnlineSession::Client().IsLoggedIn());
    // Copied while signed in, to have the secret to search the configuration's text for.
    CToken token;
    ASSERT_TRUE(COnlineSession::Client().CopyAccessToken(&token));
    // The configuration is looked at after the panel has gone, so that what it writes on closing
    // is included. m_pPanel must not be used after this; the second panel below has a pointer of
    // its own.
    m_pPanel->Destroy();
    RealInput::Delivered(); // what its going posted has been handled
    const std::string signedIn = m_session.m_config.Text();
    EXPECT_EQ(signedIn.find("Vellumo Password"), std::string::npos) << "signed in, nothing is written";
    EXPECT_EQ(signedIn.find(token.secret), std::string::npos) << "the token's secret stays out of the file";

    // The second half is signed out: this time the closing panel leaves entries behind, with an
    // empty name and password and remember at 0.
    COnlineSession::Client().LogOut();
    auto* panel =
        new CVornPanel(m_pFrame, wxID_ANY, wxPoint(0, 0), wxSize(WIDTH, CVornPanel::TAB_BAR_HEIGHT));
    panel->Destroy();
    RealInput::Delivered();
    wxConfigBase* config = wxConfigBase::Get();
    config->SetPath(wxS("/Default"));
    // The defaults "unset" and -1 tell an entry written as empty or 0 from one that is missing.
    EXPECT_EQ(config->Read(VORN_USERNAME, wxS("unset")), wxString());
    EXPECT_EQ(config->Read(VORN_PASSWORD, wxS("unset")), wxString());
    EXPECT_EQ(config->ReadLong(VORN_REMEMBER, -1), 0);
}
} // namespace

namespace
{
// A library item removed through the side panel: the delete goes to the service while the window answers;
// once it has answered, the list is read again, or after a refusal (401) the person is signed out.
TEST_F(VornPanelTest, ARemovedItemIsDeletedWhileTheWindowAnswersAndTheListIsReadAgain)
{
    PressLogIn();
    ASSERT_NE(Page(), nullptr);
    Allow(Page());
    ASSERT_TRUE(RealInput::RunUntil([this] { return LibraryShowsItems(); })) << "the library's first page";
    // The order matters: "expired" ends signed out, so a case after it would no longer start from
    // a signed-in panel.
    const struct
    {
        const char* id;
        bool signedInAfter;
    } cases[] = {{"7", true}, {"expired", false}};
    for (const auto& c : cases)
    {
        const std::string path = "/users/ana/themes/" + std::string(c.id);
        // Earlier requests are still listed by the fake service, such as the first reading of the
        // library, so the counts taken here show what this removal adds.
        const size_t deletesBefore = FakeServer::Requests("DELETE " + path).size();
        const size_t listsBefore = FakeServer::Requests("GET /users/ana/").size();
        CVornResource item;
        item._uri = wxString(FakeServer::Address("https", path));
        CVornActionEvent remove(CVornActionEvent::DELETE_ITEM, &item);
        // ProcessEvent() runs the handler before it returns, so the next check sees the state the
        // handler leaves behind before the service's answer is dealt with. Even the item that will
        // be refused has not signed the person out yet.
        m_pPanel->GetEventHandler()->ProcessEvent(remove);
        EXPECT_TRUE(COnlineSession::Client().IsLoggedIn()) << c.id << ": nothing waits for the service";
        ASSERT_TRUE(RealInput::RunUntil([&] { return FakeServer::Requests("DELETE " + path).size() > deletesBefore; }))
            << c.id;
        if (c.signedInAfter)
        {
            EXPECT_TRUE(RealInput::RunUntil([&] { return FakeServer::Requests("GET /users/ana/").size() > listsBefore; }))
                << c.id << ": the list is read again";
            EXPECT_TRUE(COnlineSession::Client().IsLoggedIn()) << c.id;
        }
        else
        {
            EXPECT_TRUE(RealInput::RunUntil([this] { return Tabs()->GetLoginButton()->GetLabel() == wxS("Log in"); }))
                << c.id << ": a refusal signs out";
            EXPECT_FALSE(COnlineSession::Client().IsLoggedIn()) << c.id;
        }
    }
}
} // namespace
