/*
 * Delivers an error text to the installed hook, or to the log while there is none. Errors from
 * other threads travel through the application's event queue, so the hook is read and run on the
 * main thread alone and needs no lock.
 */
#include "preview/PreviewErrors.h"

#include <wx/app.h>
#include <wx/log.h>
#include <wx/thread.h>

#include <string>

namespace
{
PreviewErrorHook& Hook()
{
    // Built on first use, so the hook can be set during static initialisation.
    static PreviewErrorHook hook;
    return hook;
}

void Show(const wxString& message, const wxString& caption)
{
    if (Hook())
        Hook()(message, caption);
    else
        wxLogError("%s: %s", caption, message);
}
} // namespace

void SetPreviewErrorHook(PreviewErrorHook hook)
{
    Hook() = std::move(hook);
}

void ShowPreviewError(const wxString& message, const wxString& caption)
{
    if (wxThread::IsMain())
    {
        Show(message, caption);
        return;
    }
    // Plain copies: the toolkit's strings may not be shared between threads.
    const std::wstring text = message.ToStdWstring();
    const std::wstring title = caption.ToStdWstring();
    // Without an application object there is no queue to post to, so the error goes straight to
    // the log.
    if (wxTheApp)
        wxTheApp->CallAfter([text, title] { Show(text, title); });
    else
        wxLogError("%s: %s", wxString(title), wxString(text));
}
