#pragma once

#include "online/VornClient.h"
#include "online/ui/VornTabPanel.h"

#include <wx/panel.h>

#include <functional>
#include <memory>

class CSelectionChangedEvent;
class CVornActionEvent;
class CVornCommunityPanel;
class CVornLibraryPanel;
class CVornLoginInternalFrame;
class CVornLoginPanel;
class CVornMessagePanel;
class CVornResourcePanel;

// The online service's side panel along the bottom of the main window: the tab bar, and below it (while
// expanded) the sign-in panel, the library or community panel, or a message. It owns the sign-in: it opens
// the sign-in page over the main window, signs in when the page reports the service's consent, shows the
// outcome, signs out, and answers the service's time-out, connection-lost and delete actions. It asks its
// parent to expand it with the expand command (205), which it does not answer itself.
//
// The window never waits for the service: each step of signing in runs its transfers on a worker while the
// panel shows its busy message with a Cancel link, which cuts them and shows the sign-in panel again; a
// delete runs on the resource manager's transfer thread, and the panel goes on once it has ended.
class CVornPanel : public wxPanel
{
public:
    using TabPanel = CVornTabPanel;

    static constexpr int TAB_BAR_HEIGHT = 36;
    static constexpr int WORK_AREA_HEIGHT = 136;

    // Window ids the panel answers besides the tab bar's.
    enum
    {
        ID_MESSAGE_PANEL = 202,
        ID_SIGN_UP = 203,
        ID_LOG_IN = 204,
        ID_LOST_PASSWORD = 208,
        ID_DOWNLOAD_LATEST = 242,
        // The link of the busy message while a step of signing in waits for the service.
        ID_CANCEL_SIGN_IN = 260,
        ID_NO_PANEL = -3,
    };

    CVornPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);
    ~CVornPanel() override;

    // Shows the panel of the id (199 library, 200 community, 202 message, -3 none, anything else the
    // sign-in panel) and marks its tab bar button; asks the parent for expansion when requestExpand is set
    // and the panel is collapsed.
    void SwitchToPanel(int id, bool requestExpand);
    // Grows the panel upward by the work area's height, or shrinks it back; nothing when it already is so.
    void Expand(bool expand);
    bool IsExpanded() const { return _expanded; }
    // Cancels the downloads, signs the client out and shows the tab bar signed out.
    void LogOut();

    void ShowLoginDeclinedMessage();
    void ShowServerDownMessage();
    void ShowNoConnectionMessage();
    // The sign-in address was left at its default: nothing was sent, and the lines say how to set it.
    void ShowNotSetUpMessage();
    // The service's certificate is not trusted: says so and names the setting of the authorities.
    void ShowUntrustedCertificateMessage();
    // The proxy refused the sign-in: says which proxy, what it wants and where to give it.
    void ShowProxyRefusedMessage();
    // An answer of the service could not be read: says why, with a link back to the library.
    void ShowAnswerRefusedMessage(const wxString& error);
    // A list of the kind named (its category's name) could not be had, for the reason why: says so, with a
    // link that shows the panel of the tab linkId again, which asks again.
    void ShowListFailedMessage(const wxString& list, const wxString& why, int linkId);
    // The service's certificate names another host than the one asked for: says so and where its address
    // is set.
    void ShowOtherHostCertificateMessage();

    TabPanel* GetTabPanel() const { return _tabPanel; }
    CVornLoginPanel* GetLoginPanel() const { return _loginPanel; }
    // The sign-in page while it is open (or failed to open); null once it has closed.
    CVornLoginInternalFrame* GetLoginPage() const { return _loginPage; }
    // The library and community panels are made when first asked for: they are heavy, and many users never
    // sign in.
    CVornLibraryPanel* GetLibraryPanel();
    CVornCommunityPanel* GetCommunityPanel();
    CVornMessagePanel* GetMessagePanel() const { return _messagePanel; }
    CVornResourcePanel* GetActivePanel() const { return _activePanel; }

    // Whether a step of signing in waits for the service.
    bool IsSigningIn() const { return static_cast<bool>(_signInStep); }

    // The community web site's home page and its pages "/lost-password" and "/download".
    static wxString CommunitySitePage(const wxString& path);

private:
    void OnTabButton(wxCommandEvent& event);
    void OnTabLoginButton(wxCommandEvent& event);
    void OnSignUp(wxCommandEvent& event);
    void OnLoginButton(wxCommandEvent& event);
    void OnLostPassword(wxCommandEvent& event);
    void OnDownloadLatest(wxCommandEvent& event);
    void OnSelectionChanged(CSelectionChangedEvent& event);
    void OnTimeOut(CVornActionEvent& event);
    void OnConnectionLost(CVornActionEvent& event);
    void OnDelete(CVornActionEvent& event);
    void OnDeleted(int status);
    void OnCancelSignIn(wxCommandEvent& event);
    void OnAnswerRefused(CVornActionEvent& event);
    void OnListFailed(CVornActionEvent& event);

    // Whether the event comes from the sign-in page (posted to this panel) or its button bar.
    bool ComesFromLoginPage(const wxEvent& event) const;
    void SignIn();
    // Runs the step's transfers on a worker under the busy message; finish takes the step in on the main
    // thread unless Cancel, another step or the panel's going came first.
    class CRunningStep;
    void RunSignInStep(std::unique_ptr<CVornClient::CSignInStep> step,
                       std::function<void(CVornClient::CSignInStep&)> finish);
    // Stops the step under way, whose answer is then dropped.
    void StopSignInStep();
    void OpenLoginPage(const wxString& address);
    void ShowSignInResult(int result);
    // The page is used once: once closed it goes, with its web view and its pictures of the main window,
    // after the event that closed it is done.
    void ReleaseLoginPage();
    // The message of a failed step of signing in that the side panel shows itself; false for other results.
    bool ShowSignInFailure(int result);
    // Shows the message panel with the message (CVornMessagePanel::SetMessage).
    void ShowMessage(int index, int kind, int left, const wxString& line1, const wxString& line2,
                     const wxString& linkLabel, int linkId);
    void ShowLoadingMessage();
    void ShowTimeOutMessage();
    void EnableTabs(bool enable);
    template <class Panel> Panel* ContentPanel(Panel*& panel);

    TabPanel* _tabPanel = nullptr;
    CVornLoginPanel* _loginPanel = nullptr;
    CVornLoginInternalFrame* _loginPage = nullptr;
    CVornLibraryPanel* _libraryPanel = nullptr;
    CVornCommunityPanel* _communityPanel = nullptr;
    CVornResourcePanel* _activePanel = nullptr;
    CVornMessagePanel* _messagePanel = nullptr;
    std::shared_ptr<CRunningStep> _signInStep;
    wxString _userName;
    bool _remember = false;
    bool _expanded = false;
};
