#include "widgets/CompositeDataObject.h"

#include "widgets/VornResourceDataObject.h"

CCompositeDataObject::CCompositeDataObject(bool acceptBitmaps, bool acceptResources)
    : m_pFiles(new wxFileDataObject)
{
    Add(m_pFiles, true);
    if (acceptBitmaps)
    {
        m_pBitmap = new wxBitmapDataObject;
        Add(m_pBitmap);
    }
    if (acceptResources)
    {
        m_pResource = new CVornResourceDataObject;
        Add(m_pResource);
    }
}
