/*
 * Drives the advanced editor by searching the window tree under the frame anew for each step, so
 * no window pointer is kept between steps. An argument is split into words, which FindColourPanel
 * resolves to a screen's page and then to a colour panel on it. The steps that act send events to
 * the controls' own handlers or switch the visible tab. The colour steps then describe the panel
 * by reading it back, so their answer tells what it holds and not what was asked for.
 */
#include "EditorSteps.h"

#include "color/NewColorEvent.h"
#include "color/ui/ColorButton2.h"
#include "color/ui/ColorPanel.h"
#include "editors/AdvancedEditor.h"
#include "editors/preview/BasicPreviewPanel.h"
#include "editors/properties/ColorPropertyPanel.h"
#include "editors/properties/PropertiesPanel.h"
#include "host/Host.h"
#include "host/PreviewRefresh.h"
#include "theme/Theme.h"
#include "widgets/PopupPreviewBase.h"
#include "widgets/PopupPreviewHandler.h"

#include <wx/tokenzr.h>
#include <wx/window.h>

namespace
{
// Searches depth first and answers the first match. The window must not be null, since its
// children are read without a check.
CAdvancedEditor* FindAdvancedEditor(wxWindow* window)
{
    if (auto* editor = dynamic_cast<CAdvancedEditor*>(window))
        return editor;
    for (wxWindow* child : window->GetChildren())
    {
        if (CAdvancedEditor* editor = FindAdvancedEditor(child))
            return editor;
    }
    return nullptr;
}

wxArrayString Words(const wxString& argument)
{
    return wxStringTokenize(argument, wxS(" "), wxTOKEN_STRTOK);
}

// Answers -1 for a word that is not wholly a number, so "2x" gives -1 and not 2.
long Number(const wxString& word)
{
    long value = -1;
    return word.ToLong(&value) ? value : -1;
}

// The N-th colour panel of screen S named by the first two words, or null.
CColorPropertyPanel* FindColourPanel(wxWindow* frame, const wxArrayString& words)
{
    CAdvancedEditor* editor = FindAdvancedEditor(frame);
    if (!editor || words.size() < 2)
        return nullptr;
    CPropertiesPanel* page = editor->GetScreenPanel(static_cast<int>(Number(words[0])));
    if (!page)
        return nullptr;
    long wanted = Number(words[1]);
    for (wxWindow* panel : page->GetPanels())
    {
        auto* colour = dynamic_cast<CColorPropertyPanel*>(panel);
        // The count drops only at colour panels, so other kinds on the page take no number. With N
        // = 1 the first colour panel lowers it to 0 and the second is the answer. A count that
        // starts at -1 only moves further from 0 and matches nothing.
        if (colour && wanted-- == 0)
            return colour;
    }
    return nullptr;
}

wxString Describe(const CColorPropertyPanel& panel)
{
    return wxString::Format(wxS("%s (part %d) %s"), panel.GetTheme()->GetPropertyName(panel.GetIndex()),
                            panel.GetPart(),
                            panel.GetColorPanel()->GetColor(0).GetAsString(wxC2S_HTML_SYNTAX));
}
} // namespace

wxString EditorSteps::ShowPage(wxWindow* frame, const wxString& argument)
{
    CAdvancedEditor* editor = FindAdvancedEditor(frame);
    if (!editor)
        return wxS("page: no advanced editor");
    // The two getters return different panel classes, so one is cast to wxPanel to give both
    // branches a common type.
    wxPanel* page = argument == wxS("preview") ? static_cast<wxPanel*>(editor->GetPreviewPanel())
                                               : editor->GetScreenPanel(static_cast<int>(Number(argument)));
    if (!page)
        return wxS("page: no such page");
    editor->SetVisibleTab(page);
    return wxS("page shown");
}

wxString EditorSteps::ChooseColour(wxWindow* frame, const wxString& argument)
{
    const wxArrayString words = Words(argument);
    CColorPropertyPanel* panel = FindColourPanel(frame, words);
    wxColour colour;
    // The order of the tests matters: the word count is checked before the third word is read. The
    // script gives the digits without "#", which is added here, so "ff0000" is parsed as
    // "#ff0000".
    if (!panel || words.size() < 3 || !colour.Set(wxS("#") + words[2]))
        return wxS("colour: no such panel or colour");
    CColorPanel* swatches = panel->GetColorPanel();
    NewColorEvent picked(EVT_COMMAND_NEW_COLOR, CColorPanel::BUTTON_ID, ColorUtil::wxColourToHsb(colour));
    // The event names the first swatch as its source, the same button that FindSwatch answers and
    // whose colour Describe reads.
    picked.SetEventObject(swatches->GetButton(0));
    // ProcessEvent returns only after the handlers have run, so the refresh and the description
    // below come after the change.
    swatches->GetEventHandler()->ProcessEvent(picked);
    // What the picker does when it closes with OK.
    Host::Get<IPreviewRefresh>().UpdateAllPreviews();
    return wxS("colour ") + Describe(*panel);
}

wxString EditorSteps::HoverColour(wxWindow* frame, const wxString& argument)
{
    CColorPropertyPanel* panel = FindColourPanel(frame, Words(argument));
    if (!panel)
        return wxS("hover: no such panel");
    wxMouseEvent entered(wxEVT_ENTER_WINDOW);
    entered.SetEventObject(panel);
    panel->GetEventHandler()->ProcessEvent(entered);
    // The preview is shared through a static pointer that may be null, and it is read only after
    // the enter event has been handled.
    const CPopupPreviewBase* preview = CPopupPreviewHandler::m_PopupPreview;
    const bool asked = preview && preview->HasPopupRequest();
    return wxS("hover ") + Describe(*panel) + (asked ? wxS(", preview asked for") : wxS(", no preview"));
}

CColorPropertyPanel* EditorSteps::ColourPanel(wxWindow* frame, const wxString& argument)
{
    return FindColourPanel(frame, Words(argument));
}

wxString EditorSteps::ShownColour(wxWindow* frame, const wxString& argument)
{
    CColorPropertyPanel* panel = FindColourPanel(frame, Words(argument));
    return panel ? wxS("shown ") + Describe(*panel) : wxS("shown: no such panel");
}

wxWindow* EditorSteps::FindSwatch(wxWindow* frame, const wxString& argument)
{
    CColorPropertyPanel* panel = FindColourPanel(frame, Words(argument));
    // No panel gives null, which the caller must check before clicking.
    return panel ? panel->GetColorPanel()->GetButton(0) : nullptr;
}

wxWindow* EditorSteps::FindPreviewPage(wxWindow* frame)
{
    CAdvancedEditor* editor = FindAdvancedEditor(frame);
    return editor ? editor->GetPreviewPanel() : nullptr;
}
