/*
 * Checks the decoding of PNG bytes into a mask of one bit per pixel and the walk over such a mask
 * by runs of set columns. For decoding, one small pattern is written as several kinds of PNG, and
 * each bit is compared with the function that made the pattern. The interlaced kind is written
 * with libpng directly. The run test needs no PNG: it fills a row with pseudo-random bytes and
 * checks the runs against a test of each single column.
 */
#include "preview/MaskPlane.h"
#include "preview/PreviewPicture.h"
#include "support/PictureBytes.h"

#include <gtest/gtest.h>
#include <png.h>
#include <wx/imagpng.h>

#include <algorithm>
#include <csetjmp>
#include <string>
#include <vector>

namespace
{
constexpr int WIDTH = 11; // not a whole number of bytes of bits
constexpr int HEIGHT = 3;

// Red 0 (with green and blue set), 1 or 255 across the picture, some of it transparent.
unsigned char RedAt(int x, int y)
{
    // (0, 0) gives 0, (1, 0) gives 255 and (2, 0) gives 1. The 1 matters: any red but 0 must set
    // the bit, so a threshold in the decoder would show.
    if ((x * 7 + y * 3) % 5 == 0)
        return 0;
    return (x + y) % 2 ? 255 : 1;
}

wxImage Pattern(bool alpha)
{
    wxImage picture(WIDTH, HEIGHT, false);
    if (alpha)
        picture.InitAlpha();
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x)
        {
            const unsigned char red = RedAt(x, y);
            // Green and blue are set just where red is 0, so a decoder that reads brightness or
            // another channel gets those bits wrong.
            picture.SetRGB(x, y, red, red ? 0 : 200, red ? 0 : 90);
            // Column 3 of row 0 is transparent with red 255, and its bit must still be set.
            if (alpha)
                picture.SetAlpha(x, y, x % 3 == 0 ? 0 : 255);
        }
    return picture;
}

std::string Encoded(wxImage picture, int format, int depth)
{
    picture.SetOption(wxIMAGE_OPTION_PNG_FORMAT, format);
    picture.SetOption(wxIMAGE_OPTION_PNG_BITDEPTH, depth);
    return EncodedPicture(picture, wxBITMAP_TYPE_PNG);
}

void Append(png_structp png, png_bytep data, png_size_t length)
{
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

// The pattern as an interlaced RGBA PNG, which the toolkit does not write.
std::string Interlaced()
{
    const wxImage picture = Pattern(true);
    std::vector<unsigned char> pixels;
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x)
            pixels.insert(pixels.end(), {picture.GetRed(x, y), picture.GetGreen(x, y), picture.GetBlue(x, y),
                                         picture.GetAlpha(x, y)});
    // Pointers are taken only after the last insert, which may have moved the pixels.
    std::vector<png_bytep> rows;
    for (int y = 0; y < HEIGHT; ++y)
        rows.push_back(pixels.data() + y * WIDTH * 4);
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back here. The vectors and the string are built before
    // this point, so the jump passes over no constructor or destructor.
    if (setjmp(png_jmpbuf(png)))
    {
        png_destroy_write_struct(&png, &info);
        return std::string();
    }
    png_set_write_fn(png, &bytes, Append, nullptr);
    png_set_IHDR(png, info, WIDTH, HEIGHT, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_ADAM7,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Adam7 goes over the picture in several passes, so libpng needs all rows at once.
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

CMaskPlane Decode(const std::string& bytes)
{
    return DecodeMaskPlane(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}
} // namespace

// Every kind of PNG gives the same bits: set where red is not 0, whatever green, blue and alpha.
TEST(MaskPlane, EveryKindOfPngGivesItsRedChannelAsBits)
{
    const struct
    {
        const char* kind;
        std::string bytes;
    } pictures[] = {
        {"RGBA", Encoded(Pattern(true), wxPNG_TYPE_COLOUR, 8)},
        {"RGB", Encoded(Pattern(false), wxPNG_TYPE_COLOUR, 8)},
        {"RGB of 16 bits", Encoded(Pattern(false), wxPNG_TYPE_COLOUR, 16)},
        {"grey of the red", Encoded(Pattern(false), wxPNG_TYPE_GREY_RED, 8)},
        {"palette", Encoded(Pattern(false), wxPNG_TYPE_PALETTE, 8)},
        {"interlaced RGBA", Interlaced()},
    };
    for (const auto& picture : pictures)
    {
        SCOPED_TRACE(picture.kind);
        ASSERT_FALSE(picture.bytes.empty());
        const CMaskPlane plane = Decode(picture.bytes);
        ASSERT_TRUE(plane.IsOk());
        EXPECT_EQ(plane.width, WIDTH);
        EXPECT_EQ(plane.height, HEIGHT);
        // 11 bits round up to 2 bytes: (11 + 7) / 8 = 2, and 3 rows take 6 bytes.
        EXPECT_EQ(plane.stride, 2u);
        EXPECT_EQ(plane.bits->size(), plane.stride * HEIGHT);
        for (int y = 0; y < HEIGHT; ++y)
            for (int x = 0; x < WIDTH; ++x)
                EXPECT_EQ(CMaskPlane::Test(plane.Row(y), x), RedAt(x, y) != 0) << x << ", " << y;
    }
}

TEST(MaskPlane, WhatIsNoWholePngGivesNoPlane)
{
    const std::string whole = Encoded(Pattern(true), wxPNG_TYPE_COLOUR, 8);
    // The first 40 bytes keep the signature (8) and the header chunk (25), so decoding starts well
    // and fails only in what follows.
    const std::string broken = whole.substr(0, 40) + std::string(whole.size() - 40, '\x55');
    for (const std::string& bytes : {std::string(), std::string("\x89PNG\r\n\x1a\n"), whole.substr(0, 8),
                                     whole.substr(0, whole.size() / 2), broken, std::string("GIF89a....")})
        EXPECT_FALSE(Decode(bytes).IsOk()) << bytes.size() << " bytes";
}

// The drawing loops take a mask row by runs of set columns: every set column in the range comes in a
// run, in order, and no clear one, wherever the range and the row start inside a byte.
TEST(MaskRow, RunsCoverExactlyTheSetColumnsOfTheRange)
{
    std::vector<unsigned char> bits(8);
    // A fixed seed gives the same 40 patterns in each run, so a reported pattern number can be
    // repeated.
    unsigned seed = 12345;
    for (int pattern = 0; pattern < 40; ++pattern)
    {
        for (unsigned char& byte : bits)
        {
            seed = seed * 1103515245u + 12345u;
            // Whole bytes set or clear as often as mixed ones.
            const unsigned kind = (seed >> 16) % 4;
            byte = kind == 0 ? 0x00 : kind == 1 ? 0xff : static_cast<unsigned char>(seed >> 8);
        }
        for (int sx0 = 0; sx0 < 10; ++sx0)
        {
            PreviewPixels::MaskRow row;
            row.bits = bits.data();
            row.sx0 = sx0;
            row.x0 = 3;
            // 54 columns, so that even a start at bit 9 ends at bit 9 + 53 = 62, inside the 64
            // bits.
            row.x1 = 3 + 64 - 10;
            // Ranges also begin before x0, end past x1 or are empty, since ForEachRun has to cut
            // them to the row.
            for (int from = 0; from < 24; ++from)
                for (int to = from; to < row.x1 + 3; to += 5)
                {
                    std::vector<int> visited;
                    int last = -1;
                    row.ForEachRun(from, to,
                                   [&](int start, int end)
                                   {
                                       EXPECT_LT(start, end);
                                       // Strictly above the last end: two runs that touch must
                                       // come as one.
                                       EXPECT_GT(start, last) << "runs apart and in order";
                                       last = end;
                                       for (int x = start; x < end; ++x)
                                           visited.push_back(x);
                                   });
                    std::vector<int> expected;
                    for (int x = std::max(from, row.x0); x < std::min(to, row.x1); ++x)
                        if (row.At(x))
                            expected.push_back(x);
                    ASSERT_EQ(visited, expected)
                        << pattern << " " << sx0 << " [" << from << ", " << to << ")";
                }
        }
    }
}
