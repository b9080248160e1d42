/*
 * Offers two large buttons, one for each start-up mode, and a check box for keeping the choice.
 * Each button handler passes its CApp mode constant to Choose, which stores the mode if the box is
 * ticked and then ends the dialog with it as the result. Escape goes round Choose, so it stores
 * nothing even when the box is ticked.
 */
#include "app/StartupSelectDialog.h"

#include "app/App.h"
#include "app/ConfigKeys.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "widgets/CheckBox.h"
#include "widgets/IconButton.h"
#include "widgets/StaticText.h"

#include <wx/confbase.h>
#include <wx/sizer.h>

namespace
{
const wxSize STARTUP_DIALOG_SIZE(386, 257);
// With the border of 12 on both sides in the constructor, a width of 360 takes up 384 of the 386
// asked for the dialog.
const wxSize MODE_BUTTON_SIZE(360, 60);
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(CStartupSelectDialog, CDialog)
    EVT_BUTTON(CStartupSelectDialog::ID_WIZARD, CStartupSelectDialog::OnWizard)
    EVT_BUTTON(CStartupSelectDialog::ID_EDITOR, CStartupSelectDialog::OnEditor)
    EVT_CHAR_HOOK(CStartupSelectDialog::OnCharHook)
wxEND_EVENT_TABLE();
// clang-format on

CStartupSelectDialog::CStartupSelectDialog(wxWindow* parent)
    : CDialog(parent, wxID_ANY, GetTextString(TextId::PRODUCT_TITLE), wxDefaultPosition, STARTUP_DIALOG_SIZE,
              CDialog::STYLE_STAY_ON_TOP)
{
    auto* title = new CStaticText(m_pPanel, wxID_ANY, GetTextString(TextId::SELECT_MODE));
    auto* wizard = new CIconButton(m_pPanel, ID_WIZARD, GetTextString(TextId::WIZARD_HINT),
                                   wxS("gui_icon_hat_large"), wxDefaultPosition, MODE_BUTTON_SIZE);
    auto* editor = new CIconButton(m_pPanel, ID_EDITOR, GetTextString(TextId::ADVANCED_HINT),
                                   wxS("gui_icon_basket_large"), wxDefaultPosition, MODE_BUTTON_SIZE);
    m_pAlwaysCheckBox =
        new CCheckBox(m_pPanel, ID_ALWAYS, GetTextString(TextId::ALWAYS_START_IN_MODE), wxDefaultPosition,
                      wxDefaultSize, wxS("gui_checkbox"), VK::Rect{1, 1, 1, 1});

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(title, 0, wxTOP | wxBOTTOM, 6);
    column->Add(wizard, 0, wxBOTTOM, 6);
    column->Add(editor, 0, wxBOTTOM, 12);
    column->Add(m_pAlwaysCheckBox, 0, wxBOTTOM, 12);
    m_pSizer->Add(column, 0, wxLEFT | wxRIGHT, 12);
    m_pSizer->Layout();
    Fit();
    // The keyboard starts on the first choice, marked, and Tab runs down to the check box.
    SetInitialFocus(wizard);
}

// Writes the mode without checking its range and whatever the state of the check box, which only
// Choose looks at. The shared configuration object is left at REG_SECTION.
void CStartupSelectDialog::SetDefaultMode(int mode)
{
    wxConfigBase* config = wxConfigBase::Get();
    config->SetPath(REG_SECTION);
    config->Write(STARTUP_MODE_KEY, static_cast<long>(mode));
}

void CStartupSelectDialog::Choose(int mode)
{
    if (m_pAlwaysCheckBox->IsChecked())
        SetDefaultMode(mode);
    // EndModal is valid only in a modal run; otherwise the mode can be read from the return code.
    if (IsModal())
        EndModal(mode);
    else
        SetReturnCode(mode);
}

void CStartupSelectDialog::OnWizard(wxCommandEvent&)
{
    Choose(CApp::m_nStartUpModeWizard);
}

void CStartupSelectDialog::OnEditor(wxCommandEvent&)
{
    Choose(CApp::m_nStartUpModeEditor);
}

// A key that is not skipped here goes no further, so all but the handled Escape are passed on;
// otherwise Tab and Return would stop working.
void CStartupSelectDialog::OnCharHook(wxKeyEvent& event)
{
    // The dialog has no toolkit Cancel button for the key to press: Escape ends it here.
    if (event.GetKeyCode() == WXK_ESCAPE && IsModal())
        EndModal(wxID_CANCEL);
    else
        event.Skip();
}
