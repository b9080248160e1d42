/*
 * Builds PNG and MNG byte streams in memory, chunk by chunk, with zlib supplying the checksums and
 * the deflated data. Header starts each PNG made from a size, and Chunk frames what follows it.
 * WithTexts and CutInChunk take a finished PNG instead and reuse its first 33 bytes, so that input
 * must begin with the signature and a 13-byte IHDR chunk, as the pictures built here do.
 */
#include "support/PngBuilder.h"

#include <zlib.h>

#include <string>

namespace
{
void Put(std::vector<unsigned char>& png, uint32_t value)
{
    // Highest byte first, the order PNG uses for its numbers: 288 is written as 0, 0, 1, 32.
    for (int shift = 24; shift >= 0; shift -= 8)
        png.push_back(static_cast<unsigned char>(value >> shift));
}

void Chunk(std::vector<unsigned char>& png, const char* kind, const std::vector<unsigned char>& data)
{
    Put(png, static_cast<uint32_t>(data.size()));
    // Taken after the length is written, because a chunk's checksum covers its kind and data but
    // not its length.
    const size_t start = png.size();
    // Copies exactly four characters, so kind must have at least that many; its terminator stays
    // out.
    png.insert(png.end(), kind, kind + 4);
    png.insert(png.end(), data.begin(), data.end());
    Put(png, static_cast<uint32_t>(crc32(0, png.data() + start, static_cast<uInt>(png.size() - start))));
}

// The signature and a header of a grey picture of one bit a pixel.
std::vector<unsigned char> Header(uint32_t width, uint32_t height)
{
    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<unsigned char> header;
    Put(header, width);
    Put(header, height);
    header.insert(header.end(), {1, 0, 0, 0, 0}); // one bit, grey, no interlace
    Chunk(png, "IHDR", header);
    return png;
}
} // namespace

std::vector<unsigned char> OneBitPng(uint32_t width, uint32_t height)
{
    std::vector<unsigned char> png = Header(width, height);
    // Each row is a filter byte and then the pixels, eight to a byte and rounded up: a width of 10
    // takes 1 + 2 = 3 bytes. All zeros mean no filter and black pixels.
    const std::vector<unsigned char> rows(static_cast<size_t>(1 + (width + 7) / 8) * height, 0);
    std::vector<unsigned char> packed(compressBound(static_cast<uLong>(rows.size())));
    uLongf packedSize = static_cast<uLongf>(packed.size());
    compress(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()));
    // The buffer was sized for the worst case; compress has since set packedSize to the bytes it
    // really used.
    packed.resize(packedSize);
    Chunk(png, "IDAT", packed);
    Chunk(png, "IEND", {});
    return png;
}

std::vector<unsigned char> PngDeclaring(uint32_t width, uint32_t height)
{
    std::vector<unsigned char> png = Header(width, height);
    Chunk(png, "IEND", {});
    return png;
}

std::vector<unsigned char> WithTexts(const std::vector<unsigned char>& png, const char* kind, int chunks,
                                     size_t inflated)
{
    const std::vector<unsigned char> text(inflated, 'a');
    std::vector<unsigned char> packed(compressBound(static_cast<uLong>(text.size())));
    uLongf packedSize = static_cast<uLongf>(packed.size());
    compress2(packed.data(), &packedSize, text.data(), static_cast<uLong>(text.size()), Z_BEST_COMPRESSION);
    packed.resize(packedSize);
    const std::string type(kind);
    // The keyword and the zero that ends it open the data of all three kinds; what follows them
    // depends on the kind.
    std::vector<unsigned char> data = {'C', 'o', 'm', 'm', 'e', 'n', 't', 0};
    if (type == "zTXt")
        data.push_back(0); // deflated
    else if (type == "iTXt")
        data.insert(data.end(), {1, 0, 0, 0}); // compressed, deflated, no language, no translated keyword
    // Only tEXt stores its text as it is, so that chunk really grows by the inflated size.
    const std::vector<unsigned char>& body = type == "tEXt" ? text : packed;
    data.insert(data.end(), body.begin(), body.end());
    // After the signature and the header, before the pixels.
    const size_t afterHeader = 8 + 25;
    // 33 bytes: 8 of signature, then the IHDR chunk with 4 of length, 4 of kind, 13 of data and 4
    // of checksum.
    std::vector<unsigned char> out(png.begin(), png.begin() + afterHeader);
    for (int i = 0; i < chunks; ++i)
        Chunk(out, kind, data);
    out.insert(out.end(), png.begin() + afterHeader, png.end());
    return out;
}

std::vector<unsigned char> CutInChunk(const std::vector<unsigned char>& png, const char* kind, uint32_t declared)
{
    const size_t afterHeader = 8 + 25;
    std::vector<unsigned char> out(png.begin(), png.begin() + afterHeader);
    // Written without Chunk, so the length can differ from the 11 data bytes that follow; no
    // checksum is added either.
    Put(out, declared);
    out.insert(out.end(), kind, kind + 4);
    out.insert(out.end(), {'C', 'o', 'm', 'm', 'e', 'n', 't', 0, 'a', 'b', 'c'});
    return out;
}

std::vector<unsigned char> MngOf(uint32_t width, uint32_t height)
{
    std::vector<unsigned char> mng = {0x8a, 'M', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<unsigned char> header;
    // width, height, ticks a second, layers, frames, play time, simplicity profile
    for (const uint32_t value : {width, height, 1u, 1u, 1u, 1u, 1u})
        Put(header, value);
    Chunk(mng, "MHDR", header);
    const std::vector<unsigned char> frame = OneBitPng(width, height);
    // An MNG embeds a picture as bare chunks, so the PNG's 8-byte signature is left out.
    mng.insert(mng.end(), frame.begin() + 8, frame.end());
    Chunk(mng, "MEND", {});
    return mng;
}
