#pragma once

#include "host/UserMessages.h"
#include "widgets/Dialog.h"

class CDialogButton;
class wxSizer;
class wxTextCtrl;

// What the two signing dialogs share: the title "Export for phone", the certificate and key fields with their
// "Browse" buttons, the pass phrase field (its characters not shown), OK and Cancel, and their layout rows.
// OK ends the modal run with 4 once the dialog's own checks pass; Cancel and the close button end it with 16.
// The fields are public: the main frame reads them after the dialog has ended.
class CSigningDialog : public CDialog
{
public:
    static constexpr int ID_OK = 136;
    static constexpr int ID_CANCEL = 137;
    static constexpr int ID_BROWSE_KEY = 0;
    static constexpr int ID_BROWSE_CERTIFICATE = 1;
    static constexpr int RESULT_OK = 4;
    static constexpr int RESULT_CANCEL = static_cast<int>(EMessageAnswer::Cancel);
    // The least width of a field.
    static constexpr int FIELD_WIDTH = 260;

    // Lets the user choose an existing file of the wildcard for the field: the chosen path replaces its text;
    // a cancelled choice leaves it.
    static void BrowseInto(wxWindow* parent, wxTextCtrl* field, const wxString& wildcard);
    static const wxString CERTIFICATE_WILDCARD;
    static const wxString KEY_WILDCARD;

    CDialogButton* m_pOkButton;
    CDialogButton* m_pCancelButton;
    CDialogButton* m_pBrowseCertificateButton;
    CDialogButton* m_pBrowseKeyButton;
    wxTextCtrl* m_pCertificateText;
    wxTextCtrl* m_pKeyText;
    wxTextCtrl* m_pPasswordText;

protected:
    CSigningDialog(wxWindow* parent, const wxSize& size);

    // The vertical main sizer, at least as large as the dialog's own sizer is now.
    wxSizer* NewMainSizer() const;
    // The main sizer's rows: a label with a border of 10 on its left; a field of at least width, indented by
    // 12, with its browse button after it when there is one; OK and Cancel, centred.
    void AddLabelRow(wxSizer* main, const wxString& label);
    void AddFieldRow(wxSizer* main, wxWindow* field, wxWindow* browse = nullptr, int width = FIELD_WIDTH);
    void AddButtonRow(wxSizer* main);
    // The certificate and key rows with their labels, as both dialogs start.
    void AddKeyPairRows(wxSizer* main);
    // Appends the main sizer to the dialog's own, which sizes the dialog after its content.
    void FinishLayout(wxSizer* main);
    // Ends the modal run with 4 when no check failed (0), else shows the message of the text id.
    void EndUnlessFailed(unsigned long failedText);
    void Finish(int result);

private:
    void OnCancel(wxCommandEvent& event);
    void OnBrowseKey(wxCommandEvent& event);
    void OnBrowseCertificate(wxCommandEvent& event);

    wxDECLARE_EVENT_TABLE();
};
