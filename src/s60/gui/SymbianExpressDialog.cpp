/*
 * Extends the shared signing dialog with a UID field limited to hexadecimal digits and a free
 * vendor field. The validator and the length limit restrict what can be typed, and OK then passes
 * the key pair, pass phrase and UID to SigningChecks, whose answer decides whether the dialog
 * closes.
 */
#include "s60/gui/SymbianExpressDialog.h"

#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "s60/SigningChecks.h"
#include "widgets/StaticText.h"

#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

namespace
{
const wxSize kExpressDialogSize(350, 380);
constexpr int kUidWidth = 240;

// A validator that lets only the UID's digits be typed.
wxTextValidator UidValidator()
{
    wxTextValidator validator(wxFILTER_INCLUDE_CHAR_LIST);
    wxArrayString digits;
    // The validator takes its permitted characters as a list of strings, so each digit becomes a
    // string of one character. Both letter cases are in the list, so a and A can each be typed.
    for (const wxUniChar digit : CSymbianExpressDialog::validDigits)
        digits.Add(wxString(digit));
    validator.SetIncludes(digits);
    return validator;
}
} // namespace

const wxString CSymbianExpressDialog::validDigits = wxS("0123456789abcdefABCDEF");

// clang-format off
wxBEGIN_EVENT_TABLE(CSymbianExpressDialog, CSigningDialog)
    EVT_BUTTON(CSigningDialog::ID_OK, CSymbianExpressDialog::OnOk)
wxEND_EVENT_TABLE();
// clang-format on

CSymbianExpressDialog::CSymbianExpressDialog(wxWindow* parent) : CSigningDialog(parent, kExpressDialogSize)
{
    // The text control keeps its own copy of the validator, so the temporary one may go at the end
    // of this statement.
    m_pUidText =
        new wxTextCtrl(m_pPanel, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, UidValidator());
    m_pUidText->SetMaxLength(UID_DIGITS);
    // Fills the field with UID_DIGITS zeros, the full length it accepts. ChangeValue, unlike
    // SetValue, sends no text event.
    m_pUidText->ChangeValue(wxString(wxS('0'), UID_DIGITS));
    m_pVendorText = new wxTextCtrl(m_pPanel, wxID_ANY);

    wxSizer* main = NewMainSizer();
    AddKeyPairRows(main);
    main->Add(10, 10);
    AddLabelRow(main, GetTextString(TextId::KEY_PAIR_PASSWORD_LABEL));
    main->Add(6, 6);
    AddFieldRow(main, m_pPasswordText);
    main->Add(10, 10);
    AddLabelRow(main, GetTextString(TextId::UID_LABEL));
    main->Add(6, 6);
    auto* uidRow = new wxBoxSizer(wxHORIZONTAL);
    uidRow->Add(12, 12);
    // The prefix is a label beside the field and not part of its text, so m_pUidText holds the
    // digits alone.
    uidRow->Add(new CStaticText(m_pPanel, wxID_ANY, wxS("0x")), 0, wxALIGN_CENTER_VERTICAL);
    uidRow->Add(3, 3);
    m_pUidText->SetMinSize(wxSize(kUidWidth, -1));
    uidRow->Add(m_pUidText);
    main->Add(uidRow);
    main->Add(10, 10);
    AddLabelRow(main, GetTextString(TextId::VENDOR_LABEL));
    main->Add(6, 6);
    AddFieldRow(main, m_pVendorText);
    main->Add(20, 20);
    AddButtonRow(main);
    main->Add(10, 10);
    FinishLayout(main);
}

void CSymbianExpressDialog::OnOk(wxCommandEvent&)
{
    // The pass phrase is passed without a flag, as this dialog has no box to say that the pair is
    // unprotected. The vendor is not among the checked values.
    EndUnlessFailed(SigningChecks::CheckExpressSigning(m_pCertificateText->GetValue(), m_pKeyText->GetValue(),
                                                       m_pPasswordText->GetValue(), m_pUidText->GetValue()));
}
