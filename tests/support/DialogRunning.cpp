#include "support/DialogRunning.h"

#include "widgets/ScreenCapture.h"

#include <gtest/gtest.h>
#include <wx/app.h>

int CDialogRunningHost::ShowModal(wxDialog& dialog)
{
    if (m_people.empty())
        return dialog.ShowModal();
    const Person person = std::move(m_people.front());
    m_people.pop_front();
    return person(dialog);
}

void WhenShown(std::function<void()> steps)
{
    wxTheApp->CallAfter([steps] {
        RealInput::Run(150);
        steps();
    });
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
    window->Refresh();
    window->Update();
    RealInput::Run(300);
    return ScreenCapture::GrabWindow(*window).SaveFile(name + wxS(".png"), wxBITMAP_TYPE_PNG);
}
