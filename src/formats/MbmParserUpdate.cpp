// Rebuilding a multi-bitmap file from the BMP images of its bitmap properties.
#include "foundation/LittleEndian.h"
#include "formats/MbmParser.h"
#include "foundation/ImageFile.h"
#include "foundation/Texts.h"
#include "theme/MbmTheme.h"

#include <wx/arrstr.h>
#include <wx/debug.h>
#include <wx/log.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <new>

namespace
{
const unsigned long kTextMissingBitmaps = 496;

// Size in twips from pixels at the given resolution; 0 without a resolution.
uint32_t Twips(uint64_t pixels, int32_t pixelsPerMetre)
{
    // Zero would divide by zero below, and a negative value would turn into a huge one in the
    // unsigned cast.
    if (pixelsPerMetre <= 0)
        return 0;
    const uint64_t twips = pixels * 1440000 / 254 / static_cast<uint64_t>(pixelsPerMetre);
    return static_cast<uint32_t>(std::min<uint64_t>(twips, std::numeric_limits<int32_t>::max()));
}

// Mid grey and silver are written as the neighbouring greys (127, 127, 127) and (187, 187, 187).
uint32_t AdjustGrey(uint32_t colour)
{
    // Only the exact colour is replaced. In 16 bits this turns the word 0x8410 into 0x7BEF.
    if (colour == 0x808080)
        return 0x7F7F7F;
    if (colour == 0xC0C0C0)
        return 0xBBBBBB;
    return colour;
}
} // namespace

CMbmParser::SBmpInfo CMbmParser::SBmpInfo::Read(const unsigned char* bytes)
{
    // Offsets count from the information header, so the caller passes the file's data plus 14 and
    // guarantees 40 readable bytes. Signed fields are read as unsigned words and cast: a height
    // word of 0xFFFFFFF6 becomes -10, a top-down image of 10 rows.
    SBmpInfo info;
    info.headerSize = ReadLittleEndian32(bytes);
    info.width = static_cast<int32_t>(ReadLittleEndian32(bytes + 4));
    info.height = static_cast<int32_t>(ReadLittleEndian32(bytes + 8));
    info.planes = ReadLittleEndian16(bytes + 12);
    info.bitCount = ReadLittleEndian16(bytes + 14);
    info.compression = ReadLittleEndian32(bytes + 16);
    info.sizeImage = ReadLittleEndian32(bytes + 20);
    info.xPelsPerMeter = static_cast<int32_t>(ReadLittleEndian32(bytes + 24));
    info.yPelsPerMeter = static_cast<int32_t>(ReadLittleEndian32(bytes + 28));
    info.colorsUsed = static_cast<int32_t>(ReadLittleEndian32(bytes + 32));
    info.colorsImportant = static_cast<int32_t>(ReadLittleEndian32(bytes + 36));
    return info;
}

uint64_t CMbmParser::BmpRowSize(uint32_t bitCount, uint64_t width)
{
    // Kept apart from ByteWidth because the formats differ: five 24-bit pixels take 16 bytes in a
    // BMP row but 24 in a multi-bitmap row, and BMP has no 2-bit or 12-bit case here.
    switch (bitCount)
    {
    case 1:
        return (width + 31) / 32 * 4;
    case 4:
        return (width + 7) / 8 * 4;
    case 8:
        return (width + 3) / 4 * 4;
    case 16:
        return (width + 1) / 2 * 4;
    case 24:
        return (3 * width + 3) / 4 * 4;
    case 32:
        return 4 * width;
    default:
        return 0;
    }
}

// Works in stages: collect the bitmap properties, leave early when there is nothing to rebuild,
// convert every image into m_bitmaps, then assemble and import the file. The theme is changed only
// by the last stage, so a return before it keeps the old file.
wxString CMbmParser::UpdateMBM(int property, bool showMessages)
{
    const int count = m_pTheme->GetMaxMbmBmps(property);
    std::vector<int> bmpProperties;
    wxArrayString missing;
    for (int i = 0; i < count; ++i)
    {
        const int bmpProperty = m_pTheme->GetMbmBmpPrp(property, i);
        bmpProperties.push_back(bmpProperty);
        if (!m_pTheme->GetBmpFile(bmpProperty))
            missing.Add(m_pTheme->GetPropertyName(bmpProperty));
    }
    // A property whose bitmaps are all absent counts as unused and gives no message: of three
    // bitmaps, one missing is reported, three missing are not.
    if (count <= 0 || missing.size() == static_cast<size_t>(count))
        return wxString();
    // An incomplete set is never rebuilt, because LoadEpocBitmap demands as many bitmaps in the
    // file as the theme has properties for.
    if (!missing.empty())
        return showMessages ? MissingBitmapsMessage(property, missing) : wxString();
    // A file that unpacks to the very images its bitmaps hold is written back as it is: a rebuild would
    // drop its depths, compressions and sizes in twips though the user changed none of its pictures.
    if (UnpacksToItsBitmaps(property, bmpProperties))
        return wxString();

    m_bitmaps.clear();
    for (int bmpProperty : bmpProperties)
    {
        // Not null, since the missing bitmaps were ruled out above.
        const CImageFile* image = m_pTheme->GetBmpFile(bmpProperty);
        // ReadBmp keeps a pointer into the image's data and DoConvert reads through it, so the two
        // calls must stay paired, with the image unchanged in between.
        if (!ReadBmp(*image))
        {
            m_bitmaps.clear();
            return wxString::Format(
                wxS("The MBM file %s cannot be saved in theme:\n%s does not contain valid BMP "
                    "data."),
                m_pTheme->GetMbmFilename(property), image->GetName());
        }
        std::vector<unsigned char> bitmap;
        if (DoConvert(16, EColor, bitmap) != EMbmOk)
        {
            m_bitmaps.clear();
            return wxString();
        }
        m_bitmaps.push_back(std::move(bitmap));
    }

    std::vector<unsigned char> file;
    try
    {
        file = AssembleFile(m_bitmaps);
    }
    catch (const std::bad_alloc&)
    {
        m_bitmaps.clear();
        return wxString();
    }
    // The assembled file holds its own copy of the bitmaps, so these are released before the
    // import takes more memory.
    m_bitmaps.clear();
    CMemoryFile* mbm = m_pTheme->ImportMbmFile(m_pTheme->GetMbmFilename(property), file.data(),
                                               static_cast<unsigned long>(file.size()));
    m_pTheme->SetMbmFile(property, mbm);
    return wxString();
}

bool CMbmParser::UnpacksToItsBitmaps(int property, const std::vector<int>& bmpProperties)
{
    const CMemoryFile* file = m_pTheme->GetMbmFile(property);
    if (!file)
        return false;
    // A bitmap that does not read was reported when the file was opened; this look is silent.
    wxLogNull quiet;
    // Passed on as the theme's count, so a file with a different number of bitmaps fails on the
    // first load and counts as different.
    const int count = static_cast<int>(bmpProperties.size());
    const auto unpacksToItsImage = [&](int i)
    {
        // A bitmap that cannot be read makes the answer false, which leads UpdateMBM to rebuild
        // the file from the images.
        if (LoadEpocBitmap(file->GetData(), file->GetSize(), i, count) != EMbmOk)
            return false;
        const std::vector<unsigned char> unpacked = EpocToNormal();
        // Dereferenced without a test: the caller must make sure that every bitmap property holds
        // an image, as UpdateMBM does.
        const CImageFile& image = *m_pTheme->GetBmpFile(bmpProperties[i]);
        // The sizes must be compared first, because std::equal reads as many bytes from the image
        // as the unpacked BMP has.
        return image.GetSize() == unpacked.size() &&
               std::equal(unpacked.begin(), unpacked.end(), image.GetData());
    };
    bool same = true;
    try
    {
        // The first difference ends the loop, so later bitmaps are not decoded.
        for (int i = 0; i < count && same; ++i)
            same = unpacksToItsImage(i);
    }
    catch (const std::bad_alloc&)
    {
        // With too little memory to compare, the file is taken as different and a rebuild is
        // attempted.
        same = false;
    }
    // The decoded pixels go but m_header stays, so a new load is needed before GetPixel is used
    // again.
    m_data.clear();
    return same;
}

wxString CMbmParser::MissingBitmapsMessage(int property, const wxArrayString& missing) const
{
    // The loaded text serves as the format string, so its placeholder has to suit the single file
    // name passed here.
    wxString message =
        wxString::Format(GetTextString(kTextMissingBitmaps), m_pTheme->GetMbmFilename(property));
    for (const wxString& name : missing)
        message << '\n' << name;
    return message;
}

std::vector<unsigned char> CMbmParser::AssembleFile(const std::vector<std::vector<unsigned char>>& bitmaps)
{
    uint64_t bitmapBytes = 0;
    for (const std::vector<unsigned char>& bitmap : bitmaps)
        bitmapBytes += bitmap.size();
    // The table follows the last bitmap. Bitmaps of 100 and 60 bytes put it at 20 + 160 = 180, and
    // with the count and two offsets the file has 192 bytes.
    const uint64_t table = kFileHeaderSize + bitmapBytes;
    std::vector<unsigned char> file(table + 4 + 4 * bitmaps.size());

    // These four words are the ones LoadEpocBitmap compares, in the same order, and the fifth is
    // the table offset it follows.
    WriteLittleEndian32(&file[0], kUidDirectFileStore);
    WriteLittleEndian32(&file[4], kUidMultiBitmap);
    WriteLittleEndian32(&file[8], 0);
    WriteLittleEndian32(&file[12], kUidChecksum);
    WriteLittleEndian32(&file[16], static_cast<uint32_t>(table));
    WriteLittleEndian32(&file[table], static_cast<uint32_t>(bitmaps.size()));

    // Each bitmap starts where the previous one ends: the blocks of 100 and 60 bytes get the
    // offsets 20 and 120.
    uint64_t offset = kFileHeaderSize;
    for (size_t i = 0; i < bitmaps.size(); ++i)
    {
        std::copy(bitmaps[i].begin(), bitmaps[i].end(), file.begin() + offset);
        WriteLittleEndian32(&file[table + 4 + 4 * i], static_cast<uint32_t>(offset));
        offset += bitmaps[i].size();
    }
    return file;
}

bool CMbmParser::ReadBmp(const CMemoryFile& image)
{
    // The previous image is forgotten first, so after a failure m_pBmpPixels is null and
    // GetBmpPixel returns white.
    m_bmp = SBmpInfo();
    m_colorTable.clear();
    m_pBmpPixels = nullptr;
    m_nBmpRowSize = 0;

    const unsigned char* data = image.GetData();
    const uint64_t size = image.GetSize();
    // The size is tested before any byte is read, so an empty image is refused here. It also
    // covers the 14 + 40 bytes that SBmpInfo::Read needs.
    if (size < kBmpHeaderSize || data[0] != 'B' || data[1] != 'M')
        return false;
    const SBmpInfo info = SBmpInfo::Read(data + 14);
    // The colour table follows the information header, which may be longer than 40 bytes: a header
    // of 108 puts the table at 122. The 64-bit sum cannot wrap.
    const uint64_t tableStart = 14 + static_cast<uint64_t>(info.headerSize);
    if (info.headerSize < 40 || tableStart > size || info.compression != 0)
        return false;
    const uint64_t width = info.width > 0 ? static_cast<uint64_t>(info.width) : 0;
    // The height is widened before its sign is dropped, because the lowest 32-bit value has no
    // positive counterpart in 32 bits.
    const uint64_t height = std::llabs(static_cast<long long>(info.height));
    if (width == 0 || height == 0 || width * height > kMaxPixels)
        return false;

    // A negative count would become a huge one in the cast below.
    if (info.colorsUsed < 0)
        return false;
    uint64_t colours = static_cast<uint64_t>(info.colorsUsed);
    // A count of 0 stands for the full table of the depth, so a 4-bit image has 16 entries; 24-bit
    // and 32-bit images then have none.
    if (colours == 0 && info.bitCount != 24 && info.bitCount < 32)
        colours = uint64_t(1) << info.bitCount;
    // An entry takes 4 bytes, so 16 entries must find 64 bytes after tableStart. This check lets
    // the loop below read the entries without further tests.
    if (colours > 256 || tableStart + 4 * colours > size)
        return false;

    // The start of the pixels is taken from the file, so a gap after the headers is allowed, but
    // the rows must end within the file.
    const uint64_t pixelStart = ReadLittleEndian32(data + 10);
    const uint64_t rowSize = BmpRowSize(info.bitCount, width);
    if (pixelStart < tableStart || pixelStart + rowSize * height > size)
        return false;

    try
    {
        for (uint64_t i = 0; i < colours; ++i)
        {
            // Entries are stored as blue, green, red and an unused byte. They are kept as
            // 0x00RRGGBB and need no FromPalette on reading.
            const unsigned char* entry = data + tableStart + 4 * i;
            m_colorTable.push_back((entry[2] << 16) | (entry[1] << 8) | entry[0]);
        }
    }
    catch (const std::bad_alloc&)
    {
        m_colorTable.clear();
        return false;
    }
    // Set only after all checks have passed. m_pBmpPixels points into the image's own data, not
    // into a copy, so the image must outlive every GetBmpPixel call.
    m_bmp = info;
    m_pBmpPixels = data + pixelStart;
    m_nBmpRowSize = rowSize;
    return true;
}

uint32_t CMbmParser::GetBmpPixel(int x, int y) const
{
    if (!m_pBmpPixels)
        return 0xFFFFFF;
    // ReadBmp has limited the height, so its absolute value fits in an int.
    const int height = std::abs(m_bmp.height);
    x = WrapCoordinate(x, m_bmp.width);
    y = WrapCoordinate(y, height);
    // y counts from the top, while a positive height means rows stored bottom-up: with 10 rows, y
    // = 0 is stored row 9.
    const int row = m_bmp.height < 0 ? y : height - 1 - y;
    const unsigned char* line = m_pBmpPixels + row * m_nBmpRowSize;
    // An image may declare fewer colours than its depth can index; an index beyond the table reads
    // as black.
    const auto entry = [this](unsigned index) -> uint32_t
    { return index < m_colorTable.size() ? m_colorTable[index] : 0; };

    uint32_t colour;
    switch (m_bmp.bitCount)
    {
    case 1:
        // BMP keeps the leftmost pixel in the highest bit, the reverse of GetPixel: x = 9 is bit 6
        // of byte 1. Likewise the 4-bit case takes the high half first.
        colour = entry((line[x / 8] >> (7 - x % 8)) & 1);
        break;
    case 4:
        colour = entry(x % 2 == 0 ? line[x / 2] >> 4 : line[x / 2] & 0x0F);
        break;
    case 8:
        colour = entry(line[x]);
        break;
    case 16:
    {
        // Five bits per channel with the top bit ignored, unlike the 5-6-5 words that DoConvert
        // writes: 0x7C00 is full red.
        const uint32_t word = ReadLittleEndian16(line + 2 * x);
        colour = (((word >> 10) & 0x1F) * 255 / 31 << 16) | (((word >> 5) & 0x1F) * 255 / 31 << 8) |
                 ((word & 0x1F) * 255 / 31);
        break;
    }
    case 24:
        colour = (line[3 * x + 2] << 16) | (line[3 * x + 1] << 8) | line[3 * x];
        break;
    case 32:
        colour = ReadLittleEndian32(line + 4 * x) & 0xFFFFFF;
        break;
    default:
        colour = 0xFFFFFF;
        break;
    }
    return AdjustGrey(colour);
}

int CMbmParser::DoConvert(int bitsPerPixel, TBitmapColor colour, std::vector<unsigned char>& out)
{
    // Any other depth triggers the wxWidgets check and returns EMbmUnsupported, leaving out
    // untouched.
    wxCHECK_MSG(bitsPerPixel == 16, EMbmUnsupported, "bitmaps are rebuilt with 16 bits per pixel only");
    const uint64_t width = static_cast<uint64_t>(m_bmp.width);
    const uint64_t height = std::llabs(static_cast<long long>(m_bmp.height));
    const uint64_t byteWidth = ByteWidth(16, width);

    SEpocBitmapHeader header;
    // For 5 x 3 pixels a row takes 12 bytes, so the block has 36 + 40 = 76 bytes. The pixel limit
    // in ReadBmp keeps the sum within 32 bits.
    header.bitmapSize = static_cast<uint32_t>(byteWidth * height + SEpocBitmapHeader::kSize);
    header.headerSize = SEpocBitmapHeader::kSize;
    header.width = static_cast<uint32_t>(width);
    header.height = static_cast<uint32_t>(height);
    header.twipsWidth = Twips(width, m_bmp.xPelsPerMeter);
    header.twipsHeight = Twips(height, m_bmp.yPelsPerMeter);
    header.bitsPerPixel = static_cast<uint32_t>(bitsPerPixel);
    // The palette entries and the compression keep their initial 0, which marks the data as
    // uncompressed.
    header.color = colour;
    try
    {
        // The fill remains visible in the padding: rows of odd width end in two bytes of 0xFF.
        out.assign(header.bitmapSize, 0xFF);
    }
    catch (const std::bad_alloc&)
    {
        out.clear();
        return EMbmNoMemory;
    }
    header.Write(out.data());

    for (uint64_t y = 0; y < height; ++y)
    {
        // Rows are stored from the top, the same direction in which GetBmpPixel counts y, so no
        // flip is needed.
        unsigned char* row = out.data() + SEpocBitmapHeader::kSize + y * byteWidth;
        for (uint64_t x = 0; x < width; ++x)
        {
            const uint32_t pixel = GetBmpPixel(static_cast<int>(x), static_cast<int>(y));
            const uint32_t red = (pixel >> 16) & 0xFF;
            const uint32_t green = (pixel >> 8) & 0xFF;
            const uint32_t blue = pixel & 0xFF;
            // The low bits of each channel are dropped: 0xBBBBBB becomes 23, 46, 23, the word
            // 0xBDD7, which GetPixel reads back as 189, 186, 189. An unpacked rebuild can
            // therefore differ slightly from the image it came from.
            WriteLittleEndian16(
                row + 2 * x, static_cast<uint16_t>(((red >> 3) << 11) | ((green >> 2) << 5) | (blue >> 3)));
        }
    }
    return EMbmOk;
}
