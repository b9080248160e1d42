/*
 * Builds a modal form for the web proxy, fills it from the stored settings and, on OK, hands the
 * field contents to the shared CHttpProxySettings object in a single Update call. The check box
 * decides whether the four text fields can be edited, both at the start and after each click on
 * it. OK and the cancelling buttons all end in Finish, which differs only in the result code it is
 * given. The entries are passed on as typed: the port stays text and no field is checked here.
 */
#include "app/ProxySettingsDialog.h"

#include "app/ConfigKeys.h"
#include "net/HttpProxySettings.h"
#include "foundation/Constants.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "widgets/DialogButton.h"
#include "widgets/StaticText.h"

#include <wx/checkbox.h>
#include <wx/confbase.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

namespace
{
const wxSize PROXY_DIALOG_SIZE(302, 315);
constexpr int FIELD_MIN_WIDTH = 280;
constexpr int BORDER = 10;

// Get(true) creates a configuration object when none is set yet. The path change stays on that
// shared object, so the keys read through it afterwards are relative to REG_SECTION.
wxConfigBase* ProxyConfig()
{
    wxConfigBase* config = wxConfigBase::Get(true);
    config->SetPath(REG_SECTION);
    return config;
}
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(CProxySettingsDialog, CDialog)
    EVT_BUTTON(CProxySettingsDialog::ID_SAVE, CProxySettingsDialog::OnSave)
    EVT_BUTTON(CProxySettingsDialog::ID_CANCEL, CProxySettingsDialog::OnClose)
    EVT_BUTTON(wxID_CANCEL, CProxySettingsDialog::OnClose)
    EVT_CHECKBOX(CProxySettingsDialog::ID_USE_PROXY, CProxySettingsDialog::OnChkBox)
wxEND_EVENT_TABLE();
// clang-format on

CProxySettingsDialog::CProxySettingsDialog(wxWindow* parent)
    : CDialog(parent, wxID_ANY, GetTextString(TextId::PROXY_SETTINGS), wxDefaultPosition, PROXY_DIALOG_SIZE,
              CDialog::STYLE_CLOSE_BUTTON)
{
    m_pUseProxy = new wxCheckBox(m_pPanel, ID_USE_PROXY, wxString());
    auto* useCaption = new CStaticText(m_pPanel, wxID_ANY, GetTextString(TextId::USE_PROXY));
    m_pHost = new wxTextCtrl(m_pPanel, wxID_ANY);
    m_pPort = new wxTextCtrl(m_pPanel, wxID_ANY);
    m_pUser = new wxTextCtrl(m_pPanel, wxID_ANY);
    m_pPassword =
        new wxTextCtrl(m_pPanel, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_PASSWORD);
    m_pOk = new CDialogButton(m_pPanel, ID_SAVE, GetTextString(TextId::OK));
    auto* cancel = new CDialogButton(m_pPanel, ID_CANCEL, GetTextString(TextId::CANCEL));
    SetEscapeId(ID_CANCEL); // Escape presses Cancel
    // The keyboard starts on the check box and Tab runs down the fields to OK and Cancel; Return in a field
    // or on the box presses OK (CDialog::OnCharHook).
    SetDefaultItem(m_pOk);
    SetInitialFocus(m_pUseProxy);

    // The settings must be loaded first: EnableFields reads the check box, and setting the box
    // from code sends no event that would run OnChkBox.
    LoadSettings();
    EnableFields();

    auto* useRow = new wxBoxSizer(wxHORIZONTAL);
    useRow->Add(m_pUseProxy);
    useRow->Add(5, 5);
    useRow->Add(useCaption);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(m_pOk);
    buttons->Add(10, 10);
    buttons->Add(cancel);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(5, 5);
    column->Add(useRow, 0, wxLEFT, BORDER);
    column->Add(5, 5);
    // This order sets the layout only. Tab follows the order in which the controls were created
    // above, so a new field has to be put in the same position in both places.
    const std::pair<int, wxTextCtrl*> fields[] = {
        {880, m_pHost}, {881, m_pPort}, {882, m_pUser}, {883, m_pPassword}};
    for (const auto& [caption, field] : fields)
    {
        column->Add(new CStaticText(m_pPanel, wxID_ANY, GetTextString(caption)), 0, wxLEFT | wxTOP, BORDER);
        column->Add(2, 2);
        field->SetMinSize(wxSize(FIELD_MIN_WIDTH, -1));
        column->Add(field, 0, wxLEFT | wxRIGHT, BORDER);
    }
    column->Add(10, 10);
    column->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL);
    column->Add(10, 10);
    m_pSizer->Add(column, 0);
    m_pSizer->Layout();
    Fit();
}

// ChangeValue fills the fields without sending text events. A missing key leaves its field empty,
// and only a stored 1 ticks the box.
void CProxySettingsDialog::LoadSettings()
{
    wxConfigBase* config = ProxyConfig();
    m_pHost->ChangeValue(config->Read(PROXY_HOST, wxString()));
    m_pPort->ChangeValue(config->Read(PROXY_PORT, wxString()));
    m_pUser->ChangeValue(config->Read(PROXY_USERNAME, wxString()));
    m_pPassword->ChangeValue(CHttpProxySettings::LoadPassword());
    m_pUseProxy->SetValue(config->ReadLong(USE_PROXY, 0) == 1);
}

// Disabling a field keeps its text, so OnSave still passes on the host, port, user and password
// when the proxy is switched off.
void CProxySettingsDialog::EnableFields()
{
    const bool enable = m_pUseProxy->GetValue();
    for (wxTextCtrl* field : {m_pHost, m_pPort, m_pUser, m_pPassword})
        field->Enable(enable);
}

// EndModal may only be called while the dialog runs modally. Otherwise just the return code is
// set, and the window is not closed here.
void CProxySettingsDialog::Finish(int result)
{
    if (IsModal())
        EndModal(result);
    else
        SetReturnCode(result);
}

void CProxySettingsDialog::OnSave(wxCommandEvent&)
{
    CHttpProxySettings::Instance()->Update(m_pUseProxy->GetValue(), m_pHost->GetValue(), m_pPort->GetValue(),
                                           m_pUser->GetValue(), m_pPassword->GetValue());
    Finish(RESULT_SAVED);
}

void CProxySettingsDialog::OnClose(wxCommandEvent&)
{
    Finish(RESULT_CANCELLED);
}

void CProxySettingsDialog::OnChkBox(wxCommandEvent&)
{
    EnableFields();
}
