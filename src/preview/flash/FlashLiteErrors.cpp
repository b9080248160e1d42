#include "preview/flash/FlashLiteErrors.h"

#include <wx/app.h>
#include <wx/log.h>
#include <wx/string.h>
#include <wx/thread.h>

#include <mutex>

namespace
{
std::mutex s_hookLock;
FlashLiteErrorHook s_hook;

void CallHook(const wxString& message)
{
    FlashLiteErrorHook hook;
    {
        std::lock_guard<std::mutex> lock(s_hookLock);
        hook = s_hook;
    }
    if (hook)
        hook(message);
    else
        wxLogError("%s", message);
}
} // namespace

void SetFlashLiteErrorHook(FlashLiteErrorHook hook)
{
    std::lock_guard<std::mutex> lock(s_hookLock);
    s_hook = std::move(hook);
}

void ShowFlashLiteError(const wxString& message)
{
    wxAppConsole* app = wxAppConsole::GetInstance();
    if (wxThread::IsMain() || !app)
    {
        CallHook(message);
        return;
    }
    // A copy of its own for the main thread: the worker's string may be gone by then.
    const wxString copy(message.wc_str());
    app->CallAfter([copy] { CallHook(copy); });
}
