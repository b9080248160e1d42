/*
 * Gives the signal event type its definition, which the header only declares.
 */
#include "color/SignalEvent.h"

wxDEFINE_EVENT(wxEVT_SIGNAL, wxCommandEvent);
