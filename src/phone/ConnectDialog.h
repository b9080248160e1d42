#pragma once

#include "widgets/Dialog.h"

#include <wx/arrstr.h>

class CButton;
class CDialogButton;
class CSelectionChangedEvent;
class wxComboBox;

// The small modal window in which the user picks the serial port of the phone: the ports found on the
// computer, with the first chosen, in a field where a name can also be typed, and the link "How to connect"
// to the troubleshooting wizard. ShowModal answers 4 (OK), 16 (Cancel, or the title bar's close button) or
// 5111 (the troubleshooting wizard was finished: show a new dialog, which lists the ports again).
class CConnectDialog : public CDialog
{
public:
    static constexpr int ID_OK = 136;
    static constexpr int ID_CANCEL = 137;
    static constexpr int ID_PORT_LIST = 100;
    // The link's button command: it runs the troubleshooting wizard.
    static constexpr int ID_LINK = 178;
    static constexpr int RESULT_OK = 4;
    static constexpr int RESULT_CANCEL = 16;
    static constexpr int RESULT_AGAIN = 5111;

    // Lists the ports found under sysRoot (see ModemPorts::FindModems).
    explicit CConnectDialog(wxWindow* parent, const wxString& sysRoot = wxS("/"));

    // The chosen or typed port name.
    wxString GetPortName() const;
    wxComboBox* GetPortCombo() const { return m_pPortCombo; }
    CButton* GetLink() const { return m_pLink; }
    const wxArrayString& GetPorts() const { return m_ports; }

private:
    void ReadComPorts(const wxString& sysRoot);
    void OnUpload(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnSelectionChanged(CSelectionChangedEvent& event);
    void OnLink(wxCommandEvent& event);
    void End(int result);

    CDialogButton* m_pUploadButton;
    CDialogButton* m_pCancelButton;
    wxComboBox* m_pPortCombo;
    CButton* m_pLink;
    wxArrayString m_ports;

    wxDECLARE_EVENT_TABLE();
};
