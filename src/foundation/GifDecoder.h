#pragma once

#include "foundation/PictureSize.h"
#include "foundation/RowDecoders.h"

#include <wx/image.h>

#include <cstddef>
#include <vector>

class GifBlockParser;
struct GifGraphicBlock;

// One image of a GIF as decoded: a palette index per pixel and the colour table that applies to it.
struct GifPicture
{
    int width = 0;
    int height = 0;
    std::vector<unsigned char> indices; // width x height, rows from the top
    std::vector<unsigned char> palette; // red, green and blue of each colour
};

// Decodes an image block that the parser's walk found, with giflib, on its own: the file's header and
// colour table, the block, a trailer. Every image is checked before it is decoded: it must have an area,
// be no larger than the logical screen (where the screen claims one) and hold at most limit pixels. False for
// a text block, for an image that fails a check and for image data that does not decode.
bool DecodeGifImage(const GifBlockParser& parser, const GifGraphicBlock& block, GifPicture& picture,
                    long long limit = MAX_PICTURE_PIXELS);

// The image of the GIF at index (0 the first) as a picture of the image's own size. Pixels of the image's
// transparent colour take the mask colour (255, 0, 255); other colours of that value become (255, 0, 254).
// An invalid image when the data is no GIF, has no such image or the image does not decode.
wxImage DecodeGifPicture(const unsigned char* data, size_t size, int index = 0);
// The first image of the GIF of up to limit pixels, its rows handed over from the top as RGB (RowDecoders.h),
// with alpha where the image has a transparent colour, which is transparent there. False where it does not
// decode.
bool DecodeGifRows(const unsigned char* data, size_t size, long long limit, const RowsMaker& make);
