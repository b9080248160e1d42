#pragma once

#include "widgets/FilteredFileDropTarget.h"

#include <wx/utils.h>
#include <wx/window.h>

// What the desktop's drag and drop does with a service item carried out of its view, done at once where the
// item leaves the view: offers it to the drop target of the window under the pointer, or of its nearest
// parent that has one. For CVornThumbnailView::SetDragRunner in tests whose straight-line input cannot drive
// the desktop's drag (which runs an event loop of its own until the button is let go).
inline void DropUnderPointer(wxWindow*, int kind, const wxString& uri)
{
    for (wxWindow* window = wxFindWindowAtPoint(wxGetMousePosition()); window; window = window->GetParent())
    {
        if (auto* target = dynamic_cast<CFilteredFileDropTarget*>(window->GetDropTarget()))
        {
            target->OnDropResource(kind, uri);
            return;
        }
    }
}
