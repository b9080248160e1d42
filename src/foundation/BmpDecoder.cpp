#include "foundation/BmpDecoder.h"

#include "foundation/LittleEndian.h"
#include "foundation/PictureSize.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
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

// The palette indices of a picture, one byte a pixel, every pixel the table's first colour until it is put.
class CIndexedPixels
{
public:
    explicit CIndexedPixels(const BmpLayout& layout)
        : m_width(layout.width), m_height(layout.height), m_indices(size_t(layout.width) * layout.height)
    {
    }

    // The pixel at x of the row the file stores as row y (0 its first).
    void Put(uint64_t x, uint64_t y, unsigned index)
    {
        if (x < uint64_t(m_width) && y < uint64_t(m_height))
            m_indices[y * m_width + x] = static_cast<unsigned char>(index);
    }

    const unsigned char* Row(uint64_t y) const { return m_indices.data() + y * m_width; }

private:
    int m_width;
    int m_height;
    std::vector<unsigned char> m_indices;
};

// Hands over rows of the file's order (0 its first) in the picture's order, from the top.
class CRowWriter
{
public:
    CRowWriter(const BmpLayout& layout, const std::vector<unsigned char>& palette, IPictureRows& rows)
        : m_layout(layout), m_palette(palette), m_rows(rows), m_rgb(size_t(3) * layout.width)
    {
    }

    unsigned char* Rgb() { return m_rgb.data(); }

    void Write(uint64_t y, const unsigned char* alpha)
    {
        const int top = static_cast<int>(m_layout.topDown ? y : m_layout.height - 1 - y);
        m_rows.Add(top, 0, 1, m_layout.width, m_rgb.data(), alpha);
    }

    // A row of palette indices; an index beyond the table is black.
    void WriteIndices(uint64_t y, const unsigned char* indices)
    {
        for (int x = 0; x < m_layout.width; ++x)
        {
            unsigned char* pixel = &m_rgb[3 * size_t(x)];
            if (3 * size_t(indices[x]) + 2 < m_palette.size())
                std::memcpy(pixel, &m_palette[3 * size_t(indices[x])], 3);
            else
                std::memset(pixel, 0, 3);
        }
        Write(y, nullptr);
    }

private:
    const BmpLayout& m_layout;
    const std::vector<unsigned char>& m_palette;
    IPictureRows& m_rows;
    std::vector<unsigned char> m_rgb;
};

// Run-length encoded 4- or 8-bit pixels; data that ends early leaves the rest as cleared.
void DecodeRunLength(const unsigned char* data, size_t size, const BmpLayout& layout, CIndexedPixels& out)
{
    const bool nibbles = layout.compression == BI_RLE4;
    // The i-th index of a run: in 4 bits, the high and the low half of each byte in turn.
    const auto indexOf = [nibbles](unsigned char byte, unsigned i)
    { return nibbles ? (i % 2 == 0 ? byte >> 4 : byte & 0x0F) : byte; };
    const uint64_t width = layout.width;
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

uint64_t Stride(const BmpLayout& layout)
{
    return (uint64_t(layout.width) * layout.bits + 31) / 32 * 4;
}

// Whether the pixels of uncompressed rows all lie in the data (the last row may lack its padding).
bool RowsFit(size_t size, const BmpLayout& layout)
{
    const uint64_t lastRow = (uint64_t(layout.width) * layout.bits + 7) / 8;
    return layout.pixelStart + Stride(layout) * (layout.height - 1) + lastRow <= size;
}

// Whether the picture has alpha: a mask names it, or, without masks, any 32-bit pixel has a non-zero fourth byte.
bool HasAlpha(const unsigned char* data, const BmpLayout& layout)
{
    if (!layout.alpha.IsPresent())
        return false;
    if (!layout.alphaIfAny)
        return true;
    for (uint64_t y = 0; y < uint64_t(layout.height); ++y)
    {
        const unsigned char* row = data + layout.pixelStart + Stride(layout) * y;
        for (uint64_t x = 0; x < uint64_t(layout.width); ++x)
            if (layout.alpha.Of(ReadLittleEndian32(row + 4 * x)) != 0)
                return true;
    }
    return false;
}

// Uncompressed rows of 1, 4 or 8 bits into indices, of 16, 24 or 32 bits into colours.
void DecodeRows(const unsigned char* data, const BmpLayout& layout, bool alpha, CRowWriter& out)
{
    const uint64_t width = layout.width;
    std::vector<unsigned char> indices(layout.bits <= 8 ? width : 0);
    std::vector<unsigned char> alphas(alpha ? width : 0);
    for (uint64_t y = 0; y < uint64_t(layout.height); ++y)
    {
        const unsigned char* row = data + layout.pixelStart + Stride(layout) * y;
        if (layout.bits <= 8)
        {
            for (uint64_t x = 0; x < width; ++x)
            {
                if (layout.bits == 1)
                    indices[x] = (row[x / 8] >> (7 - x % 8)) & 1;
                else if (layout.bits == 4)
                    indices[x] = x % 2 == 0 ? row[x / 2] >> 4 : row[x / 2] & 0x0F;
                else
                    indices[x] = row[x];
            }
            out.WriteIndices(y, indices.data());
            continue;
        }
        unsigned char* rgb = out.Rgb();
        for (uint64_t x = 0; x < width; ++x, rgb += 3)
        {
            if (layout.bits == 24)
            {
                rgb[0] = row[3 * x + 2];
                rgb[1] = row[3 * x + 1];
                rgb[2] = row[3 * x];
                continue;
            }
            const uint32_t pixel =
                layout.bits == 16 ? ReadLittleEndian16(row + 2 * x) : ReadLittleEndian32(row + 4 * x);
            rgb[0] = layout.red.Of(pixel);
            rgb[1] = layout.green.Of(pixel);
            rgb[2] = layout.blue.Of(pixel);
            if (alpha)
                alphas[x] = layout.alpha.Of(pixel);
        }
        out.Write(y, alpha ? alphas.data() : nullptr);
    }
}
} // namespace

bool IsBmp(const unsigned char* data, size_t size)
{
    return data && size >= 2 && data[0] == 'B' && data[1] == 'M';
}

bool DecodeBmpRows(const unsigned char* data, size_t size, long long limit, const RowsMaker& make)
{
    BmpLayout layout;
    std::vector<unsigned char> palette;
    if (!IsBmp(data, size) || !ReadLayout(data, size, limit, layout) || !ReadPalette(data, layout, palette))
        return false;
    const bool runLength = layout.compression == BI_RLE4 || layout.compression == BI_RLE8;
    if (!runLength && !RowsFit(size, layout))
        return false;
    const bool alpha = !runLength && HasAlpha(data, layout);
    IPictureRows* rows = make(wxSize(layout.width, layout.height), alpha);
    if (!rows)
        return false;
    CRowWriter out(layout, palette, *rows);
    if (!runLength)
    {
        DecodeRows(data, layout, alpha, out);
        return true;
    }
    CIndexedPixels indexed(layout);
    DecodeRunLength(data, size, layout, indexed);
    for (uint64_t y = 0; y < uint64_t(layout.height); ++y)
        out.WriteIndices(y, indexed.Row(y));
    return true;
}

wxImage DecodeBmpPicture(const unsigned char* data, size_t size, long long limit)
{
    std::unique_ptr<CPictureRows> picture;
    const RowsMaker make = [&picture](const wxSize& declared, bool alpha) -> IPictureRows*
    {
        picture = std::make_unique<CPictureRows>(declared, alpha);
        return picture->Picture().IsOk() ? picture.get() : nullptr;
    };
    return DecodeBmpRows(data, size, limit, make) ? picture->Picture() : wxImage();
}
