/*
 * Builds the dialog that asks for a proxy user name and password: two wrapped paragraphs, two
 * captioned fields and the OK and Cancel buttons, stacked in one column. The buttons and Return in
 * either field all go through Finish, which turns the choice into the dialog's result code. The
 * getters read the text controls directly, so a caller fetches the user name and password while
 * the dialog object still exists.
 */
#include "net/ProxyPasswordDialog.h"

#include "foundation/Texts.h"
#include "foundation/TextIds.h"
#include "widgets/DialogButton.h"
#include "widgets/StaticText.h"

#include <wx/sizer.h>
#include <wx/textctrl.h>

namespace
{
// Paragraphs and fields share this width; with BORDER on both sides the column comes to 320 + 2 *
// 12 = 344 pixels.
constexpr int COLUMN_WIDTH = 320;
constexpr int BORDER = 12;
// The captions of the proxy settings' user name and password fields.
constexpr int USER_CAPTION = 882;
constexpr int PASSWORD_CAPTION = 883;
} // namespace

const wxString CProxyPasswordDialog::TITLE = wxS("Proxy Password");

namespace
{
const wxString NOTE =
    wxS("Vellumo keeps the password in the desktop's keyring; where none runs, only until Vellumo ends.");
} // namespace

CProxyPasswordDialog::CProxyPasswordDialog(wxWindow* parent, const wxString& message, const wxString& user)
    : CDialog(parent, wxID_ANY, TITLE, wxDefaultPosition, wxDefaultSize, CDialog::STYLE_CLOSE_BUTTON)
{
    m_pMessage = MakeParagraph(message);
    CStaticText* note = MakeParagraph(NOTE);
    m_pUser = new wxTextCtrl(m_pPanel, wxID_ANY, user, wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER);
    m_pPassword = new wxTextCtrl(m_pPanel, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                 wxTE_PASSWORD | wxTE_PROCESS_ENTER);
    auto* ok = new CDialogButton(m_pPanel, wxID_OK, GetTextString(TextId::OK));
    auto* cancel = new CDialogButton(m_pPanel, wxID_CANCEL, GetTextString(TextId::CANCEL));
    // The handlers do not call Skip(), so the click stops at the button and wxDialog does not end
    // the run with wxID_OK or wxID_CANCEL in place of the RESULT_ codes callers compare with.
    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Finish(RESULT_OK); });
    cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Finish(RESULT_CANCELLED); });
    for (wxTextCtrl* field : {m_pUser, m_pPassword})
        field->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { Finish(RESULT_OK); });

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(ok);
    buttons->Add(10, 10);
    buttons->Add(cancel);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_pMessage, 0, wxLEFT | wxRIGHT | wxTOP, BORDER);
    column->Add(note, 0, wxLEFT | wxRIGHT | wxTOP, BORDER);
    for (const auto& [caption, field] : {std::make_pair(USER_CAPTION, m_pUser), std::make_pair(PASSWORD_CAPTION, m_pPassword)})
    {
        column->Add(new CStaticText(m_pPanel, wxID_ANY, GetTextString(caption)), 0, wxLEFT | wxTOP, BORDER);
        column->Add(2, 2);
        // The height of -1 leaves the field its natural height; only the width is forced.
        field->SetMinSize(wxSize(COLUMN_WIDTH, -1));
        column->Add(field, 0, wxLEFT | wxRIGHT, BORDER);
    }
    column->Add(BORDER, BORDER);
    column->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL);
    column->Add(BORDER, BORDER);
    m_pSizer->Add(column, 0);
    m_pSizer->Layout();
    Fit();
    // The user name arrives filled in from the caller, so typing starts at the password.
    m_pPassword->SetFocus();
}

CStaticText* CProxyPasswordDialog::MakeParagraph(const wxString& text)
{
    // The text goes in before Wrap(), which breaks the label that is set at that moment.
    auto* paragraph = new CStaticText(m_pPanel, wxID_ANY, wxString(), wxDefaultPosition, wxSize(COLUMN_WIDTH, -1));
    paragraph->SetLabel(text);
    paragraph->Wrap();
    return paragraph;
}

wxString CProxyPasswordDialog::GetUser() const
{
    return m_pUser->GetValue();
}

wxString CProxyPasswordDialog::GetPassword() const
{
    return m_pPassword->GetValue();
}

void CProxyPasswordDialog::Finish(int result)
{
    // EndModal is valid only inside a modal loop. Shown any other way, the dialog just records the
    // code and stays open.
    if (IsModal())
        EndModal(result);
    else
        SetReturnCode(result);
}
