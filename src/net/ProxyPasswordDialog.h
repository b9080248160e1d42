#pragma once

#include "widgets/Dialog.h"

class CStaticText;
class wxTextCtrl;

// The question the program asks when the proxy refuses its requests for want of credentials: it says which
// proxy refused and why (message, one paragraph) and where the password is kept, and takes the user name (filled in from the settings) and the password. OK ends a
// modal run with RESULT_OK; Cancel, Escape and the close button with RESULT_CANCELLED. Return in a field
// presses OK.
class CProxyPasswordDialog : public CDialog
{
public:
    static constexpr int RESULT_OK = 4;
    static constexpr int RESULT_CANCELLED = 16;
    static const wxString TITLE;

    CProxyPasswordDialog(wxWindow* parent, const wxString& message, const wxString& user);

    wxString GetUser() const;
    wxString GetPassword() const;
    wxTextCtrl* GetUserField() const { return m_pUser; }
    wxTextCtrl* GetPasswordField() const { return m_pPassword; }
    CStaticText* GetMessage() const { return m_pMessage; }

private:
    // A label of the message's width, its text wrapped in it.
    CStaticText* MakeParagraph(const wxString& text);
    void Finish(int result);

    CStaticText* m_pMessage;
    wxTextCtrl* m_pUser;
    wxTextCtrl* m_pPassword;
};
