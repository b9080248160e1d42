#include "foundation/PngText.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace
{
const unsigned char SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// A chunk's length and type before its data, its check after.
const size_t CHUNK_HEAD = 8;
const size_t CHUNK_CHECK = 4;

uint32_t BigEndian32(const unsigned char* bytes)
{
    return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
}

// The bytes the zlib stream inflates to, counted until they pass room; room + 1 when they do.
size_t InflatedSize(const unsigned char* data, size_t size, size_t room)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return room + 1;
    unsigned char scrap[16 * 1024];
    size_t inflated = 0;
    stream.next_in = const_cast<unsigned char*>(data);
    stream.avail_in = static_cast<uInt>(std::min<size_t>(size, UINT32_MAX));
    int result = Z_OK;
    while (result == Z_OK && inflated <= room)
    {
        stream.next_out = scrap;
        stream.avail_out = sizeof scrap;
        result = inflate(&stream, Z_NO_FLUSH);
        inflated += sizeof scrap - stream.avail_out;
    }
    inflateEnd(&stream);
    return std::min(inflated, room + 1);
}

// The bytes the text of a chunk takes once libpng has read it.
size_t TextSize(const unsigned char* type, const unsigned char* data, size_t length, size_t room)
{
    const unsigned char* end = data + length;
    const auto* keywordEnd = static_cast<const unsigned char*>(std::memchr(data, 0, length));
    if (std::memcmp(type, "tEXt", 4) == 0 || !keywordEnd)
        return length;
    if (std::memcmp(type, "zTXt", 4) == 0) // keyword, 0, method, compressed text
        return keywordEnd + 2 <= end ? InflatedSize(keywordEnd + 2, end - (keywordEnd + 2), room) : length;
    // iTXt: keyword, 0, compressed or not, method, language, 0, translated keyword, 0, text.
    if (keywordEnd + 3 > end || keywordEnd[1] == 0)
        return length;
    const unsigned char* language = keywordEnd + 3;
    const auto* languageEnd = static_cast<const unsigned char*>(std::memchr(language, 0, end - language));
    const auto* translatedEnd =
        languageEnd ? static_cast<const unsigned char*>(std::memchr(languageEnd + 1, 0, end - languageEnd - 1))
                    : nullptr;
    if (!translatedEnd)
        return length;
    return length + InflatedSize(translatedEnd + 1, end - (translatedEnd + 1), room);
}

bool IsText(const unsigned char* type)
{
    return std::memcmp(type, "tEXt", 4) == 0 || std::memcmp(type, "zTXt", 4) == 0 ||
           std::memcmp(type, "iTXt", 4) == 0;
}

bool IsKeptWhole(const unsigned char* type)
{
    return IsText(type) || std::memcmp(type, "sPLT", 4) == 0 || std::memcmp(type, "pCAL", 4) == 0 ||
           std::memcmp(type, "sCAL", 4) == 0 || std::memcmp(type, "eXIf", 4) == 0;
}

enum class ChunksVerdict
{
    BOUNDED,
    TEXTS_TOO_LARGE,
    CUT_IN_LARGE_CHUNK,
};

// The chunks walked as libpng reads them, up to the end, the image's end, or what takes too much.
ChunksVerdict WalkChunks(const unsigned char* data, size_t size)
{
    if (!data || size < sizeof SIGNATURE || std::memcmp(data, SIGNATURE, sizeof SIGNATURE) != 0)
        return ChunksVerdict::BOUNDED;
    size_t text = 0;
    for (size_t at = sizeof SIGNATURE; at <= size && size - at >= CHUNK_HEAD;)
    {
        const size_t length = BigEndian32(data + at);
        const unsigned char* type = data + at + 4;
        if (std::memcmp(type, "IEND", 4) == 0)
            break;
        if (length > size - at - CHUNK_HEAD) // the bytes end inside this chunk's data
            return IsKeptWhole(type) && length > MAX_PNG_CUT_CHUNK_BYTES ? ChunksVerdict::CUT_IN_LARGE_CHUNK
                                                                         : ChunksVerdict::BOUNDED;
        if (IsText(type))
        {
            text += TextSize(type, data + at + CHUNK_HEAD, length, MAX_PNG_TEXT_BYTES - text);
            if (text > MAX_PNG_TEXT_BYTES)
                return ChunksVerdict::TEXTS_TOO_LARGE;
        }
        at += CHUNK_HEAD + length + CHUNK_CHECK;
    }
    return ChunksVerdict::BOUNDED;
}
} // namespace

bool IsPngTextBounded(const unsigned char* data, size_t size)
{
    return WalkChunks(data, size) != ChunksVerdict::TEXTS_TOO_LARGE;
}

bool IsPngChunksBounded(const unsigned char* data, size_t size)
{
    return WalkChunks(data, size) == ChunksVerdict::BOUNDED;
}
