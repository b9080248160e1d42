#pragma once

#include "s60/gui/SigningDialog.h"

// The dialog that prepares a theme for the express signing service: certificate, private key, the key pair's
// pass phrase if it has one, the package UID (hexadecimal digits, at most 8, shown after "0x"; it starts as
// "00000000") and the vendor name. OK checks that both files are named and exist, that a pass phrase, if
// given, has at least 8 characters and that a UID is given, and shows the first failure's message instead of
// closing.
class CSymbianExpressDialog : public CSigningDialog
{
public:
    // The characters the UID field takes.
    static const wxString validDigits;
    static constexpr unsigned long UID_DIGITS = 8;

    explicit CSymbianExpressDialog(wxWindow* parent);

    wxTextCtrl* m_pUidText;
    wxTextCtrl* m_pVendorText;

private:
    void OnOk(wxCommandEvent& event);

    wxDECLARE_EVENT_TABLE();
};
