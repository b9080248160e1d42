#include "widgets/WidgetHooks.h"

#include <wx/msgdlg.h>

namespace
{
int ToolkitMessageBox(const wxString& message, const wxString& caption, int style, wxWindow* parent)
{
    switch (wxMessageBox(message, caption, style, parent))
    {
    case wxOK:
        return wxID_OK;
    case wxYES:
        return wxYES;
    case wxNO:
        return wxNO;
    default:
        return wxCANCEL;
    }
}

WidgetHooks::MessageBoxFunction& MessageBoxHook()
{
    static WidgetHooks::MessageBoxFunction hook;
    return hook;
}

WidgetHooks::PopupShownFunction& PopupShownHook()
{
    static WidgetHooks::PopupShownFunction hook;
    return hook;
}
} // namespace

void WidgetHooks::SetMessageBox(MessageBoxFunction function)
{
    MessageBoxHook() = std::move(function);
}

int WidgetHooks::ShowMessageBox(const wxString& message, const wxString& caption, int style, wxWindow* parent)
{
    const MessageBoxFunction& hook = MessageBoxHook();
    return hook ? hook(message, caption, style, parent) : ToolkitMessageBox(message, caption, style, parent);
}

void WidgetHooks::SetPopupShownQuery(PopupShownFunction function)
{
    PopupShownHook() = std::move(function);
}

bool WidgetHooks::IsPopupShown()
{
    const PopupShownFunction& hook = PopupShownHook();
    return hook && hook();
}
