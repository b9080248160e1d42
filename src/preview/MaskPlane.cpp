#include "preview/MaskPlane.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

namespace
{
// No sheet is wider or taller: the largest drawn is under 2,500 pixels a side.
constexpr png_uint_32 MAX_SIDE = 16384;

struct MemoryReader
{
    const unsigned char* data;
    size_t size;
    size_t at;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t length)
{
    auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
    if (length > reader->size - reader->at)
        png_error(png, "the picture ends early");
    std::memcpy(out, reader->data + reader->at, length);
    reader->at += length;
}

// A broken sheet is reported by the caller, by name.
void Quiet(png_structp, png_const_charp)
{
}

[[noreturn]] void Fail(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

// The red bytes of a decoded row (pixels of `channels` bytes, red or grey first) as bits.
void SetBits(const unsigned char* row, int channels, int width, unsigned char* bits)
{
    for (int x = 0; x < width; ++x, row += channels)
    {
        if (*row)
            bits[x >> 3] |= static_cast<unsigned char>(1u << (x & 7));
    }
}

// Reads the picture into plane (its bits into `bits`, sized here), through `rows`: one row at a time, every
// row at once for an interlaced picture, whose passes each add to every row. libpng leaves this frame by a
// long jump on an error, so nothing in it has a destructor; false then.
bool ReadPlane(png_structp png, png_infop info, std::vector<unsigned char>& rows,
               std::vector<unsigned char>& bits, CMaskPlane& plane)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_user_limits(png, MAX_SIDE, MAX_SIDE);
    png_read_info(png, info);
    // Palette entries, grey below 8 bits and 16-bit channels all come as 8-bit channels.
    png_set_expand(png);
    png_set_strip_16(png);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    plane.width = static_cast<int>(png_get_image_width(png, info));
    plane.height = static_cast<int>(png_get_image_height(png, info));
    plane.stride = (static_cast<size_t>(plane.width) + 7) / 8;
    const int channels = png_get_channels(png, info);
    const size_t rowBytes = png_get_rowbytes(png, info);
    const bool whole = passes > 1;
    rows.assign(rowBytes * (whole ? static_cast<size_t>(plane.height) : 1), 0);
    bits.assign(plane.stride * static_cast<size_t>(plane.height), 0);
    for (int pass = 0; pass < passes; ++pass)
    {
        for (int y = 0; y < plane.height; ++y)
        {
            unsigned char* row = rows.data() + (whole ? static_cast<size_t>(y) * rowBytes : 0);
            png_read_row(png, row, nullptr);
            if (pass == passes - 1)
                SetBits(row, channels, plane.width, bits.data() + static_cast<size_t>(y) * plane.stride);
        }
    }
    png_read_end(png, nullptr);
    return true;
}
} // namespace

CMaskPlane DecodeMaskPlane(const unsigned char* data, size_t size)
{
    if (!data || size < 8 || png_sig_cmp(data, 0, 8) != 0)
        return CMaskPlane();
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Quiet);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info)
    {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return CMaskPlane();
    }
    MemoryReader reader{data, size, 0};
    png_set_read_fn(png, &reader, ReadFromMemory);
    std::vector<unsigned char> rows;
    auto bits = std::make_shared<std::vector<unsigned char>>();
    CMaskPlane plane;
    const bool read = ReadPlane(png, info, rows, *bits, plane);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!read)
        return CMaskPlane();
    plane.bits = std::move(bits);
    return plane;
}
