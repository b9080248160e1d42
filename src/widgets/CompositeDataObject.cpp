/*
 * Gathers the formats a drop may deliver: files are always among them and preferred, the others
 * join by flag. A pointer left null marks a format not accepted, and TakeBitmapRefusal then
 * answers an empty string.
 */
#include "widgets/CompositeDataObject.h"

#include "widgets/BoundedBitmapDataObject.h"
#include "widgets/VornResourceDataObject.h"

CCompositeDataObject::CCompositeDataObject(bool acceptBitmaps, bool acceptResources)
    : m_pFiles(new wxFileDataObject)
{
    Add(m_pFiles, true);
    if (acceptBitmaps)
    {
        m_pBitmap = new CBoundedBitmapDataObject;
        Add(m_pBitmap);
    }
    if (acceptResources)
    {
        m_pResource = new CVornResourceDataObject;
        Add(m_pResource);
    }
}

const wxBitmapDataObject* CCompositeDataObject::GetBitmap() const
{
    return m_pBitmap;
}

wxString CCompositeDataObject::TakeBitmapRefusal()
{
    return m_pBitmap ? m_pBitmap->TakeRefusal() : wxString();
}
