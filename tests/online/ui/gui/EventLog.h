#pragma once

// Records the command events of chosen types that reach a window (button clicks, Return in a text field,
// selections), in the order they arrive, and lets them go on their way up the window chain.

#include <wx/event.h>
#include <wx/window.h>

#include <initializer_list>
#include <vector>

class CEventLog
{
public:
    struct Entry
    {
        wxEventType type;
        int id;
        int selection;
        wxString text;

        bool operator==(const Entry& other) const
        {
            return type == other.type && id == other.id && selection == other.selection && text == other.text;
        }
    };

    CEventLog(wxEvtHandler* handler, std::initializer_list<wxEventType> types)
    {
        for (wxEventType type : types)
        {
            handler->Bind(wxEventTypeTag<wxCommandEvent>(type),
                          [this](wxCommandEvent& event)
                          {
                              m_entries.push_back(
                                  {event.GetEventType(), event.GetId(), event.GetInt(), event.GetString()});
                              event.Skip();
                          });
        }
    }

    // The ids of the entries of one type, in order.
    std::vector<int> Ids(wxEventType type) const
    {
        std::vector<int> ids;
        for (const Entry& entry : m_entries)
        {
            if (entry.type == type)
                ids.push_back(entry.id);
        }
        return ids;
    }

    std::vector<Entry> m_entries;
};
