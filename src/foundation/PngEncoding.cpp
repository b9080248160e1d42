// PNG pictures packed by libpng a row at a time.
#include "foundation/PngEncoding.h"

#include <png.h>

#include <utility>

namespace
{
// zlib's quickest level that still compresses.
constexpr int QUICK_COMPRESSION_LEVEL = 1;

// Gathers libpng's output: the io pointer is the state's bytes vector that EncodeRows handed to
// png_set_write_fn.
void AppendBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* bytes = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    bytes->insert(bytes->end(), data, data + length);
}

void FlushNothing(png_structp)
{
}

void FailWriting(png_structp png, png_const_charp)
{
    // libpng forbids an error handler to return, so this leaves for the setjmp in EncodeRows.
    png_longjmp(png, 1);
}

void KeepWritingQuiet(png_structp, png_const_charp)
{
}

// What the encoding keeps across libpng's errors, which leave by a long jump: nothing in the jumping frame
// may need destroying.
struct PngWriteState
{
    // With png still null this does nothing, so EncodePngQuickly may return at any step without
    // freeing by hand.
    ~PngWriteState() { png_destroy_write_struct(&png, &info); }

    png_structp png = nullptr;
    png_infop info = nullptr;
    std::vector<unsigned char> row;
    std::vector<unsigned char> bytes;
};

bool EncodeRows(PngWriteState& state, const wxImage& picture)
{
    // An error in any later libpng call lands here a second time with a nonzero value. The locals
    // below are plain numbers and pointers, and whatever owns memory sits in state, which belongs
    // to the caller's frame.
    if (setjmp(png_jmpbuf(state.png)))
        return false;
    const int width = picture.GetWidth();
    const int height = picture.GetHeight();
    const unsigned char* rgb = picture.GetData();
    const unsigned char* alpha = picture.HasAlpha() ? picture.GetAlpha() : nullptr;
    png_set_write_fn(state.png, &state.bytes, AppendBytes, FlushNothing);
    png_set_IHDR(state.png, state.info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(state.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(state.png, QUICK_COMPRESSION_LEVEL);
    png_write_info(state.png, state.info);
    const size_t columns = static_cast<size_t>(width);
    state.row.resize(4 * columns);
    for (int y = 0; y < height; ++y)
    {
        // columns is size_t, so the offset is not computed in int. At width 100, row 2 starts at
        // byte 600 of the colours and byte 200 of the alpha.
        const unsigned char* colours = rgb + 3 * columns * y;
        if (!alpha)
        {
            png_write_row(state.png, colours);
            continue;
        }
        const unsigned char* opacity = alpha + columns * y;
        // wxImage keeps alpha in a plane of its own while PNG wants it beside the colours: pixel 2
        // takes colour bytes 6 to 8 and alpha byte 2 into row bytes 8 to 11.
        for (size_t x = 0; x < columns; ++x)
        {
            state.row[4 * x] = colours[3 * x];
            state.row[4 * x + 1] = colours[3 * x + 1];
            state.row[4 * x + 2] = colours[3 * x + 2];
            state.row[4 * x + 3] = opacity[x];
        }
        png_write_row(state.png, state.row.data());
    }
    png_write_end(state.png, nullptr);
    return true;
}
} // namespace

std::vector<unsigned char> EncodePngQuickly(const wxImage& picture)
{
    if (!picture.IsOk() || picture.HasMask())
        return {};
    PngWriteState state;
    state.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, FailWriting, KeepWritingQuiet);
    if (!state.png)
        return {};
    state.info = png_create_info_struct(state.png);
    if (!state.info || !EncodeRows(state, picture))
        return {};
    // A member is not moved implicitly on return; without std::move the whole PNG would be copied.
    return std::move(state.bytes);
}
