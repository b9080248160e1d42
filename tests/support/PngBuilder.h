#pragma once

// PNG files written chunk by chunk, for pictures whose size matters more than their pixels.

#include <cstddef>
#include <cstdint>
#include <vector>

// A grey PNG of that size, one bit a pixel: a few kilobytes that decode into a picture of any size.
std::vector<unsigned char> OneBitPng(uint32_t width, uint32_t height);
// A PNG whose header declares that size and which holds no pixels at all: a reader that trusts the header
// allocates the whole picture before it finds nothing to decode.
std::vector<unsigned char> PngDeclaring(uint32_t width, uint32_t height);
// The PNG with that many text chunks of the kind ("tEXt", "zTXt" or "iTXt", the last two compressed) after its
// header, each holding a text of that many bytes once inflated: a small file that asks a reader keeping its
// texts for far more.
std::vector<unsigned char> WithTexts(const std::vector<unsigned char>& png, const char* kind, int chunks,
                                     size_t inflated);
// The PNG's signature and header, then a chunk of the kind that declares that many bytes and holds only a few
// of them before the file ends: a reader that reserves a chunk by its declared length before reading it takes
// that much for a file of a hundred bytes.
std::vector<unsigned char> CutInChunk(const std::vector<unsigned char>& png, const char* kind, uint32_t declared);
// An MNG animation of one frame: the MNG signature and header, the chunks of that OneBitPng picture, and the
// end. A kind of picture the program does not read.
std::vector<unsigned char> MngOf(uint32_t width, uint32_t height);
