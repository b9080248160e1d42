#pragma once

#include <wx/string.h>

#include <functional>

class wxDialog;
class wxWindow;

// The questions the shell asks through standard dialogs, each replaceable so that the program can be
// driven without a person (the end-to-end driver answers them from a queue).
namespace AppDialogs
{
// Asks for a file name: title, folder, file name, default extension, wildcard, wxFD_* style, parent.
// Empty when the user cancels.
using FileSelector =
    std::function<wxString(const wxString& title, const wxString& dir, const wxString& name,
                           const wxString& extension, const wxString& wildcard, int style, wxWindow* parent)>;

// Replaces the file dialog; an empty function restores the toolkit's.
void SetFileSelector(FileSelector selector);
wxString SelectFile(const wxString& title, const wxString& dir, const wxString& name,
                    const wxString& extension, const wxString& wildcard, int style, wxWindow* parent);

// Runs a dialog modally and answers its result.
using ModalRunner = std::function<int(wxDialog& dialog)>;

// Replaces the modal run of the shell's own dialogs; an empty function restores the toolkit's.
void SetModalRunner(ModalRunner runner);
int ShowModal(wxDialog& dialog);

// The program's message box (through the widgets' replaceable message box): 5100 OK, 2 Yes, 8 No, 16 Cancel.
int Message(const wxString& message, const wxString& caption, int style, wxWindow* parent = nullptr);
} // namespace AppDialogs
