#pragma once

#include "host/UserMessages.h"
#include "widgets/Dialog.h"

class CDialogButton;
class SisPackager;
class wxCheckBox;
class wxTextCtrl;

// Turns a ".tdf" theme file on disk into a signed installation package in one step: the package is made
// beside the theme file, named after it with ".sis", for the phone model the file names, and signed with the
// user's own key pair when "Use custom key pair" is ticked and both of its files exist, otherwise with the
// default pair. OK ends the modal run with 4 once the package is there; a run that fails tells the user why
// and leaves the dialog open. Cancel and the close button end it with 16.
class CSisPackagerDialog : public CDialog
{
public:
    static constexpr int ID_BROWSE_FILE = 101;
    static constexpr int ID_BROWSE_CERTIFICATE = 102;
    static constexpr int ID_BROWSE_KEY = 103;
    static constexpr int ID_CUSTOM_KEY = 104;
    static constexpr int ID_OK = 105;
    static constexpr int ID_CANCEL = 106;
    static constexpr int RESULT_OK = 4;
    static constexpr int RESULT_CANCEL = static_cast<int>(EMessageAnswer::Cancel);
    static const wxString THEME_WILDCARD;

    // packager builds the package; null: the program's builder.
    explicit CSisPackagerDialog(wxWindow* parent, SisPackager* packager = nullptr);

    // Puts path into the theme file field.
    void SetThemeFile(const wxString& path);

    wxTextCtrl* m_pThemeFileText;
    wxTextCtrl* m_pCertificateText;
    wxTextCtrl* m_pKeyText;
    CDialogButton* m_pBrowseThemeFileButton;
    CDialogButton* m_pBrowseCertificateButton;
    CDialogButton* m_pBrowseKeyButton;
    CDialogButton* m_pOkButton;
    CDialogButton* m_pCancelButton;
    wxCheckBox* m_pCustomKeyCheck;
    bool m_bUseCustomKey = false;

private:
    void DoLayout();
    void EnableCustomKey(bool enable);
    void Finish(int result);
    void OnBrowseFile(wxCommandEvent& event);
    void OnBrowseCertificate(wxCommandEvent& event);
    void OnBrowseKey(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnChkBox(wxCommandEvent& event);

    SisPackager* m_pPackager;

    wxDECLARE_EVENT_TABLE();
};
