/*
 * Works out what kind of image a file holds from its extension and first bytes, and keeps the
 * answer with the file. Load takes over another file's data and name and then calls
 * DetectImageType; the other methods answer from the type stored there.
 */
#include "foundation/ImageFile.h"

#include "foundation/Constants.h"
#include "foundation/GifBlockParser.h"

#include <wx/filename.h>

#include <cstring>

namespace
{
// The length is passed in because some signatures contain zero bytes, which would end a plain
// string comparison early.
bool StartsWith(const unsigned char* data, unsigned long size, const char* magic, size_t length)
{
    return size >= length && std::memcmp(data, magic, length) == 0;
}

wxString LowerExtension(const wxString& name)
{
    return wxFileName(name).GetExt().Lower();
}
} // namespace

CImageFile::ImageType DetectImageType(const unsigned char* data, unsigned long size, const wxString& name)
{
    // The extension comes first, so a file with an SVG or Flash name gets that type whatever its
    // bytes are, even with no data.
    const wxString ext = LowerExtension(name);
    if (ext == STR_EXT_SVG || ext == STR_EXT_SVGZ)
        return CImageFile::IMAGE_SVG;
    if (ext == STR_EXT_SWF)
        return CImageFile::IMAGE_FLASH;
    if (!data)
        return CImageFile::IMAGE_NONE;
    // A GIF whose blocks cannot be counted gives -1 and so passes as a still GIF.
    if (StartsWith(data, size, "GIF87a", 6) || StartsWith(data, size, "GIF89a", 6))
        return CountGifFrames(data, size) > 1 ? CImageFile::IMAGE_ANIMATED_GIF : CImageFile::IMAGE_GIF;
    if (StartsWith(data, size, "\x89PNG\r\n\x1a\n", 8))
        return CImageFile::IMAGE_PNG;
    if (StartsWith(data, size, "\xFF\xD8\xFF", 3))
        return CImageFile::IMAGE_JPEG;
    if (StartsWith(data, size, "BM", 2) || StartsWith(data, size, "II*\0", 4) ||
        StartsWith(data, size, "MM\0*", 4))
        return CImageFile::IMAGE_RASTER;
    return CImageFile::IMAGE_NONE;
}

CImageFile::CImageFile(const wxString& name, const unsigned char* data, unsigned long size)
    : CMemoryFile(name, data, size)
{
}

// A new field has to be added both here and in the assignment below.
CImageFile::CImageFile(const CImageFile& other)
    : CMemoryFile(other), m_bDither(other.m_bDither), m_bFromStyle(other.m_bFromStyle),
      m_bReadFromTheme(other.m_bReadFromTheme), m_nImageType(other.m_nImageType)
{
}

CImageFile& CImageFile::operator=(const CImageFile& other)
{
    CMemoryFile::operator=(other);
    m_bDither = other.m_bDither;
    m_bFromStyle = other.m_bFromStyle;
    m_bReadFromTheme = other.m_bReadFromTheme;
    m_nImageType = other.m_nImageType;
    return *this;
}

bool CImageFile::Load(const CMemoryFile& file, const wxSize&, int)
{
    // Detection reads the data and name of this object, so both must be set before it. When Load
    // returns false they have already been replaced.
    ShareData(file);
    wxFileName name(file.GetName());
    name.SetExt(name.GetExt().Lower());
    SetPathName(name.GetFullPath(wxPATH_UNIX));
    SetFolder(file.GetFolder());
    m_nImageType = DetectImageType(GetData(), GetSize(), GetName());
    return m_nImageType != IMAGE_NONE;
}

bool CImageFile::FormatSupportsAnimation() const
{
    return m_nImageType == IMAGE_ANIMATED_GIF || m_nImageType == IMAGE_SVG || m_nImageType == IMAGE_FLASH;
}

bool CImageFile::ImageTypeSupportsDithering() const
{
    return m_nImageType == IMAGE_PNG;
}

// Dithering only selects a variant of a palette's filter; without a palette it has no effect.
CImageFile::Filter_t CImageFile::PaletteToFilter(Palette_t palette, bool dither) const
{
    switch (palette)
    {
    case PALETTE_1:
        return dither ? FILTER_1_DITHER : FILTER_1;
    case PALETTE_2:
        return dither ? FILTER_2_DITHER : FILTER_2;
    default:
        return FILTER_NONE;
    }
}
