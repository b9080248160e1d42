#pragma once

#include "foundation/MemoryFile.h"

class wxSize;

// An image file of a theme: a memory file that knows its image type.
class CImageFile : public CMemoryFile
{
public:
    enum ImageType
    {
        IMAGE_NONE = 0,
        IMAGE_RASTER = 1, // another raster the toolkit decodes (BMP, TIFF)
        IMAGE_GIF = 2,
        IMAGE_ANIMATED_GIF = 3,
        IMAGE_SVG = 4, // also compressed SVG (".svgz")
        IMAGE_FLASH = 5,
        IMAGE_PNG = 6,
        IMAGE_JPEG = 7,
    };
    enum Palette_t { PALETTE_NONE = 0, PALETTE_1 = 1, PALETTE_2 = 2 };
    enum Filter_t { FILTER_NONE = 0, FILTER_1 = 1, FILTER_1_DITHER = 2, FILTER_2 = 3, FILTER_2_DITHER = 4 };

    CImageFile() = default;
    // A copy of the bytes under that name; the type is not detected yet.
    CImageFile(const wxString& name, const unsigned char* data, unsigned long size);
    // Shares the bytes; copies name, type and the marks.
    CImageFile(const CImageFile& other);
    CImageFile& operator=(const CImageFile& other);

    // Takes over the file's bytes (shared) and name with the extension lower-cased, and detects the type:
    // GIF, animated GIF, PNG, JPEG, BMP and TIFF by content; SVG, ".svgz" and Flash by extension.
    // False when the content is no image it knows. The size and the int do not matter.
    bool Load(const CMemoryFile& file, const wxSize& size, int flags);

    ImageType GetImageType() const { return m_nImageType; }
    bool FormatSupportsAnimation() const;
    bool ImageTypeSupportsDithering() const;
    Filter_t PaletteToFilter(Palette_t palette, bool dither) const;
    // Colour filters are applied elsewhere; this changes nothing.
    void ApplyFilter(Filter_t) {}
    // There is no alternative buffer: always -1.
    long GetAltBufferSize(Filter_t) const { return -1; }

    // Whether colour reduction of this image dithers.
    bool m_bDither = false;
    // Set on the images a style set generates.
    bool m_bFromStyle = false;
    // Set on a picture that a reader took byte for byte from the theme file it read: a writer that encodes
    // its pictures may store such a one unchanged, so that saving what was opened loses nothing.
    bool m_bReadFromTheme = false;

private:
    ImageType m_nImageType = IMAGE_NONE;
};

// The image type that the bytes and file name show, as CImageFile::Load detects it.
CImageFile::ImageType DetectImageType(const unsigned char* data, unsigned long size, const wxString& name);
