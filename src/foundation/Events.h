#pragma once

#include <wx/event.h>

// A selection made in a control: the int is the sender's (an index for most lists, a row id or an
// item value for some; each sender says which) and the text is the chosen entry's text.
// It climbs the whole window tree when nobody handles it. The sender sets the event object if needed.
class CSelectionChangedEvent : public wxNotifyEvent
{
public:
    CSelectionChangedEvent(wxEventType type = wxEVT_NULL, int id = 0, int selection = 0,
                           const wxString& text = wxString());
    wxEvent* Clone() const override { return new CSelectionChangedEvent(*this); }
};

// An event that carries an untyped pointer it does not own. It is handed to ProcessEvent at once,
// never queued, so the pointer only has to live while the event is processed.
class DataNotifyEvent : public wxNotifyEvent
{
public:
    DataNotifyEvent(wxEventType type = wxEVT_NULL, const void* data = nullptr)
        : wxNotifyEvent(type, 0), m_pData(data)
    {
    }
    const void* GetData() const { return m_pData; }
    wxEvent* Clone() const override { return new DataNotifyEvent(*this); }

private:
    const void* m_pData;
};

wxDECLARE_EVENT(wxEVT_SELECTION_CHANGED, CSelectionChangedEvent);
// The XML editor's text changed (no data).
wxDECLARE_EVENT(wxEVT_MODIFIED, DataNotifyEvent);
// A Flash player's heap usage changed (data: the player binding's client data).
wxDECLARE_EVENT(wxEVT_FLASH_PLAYER_HEAP_USAGE_CHANGED, DataNotifyEvent);
// Asks the window with the keyboard focus to take an edit in progress (text typed and not yet stored) into
// the document now, before the program tells whether the document changed (a close, a save). A command
// event, sent to the focused window: it climbs from the field to the panel that stores it.
wxDECLARE_EVENT(wxEVT_COMMIT_EDIT, wxCommandEvent);
