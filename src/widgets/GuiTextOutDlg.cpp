/*
 * Builds a dialog around one read-only text control, which is also where the report is kept:
 * GetText and SaveToFile both read it back from there. The event table routes the two buttons by
 * their ids. Saving leaves the dialog open, whether it works or not; closing ends the modal loop.
 */
#include "widgets/GuiTextOutDlg.h"

#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "host/UserMessages.h"
#include "widgets/Button.h"
#include "widgets/GuiToolbox.h"

#include <wx/filedlg.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/wfstream.h>

namespace
{
const wxSize TEXT_SIZE(560, 320);
constexpr int REPORT_FONT_SIZE = 12;

CButton* MakeDialogButton(wxWindow* parent, int id, const wxString& label)
{
    auto* button = new CButton(parent, id, label, "gui_dialog_button", VK::Rect{6, 6, 6, 6},
                               wxDefaultPosition, wxDefaultSize,
                               CButton::FLAG_DISABLED_IMAGE | CButton::FLAG_OVER_IMAGE);
    button->SetForegroundColour(*wxBLACK);
    button->SetMouseOverTextColor(*wxBLACK);
    return button;
}
} // namespace

wxIMPLEMENT_CLASS(GuiTextOutDlg, CDialog);

wxBEGIN_EVENT_TABLE(GuiTextOutDlg, CDialog)
    EVT_BUTTON(GuiTextOutDlg::ID_SAVE, GuiTextOutDlg::OnButtonSaveToFile)
    EVT_BUTTON(GuiTextOutDlg::ID_CLOSE, GuiTextOutDlg::OnButtonClose)
wxEND_EVENT_TABLE()

GuiTextOutDlg::GuiTextOutDlg(wxWindow* parent, const wxString& text, const wxString& title, long flags)
    : CDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, flags)
{
    // Long lines scroll sideways instead of wrapping, which together with the fixed-width font
    // keeps columns aligned.
    m_pText = new wxTextCtrl(m_pPanel, wxID_ANY, text, wxDefaultPosition, TEXT_SIZE,
                             wxTE_MULTILINE | wxTE_READONLY | wxTE_DONTWRAP | wxHSCROLL);
    m_pText->SetFont(GuiToolbox::GetFixedWidthFont(REPORT_FONT_SIZE));

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    // The spacer takes the spare width and so pushes both buttons to the right.
    buttons->AddStretchSpacer();
    buttons->Add(MakeDialogButton(m_pPanel, ID_SAVE, "Save to file"), 0, wxRIGHT, 10);
    buttons->Add(MakeDialogButton(m_pPanel, ID_CLOSE, GetTextString(TextId::CLOSE)));

    auto* content = new wxBoxSizer(wxVERTICAL);
    // Proportion 1 gives the text all extra height; the button row keeps its own.
    content->Add(m_pText, 1, wxEXPAND | wxBOTTOM, 10);
    content->Add(buttons, 0, wxEXPAND);
    m_pSizer->Add(content, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 15);
    Fit();
}

bool GuiTextOutDlg::SaveToFile(const wxString& path) const
{
    // The stream writes to a temporary file that replaces path only on Commit; if an earlier step
    // fails, the temporary file is discarded.
    wxTempFileOutputStream out(path);
    const wxString text = m_pText->GetValue();
    // The buffer may point into text's own storage, so text has to outlive it. Its length counts
    // bytes, not characters: "é" takes two.
    const wxScopedCharBuffer bytes = text.utf8_str();
    return out.IsOk() && out.WriteAll(bytes.data(), bytes.length()) && out.Commit();
}

wxString GuiTextOutDlg::GetText() const
{
    return m_pText->GetValue();
}

void GuiTextOutDlg::OnButtonSaveToFile(wxCommandEvent&)
{
    wxFileDialog dialog(this, wxString(), wxString(), wxString(), GetTextString(TextId::ALL_FILES),
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() == wxID_CANCEL)
        return;
    if (!SaveToFile(dialog.GetPath()))
        Host::Ask(
            wxString::Format(GetTextString(TextId::COULD_NOT_SAVE), dialog.GetPath(), wxSysErrorMsgStr()),
            GetTextString(TextId::PRODUCT_TITLE), wxOK | wxICON_ERROR, this);
}

void GuiTextOutDlg::OnButtonClose(wxCommandEvent&)
{
    // Makes ShowModal return 0, so the dialog has to be running modally here.
    EndModal(0);
}
