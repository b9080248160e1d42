/*
 * Creates the controls that the signing dialogs have in common and offers the pieces from which a
 * derived dialog builds its layout. The derived constructor calls NewMainSizer, adds its rows from
 * top to bottom and ends with FinishLayout. Cancel and the browse buttons are handled here, while
 * OK is left to the derived event table, whose handler runs its checks and calls EndUnlessFailed.
 */
#include "s60/gui/SigningDialog.h"

#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "host/FileChooser.h"
#include "host/Host.h"
#include "widgets/DialogButton.h"
#include "widgets/StaticText.h"

#include <wx/filedlg.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

namespace
{
const wxString kMessageCaption = wxS("Message");
} // namespace

const wxString CSigningDialog::CERTIFICATE_WILDCARD = wxS("Certificate file (*.cer)|*.cer");
const wxString CSigningDialog::KEY_WILDCARD = wxS("Private Key file (*.key)|*.key");

// clang-format off
wxBEGIN_EVENT_TABLE(CSigningDialog, CDialog)
    EVT_BUTTON(CSigningDialog::ID_CANCEL, CSigningDialog::OnCancel)
    EVT_BUTTON(CSigningDialog::ID_BROWSE_KEY, CSigningDialog::OnBrowseKey)
    EVT_BUTTON(CSigningDialog::ID_BROWSE_CERTIFICATE, CSigningDialog::OnBrowseCertificate)
wxEND_EVENT_TABLE();
// clang-format on

CSigningDialog::CSigningDialog(wxWindow* parent, const wxSize& size)
    : CDialog(parent, wxID_ANY, GetTextString(TextId::EXPORT_FOR_PHONE), wxDefaultPosition, size,
              CDialog::STYLE_CLOSE_BUTTON)
{
    // The controls are only created here, as children of the panel. They get their place when the
    // derived constructor passes them to the row methods, so one that is left out of the rows
    // would stay outside the layout.
    m_pCertificateText = new wxTextCtrl(m_pPanel, wxID_ANY);
    m_pKeyText = new wxTextCtrl(m_pPanel, wxID_ANY);
    m_pPasswordText =
        new wxTextCtrl(m_pPanel, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_PASSWORD);
    m_pOkButton = new CDialogButton(m_pPanel, ID_OK, wxS("  ") + GetTextString(TextId::OK) + wxS("  "));
    m_pCancelButton = new CDialogButton(m_pPanel, ID_CANCEL, GetTextString(TextId::CANCEL));
    SetEscapeId(ID_CANCEL); // Escape presses Cancel
    m_pBrowseCertificateButton =
        new CDialogButton(m_pPanel, ID_BROWSE_CERTIFICATE, GetTextString(TextId::BROWSE));
    m_pBrowseKeyButton = new CDialogButton(m_pPanel, ID_BROWSE_KEY, GetTextString(TextId::BROWSE));
}

void CSigningDialog::BrowseInto(wxWindow* parent, wxTextCtrl* field, const wxString& wildcard)
{
    CFileRequest request;
    request.m_wildcard = wildcard;
    // The user can pick only a file that exists at that moment. A path typed straight into the
    // field does not pass through here, so the check on OK is still needed.
    request.m_style = wxFD_OPEN | wxFD_FILE_MUST_EXIST;
    request.m_parent = parent;
    const wxString chosen = Host::Get<IFileChooser>().ChooseFile(request);
    if (!chosen.empty())
        field->SetValue(chosen);
}

wxSizer* CSigningDialog::NewMainSizer() const
{
    auto* main = new wxBoxSizer(wxVERTICAL);
    // Starting from the dialog sizer's present minimum keeps the dialog from shrinking below it
    // when Fit runs in FinishLayout.
    main->SetMinSize(m_pSizer->GetMinSize());
    return main;
}

void CSigningDialog::AddLabelRow(wxSizer* main, const wxString& label)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new CStaticText(m_pPanel, wxID_ANY, label));
    main->Add(row, 0, wxLEFT, 10);
}

void CSigningDialog::AddFieldRow(wxSizer* main, wxWindow* field, wxWindow* browse, int width)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(12, 12);
    // The height of -1 leaves the control its own best height, so only the width is fixed.
    field->SetMinSize(wxSize(width, -1));
    row->Add(field);
    if (browse)
    {
        row->Add(6, 6);
        row->Add(browse);
        // Keeps the browse button off the dialog's right edge. With the default width the row
        // takes 12 + 260 + 6 + 10 = 288 plus the button's width.
        row->Add(10, 10);
    }
    main->Add(row);
}

void CSigningDialog::AddButtonRow(wxSizer* main)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_pOkButton);
    row->Add(10, 10);
    row->Add(m_pCancelButton);
    main->Add(row, 0, wxALIGN_CENTER_HORIZONTAL);
}

void CSigningDialog::AddKeyPairRows(wxSizer* main)
{
    main->Add(14, 14);
    AddLabelRow(main, GetTextString(TextId::CERTIFICATE_LABEL));
    main->Add(6, 6);
    AddFieldRow(main, m_pCertificateText, m_pBrowseCertificateButton);
    main->Add(10, 10);
    AddLabelRow(main, GetTextString(TextId::KEY_LABEL));
    main->Add(6, 6);
    AddFieldRow(main, m_pKeyText, m_pBrowseKeyButton);
}

void CSigningDialog::FinishLayout(wxSizer* main)
{
    // The rows must all be in main by now, since Layout and Fit take their sizes from what the
    // sizer holds at this point.
    m_pSizer->Add(main);
    m_pSizer->Layout();
    Fit();
}

void CSigningDialog::EndUnlessFailed(unsigned long failedText)
{
    // The number is both the verdict and the message: 0 means that the checks passed, and any
    // other value is the id of the text to show. After a message the dialog stays open with its
    // fields as they were.
    if (failedText == 0)
        Finish(RESULT_OK);
    else
        Host::Ask(GetTextString(failedText), kMessageCaption, wxOK);
}

void CSigningDialog::Finish(int result)
{
    // EndModal may be called only during a modal run. Otherwise the result is just stored, where
    // GetReturnCode finds it, and the window is not hidden.
    if (IsModal())
        EndModal(result);
    else
        SetReturnCode(result);
}

void CSigningDialog::OnCancel(wxCommandEvent&)
{
    Finish(RESULT_CANCEL);
}

void CSigningDialog::OnBrowseKey(wxCommandEvent&)
{
    BrowseInto(this, m_pKeyText, KEY_WILDCARD);
}

void CSigningDialog::OnBrowseCertificate(wxCommandEvent&)
{
    BrowseInto(this, m_pCertificateText, CERTIFICATE_WILDCARD);
}
