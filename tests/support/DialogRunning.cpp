/*
 * Lets tests act inside modal dialogs, whose ShowModal call does not return until the dialog ends.
 * Steps are queued as events for the modal loop to run, either directly through WhenShown or, for
 * a dialog opened by a click, through a hook that queues them when that dialog starts. The
 * remaining functions find, click and photograph windows.
 */
#include "support/DialogRunning.h"

#include "support/OnScreen.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/modalhook.h>

#include <utility>

namespace
{
// Hands the steps waiting for the next modal dialog to its run.
class CNextModalDialog : public wxModalDialogHook
{
public:
    CNextModalDialog() { Register(); }
    std::function<void()> m_steps;

protected:
    int Enter(wxDialog*) override
    {
        // The exchange empties m_steps first, so a second dialog opened by the steps does not run
        // them again. Returning wxID_NONE lets the dialog run as usual.
        if (m_steps)
            WhenShown(std::exchange(m_steps, nullptr));
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}
};
} // namespace

int CDialogRunningHost::ShowModal(wxDialog& dialog)
{
    if (m_people.empty())
        return dialog.ShowModal();
    // Taken off the queue before the call, so a dialog the person opens in turn meets the next
    // one.
    const Person person = std::move(m_people.front());
    m_people.pop_front();
    return person(dialog);
}

void WhenShown(std::function<void()> steps)
{
    wxTheApp->CallAfter(
        [steps]
        {
            // A person acts once the dialog whose modal loop runs this is on the screen.
            RealInput::Delivered();
            for (wxWindow* window : wxTopLevelWindows)
            {
                auto* dialog = wxDynamicCast(window, wxDialog);
                if (dialog && dialog->IsModal())
                    OnScreen::Shown(dialog);
            }
            steps();
        });
}

void WhenModalShown(std::function<void()> steps)
{
    static CNextModalDialog next;
    next.m_steps = std::move(steps);
}

wxWindow* FindLabelled(wxWindow* root, const wxString& label)
{
    if (root->GetLabel() == label)
        return root;
    for (wxWindow* child : root->GetChildren())
        if (wxWindow* found = FindLabelled(child, label))
            return found;
    return nullptr;
}

void ClickOn(wxWindow* window)
{
    ASSERT_NE(window, nullptr);
    RealInput::ClickAt(RealInput::Middle(window));
}

bool SaveScreenshot(wxWindow* window, const wxString& name)
{
    window->Raise();
    return OnScreen::WholeWindow(window).SaveFile(name + wxS(".png"), wxBITMAP_TYPE_PNG);
}
