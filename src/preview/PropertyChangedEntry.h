#pragma once

#include "theme/ThemeEventHandler.h"

// The static event-table entry of the change-notification hub's property change, from any window id.
typedef void (wxEvtHandler::*CPropertyChangedEventFunction)(CPropertyChangedEvent&);
#define EVT_PROPERTY_CHANGED(func)                                                                           \
    wx__DECLARE_EVT1(wxEVT_PROPERTY_CHANGED, wxID_ANY,                                                       \
                     wxEVENT_HANDLER_CAST(CPropertyChangedEventFunction, func))
