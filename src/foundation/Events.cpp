/*
 * Defines the event types declared in the header and fills in the selection event.
 */
#include "foundation/Events.h"

wxDEFINE_EVENT(wxEVT_SELECTION_CHANGED, CSelectionChangedEvent);
wxDEFINE_EVENT(wxEVT_MODIFIED, DataNotifyEvent);
wxDEFINE_EVENT(wxEVT_FLASH_PLAYER_HEAP_USAGE_CHANGED, DataNotifyEvent);
wxDEFINE_EVENT(wxEVT_COMMIT_EDIT, wxCommandEvent);

CSelectionChangedEvent::CSelectionChangedEvent(wxEventType type, int id, int selection, const wxString& text)
    : wxNotifyEvent(type, id)
{
    // Kept in wxCommandEvent's own fields, so the copy constructor behind Clone carries them.
    SetInt(selection);
    SetString(text);
}
