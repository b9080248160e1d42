#pragma once

#include <wx/dataobj.h>

class CBoundedBitmapDataObject;
class CVornResourceDataObject;

// What a drop target takes: files, and by choice pictures and online-service resources; after a drop
// it tells which of them arrived.
class CCompositeDataObject : public wxDataObjectComposite
{
public:
    CCompositeDataObject(bool acceptBitmaps, bool acceptResources);

    const wxFileDataObject& GetFiles() const { return *m_pFiles; }
    // Null when pictures are not accepted.
    const wxBitmapDataObject* GetBitmap() const;
    // Why a picture dropped was refused (empty when it was not); taking it clears it.
    wxString TakeBitmapRefusal();
    // Null when resources are not accepted.
    const CVornResourceDataObject* GetResource() const { return m_pResource; }

private:
    wxFileDataObject* m_pFiles;                     // owned by the composite
    CBoundedBitmapDataObject* m_pBitmap = nullptr;  // owned by the composite
    CVornResourceDataObject* m_pResource = nullptr; // owned by the composite
};
