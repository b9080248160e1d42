#include "svgplayer/JpegScans.h"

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
} // namespace

size_t CountJpegScans(const unsigned char* data, size_t size)
{
    size_t scans = 0;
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
        if (code == START_OF_SCAN)
            ++scans;
        if (at + 4 > size)
            break;
        at += 2 + (size_t(data[at + 2]) << 8 | data[at + 3]);
    }
    return scans;
}
