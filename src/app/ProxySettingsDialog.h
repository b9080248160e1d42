#pragma once

#include "host/UserMessages.h"
#include "widgets/Dialog.h"

class CDialogButton;
class wxCheckBox;
class wxTextCtrl;

// Whether the program's web requests go through a proxy, and the proxy's host, port, user name and password.
// The settings are read when the dialog opens and written when the user presses OK (modal result 4); Cancel
// and the close button write nothing (16). The password never goes into the configuration file: it is kept
// in the secret store (the desktop's secret service, or this session's memory where none runs).
class CProxySettingsDialog : public CDialog
{
public:
    static constexpr int ID_SAVE = 136;
    static constexpr int ID_CANCEL = 137;
    static constexpr int ID_USE_PROXY = 173;
    static constexpr int RESULT_SAVED = 4;
    static constexpr int RESULT_CANCELLED = static_cast<int>(EMessageAnswer::Cancel);

    explicit CProxySettingsDialog(wxWindow* parent);

    wxTextCtrl* GetHostField() const { return m_pHost; }
    wxTextCtrl* GetPortField() const { return m_pPort; }
    wxTextCtrl* GetUserField() const { return m_pUser; }
    wxTextCtrl* GetPasswordField() const { return m_pPassword; }
    wxCheckBox* GetUseProxyCheckBox() const { return m_pUseProxy; }

private:
    void LoadSettings();
    void EnableFields();
    void Finish(int result);
    void OnSave(wxCommandEvent& event);
    void OnClose(wxCommandEvent& event);
    void OnChkBox(wxCommandEvent& event);

    wxTextCtrl* m_pHost;
    wxTextCtrl* m_pPort;
    wxTextCtrl* m_pUser;
    wxTextCtrl* m_pPassword;
    CDialogButton* m_pOk;
    wxCheckBox* m_pUseProxy;

    wxDECLARE_EVENT_TABLE();
};
