#pragma once

#include "support/RealInput.h"
#include "support/ScriptedHost.h"

#include <wx/dialog.h>
#include <wx/string.h>

#include <deque>
#include <functional>

class wxWindow;

// A scripted host whose dialogs run: modally for real, or through a step that stands for the person and
// answers the result (for a dialog the test does not click through).
class CDialogRunningHost : public CScriptedHost
{
public:
    using Person = std::function<int(wxDialog&)>;

    // The next dialog is handled by person; without one queued, dialogs run for real.
    void ExpectPerson(Person person) { m_people.push_back(std::move(person)); }
    int ShowModal(wxDialog& dialog) override;

private:
    std::deque<Person> m_people;
};

// Runs steps from inside the modal loop that is about to start (input as a person gives it, through
// RealInput).
void WhenShown(std::function<void()> steps);
// Runs steps from inside the run of the next modal dialog that shows, once it runs: for a dialog that a
// click of the person's opens.
void WhenModalShown(std::function<void()> steps);
// The window below root (root included) with that label, or null.
wxWindow* FindLabelled(wxWindow* root, const wxString& label);
// Clicks the middle of the window with the real pointer.
void ClickOn(wxWindow* window);
// Writes what the screen shows of the window as <name>.png in the suite's build folder.
bool SaveScreenshot(wxWindow* window, const wxString& name);
