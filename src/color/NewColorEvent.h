#pragma once

#include "color/ColorUtil.h"

#include <wx/event.h>

// The command event with which every colour control announces a colour. Senders build it on their
// stack, make themselves the event object and process it through their own event handler, so it
// climbs the window tree synchronously.
class NewColorEvent : public wxCommandEvent
{
public:
    // Change kinds: ordinary (also every intermediate step of a drag), first and last event of a drag.
    enum
    {
        CHANGE = 0,
        DRAG_START = 1,
        DRAG_END = 2
    };

    NewColorEvent(wxEventType commandType = wxEVT_NULL, int id = 0,
                  const ColorUtil::Hsb& colour = ColorUtil::Hsb());
    NewColorEvent(const NewColorEvent& other) = default;

    wxEvent* Clone() const override { return new NewColorEvent(*this); }

    const ColorUtil::Hsb& GetColor() const { return m_color; }
    // The change kind; the toolkit's event type stays available through GetEventType().
    void SetType(int type) { m_type = type; }
    int GetType() const { return m_type; }

private:
    ColorUtil::Hsb m_color;
    int m_type = CHANGE;

    wxDECLARE_DYNAMIC_CLASS_NO_ASSIGN(NewColorEvent);
};

wxDECLARE_EVENT(EVT_COMMAND_NEW_COLOR, NewColorEvent);

typedef void (wxEvtHandler::*NewColorEventFunction)(NewColorEvent&);
#define NewColorEventHandler(func) wxEVENT_HANDLER_CAST(NewColorEventFunction, func)
// Static event table entry for EVT_COMMAND_NEW_COLOR; the tables of the colour tools use id -1 (any).
#define EVT_NEW_COLOR(id, func) wx__DECLARE_EVT1(EVT_COMMAND_NEW_COLOR, id, NewColorEventHandler(func))
