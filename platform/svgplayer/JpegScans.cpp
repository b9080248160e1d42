#include "svgplayer/JpegScans.h"

#include <cstring>

namespace
{
const unsigned char MARKER = 0xFF;
const unsigned char START_OF_SCAN = 0xDA;
const unsigned char END_OF_IMAGE = 0xD9;

// Markers without a length: the start of the image, restarts, the temporary marker; and 0, which stuffs a
// data byte of FF.
bool StandsAlone(unsigned char code)
{
    return code == 0x00 || code == 0x01 || code == 0xD8 || (code >= 0xD0 && code <= 0xD7);
}

// The start of a frame: every SOF marker but those of the Huffman and arithmetic tables and the JPEG extension.
bool StartsFrame(unsigned char code)
{
    return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
}

// Calls marker(code, at) for each marker segment with a length, at its first byte, until it answers false or
// the picture ends.
template <typename Marker>
void WalkJpeg(const unsigned char* data, size_t size, Marker marker)
{
    for (size_t at = 0; at + 1 < size;)
    {
        if (data[at] != MARKER || data[at + 1] == MARKER)
        {
            ++at; // entropy-coded data, or fill bytes before a marker
            continue;
        }
        const unsigned char code = data[at + 1];
        if (code == END_OF_IMAGE)
            break;
        if (StandsAlone(code))
        {
            at += 2;
            continue;
        }
        if (!marker(code, at) || at + 4 > size)
            break;
        at += 2 + (size_t(data[at + 2]) << 8 | data[at + 3]);
    }
}

uint32_t Big16(const unsigned char* at)
{
    return uint32_t(at[0]) << 8 | at[1];
}

uint32_t Big32(const unsigned char* at)
{
    return Big16(at) << 16 | Big16(at + 2);
}
} // namespace

size_t CountJpegScans(const unsigned char* data, size_t size)
{
    size_t scans = 0;
    WalkJpeg(data, size,
             [&](unsigned char code, size_t)
             {
                 scans += code == START_OF_SCAN;
                 return true;
             });
    return scans;
}

bool DeclaredPictureSize(const unsigned char* data, size_t size, uint32_t& width, uint32_t& height)
{
    if (size >= 24 && std::memcmp(data, "\x89PNG\r\n\x1a\n", 8) == 0 && std::memcmp(data + 12, "IHDR", 4) == 0)
    {
        width = Big32(data + 16);
        height = Big32(data + 20);
        return true;
    }
    if (size >= 10 && (std::memcmp(data, "GIF87a", 6) == 0 || std::memcmp(data, "GIF89a", 6) == 0))
    {
        width = uint32_t(data[6]) | uint32_t(data[7]) << 8;
        height = uint32_t(data[8]) | uint32_t(data[9]) << 8;
        return true;
    }
    if (size < 2 || data[0] != MARKER || data[1] != 0xD8)
        return false;
    bool framed = false;
    WalkJpeg(data, size,
             [&](unsigned char code, size_t at)
             {
                 if (!StartsFrame(code))
                     return true;
                 if (at + 9 <= size)
                 {
                     height = Big16(data + at + 5);
                     width = Big16(data + at + 7);
                     framed = true;
                 }
                 return false;
             });
    return framed;
}
