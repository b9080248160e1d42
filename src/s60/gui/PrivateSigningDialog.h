#pragma once

#include "s60/gui/SigningDialog.h"

class wxCheckBox;

// The dialog that names the user's own certificate, private key and, when the key pair is protected, its pass
// phrase before a theme package is signed with them. The "Password Protected" box enables the pass phrase
// field; OK checks that both files are named and exist and that a protected pair has a pass phrase of at
// least 8 characters, and shows the first failure's message instead of closing.
class CPrivateSigningDialog : public CSigningDialog
{
public:
    static constexpr int ID_PASSWORD_CHECK = 2;

    explicit CPrivateSigningDialog(wxWindow* parent);

    // Fills the certificate and key fields and the "Password Protected" tick, which enables the pass phrase
    // field.
    void SetKeyPair(const wxString& certificate, const wxString& key, bool passwordProtected);

    wxCheckBox* m_pPasswordCheck;

private:
    void OnOk(wxCommandEvent& event);
    void OnCheck(wxCommandEvent& event);

    wxDECLARE_EVENT_TABLE();
};
