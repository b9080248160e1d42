/*
 * Sends message boxes and the pop-up flag through replaceable functions, each with a default that
 * serves while its function is empty.
 */
#include "widgets/WidgetHooks.h"

#include "widgets/MessageDialog.h"

namespace
{
bool popupShown = false;

// The hook is built at its first use, so it can be set even while other files' static objects are
// being initialised.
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

WidgetHooks::PopupShownSetter& PopupSetterHook()
{
    static WidgetHooks::PopupShownSetter hook;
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
    return hook ? hook(message, caption, style, parent) : tsMessageBox(message, caption, style, parent);
}

void WidgetHooks::SetPopupShownQuery(PopupShownFunction function)
{
    PopupShownHook() = std::move(function);
}

void WidgetHooks::SetPopupShownSetter(PopupShownSetter function)
{
    PopupSetterHook() = std::move(function);
}

bool WidgetHooks::IsPopupShown()
{
    const PopupShownFunction& hook = PopupShownHook();
    return hook ? hook() : popupShown;
}

void WidgetHooks::SetPopupShown(bool shown)
{
    // With a setter installed popupShown stays unchanged, and the default query reads only
    // popupShown, so the query and the setter should be replaced together.
    const PopupShownSetter& hook = PopupSetterHook();
    if (hook)
        hook(shown);
    else
        popupShown = shown;
}
