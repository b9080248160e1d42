// TIFF pictures decoded by libtiff's RGBA reader a band of rows at a time.
#include "foundation/RowDecoders.h"

#include <tiffio.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
// libtiff may allocate no more than this at once for one file: more than a band or a strip of any picture of
// an acceptable size needs.
const tmsize_t MAX_TIFF_ALLOCATION = tmsize_t(256) << 20;
// A band of a picture whose strips are taller holds about this many pixels: the raster a band is read into.
const int64_t BAND_PIXELS = int64_t(8) << 20;

struct TiffSource
{
    const unsigned char* data;
    toff_t size;
    toff_t at = 0;
};

tmsize_t ReadBytes(thandle_t handle, void* out, tmsize_t length)
{
    auto* source = static_cast<TiffSource*>(handle);
    const toff_t left = source->size - std::min(source->at, source->size);
    const tmsize_t count = static_cast<tmsize_t>(std::min<toff_t>(left, static_cast<toff_t>(length)));
    std::memcpy(out, source->data + source->at, static_cast<size_t>(count));
    source->at += static_cast<toff_t>(count);
    return count;
}

tmsize_t WriteNothing(thandle_t, void*, tmsize_t)
{
    return 0;
}

toff_t Seek(thandle_t handle, toff_t offset, int whence)
{
    auto* source = static_cast<TiffSource*>(handle);
    if (whence == SEEK_CUR)
        offset += source->at;
    else if (whence == SEEK_END)
        offset += source->size;
    source->at = offset;
    return offset;
}

int CloseNothing(thandle_t)
{
    return 0;
}

toff_t SizeOf(thandle_t handle)
{
    return static_cast<TiffSource*>(handle)->size;
}

int KeepQuiet(TIFF*, void*, const char*, const char*, va_list)
{
    return 1;
}

struct TiffCloser
{
    void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};

struct OptionsFreer
{
    void operator()(TIFFOpenOptions* options) const { TIFFOpenOptionsFree(options); }
};

// Whether libtiff turns the picture upside down to give its rows from the top, as it does for the orientations
// whose first row is the bottom one: the rows of a band then come from the bottom of the picture.
bool StoredFromTheBottom(TIFF* tiff)
{
    uint16_t orientation = ORIENTATION_TOPLEFT;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_ORIENTATION, &orientation);
    return orientation == ORIENTATION_BOTRIGHT || orientation == ORIENTATION_BOTLEFT ||
           orientation == ORIENTATION_RIGHTBOT || orientation == ORIENTATION_LEFTBOT;
}

// The rows of each band, read into one raster of packed RGBA pixels.
bool ReadBands(TIFF* tiff, TIFFRGBAImage& image, int width, int height, IPictureRows& rows)
{
    uint32_t strip = 0;
    if (TIFFIsTiled(tiff))
        TIFFGetField(tiff, TIFFTAG_TILELENGTH, &strip);
    else
        TIFFGetFieldDefaulted(tiff, TIFFTAG_ROWSPERSTRIP, &strip);
    const int64_t most = std::max<int64_t>(1, BAND_PIXELS / width);
    const int band = static_cast<int>(std::clamp<int64_t>(strip, 1, std::min<int64_t>(most, height)));
    std::vector<uint32_t> raster(size_t(width) * band);
    std::vector<unsigned char> rgb(size_t(3) * width);
    std::vector<unsigned char> alpha(static_cast<size_t>(width));
    const bool fromTheBottom = StoredFromTheBottom(tiff);
    for (int top = 0; top < height; top += band)
    {
        const int lines = std::min(band, height - top);
        image.row_offset = top;
        image.col_offset = 0;
        if (!TIFFRGBAImageGet(&image, raster.data(), static_cast<uint32_t>(width), static_cast<uint32_t>(lines)))
            return false;
        for (int line = 0; line < lines; ++line)
        {
            const uint32_t* pixel = raster.data() + size_t(width) * line;
            for (int x = 0; x < width; ++x)
            {
                rgb[3 * x] = static_cast<unsigned char>(TIFFGetR(pixel[x]));
                rgb[3 * x + 1] = static_cast<unsigned char>(TIFFGetG(pixel[x]));
                rgb[3 * x + 2] = static_cast<unsigned char>(TIFFGetB(pixel[x]));
                alpha[x] = static_cast<unsigned char>(TIFFGetA(pixel[x]));
            }
            const int y = fromTheBottom ? height - top - lines + line : top + line;
            rows.Add(y, 0, 1, width, rgb.data(), image.alpha ? alpha.data() : nullptr);
        }
    }
    return true;
}
} // namespace

bool DecodeTiffRows(const unsigned char* data, size_t size, long long limit, const RowsMaker& make)
{
    if (!data || size == 0)
        return false;
    const std::unique_ptr<TIFFOpenOptions, OptionsFreer> options(TIFFOpenOptionsAlloc());
    if (!options)
        return false;
    TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), MAX_TIFF_ALLOCATION);
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), KeepQuiet, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), KeepQuiet, nullptr);
    TiffSource source{data, static_cast<toff_t>(size)};
    const std::unique_ptr<TIFF, TiffCloser> tiff(TIFFClientOpenExt("picture", "rm", &source, ReadBytes, WriteNothing,
                                                                   Seek, CloseNothing, SizeOf, nullptr, nullptr,
                                                                   options.get()));
    if (!tiff)
        return false;
    uint32_t width = 0;
    uint32_t height = 0;
    TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height);
    const wxSize declared(static_cast<int>(std::min<uint32_t>(width, INT32_MAX)),
                          static_cast<int>(std::min<uint32_t>(height, INT32_MAX)));
    char why[1024];
    TIFFRGBAImage image;
    if (!IsPictureSizeAcceptable(declared, limit) || !TIFFRGBAImageOK(tiff.get(), why) ||
        !TIFFRGBAImageBegin(&image, tiff.get(), 1, why))
        return false;
    image.req_orientation = ORIENTATION_TOPLEFT;
    IPictureRows* rows = make(declared, image.alpha != 0);
    const bool read = rows && ReadBands(tiff.get(), image, declared.x, declared.y, *rows);
    TIFFRGBAImageEnd(&image);
    return read;
}
