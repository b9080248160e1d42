/*
 * Collects a theme file and, if wanted, a key pair, and runs the whole package build from the OK
 * handler while the dialog is still open. The tick box drives m_bUseCustomKey, which both enables
 * the key fields and decides in OnOk whether they are read. The browse buttons use
 * CSigningDialog's static chooser, though this dialog does not derive from it. The packager is
 * held by plain pointer and not deleted here, so one that is passed in must outlive the dialog.
 */
#include "s60/gui/SisPackagerDialog.h"

#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "s60/SisExport.h"
#include "s60/SisPackager.h"
#include "s60/gui/SigningDialog.h"
#include "widgets/DialogButton.h"
#include "widgets/StaticText.h"

#include <wx/checkbox.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

namespace
{
const wxSize kPackagerDialogSize(355, 285);
// The widths go with the left borders in DoLayout: 10 + 270 for the theme field and 20 + 260 for
// the key fields both end at 280, so the three browse buttons stand in one column. Change a width
// and its border together.
constexpr int kThemeFieldWidth = 270;
constexpr int kKeyFieldWidth = 260;

// A row of a field, a gap of 2 and its button, then space of trailing.
wxSizer* FieldRow(wxWindow* field, int width, wxWindow* button, int trailing)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // Sets only the least width; -1 keeps the control's own height.
    field->SetMinSize(wxSize(width, -1));
    row->Add(field);
    row->Add(2, 2);
    row->Add(button);
    // Only the theme row asks for trailing space. The key rows end at the same place, so its 10
    // gives all three their right margin.
    if (trailing > 0)
        row->Add(trailing, trailing);
    return row;
}
} // namespace

const wxString CSisPackagerDialog::THEME_WILDCARD = wxS("Morvane S60 Theme files (*.tdf)|*.tdf");

// clang-format off
wxBEGIN_EVENT_TABLE(CSisPackagerDialog, CDialog)
    EVT_BUTTON(CSisPackagerDialog::ID_BROWSE_FILE, CSisPackagerDialog::OnBrowseFile)
    EVT_BUTTON(CSisPackagerDialog::ID_BROWSE_CERTIFICATE, CSisPackagerDialog::OnBrowseCertificate)
    EVT_BUTTON(CSisPackagerDialog::ID_BROWSE_KEY, CSisPackagerDialog::OnBrowseKey)
    EVT_BUTTON(CSisPackagerDialog::ID_OK, CSisPackagerDialog::OnOk)
    EVT_BUTTON(CSisPackagerDialog::ID_CANCEL, CSisPackagerDialog::OnCancel)
    EVT_CHECKBOX(CSisPackagerDialog::ID_CUSTOM_KEY, CSisPackagerDialog::OnChkBox)
wxEND_EVENT_TABLE();
// clang-format on

CSisPackagerDialog::CSisPackagerDialog(wxWindow* parent, SisPackager* packager)
    : CDialog(parent, wxID_ANY, GetTextString(TextId::PACKAGE_THEME_TO_SIS), wxDefaultPosition,
              kPackagerDialogSize, CDialog::STYLE_CLOSE_BUTTON),
      m_pPackager(packager ? packager : SisPackager::Instance())
{
    m_pThemeFileText = new wxTextCtrl(m_pPanel, wxID_ANY);
    m_pCertificateText = new wxTextCtrl(m_pPanel, wxID_ANY);
    m_pKeyText = new wxTextCtrl(m_pPanel, wxID_ANY);
    m_pBrowseThemeFileButton = new CDialogButton(m_pPanel, ID_BROWSE_FILE, wxS("Browse"));
    m_pBrowseCertificateButton = new CDialogButton(m_pPanel, ID_BROWSE_CERTIFICATE, wxS("Browse"));
    m_pBrowseKeyButton = new CDialogButton(m_pPanel, ID_BROWSE_KEY, wxS("Browse"));
    m_pOkButton = new CDialogButton(m_pPanel, ID_OK, wxS("Ok"));
    m_pCancelButton = new CDialogButton(m_pPanel, ID_CANCEL, wxS("Cancel"));
    SetEscapeId(ID_CANCEL); // Escape presses Cancel
    m_pCustomKeyCheck = new wxCheckBox(m_pPanel, ID_CUSTOM_KEY, wxString());
    // Needs every control above to exist already, because it puts them into the sizers.
    DoLayout();
    // Matches the unticked box and the initial false of m_bUseCustomKey.
    EnableCustomKey(false);
}

void CSisPackagerDialog::DoLayout()
{
    auto* main = new wxBoxSizer(wxVERTICAL);
    main->Add(5, 5);
    main->Add(new CStaticText(m_pPanel, wxID_ANY, wxS("Theme File:")), 0, wxLEFT | wxTOP, 10);
    main->Add(2, 2);
    // The border of 10 belongs to the alignment described at the width constants, as does the
    // border of 20 on the key rows.
    main->Add(FieldRow(m_pThemeFileText, kThemeFieldWidth, m_pBrowseThemeFileButton, 10), 0, wxLEFT, 10);
    main->Add(15, 15);
    auto* checkRow = new wxBoxSizer(wxHORIZONTAL);
    checkRow->Add(m_pCustomKeyCheck);
    checkRow->Add(2, 2);
    checkRow->Add(new CStaticText(m_pPanel, wxID_ANY, wxS("Use custom key pair")));
    main->Add(checkRow, 0, wxLEFT, 10);
    main->Add(10, 10);
    main->Add(new CStaticText(m_pPanel, wxID_ANY, wxS("Certificate:")), 0, wxLEFT, 20);
    main->Add(2, 2);
    main->Add(FieldRow(m_pCertificateText, kKeyFieldWidth, m_pBrowseCertificateButton, 0), 0, wxLEFT, 20);
    main->Add(10, 10);
    main->Add(new CStaticText(m_pPanel, wxID_ANY, wxS("Private Key:")), 0, wxLEFT, 20);
    main->Add(2, 2);
    main->Add(FieldRow(m_pKeyText, kKeyFieldWidth, m_pBrowseKeyButton, 0), 0, wxLEFT, 20);
    main->Add(15, 15);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(m_pOkButton);
    buttons->Add(10, 10);
    buttons->Add(m_pCancelButton);
    main->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL);
    main->Add(10, 10);
    m_pSizer->Add(main);
    // Runs after the rows are attached, so that Fit sizes the window to the finished content.
    m_pSizer->Layout();
    Fit();
}

void CSisPackagerDialog::SetThemeFile(const wxString& path)
{
    m_pThemeFileText->SetValue(path);
}

void CSisPackagerDialog::EnableCustomKey(bool enable)
{
    // Only the enabled state changes. Paths already entered stay in the fields, so they are back
    // in use when the user ticks the box again.
    m_pCertificateText->Enable(enable);
    m_pKeyText->Enable(enable);
    m_pBrowseCertificateButton->Enable(enable);
    m_pBrowseKeyButton->Enable(enable);
}

void CSisPackagerDialog::Finish(int result)
{
    // EndModal is valid only inside a modal run; for a dialog shown in another way the result is
    // kept as the return code and the window stays.
    if (IsModal())
        EndModal(result);
    else
        SetReturnCode(result);
}

void CSisPackagerDialog::OnBrowseFile(wxCommandEvent&)
{
    CSigningDialog::BrowseInto(this, m_pThemeFileText, THEME_WILDCARD);
}

void CSisPackagerDialog::OnBrowseCertificate(wxCommandEvent&)
{
    CSigningDialog::BrowseInto(this, m_pCertificateText, CSigningDialog::CERTIFICATE_WILDCARD);
}

void CSisPackagerDialog::OnBrowseKey(wxCommandEvent&)
{
    CSigningDialog::BrowseInto(this, m_pKeyText, CSigningDialog::KEY_WILDCARD);
}

void CSisPackagerDialog::OnOk(wxCommandEvent&)
{
    // Read once, so that the phone tag and the package come from the same path even if the field
    // changes while the build runs.
    const wxString theme = m_pThemeFileText->GetValue();
    SisExport::Request request;
    // The phone model is taken from the theme file itself; the dialog has no field for it.
    request.phoneName = SisExport::ReadPhoneTag(theme);
    // The own pair only when both of its files are there; otherwise the default pair.
    if (m_bUseCustomKey && wxFileName::FileExists(m_pCertificateText->GetValue()) &&
        wxFileName::FileExists(m_pKeyText->GetValue()))
    {
        // Certificate and key are set together or not at all, since a certificate is of use only
        // with its own private key. If the box is ticked but just one of the files exists, both
        // members keep the values that Request starts with.
        request.certificate = m_pCertificateText->GetValue();
        request.key = m_pKeyText->GetValue();
    }
    // The build shows its progress; a failure is told before the dialog returns to the user.
    if (SisExport::PackageThemeFile(*m_pPackager, theme, request))
        Finish(RESULT_OK);
}

void CSisPackagerDialog::OnCancel(wxCommandEvent&)
{
    Finish(RESULT_CANCEL);
}

void CSisPackagerDialog::OnChkBox(wxCommandEvent&)
{
    // Setting the box from code sends no event, so that alone changes neither the flag nor the
    // fields. Code that ticks it must also see to both.
    m_bUseCustomKey = m_pCustomKeyCheck->GetValue();
    EnableCustomKey(m_bUseCustomKey);
}
