#pragma once

#include <wx/modalhook.h>

#include <vector>

class wxDialog;

// The modal dialogs whose event loops run, innermost last, as the toolkit reports them: a window that goes
// while one runs over it must first let that loop return, or it destroys the dialog under its own loop.
class CModalDialogStack : public wxModalDialogHook
{
public:
    // Starts following the dialogs, once for the program.
    static void Follow();
    // The dialog whose loop runs innermost, or null.
    static wxDialog* Innermost();
    // Ends the innermost dialog's loop as its close button would (or with Cancel where it refuses to
    // close); false when none runs.
    static bool EndInnermost();

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;

private:
    std::vector<wxDialog*> m_running;
};
