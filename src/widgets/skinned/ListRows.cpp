/*
 * Creates, restyles and reports on row buttons for the skinned lists, keeping no state of its own.
 */
#include "widgets/skinned/ListRows.h"

#include "foundation/Events.h"
#include "widgets/skinned/GuiBaseListWindow.h"
#include "widgets/skinned/GuiButton.h"

GuiButton* ListRows::MakeRow(GuiBaseListWindow* list, const wxString& text, const wxPoint& pos,
                             const wxSize& size, long imageFlags)
{
    return new GuiButton(list, wxID_ANY, wxS("gui_sliding_item"), list, text, wxString(), pos, size,
                         imageFlags);
}

void ListRows::StyleRow(wxMouseEvent& event, const wxColour& colour, wxFontWeight weight)
{
    // The cast is unchecked, so this handler may be bound to GuiButton rows alone.
    auto* row = static_cast<GuiButton*>(event.GetEventObject());
    row->SetForegroundColour(colour);
    wxFont font = row->GetFont();
    // Changes a copy of the font; the row takes the new weight through SetFont.
    font.SetWeight(weight);
    row->SetFont(font);
    row->Refresh();
    event.Skip();
}

void ListRows::AnnounceSelection(GuiBaseListWindow* list, int number)
{
    CSelectionChangedEvent selection(wxEVT_SELECTION_CHANGED, list->GetId(), number, wxString());
    selection.SetEventObject(list);
    // ProcessEvent runs the handlers before returning, so the event can live on the stack.
    list->GetEventHandler()->ProcessEvent(selection);
}
