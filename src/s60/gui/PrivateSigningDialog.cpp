/*
 * Adds a tick box to the shared signing dialog that says whether the key pair has a pass phrase,
 * and keeps the pass phrase field enabled exactly while the box is ticked. The constructor,
 * SetKeyPair and OnCheck each set the field to match the box. OK hands the four values to
 * SigningChecks and passes its answer to the base class, which closes the dialog or shows a
 * message.
 */
#include "s60/gui/PrivateSigningDialog.h"

#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "s60/SigningChecks.h"
#include "widgets/StaticText.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

namespace
{
const wxSize kPrivateDialogSize(350, 300);
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(CPrivateSigningDialog, CSigningDialog)
    EVT_BUTTON(CSigningDialog::ID_OK, CPrivateSigningDialog::OnOk)
    EVT_CHECKBOX(CPrivateSigningDialog::ID_PASSWORD_CHECK, CPrivateSigningDialog::OnCheck)
wxEND_EVENT_TABLE();
// clang-format on

CPrivateSigningDialog::CPrivateSigningDialog(wxWindow* parent) : CSigningDialog(parent, kPrivateDialogSize)
{
    m_pPasswordCheck = new wxCheckBox(m_pPanel, ID_PASSWORD_CHECK, wxString());

    wxSizer* main = NewMainSizer();
    AddKeyPairRows(main);
    main->Add(12, 12);
    auto* protectedRow = new wxBoxSizer(wxHORIZONTAL);
    protectedRow->Add(12, 12);
    protectedRow->Add(m_pPasswordCheck);
    protectedRow->Add(6, 6);
    protectedRow->Add(new CStaticText(m_pPanel, wxID_ANY, GetTextString(TextId::PASSWORD_PROTECTED)));
    main->Add(protectedRow);
    main->Add(12, 12);
    AddLabelRow(main, GetTextString(TextId::KEY_PAIR_PASSWORD_LABEL));
    main->Add(6, 6);
    AddFieldRow(main, m_pPasswordText);
    main->Add(20, 20);
    AddButtonRow(main);
    main->Add(10, 10);
    FinishLayout(main);
    // A new check box is unticked, so the field starts disabled to match.
    m_pPasswordText->Disable();
}

void CPrivateSigningDialog::SetKeyPair(const wxString& certificate, const wxString& key, bool passwordProtected)
{
    m_pCertificateText->SetValue(certificate);
    m_pKeyText->SetValue(key);
    m_pPasswordCheck->SetValue(passwordProtected);
    // Setting a check box from code sends no event, so OnCheck does not run and the field has to
    // be switched here.
    m_pPasswordText->Enable(passwordProtected);
}

void CPrivateSigningDialog::OnOk(wxCommandEvent&)
{
    // Disabling the field does not clear it, so text typed before the box was unticked is still
    // passed. The tick goes along as its own argument for that reason.
    EndUnlessFailed(SigningChecks::CheckPrivateSigning(m_pCertificateText->GetValue(), m_pKeyText->GetValue(),
                                                       m_pPasswordCheck->GetValue(),
                                                       m_pPasswordText->GetValue()));
}

void CPrivateSigningDialog::OnCheck(wxCommandEvent&)
{
    m_pPasswordText->Enable(m_pPasswordCheck->GetValue());
}
