// The program's web view, the toolkit's browser engine behind the sign-in page's interface: a finished load
// reaches the parent as the end of a load at its address; without the module the page says it is missing.
#include "online/ui/webview/VornToolkitWebView.h"

#include "net/HttpTransfer.h"
#include "net/ProxyPassword.h"
#include "net/ProxyPasswordDialog.h"
#include "net/SecretStore.h"
#include "support/DialogRunning.h"
#include "support/FakeServer.h"
#include "support/GuiFixture.h"
#include "support/RealInput.h"
#include "support/ScopedConfig.h"
#include "widgets/StaticText.h"

#include <gtest/gtest.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/webview.h>

#include <vector>

namespace
{
class VornToolkitWebViewTest : public GuiTest
{
};

TEST_F(VornToolkitWebViewTest, AFinishedLoadIsReportedToTheParentWithItsAddress)
{
    if (!wxWebView::IsBackendAvailable(wxWebViewBackendDefault))
        GTEST_SKIP() << "the toolkit has no browser engine here";
    std::vector<std::pair<int, wxString>> loads;
    m_pFrame->Bind(wxEVT_WEBKIT_STATE_CHANGED, [&loads](CWebKitStateChangedEvent& event) {
        loads.emplace_back(event.GetState(), event.GetURL());
    });
    CVornWebView* view = new CVornToolkitWebView(m_pFrame, wxS("about:blank"), wxSize(300, 200));
    EXPECT_TRUE(view->HasNativeView());
    EXPECT_EQ(view->GetName(), wxS("webkitctrl"));
    const wxString page = wxS("data:text/html,Grant-access");
    view->LoadURL(page);
    const auto finished = [&] {
        for (const auto& load : loads)
        {
            if (load == std::make_pair(static_cast<int>(CWebKitStateChangedEvent::STATE_STOP), page))
                return true;
        }
        return false;
    };
    // The engine runs in processes of its own: its first page takes a while.
    EXPECT_TRUE(RealInput::RunUntil(finished, 60000));
    EXPECT_EQ(view->GetCurrentURL(), page);
}
// A page over TLS shows when the authorities of the setting "Certificate Authority File" (those the program's
// own requests trust) verify its certificate for its host; otherwise the view says in place of the page that
// the certificate is not trusted and names the setting, or, when only its host is wrong, that it belongs to
// another address, and the load ends as failed. The engine accepts a
// certificate for the rest of the run, so the refused cases come first.
TEST_F(VornToolkitWebViewTest, APageOverTlsShowsOnlyWhenTheSettingsAuthoritiesVerifyItsCertificate)
{
    if (!wxWebView::IsBackendAvailable(wxWebViewBackendDefault))
        GTEST_SKIP() << "the toolkit has no browser engine here";
    const struct
    {
        const char* server;
        bool authorities; // the fake service's authority named in the setting
        std::vector<const char*> told; // what the view says in place of the page; none: the page shows
    } cases[] = {
        {"https",
         false,
         {"the certificate of 127.0.0.1 is not trusted", "\"Certificate Authority File\"", "[Services]",
          "put that authority's certificate in a file"}},
        {"https_wrong_name",
         false,
         {"the certificate of 127.0.0.1 is not trusted", "\"Certificate Authority File\""}},
        // Its authority is trusted, its host is not the page's: no file of authorities would help.
        {"https_wrong_name",
         true,
         {"the certificate of 127.0.0.1 belongs to another address", "answer in the service's place",
          "does not help"}},
        {"https", true, {}},
    };
    for (const auto& c : cases)
    {
        CQuickTransfers transfers;
        if (!c.authorities)
        {
            HttpTransfer::CPolicy policy = HttpTransfer::Policy();
            policy.caFile.clear();
            HttpTransfer::SetPolicy(policy);
        }
        std::vector<std::pair<int, wxString>> loads;
        auto* view = new CVornToolkitWebView(m_pFrame, wxS("about:blank"), wxSize(400, 300));
        const wxString page = wxString::FromUTF8(FakeServer::Address(c.server, "/oauth/authorize?oauth_token=t"));
        const wxString next = wxS("data:text/html,next");
        bool nextLoaded = false;
        view->Bind(wxEVT_WEBKIT_STATE_CHANGED,
                   [&](CWebKitStateChangedEvent& event)
                   {
                       if (event.GetURL() == page)
                           loads.emplace_back(event.GetState(), event.GetURL());
                       nextLoaded = nextLoaded || event.GetURL() == next;
                   });
        view->LoadURL(page);
        ASSERT_TRUE(RealInput::RunUntil([&loads] { return !loads.empty(); }, 60000)) << c.server;
        wxString told = view->GetRefusal();
        told.Replace(wxS("\n"), wxS(" "));
        if (c.told.empty())
        {
            EXPECT_EQ(loads.back().first, CWebKitStateChangedEvent::STATE_STOP) << c.server;
            EXPECT_TRUE(told.empty()) << told;
        }
        else
        {
            EXPECT_EQ(loads.back().first, CWebKitStateChangedEvent::STATE_FAILED) << c.server;
            for (const char* words : c.told)
                EXPECT_TRUE(told.Contains(wxString::FromUTF8(words))) << words << " in " << told;
            EXPECT_TRUE(SaveScreenshot(m_pFrame, wxString::Format(wxS("web-view-untrusted-%s-%d"), c.server,
                                                                  c.authorities ? 1 : 0)));
        }
        // The load is reported once, one way: all the engine said of it came before the next page's end.
        view->LoadURL(next);
        ASSERT_TRUE(RealInput::RunUntil([&nextLoaded] { return nextLoaded; }, 60000));
        EXPECT_EQ(loads.size(), 1u) << c.server;
        view->Destroy();
    }
}

// The pages go through the program's proxy with its user name and password, which only the proxy receives: the
// service here takes nothing but what comes through the proxy, and records every header. A password the proxy
// refuses brings the proxy's question; where the person gives no other, the view says in place of the page that
// the proxy refused, naming the proxy and where to give the password, and the load ends as failed.
TEST_F(VornToolkitWebViewTest, PagesGoThroughTheProgramsProxyWhichAloneReceivesItsPassword)
{
    if (!wxWebView::IsBackendAvailable(wxWebViewBackendDefault))
        GTEST_SKIP() << "the toolkit has no browser engine here";
    CQuickTransfers transfers;
    ScopedConfig config;
    SecretStore::Set(std::make_unique<CSessionSecretStore>());
    config.Set(wxS("Use Proxy"), 1L);
    config.Set(wxS("Proxy Host"), wxS("127.0.0.1"));
    config.Set(wxS("Proxy Port"), wxString::Format(wxS("%d"), FakeServer::Port("proxy_auth")));
    config.Set(wxS("Proxy Username"), wxS("proxy-user"));
    const struct
    {
        const char* name;
        const char* kept;     // the password the program knows
        bool asked;           // the proxy's question comes
        const char* answered; // the password given in it; none: Cancel
    } cases[] = {
        {"cancelled", "wrong", true, nullptr},
        {"answered", "wrong", true, "proxy-secret"},
        {"known", "proxy-secret", false, nullptr},
    };
    for (const auto& c : cases)
    {
        SecretStore::Keep(wxS("Proxy Password"), wxString::FromUTF8(c.kept));
        ProxyPassword::Forget();
        std::vector<wxString> questions;
        if (c.asked)
            m_host.ExpectDialog(c.answered ? CProxyPasswordDialog::RESULT_OK : CProxyPasswordDialog::RESULT_CANCELLED,
                                [&questions, &c](wxDialog& dialog)
                                {
                                    auto& question = dynamic_cast<CProxyPasswordDialog&>(dialog);
                                    questions.push_back(question.GetMessage()->GetLabel());
                                    if (c.answered)
                                        question.GetPasswordField()->ChangeValue(wxString::FromUTF8(c.answered));
                                });
        auto* view = new CVornToolkitWebView(m_pFrame, wxS("about:blank"), wxSize(400, 300));
        const std::string path = std::string("/oauth/authorize?oauth_token=through-") + c.name;
        const wxString page = wxString::FromUTF8(FakeServer::Address("https_proxied", path));
        std::vector<int> loads;
        view->Bind(wxEVT_WEBKIT_STATE_CHANGED,
                   [&](CWebKitStateChangedEvent& event)
                   {
                       if (event.GetURL() == page)
                           loads.push_back(event.GetState());
                   });
        view->LoadURL(page);
        ASSERT_TRUE(RealInput::RunUntil([&loads] { return !loads.empty(); }, 60000)) << c.name;
        wxString told = view->GetRefusal();
        told.Replace(wxS("\n"), wxS(" "));
        EXPECT_EQ(questions.size(), c.asked ? 1u : 0u) << c.name;
        const auto reached = FakeServer::Requests("GET " + path);
        if (!c.asked || c.answered)
        {
            EXPECT_EQ(loads.front(), CWebKitStateChangedEvent::STATE_STOP) << c.name;
            EXPECT_TRUE(told.empty()) << told;
            ASSERT_EQ(reached.size(), 1u) << c.name;
            EXPECT_EQ(reached[0].server, "https_proxied");
            EXPECT_FALSE(reached[0].headers.empty());
            EXPECT_EQ(FakeServer::ProxySecretsIn(reached[0]), std::vector<std::string>()) << c.name;
        }
        else
        {
            EXPECT_EQ(loads.front(), CWebKitStateChangedEvent::STATE_FAILED);
            const wxString expected[] = {
                wxString::Format(wxS("The proxy 127.0.0.1:%d refused the request"), FakeServer::Port("proxy_auth")),
                wxS("does not accept the password given for the user \"proxy-user\""),
                wxS("Tools and Settings > Proxy Settings")};
            for (const wxString& words : expected)
                EXPECT_TRUE(told.Contains(words)) << words << " in " << told;
            EXPECT_TRUE(reached.empty());
            EXPECT_TRUE(SaveScreenshot(m_pFrame, wxS("web-view-proxy-refused")));
        }
        view->Destroy();
    }
    SecretStore::Set(nullptr);
}

// The test program has no web view module beside it, as a program whose module went missing.
TEST_F(VornToolkitWebViewTest, WithoutTheModuleTheViewSaysSoAndLoadsNothing)
{
    CVornWebView* view = CVornWebView::Create(m_pFrame, wxS("about:blank"), wxSize(300, 200));
    EXPECT_FALSE(view->HasNativeView());
    EXPECT_EQ(view->GetName(), wxS("webkitctrl"));
    view->LoadURL(wxS("https://signin.example.test/"));
    EXPECT_TRUE(view->GetCurrentURL().empty());
    auto* text = dynamic_cast<wxStaticText*>(view->GetChildren().GetFirst()->GetData());
    ASSERT_NE(text, nullptr);
    wxString label = text->GetLabel();
    label.Replace(wxS("\n"), wxS(" "));
    EXPECT_EQ(label, CVornWebView::MISSING_MODULE_TEXT);
}
} // namespace
