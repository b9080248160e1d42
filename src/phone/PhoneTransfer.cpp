#include "phone/PhoneTransfer.h"

#include "foundation/ArchiveFile.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "host/UserMessages.h"
#include "phone/ConnectDialog.h"
#include "phone/Obex.h"
#include "phone/PhoneBrowserDialog.h"
#include "phone/PhoneJob.h"

namespace
{
const wxString MESSAGE_CAPTION = wxS("Message");

void Tell(unsigned long text, const wxString& caption = MESSAGE_CAPTION)
{
    Host::Ask(GetTextString(text), caption, wxOK);
}

// The message followed by the reason, when there is one: "Unable to retrieve file: the phone stopped
// answering."
wxString WithReason(const wxString& message, const wxString& reason)
{
    return reason.empty() ? message : message + wxS(": ") + reason + wxS(".");
}

// Ends the OBEX connection, as work of a job; a phone that stopped answering is not asked again.
void Disconnect(CObex& obex)
{
    if (!obex.HasStoppedAnswering())
        obex.OpDisconnect();
}

// The user gave up, or no connection opened (which the user is told): the port is forgotten and closed.
void GiveUp(CObex& obex, bool cancelled)
{
    if (!cancelled)
        Tell(TextId::PHONE_NOT_CONNECTED);
    obex.ForgetPort();
    obex.ClosePort();
}

// The OBEX connection over the open port; without one, the port is given up.
bool Connect(CObex& obex)
{
    bool connected = false;
    const bool done =
        PhoneJob::Run(obex, wxS("Connecting to the phone..."), [&obex, &connected] { connected = obex.OpConnect(); });
    if (done && connected)
        return true;
    GiveUp(obex, !done);
    return false;
}
} // namespace

bool PhoneTransfer::OpenPort(CObex& obex, wxWindow* parent, const wxString& sysRoot)
{
    if (obex.ConnectPort(wxString()))
        return true;
    for (;;)
    {
        CConnectDialog dialog(parent, sysRoot);
        dialog.CentreOnParent(wxBOTH);
        const int result = Host::ShowModal(dialog);
        if (result == CConnectDialog::RESULT_AGAIN)
            continue;
        if (result != CConnectDialog::RESULT_OK)
            return false;
        if (obex.ConnectPort(dialog.GetPortName()))
            return true;
        Tell(TextId::SERIAL_PORT_NOT_OPENED);
        return false;
    }
}

bool PhoneTransfer::SendFile(CObex& obex, const wxMemoryOutputStream& data, const wxString& name)
{
    bool connected = false;
    bool sent = false;
    const bool done = PhoneJob::Run(obex, wxString::Format(wxS("Sending %s to the phone..."), name),
                                    [&]
                                    {
                                        connected = obex.OpConnect();
                                        if (!connected)
                                            return;
                                        obex.OpSetPathRoot();
                                        sent = obex.OpPutFile(data, name);
                                        Disconnect(obex);
                                    });
    if (!connected)
    {
        GiveUp(obex, !done);
        return false;
    }
    if (!sent)
    {
        // A phone pulled away or refusing the file keeps nothing of it: the user must not take the closing
        // progress window for a theme sent.
        if (done)
            Host::Ask(wxString::Format(wxS("The theme '%s' was not sent to the phone: %s."), name,
                                       obex.GetTransferError()),
                      MESSAGE_CAPTION, wxOK);
        obex.ForgetPort();
    }
    obex.ClosePort();
    return sent;
}

wxString PhoneTransfer::FetchFile(CObex& obex, wxWindow* parent, const wxString& filter)
{
    if (!Connect(obex))
        return wxString();
    wxString chosen;
    {
        CPhoneBrowserDialog browser(parent, &obex, filter);
        browser.CentreOnParent(wxBOTH);
        if (browser.ListedRoot() && Host::ShowModal(browser) == CPhoneBrowserDialog::RESULT_DOWNLOAD)
            chosen = browser.GetFileSelected();
    }
    bool fetched = false;
    if (!chosen.empty())
    {
        const bool done = PhoneJob::Run(obex, wxString::Format(wxS("Fetching %s from the phone..."), chosen),
                                        [&]
                                        {
                                            fetched = obex.OpGetFile(chosen);
                                            Disconnect(obex);
                                        });
        // A phone pulled away or refusing the file: the user is told why, as for a theme sent.
        if (done && !fetched)
            Host::Ask(WithReason(GetTextString(TextId::PHONE_FILE_NOT_RETRIEVED), obex.GetTransferError()),
                      GetTextString(TextId::PHONE_DOWNLOAD_ERROR), wxOK);
    }
    else if (!obex.HasStoppedAnswering())
        PhoneJob::Run(obex, wxS("Closing the connection to the phone..."), [&obex] { obex.OpDisconnect(); });
    obex.ClosePort();
    return fetched ? SafeBaseName(chosen) : wxString();
}
