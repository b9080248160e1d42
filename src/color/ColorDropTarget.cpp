#include "color/ColorDropTarget.h"

#include "color/ColorDataObject.h"

#include <wx/log.h>

ColorDropTarget::ColorDropTarget(ColorDropTargetInterface* window)
    : wxDropTarget(new ColorDataObject()), m_pWindow(window)
{
    m_pData = static_cast<ColorDataObject*>(GetDataObject());
}

wxDragResult ColorDropTarget::OnData(wxCoord x, wxCoord y, wxDragResult def)
{
    // The toolkit may report success although the data object refused the block, so the object
    // itself says whether a colour arrived.
    m_pData->Clear();
    if (!GetData() || !m_pData->HasColor())
    {
        wxLogError("Failed to get drag and drop data.");
        return wxDragNone;
    }
    m_pWindow->SetColor(x, y, m_pData->GetColor());
    return def;
}
