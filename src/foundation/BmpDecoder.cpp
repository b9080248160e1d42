#include "foundation/BmpDecoder.h"

#include "foundation/LittleEndian.h"
#include "foundation/PictureSize.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace
{
constexpr size_t FILE_HEADER = 14;
constexpr uint32_t CORE_HEADER = 12;
constexpr uint32_t INFO_HEADER = 40;
constexpr uint32_t LARGEST_HEADER = 124;
// Information headers from this size on hold the colour masks themselves; from the next one, the alpha mask.
constexpr uint32_t HEADER_WITH_MASKS = 52;
constexpr uint32_t HEADER_WITH_ALPHA_MASK = 56;

enum Compression : uint32_t
{
    BI_RGB = 0,
    BI_RLE8 = 1,
    BI_RLE4 = 2,
    BI_BITFIELDS = 3,
    BI_ALPHABITFIELDS = 6,
};

// One channel of a packed 16- or 32-bit pixel: its mask, and the value the masked bits reach at most.
class CChannel
{
public:
    CChannel() = default;
    explicit CChannel(uint32_t mask) : m_mask(mask)
    {
        if (!mask)
            return;
        while (!(mask & 1))
        {
            mask >>= 1;
            ++m_shift;
        }
        m_max = mask;
    }

    bool IsPresent() const { return m_max != 0; }
    unsigned char Of(uint32_t pixel) const
    {
        return m_max ? static_cast<unsigned char>(uint64_t((pixel & m_mask) >> m_shift) * 255 / m_max) : 0;
    }

private:
    uint32_t m_mask = 0;
    unsigned m_shift = 0;
    uint32_t m_max = 0;
};

struct BmpLayout
{
    uint32_t headerSize = 0;
    int width = 0;
    int height = 0;
    bool topDown = false;
    unsigned bits = 0;
    uint32_t compression = BI_RGB;
    uint32_t colorsUsed = 0;
    unsigned paletteEntry = 4;
    size_t tableStart = 0; // the colour table, after the header and any masks that follow it
    size_t pixelStart = 0;
    CChannel red, green, blue, alpha;
    bool alphaIfAny = false; // 32 bits without masks: the fourth byte counts once any pixel sets it
};

bool ReadDimensions(const unsigned char* data, size_t size, long long limit, BmpLayout& layout)
{
    if (size < FILE_HEADER + 4)
        return false;
    layout.headerSize = ReadLittleEndian32(data + FILE_HEADER);
    const bool core = layout.headerSize == CORE_HEADER;
    if ((!core && layout.headerSize < INFO_HEADER) || layout.headerSize > LARGEST_HEADER ||
        FILE_HEADER + layout.headerSize > size)
        return false;
    const unsigned char* info = data + FILE_HEADER;
    int64_t width, height;
    if (core)
    {
        width = ReadLittleEndian16(info + 4);
        height = ReadLittleEndian16(info + 6);
        layout.bits = ReadLittleEndian16(info + 10);
        layout.paletteEntry = 3;
    }
    else
    {
        width = static_cast<int32_t>(ReadLittleEndian32(info + 4));
        height = static_cast<int32_t>(ReadLittleEndian32(info + 8));
        layout.bits = ReadLittleEndian16(info + 14);
        layout.compression = ReadLittleEndian32(info + 16);
        layout.colorsUsed = ReadLittleEndian32(info + 32);
    }
    layout.topDown = height < 0;
    height = height < 0 ? -height : height;
    if (width <= 0 || height <= 0 || width > MAX_PICTURE_PIXELS || height > MAX_PICTURE_PIXELS ||
        !IsPictureSizeAcceptable(wxSize(static_cast<int>(width), static_cast<int>(height)), limit))
        return false;
    layout.width = static_cast<int>(width);
    layout.height = static_cast<int>(height);
    layout.tableStart = FILE_HEADER + layout.headerSize;
    return true;
}

bool IsKnownEncoding(const BmpLayout& layout)
{
    switch (layout.compression)
    {
    case BI_RGB:
        return layout.bits == 1 || layout.bits == 4 || layout.bits == 8 || layout.bits == 16 ||
               layout.bits == 24 || layout.bits == 32;
    case BI_RLE8:
        return layout.bits == 8;
    case BI_RLE4:
        return layout.bits == 4;
    case BI_BITFIELDS:
    case BI_ALPHABITFIELDS:
        return layout.headerSize != CORE_HEADER && (layout.bits == 16 || layout.bits == 32);
    default:
        return false;
    }
}

// The masks of 16- and 32-bit pixels: from the header or the words after it, or the defaults.
bool ReadMasks(const unsigned char* data, size_t size, BmpLayout& layout)
{
    if (layout.compression != BI_BITFIELDS && layout.compression != BI_ALPHABITFIELDS)
    {
        if (layout.bits == 16)
        {
            layout.red = CChannel(0x7C00);
            layout.green = CChannel(0x03E0);
            layout.blue = CChannel(0x001F);
        }
        else if (layout.bits == 32)
        {
            layout.red = CChannel(0x00FF0000);
            layout.green = CChannel(0x0000FF00);
            layout.blue = CChannel(0x000000FF);
            layout.alpha = CChannel(0xFF000000);
            layout.alphaIfAny = true;
        }
        return true;
    }
    size_t at = FILE_HEADER + INFO_HEADER;
    unsigned count = layout.compression == BI_ALPHABITFIELDS ? 4 : 3;
    if (layout.headerSize >= HEADER_WITH_MASKS)
        count = layout.headerSize >= HEADER_WITH_ALPHA_MASK ? 4 : 3;
    else
        layout.tableStart = at + 4 * count;
    if (at + 4 * count > size)
        return false;
    layout.red = CChannel(ReadLittleEndian32(data + at));
    layout.green = CChannel(ReadLittleEndian32(data + at + 4));
    layout.blue = CChannel(ReadLittleEndian32(data + at + 8));
    if (count == 4)
        layout.alpha = CChannel(ReadLittleEndian32(data + at + 12));
    return true;
}

// The colour table of 1-, 4- and 8-bit pictures as red, green and blue bytes: the entries declared (all that
// the depth allows when none are), as far as they lie between the header and the pixels.
bool ReadPalette(const unsigned char* data, const BmpLayout& layout, std::vector<unsigned char>& palette)
{
    if (layout.bits > 8)
        return true;
    const uint64_t allowed = uint64_t(1) << layout.bits;
    uint64_t colours = layout.colorsUsed ? std::min<uint64_t>(layout.colorsUsed, allowed) : allowed;
    colours = std::min<uint64_t>(colours, (layout.pixelStart - layout.tableStart) / layout.paletteEntry);
    if (colours == 0)
        return false;
    palette.resize(3 * colours);
    for (uint64_t i = 0; i < colours; ++i)
    {
        const unsigned char* entry = data + layout.tableStart + layout.paletteEntry * i;
        palette[3 * i] = entry[2];
        palette[3 * i + 1] = entry[1];
        palette[3 * i + 2] = entry[0];
    }
    return true;
}

bool ReadLayout(const unsigned char* data, size_t size, long long limit, BmpLayout& layout)
{
    if (!ReadDimensions(data, size, limit, layout) || !IsKnownEncoding(layout) || !ReadMasks(data, size, layout))
        return false;
    layout.pixelStart = ReadLittleEndian32(data + 10);
    return layout.pixelStart >= layout.tableStart && layout.pixelStart < size;
}

// Writes palette indices into a picture, one at a time, at the position the file's row order gives.
class CIndexedPixels
{
public:
    CIndexedPixels(wxImage& picture, const BmpLayout& layout, const std::vector<unsigned char>& palette)
        : m_pixels(picture.GetData()), m_width(layout.width), m_height(layout.height), m_topDown(layout.topDown),
          m_palette(palette)
    {
    }

    // The pixel at x of the row the file stores as row y (0 its first).
    void Put(uint64_t x, uint64_t y, unsigned index)
    {
        if (x >= uint64_t(m_width) || y >= uint64_t(m_height))
            return;
        const uint64_t row = m_topDown ? y : m_height - 1 - y;
        unsigned char* pixel = m_pixels + 3 * (row * m_width + x);
        if (3 * uint64_t(index) + 2 < m_palette.size())
            std::memcpy(pixel, &m_palette[3 * index], 3);
        else
            std::memset(pixel, 0, 3);
    }

    // Every pixel the table's first colour.
    void Clear()
    {
        for (uint64_t y = 0; y < uint64_t(m_height); ++y)
            for (uint64_t x = 0; x < uint64_t(m_width); ++x)
                Put(x, y, 0);
    }

private:
    unsigned char* m_pixels;
    int m_width;
    int m_height;
    bool m_topDown;
    const std::vector<unsigned char>& m_palette;
};

// Run-length encoded 4- or 8-bit pixels; data that ends early leaves the rest as cleared.
void DecodeRunLength(const unsigned char* data, size_t size, const BmpLayout& layout, CIndexedPixels& out)
{
    const bool nibbles = layout.compression == BI_RLE4;
    // The i-th index of a run: in 4 bits, the high and the low half of each byte in turn.
    const auto indexOf = [nibbles](unsigned char byte, unsigned i)
    { return nibbles ? (i % 2 == 0 ? byte >> 4 : byte & 0x0F) : byte; };
    const uint64_t width = layout.width;
    out.Clear();
    uint64_t x = 0;
    uint64_t y = 0;
    size_t at = layout.pixelStart;
    while (at + 2 <= size && y < uint64_t(layout.height))
    {
        const unsigned count = data[at];
        const unsigned value = data[at + 1];
        at += 2;
        if (count > 0) // count pixels of one byte's indices
        {
            for (unsigned i = 0; i < count && x < width; ++i)
                out.Put(x++, y, indexOf(static_cast<unsigned char>(value), i));
            continue;
        }
        if (value == 0) // end of line
        {
            x = 0;
            ++y;
        }
        else if (value == 1) // end of picture
            return;
        else if (value == 2) // move right and up
        {
            if (at + 2 > size)
                return;
            x += data[at];
            y += data[at + 1];
            at += 2;
        }
        else // that many indices as they stand, padded to a word
        {
            const size_t bytes = nibbles ? (value + 1) / 2 : value;
            if (at + bytes > size)
                return;
            for (unsigned i = 0; i < value && x < width; ++i)
                out.Put(x++, y, indexOf(data[at + (nibbles ? i / 2 : i)], i));
            at += (bytes + 1) & ~size_t(1);
        }
    }
}

// Uncompressed rows; false when the pixels do not all lie in the data (the last row may lack its padding).
bool DecodeRows(const unsigned char* data, size_t size, const BmpLayout& layout, wxImage& picture,
                CIndexedPixels& indexed)
{
    const uint64_t width = layout.width;
    const uint64_t stride = (width * layout.bits + 31) / 32 * 4;
    const uint64_t lastRow = (width * layout.bits + 7) / 8;
    if (layout.pixelStart + stride * (layout.height - 1) + lastRow > size)
        return false;
    const bool alpha = layout.alpha.IsPresent();
    if (alpha)
        picture.InitAlpha();
    bool anyAlpha = false;
    for (uint64_t y = 0; y < uint64_t(layout.height); ++y)
    {
        const unsigned char* row = data + layout.pixelStart + stride * y;
        const uint64_t top = layout.topDown ? y : layout.height - 1 - y;
        for (uint64_t x = 0; x < width; ++x)
        {
            uint32_t pixel;
            switch (layout.bits)
            {
            case 1:
                indexed.Put(x, y, (row[x / 8] >> (7 - x % 8)) & 1);
                continue;
            case 4:
                indexed.Put(x, y, x % 2 == 0 ? row[x / 2] >> 4 : row[x / 2] & 0x0F);
                continue;
            case 8:
                indexed.Put(x, y, row[x]);
                continue;
            case 16:
                pixel = ReadLittleEndian16(row + 2 * x);
                break;
            case 24:
                pixel = row[3 * x] | row[3 * x + 1] << 8 | row[3 * x + 2] << 16;
                break;
            default:
                pixel = ReadLittleEndian32(row + 4 * x);
                break;
            }
            const int px = static_cast<int>(x);
            const int py = static_cast<int>(top);
            if (layout.bits == 24)
                picture.SetRGB(px, py, row[3 * x + 2], row[3 * x + 1], row[3 * x]);
            else
                picture.SetRGB(px, py, layout.red.Of(pixel), layout.green.Of(pixel), layout.blue.Of(pixel));
            if (alpha)
            {
                const unsigned char a = layout.alpha.Of(pixel);
                picture.SetAlpha(px, py, a);
                anyAlpha = anyAlpha || a != 0;
            }
        }
    }
    if (alpha && layout.alphaIfAny && !anyAlpha)
        picture.ClearAlpha();
    return true;
}
} // namespace

bool IsBmp(const unsigned char* data, size_t size)
{
    return data && size >= 2 && data[0] == 'B' && data[1] == 'M';
}

wxImage DecodeBmpPicture(const unsigned char* data, size_t size, long long limit)
{
    BmpLayout layout;
    std::vector<unsigned char> palette;
    if (!IsBmp(data, size) || !ReadLayout(data, size, limit, layout) || !ReadPalette(data, layout, palette))
        return wxImage();
    wxImage picture(layout.width, layout.height, false);
    if (!picture.IsOk())
        return wxImage();
    CIndexedPixels indexed(picture, layout, palette);
    if (layout.compression == BI_RLE4 || layout.compression == BI_RLE8)
        DecodeRunLength(data, size, layout, indexed);
    else if (!DecodeRows(data, size, layout, picture, indexed))
        return wxImage();
    return picture;
}
