#pragma once

#include <wx/string.h>

#include <functional>

class wxWindow;

// What the widgets need from the application above them, filled in by the application at start-up.
// Each has a plain default so the widgets work (and can be tested) on their own.
namespace WidgetHooks
{
// Shows a modal message and returns the button pressed (5100 OK, 2 Yes, 8 No, 16 Cancel or close).
using MessageBoxFunction =
    std::function<int(const wxString& message, const wxString& caption, int style, wxWindow* parent)>;
// Whether the application's pop-up list is shown.
using PopupShownFunction = std::function<bool()>;
// Records that the application's pop-up list was shown (true) or hidden (false).
using PopupShownSetter = std::function<void(bool shown)>;

// Replaces the message box (the default is the program's own, tsMessageBox); an empty function
// restores it.
void SetMessageBox(MessageBoxFunction function);
int ShowMessageBox(const wxString& message, const wxString& caption, int style, wxWindow* parent);

// Replace where the pop-up flag is kept (by default a flag of the widgets' own, false at start); empty
// functions restore the default.
void SetPopupShownQuery(PopupShownFunction function);
void SetPopupShownSetter(PopupShownSetter function);
bool IsPopupShown();
void SetPopupShown(bool shown);
} // namespace WidgetHooks
