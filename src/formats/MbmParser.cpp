/*
 * Unpacks the bitmaps of a multi-bitmap file into 24-bit BMP images. ExtractMbm lets
 * LoadEpocBitmap check the file and find one bitmap, which DoLoadFile expands into plain rows;
 * EpocToNormal then builds the BMP by asking GetPixel for one pixel after another. These steps
 * share m_header and m_data, which describe a single bitmap, so a load must have succeeded before
 * pixels are read, and the next load discards the previous bitmap.
 */
#include "formats/MbmParser.h"

#include "foundation/LittleEndian.h"
#include "foundation/ImageFile.h"
#include "theme/MbmTheme.h"

#include <wx/gdicmn.h>
#include <wx/log.h>

#include <algorithm>
#include <new>

namespace
{
uint32_t Grey(uint32_t level)
{
    return (level << 16) | (level << 8) | level;
}

// A file's bitmaps together may declare no more pixels than this many for each byte of the file (as many as
// uncompressed 1-bit bitmaps hold), or than one bitmap of the largest size: unpacking takes time for every
// pixel, however few bytes of runs stand for them.
const uint64_t kPixelsPerFileByte = 8;

// A palette word 0x00BBGGRR as 0x00RRGGBB.
uint32_t FromPalette(uint32_t bgr)
{
    // Red moves from the lowest byte to the third: 0x000000FF becomes 0x00FF0000.
    return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}
} // namespace

CMbmParser::SEpocBitmapHeader CMbmParser::SEpocBitmapHeader::Read(const unsigned char* bytes)
{
    SEpocBitmapHeader header;
    // The pointers stand in the order of the words in the file, which Write must repeat exactly.
    uint32_t* fields[] = {&header.bitmapSize,     &header.headerSize,  &header.width,        &header.height,
                          &header.twipsWidth,     &header.twipsHeight, &header.bitsPerPixel, &header.color,
                          &header.paletteEntries, &header.compression};
    for (uint32_t* field : fields)
    {
        *field = ReadLittleEndian32(bytes);
        bytes += 4;
    }
    return header;
}

void CMbmParser::SEpocBitmapHeader::Write(unsigned char* bytes) const
{
    const uint32_t fields[] = {bitmapSize,  headerSize,   width, height,         twipsWidth,
                               twipsHeight, bitsPerPixel, color, paletteEntries, compression};
    for (uint32_t field : fields)
    {
        WriteLittleEndian32(bytes, field);
        bytes += 4;
    }
}

CMbmParser::CMbmParser(CMbmTheme* theme) : m_pTheme(theme)
{
}

int CMbmParser::WrapCoordinate(int value, int size)
{
    // The remainder takes the sign of value, so -1 with size 10 gives -1 and is lifted to 9. A
    // size of 0 would divide by zero, which callers must rule out.
    const int rest = value % size;
    return rest < 0 ? rest + size : rest;
}

uint64_t CMbmParser::ByteWidth(uint32_t bitsPerPixel, uint64_t width)
{
    switch (bitsPerPixel)
    {
    case 1:
        return (width + 31) / 32 * 4;
    case 2:
        return (width + 15) / 16 * 4;
    case 4:
        return (width + 7) / 8 * 4;
    case 8:
        return (width + 3) / 4 * 4;
    case 12:
    // A 12-bit pixel occupies a whole 16-bit word, just as DecodeTwelveBit writes it, so both
    // depths share one row width.
    case 16:
        return (width + 1) / 2 * 4;
    case 24:
        // 24-bit rows are padded to multiples of 12 bytes, not 4: five pixels take 15 bytes and
        // fill 24.
        return (3 * width + 11) / 12 * 12;
    case 32:
        return 4 * width;
    default:
        return 0;
    }
}

void CMbmParser::ExtractMbm(int property)
{
    const int count = m_pTheme->GetMaxMbmBmps(property);
    for (int i = 0; i < count; ++i)
    {
        // The file is fetched anew in each round, so no pointer to it is kept across the
        // SetBmpFile call below.
        const CMemoryFile* file = m_pTheme->GetMbmFile(property);
        if (!file)
            return;
        if (LoadEpocBitmap(file->GetData(), file->GetSize(), i, count) != EMbmOk)
            continue;
        const int bmpProperty = m_pTheme->GetMbmBmpPrp(property, i);
        try
        {
            CMemoryFile bmp(m_pTheme->GetBmpFilename(bmpProperty) + ".bmp", nullptr, 0);
            const std::vector<unsigned char> normal = EpocToNormal();
            bmp.SetData(normal.data(), static_cast<unsigned long>(normal.size()));
            // The decoded pixels are released before the import needs memory of its own. m_header
            // still describes them, so GetPixel must not be called again until the next load.
            m_data.clear();
            m_pTheme->SetBmpFile(bmpProperty, m_pTheme->ImportBmpFile(bmp, wxDefaultSize));
        }
        catch (const std::bad_alloc&)
        {
            // Bitmaps imported in earlier rounds stay in the theme; the remaining ones are not
            // tried.
            break;
        }
    }
    m_data.clear();
}

int CMbmParser::LoadEpocBitmap(const unsigned char* file, unsigned long size, int index, int themeCount)
{
    // Clearing first means that a failed check leaves no bitmap behind, and GetPixel then returns
    // 0.
    m_header = SEpocBitmapHeader();
    m_data.clear();
    if (size < kFileHeaderSize)
    {
        wxLogError("CMbmParser::LoadEpocBitmap: File too short %lu\n", size);
        return EMbmWrongFile;
    }
    const struct
    {
        uint32_t expected;
        const char* format;
    } uids[] = {
        {kUidDirectFileStore, "CMbmParser::LoadEpocBitmap: Wrong filestore %i\n"},
        {kUidMultiBitmap, "CMbmParser::LoadEpocBitmap: Wrong filesype %i\n"},
        {0, "CMbmParser::LoadEpocBitmap: No zero %i\n"},
        {kUidChecksum, "CMbmParser::LoadEpocBitmap: Wrong checksum %i\n"},
    };
    // The first word that differs ends the check, and its message shows the value found.
    for (int i = 0; i < 4; ++i)
    {
        const uint32_t found = ReadLittleEndian32(file + 4 * i);
        if (found != uids[i].expected)
        {
            wxLogError(uids[i].format, static_cast<int>(found));
            return EMbmWrongFile;
        }
    }

    // Held in 64 bits so that adding to it cannot wrap: 0xFFFFFFFE + 4 stays above any 32-bit size
    // instead of becoming 2.
    const uint64_t table = ReadLittleEndian32(file + 16);
    if (table + 4 > size)
    {
        wxLogError("CMbmParser::LoadEpocBitmap: Bitmap table outside the file %i\n", static_cast<int>(table));
        return EMbmWrongFile;
    }
    const uint32_t fileCount = ReadLittleEndian32(file + table);
    // The sign is tested before the cast, because -1 would otherwise equal a file count of
    // 0xFFFFFFFF.
    if (themeCount < 0 || fileCount != static_cast<uint32_t>(themeCount))
    {
        wxLogError("CMbmParser::LoadEpocBitmap: Wrong amount of BMP files (theme: %i file: %i)\n", themeCount,
                   static_cast<int>(fileCount));
        return EMbmWrongFile;
    }
    if (index < 0 || index >= themeCount)
    {
        wxLogError("CMbmParser::LoadEpocBitmap: Out of range! idx: %i (theme: %i file: %i)\n", index,
                   themeCount, themeCount);
        return EMbmOutOfRange;
    }
    // The count is followed by one 4-byte offset per bitmap, so three bitmaps need 16 bytes from
    // table on. DeclaredPixels and the read of the offset below rely on this check.
    if (table + 4 + 4 * static_cast<uint64_t>(fileCount) > size)
    {
        wxLogError("CMbmParser::LoadEpocBitmap: Bitmap table outside the file %i\n", static_cast<int>(table));
        return EMbmWrongFile;
    }

    // The larger of the two limits applies. A file of 1,000,000 bytes would earn 8,000,000 pixels
    // and so gets kMaxPixels (16,777,216), while one of 4,000,000 bytes may declare 32,000,000.
    if (DeclaredPixels(file, size, table, fileCount) > std::max(uint64_t(kMaxPixels), kPixelsPerFileByte * size))
    {
        wxLogError("CMbmParser::LoadEpocBitmap: Bitmaps too large for a file of %lu bytes\n", size);
        return EMbmCorrupt;
    }

    // Offsets count from the start of the file. One equal to size passes here, but leaves 0 bytes
    // available and fails in DoLoadFile.
    const uint32_t offset = ReadLittleEndian32(file + table + 4 + 4 * index);
    if (offset > size)
        return EMbmCorrupt;
    return DoLoadFile(file + offset, size - offset);
}

uint64_t CMbmParser::DeclaredPixels(const unsigned char* file, unsigned long size, uint64_t table, uint32_t count)
{
    // The sum cannot overflow: fewer than 2^32 bitmaps add at most 2^24 + 1 pixels each.
    uint64_t pixels = 0;
    for (uint32_t i = 0; i < count; ++i)
    {
        const uint64_t offset = ReadLittleEndian32(file + table + 4 + 4 * i);
        // The first test must precede the subtraction, which would wrap for an offset beyond the
        // end.
        if (offset > size || size - offset < SEpocBitmapHeader::kSize)
            continue;
        const SEpocBitmapHeader header = SEpocBitmapHeader::Read(file + offset);
        // A bitmap larger than any accepted counts as one just too large: it is refused on its own.
        pixels += std::min<uint64_t>(uint64_t(header.width) * header.height, kMaxPixels + 1);
    }
    return pixels;
}

int CMbmParser::DoLoadFile(const unsigned char* bitmap, unsigned long available)
{
    m_header = SEpocBitmapHeader();
    m_data.clear();
    if (available < SEpocBitmapHeader::kSize)
        return EMbmCorrupt;
    // Decoding works on this local copy; the member takes it only once everything has succeeded.
    SEpocBitmapHeader header = SEpocBitmapHeader::Read(bitmap);

    const uint64_t bitmapSize = header.bitmapSize;
    const uint64_t headerSize = header.headerSize;
    // The second test keeps bitmapSize - headerSize from wrapping. With a bitmapSize of 140 and a
    // headerSize of 40 there are 100 bytes of pixel data, and 140 bytes must be available.
    if (headerSize < SEpocBitmapHeader::kSize || bitmapSize < headerSize ||
        SEpocBitmapHeader::kSize + (bitmapSize - headerSize) > available)
        return EMbmCorrupt;
    const uint64_t width = header.width;
    const uint64_t height = header.height;
    // The product is formed in 64 bits and cannot wrap. With both sides at least 1, the limit also
    // keeps each below the range of int, to which GetPixel and EpocToNormal cast them.
    if (width == 0 || height == 0 || width * height > kMaxPixels)
        return EMbmCorrupt;

    const unsigned char* in = bitmap + SEpocBitmapHeader::kSize;
    const uint64_t inLength = bitmapSize - headerSize;
    // A depth the codec does not know reads as black, but its rows count as wide as the narrowest depth's,
    // so that no header claims more pixels than its data covers.
    const uint64_t rowBytes = std::max(ByteWidth(header.bitsPerPixel, width), ByteWidth(1, width));
    // For 10 x 4 pixels of 8 bits a row takes 12 bytes and the bitmap 48.
    const uint64_t outLength = rowBytes * height;
    try
    {
        if (header.compression == EMbmNoCompression)
        {
            // Surplus data is accepted and kept; GetPixel finds rows by their width and never
            // reaches it.
            if (inLength < outLength)
                return EMbmCorrupt;
            m_data.assign(in, in + inLength);
        }
        else
        {
            // Compression is unsigned and 0 was handled above, so this leaves just the values 1 to
            // 4 for the cast to int below.
            if (header.compression > EMbmTwentyFourBitRLE)
                return EMbmUnsupported;
            // Checked before the buffer is taken: 100 bytes of input can justify at most 12,800
            // bytes of output.
            if (outLength > kMbmMaxExpansion * inLength)
                return EMbmCorrupt;
            std::vector<unsigned char> out(outLength, 0xFF);
            const int result =
                DecompressMbmData(static_cast<int>(header.compression), in, inLength, out.data(), outLength);
            if (result != EMbmOk)
                return result;
            m_data = std::move(out);
            // The header must now describe the decoded data: with a 40-byte header and 48 bytes of
            // rows the size becomes 88.
            header.bitmapSize = static_cast<uint32_t>(headerSize + outLength);
            header.compression = EMbmNoCompression;
        }
    }
    catch (const std::bad_alloc&)
    {
        m_data.clear();
        return EMbmNoMemory;
    }
    m_header = header;
    return EMbmOk;
}

uint32_t CMbmParser::GetPixel(int x, int y) const
{
    // Without a loaded bitmap the wrapping below would divide by zero.
    if (m_header.width == 0 || m_header.height == 0)
        return 0;
    x = WrapCoordinate(x, static_cast<int>(m_header.width));
    y = WrapCoordinate(y, static_cast<int>(m_header.height));
    // For an unknown depth the row width is 0, and the switch returns black without reading the
    // row.
    const unsigned char* row = m_data.data() + y * ByteWidth(m_header.bitsPerPixel, m_header.width);
    const bool colour = m_header.color == EColor;
    switch (m_header.bitsPerPixel)
    {
    case 1:
        // The leftmost pixel sits in the lowest bit: x = 9 is bit 1 of byte 1. The 2-bit and 4-bit
        // depths also start from the low end.
        return (row[x / 8] >> (x % 8)) & 1 ? 0xFFFFFF : 0;
    case 2:
        // The factor 85 spreads 0 to 3 over 0 to 255, as 17 does for 0 to 15 below.
        return Grey(((row[x / 4] >> (2 * (x % 4))) & 3) * 85);
    case 4:
    {
        const uint32_t value = (row[x / 2] >> (4 * (x % 2))) & 0x0F;
        return colour ? FromPalette(color16array[value]) : Grey(value * 17);
    }
    case 8:
        return colour ? FromPalette(color256array[row[x]]) : Grey(row[x]);
    case 12:
    {
        const uint32_t word = ReadLittleEndian16(row + 2 * x);
        // Four bits each of red, green and blue: 0x0F80 gives red 255, green 136 and blue 0.
        return (((word >> 8) & 0x0F) * 17 << 16) | (((word >> 4) & 0x0F) * 17 << 8) | ((word & 0x0F) * 17);
    }
    case 16:
    {
        const uint32_t word = ReadLittleEndian16(row + 2 * x);
        // Five bits of red, six of green, five of blue, scaled with rounding down: a red of 16
        // becomes 16 * 255 / 31 = 131.
        return ((word >> 11) * 255 / 31 << 16) | (((word >> 5) & 0x3F) * 255 / 63 << 8) |
               ((word & 0x1F) * 255 / 31);
    }
    case 24:
        return (row[3 * x + 2] << 16) | (row[3 * x + 1] << 8) | row[3 * x];
    case 32:
        return ReadLittleEndian32(row + 4 * x) & 0xFFFFFF;
    default:
        return 0;
    }
}

std::vector<unsigned char> CMbmParser::EpocToNormal() const
{
    const int width = static_cast<int>(m_header.width);
    const int height = static_cast<int>(m_header.height);
    // BMP rows are padded to 4 bytes, so five pixels take 16 bytes here, unlike the 24 of
    // ByteWidth.
    const size_t rowSize = (3 * static_cast<size_t>(width) + 3) / 4 * 4;
    // Row padding keeps the value 0xFF. UnpacksToItsBitmaps compares whole files, padding
    // included, so the fill must stay the same for equal pictures to match.
    std::vector<unsigned char> bmp(kBmpHeaderSize + rowSize * height, 0xFF);

    std::fill(bmp.begin(), bmp.begin() + kBmpHeaderSize, 0);
    bmp[0] = 'B';
    bmp[1] = 'M';
    WriteLittleEndian32(&bmp[2], static_cast<uint32_t>(bmp.size()));
    // The pixels start after the 14-byte file header and the 40-byte information header.
    WriteLittleEndian32(&bmp[10], kBmpHeaderSize);
    WriteLittleEndian32(&bmp[14], 40);
    WriteLittleEndian32(&bmp[18], static_cast<uint32_t>(width));
    WriteLittleEndian32(&bmp[22], static_cast<uint32_t>(height));
    WriteLittleEndian16(&bmp[26], 1);
    WriteLittleEndian16(&bmp[28], 24);

    for (int y = 0; y < height; ++y)
    {
        // A positive height in the header means rows stored bottom-up, so with 10 rows the top one
        // goes to row 9.
        unsigned char* row = &bmp[kBmpHeaderSize + (height - 1 - y) * rowSize];
        for (int x = 0; x < width; ++x)
        {
            const uint32_t colour = GetPixel(x, y);
            row[3 * x] = static_cast<unsigned char>(colour);
            row[3 * x + 1] = static_cast<unsigned char>(colour >> 8);
            row[3 * x + 2] = static_cast<unsigned char>(colour >> 16);
        }
    }
    return bmp;
}
