#pragma once

#include <wx/event.h>

// The event type of the colour-scheme tab's internal signals: plain command events whose id names
// the signal, sent by the tab's widgets through their own event handler and rising to the tab.
wxDECLARE_EVENT(wxEVT_SIGNAL, wxCommandEvent);

// The signals, by event id.
enum
{
    SIGNAL_SELECT = 104,
    SIGNAL_LOAD_IMAGE = 105,
    SIGNAL_IMPORT_ASE = 106,
    SIGNAL_MOUSE_OVER = 107, // the pointer came onto a colour's control
    SIGNAL_MOUSE_OUT = 108,  // the pointer is on none
    SIGNAL_UPDATE_COLORS = 109,
    SIGNAL_SELECTOR_OPEN = 110,
    SIGNAL_SELECTOR_CLOSE = 111,
};
