#pragma once

#include "color/SignalEvent.h"

#include <wx/window.h>

// Sends one of the colour-scheme tab's signals from sender: processed at once through the sender's own
// event handler, from where it rises to the tab.
inline void SendSchemeSignal(wxWindow* sender, int signal)
{
    wxCommandEvent event(wxEVT_SIGNAL, signal);
    event.SetEventObject(sender);
    sender->GetEventHandler()->ProcessEvent(event);
}
