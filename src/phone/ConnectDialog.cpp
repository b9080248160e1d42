/*
 * Builds a dialog around a port list that is read once, at construction, so ports plugged in later
 * appear only in a new dialog. The constructor fills the combo box from that list and lays out the
 * controls. Afterwards the button handlers do no more than choose a result code and pass it to
 * End. The caller takes that code first and then asks GetPortName for the text, while the dialog
 * object still exists.
 */
#include "phone/ConnectDialog.h"

#include "foundation/Events.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "phone/ModemPorts.h"
#include "phone/TroubleshootingWizard.h"
#include "widgets/DialogButton.h"
#include "widgets/LinkButton.h"
#include "widgets/StaticText.h"

#include <wx/combobox.h>
#include <wx/sizer.h>

namespace
{
const wxSize CONNECT_DIALOG_SIZE(390, 180);
const wxSize PORT_LIST_SIZE(230, 40);
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(CConnectDialog, CDialog)
    EVT_BUTTON(CConnectDialog::ID_OK, CConnectDialog::OnUpload)
    EVT_BUTTON(CConnectDialog::ID_CANCEL, CConnectDialog::OnCancel)
    EVT_BUTTON(CConnectDialog::ID_LINK, CConnectDialog::OnLink)
wxEND_EVENT_TABLE();
// clang-format on

CConnectDialog::CConnectDialog(wxWindow* parent, const wxString& sysRoot)
    : CDialog(parent, wxID_ANY, GetTextString(TextId::SELECT_CONNECTION), wxDefaultPosition, CONNECT_DIALOG_SIZE, STYLE_CLOSE_BUTTON)
{
    Bind(wxEVT_SELECTION_CHANGED, &CConnectDialog::OnSelectionChanged, this);
    auto* label = new CStaticText(m_pPanel, wxID_ANY, GetTextString(TextId::SELECT_CONNECTION));
    m_pUploadButton = new CDialogButton(m_pPanel, ID_OK, wxS("  ") + GetTextString(TextId::OK) + wxS("  "));
    m_pCancelButton = new CDialogButton(m_pPanel, ID_CANCEL, GetTextString(TextId::CANCEL));
    SetEscapeId(ID_CANCEL); // Escape presses Cancel
    // A user who cannot connect finds the guide here.
    m_pLink = CreateLinkButton(m_pPanel, ID_LINK, GetTextString(TextId::HOW_TO_CONNECT));
    // Must run before the combo box is created, which takes its choices from m_ports.
    ReadComPorts(sysRoot);
    m_pPortCombo = new wxComboBox(m_pPanel, ID_PORT_LIST, wxString(), wxDefaultPosition, PORT_LIST_SIZE, m_ports,
                                  wxCB_DROPDOWN);
    // With no ports found there is no item 0 to select; the field then stays empty and the user
    // can only type a name.
    if (!m_ports.empty())
        m_pPortCombo->SetSelection(0);
    m_pPortCombo->SetEditable(true);
    // A long stable name shows whole.
    const int fitting = m_pPortCombo->GetBestSize().x;
    // The field only ever grows: a best width of 300 gives a minimum of 300 by 40, while one of
    // 200 leaves the 230 by 40 it was created with. This has to precede the layout and Fit below,
    // which size the window from it.
    if (fitting > PORT_LIST_SIZE.x)
        m_pPortCombo->SetMinSize(wxSize(fitting, PORT_LIST_SIZE.y));

    auto* portRow = new wxBoxSizer(wxHORIZONTAL);
    portRow->AddSpacer(10);
    portRow->Add(label, 0, wxALIGN_CENTER_VERTICAL);
    portRow->AddSpacer(10);
    portRow->Add(m_pPortCombo);
    auto* buttonRow = new wxBoxSizer(wxHORIZONTAL);
    buttonRow->AddSpacer(10);
    buttonRow->Add(m_pLink, 0, wxALIGN_CENTER_VERTICAL);
    // Takes up the spare width, so the link stays left and the two buttons go right; it works
    // because the row is added to the column with wxEXPAND.
    buttonRow->AddStretchSpacer();
    buttonRow->Add(m_pUploadButton);
    buttonRow->AddSpacer(10);
    buttonRow->Add(m_pCancelButton);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->SetMinSize(m_pSizer->GetMinSize());
    column->AddSpacer(20);
    column->Add(portRow, 0, wxLEFT | wxRIGHT, 10);
    column->AddSpacer(7);
    column->Add(buttonRow, 0, wxEXPAND | wxRIGHT, 10);
    column->AddSpacer(10);
    m_pSizer->Add(column);
    m_pSizer->Layout();
    Fit();
}

void CConnectDialog::ReadComPorts(const wxString& sysRoot)
{
    for (const wxString& port : ModemPorts::FindModems(sysRoot))
        m_ports.Add(port);
}

wxString CConnectDialog::GetPortName() const
{
    // The text is returned as it stands, neither trimmed nor checked against m_ports, and may be
    // empty.
    return m_pPortCombo->GetValue();
}

void CConnectDialog::End(int result)
{
    // EndModal is valid only while ShowModal runs. Shown otherwise, the dialog just records the
    // code and stays open.
    if (IsModal())
        EndModal(result);
    else
        SetReturnCode(result);
}

void CConnectDialog::OnUpload(wxCommandEvent&)
{
    End(RESULT_OK);
}

void CConnectDialog::OnCancel(wxCommandEvent&)
{
    End(RESULT_CANCEL);
}

void CConnectDialog::OnSelectionChanged(CSelectionChangedEvent&)
{
    // Selections of the dialog's controls end here, not in the window below.
}

void CConnectDialog::OnLink(wxCommandEvent&)
{
    // The wizard runs on top of this dialog, which ends only once it returns. Finishing it gives
    // 5111, any other outcome 16, so the link never leads to an upload.
    End(RunTroubleshootingWizard(this) == WizardDialog::RESULT_FINISH ? RESULT_AGAIN : RESULT_CANCEL);
}
