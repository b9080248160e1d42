#pragma once

#include "formats/MbmCompression.h"

#include <wx/string.h>

#include <array>
#include <cstdint>
#include <vector>

class CMbmTheme;
class CMemoryFile;
class wxArrayString;

// Converts between the Symbian multi-bitmap files of ".utz" themes and the Windows BMP images of their
// bitmap properties: every bitmap of a file unpacks to a 24-bit BMP, and a complete set of BMP images that
// the user changed rebuilds the file as uncompressed 16-bit colour bitmaps. One object serves one operation
// on one theme.
class CMbmParser
{
public:
    enum TBitmapColor
    {
        EGreyLevels = 0,
        EColor = 1,
    };

    // The header in front of every bitmap of a multi-bitmap file: ten little-endian words.
    struct SEpocBitmapHeader
    {
        static const unsigned kSize = 40;

        uint32_t bitmapSize = 0; // header included
        uint32_t headerSize = 0;
        uint32_t width = 0;
        uint32_t height = 0;
        uint32_t twipsWidth = 0;
        uint32_t twipsHeight = 0;
        uint32_t bitsPerPixel = 0;
        uint32_t color = 0; // TBitmapColor
        uint32_t paletteEntries = 0;
        uint32_t compression = 0; // TMbmCompression

        static SEpocBitmapHeader Read(const unsigned char* bytes);
        void Write(unsigned char* bytes) const;
    };

    // The information header of a Windows BMP file, the fields from file offset 14 to 53.
    struct SBmpInfo
    {
        uint32_t headerSize = 0;
        int32_t width = 0;
        int32_t height = 0; // negative: rows stored top-down
        uint16_t planes = 0;
        uint16_t bitCount = 0;
        uint32_t compression = 0;
        uint32_t sizeImage = 0;
        int32_t xPelsPerMeter = 0;
        int32_t yPelsPerMeter = 0;
        int32_t colorsUsed = 0;
        int32_t colorsImportant = 0;

        static SBmpInfo Read(const unsigned char* bytes);
    };

    // The Symbian 16- and 256-colour palettes as 0x00BBGGRR words.
    static const std::array<uint32_t, 16> color16array;
    static const std::array<uint32_t, 256> color256array;

    // Bitmaps larger than this many pixels are refused on reading and on rebuilding.
    static const uint64_t kMaxPixels = 4096 * 4096;

    explicit CMbmParser(CMbmTheme* theme);
    virtual ~CMbmParser() = default;

    // Unpacks the file of the multi-bitmap property into its bitmap properties as 24-bit BMP images.
    // A bitmap that cannot be read is logged and skipped: its property keeps what it had.
    void ExtractMbm(int property);
    // Rebuilds the file of the multi-bitmap property from the BMP images of its bitmap properties and has
    // the theme take (and unpack) it; a file that unpacks to those very images stays as it is. Returns what
    // the user is to be told, empty for nothing: the missing bitmaps (only when showMessages is set) or the
    // image that holds no valid BMP (always).
    wxString UpdateMBM(int property, bool showMessages);

    // Checks the file's header and its bitmap table, whose count must equal themeCount, and the pixels its
    // bitmaps declare together against the file's size, and reads bitmap index into the working header and
    // the decoded data. Returns a TMbmResult.
    int LoadEpocBitmap(const unsigned char* file, unsigned long size, int index, int themeCount);
    // Reads the bitmap whose header starts at bitmap, with available bytes up to the end of the file,
    // and decompresses it. Returns a TMbmResult.
    int DoLoadFile(const unsigned char* bitmap, unsigned long available);
    // The bitmap read last, as a 24-bit Windows BMP file.
    std::vector<unsigned char> EpocToNormal() const;
    // A pixel of the bitmap read last, 0x00RRGGBB; the coordinates wrap around the bitmap's size.
    uint32_t GetPixel(int x, int y) const;
    // The header of the bitmap read last, as it is after decompression.
    const SEpocBitmapHeader& GetHeader() const { return m_header; }

    // Takes the BMP image to convert; false when it is no uncompressed BMP that can be read whole.
    bool ReadBmp(const CMemoryFile& image);
    // Builds an uncompressed bitmap, header and pixels in one block, from the BMP image taken last.
    // Rebuilding writes 16 bits per pixel only; other depths are refused. Returns 0, or 1 when memory runs
    // out.
    int DoConvert(int bitsPerPixel, TBitmapColor colour, std::vector<unsigned char>& out);
    // A pixel of the BMP image taken last, 0x00RRGGBB, y counted from the top; the coordinates wrap.
    uint32_t GetBmpPixel(int x, int y) const;

    // A multi-bitmap file: header, the bitmaps (as DoConvert builds them) in order, the bitmap table.
    static std::vector<unsigned char> AssembleFile(const std::vector<std::vector<unsigned char>>& bitmaps);

private:
    static const uint32_t kUidDirectFileStore = 0x10000037;
    static const uint32_t kUidMultiBitmap = 0x10000042;
    static const uint32_t kUidChecksum = 0x47396439;
    static const unsigned kFileHeaderSize = 20;
    static const unsigned kBmpHeaderSize = 54;

    // Bytes in a row of a multi-bitmap bitmap; 0 for depths it does not know.
    static uint64_t ByteWidth(uint32_t bitsPerPixel, uint64_t width);
    // Bytes in a row of a Windows BMP; 0 for depths it does not know.
    static uint64_t BmpRowSize(uint32_t bitCount, uint64_t width);
    // The pixels that the headers of the table's bitmaps declare together; bitmaps outside the file count 0.
    static uint64_t DeclaredPixels(const unsigned char* file, unsigned long size, uint64_t table, uint32_t count);
    // value modulo size, never negative.
    static int WrapCoordinate(int value, int size);

    // Whether every bitmap of the property's file reads and unpacks to the bytes of the BMP image that its
    // bitmap property holds.
    bool UnpacksToItsBitmaps(int property, const std::vector<int>& bmpProperties);
    wxString MissingBitmapsMessage(int property, const wxArrayString& missing) const;

    CMbmTheme* m_pTheme;
    SEpocBitmapHeader m_header; // as decompression leaves it
    std::vector<std::vector<unsigned char>> m_bitmaps;
    SBmpInfo m_bmp;
    std::vector<uint32_t> m_colorTable; // 0x00RRGGBB
    const unsigned char* m_pBmpPixels = nullptr;
    uint64_t m_nBmpRowSize = 0;
    std::vector<unsigned char> m_data;
};
