/*
 * Passes messages and dialogs to the installed IUserMessages; Host::Get throws CHostMissing when
 * there is none. Ask is the common path of the message boxes, while ReportError first decides by
 * thread whether to show the error now or queue it for the main loop.
 */
#include "host/UserMessages.h"

#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "host/Host.h"

#include <wx/app.h>
#include <wx/defs.h>
#include <wx/log.h>
#include <wx/thread.h>

#include <string>

namespace
{

void ShowError(const wxString& message, const wxString& caption)
{
    Host::Ask(message, caption, wxOK | wxICON_ERROR);
}
} // namespace

EMessageAnswer Host::Ask(const wxString& message, const wxString& caption, int style, wxWindow* parent)
{
    return Get<IUserMessages>().ShowMessage(message, caption, style, parent);
}

int Host::ShowModal(wxDialog& dialog)
{
    return Get<IUserMessages>().ShowModal(dialog);
}

void Host::ErrorBox(const wxString& message)
{
    Ask(message, GetTextString(TextId::PRODUCT_TITLE), wxOK | wxICON_ERROR);
}

void Host::WarningBox(const wxString& message)
{
    Ask(message, GetTextString(TextId::PRODUCT_TITLE), wxOK | wxICON_EXCLAMATION);
}

void Host::ReportError(const wxString& message, const wxString& caption)
{
    if (wxThread::IsMain())
    {
        ShowError(message, caption);
        return;
    }
    // Plain copies: the toolkit's strings may not be shared between threads.
    const std::wstring text = message.ToStdWstring();
    const std::wstring title = caption.ToStdWstring();
    // Without an application object there is no event queue, so the error goes to the log. The
    // lambda holds its own copies because this function returns before it runs.
    if (wxTheApp)
        wxTheApp->CallAfter([text, title] { ShowError(text, title); });
    else
        wxLogError("%s: %s", wxString(title), wxString(text));
}
