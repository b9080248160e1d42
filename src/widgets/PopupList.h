#pragma once

#include <functional>

// What the widgets need from the application above them, filled in by the application at start-up.
// Each has a plain default so the widgets work (and can be tested) on their own.
namespace WidgetHooks
{
// Whether the application's pop-up list is shown.
using PopupShownFunction = std::function<bool()>;
// Records that the application's pop-up list was shown (true) or hidden (false).
using PopupShownSetter = std::function<void(bool shown)>;

// Replace where the pop-up flag is kept (by default a flag of the widgets' own, false at start); empty
// functions restore the default.
void SetPopupShownQuery(PopupShownFunction function);
void SetPopupShownSetter(PopupShownSetter function);
bool IsPopupShown();
void SetPopupShown(bool shown);
} // namespace WidgetHooks
