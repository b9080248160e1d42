#include "online/ui/VornPanel.h"

#include "foundation/Constants.h"
#include "foundation/Events.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "foundation/UserConfigFile.h"
#include "host/UserMessages.h"
#include "net/CurlLibrary.h"
#include "net/HtmlBrowserLauncher.h"
#include "net/HttpProxySettings.h"
#include "net/HttpTransfer.h"
#include "net/ProxyPassword.h"
#include "net/ServiceSettings.h"
#include "online/VornClient.h"
#include "online/VornEvents.h"
#include "online/VornFileCache.h"
#include "online/VornResourceManager.h"
#include "online/ui/VornLoginInternalFrame.h"
#include "online/ui/VornLoginPanel.h"
#include "online/ui/VornMessagePanel.h"
#include "online/ui/VornResourcePanel.h"
#include "online/ui/VornThumbnailView.h"

#include <wx/confbase.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <mutex>

namespace
{
const wxSize LOGIN_PAGE_SIZE(375, 542);
constexpr double LOGIN_PAGE_OPACITY = 0.4;
const wxString LOGIN_PAGE_MODE = wxS("&mya_mode=inline");
// Where the icon of a message without a picture stands: its long lines start near the panel's left edge.
constexpr int TEXT_MESSAGE_LEFT = 20;
const wxString BRISOM = wxS("Brisom\u2122");
// The configuration section of the remembered sign-in.
const wxString CONFIG_SECTION = wxS("/Default");

CVornClient* Client()
{
    return CVornClient::Instance();
}
} // namespace

// A step of signing in whose transfers run on a worker. The worker hands the end back to the panel through
// Finished; the panel forgets it (Forget) when it stops the step or goes, after which nothing reaches it.
class CVornPanel::CRunningStep
{
public:
    CRunningStep(CVornPanel* panel, std::unique_ptr<CVornClient::CSignInStep> step)
        : m_panel(panel), m_step(std::move(step))
    {
    }
    CVornClient::CSignInStep& Step() { return *m_step; }
    HttpTransfer::CStop& Stop() { return m_stop; }
    // On the worker: the step's transfers, then the end queued to the panel if it still waits for it.
    void Run(const std::shared_ptr<CRunningStep>& self, std::function<void(CVornClient::CSignInStep&)> finish)
    {
        m_step->Run(&m_stop);
        std::lock_guard<std::mutex> lock(m_lock);
        // A queued call goes with its handler: a panel destroyed after this never runs it.
        if (m_panel)
            m_panel->CallAfter(
                [panel = m_panel, self, finish]
                {
                    if (panel->_signInStep != self)
                        return;
                    panel->_signInStep.reset();
                    finish(self->Step());
                });
    }
    void Forget()
    {
        m_stop.Stop();
        std::lock_guard<std::mutex> lock(m_lock);
        m_panel = nullptr;
    }

private:
    std::mutex m_lock;
    CVornPanel* m_panel;
    std::unique_ptr<CVornClient::CSignInStep> m_step;
    HttpTransfer::CStop m_stop;
};

CVornPanel::CVornPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxPanel(parent, id, pos, size, wxTAB_TRAVERSAL | wxNO_BORDER)
{
    _tabPanel = new TabPanel(this, wxID_ANY, wxPoint(0, 0), wxSize(size.x, TAB_BAR_HEIGHT));
    const wxPoint contentPos(0, TAB_BAR_HEIGHT);
    _loginPanel = new CVornLoginPanel(this, contentPos, wxSize(GetClientSize().x, WORK_AREA_HEIGHT));
    _messagePanel = new CVornMessagePanel(this, contentPos, wxSize(GetClientSize().x, WORK_AREA_HEIGHT));
    _loginPanel->Hide();
    _messagePanel->Hide();
    EnableTabs(Client()->IsLoggedIn());
    CVornFileCache::Instance();

    Bind(wxEVT_BUTTON, &CVornPanel::OnTabButton, this, TabPanel::ID_LIBRARY_TAB);
    Bind(wxEVT_BUTTON, &CVornPanel::OnTabButton, this, TabPanel::ID_COMMUNITY_TAB);
    Bind(wxEVT_BUTTON, &CVornPanel::OnTabLoginButton, this, TabPanel::ID_LOGIN_BUTTON);
    Bind(wxEVT_BUTTON, &CVornPanel::OnSignUp, this, ID_SIGN_UP);
    Bind(wxEVT_BUTTON, &CVornPanel::OnLoginButton, this, ID_LOG_IN);
    Bind(wxEVT_BUTTON, &CVornPanel::OnLostPassword, this, ID_LOST_PASSWORD);
    Bind(wxEVT_BUTTON, &CVornPanel::OnDownloadLatest, this, ID_DOWNLOAD_LATEST);
    Bind(wxEVT_BUTTON, &CVornPanel::OnCancelSignIn, this, ID_CANCEL_SIGN_IN);
    Bind(wxEVT_SELECTION_CHANGED, &CVornPanel::OnSelectionChanged, this);
    Bind(wxEVT_ACTION, &CVornPanel::OnTimeOut, this, CVornActionEvent::SIGN_IN_EXPIRED);
    Bind(wxEVT_ACTION, &CVornPanel::OnConnectionLost, this, CVornActionEvent::CONNECTION_LOST);
    Bind(wxEVT_ACTION, &CVornPanel::OnDelete, this, CVornActionEvent::DELETE_ITEM);
    Bind(wxEVT_ACTION, &CVornPanel::OnAnswerRefused, this, CVornActionEvent::ANSWER_REFUSED);
    Bind(wxEVT_ACTION, &CVornPanel::OnListFailed, this, CVornActionEvent::LIST_FAILED);
}

CVornPanel::~CVornPanel()
{
    StopSignInStep();
    if (Client()->IsLoggedIn())
        return;
    // The password is never kept: only a remembered user name is.
    wxConfigBase* config = wxConfigBase::Get();
    config->SetPath(CONFIG_SECTION);
    config->Write(VORN_USERNAME, _remember ? _userName : wxString());
    config->Write(VORN_PASSWORD, wxString());
    config->Write(VORN_REMEMBER, _remember ? 1L : 0L);
}

wxString CVornPanel::CommunitySitePage(const wxString& path)
{
    const wxString community = ServiceSettings::OnlineCommunityAddress();
    const int schemeEnd = community.Find(wxS("://"));
    wxString origin = community;
    if (schemeEnd != wxNOT_FOUND)
    {
        const size_t pathStart = community.find('/', schemeEnd + 3);
        if (pathStart != wxString::npos)
            origin = community.Left(pathStart);
    }
    return origin + (path.empty() ? wxS("/") : path);
}

template <class Panel> Panel* CVornPanel::ContentPanel(Panel*& panel)
{
    if (!panel)
    {
        panel = new Panel(this, wxPoint(0, TAB_BAR_HEIGHT), wxSize(GetClientSize().x, WORK_AREA_HEIGHT));
        panel->Hide();
    }
    return panel;
}

CVornLibraryPanel* CVornPanel::GetLibraryPanel()
{
    return ContentPanel(_libraryPanel);
}

CVornCommunityPanel* CVornPanel::GetCommunityPanel()
{
    return ContentPanel(_communityPanel);
}

void CVornPanel::EnableTabs(bool enable)
{
    _tabPanel->EnableButton(TabPanel::ID_LIBRARY_TAB, enable);
    _tabPanel->EnableButton(TabPanel::ID_COMMUNITY_TAB, enable);
}

void CVornPanel::SwitchToPanel(int id, bool requestExpand)
{
    _activePanel = nullptr;
    wxWindow* shown = nullptr;
    switch (id)
    {
    case TabPanel::ID_LIBRARY_TAB:
        shown = _activePanel = GetLibraryPanel();
        break;
    case TabPanel::ID_COMMUNITY_TAB:
        shown = _activePanel = GetCommunityPanel();
        break;
    case ID_MESSAGE_PANEL:
        shown = _messagePanel;
        break;
    case ID_NO_PANEL:
        break;
    default:
        shown = _loginPanel;
        break;
    }
    if (shown)
        shown->Show();
    for (wxWindow* content : {static_cast<wxWindow*>(_loginPanel), static_cast<wxWindow*>(_libraryPanel),
                              static_cast<wxWindow*>(_communityPanel), static_cast<wxWindow*>(_messagePanel)})
    {
        if (content && content != shown)
            content->Hide();
    }
    if (id == ID_NO_PANEL)
        return;
    if (requestExpand && !_expanded)
    {
        wxCommandEvent expand(wxEVT_BUTTON, TabPanel::ID_EXPAND_BUTTON);
        expand.SetEventObject(this);
        GetEventHandler()->ProcessEvent(expand);
    }
    _tabPanel->SetActiveButton(id);
}

void CVornPanel::Expand(bool expand)
{
    if (expand == _expanded)
        return;
    const wxRect rect = GetRect();
    const int change = expand ? WORK_AREA_HEIGHT : -WORK_AREA_HEIGHT;
    _tabPanel->Expand(expand);
    SetSize(rect.x, rect.y - change, rect.width, rect.height + change);
    _expanded = expand;
    if (expand)
        SwitchToPanel(_tabPanel->GetActiveButton(), false);
    else
        SwitchToPanel(ID_NO_PANEL, false);
}

void CVornPanel::LogOut()
{
    CVornResourceManager::Instance()->CancelAllDownloads();
    Client()->LogOut();
    _tabPanel->SetLoginButtonLabel(GetTextString(TextId::LOG_IN));
    _tabPanel->SetLoginName(wxString());
    _activePanel = nullptr;
    EnableTabs(false);
}

void CVornPanel::OnTabButton(wxCommandEvent& event)
{
    SwitchToPanel(event.GetId(), true);
}

void CVornPanel::OnTabLoginButton(wxCommandEvent&)
{
    if (Client()->IsLoggedIn())
    {
        LogOut();
        SwitchToPanel(TabPanel::ID_LOGIN_BUTTON, false);
    }
    else
        SwitchToPanel(TabPanel::ID_LOGIN_BUTTON, true);
}

void CVornPanel::OnSignUp(wxCommandEvent&)
{
    CHtmlBrowserLauncher::OpenUrl(CommunitySitePage(wxString()));
}

void CVornPanel::OnLostPassword(wxCommandEvent&)
{
    CHtmlBrowserLauncher::OpenUrl(CommunitySitePage(wxS("/lost-password")));
}

void CVornPanel::OnDownloadLatest(wxCommandEvent&)
{
    CHtmlBrowserLauncher::OpenUrl(CommunitySitePage(wxS("/download")));
}

void CVornPanel::OnLoginButton(wxCommandEvent&)
{
    // The first click opens libcurl here, on the event thread, to read the address.
    if (!CurlLibrary::Open())
    {
        ShowSignInFailure(CVornClient::HTTP_LIBRARY_MISSING);
        return;
    }
    if (!ServiceSettings::IsSetUp(ServiceSettings::OnlineSignInAddress()))
    {
        ShowNotSetUpMessage();
        return;
    }
    // A page is used once: the one an earlier "Log in" made goes, with the background it stands on.
    if (_loginPage)
    {
        _loginPage->GetParent()->Destroy();
        _loginPage = nullptr;
    }
    RunSignInStep(Client()->BeginAuthorize(),
                  [this](CVornClient::CSignInStep& step)
                  {
                      wxString address;
                      const int result = Client()->FinishAuthorize(step, address);
                      if (result == CVornClient::SUCCESS)
                          OpenLoginPage(address);
                      else if (!ShowSignInFailure(result))
                          SwitchToPanel(TabPanel::ID_LOGIN_BUTTON, false);
                  });
}

void CVornPanel::OpenLoginPage(const wxString& address)
{
    // The sign-in panel shows under the page, as before the click.
    SwitchToPanel(TabPanel::ID_LOGIN_BUTTON, false);
    wxWindow* parent = GetParent();
    const wxSize client = parent->GetClientSize();
    _loginPage = new CVornLoginInternalFrame(
        parent, wxPoint((client.x - LOGIN_PAGE_SIZE.x) / 2, (client.y - LOGIN_PAGE_SIZE.y) / 2),
        LOGIN_PAGE_SIZE, LOGIN_PAGE_OPACITY);
    _loginPage->OpenURI(address + LOGIN_PAGE_MODE);
    _loginPage->Show(true);
    _loginPage->SetListener(this);
}

void CVornPanel::RunSignInStep(std::unique_ptr<CVornClient::CSignInStep> step,
                               std::function<void(CVornClient::CSignInStep&)> finish)
{
    StopSignInStep();
    auto running = std::make_shared<CRunningStep>(this, std::move(step));
    _signInStep = running;
    ShowLoadingMessage();
    if (!HttpTransfer::RunWorker([running, finish] { running->Run(running, finish); }))
    {
        // No thread for it: the step ends as a transfer that could not be made.
        _signInStep.reset();
        running->Forget();
        finish(running->Step());
    }
}

void CVornPanel::StopSignInStep()
{
    if (!_signInStep)
        return;
    _signInStep->Forget();
    _signInStep.reset();
}

void CVornPanel::OnCancelSignIn(wxCommandEvent&)
{
    if (!_signInStep)
        return;
    StopSignInStep();
    SwitchToPanel(TabPanel::ID_LOGIN_BUTTON, false);
}

bool CVornPanel::ShowSignInFailure(int result)
{
    switch (result)
    {
    case CVornClient::NO_CONNECTION:
        ShowNoConnectionMessage();
        return true;
    case CVornClient::SERVER_DOWN:
        ShowServerDownMessage();
        return true;
    case CVornClient::DECLINED:
        ShowLoginDeclinedMessage();
        return true;
    case CVornClient::UNTRUSTED_CERTIFICATE:
        ShowUntrustedCertificateMessage();
        return true;
    case CVornClient::CERTIFICATE_OF_OTHER_HOST:
        ShowOtherHostCertificateMessage();
        return true;
    case CVornClient::PROXY_REFUSED:
        ShowProxyRefusedMessage();
        return true;
    case CVornClient::HTTP_LIBRARY_MISSING:
        ShowMessage(CVornMessagePanel::MSG_CONNECT_FAILED, CVornMessagePanel::KIND_WARNING, 201,
                    wxString::Format(GetTextString(TextId::HTTP_LIBRARY_MISSING), CurlLibrary::Name()),
                    GetTextString(TextId::HTTP_LIBRARY_INSTALL), wxString(), CVornMessagePanel::NO_LINK);
        return true;
    default:
        return false;
    }
}

bool CVornPanel::ComesFromLoginPage(const wxEvent& event) const
{
    // The page posts its completion to this panel without an object; its button bar names itself.
    if (!event.GetEventObject())
        return true;
    for (auto* window = wxDynamicCast(event.GetEventObject(), wxWindow); window; window = window->GetParent())
    {
        if (window == _loginPage)
            return true;
    }
    return false;
}

void CVornPanel::OnSelectionChanged(CSelectionChangedEvent& event)
{
    // Selections of the content panels' lists rise here too; only the sign-in page's count.
    if (!_loginPage || !ComesFromLoginPage(event))
    {
        event.Skip();
        return;
    }
    _loginPage->Show(false);
    ReleaseLoginPage();
    if (event.GetSelection() == CVornLoginInternalFrame::SELECTION_AUTHORIZED)
        SignIn();
}

void CVornPanel::ReleaseLoginPage()
{
    const wxWeakRef<wxWindow> background(_loginPage->GetParent());
    _loginPage = nullptr;
    CallAfter(
        [background]
        {
            if (background)
                background->Destroy();
        });
}

void CVornPanel::SignIn()
{
    RunSignInStep(Client()->BeginLogIn(),
                  [this](CVornClient::CSignInStep& step) { ShowSignInResult(Client()->FinishLogIn(step)); });
}

void CVornPanel::ShowSignInResult(int result)
{
    switch (result)
    {
    case CVornClient::SUCCESS:
        _tabPanel->SetLoginName(Client()->GetDisplayName());
        _tabPanel->SetLoginButtonLabel(GetTextString(TextId::LOG_OUT));
        SwitchToPanel(TabPanel::ID_LIBRARY_TAB, false);
        EnableTabs(true);
        break;
    case CVornClient::ALREADY_LOGGED_IN:
        Host::Ask(wxS("Already logged-in."), CVornClient::MESSAGE_CAPTION, wxOK | wxCENTRE);
        break;
    case CVornClient::NO_REQUEST_TOKEN:
        Host::Ask(wxS("Invalid request token."), CVornClient::MESSAGE_CAPTION, wxOK | wxCENTRE);
        break;
    case CVornClient::UNEXPECTED_RESPONSE:
        Host::Ask(wxS("Unexpected response."), CVornClient::MESSAGE_CAPTION, wxOK | wxCENTRE);
        break;
    default:
        ShowSignInFailure(result);
        break;
    }
}

void CVornPanel::ShowMessage(int index, int kind, int left, const wxString& line1, const wxString& line2,
                             const wxString& linkLabel, int linkId)
{
    SwitchToPanel(ID_MESSAGE_PANEL, false);
    _messagePanel->SetMessage(index, kind, left, line1, line2, linkLabel, linkId);
}

void CVornPanel::ShowLoadingMessage()
{
    ShowMessage(CVornMessagePanel::MSG_LOADING, CVornMessagePanel::KIND_BUSY, 232, wxString(), wxString(),
                GetTextString(TextId::SIGN_IN_CANCEL), ID_CANCEL_SIGN_IN);
}

void CVornPanel::ShowLoginDeclinedMessage()
{
    ShowMessage(CVornMessagePanel::MSG_LOGIN_REFUSED, CVornMessagePanel::KIND_WARNING, 232,
                wxS("Passwords are case sensitive. Please check your CAPS lock key."), wxS("You can "),
                wxS("reset your password here >"), ID_LOST_PASSWORD);
}

void CVornPanel::ShowServerDownMessage()
{
    ShowMessage(CVornMessagePanel::MSG_SERVER_ERROR, CVornMessagePanel::KIND_WARNING, 181,
                wxS("We are probably updating our services to give you a better service."),
                wxS("You can also try ."), wxS("the latest version of Vellumo here >"), ID_DOWNLOAD_LATEST);
}

void CVornPanel::ShowNoConnectionMessage()
{
    ShowMessage(CVornMessagePanel::MSG_CONNECT_FAILED, CVornMessagePanel::KIND_WARNING, 201,
                wxS("Check your computer's network connection. If your computer or network is "
                    "protected by a firewall"),
                wxS("or proxy, make sure that Vellumo is permitted to access the Internet."), wxString(),
                CVornMessagePanel::NO_LINK);
}

void CVornPanel::ShowNotSetUpMessage()
{
    ShowMessage(
        CVornMessagePanel::MSG_NOT_SET_UP, CVornMessagePanel::KIND_WARNING, 201,
        wxS("The online service is not set up: nothing was sent."),
        wxString::Format(wxS("Write its address as \"%s\" in the section [Services] of %s, then start "
                             "Vellumo again."),
                         ServiceSettings::ONLINE_SIGN_IN_ADDRESS_KEY, UserConfigFile()),
        wxString(), CVornMessagePanel::NO_LINK);
}

void CVornPanel::ShowUntrustedCertificateMessage()
{
    const wxString key = ServiceSettings::CERTIFICATE_AUTHORITY_FILE_KEY;
    const wxString file = wxString::FromUTF8(HttpTransfer::Policy().caFile);
    const wxString why =
        file.empty() ? wxString::Format(wxS("If an authority of your own signed it, name the file of its certificate "
                                            "as \"%s\" in [Services] of %s while Vellumo is not running."),
                                        key, UserConfigFile())
                     : wxString::Format(wxS("Neither the system nor the authorities of %s, the file named as \"%s\", "
                                            "verify it."),
                                        file, key);
    const wxString service =
        wxString::FromUTF8(HttpTransfer::OriginOf(HttpTransfer::ToCurlText(ServiceSettings::OnlineSignInAddress())));
    ShowMessage(CVornMessagePanel::MSG_UNTRUSTED_CERTIFICATE, CVornMessagePanel::KIND_WARNING, TEXT_MESSAGE_LEFT,
                wxString::Format(wxS("Vellumo did not sign in: the certificate of the online service at %s is not "
                                     "trusted."),
                                 service),
                why, wxString(), CVornMessagePanel::NO_LINK);
}

void CVornPanel::ShowOtherHostCertificateMessage()
{
    const wxString service = wxString::FromUTF8(
        HttpTransfer::OriginOf(HttpTransfer::ToCurlText(ServiceSettings::OnlineSignInAddress())));
    ShowMessage(CVornMessagePanel::MSG_CERTIFICATE_OF_OTHER_HOST, CVornMessagePanel::KIND_WARNING,
                TEXT_MESSAGE_LEFT,
                wxString::Format(GetTextString(TextId::SIGN_IN_CERTIFICATE_OF_OTHER_HOST), service),
                wxString::Format(GetTextString(TextId::SIGN_IN_CHECK_ADDRESS),
                                 ServiceSettings::ONLINE_SIGN_IN_ADDRESS_KEY, UserConfigFile()),
                wxString(), CVornMessagePanel::NO_LINK);
}

void CVornPanel::ShowProxyRefusedMessage()
{
    ShowMessage(CVornMessagePanel::MSG_PROXY_REFUSED, CVornMessagePanel::KIND_WARNING, TEXT_MESSAGE_LEFT,
                wxS("Vellumo did not sign in: nothing reached the online service."),
                ProxyPassword::RefusalText(CHttpProxySettings::Instance()->Choice()), wxString(),
                CVornMessagePanel::NO_LINK);
}

void CVornPanel::ShowAnswerRefusedMessage(const wxString& error)
{
    ShowMessage(CVornMessagePanel::MSG_ANSWER_REFUSED, CVornMessagePanel::KIND_WARNING, TEXT_MESSAGE_LEFT,
                wxS("Vellumo could not read the online service's answer: ") + error + wxS("."),
                wxS("Nothing of it is shown. You can try again later, or go "), wxS("back to the library >"),
                TabPanel::ID_LIBRARY_TAB);
}

void CVornPanel::ShowListFailedMessage(const wxString& list, const wxString& why, int linkId)
{
    ShowMessage(CVornMessagePanel::MSG_LIST_FAILED, CVornMessagePanel::KIND_WARNING, TEXT_MESSAGE_LEFT,
                wxString::Format(GetTextString(TextId::LIST_NOT_LOADED), list.Lower(), why),
                GetTextString(TextId::LIST_NOT_LOADED_HINT), GetTextString(TextId::LIST_TRY_AGAIN), linkId);
}

void CVornPanel::ShowTimeOutMessage()
{
    // The line goes on from the message's headline, which says that the sign-in has expired.
    ShowMessage(CVornMessagePanel::MSG_TIME_OUT, CVornMessagePanel::KIND_WARNING, 232,
                wxS("But no worry, you can just sign in to ") + BRISOM +
                    wxS(" again with your username and password."),
                wxString(), wxS("Sign in to ") + BRISOM + wxS(" >"), TabPanel::ID_LOGIN_BUTTON);
}

void CVornPanel::OnTimeOut(CVornActionEvent&)
{
    LogOut();
    ShowTimeOutMessage();
}

void CVornPanel::OnConnectionLost(CVornActionEvent&)
{
    LogOut();
    ShowNoConnectionMessage();
}

void CVornPanel::OnAnswerRefused(CVornActionEvent& event)
{
    // An answer that comes after the sign-in ended, or while the panel is folded, says nothing.
    if (Client()->IsLoggedIn() && _expanded)
        ShowAnswerRefusedMessage(event._text);
}

void CVornPanel::OnListFailed(CVornActionEvent& event)
{
    // Only the list the user is looking at is told of; another one says so when its category is shown.
    auto* view = dynamic_cast<CVornThumbnailView*>(event.GetEventObject());
    if (!view || !view->IsShownOnScreen() || !Client()->IsLoggedIn() || !_expanded)
        return;
    const int tab =
        view->GetParent() == _communityPanel ? TabPanel::ID_COMMUNITY_TAB : TabPanel::ID_LIBRARY_TAB;
    ShowListFailedMessage(view->GetResourceTypeName(), event._text, tab);
}

void CVornPanel::OnDelete(CVornActionEvent& event)
{
    if (!Client()->IsLoggedIn())
    {
        OnDeleted(CVornClient::NOT_SIGNED_IN);
        return;
    }
    // The list goes on once the service has answered, as long as the panel lives.
    const wxWeakRef<CVornPanel> alive(this);
    CVornResourceManager::Instance()->DeleteResource(event._resource._uri,
                                                     [alive](int status)
                                                     {
                                                         if (alive)
                                                             alive->OnDeleted(status);
                                                     });
}

void CVornPanel::OnDeleted(int)
{
    if (Client()->IsLoggedIn() && _activePanel)
        _activePanel->UpdateFromServer();
    else
        LogOut();
}
