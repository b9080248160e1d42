#pragma once

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/gdicmn.h>

class GuiBaseListWindow;
class GuiButton;
class wxMouseEvent;
class wxString;

// What the skinned lists do alike with their row buttons.
namespace ListRows
{
// A row button of the list on the "gui_sliding_item" skin with the list as its background provider.
GuiButton* MakeRow(GuiBaseListWindow* list, const wxString& text, const wxPoint& pos, const wxSize& size,
                   long imageFlags);
// Gives the row that is the mouse event's object a text colour and weight, repaints it and passes the event
// on to the row's own handling.
void StyleRow(wxMouseEvent& event, const wxColour& colour, wxFontWeight weight);
// Announces a selection made with the mouse: a selection-changed event with the list's window id, the number
// and an empty text, the list as its object, processed at once by the list's own event handler.
void AnnounceSelection(GuiBaseListWindow* list, int number);
} // namespace ListRows
