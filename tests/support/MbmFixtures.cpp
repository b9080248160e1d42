/*
 * Writes multi-bitmap and BMP files byte by byte and feeds them to the real parser and image
 * loader through a fake theme. The Bytes methods and MbmFile compute sizes and offsets from the
 * parts given, but header fields are written as set, even when they contradict the data.
 * FakeMbmTheme keeps the imported files and images in its own lists, so the raw pointers it hands
 * out stay valid as long as it lives.
 */
#include "support/MbmFixtures.h"

#include "formats/MbmParser.h"
#include "foundation/ImageFile.h"

#include <wx/gdicmn.h>

std::string Le32(uint32_t value)
{
    std::string bytes;
    // Lowest byte first: 0x10000037 becomes 37 00 00 10.
    for (int i = 0; i < 4; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

std::string Le16(uint16_t value)
{
    return std::string{static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

std::string MbmBitmap::Bytes() const
{
    return Le32(static_cast<uint32_t>(40 + data.size())) + Le32(40) + Le32(width) + Le32(height) +
           Le32(twipsWidth) + Le32(twipsHeight) + Le32(bitsPerPixel) + Le32(color) + Le32(0) +
           Le32(compression) + data;
}

std::string MbmFile(const std::vector<MbmBitmap>& bitmaps)
{
    std::string body;
    std::string table = Le32(static_cast<uint32_t>(bitmaps.size()));
    for (const MbmBitmap& bitmap : bitmaps)
    {
        // Offsets count from the start of the file, whose header is five words, 20 bytes. If the
        // first bitmap has 6 data bytes, it starts at 20 and the second at 20 + 46 = 66.
        table += Le32(static_cast<uint32_t>(20 + body.size()));
        body += bitmap.Bytes();
    }
    return Le32(0x10000037) + Le32(0x10000042) + Le32(0) + Le32(0x47396439) +
           Le32(static_cast<uint32_t>(20 + body.size())) + body + table;
}

std::string BmpImage::Bytes() const
{
    std::string table;
    for (uint32_t colour : palette)
        table += Le32(colour);
    // kPaletteSize stands for the real palette length; any other value, negative ones included,
    // goes into the field unchanged.
    const uint32_t colours = colorsUsed == kPaletteSize ? palette.size() : static_cast<uint32_t>(colorsUsed);
    std::string info = Le32(headerSize) + Le32(static_cast<uint32_t>(width)) +
                       Le32(static_cast<uint32_t>(height)) + Le16(1) + Le16(bitCount) + Le32(compression) +
                       Le32(static_cast<uint32_t>(rows.size())) +
                       Le32(static_cast<uint32_t>(pixelsPerMetre)) +
                       Le32(static_cast<uint32_t>(pixelsPerMetre)) + Le32(colours) + Le32(0);
    // Larger headers (versions 4 and 5) are padded with zeros; absurd sizes are left to the field alone.
    info.resize(headerSize > 40 && headerSize <= 124 ? headerSize : 40, '\0');
    // Where the pixels start: 14 bytes of file header, then info, colour table and gap. A 40-byte
    // header with two colours and no gap gives 14 + 40 + 8 = 62.
    const uint32_t pixels = static_cast<uint32_t>(14 + info.size() + table.size() + gap.size());
    return "BM" + Le32(static_cast<uint32_t>(pixels + rows.size())) + Le32(0) + Le32(pixels) + info + table +
           gap + rows;
}

std::string BytesOf(const CMemoryFile& file)
{
    return std::string(reinterpret_cast<const char*>(file.GetData()), file.GetSize());
}

void FakeMbmTheme::SetMbmFile(int property, const CMemoryFile* file)
{
    // Set before the parser runs, so that GetMbmFile already returns the new file while it works
    // on this theme.
    m_pMbm = file;
    CMbmParser(this).ExtractMbm(property);
}

CImageFile* FakeMbmTheme::ImportBmpFile(const CMemoryFile& file, const wxSize& size)
{
    auto image = std::make_unique<CImageFile>();
    // An image that fails to load is dropped and null is returned; nothing is added to the list.
    if (!image->Load(file, size, 0))
        return nullptr;
    m_images.push_back(std::move(image));
    return m_images.back().get();
}

CMemoryFile* FakeMbmTheme::ImportMbmFile(const wxString& name, const unsigned char* data, unsigned long size)
{
    m_mbmFiles.push_back(std::make_unique<CMemoryFile>(name, data, size));
    return m_mbmFiles.back().get();
}

void FakeMbmTheme::SetMbmBytes(const std::string& bytes)
{
    SetMbmFile(0,
               ImportMbmFile("skin.mbm", reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()));
}

void FakeMbmTheme::SetBmpBytes(int n, const std::string& bytes, const wxString& name)
{
    CMemoryFile file(name, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    // Bitmap n is property n + 1, since property 0 is the multi-bitmap file. A failed import sets
    // null, which clears any earlier image there.
    SetBmpFile(n + 1, ImportBmpFile(file, wxSize(-1, -1)));
}

