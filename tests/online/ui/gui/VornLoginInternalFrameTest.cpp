// The embedded sign-in page over a main window, with the tests' web view: where its parts stand, the main
// window dimmed behind it and its other windows hidden while it shows and back after, and which finished
// loads count as the sign-in's completion when a person goes through the service's page.
#include "online/ui/VornLoginInternalFrame.h"
#include "online/OnlineSession.h"
#include "online/gui/OnlineWindows.h"
#include "online/ui/FakeWebView.h"
#include "online/ui/VornDialogButtonCtrl.h"
#include "online/ui/gui/EventLog.h"

#include "foundation/Events.h"
#include "net/ServiceSettings.h"
#include "support/DialogRunning.h"
#include "support/GuiFixture.h"
#include "support/OnScreen.h"
#include "support/RealInput.h"
#include "support/ScopedConfig.h"
#include "widgets/Button.h"
#include "widgets/ScreenCapture.h"

#include <gtest/gtest.h>

namespace
{
const wxString SIGN_IN_ORIGIN = wxS("https://signin.example.test:8443");

TEST(VornLoginInternalFrameRules, TheDimmingAlphaOfAnOpacity)
{
    EXPECT_EQ(CVornLoginInternalFrame::DimmingAlpha(0.4), 153);
    EXPECT_EQ(CVornLoginInternalFrame::DimmingAlpha(0.0), 255);
    EXPECT_EQ(CVornLoginInternalFrame::DimmingAlpha(1.0), 0);
}

TEST(VornLoginInternalFrameRules, OnlyAnHttpsPageOfTheSignInHostCompletesTheSignIn)
{
    ScopedConfig config;
    config.SetIn(ServiceSettings::SECTION, ServiceSettings::ONLINE_SIGN_IN_ADDRESS_KEY, SIGN_IN_ORIGIN);
    const struct
    {
        const char* address;
        bool completes;
    } cases[] = {
        {"https://signin.example.test:8443/oauth/authorization_completed?oauth_verifier=v1", true},
        {"HTTPS://SignIn.Example.Test:8443/authorization_completed", true},
        {"https://signin.example.test:8443/oauth/authorize?oauth_token=T", false},
        {"http://signin.example.test:8443/authorization_completed", false},
        {"https://signin.example.test/authorization_completed", false},
        {"https://signin.example.test.other.test:8443/authorization_completed", false},
        {"https://signin.example.test:8443@other.test/authorization_completed", false},
        {"https://other.test/?next=https://signin.example.test:8443/authorization_completed", false},
        {"file:///home/ana/authorization_completed.html", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CVornLoginInternalFrame::IsCompletionAddress(wxString::FromUTF8(c.address)), c.completes)
            << c.address;
}

class VornLoginInternalFrameTest : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        RegisterOnlineResources();
        m_config.SetIn(ServiceSettings::SECTION, ServiceSettings::ONLINE_SIGN_IN_ADDRESS_KEY, SIGN_IN_ORIGIN);
        m_pFrame->SetClientSize(WIDTH, HEIGHT);
        m_pWork = new wxPanel(m_pFrame, wxID_ANY, wxPoint(0, 0), wxSize(WIDTH, HEIGHT - 40));
        m_pWork->SetBackgroundColour(WORK_COLOUR);
        m_pBottom = new wxPanel(m_pFrame, wxID_ANY, wxPoint(0, HEIGHT - 40), wxSize(WIDTH, 40));
        m_pHiddenBefore = new wxPanel(m_pFrame, wxID_ANY, wxPoint(0, 0), wxSize(40, 40));
        m_pHiddenBefore->Hide();
        OnScreen::Shown(m_pWork);
        m_pPage = new CVornLoginInternalFrame(m_pFrame, DIALOG_POS, DIALOG_SIZE, 0.4);
        m_pPage->SetListener(&m_listener);
        m_pWebView = dynamic_cast<CFakeWebView*>(m_pPage->GetWebView());
        ASSERT_NE(m_pWebView, nullptr);
    }

    void ShowPage()
    {
        EXPECT_TRUE(m_pPage->Show(true));
        OnScreen::Shown(m_pPage);
    }

    // A person presses "Allow" on the service's page, which then finishes a load at the address; what the
    // load posts has been handled.
    void Allow(const char* address, int state = CWebKitStateChangedEvent::STATE_STOP)
    {
        m_pWebView->m_completionAddress = wxString::FromUTF8(address);
        m_pWebView->m_completionState = state;
        ClickOn(m_pWebView->FindWindow(CFakeWebView::ID_ALLOW));
        RealInput::Delivered();
    }

    // Waits for the listener to hear of a selection.
    bool Reported()
    {
        return RealInput::RunUntil([this] { return !m_log.m_entries.empty(); });
    }

    std::vector<int> Selections() const
    {
        std::vector<int> selections;
        for (const CEventLog::Entry& entry : m_log.m_entries)
            selections.push_back(entry.selection);
        return selections;
    }

    static constexpr int WIDTH = 760;
    static constexpr int HEIGHT = 640;
    const wxColour WORK_COLOUR{200, 100, 50};
    const wxSize DIALOG_SIZE{375, 542};
    const wxPoint DIALOG_POS{(WIDTH - 375) / 2, (HEIGHT - 542) / 2};

    RealInput::PointerReturn m_pointer;
    ScopedConfig m_config;
    CFakeWebViews m_fakeWebViews;
    wxEvtHandler m_listener;
    CEventLog m_log{&m_listener, {wxEVT_SELECTION_CHANGED}};
    wxPanel* m_pWork = nullptr;
    wxPanel* m_pBottom = nullptr;
    wxPanel* m_pHiddenBefore = nullptr;
    CVornLoginInternalFrame* m_pPage = nullptr;
    CFakeWebView* m_pWebView = nullptr;
};

TEST_F(VornLoginInternalFrameTest, ThePageIsBuiltHiddenWithItsWebViewAndButtonInTheDialogFrame)
{
    EXPECT_FALSE(m_pPage->IsShown());
    EXPECT_FALSE(m_pPage->GetParent()->IsShown());
    EXPECT_EQ(m_pPage->GetParent()->GetParent(), m_pFrame);
    EXPECT_EQ(m_pPage->GetRect(), wxRect(0, 0, WIDTH, HEIGHT));
    EXPECT_EQ(m_pWebView->GetRect(), wxRect(DIALOG_POS + wxPoint(36, 45), wxSize(303, 423)));
    EXPECT_EQ(m_pWebView->GetName(), wxS("webkitctrl"));
    EXPECT_EQ(m_pWebView->GetCurrentURL(), wxS("about:blank"));
    EXPECT_EQ(m_pPage->GetButtonBar()->GetRect(), wxRect(DIALOG_POS + wxPoint(272, 481), wxSize(90, 20)));
    auto* cancel = dynamic_cast<CButton*>(m_pPage->GetButtonBar()->FindWindow(CVornLoginInternalFrame::ID_CANCEL));
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->GetLabel(), wxS("Cancel >"));
    m_pPage->OpenURI(SIGN_IN_ORIGIN + wxS("/oauth/authorize?oauth_token=T&mya_mode=inline"));
    EXPECT_EQ(m_pWebView->m_loaded, std::vector<wxString>{SIGN_IN_ORIGIN + "/oauth/authorize?oauth_token=T&mya_mode=inline"});
}

TEST_F(VornLoginInternalFrameTest, TheMainWindowShowsDimmedAndItsWindowsComeBackAfterwards)
{
    ShowPage();
    EXPECT_TRUE(m_pPage->IsShownOnScreen());
    EXPECT_FALSE(m_pWork->IsShown());
    EXPECT_FALSE(m_pBottom->IsShown());
    const wxImage shown = ScreenCapture::GrabClientArea(*m_pFrame).ConvertToImage();
    const wxColour dimmed = PixelAt(shown, 10, 10);
    EXPECT_NEAR(dimmed.Red(), 200 * 153 / 255, 3);
    EXPECT_NEAR(dimmed.Green(), 100 * 153 / 255, 3);
    EXPECT_NEAR(dimmed.Blue(), 50 * 153 / 255, 3);
    EXPECT_TRUE(SaveScreenshot(m_pFrame, wxS("vorn-sign-in-page")));

    EXPECT_TRUE(m_pPage->Show(false));
    OnScreen::Shown(m_pWork);
    EXPECT_TRUE(m_pWork->IsShown());
    EXPECT_TRUE(m_pBottom->IsShown());
    EXPECT_FALSE(m_pHiddenBefore->IsShown()) << "a window hidden before stays hidden";
    EXPECT_FALSE(m_pPage->GetParent()->IsShown());
    EXPECT_EQ(PixelAt(ScreenCapture::GrabClientArea(*m_pFrame).ConvertToImage(), 10, 10), WORK_COLOUR);
    EXPECT_FALSE(m_pPage->Show(false)) << "hiding a hidden page changes nothing";
    EXPECT_FALSE(m_pWebView->IsShown());
}

TEST_F(VornLoginInternalFrameTest, OnlyAFinishedLoadOfTheCompletionPageIsReportedAndLater)
{
    ShowPage();
    const wxString completion = SIGN_IN_ORIGIN + wxS("/oauth/authorization_completed?oauth_verifier=verifier-T");
    Allow("https://signin.example.test:8443/oauth/authorize?oauth_token=T");
    Allow(completion.utf8_str(), CWebKitStateChangedEvent::STATE_FAILED);
    Allow("https://other.test/authorization_completed");
    EXPECT_TRUE(m_log.m_entries.empty());

    // The report is posted: the listener hears of it after the web view's notification has returned.
    m_pWebView->FinishLoad(CWebKitStateChangedEvent::STATE_STOP, completion);
    EXPECT_TRUE(m_log.m_entries.empty());
    ASSERT_TRUE(Reported()) << "the finished load of the completion page";
    m_log.m_entries.clear();

    Allow(completion.utf8_str());
    ASSERT_TRUE(Reported()) << "Allow ending on the completion page";
    ASSERT_EQ(Selections(), std::vector<int>{CVornLoginInternalFrame::SELECTION_AUTHORIZED});
    EXPECT_EQ(m_log.m_entries[0].id, m_pPage->GetId());
    EXPECT_EQ(m_log.m_entries[0].text, wxString());
}

TEST_F(VornLoginInternalFrameTest, AllowingOnTheServicesPageLetsTheClientSignIn)
{
    COnlineSession session;
    wxString address;
    ASSERT_EQ(session.Client().GetAuthorizeUrl(address), CVornClient::SUCCESS);
    const std::string token = COnlineSession::Unescape(address.AfterFirst('='));
    m_pPage->OpenURI(address + wxS("&mya_mode=inline"));
    ShowPage();
    // The service's page ends on its completion address, which carries the verifier of the consent.
    const std::string completion = FakeServer::Address("https", "/oauth/authorization_completed?oauth_verifier=verifier-" + token);
    Allow(completion.c_str());
    ASSERT_TRUE(Reported()) << "Allow ending on the completion page";
    ASSERT_EQ(Selections(), std::vector<int>{CVornLoginInternalFrame::SELECTION_AUTHORIZED});
    EXPECT_EQ(session.Client().LogIn(nullptr), CVornClient::SUCCESS);
    EXPECT_TRUE(session.Client().IsLoggedIn());
}

TEST_F(VornLoginInternalFrameTest, CancelIsReportedWithItsButtonsId)
{
    ShowPage();
    ClickOn(m_pPage->GetButtonBar()->FindWindow(CVornLoginInternalFrame::ID_CANCEL));
    ASSERT_TRUE(Reported()) << "Cancel";
    EXPECT_EQ(Selections(), std::vector<int>{CVornLoginInternalFrame::ID_CANCEL});
}
} // namespace
