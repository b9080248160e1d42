/*
 * Decodes single images of a GIF by building a small GIF around each one in memory and giving that
 * to giflib. DecodeIndexed walks the file, picks an image by its index and passes it to
 * DecodeGifImage, which yields palette indices and a colour table. DecodeGifPicture turns these
 * into a wxImage with a mask colour, DecodeGifRows into rows of RGB with optional alpha.
 * Transparency comes from the block parser, because the small GIF leaves out the graphic control
 * extension.
 */
#include "foundation/GifDecoder.h"

#include "foundation/GifBlockParser.h"
#include "foundation/PictureSize.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>

namespace
{
const unsigned char TRAILER = 0x3B;
const int GREY_LEVELS = 256;

// The bytes giflib reads, from memory.
struct CGifSource
{
    std::vector<unsigned char> bytes;
    size_t position = 0;
};

// The read callback for DGifOpen. Near the end it returns fewer bytes than wanted, which is how
// giflib learns that the data has run out. The position never passes the size, so the subtraction
// below cannot wrap.
int ReadSource(GifFileType* gif, GifByteType* buffer, int wanted)
{
    auto* source = static_cast<CGifSource*>(gif->UserData);
    const size_t count =
        std::min(static_cast<size_t>(std::max(wanted, 0)), source->bytes.size() - source->position);
    std::memcpy(buffer, source->bytes.data() + source->position, count);
    source->position += count;
    return static_cast<int>(count);
}

// Lets unique_ptr close the file on every way out of DecodeGifImage. Closing frees the saved
// images too, so nothing may point into them afterwards.
struct CGifCloser
{
    void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};

bool IsDecodable(const GifBlockParser& parser, const GifGraphicBlock& block, long long limit)
{
    if (!block.isImage || block.width <= 0 || block.height <= 0)
        return false;
    // Only the size is compared, not the position: an image that reaches over the screen's edge
    // still passes.
    if ((parser.GetScreenWidth() > 0 && block.width > parser.GetScreenWidth()) ||
        (parser.GetScreenHeight() > 0 && block.height > parser.GetScreenHeight()))
        return false;
    // Two sides of 65535 multiply to more than an int holds, hence the wider type.
    return static_cast<long long>(block.width) * block.height <= limit;
}

// The image's colour table, else the file's; a grey ramp when the file has neither.
std::vector<unsigned char> Palette(const GifFileType& gif, const SavedImage& image)
{
    const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif.SColorMap;
    std::vector<unsigned char> palette;
    if (!map || !map->Colors || map->ColorCount <= 0)
    {
        // 256 greys of 3 equal bytes, so that each possible index has a colour.
        for (int level = 0; level < GREY_LEVELS; ++level)
            palette.insert(palette.end(), 3, static_cast<unsigned char>(level));
        return palette;
    }
    for (int i = 0; i < map->ColorCount; ++i)
        palette.insert(palette.end(), {map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue});
    return palette;
}
} // namespace

bool DecodeGifImage(const GifBlockParser& parser, const GifGraphicBlock& block, GifPicture& picture,
                    long long limit)
{
    // The block must come from a walk of this same parser: the walk sets the header size used
    // below, and the block's offsets refer to its data.
    if (!parser.GetData() || !IsDecodable(parser, block, limit) || block.end <= block.start)
        return false;
    const unsigned char* data = parser.GetData();
    CGifSource source;
    source.bytes.reserve(parser.GetHeaderSize() + (block.end - block.start) + 1);
    source.bytes.assign(data, data + parser.GetHeaderSize());
    source.bytes.insert(source.bytes.end(), data + block.start, data + block.end);
    source.bytes.push_back(TRAILER);

    int error = D_GIF_SUCCEEDED;
    std::unique_ptr<GifFileType, CGifCloser> gif(DGifOpen(&source, ReadSource, &error));
    if (!gif || DGifSlurp(gif.get()) != GIF_OK || gif->ImageCount != 1)
        return false;
    const SavedImage& image = gif->SavedImages[0];
    // The copy below takes width * height bytes by the block's own numbers, so giflib must have
    // decoded exactly that size.
    if (image.ImageDesc.Width != block.width || image.ImageDesc.Height != block.height || !image.RasterBits)
        return false;
    picture.width = block.width;
    picture.height = block.height;
    const size_t pixels = static_cast<size_t>(block.width) * block.height;
    // Copied, since the raster is freed with the giflib file on return.
    picture.indices.assign(image.RasterBits, image.RasterBits + pixels);
    picture.palette = Palette(*gif, image);
    return true;
}

namespace
{
// The image of the GIF at index decoded, with the index of its transparent colour (-1 for none).
bool DecodeIndexed(const unsigned char* data, size_t size, int index, long long limit, GifPicture& picture,
                   int& transparent)
{
    GifBlockParser parser(data, size);
    // The walk has to come before DecodeGifImage, which needs the header size it finds.
    const std::vector<GifGraphicBlock> blocks = parser.WalkGraphicBlocks();
    std::vector<GifGraphicBlock> images;
    // Text blocks are dropped, so the index counts images alone: in image, text, image, index 1 is
    // the third block.
    std::copy_if(blocks.begin(), blocks.end(), std::back_inserter(images),
                 [](const GifGraphicBlock& block) { return block.isImage; });
    if (index < 0 || static_cast<size_t>(index) >= images.size() ||
        !DecodeGifImage(parser, images[index], picture, limit))
        return false;
    transparent = images[index].transparentIndex;
    return true;
}
} // namespace

wxImage DecodeGifPicture(const unsigned char* data, size_t size, int index)
{
    GifPicture picture;
    int transparent = -1;
    if (!DecodeIndexed(data, size, index, MAX_PICTURE_PIXELS, picture, transparent))
        return wxImage();
    const size_t colours = picture.palette.size() / 3;
    // Only the table is changed here. Pixels of the transparent index get the mask colour directly
    // in the loop below, whatever their table entry says.
    if (transparent >= 0)
    {
        // The mask colour stands for the transparent index alone.
        for (size_t i = 0; i < colours; ++i)
            if (picture.palette[3 * i] == 255 && picture.palette[3 * i + 1] == 0 &&
                picture.palette[3 * i + 2] == 255)
                picture.palette[3 * i + 2] = 254;
    }
    // The pixels are not cleared, as the loop below writes each one.
    wxImage result(picture.width, picture.height, false);
    if (!result.IsOk())
        return wxImage();
    unsigned char* rgb = result.GetData();
    for (size_t pixel = 0; pixel < picture.indices.size(); ++pixel, rgb += 3)
    {
        // The transparent index is tested first, so it works even beyond the end of the colour
        // table. Other indices beyond it turn black, such as 5 in a table of four colours. Without
        // transparency the value is -1, which no byte equals.
        const unsigned char colour = picture.indices[pixel];
        if (colour == transparent)
        {
            rgb[0] = 255;
            rgb[1] = 0;
            rgb[2] = 255;
        }
        else if (colour < colours)
            std::memcpy(rgb, &picture.palette[3 * colour], 3);
        else
            std::memset(rgb, 0, 3);
    }
    if (transparent >= 0)
        result.SetMaskColour(255, 0, 255);
    return result;
}

bool DecodeGifRows(const unsigned char* data, size_t size, long long limit, const RowsMaker& make)
{
    GifPicture picture;
    int transparent = -1;
    if (!DecodeIndexed(data, size, 0, limit, picture, transparent))
        return false;
    // The receiver is made only after decoding has succeeded, and a null one ends the call with
    // false. It is not freed here.
    IPictureRows* rows = make(wxSize(picture.width, picture.height), transparent >= 0);
    if (!rows)
        return false;
    const size_t colours = picture.palette.size() / 3;
    // One row's buffers serve all rows, so what Add is given is overwritten by the next row.
    std::vector<unsigned char> rgb(size_t(3) * picture.width);
    std::vector<unsigned char> alpha(static_cast<size_t>(picture.width));
    for (int y = 0; y < picture.height; ++y)
    {
        const unsigned char* indices = picture.indices.data() + size_t(picture.width) * y;
        for (int x = 0; x < picture.width; ++x)
        {
            const unsigned char colour = indices[x];
            if (colour < colours)
                std::memcpy(&rgb[3 * size_t(x)], &picture.palette[3 * size_t(colour)], 3);
            else
                std::memset(&rgb[3 * size_t(x)], 0, 3);
            // Unlike in DecodeGifPicture, a transparent pixel keeps its table colour and is marked
            // by alpha 0 alone.
            alpha[x] = colour == transparent ? 0 : 255;
        }
        rows->Add(y, 0, 1, picture.width, rgb.data(), transparent >= 0 ? alpha.data() : nullptr);
    }
    return true;
}
