#pragma once

#include <wx/modalhook.h>

#include <functional>
#include <utility>
#include <vector>

class wxDialog;

// The modal dialogs whose event loops run, innermost last, as the toolkit reports them (the program's own
// dialogs and message boxes, and the desktop's file dialogs alike): a window that goes while one runs over it
// must first let that loop return, or it destroys the dialog under its own loop. The windows that float over
// the program (the hover preview, the library's information pop-up) hear from it when a modal dialog opens,
// and close: nothing stands over a question.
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
    // Calls opening each time a modal dialog is about to show, until Forget with the same owner.
    static void OnOpening(const void* owner, std::function<void()> opening);
    static void Forget(const void* owner);

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;

private:
    std::vector<wxDialog*> m_running;
    std::vector<std::pair<const void*, std::function<void()>>> m_listeners;
};
