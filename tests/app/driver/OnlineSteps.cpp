#include "OnlineSteps.h"

#include "app/document/ThemeDoc.h"
#include "app/frame/ThemeFrame.h"
#include "foundation/Exception.h"
#include "net/SecretStore.h"
#include "net/ServiceSettings.h"
#include "online/VornClient.h"
#include "online/ui/FakeWebView.h"
#include "online/ui/VornLoginInternalFrame.h"
#include "online/ui/VornLoginPanel.h"
#include "online/ui/VornPanel.h"
#include "online/ui/VornResourcePanel.h"
#include "online/ui/VornTabPanel.h"
#include "online/ui/VornThumbnailView.h"
#include "online/ui/VornToolBar.h"
#include "support/DropUnderPointer.h"
#include "support/FakeServer.h"
#include "theme/PhoneDb.h"
#include "theme/PhoneModels.h"
#include "theme/Theme.h"
#include "widgets/Button.h"
#include "widgets/StaticText.h"
#include "widgets/TextCtrlWithUndo.h"

#include <wx/config.h>
#include <wx/docview.h>
#include <wx/mstream.h>

#include <memory>

namespace
{
constexpr long ONLINE_WAIT_LIMIT_MS = 30000;
constexpr int ID_LIBRARY_THEMES_BUTTON = 210;

// The sign-in page's web view: "Allow" ends at the completion address with the verifier the fake service
// gives for the request token the page was opened with.
class CAllowingWebView : public CFakeWebView
{
public:
    using CFakeWebView::CFakeWebView;

    void LoadURL(const wxString& address) override
    {
        CFakeWebView::LoadURL(address);
        const wxString token = address.AfterFirst('=').BeforeFirst('&');
        m_completionAddress = wxString(FakeServer::Address("https", "/oauth/authorization_completed")) +
                              wxS("?oauth_verifier=verifier-") + token;
    }
};

CVornResourcePanel* LibraryPanel(CThemeFrame& frame)
{
    return frame.GetVornPanel()->GetLibraryPanel();
}

// The thumbnail view the library shows, or null.
CVornThumbnailView* ShownLibraryView(CThemeFrame& frame)
{
    const CVornResourcePanel::Tab* tab = LibraryPanel(frame)->GetCurrentTab();
    if (!tab || !LibraryPanel(frame)->IsShown())
        return nullptr;
    CVornThumbnailView* view = tab->views[tab->currentView];
    return view->IsShown() ? view : nullptr;
}

// Whether the view shows the item of that name first, with its thumbnail (which a press needs).
bool ShowsItem(const CVornThumbnailView* view, const wxString& name)
{
    const CVornResource* item = view ? view->GetCellResource(0) : nullptr;
    return item && item->_name == name && view->HitTest(view->GetPicturePosition(0) + wxPoint(10, 10)) == 0;
}
} // namespace

COnlineSteps::COnlineSteps(std::function<void(const wxString&)> record) : m_record(std::move(record))
{
}

COnlineSteps::~COnlineSteps() = default;

COnlineSteps::Result COnlineSteps::Run(CThemeFrame& frame, const DriverStep& step)
{
    const wxString& arg = step.argument;
    if (step.command == wxS("online"))
        UseFakeService();
    else if (step.command == wxS("offer"))
        Offer(frame, arg);
    else if (step.command == wxS("signin"))
        return SignIn(frame);
    else if (step.command == wxS("themes"))
        return SearchThemes(frame, arg);
    else if (step.command == wxS("drag"))
        return Drag(frame, arg);
    else if (step.command == wxS("loaded"))
        RecordLoaded(frame);
    else if (step.command == wxS("webview"))
        return LoadPage(frame, arg);
    else
        return Result::NotMine;
    return Result::Done;
}

void COnlineSteps::UseFakeService()
{
    wxConfigBase* config = wxConfigBase::Get();
    const wxString section = ServiceSettings::SECTION + wxS("/");
    config->Write(section + ServiceSettings::ONLINE_SIGN_IN_ADDRESS_KEY,
                  wxString(FakeServer::Address("https", "")));
    config->Write(section + ServiceSettings::ONLINE_COMMUNITY_ADDRESS_KEY,
                  wxString(FakeServer::Address("http", "/community")));
    config->Write(section + ServiceSettings::ONLINE_CONSUMER_KEY_KEY, wxS("vellumo"));
    config->Write(section + ServiceSettings::ONLINE_CONSUMER_SECRET_KEY, wxS("fake-consumer-secret"));
    SecretStore::Set(std::make_unique<CSessionSecretStore>());
    m_transfers = std::make_unique<CQuickTransfers>();
    CVornWebView::SetFactory([](wxWindow* parent, const wxString& firstAddress, const wxSize& size)
                             { return new CAllowingWebView(parent, firstAddress, size); });
    CVornThumbnailView::SetDragRunner(DropUnderPointer);
}

void COnlineSteps::Offer(CThemeFrame& frame, const wxString& argument)
{
    const wxString name = argument.BeforeFirst(' ');
    std::string bytes = "these bytes are no theme";
    if (argument.AfterFirst(' ') != wxS("broken"))
    {
        wxMemoryOutputStream written;
        try
        {
            frame.GetTheme()->Write(written);
        }
        catch (CException* e)
        {
            m_record(wxS("offer: the theme was not written: ") +
                     std::unique_ptr<CException>(e)->GetErrorMessage());
            return;
        }
        bytes.resize(written.GetSize());
        written.CopyTo(bytes.data(), bytes.size());
    }
    const CTheme& theme = *frame.GetTheme();
    const char* modelVersion = Phones::models[frame.GetPhoneIndex()].version;
    const wxString version = wxString::FromUTF8(modelVersion ? modelVersion : "");
    FakeServer::OfferTheme(std::string(name.utf8_str()),
                           {{"suffix", std::string(theme.GetExtension().utf8_str())},
                            {"resolution", std::string(theme.GetResolutionClass().utf8_str())},
                            {"theme-version", std::string(version.utf8_str())}},
                           bytes);
    // The model a theme of these attributes goes to.
    const int newest =
        CPhoneModels::GetNewestMatchingPhoneIndex(theme.GetExtension(), theme.GetResolutionClass(), version);
    m_record(wxString::Format(wxS("offer %s suffix %s resolution %s version %s newest %s"), name,
                              theme.GetExtension(), theme.GetResolutionClass(), version,
                              newest < 0 ? wxString(wxS("none")) : CPhoneModels::GetPhoneNames()[newest]));
}

COnlineSteps::Result COnlineSteps::SignIn(CThemeFrame& frame)
{
    CVornPanel* panel = frame.GetVornPanel();
    switch (m_nPhase)
    {
    case 0:
        Click(panel->GetTabPanel()->GetLoginButton());
        return Next();
    case 1:
        if (!panel->GetLoginPanel()->IsShownOnScreen())
            return Wait(wxS("the sign-in panel"));
        Click(panel->GetLoginPanel()->FindWindow(CVornPanel::ID_LOG_IN));
        return Next();
    case 2:
        if (!panel->GetLoginPage() || !panel->GetLoginPage()->IsShown())
            return Wait(wxS("the sign-in page"));
        Click(panel->GetLoginPage()->FindWindow(CFakeWebView::ID_ALLOW));
        return Next();
    default:
        if (!LibraryPanel(frame)->IsShownOnScreen() || !CVornClient::Instance()->IsLoggedIn())
            return Wait(wxS("the library"));
        m_nPhase = 0;
        m_record(wxS("signed in: ") + panel->GetTabPanel()->GetNameLabel()->GetLabel());
        return Result::Done;
    }
}

COnlineSteps::Result COnlineSteps::SearchThemes(CThemeFrame& frame, const wxString& text)
{
    CVornToolBar* toolBar = LibraryPanel(frame)->GetToolBar();
    switch (m_nPhase)
    {
    case 0:
        for (CButton* button : toolBar->GetButtons())
        {
            if (button->GetId() == ID_LIBRARY_THEMES_BUTTON)
                Click(button);
        }
        return Next();
    case 1:
        if (!ShownLibraryView(frame) || LibraryPanel(frame)->GetCurrentTab()->id != ID_LIBRARY_THEMES_BUTTON)
            return Wait(wxS("the library's themes"));
        if (!toolBar->GetQuery().empty())
        {
            // The search before is cleared first, with the button beside the field.
            if (m_phaseClock.Time() > 500)
            {
                Click(toolBar->GetCancelSearchButton());
                m_phaseClock.Start();
            }
            return Result::Waiting;
        }
        Click(toolBar->GetSearchField());
        m_input.Text(text.utf8_str());
        m_input.Char(WXK_RETURN);
        return Next();
    default:
        if (!ShowsItem(ShownLibraryView(frame), text))
            return Wait(wxS("the theme ") + text);
        m_nPhase = 0;
        return Result::Done;
    }
}

COnlineSteps::Result COnlineSteps::Drag(CThemeFrame& frame, const wxString& argument)
{
    long cell = 0;
    argument.ToLong(&cell);
    CVornThumbnailView* view = ShownLibraryView(frame);
    if (!view)
    {
        m_record(wxS("drag: no library view shown"));
        m_nPhase = 0;
        return Result::Done;
    }
    const wxSize size = view->GetClientSize();
    const wxRect client(frame.GetScreenPosition() + frame.GetClientAreaOrigin(), frame.GetClientSize());
    // One move a tick, so that the view follows the pointer as under a hand.
    switch (m_nPhase)
    {
    case 0:
        m_input.MouseMove(
            view->ClientToScreen(view->GetPicturePosition(static_cast<int>(cell)) + wxPoint(10, 10)));
        m_input.MouseDown();
        return Next();
    case 1:
        m_input.MouseMove(view->ClientToScreen(wxPoint(size.x / 2, size.y + 20)));
        return Next();
    case 2:
        m_input.MouseMove(wxPoint(client.x + client.width / 2, client.GetBottom() - 4));
        return Next();
    case 3:
        m_input.MouseUp();
        return Next();
    default:
        // Done once the frame has taken the theme up (or did not within a moment, having refused it).
        if (frame.GetIdleTask() == CThemeFrame::IDLE_NOTHING && m_phaseClock.Time() < 3000)
            return Result::Waiting;
        m_nPhase = 0;
        return Result::Done;
    }
}

void COnlineSteps::RecordLoaded(CThemeFrame& frame)
{
    auto* document = wxDynamicCast(wxDocManager::GetDocumentManager()->GetCurrentDocument(), CThemeDoc);
    m_record(wxString::Format(wxS("loaded model %s name %s read-only %d"),
                              CPhoneModels::GetPhoneNames()[frame.GetPhoneIndex()],
                              frame.GetTheme()->GetSaveName(), document && document->IsReadOnly() ? 1 : 0));
}

COnlineSteps::Result COnlineSteps::LoadPage(CThemeFrame& frame, const wxString& address)
{
    if (m_nPhase == 0)
    {
        m_pWebView = CVornWebView::Create(&frame, wxS("about:blank"), wxSize(400, 300));
        m_bPageLoaded = false;
        m_pWebView->Bind(wxEVT_WEBKIT_STATE_CHANGED,
                         [this, address](CWebKitStateChangedEvent& event)
                         {
                             m_bPageLoaded =
                                 m_bPageLoaded || (event.GetState() == CWebKitStateChangedEvent::STATE_STOP &&
                                                   event.GetURL() == address);
                         });
        m_record(wxString::Format(wxS("webview native %d"), m_pWebView->HasNativeView() ? 1 : 0));
        m_pWebView->LoadURL(address);
        return Next();
    }
    if (!m_bPageLoaded)
        return Wait(wxS("the page ") + address);
    m_record(wxS("webview loaded ") + m_pWebView->GetCurrentURL());
    m_pWebView->Destroy();
    m_pWebView = nullptr;
    m_nPhase = 0;
    return Result::Done;
}

void COnlineSteps::Click(wxWindow* window)
{
    if (!window)
    {
        m_record(wxS("nothing to click"));
        return;
    }
    const wxRect rect = window->GetScreenRect();
    m_input.MouseMove(rect.x + rect.width / 2, rect.y + rect.height / 2);
    m_input.MouseClick();
}

COnlineSteps::Result COnlineSteps::Next()
{
    ++m_nPhase;
    m_phaseClock.Start();
    return Result::Waiting;
}

COnlineSteps::Result COnlineSteps::Wait(const wxString& what)
{
    if (m_phaseClock.Time() < ONLINE_WAIT_LIMIT_MS)
        return Result::Waiting;
    m_record(wxS("waited in vain for ") + what);
    if (m_pWebView)
        m_pWebView->Destroy();
    m_pWebView = nullptr;
    m_nPhase = 0;
    return Result::Done;
}
