#pragma once

#include <cstddef>

// libpng keeps the text of every tEXt, zTXt and iTXt chunk of a PNG with the picture, inflated (up to 8 MB a
// chunk, a thousand chunks), before it reads a pixel: a small file of compressed text would hold gigabytes.
// A PNG whose texts take more than this once inflated is not decoded.
inline constexpr size_t MAX_PNG_TEXT_BYTES = size_t(8) << 20;

// Whether the texts of the PNG's chunks take at most MAX_PNG_TEXT_BYTES, inflated as libpng would inflate
// them; compressed ones are inflated only until the bound is passed. True when the bytes hold no PNG: the
// decoder answers for those itself.
bool IsPngTextBounded(const unsigned char* data, size_t size);

// libpng reserves the whole declared length of a chunk that it keeps (a text, a suggested palette, a
// calibration, a scale, Exif data) before it reads the chunk's bytes, and clears most of them: a file cut short
// inside such a chunk would take what the chunk declares, up to 2 GB, for a file of a hundred bytes. A PNG
// that ends inside a chunk of those kinds declaring more than this is damaged and is not decoded.
inline constexpr size_t MAX_PNG_CUT_CHUNK_BYTES = size_t(8) << 20;

// Whether the texts are bounded and the bytes end inside no chunk that libpng keeps whole and that declares
// more than MAX_PNG_CUT_CHUNK_BYTES: what libpng takes for the PNG's chunks is bounded by its size and the
// program's limits. True for bytes that hold no PNG.
bool IsPngChunksBounded(const unsigned char* data, size_t size);
