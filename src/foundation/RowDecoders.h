#pragma once

#include "foundation/PictureReducer.h"
#include "foundation/PictureSize.h"

#include <cstddef>
#include <functional>

// Makes where a decoder hands over the pixels of a picture of that size, with or without alpha, once the
// decoder has read the header; null stops the decoding.
using RowsMaker = std::function<IPictureRows*(const wxSize& size, bool alpha)>;

// Decoders that hand a picture's pixels over as they decode them, so that whoever takes them need not hold
// the picture at its size. Each checks the size its header declares (IsPictureSizeAcceptable under the
// limit) before it asks for the rows, and answers whether every pixel was decoded; the rows may have taken
// some before a failure. A PNG's pixels come as RGB with alpha where it has an alpha channel or a transparent
// colour, an interlaced one pass by pass; a TIFF's as libtiff's RGBA reader gives them, in bands of whole
// strips or tiles, with alpha where the file has an alpha sample.
bool DecodePngRows(const unsigned char* data, size_t size, long long limit, const RowsMaker& make);
bool DecodeTiffRows(const unsigned char* data, size_t size, long long limit, const RowsMaker& make);
