#pragma once

#include <cstddef>

// libpng keeps the text of every tEXt, zTXt and iTXt chunk of a PNG with the picture, inflated (up to 8 MB a
// chunk, a thousand chunks), before it reads a pixel: a small file of compressed text would hold gigabytes.
// A PNG whose texts take more than this once inflated is not decoded.
inline constexpr size_t MAX_PNG_TEXT_BYTES = size_t(8) << 20;

// Whether the texts of the PNG's chunks take at most MAX_PNG_TEXT_BYTES, inflated as libpng would inflate
// them; compressed ones are inflated only until the bound is passed. True when the bytes end before a whole
// chunk or hold no PNG: the decoder answers for those itself.
bool IsPngTextBounded(const unsigned char* data, size_t size);
