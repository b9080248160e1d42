// PNG pictures decoded by libpng a row at a time.
#include "foundation/PngText.h"
#include "foundation/RowDecoders.h"

#include <png.h>

#include <cstring>
#include <vector>

namespace
{
struct PngSource
{
    const unsigned char* data;
    size_t size;
    // Never passes size, so size - at in ReadBytes cannot wrap.
    size_t at = 0;
};

void ReadBytes(png_structp png, png_bytep out, png_size_t length)
{
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    // Compares with what is left rather than adding to at, which could overflow. png_error does
    // not return, so the copy below runs only when all the bytes are there.
    if (source->size - source->at < length)
        png_error(png, "cut short");
    std::memcpy(out, source->data + source->at, length);
    source->at += length;
}

void Fail(png_structp png, png_const_charp)
{
    // Must not return to libpng; continues at the setjmp in Decode.
    png_longjmp(png, 1);
}

void KeepQuiet(png_structp, png_const_charp)
{
}

// What the decoding keeps across libpng's errors, which leave by a long jump: nothing in the jumping frame
// may need destroying.
struct PngState
{
    // Freed by DecodePngRows once Decode is back, whether it succeeded, refused or jumped.
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::vector<unsigned char> row;
    std::vector<unsigned char> rgb;
    std::vector<unsigned char> alpha;
};

// The rows of every pass (one for a picture that is not interlaced), each split into colour and alpha.
void ReadPasses(PngState& state, int width, int height, bool interlaced, IPictureRows& rows)
{
    // 3 or 4 by now, since Decode has asked for RGB and updated the info. The buffers are sized
    // for a full row, which no pass exceeds.
    const int channels = png_get_channels(state.png, state.info);
    state.row.resize(size_t(channels) * width);
    state.rgb.resize(size_t(3) * width);
    state.alpha.resize(size_t(width));
    const int passes = interlaced ? 7 : 1;
    for (int pass = 0; pass < passes; ++pass)
    {
        // A narrow or low picture has empty passes: pass 1 starts at column 4, so a picture 4 wide
        // has no column in it.
        const int columns = interlaced ? PNG_PASS_COLS(width, pass) : width;
        const int lines = interlaced ? PNG_PASS_ROWS(height, pass) : height;
        // libpng skips the passes that hold no pixel.
        if (columns == 0 || lines == 0)
            continue;
        for (int line = 0; line < lines; ++line)
        {
            png_read_row(state.png, state.row.data(), nullptr);
            for (int i = 0; i < columns; ++i)
            {
                std::memcpy(&state.rgb[3 * i], &state.row[size_t(channels) * i], 3);
                if (channels == 4)
                    state.alpha[i] = state.row[4 * size_t(i) + 3];
            }
            const int y = interlaced ? static_cast<int>(PNG_ROW_FROM_PASS_ROW(line, pass)) : line;
            const int x = interlaced ? static_cast<int>(PNG_PASS_START_COL(pass)) : 0;
            const int step = interlaced ? 1 << PNG_PASS_COL_SHIFT(pass) : 1;
            // The buffers are overwritten by the next line, so the receiver must use the pixels
            // during the call.
            rows.Add(y, x, step, columns, state.rgb.data(), channels == 4 ? state.alpha.data() : nullptr);
        }
    }
}

bool Decode(PngState& state, PngSource& source, long long limit, const RowsMaker& make)
{
    // Errors from the reads below, also those inside ReadPasses, come back here as a failure. Rows
    // already handed over stay with the receiver.
    if (setjmp(png_jmpbuf(state.png)))
        return false;
    png_set_read_fn(state.png, &source, ReadBytes);
    png_read_info(state.png, state.info);
    const int width = static_cast<int>(png_get_image_width(state.png, state.info));
    const int height = static_cast<int>(png_get_image_height(state.png, state.info));
    // Checked before make is called and before the row buffers are sized, so a huge declared size
    // costs neither.
    if (!IsPictureSizeAcceptable(wxSize(width, height), limit))
        return false;
    const int colour = png_get_color_type(state.png, state.info);
    // A palette, grey or RGB picture can carry transparency in a tRNS chunk without the alpha bit
    // in its colour type. png_set_expand turns that into a full channel, so alpha here agrees with
    // the four channels ReadPasses finds.
    const bool alpha = (colour & PNG_COLOR_MASK_ALPHA) || png_get_valid(state.png, state.info, PNG_INFO_tRNS);
    // Whatever the file holds becomes 8-bit RGB, with alpha where it has any.
    png_set_expand(state.png);
    png_set_strip_16(state.png);
    png_set_gray_to_rgb(state.png);
    const bool interlaced = png_get_interlace_type(state.png, state.info) == PNG_INTERLACE_ADAM7;
    // Brings the info up to date with the conversions asked for above; without it a palette
    // picture would still report one channel.
    png_read_update_info(state.png, state.info);
    IPictureRows* rows = make(wxSize(width, height), alpha);
    if (!rows)
        return false;
    ReadPasses(state, width, height, interlaced, *rows);
    return true;
}
} // namespace

bool DecodePngRows(const unsigned char* data, size_t size, long long limit, const RowsMaker& make)
{
    // Has to come before libpng sees the data: png_read_info stores text chunks before Decode can
    // check anything.
    if (!data || size == 0 || !IsPngChunksBounded(data, size))
        return false;
    PngState state;
    state.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, KeepQuiet);
    if (!state.png)
        return false;
    state.info = png_create_info_struct(state.png);
    PngSource source{data, size};
    // A null info skips the decoding but still reaches the destroy call, which then frees png
    // alone.
    const bool decoded = state.info && Decode(state, source, limit, make);
    png_destroy_read_struct(&state.png, state.info ? &state.info : nullptr, nullptr);
    return decoded;
}
