#include "foundation/PictureSize.h"

#include "foundation/GifBlockParser.h"
#include "foundation/JpegDecoder.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>

namespace
{
uint32_t Be16(const unsigned char* p)
{
    return uint32_t(p[0]) << 8 | p[1];
}

uint32_t Be32(const unsigned char* p)
{
    return Be16(p) << 16 | Be16(p + 2);
}

uint32_t Le16(const unsigned char* p)
{
    return uint32_t(p[1]) << 8 | p[0];
}

uint32_t Le32(const unsigned char* p)
{
    return Le16(p + 2) << 16 | Le16(p);
}

int Side(int64_t value)
{
    return static_cast<int>(std::min<int64_t>(std::llabs(value), INT_MAX));
}

bool StartsWith(const unsigned char* data, unsigned long size, const char* magic)
{
    const size_t length = std::strlen(magic);
    return size >= length && std::memcmp(data, magic, length) == 0;
}

bool PngSize(const unsigned char* data, unsigned long size, wxSize& picture)
{
    // Signature, then the IHDR chunk's length and type, width and height.
    if (size < 24 || std::memcmp(data + 12, "IHDR", 4) != 0)
        return false;
    picture = wxSize(Side(Be32(data + 16)), Side(Be32(data + 20)));
    return true;
}

// The logical screen, which no image may pass and which an animation is drawn on; where the screen claims no
// area, the canvas that the images cover.
bool GifSize(const unsigned char* data, unsigned long size, wxSize& picture)
{
    if (size < 10)
        return false;
    picture = wxSize(Side(Le16(data + 6)), Side(Le16(data + 8)));
    if (picture.x > 0 && picture.y > 0)
        return true;
    GifBlockParser parser(data, size);
    GetGifCanvasSize(parser, parser.WalkGraphicBlocks(), picture.x, picture.y);
    return true;
}

bool BmpSize(const unsigned char* data, unsigned long size, wxSize& picture)
{
    if (size < 26)
        return false;
    // The old core header holds 16-bit sides; every later information header 32-bit signed ones.
    if (Le32(data + 14) == 12)
        picture = wxSize(Side(Le16(data + 18)), Side(Le16(data + 20)));
    else
        picture = wxSize(Side(int32_t(Le32(data + 18))), Side(int32_t(Le32(data + 22))));
    return true;
}

// The tags of a TIFF directory that size what its decoder allocates.
enum TiffTag : uint32_t
{
    TIFF_IMAGE_WIDTH = 256,
    TIFF_IMAGE_LENGTH = 257,
    TIFF_BITS_PER_SAMPLE = 258,
    TIFF_SAMPLES_PER_PIXEL = 277,
    TIFF_TILE_WIDTH = 322,
    TIFF_TILE_LENGTH = 323,
};

// A pixel of more bits than this (four samples of 16 bits) makes strips or tiles larger than any picture of
// an acceptable size needs.
const int64_t TIFF_MOST_BITS_PER_PIXEL = 64;

// The first image of a TIFF file: its directory's ImageWidth and ImageLength entries, and for a tiled image
// that size rounded up to whole tiles, since the decoder allocates and decodes whole tiles. Each entry is a
// SHORT or a LONG, its first value counting (BitsPerSample holds one per sample). The decoder takes the first
// entry of a tag that the directory repeats: so does this, and an entry of another type, or one whose values
// lie outside the file, is no size it can check; nor is a pixel of more than TIFF_MOST_BITS_PER_PIXEL bits.
bool TiffSize(const unsigned char* data, unsigned long size, bool bigEndian, wxSize& picture)
{
    const auto u16 = [&](unsigned long at) { return bigEndian ? Be16(data + at) : Le16(data + at); };
    const auto u32 = [&](unsigned long at) { return bigEndian ? Be32(data + at) : Le32(data + at); };
    const unsigned long directory = u32(4);
    if (directory > size || size - directory < 2)
        return false;
    const unsigned long entries = u16(directory);
    std::map<uint32_t, int64_t> values{{TIFF_IMAGE_WIDTH, -1},     {TIFF_IMAGE_LENGTH, -1},
                                       {TIFF_BITS_PER_SAMPLE, -1}, {TIFF_SAMPLES_PER_PIXEL, -1},
                                       {TIFF_TILE_WIDTH, -1},      {TIFF_TILE_LENGTH, -1}};
    for (unsigned long i = 0; i < entries; ++i)
    {
        const unsigned long at = directory + 2 + 12 * i;
        if (at > size || size - at < 12)
            return false;
        const auto value = values.find(u16(at));
        if (value == values.end() || value->second >= 0)
            continue;
        const uint32_t type = u16(at + 2);
        const uint32_t count = u32(at + 4);
        const unsigned long valueSize = type == 3 ? 2 : 4;
        if ((type != 3 && type != 4) || count == 0)
            return false;
        // Values of more than four bytes lie where the entry points.
        unsigned long first = at + 8;
        if (count > 4 / valueSize)
        {
            first = u32(at + 8);
            if (first > size || size - first < valueSize)
                return false;
        }
        value->second = type == 3 ? u16(first) : u32(first);
    }
    const int64_t width = values[TIFF_IMAGE_WIDTH];
    const int64_t height = values[TIFF_IMAGE_LENGTH];
    if (width < 0 || height < 0)
        return false;
    const int64_t bitsPerPixel = std::max<int64_t>(values[TIFF_BITS_PER_SAMPLE], 1) *
                                 std::max<int64_t>(values[TIFF_SAMPLES_PER_PIXEL], 1);
    if (bitsPerPixel > TIFF_MOST_BITS_PER_PIXEL)
        return false;
    const int64_t tileWidth = values[TIFF_TILE_WIDTH];
    const int64_t tileHeight = values[TIFF_TILE_LENGTH];
    if (tileWidth < 0 && tileHeight < 0)
    {
        picture = wxSize(Side(width), Side(height));
        return true;
    }
    if (tileWidth <= 0 || tileHeight <= 0)
        return false;
    const auto wholeTiles = [](int64_t side, int64_t tile) { return (side + tile - 1) / tile * tile; };
    picture = wxSize(Side(wholeTiles(width, tileWidth)), Side(wholeTiles(height, tileHeight)));
    return true;
}
} // namespace

bool ReadPictureSize(const unsigned char* data, unsigned long size, wxSize& picture)
{
    if (!data)
        return false;
    if (StartsWith(data, size, "\x89PNG\r\n\x1A\n"))
        return PngSize(data, size, picture);
    if (StartsWith(data, size, "GIF87a") || StartsWith(data, size, "GIF89a"))
        return GifSize(data, size, picture);
    if (StartsWith(data, size, "BM"))
        return BmpSize(data, size, picture);
    if (StartsWith(data, size, "\xFF\xD8"))
        return ReadJpegSize(data, size, picture);
    if (size >= 8 && StartsWith(data, size, "II*"))
        return TiffSize(data, size, false, picture);
    if (size >= 8 && StartsWith(data, size, "MM") && data[2] == 0 && data[3] == '*')
        return TiffSize(data, size, true, picture);
    return false;
}

bool IsPictureSizeAcceptable(const wxSize& size, long long limit)
{
    return size.x > 0 && size.y > 0 && static_cast<long long>(size.x) * size.y <= limit;
}

wxSize FitPictureSize(const wxSize& size, long long limit)
{
    if (IsPictureSizeAcceptable(size, limit))
        return size;
    const double scale = std::sqrt(static_cast<double>(limit) / (static_cast<double>(size.x) * size.y));
    wxSize fitted(std::max(1, static_cast<int>(size.x * scale)),
                  std::max(1, static_cast<int>(size.y * scale)));
    // Rounding may leave the product a pixel row too large.
    while (!IsPictureSizeAcceptable(fitted, limit) && fitted.x > 1 && fitted.y > 1)
        fitted.x > fitted.y ? --fitted.x : --fitted.y;
    return fitted;
}
