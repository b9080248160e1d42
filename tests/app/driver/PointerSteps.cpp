#include "PointerSteps.h"

#include "EditorSteps.h"
#include "InputSteps.h"

#include "editors/properties/SoundPropertyPanel.h"
#include "widgets/ControlButton.h"
#include "widgets/ScreenCapture.h"
#include "widgets/StaticText.h"

#include <vector>

namespace
{
// The N-th sound panel the person sees, in the order they were made; null when there is none.
CSoundPropertyPanel* ShownSoundPanel(wxWindow& frame, const wxString& number)
{
    long wanted = -1;
    if (!number.ToLong(&wanted) || wanted < 0)
        return nullptr;
    return static_cast<CSoundPropertyPanel*>(FindWindowBelow(
        &frame, [&wanted](wxWindow* w)
        { return dynamic_cast<CSoundPropertyPanel*>(w) && w->IsShownOnScreen() && wanted-- == 0; }));
}

// The shown windows of their own that the frame owns: its pop-ups.
std::vector<wxWindow*> ShownPopups(const wxWindow& frame)
{
    std::vector<wxWindow*> popups;
    for (wxWindow* window : frame.GetChildren())
    {
        if (window->IsTopLevel() && window->IsShown())
            popups.push_back(window);
    }
    return popups;
}

wxString Place(const wxRect& rect)
{
    return wxString::Format(wxS("%d,%d %dx%d"), rect.x, rect.y, rect.width, rect.height);
}
} // namespace

CPointerSteps::CPointerSteps(std::function<void(const wxString&)> record) : m_record(std::move(record))
{
}

bool CPointerSteps::Run(wxWindow& frame, const DriverStep& step)
{
    const wxString& arg = step.argument;
    if (step.command == wxS("pointer"))
        Point(frame, arg, false);
    else if (step.command == wxS("press"))
        Point(frame, arg, true);
    else if (step.command == wxS("pause"))
    {
        long milliseconds = 0;
        arg.ToLong(&milliseconds);
        m_pauseEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    }
    else if (step.command == wxS("popups"))
        RecordPopups(frame);
    else if (step.command == wxS("popupshot"))
        SavePopup(frame, arg);
    else if (step.command == wxS("sound"))
        RecordSound(frame, arg);
    else
        return false;
    return true;
}

bool CPointerSteps::IsPausing() const
{
    return std::chrono::steady_clock::now() < m_pauseEnd;
}

wxWindow* CPointerSteps::FindTarget(wxWindow& frame, const wxString& target) const
{
    const wxString kind = target.BeforeFirst(' ');
    const wxString rest = target.AfterFirst(' ');
    if (kind == wxS("colour"))
        return EditorSteps::ColourPanel(&frame, rest);
    if (kind == wxS("tab"))
        return InputSteps::FindTab(rest);
    if (kind == wxS("sound"))
    {
        CSoundPropertyPanel* panel = ShownSoundPanel(frame, rest.BeforeFirst(' '));
        const wxString button = rest.AfterFirst(' ');
        if (!panel)
            return nullptr;
        if (button == wxS("play"))
            return panel->GetPlayStopButton();
        if (button == wxS("import"))
            return panel->GetImportButton();
        return button == wxS("remove") ? panel->GetRemoveButton() : nullptr;
    }
    return nullptr;
}

void CPointerSteps::Point(wxWindow& frame, const wxString& target, bool click)
{
    wxPoint at;
    wxString where;
    if (target == wxS("away"))
    {
        // The bottom strip of the frame holds no control.
        const wxRect client(frame.GetScreenPosition() + frame.GetClientAreaOrigin(), frame.GetClientSize());
        at = wxPoint(client.x + client.width / 2, client.GetBottom() - 4);
        where = wxString::Format(wxS("%d,%d"), at.x, at.y);
    }
    else
    {
        wxWindow* window = FindTarget(frame, target);
        if (!window)
        {
            m_record(wxS("pointer: no ") + target);
            return;
        }
        const wxRect rect = window->GetScreenRect();
        at = wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2);
        // From just outside, so that the pointer enters the window as a hand would move it there.
        m_input.MouseMove(rect.x - 3, at.y);
        where = Place(rect);
    }
    m_input.MouseMove(at);
    if (click)
        m_input.MouseClick();
    m_record(wxString::Format(wxS("%s %s at %s"), click ? wxS("press") : wxS("pointer"), target, where));
}

void CPointerSteps::RecordPopups(const wxWindow& frame)
{
    const std::vector<wxWindow*> popups = ShownPopups(frame);
    m_record(wxString::Format(wxS("popups %zu"), popups.size()));
    for (const wxWindow* popup : popups)
        m_record(wxS("popup ") + Place(popup->GetScreenRect()));
}

void CPointerSteps::SavePopup(const wxWindow& frame, const wxString& path)
{
    const std::vector<wxWindow*> popups = ShownPopups(frame);
    if (popups.empty())
    {
        m_record(wxS("popupshot: no pop-up"));
        return;
    }
    const wxBitmap shot = ScreenCapture::GrabWindow(*popups.front());
    m_record(wxString(wxS("popupshot ")) +
             (shot.SaveFile(path, wxBITMAP_TYPE_PNG) ? wxS("saved") : wxS("failed")));
}

void CPointerSteps::RecordSound(wxWindow& frame, const wxString& argument)
{
    const CSoundPropertyPanel* panel = ShownSoundPanel(frame, argument);
    if (!panel)
    {
        m_record(wxS("sound: no panel ") + argument);
        return;
    }
    const wxString skin = panel->GetPlayStopButton()->GetSkinName();
    // Each playback writes a file of its own, numbered 2, 4, 6 ...
    m_record(wxString::Format(
        wxS("sound %s: %s, import %d, remove %d, playbacks %d, %s"), argument,
        skin == CSoundPropertyPanel::STOP_IMAGE_NAME ? wxS("stop") : wxS("play"),
        panel->GetImportButton()->IsEnabled() ? 1 : 0, panel->GetRemoveButton()->IsEnabled() ? 1 : 0,
        panel->GetTemporaryFiles().GetCounter() / 2, panel->GetFileNameText()->GetLabel()));
}
