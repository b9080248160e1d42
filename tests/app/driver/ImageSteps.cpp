/*
 * Carries out the script steps that concern image panels and the open modal dialog. RunImageStep
 * picks a helper by the command, and the helper looks up its panel or dialog afresh and reports
 * through record. Hover and dialog presses are handled before the step returns, while an import is
 * only queued and runs later from the event loop.
 */
#include "ImageSteps.h"

#include "editors/properties/ImagePropertyPanel.h"
#include "foundation/ImageFile.h"
#include "theme/Theme.h"
#include "widgets/DropEvents.h"
#include "widgets/ScreenCapture.h"

#include <wx/dialog.h>
#include <wx/toplevel.h>

namespace
{
wxDialog* FindModalDialog()
{
    for (wxWindow* window : wxTopLevelWindows)
    {
        auto* dialog = dynamic_cast<wxDialog*>(window);
        if (dialog && dialog->IsModal())
            return dialog;
    }
    return nullptr;
}

bool SaveScreenRect(const wxRect& rect, const wxString& path)
{
    return ScreenCapture::Grab(rect).SaveFile(path, wxBITMAP_TYPE_PNG);
}

} // namespace

CImagePropertyPanel* ImageSteps::FindImagePanel(wxWindow& frame, const wxString& tag)
{
    // The tag may be the image tag or the property's display name. The search runs twice because a
    // property may have a panel on a hidden page too: a panel on the screen wins, and a hidden one
    // is taken only when none is shown.
    auto matches = [&](wxWindow* w, bool shown)
    {
        auto* image = dynamic_cast<CImagePropertyPanel*>(w);
        return image && (!shown || image->IsShownOnScreen()) &&
               (CImagePropertyPanel::GetImageTag(*image->GetTheme(), image->GetIndex()) == tag ||
                image->GetTheme()->GetPropertyName(image->GetIndex()) == tag);
    };
    wxWindow* found = FindWindowBelow(&frame, [&](wxWindow* w) { return matches(w, true); });
    if (!found)
        found = FindWindowBelow(&frame, [&](wxWindow* w) { return matches(w, false); });
    // The cast holds because the test accepts only image panels; null stays null.
    return static_cast<CImagePropertyPanel*>(found);
}

namespace
{
using ImageSteps::FindImagePanel;

void Hover(wxWindow& frame, const wxString& tag, const std::function<void(const wxString&)>& record)
{
    CImagePropertyPanel* panel = FindImagePanel(frame, tag);
    if (!panel || !panel->GetPopupPreviewHandler())
    {
        record(wxS("hover: no image panel for ") + tag);
        return;
    }
    panel->GetPopupPreviewHandler()->OnEnter();
}

void ReportImage(wxWindow& frame, const wxString& tag, const std::function<void(const wxString&)>& record)
{
    CImagePropertyPanel* panel = FindImagePanel(frame, tag);
    const CImageFile* file = panel ? panel->GetCurrentImageFile() : nullptr;
    // A tag without a panel and a panel without an image both read "(nothing)".
    record(wxS("image ") + tag + wxS(" -> ") + (file ? file->GetName() : wxString(wxS("(nothing)"))));
}

void Import(wxWindow& frame, const wxString& argument, const std::function<void(const wxString&)>& record)
{
    const wxString tag = argument.BeforeFirst(' ');
    // Only the first space splits, so the path may contain spaces but the tag may not.
    const wxString path = argument.AfterFirst(' ');
    CImagePropertyPanel* panel = FindImagePanel(frame, tag);
    if (!panel)
    {
        record(wxS("import: no image panel for ") + tag);
        return;
    }
    // Queued, not handled here: a crop dialog that the import opens runs its own event loop, in which the
    // driver's later steps must still come, and they come from a timer that cannot fire inside itself.
    auto* drop = new CDropFileEvent(path);
    drop->SetEventType(wxEVT_FILE_DROPPED);
    // The queue takes ownership of the event, so it must be neither deleted nor used after this
    // call.
    wxQueueEvent(panel->GetEventHandler(), drop);
    record(wxS("import ") + tag + wxS(" queued"));
}

void PressInDialog(const wxString& id, const std::function<void(const wxString&)>& record)
{
    long value = 0;
    wxDialog* dialog = FindModalDialog();
    // Stays null when no modal dialog is open, the id is not a number, or the dialog has no such
    // window.
    wxWindow* button = dialog && id.ToLong(&value) ? dialog->FindWindow(static_cast<int>(value)) : nullptr;
    if (!button)
    {
        record(wxS("dialogpress: no button ") + id);
        return;
    }
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    // The handler runs inside this call and may close the dialog, so the button is not touched
    // afterwards. Only a failed press writes a line here.
    button->GetEventHandler()->ProcessEvent(click);
}
} // namespace

// The answer tells whether the command belongs here, not whether it worked: a hover that finds no
// panel still gives true.
bool RunImageStep(wxWindow& frame, const DriverStep& step, const std::function<void(const wxString&)>& record)
{
    if (step.command == wxS("image"))
        ReportImage(frame, step.argument, record);
    else if (step.command == wxS("hover"))
        Hover(frame, step.argument, record);
    else if (step.command == wxS("import"))
        Import(frame, step.argument, record);
    else if (step.command == wxS("dialogpress"))
        PressInDialog(step.argument, record);
    else if (step.command == wxS("modalshot"))
    {
        wxDialog* dialog = FindModalDialog();
        // Update paints what is still pending before the pixels are grabbed; without it the
        // picture could show old content. With no dialog neither call runs and the step reports
        // "failed".
        const bool saved =
            dialog && (dialog->Update(), SaveScreenRect(dialog->GetScreenRect(), step.argument));
        record(wxString::Format(wxS("modalshot %s"), saved ? wxS("saved") : wxS("failed")));
    }
    else
        return false;
    return true;
}
