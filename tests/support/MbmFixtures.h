#pragma once

#include "foundation/ImageFile.h"
#include "support/LittleEndianBytes.h"
#include "support/LogCapture.h"
#include "theme/MbmTheme.h"

#include <wx/log.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One bitmap of a multi-bitmap file: its header fields and the bytes behind the header.
struct MbmBitmap
{
    MbmBitmap(uint32_t width, uint32_t height, uint32_t bitsPerPixel, uint32_t color, uint32_t compression,
              std::string data)
        : width(width), height(height), bitsPerPixel(bitsPerPixel), color(color), compression(compression),
          data(std::move(data))
    {
    }

    uint32_t width;
    uint32_t height;
    uint32_t bitsPerPixel;
    uint32_t color;
    uint32_t compression;
    std::string data;
    uint32_t twipsWidth = 0;
    uint32_t twipsHeight = 0;

    // Header and data; the size field counts both.
    std::string Bytes() const;
};

// A multi-bitmap file: the four UIDs, the table offset, the bitmaps in order and the table.
std::string MbmFile(const std::vector<MbmBitmap>& bitmaps);

// A Windows BMP file. The rows are given as stored, padding included.
struct BmpImage
{
    BmpImage(int32_t width, int32_t height, uint16_t bitCount, std::vector<uint32_t> palette,
             std::string rows)
        : width(width), height(height), bitCount(bitCount), palette(std::move(palette)), rows(std::move(rows))
    {
    }

    int32_t width;
    int32_t height; // negative: rows stored top-down
    uint16_t bitCount;
    std::vector<uint32_t> palette; // 0x00RRGGBB
    std::string rows;
    uint32_t headerSize = 40;
    static const int32_t kPaletteSize = INT32_MIN;
    int32_t colorsUsed = kPaletteSize; // the colours-used field
    uint32_t compression = 0;
    int32_t pixelsPerMetre = 2835;
    std::string gap; // bytes between the colour table and the pixels

    std::string Bytes() const;
};

std::string BytesOf(const CMemoryFile& file);

// A theme with one multi-bitmap property (index 0, file "skin.mbm") listing the bitmap properties 1 to n
// (display names "Bitmap 1" ..., file names "bitmap1" ...). It owns every file, as the format object does,
// and unpacks a file set on the multi-bitmap property at once, as the theme does.
class FakeMbmTheme : public CMbmTheme
{
public:
    explicit FakeMbmTheme(int bitmaps) : m_nBitmaps(bitmaps), m_bmps(bitmaps, nullptr) {}

    int GetMaxMbmBmps(int) const override { return m_nBitmaps; }
    int GetMbmBmpPrp(int, int n) const override { return n >= 0 && n < 5 ? n + 1 : -1; }
    const CMemoryFile* GetMbmFile(int) const override { return m_pMbm; }
    wxString GetMbmFilename(int) const override { return "skin.mbm"; }
    void SetMbmFile(int property, const CMemoryFile* file) override;
    const CImageFile* GetBmpFile(int property) const override { return m_bmps.at(property - 1); }
    wxString GetBmpFilename(int property) const override { return wxString::Format("bitmap%d", property); }
    void SetBmpFile(int property, const CImageFile* image) override { m_bmps.at(property - 1) = image; }
    wxString GetPropertyName(int property) const override { return wxString::Format("Bitmap %d", property); }
    CImageFile* ImportBmpFile(const CMemoryFile& file, const wxSize& size) override;
    CMemoryFile* ImportMbmFile(const wxString& name, const unsigned char* data, unsigned long size) override;

    // Imports the bytes and sets them on the multi-bitmap property, which unpacks them.
    void SetMbmBytes(const std::string& bytes);
    // Imports the bytes as an image and sets it on bitmap n (0-based).
    void SetBmpBytes(int n, const std::string& bytes, const wxString& name = "picture.bmp");
    const CImageFile* Bmp(int n) const { return m_bmps.at(n); }
    const CMemoryFile* Mbm() const { return m_pMbm; }

private:
    int m_nBitmaps;
    const CMemoryFile* m_pMbm = nullptr;
    std::vector<const CImageFile*> m_bmps;
    std::vector<std::unique_ptr<CMemoryFile>> m_mbmFiles;
    std::vector<std::unique_ptr<CImageFile>> m_images;
};

