#include "phone/PhoneTransfer.h"

#include "foundation/ArchiveFile.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "host/UserMessages.h"
#include "phone/ConnectDialog.h"
#include "phone/Obex.h"
#include "phone/PhoneBrowserDialog.h"

#include <wx/utils.h>

namespace
{
const wxString MESSAGE_CAPTION = wxS("Message");

void Tell(unsigned long text, const wxString& caption = MESSAGE_CAPTION)
{
    Host::Ask(GetTextString(text), caption, wxOK);
}

// The OBEX connection over the open port; without one the user is told, the port forgotten and closed.
bool Connect(CObex& obex)
{
    if (obex.OpConnect())
        return true;
    Tell(TextId::PHONE_NOT_CONNECTED);
    obex.ForgetPort();
    obex.ClosePort();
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
    wxBusyCursor busy;
    if (!Connect(obex))
        return false;
    obex.OpSetPathRoot();
    const bool sent = obex.OpPutFile(data, name);
    obex.OpDisconnect();
    if (!sent)
        obex.ForgetPort();
    obex.ClosePort();
    return sent;
}

wxString PhoneTransfer::FetchFile(CObex& obex, wxWindow* parent, const wxString& filter)
{
    if (!Connect(obex))
        return wxString();
    wxString fetched;
    {
        CPhoneBrowserDialog browser(parent, &obex, filter);
        browser.CentreOnParent(wxBOTH);
        if (Host::ShowModal(browser) == CPhoneBrowserDialog::RESULT_DOWNLOAD)
        {
            wxBusyCursor busy;
            const wxString chosen = browser.GetFileSelected();
            if (obex.OpGetFile(chosen))
                fetched = SafeBaseName(chosen);
            else
                Tell(TextId::PHONE_FILE_NOT_RETRIEVED, GetTextString(TextId::PHONE_DOWNLOAD_ERROR));
        }
    }
    obex.OpDisconnect();
    obex.ClosePort();
    return fetched;
}
