/*
 * Reads the frame count and background colour from a movie held in memory. SwfContent_Load checks
 * the eight header bytes, then passes an uncompressed body straight to ReadMovie, or first
 * inflates a compressed one into a buffer from the host heap. That heap also supplies zlib's
 * working memory through HeapAlloc and HeapFree, so it must stay usable for the whole load. The
 * caller's data is only read, and the inflated buffer lives in the content until
 * SwfContent_Release.
 */
#include "SwfContent.h"

#include "FlashLiteApi.h"

#include <limits.h>
#include <string.h>
#include <zlib.h>

enum
{
    SWF_HEADER_SIZE = 8,
    TAG_END = 0,
    TAG_SHOW_FRAME = 1,
    TAG_SET_BACKGROUND_COLOR = 9
};

static uint32_t ReadLE16(const uint8_t* p)
{
    return (uint32_t)p[0] | (uint32_t)p[1] << 8;
}

static uint32_t ReadLE32(const uint8_t* p)
{
    return ReadLE16(p) | ReadLE16(p + 2) << 16;
}

/* Rounds up to whole blocks, so 32769 bytes take 2 and zero bytes still take 1. A result of 0
   means the count does not fit the allocator's 16-bit argument. */
static uint16_t BlocksFor(unsigned long bytes)
{
    unsigned long blocks = (bytes + FI_HEAP_BLOCK_SIZE - 1) / FI_HEAP_BLOCK_SIZE;
    return blocks > 0xFFFF ? 0 : (uint16_t)(blocks ? blocks : 1);
}

/* zlib takes its working memory from the host heap as well. */
static voidpf HeapAlloc(voidpf opaque, uInt items, uInt size)
{
    const SwfHeap* heap = (const SwfHeap*)opaque;
    uint16_t blocks = BlocksFor((unsigned long)items * size);
    return blocks ? heap->allocate(heap->context, blocks) : Z_NULL;
}

static void HeapFree(voidpf opaque, voidpf address)
{
    const SwfHeap* heap = (const SwfHeap*)opaque;
    heap->release(heap->context, address);
}

/* Inflates at most outSize bytes; more than that, or a damaged stream, is corrupt. A stream that
 * simply stops early yields what it held. */
static SwfResult Inflate(const uint8_t* in, unsigned long inSize, uint8_t* out, unsigned long outSize,
                         unsigned long* produced, const SwfHeap* heap)
{
    z_stream zs;
    memset(&zs, 0, sizeof zs);
    zs.zalloc = HeapAlloc;
    zs.zfree = HeapFree;
    zs.opaque = (voidpf)heap;
    int status = inflateInit(&zs);
    if (status == Z_MEM_ERROR)
        return SWF_OUT_OF_MEMORY;
    if (status != Z_OK)
        return SWF_CORRUPT;
    zs.next_in = (Bytef*)in;
    zs.avail_in = inSize > UINT_MAX ? UINT_MAX : (uInt)inSize;
    zs.next_out = out;
    /* The cast loses nothing, because the caller has already refused bodies of more than 65535
       blocks. */
    zs.avail_out = (uInt)outSize;
    status = inflate(&zs, Z_FINISH);
    *produced = zs.total_out;
    /* A full output buffer with input left over tells an overlong stream from one that merely ran
       out of input; zlib can report Z_BUF_ERROR for both. */
    const int overlong = zs.avail_out == 0 && zs.avail_in > 0 && status != Z_STREAM_END;
    inflateEnd(&zs);
    if (status == Z_MEM_ERROR)
        return SWF_OUT_OF_MEMORY;
    if (status == Z_STREAM_END)
        return SWF_OK;
    if (status == Z_BUF_ERROR && !overlong)
        return SWF_OK;
    return SWF_CORRUPT;
}

/* The frame rectangle, frame rate and frame count, then the tags up to the first frame, looking for
 * the background colour. */
static SwfResult ReadMovie(SwfContent* content, const uint8_t* body, unsigned long length)
{
    if (length < 1)
        return SWF_CORRUPT;
    /* The top five bits give the width of each of four fields: a first byte of 0x78 means 15, so 5
       + 60 = 65 bits, or 9 bytes. */
    const unsigned long rectBits = 5 + 4 * (unsigned long)(body[0] >> 3);
    const unsigned long rectBytes = (rectBits + 7) / 8;
    if (length < rectBytes + 4)
        return SWF_CORRUPT;
    content->frameCount = (uint16_t)ReadLE16(body + rectBytes + 2);

    unsigned long pos = rectBytes + 4;
    /* pos never passes length, which keeps the unsigned subtraction from wrapping. */
    while (length - pos >= 2)
    {
        const uint32_t header = ReadLE16(body + pos);
        /* The low six bits hold the length, with 0x3F announcing a 32-bit one: 0x0243 is code 9
           with 3 bytes. */
        const uint32_t code = header >> 6;
        unsigned long tagLength = header & 0x3F;
        pos += 2;
        if (tagLength == 0x3F)
        {
            if (length - pos < 4)
                break;
            tagLength = ReadLE32(body + pos);
            pos += 4;
        }
        /* A tag cut short ends the search without an error, leaving the background white. */
        if (tagLength > length - pos || code == TAG_END || code == TAG_SHOW_FRAME)
            break;
        if (code == TAG_SET_BACKGROUND_COLOR && tagLength >= 3)
        {
            content->background = (uint32_t)body[pos] << 16 | (uint32_t)body[pos + 1] << 8 | body[pos + 2];
            break;
        }
        pos += tagLength;
    }
    return SWF_OK;
}

SwfResult SwfContent_Load(SwfContent* content, const uint8_t* data, unsigned long size, const SwfHeap* heap)
{
    /* This drops any earlier buffer pointer, so release loaded content before reusing it. */
    memset(content, 0, sizeof *content);
    content->background = 0xFFFFFF;
    if (!data || size < SWF_HEADER_SIZE || data[1] != 'W' || data[2] != 'S')
        return SWF_CORRUPT;
    const unsigned long declared = ReadLE32(data + 4);
    if (declared <= SWF_HEADER_SIZE)
        return SWF_CORRUPT;
    const unsigned long bodyLength = declared - SWF_HEADER_SIZE;

    if (data[0] == 'F')
    {
        const unsigned long available = (size < declared ? size : declared) - SWF_HEADER_SIZE;
        return ReadMovie(content, data + SWF_HEADER_SIZE, available);
    }
    if (data[0] != 'C')
        return SWF_CORRUPT;

    const uint16_t blocks = BlocksFor(bodyLength);
    if (!blocks)
        return SWF_OUT_OF_MEMORY;
    /* Stored before inflating, so that the caller's release also frees it after a failure. */
    content->inflated = (uint8_t*)heap->allocate(heap->context, blocks);
    if (!content->inflated)
        return SWF_OUT_OF_MEMORY;
    unsigned long produced = 0;
    const SwfResult inflated = Inflate(data + SWF_HEADER_SIZE, size - SWF_HEADER_SIZE, content->inflated,
                                       bodyLength, &produced, heap);
    if (inflated != SWF_OK)
        return inflated;
    return ReadMovie(content, content->inflated, produced);
}

void SwfContent_Release(SwfContent* content, const SwfHeap* heap)
{
    if (content->inflated)
        heap->release(heap->context, content->inflated);
    content->inflated = NULL;
}
