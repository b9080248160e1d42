#pragma once

#include "foundation/PictureSize.h"
#include "foundation/RowDecoders.h"

#include <wx/image.h>

#include <cstddef>

// Decodes a Windows or OS/2 bitmap ("BM"): the core and the information headers (40 to 124 bytes), 1, 4 and
// 8 bits with a colour table, 16 and 32 bits with or without bit masks, 24 bits, and run-length encoded 4 and
// 8 bits; rows bottom-up or top-down. Every header field, the colour table, the masks and every pixel read
// are checked against the bytes present; the declared size must be acceptable (IsPictureSizeAcceptable
// under the limit) before anything is allocated. A colour index beyond the table is black; pixels a run-length encoding
// skips take the table's first colour. 32-bit pixels keep their fourth byte as alpha when a mask names it,
// or, without masks, when any pixel has a non-zero one. An invalid image for anything else.
wxImage DecodeBmpPicture(const unsigned char* data, size_t size, long long limit = MAX_PICTURE_PIXELS);
// The same decoding, its rows handed over from the top as they are decoded (RowDecoders.h); false where
// DecodeBmpPicture gives an invalid image.
bool DecodeBmpRows(const unsigned char* data, size_t size, long long limit, const RowsMaker& make);

// Whether the bytes start as a bitmap file does.
bool IsBmp(const unsigned char* data, size_t size);
