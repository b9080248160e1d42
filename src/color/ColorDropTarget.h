#pragma once

#include "color/ColorUtil.h"

#include <wx/dnd.h>

class ColorDataObject;

// A window that accepts dropped colours; it decides what the drop point means.
class ColorDropTargetInterface
{
public:
    virtual ~ColorDropTargetInterface() = default;
    // A colour was dropped at client point (x, y).
    virtual void SetColor(int x, int y, ColorUtil::Hsb colour) = 0;
};

// Receives colours dragged in the "Color" format and hands them to its window. The window owns the
// target through SetDropTarget; the target owns its data object.
class ColorDropTarget : public wxDropTarget
{
public:
    explicit ColorDropTarget(ColorDropTargetInterface* window);

    // Unreadable data is logged and refused with wxDragNone, leaving the window untouched; otherwise
    // the window gets the colour and the toolkit's proposed result is returned.
    wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult def) override;

private:
    ColorDataObject* m_pData; // owned by the toolkit's drop target
    ColorDropTargetInterface* m_pWindow;
};
