#include "widgets/WidgetHooks.h"

namespace
{
bool popupShown = false;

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
    const PopupShownSetter& hook = PopupSetterHook();
    if (hook)
        hook(shown);
    else
        popupShown = shown;
}
