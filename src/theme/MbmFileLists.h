#pragma once

class CImageFile;
class CMemoryFile;
class wxSize;
class wxString;

// The further media lists of a format whose themes carry multi-bitmap files (".utz"): the BMP images of
// the bitmap properties and the multi-bitmap files. The format object owns both; the theme reaches them
// through this interface.
class CMbmFileLists
{
public:
    virtual ~CMbmFileLists() = default;

    // An image made from the memory file at its natural size, kept in the BMP list; null when the bytes
    // are no image.
    virtual CImageFile* ImportBmpFile(const CMemoryFile& file, const wxSize& size) = 0;
    // A memory file holding a copy of the bytes under the name, kept in the multi-bitmap list.
    virtual CMemoryFile* ImportMbmFile(const wxString& name, const unsigned char* data,
                                       unsigned long size) = 0;
    // Take the file out of its list and delete it; nothing for null.
    virtual void RemoveBmpFile(const CImageFile* file) = 0;
    virtual void RemoveMbmFile(const CMemoryFile* file) = 0;
};
