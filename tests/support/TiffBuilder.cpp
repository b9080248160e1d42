/*
 * Turns a wxImage into the bytes of a TIFF file held in memory. TiffOf sets the tags that describe
 * the layout, then asks Samples for the pixels one tile or one row at a time and passes them to
 * libtiff, which writes into a string stream. Samples converts RGB to the wanted inks, and
 * PutSample stores a value at the wanted depth. Tags and sample buffers must describe the same
 * layout, because libtiff's write calls used here take no buffer size.
 */
#include "support/TiffBuilder.h"

#include <cstring>
#include <sstream>
#include <vector>

#include <tiffio.h>
#include <tiffio.hxx>

namespace
{
// The sample of the picture's pixel, in the kind's inks and depth, as bytes in the machine's order (which is
// the order libtiff writes the file in).
void PutSample(std::vector<unsigned char>& bytes, size_t at, int value, int bitsPerSample)
{
    // The index counts samples, not bytes, so 16-bit values land at twice that offset. Multiplying
    // by 257 repeats the byte in both halves: 128 becomes 0x8080 and 255 becomes 65535.
    if (bitsPerSample == 16)
    {
        const uint16_t wide = static_cast<uint16_t>(value * 257);
        std::memcpy(&bytes[2 * at], &wide, 2);
    }
    else
    {
        bytes[at] = static_cast<unsigned char>(value);
    }
}

int SamplesPerPixel(ETiffInks inks)
{
    switch (inks)
    {
    case ETiffInks::Grey:
        return 1;
    case ETiffInks::Rgb:
        return 3;
    default:
        return 4;
    }
}

// The samples of a rectangle of the picture, rows of width pixels; pixels outside the picture are black.
std::vector<unsigned char> Samples(const wxImage& picture, const STiffKind& kind, int left, int top, int width,
                                   int height)
{
    const int samples = SamplesPerPixel(kind.inks);
    // Starting with size_t keeps the product out of int arithmetic. A 16 x 16 RGB tile needs 768
    // bytes at 8 bits and 1536 at 16.
    std::vector<unsigned char> bytes(size_t(width) * height * samples * kind.bitsPerSample / 8);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            // Tiles at the edge reach past the picture: at width 20, the tile that starts at 16
            // has only its columns 0 to 3 inside.
            const bool inside = left + x < picture.GetWidth() && top + y < picture.GetHeight();
            const unsigned char rgb[] = {inside ? picture.GetRed(left + x, top + y) : uint8_t(0),
                                         inside ? picture.GetGreen(left + x, top + y) : uint8_t(0),
                                         inside ? picture.GetBlue(left + x, top + y) : uint8_t(0)};
            const size_t pixel = (size_t(y) * width + x) * samples;
            if (kind.inks == ETiffInks::Grey)
            {
                PutSample(bytes, pixel, rgb[1], kind.bitsPerSample);
                continue;
            }
            // Cyan, magenta and yellow are the complements of red, green and blue, and the black
            // ink stays 0, so a black pixel becomes 255, 255, 255, 0.
            for (int i = 0; i < 3; ++i)
                PutSample(bytes, pixel + i, kind.inks == ETiffInks::Cmyk ? 255 - rgb[i] : rgb[i], kind.bitsPerSample);
            if (kind.inks == ETiffInks::Cmyk)
                PutSample(bytes, pixel + 3, 0, kind.bitsPerSample);
            else if (kind.inks == ETiffInks::Rgba)
                PutSample(bytes, pixel + 3, inside && picture.HasAlpha() ? picture.GetAlpha(left + x, top + y) : 255,
                          kind.bitsPerSample);
        }
    }
    return bytes;
}
} // namespace

std::string TiffOf(const wxImage& picture, const STiffKind& kind)
{
    std::ostringstream out;
    // The name only labels libtiff's messages; the bytes go to the stream.
    TIFF* tiff = TIFFStreamOpen("seed.tif", &out);
    const uint32_t width = static_cast<uint32_t>(picture.GetWidth());
    const uint32_t height = static_cast<uint32_t>(picture.GetHeight());
    const bool cmyk = kind.inks == ETiffInks::Cmyk;
    const bool jpeg = kind.compression == COMPRESSION_JPEG;
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, width);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, height);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, SamplesPerPixel(kind.inks));
    if (kind.inks == ETiffInks::Rgba)
    {
        const uint16_t extra = EXTRASAMPLE_UNASSALPHA;
        TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, &extra);
    }
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, kind.bitsPerSample);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    // The inks decide before the compression does, so CMYK and grey keep their own photometric
    // under JPEG.
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC,
                 cmyk                             ? PHOTOMETRIC_SEPARATED
                 : kind.inks == ETiffInks::Grey ? PHOTOMETRIC_MINISBLACK
                 : jpeg                           ? PHOTOMETRIC_YCBCR
                                                  : PHOTOMETRIC_RGB);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, kind.compression);
    TIFFSetField(tiff, TIFFTAG_ORIENTATION, kind.orientation);
    // This setting and the predictor belong to their codecs, so libtiff knows them only after the
    // compression tag is set. It lets RGB samples go in and leaves the conversion to YCbCr to
    // libtiff.
    if (jpeg)
        TIFFSetField(tiff, TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB);
    if (kind.compression == COMPRESSION_LZW)
        TIFFSetField(tiff, TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL);
    if (kind.tiled)
    {
        // TIFF wants tile sides in multiples of 16. Edge tiles are written whole, so a 20 x 10
        // picture takes two.
        const int tile = 16;
        TIFFSetField(tiff, TIFFTAG_TILEWIDTH, tile);
        TIFFSetField(tiff, TIFFTAG_TILELENGTH, tile);
        for (uint32_t y = 0; y < height; y += tile)
            for (uint32_t x = 0; x < width; x += tile)
            {
                std::vector<unsigned char> samples = Samples(picture, kind, int(x), int(y), tile, tile);
                TIFFWriteTile(tiff, samples.data(), x, y, 0, 0);
            }
    }
    else
    {
        TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, 16);
        // Rows go in ascending order, as compressed strips are written in sequence.
        for (uint32_t y = 0; y < height; ++y)
        {
            std::vector<unsigned char> row = Samples(picture, kind, 0, int(y), int(width), 1);
            TIFFWriteScanline(tiff, row.data(), y, 0);
        }
    }
    // Closing writes out the directory and pending data, so the string is complete only after it.
    TIFFClose(tiff);
    return out.str();
}
