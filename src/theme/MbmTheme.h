#pragma once

#include <wx/string.h>

class CImageFile;
class CMemoryFile;
class wxSize;

// What the multi-bitmap codec uses of a theme: its multi-bitmap properties, the bitmap properties they
// list, and the ".utz" format object that owns every file the codec makes. The theme implements it.
class CMbmTheme
{
public:
    virtual ~CMbmTheme() = default;

    // The number of bitmaps of a multi-bitmap property (at most five).
    virtual int GetMaxMbmBmps(int mbmProperty) const = 0;
    // The property index of its n-th bitmap; -1 for n outside 0 to 4.
    virtual int GetMbmBmpPrp(int mbmProperty, int n) const = 0;
    virtual const CMemoryFile* GetMbmFile(int mbmProperty) const = 0;
    virtual wxString GetMbmFilename(int mbmProperty) const = 0;
    // Sets the property's file and unpacks it again into the bitmap properties.
    virtual void SetMbmFile(int mbmProperty, const CMemoryFile* file) = 0;

    virtual const CImageFile* GetBmpFile(int bmpProperty) const = 0;
    virtual wxString GetBmpFilename(int bmpProperty) const = 0;
    virtual void SetBmpFile(int bmpProperty, const CImageFile* image) = 0;
    // The display name of any property.
    virtual wxString GetPropertyName(int property) const = 0;

    // An image file made from the memory file, kept in the format object's list of BMP images;
    // null when the bytes are no image it can load.
    virtual CImageFile* ImportBmpFile(const CMemoryFile& file, const wxSize& size) = 0;
    // A memory file holding a copy of the bytes, kept in the format object's list of MBM files.
    virtual CMemoryFile* ImportMbmFile(const wxString& name, const unsigned char* data,
                                       unsigned long size) = 0;
};
