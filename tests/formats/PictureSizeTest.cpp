/*
 * Checks that a picture's width and height are found in the headers of PNG, BMP, JPEG, GIF and
 * TIFF bytes, that unreadable bytes are refused, and where the limit on accepted sizes lies. The
 * bytes come from the toolkit's encoders or are put together by hand. SizeOf passes them to the
 * reader and hands back both its answer and the size, and the fixture sets up the image handlers
 * before each test.
 */
#include "foundation/PictureSize.h"
#include "formats/StyleFixtures.h"
#include "support/GifBuilder.h"

#include <array>
#include <vector>

namespace
{
// A little-endian TIFF whose first directory holds the entries: tag, type and a value of one.
std::string Tiff(const std::vector<std::array<uint32_t, 3>>& entries)
{
    // The last four bytes are the directory's offset, 8, so it starts right behind this header.
    // The length is given because the literal holds zero bytes, where a plain conversion would
    // stop.
    std::string bytes("II*\0\x08\0\0\0", 8);
    const auto put = [&bytes](uint32_t value, int size)
    {
        for (int i = 0; i < size; ++i)
            bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    put(static_cast<uint32_t>(entries.size()), 2);
    for (const auto& [tag, type, value] : entries)
    {
        put(tag, 2);
        put(type, 2);
        put(1, 4);
        // With a count of one the value lies in the entry itself. Little-endian order lets the
        // same four bytes serve the two-byte type 3: 7 becomes 07 00 00 00.
        put(value, 4);
    }
    return bytes;
}

wxSize SizeOf(const std::string& bytes, bool& known)
{
    wxSize size(-1, -1);
    known = ReadPictureSize(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), size);
    return size;
}

class PictureSizeTest : public ::testing::Test
{
protected:
    void SetUp() override { EnsureImageHandlers(); }
};
} // namespace

TEST_F(PictureSizeTest, ReadsTheSizeThatTheToolkitsOwnEncodersWrite)
{
    wxImage picture(37, 21);
    picture.SetRGB(wxRect(0, 0, 37, 21), 10, 200, 30);
    for (wxBitmapType type : {wxBITMAP_TYPE_PNG, wxBITMAP_TYPE_BMP, wxBITMAP_TYPE_JPEG})
    {
        SCOPED_TRACE(type);
        bool known = false;
        EXPECT_EQ(SizeOf(EncodePicture(picture, type), known), wxSize(37, 21));
        EXPECT_TRUE(known);
    }
}

// BMP, GIF and these TIFF numbers are little-endian, while JPEG's are big-endian with the height
// first: 00 30 00 40 is 48 rows of 64 columns.
TEST_F(PictureSizeTest, ReadsHandMadeHeadersAndRefusesWhatItCannotRead)
{
    // Behind the 14 bytes of file header, a header of 12 bytes has 16-bit sides: 10 01 is 0x0110,
    // or 272, and 20 00 is 32.
    const std::string coreBmp = std::string("BM") + std::string(12, '\0') +
                                std::string("\x0C\0\0\0\x10\x01\x20\0", 8) + std::string(4, '\0');
    // A header of 40 bytes has signed 32-bit sides. FD FF FF FF is -3, the mark of rows stored
    // from the top, and is expected as 3.
    const std::string topDownBmp = std::string("BM") + std::string(12, '\0') + std::string("\x28\0\0\0", 4) +
                                   std::string("\x05\0\0\0\xFD\xFF\xFF\xFF", 8);
    // Fill bytes and a comment segment before the frame header.
    const std::string jpeg = std::string("\xFF\xD8\xFF\xFF\xFE\x00\x04"
                                         "ab\xFF\xC2\x00\x11\x08\x00\x30\x00\x40"
                                         "\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01",
                                         28);
    // The image reaches 2 + 4 = 6 across and 1 + 3 = 4 down, the canvas expected below.
    GifImage placed;
    placed.left = 2;
    placed.top = 1;
    placed.width = 4;
    placed.height = 3;
    const struct
    {
        const char* name;
        std::string bytes;
        bool known;
        wxSize size;
    } cases[] = {
        {"core BMP header", coreBmp, true, {272, 32}},
        {"top-down BMP", topDownBmp, true, {5, 3}},
        {"GIF logical screen", std::string("GIF87a\x2C\x01\x10\x00", 10), true, {300, 16}},
        // The canvas is then what the images cover.
        {"GIF whose screen claims no area", GifBuilder(0, 0).Image(placed).Bytes(), true, {6, 4}},
        {"progressive JPEG", jpeg, true, {64, 48}},
        {"JPEG without frame header",
         std::string("\xFF\xD8\xFF\xFE\x00\x04"
                     "ab",
                     8),
         false,
         {-1, -1}},
        {"JPEG with a segment too short", std::string("\xFF\xD8\xFF\xE0\x00\x01", 6), false, {-1, -1}},
        {"PNG cut short", std::string("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0", 18), false, {-1, -1}},
        {"GIF cut short", "GIF89a\x01", false, {-1, -1}},
        {"unknown format", "II*\0 TIFF", false, {-1, -1}},
        {"TIFF", Tiff({{256, 3, 7}, {257, 4, 9}}), true, {7, 9}},
        // The decoder takes the first of a tag the directory repeats.
        {"TIFF whose directory repeats the width", Tiff({{256, 3, 7}, {256, 4, 100000}, {257, 3, 9}}), true, {7, 9}},
        {"TIFF width of a signed type", Tiff({{256, 9, 7}, {257, 3, 9}}), false, {-1, -1}},
        // The decoder allocates and decodes whole tiles, however small the picture.
        {"tiled TIFF", Tiff({{256, 3, 16}, {257, 3, 20}, {322, 4, 16384}, {323, 4, 32}}), true, {16384, 32}},
        {"TIFF of 16-bit RGBA", Tiff({{256, 3, 7}, {257, 3, 9}, {258, 3, 16}, {277, 3, 4}}), true, {7, 9}},
        {"TIFF of more samples than a picture holds", Tiff({{256, 3, 64}, {257, 3, 64}, {277, 3, 20000}}), false,
         {-1, -1}},
        {"TIFF of a tile without width", Tiff({{256, 3, 7}, {257, 3, 9}, {322, 4, 0}, {323, 4, 16}}), false,
         {-1, -1}},
        {"empty", "", false, {-1, -1}},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        // Starts as the wrong answer, so the check passes only through what SizeOf assigns.
        bool known = !test.known;
        const wxSize size = SizeOf(test.bytes, known);
        EXPECT_EQ(known, test.known);
        if (test.known)
        {
            EXPECT_EQ(size, test.size);
        }
    }
}

TEST_F(PictureSizeTest, OnlyPicturesWithPositiveSidesAndBoundedAreaAreDecoded)
{
    EXPECT_TRUE(IsPictureSizeAcceptable(wxSize(1, 1)));
    EXPECT_TRUE(IsPictureSizeAcceptable(wxSize(4096, 4096)));
    EXPECT_TRUE(IsPictureSizeAcceptable(wxSize(1, 4096 * 4096)));
    // The largest area is 4096 x 4096 = 16777216 pixels in whatever shape; one more column goes
    // over it.
    EXPECT_FALSE(IsPictureSizeAcceptable(wxSize(4097, 4096)));
    EXPECT_FALSE(IsPictureSizeAcceptable(wxSize(0, 10)));
    EXPECT_FALSE(IsPictureSizeAcceptable(wxSize(10, -1)));
    // In 32 bits this product would wrap round to 1 and pass, so the area needs a wider type.
    EXPECT_FALSE(IsPictureSizeAcceptable(wxSize(INT_MAX, INT_MAX)));
}
