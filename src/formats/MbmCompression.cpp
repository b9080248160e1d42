#include "formats/MbmCompression.h"

#include <cstring>

namespace
{
// A signed control byte c: when negative, the next -c units are copied as they stand; otherwise the next
// unit is written c + 1 times. A unit is one byte, one 16-bit pixel or one 24-bit pixel.
int DecodeControlledRuns(const unsigned char* in, size_t inLength, unsigned char* out, size_t outLength,
                         size_t unit)
{
    size_t read = 0;
    size_t written = 0;
    while (read < inLength && written < outLength)
    {
        const int control = static_cast<signed char>(in[read++]);
        if (control < 0)
        {
            const size_t count = static_cast<size_t>(-control) * unit;
            if (count > inLength - read || count > outLength - written)
                return EMbmCorrupt;
            std::memcpy(out + written, in + read, count);
            read += count;
            written += count;
        }
        else
        {
            const size_t repeat = static_cast<size_t>(control) + 1;
            if (unit > inLength - read || repeat * unit > outLength - written)
                return EMbmCorrupt;
            for (size_t r = 0; r < repeat; ++r, written += unit)
                std::memcpy(out + written, in + read, unit);
            read += unit;
        }
    }
    return read == inLength && written == outLength ? EMbmOk : EMbmCorrupt;
}

// 16-bit little-endian words: the low 12 bits are a pixel (written as 16 bits), the top four the
// repeat count less one. An odd last byte does not count.
int DecodeTwelveBit(const unsigned char* in, size_t inLength, unsigned char* out, size_t outLength)
{
    const size_t words = inLength / 2;
    size_t read = 0;
    size_t written = 0;
    while (read < words && written < outLength)
    {
        const unsigned value = in[2 * read] | (in[2 * read + 1] << 8);
        ++read;
        const size_t repeat = (value >> 12) + 1;
        if (repeat * 2 > outLength - written)
            return EMbmCorrupt;
        for (size_t r = 0; r < repeat; ++r, written += 2)
        {
            out[written] = static_cast<unsigned char>(value & 0xFF);
            out[written + 1] = static_cast<unsigned char>((value >> 8) & 0x0F);
        }
    }
    return read == words && written == outLength ? EMbmOk : EMbmCorrupt;
}
} // namespace

int DecompressMbmData(int compression, const unsigned char* in, size_t inLength, unsigned char* out,
                      size_t outLength)
{
    switch (compression)
    {
    case EMbmByteRLE:
        return DecodeControlledRuns(in, inLength, out, outLength, 1);
    case EMbmTwelveBitRLE:
        return DecodeTwelveBit(in, inLength, out, outLength);
    case EMbmSixteenBitRLE:
        return DecodeControlledRuns(in, inLength, out, outLength, 2);
    case EMbmTwentyFourBitRLE:
        return DecodeControlledRuns(in, inLength, out, outLength, 3);
    default:
        return EMbmUnsupported;
    }
}
