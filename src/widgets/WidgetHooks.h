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

// Replaces the message box (the default is the toolkit's own); an empty function restores it.
void SetMessageBox(MessageBoxFunction function);
int ShowMessageBox(const wxString& message, const wxString& caption, int style, wxWindow* parent);

// Replaces the pop-up query (the default answers false); an empty function restores it.
void SetPopupShownQuery(PopupShownFunction function);
bool IsPopupShown();
} // namespace WidgetHooks
