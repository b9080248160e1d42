/*
 * Lets panels with static event tables list the program's own events beside the toolkit's. Each
 * macro casts the handler to the function type of its event, so a handler with the wrong parameter
 * does not compile.
 */
#pragma once

// Static event table entries for the program's own events that the property panels handle.

#include "foundation/Events.h"
#include "theme/ThemeEventHandler.h"
#include "widgets/DropEvents.h"

using PanelPropertyChangedFunction = void (wxEvtHandler::*)(CPropertyChangedEvent&);
using PanelSelectionChangedFunction = void (wxEvtHandler::*)(CSelectionChangedEvent&);
using PanelFileDroppedFunction = void (wxEvtHandler::*)(CDropFileEvent&);
using PanelBitmapDroppedFunction = void (wxEvtHandler::*)(CDropBitmapEvent&);

// The entry matches any window id. As with the toolkit's own entries, the comma after it is part
// of the macro, so none is written in the table.
#define PANEL_EVT_PROPERTY_CHANGED(fn)                                                                       \
    wx__DECLARE_EVT0(wxEVT_PROPERTY_CHANGED, wxEVENT_HANDLER_CAST(PanelPropertyChangedFunction, fn))
#define PANEL_EVT_SELECTION_CHANGED(fn)                                                                      \
    wx__DECLARE_EVT0(wxEVT_SELECTION_CHANGED, wxEVENT_HANDLER_CAST(PanelSelectionChangedFunction, fn))
#define PANEL_EVT_FILE_DROPPED(fn)                                                                           \
    wx__DECLARE_EVT0(wxEVT_FILE_DROPPED, wxEVENT_HANDLER_CAST(PanelFileDroppedFunction, fn))
#define PANEL_EVT_BITMAP_DROPPED(fn)                                                                         \
    wx__DECLARE_EVT0(wxEVT_BITMAP_DROPPED, wxEVENT_HANDLER_CAST(PanelBitmapDroppedFunction, fn))
