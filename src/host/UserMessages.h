#pragma once

#include <wx/string.h>

class wxDialog;
class wxWindow;

// The button the user pressed in the program's message box. The values are the box's own results, so
// a dialog's ShowModal result converts directly.
enum class EMessageAnswer : int
{
    Yes = 2,
    No = 8,
    Cancel = 16, // Cancel, the title bar's close button, Escape
    YesToAll = 134,
    NoToAll = 135,
    Link = 178,
    Ok = 5100,
};

// Asks the user a question or tells them something in the program's modal message box. style takes the
// toolkit's button and icon bits (wxOK, wxYES_NO, wxCANCEL, wxICON_ERROR ...).
class IUserMessages
{
public:
    static constexpr const char* INTERFACE_NAME = "the user messages";

    virtual ~IUserMessages() = default;

    // Shows the message modally over parent (null: the program's main window) and answers the button.
    virtual EMessageAnswer ShowMessage(const wxString& message, const wxString& caption, int style,
                                       wxWindow* parent) = 0;
    // Runs one of the program's own dialogs modally and answers its result.
    virtual int ShowModal(wxDialog& dialog) = 0;
};

namespace Host
{
// Through the installed user messages.
EMessageAnswer Ask(const wxString& message, const wxString& caption, int style, wxWindow* parent = nullptr);
int ShowModal(wxDialog& dialog);
// A message with the product's caption, one OK button and an error or warning icon.
void ErrorBox(const wxString& message);
void WarningBox(const wxString& message);
// An error found by any thread: on the main thread it is shown at once; any other thread hands it to the
// main loop and returns, so no window is ever shown from a worker.
void ReportError(const wxString& message, const wxString& caption);
} // namespace Host
