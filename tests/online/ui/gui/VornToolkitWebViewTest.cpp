// The program's web view, the toolkit's browser engine behind the sign-in page's interface: a finished load
// reaches the parent as the end of a load at its address; without the module the page says it is missing.
#include "online/ui/webview/VornToolkitWebView.h"

#include "support/GuiFixture.h"
#include "support/RealInput.h"

#include <gtest/gtest.h>
#include <wx/stattext.h>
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
