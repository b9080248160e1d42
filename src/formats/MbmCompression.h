#pragma once

#include <cstddef>

// Result codes of reading a bitmap of a multi-bitmap file.
enum TMbmResult
{
    EMbmOk = 0,
    EMbmNoMemory = 1,
    EMbmWrongFile = 4,   // not a multi-bitmap file of the expected kind, or its bitmap table is damaged
    EMbmOutOfRange = 7,  // the bitmap index is not below the file's bitmap count
    EMbmUnsupported = 9, // unknown compression
    EMbmCorrupt = 11,    // the bitmap's data and its header do not agree
};

// The run-length compressions of multi-bitmap files.
enum TMbmCompression
{
    EMbmNoCompression = 0,
    EMbmByteRLE = 1,
    EMbmTwelveBitRLE = 2,
    EMbmSixteenBitRLE = 3,
    EMbmTwentyFourBitRLE = 4,
};

// No run of any compression yields more than this many bytes per input byte, so a bitmap whose
// declared size needs more cannot be valid and is refused before its buffer is taken.
constexpr size_t kMbmMaxExpansion = 128;

// Decodes the compressed bytes into exactly outLength bytes of out. Decoding stops as soon as the input or
// the output is used up, and a run that would read or write past either end stops it too.
// EMbmOk when input and output end exactly together, EMbmCorrupt when they do not, EMbmUnsupported for an
// unknown compression.
int DecompressMbmData(int compression, const unsigned char* in, size_t inLength, unsigned char* out,
                      size_t outLength);
