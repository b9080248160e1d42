/*
 * Counts the images in a GIF in memory by stepping from block to block without decoding them. A
 * single offset runs through the data, and SkipSubBlocks moves it on by reference. Each length is
 * compared with the bytes left before the offset moves, so it never passes the end.
 */
#include "foundation/GifFrames.h"

#include <cstring>

namespace
{
const size_t HEADER_SIZE = 6;
const size_t SCREEN_DESCRIPTOR_SIZE = 7;
const size_t IMAGE_DESCRIPTOR_SIZE = 9; // after the 0x2C separator
const unsigned char EXTENSION = 0x21;
const unsigned char IMAGE = 0x2C;
const unsigned char TRAILER = 0x3B;

// 0x82 gives 3 * (2 << 2) = 24 bytes; without bit 7 there is no table.
size_t ColorTableSize(unsigned char packed)
{
    return (packed & 0x80) ? 3u * (2u << (packed & 0x07)) : 0;
}

// Skips a chain of data sub-blocks; false when it runs past the end.
bool SkipSubBlocks(const unsigned char* data, size_t size, size_t& pos)
{
    while (pos < size)
    {
        const size_t length = data[pos++];
        if (length == 0)
            return true;
        if (length > size - pos)
            return false;
        pos += length;
    }
    return false;
}
} // namespace

int CountGifFrames(const unsigned char* data, size_t size)
{
    if (!data || size < HEADER_SIZE + SCREEN_DESCRIPTOR_SIZE ||
        (std::memcmp(data, "GIF87a", 6) != 0 && std::memcmp(data, "GIF89a", 6) != 0))
        return -1;

    size_t pos = HEADER_SIZE + SCREEN_DESCRIPTOR_SIZE;
    const size_t globalTable = ColorTableSize(data[10]);
    if (globalTable > size - pos)
        return -1;
    pos += globalTable;

    int frames = 0;
    while (pos < size)
    {
        const unsigned char block = data[pos++];
        if (block == TRAILER)
            break;
        if (block == EXTENSION)
        {
            if (pos >= size)
                break;
            ++pos; // label
            if (!SkipSubBlocks(data, size, pos))
                break;
        }
        else if (block == IMAGE)
        {
            if (IMAGE_DESCRIPTOR_SIZE > size - pos)
                break;
            // The offset is already past the separator, which puts the packed byte at 8.
            const size_t localTable = ColorTableSize(data[pos + 8]);
            pos += IMAGE_DESCRIPTOR_SIZE;
            if (localTable + 1 > size - pos) // the table and the LZW code size
                break;
            pos += localTable + 1;
            // Counted before its pixel data is skipped, so an image cut off inside that data still
            // counts.
            ++frames;
            if (!SkipSubBlocks(data, size, pos))
                break;
        }
        else
            break; // unknown block: the rest is garbage
    }
    return frames > 0 ? frames : -1;
}
