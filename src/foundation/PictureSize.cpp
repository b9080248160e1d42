#include "foundation/PictureSize.h"

#include "foundation/JpegDecoder.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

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

bool GifSize(const unsigned char* data, unsigned long size, wxSize& picture)
{
    if (size < 10)
        return false;
    picture = wxSize(Side(Le16(data + 6)), Side(Le16(data + 8)));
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

// The first image of a TIFF file: its directory's ImageWidth (256) and ImageLength (257) entries, each a
// SHORT or a LONG. The decoder takes the first entry of a tag that the directory repeats: so does this, and
// an entry of another type is no size it can check.
bool TiffSize(const unsigned char* data, unsigned long size, bool bigEndian, wxSize& picture)
{
    const auto u16 = [&](unsigned long at) { return bigEndian ? Be16(data + at) : Le16(data + at); };
    const auto u32 = [&](unsigned long at) { return bigEndian ? Be32(data + at) : Le32(data + at); };
    const unsigned long directory = u32(4);
    if (directory > size || size - directory < 2)
        return false;
    const unsigned long entries = u16(directory);
    int64_t width = -1;
    int64_t height = -1;
    for (unsigned long i = 0; i < entries; ++i)
    {
        const unsigned long at = directory + 2 + 12 * i;
        if (at > size || size - at < 12)
            return false;
        const uint32_t tag = u16(at);
        const uint32_t type = u16(at + 2);
        if (tag != 256 && tag != 257)
            continue;
        int64_t& side = tag == 256 ? width : height;
        if (side >= 0)
            continue;
        if (type != 3 && type != 4)
            return false;
        side = type == 3 ? u16(at + 8) : u32(at + 8);
    }
    if (width < 0 || height < 0)
        return false;
    picture = wxSize(Side(width), Side(height));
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
