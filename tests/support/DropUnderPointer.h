#pragma once

#include "widgets/FilteredFileDropTarget.h"

#include <wx/utils.h>
#include <wx/window.h>

// What the desktop's drag and drop does with a service item let go outside its view (the toolkit's own drag
// runs none under the virtual display): offers it to the drop target of the window under the pointer, or of
// its nearest parent that has one. For CVornThumbnailView::SetDragRunner.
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
