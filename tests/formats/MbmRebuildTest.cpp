/*
 * Turns BMP images back into a multi-bitmap file and compares the result byte by byte, pixel by
 * pixel or by the message returned. The full path starts with images set in a theme: UpdateMBM
 * reads each, converts it to 16 bits, writes the joined file and unpacks it into the theme again;
 * an empty string means there was nothing to report. Other tests use a parser without a theme,
 * where ReadBmp has to succeed before GetBmpPixel or DoConvert has a picture to work on. Further
 * cases cover what must leave the theme untouched: unchanged pictures, invalid images and
 * incomplete sets.
 */
#include "formats/MbmParser.h"
#include "foundation/ImageFile.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "support/MbmFixtures.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include <functional>

namespace
{
// The bottom-up rows of a 2 x 2 24-bit BMP whose top row is a, b and bottom row c, d.
std::string Rows2x2(uint32_t a, uint32_t b, uint32_t c, uint32_t d)
{
    // Le32 puts the lowest byte first, so 0xRRGGBB becomes blue, green, red and a zero that is cut
    // off. Two such pixels take 6 bytes, hence the two padding bytes per row.
    const auto pixel = [](uint32_t colour) { return Le32(colour).substr(0, 3); };
    return pixel(c) + pixel(d) + std::string(2, '\0') + pixel(a) + pixel(b) + std::string(2, '\0');
}

// The name bad.bmp has to match the one given to the second image in
// InvalidBmpIsReportedAndChangesNothing.
const wxString kInvalid =
    "The MBM file skin.mbm cannot be saved in theme:\nbad.bmp does not contain valid BMP data.";

// Converts one BMP image to an uncompressed 16-bit bitmap: header and pixels.
std::string Convert(const std::string& bmp)
{
    CImageFile image("picture.bmp", reinterpret_cast<const unsigned char*>(bmp.data()), bmp.size());
    CMbmParser parser(nullptr);
    // An unreadable image gives an empty string, which the callers catch with their size check
    // before they index into it.
    if (!parser.ReadBmp(image))
        return std::string();
    std::vector<unsigned char> bitmap;
    // A fatal ASSERT cannot be used here because it returns without a value and this function
    // returns a string.
    EXPECT_EQ(parser.DoConvert(16, CMbmParser::EColor, bitmap), 0);
    return std::string(bitmap.begin(), bitmap.end());
}

// Reads a little-endian word. Without the casts to unsigned char a byte such as 0xF8 could be
// negative, and its sign bits would spill into the other half.
uint16_t Word(const std::string& bytes, size_t offset)
{
    return static_cast<uint16_t>(static_cast<unsigned char>(bytes[offset]) |
                                 (static_cast<unsigned char>(bytes[offset + 1]) << 8));
}
} // namespace

TEST(MbmRebuild, TwoSmallBitmapsGiveTheExactFile)
{
    FakeMbmTheme theme(2);
    // Four different colours, so that swapped rows, columns or channels would each change the
    // expected bytes.
    theme.SetBmpBytes(0, BmpImage{2, 2, 24, {}, Rows2x2(0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF)}.Bytes());
    theme.SetBmpBytes(1, BmpImage{2, 2, 24, {}, Rows2x2(0x808080, 0x808080, 0x808080, 0x808080)}.Bytes());
    EXPECT_EQ(CMbmParser(&theme).UpdateMBM(0, true), wxString());
    ASSERT_NE(theme.Mbm(), nullptr);

    // 2 x 2 pixels at 2835 pixels per metre are 3 twips; 16-bit rows of two pixels take 4 bytes.
    const std::string header =
        Le32(48) + Le32(40) + Le32(2) + Le32(2) + Le32(3) + Le32(3) + Le32(16) + Le32(1) + Le32(0) + Le32(0);
    // The bitmaps take 40 + 8 = 48 bytes each and start at 20 and 68, so the table is at 116 and
    // ends at 128. Rows are written top first, unlike in the BMP.
    const std::string expected = Le32(0x10000037) + Le32(0x10000042) + Le32(0) + Le32(0x47396439) +
                                 Le32(116) + header + Le16(0xF800) + Le16(0x07E0) + Le16(0x001F) +
                                 Le16(0xFFFF) + header + Le16(0x7BEF) + Le16(0x7BEF) + Le16(0x7BEF) +
                                 Le16(0x7BEF) + Le32(2) + Le32(20) + Le32(68);
    ASSERT_EQ(expected.size(), 128u);
    EXPECT_EQ(BytesOf(*theme.Mbm()), expected);
    EXPECT_EQ(theme.Mbm()->GetName(), "skin.mbm");

    // The new file was unpacked again: the properties now hold its 16-bit colours.
    ASSERT_NE(theme.Bmp(1), nullptr);
    EXPECT_EQ(theme.Bmp(1)->GetName(), "bitmap2.bmp");
    const std::string grey = BytesOf(*theme.Bmp(1));
    // 0x7BEF holds 15, 31, 15, which unpack to 15 * 255 / 31 = 0x7B and 31 * 255 / 63 = 0x7D. The
    // original 0x808080 is thus not restored.
    EXPECT_EQ(grey.substr(54, 3), "\x7B\x7D\x7B");
}

// A file of a 16-bit bitmap with its size in twips, a 24-bit one in twenty-four-bit runs and an 8-bit one
// in byte runs: what a rebuild, which writes uncompressed 16-bit bitmaps without twips, would not give back.
TEST(MbmRebuild, AFileWhosePicturesTheUserLeftAloneIsKeptByteForByte)
{
    MbmBitmap sized{2, 1, 16, 1, 0, Le16(0xF800) + Le16(0x001F)};
    sized.twipsWidth = 0x10;
    sized.twipsHeight = 0x08;
    // The runs include row padding: two 24-bit pixels are padded to 12 bytes, room for four
    // pixels, so two rows need 8 repeats, count byte 07. The 8-bit rows are 4 bytes each and also
    // need 8.
    const std::string file = MbmFile({sized, MbmBitmap{2, 2, 24, 1, 4, std::string("\x07\x10\x20\x30", 4)},
                                      MbmBitmap{2, 2, 8, 1, 1, "\x07\x2A"}});
    const std::string other = BmpImage{2, 2, 24, {}, Rows2x2(0x102030, 0x102030, 0x102030, 0x405060)}.Bytes();
    const struct
    {
        const char* what;
        // Runs after the theme has unpacked the file, so it can start from the images found there.
        std::function<void(FakeMbmTheme&)> change;
        // Decided by the picture, not by the object: setting a new image with the same bytes still
        // keeps the file.
        bool rebuilt;
    } cases[] = {
        {"left alone", [](FakeMbmTheme&) {}, false},
        {"a bitmap replaced by the same picture",
         [](FakeMbmTheme& theme) { theme.SetBmpBytes(1, BytesOf(*theme.Bmp(1))); }, false},
        {"a bitmap replaced by another picture",
         [&other](FakeMbmTheme& theme) { theme.SetBmpBytes(1, other); }, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        FakeMbmTheme theme(3);
        theme.SetMbmBytes(file);
        c.change(theme);
        const CMemoryFile* before = theme.Mbm();
        const CImageFile* first = theme.Bmp(0);
        EXPECT_EQ(CMbmParser(&theme).UpdateMBM(0, true), wxString());
        ASSERT_NE(theme.Mbm(), nullptr);
        if (c.rebuilt)
        {
            // Each bitmap is written afresh: 16 bits per pixel, uncompressed, rows of whole words.
            EXPECT_NE(theme.Mbm(), before);
            // File header 20, one 16-bit row of 4 bytes after a 40-byte header, twice 40 plus two
            // such rows, then the count and three offsets.
            EXPECT_EQ(theme.Mbm()->GetSize(), 20u + 44 + 48 + 48 + 4 + 12);
            // The depth is the seventh field of a bitmap header, 24 bytes into the first bitmap.
            EXPECT_EQ(BytesOf(*theme.Mbm()).substr(20 + 24, 4), Le32(16));
            continue;
        }
        EXPECT_EQ(theme.Mbm(), before);
        EXPECT_EQ(BytesOf(*theme.Mbm()), file);
        // The image is still the same object, so a kept file is not unpacked again either.
        EXPECT_EQ(theme.Bmp(0), first);
    }
}

TEST(MbmRebuild, RowsArePaddedWithFF)
{
    // Three 16-bit pixels take 6 bytes of an 8-byte row.
    const std::string bitmap =
        Convert(BmpImage{3, 1, 24, {}, std::string(9, '\0') + std::string(3, '\0')}.Bytes());
    ASSERT_EQ(bitmap.size(), 48u);
    EXPECT_EQ(bitmap.substr(40), std::string(6, '\0') + "\xFF\xFF");
}

TEST(MbmRebuild, GreysAreMovedAndColoursKeepTheirTopBits)
{
    // Exactly 0x808080 is read as 0x7F7F7F and 0xC0C0C0 as 0xBBBBBB before the low bits are
    // dropped. 0x7F gives 15, 31, 15, which is 0x7BEF; 0xBB gives 23, 46, 23, which is 0xBDD7. The
    // neighbours 0x818181 and 0xBFBFBF are not moved.
    const struct
    {
        uint32_t colour;
        uint16_t word;
    } cases[] = {
        {0x808080, 0x7BEF}, {0xC0C0C0, 0xBDD7}, {0x7F7F7F, 0x7BEF}, {0x818181, 0x8410},
        {0xBFBFBF, 0xBDF7}, {0xFF0000, 0xF800}, {0x00FF00, 0x07E0}, {0x0000FF, 0x001F},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.colour);
        const std::string bitmap =
            Convert(BmpImage{1, 1, 24, {}, Le32(c.colour).substr(0, 3) + '\0'}.Bytes());
        // A 40-byte header and one 2-byte pixel padded to 4.
        ASSERT_EQ(bitmap.size(), 44u);
        EXPECT_EQ(Word(bitmap, 40), c.word);
    }
}

TEST(MbmRebuild, ReadsEveryBmpLayout)
{
    std::vector<uint32_t> sixteenGreys;
    for (uint32_t i = 0; i < 16; ++i)
        sixteenGreys.push_back(i * 0x111111);
    BmpImage v5{2, 2, 24, {}, Rows2x2(0x010203, 0x040506, 0x070809, 0x0A0B0C)};
    v5.headerSize = 124;
    BmpImage v4{2, 2, 8, {0x000000, 0x123456, 0xABCDEF}, std::string("\x02\x00\0\0\x01\x02\0\0", 8)};
    v4.headerSize = 108;
    // A negative height means that the top row is stored first. Rows2x2 writes its last two
    // colours first, so the top row is passed as c and d.
    BmpImage topDown{2, -2, 24, {}, Rows2x2(0x070809, 0x0A0B0C, 0x010203, 0x040506)};
    BmpImage gap{2, 2, 24, {}, Rows2x2(0x010203, 0x040506, 0x070809, 0x0A0B0C)};
    // Six bytes between headers and pixels: a reader that assumes the pixels follow directly would
    // take 0x55 for colour.
    gap.gap = std::string(6, '\x55');
    // Five bits per channel with red highest: 0x7C00 is red, and 0x4210 is 16 in each channel, 16
    // * 255 / 31 = 0x83. The one-entry colour table matters, since a 16-bit image without one is
    // refused in InvalidBmpIsReportedAndChangesNothing.
    BmpImage sixteen{2, 2, 16, {0}, Le16(0x001F) + Le16(0x4210) + Le16(0x7C00) + Le16(0x03E0)};
    // No rows at all are given, and the image is still accepted and reads white.
    BmpImage unknownDepth{2, 2, 2, {0, 0, 0, 0}, ""};

    const struct
    {
        const char* name;
        std::string bmp;
        uint32_t pixels[4]; // top row, then bottom row
    } cases[] = {
        {"1 bit, most significant first",
         BmpImage{2, 2, 1, {0x102030, 0x405060}, std::string("\x80\0\0\0\x40\0\0\0", 8)}.Bytes(),
         {0x102030, 0x405060, 0x405060, 0x102030}},
        {"4 bits, high nibble first",
         BmpImage{2, 2, 4, sixteenGreys, std::string("\x5F\0\0\0\x3A\0\0\0", 8)}.Bytes(),
         {0x333333, 0xAAAAAA, 0x555555, 0xFFFFFF}},
        {"8 bits, index past the table reads black",
         BmpImage{2, 2, 8, {0x000000, 0x123456, 0xABCDEF}, std::string("\x07\x00\0\0\x01\x02\0\0", 8)}
             .Bytes(),
         {0x123456, 0xABCDEF, 0, 0}},
        {"16 bits, five per channel", sixteen.Bytes(), {0xFF0000, 0x00FF00, 0x0000FF, 0x838383}},
        {"32 bits without a colour table",
         BmpImage{2, 2, 32, {}, Le32(0xFF010203) + Le32(0) + Le32(0x00112233) + Le32(0xFFFFFFFF)}.Bytes(),
         {0x112233, 0xFFFFFF, 0x010203, 0}},
        {"version 5 header", v5.Bytes(), {0x010203, 0x040506, 0x070809, 0x0A0B0C}},
        {"version 4 header with colour table", v4.Bytes(), {0x123456, 0xABCDEF, 0xABCDEF, 0}},
        {"top-down rows", topDown.Bytes(), {0x010203, 0x040506, 0x070809, 0x0A0B0C}},
        {"pixels at the offset the file gives", gap.Bytes(), {0x010203, 0x040506, 0x070809, 0x0A0B0C}},
        {"unknown depth reads white", unknownDepth.Bytes(), {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CImageFile image("picture.bmp", reinterpret_cast<const unsigned char*>(c.bmp.data()), c.bmp.size());
        CMbmParser parser(nullptr);
        ASSERT_TRUE(parser.ReadBmp(image));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(parser.GetBmpPixel(i % 2, i / 2), c.pixels[i]) << "pixel " << i;
    }
}

TEST(MbmRebuild, ReadsBmpsTheToolkitWrites)
{
    // A width of 5 makes padding necessary in all three formats: rows of 15, 5 and 1 bytes become
    // 16, 8 and 4.
    wxImage picture(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            picture.SetRGB(x, y, static_cast<unsigned char>(40 * x + 7),
                           static_cast<unsigned char>(90 * y + 3), static_cast<unsigned char>(200 - 30 * x));
    const int formats[] = {wxBMP_24BPP, wxBMP_8BPP_GREY, wxBMP_1BPP_BW};
    for (int format : formats)
    {
        SCOPED_TRACE(format);
        picture.SetOption(wxIMAGE_OPTION_BMP_FORMAT, format);
        wxMemoryOutputStream out;
        ASSERT_TRUE(picture.SaveFile(out, wxBITMAP_TYPE_BMP));
        std::string bytes(out.GetLength(), '\0');
        out.CopyTo(&bytes[0], bytes.size());

        wxMemoryInputStream in(bytes.data(), bytes.size());
        wxImage decoded;
        // The expected colours come from the written file and not from picture, because the grey
        // and black-and-white formats lose colour on saving.
        ASSERT_TRUE(decoded.LoadFile(in, wxBITMAP_TYPE_BMP));
        CImageFile image("picture.bmp", reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        CMbmParser parser(nullptr);
        ASSERT_TRUE(parser.ReadBmp(image));
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
            {
                uint32_t expected =
                    (decoded.GetRed(x, y) << 16) | (decoded.GetGreen(x, y) << 8) | decoded.GetBlue(x, y);
                // The parser moves these two greys while reading, so the toolkit's value has to be
                // adjusted in the same way before comparing.
                if (expected == 0x808080)
                    expected = 0x7F7F7F;
                if (expected == 0xC0C0C0)
                    expected = 0xBBBBBB;
                EXPECT_EQ(parser.GetBmpPixel(x, y), expected) << x << "," << y;
            }
    }
}

TEST(MbmRebuild, InvalidBmpIsReportedAndChangesNothing)
{
    const BmpImage good{2, 2, 24, {}, Rows2x2(1, 2, 3, 4)};
    // Applies one change to a copy of the good image, so each case differs from a readable BMP
    // only in the fields it sets.
    const auto with = [&good](auto change)
    {
        BmpImage bmp = good;
        change(bmp);
        return bmp.Bytes();
    };
    std::string notBmp = good.Bytes(); // a raster of another kind
    notBmp.replace(0, 4, std::string("II*\0", 4));
    std::string offsetInHeader = good.Bytes();
    // Byte 10 is the lowest byte of the pixel offset in the file header; 20 points back into the
    // 54 header bytes.
    offsetInHeader[10] = 20;
    const std::string cases[] = {
        with([](BmpImage& b) { b.compression = 1; }),
        with(
            [](BmpImage& b)
            {
                b.bitCount = 16;
                b.rows = std::string(8, '\0');
            }), // 2^16 colours
        with([](BmpImage& b) { b.colorsUsed = 300; }),
        with([](BmpImage& b) { b.colorsUsed = -5; }),
        with(
            [](BmpImage& b)
            {
                b.bitCount = 8;
                b.colorsUsed = 256;
                b.rows.clear();
            }), // table past the end
        with([](BmpImage& b) { b.rows.pop_back(); }),
        with([](BmpImage& b) { b.headerSize = 12; }),
        with([](BmpImage& b) { b.headerSize = 0x7FFFFFF0; }),
        with([](BmpImage& b) { b.width = 0; }),
        with([](BmpImage& b) { b.width = -2; }),
        with([](BmpImage& b) { b.height = 0; }),
        with(
            [](BmpImage& b)
            {
                b.width = 5000;
                b.height = 5000;
            }),
        notBmp,
        offsetInHeader,
        good.Bytes().substr(0, 53),
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i)
    {
        SCOPED_TRACE(i);
        FakeMbmTheme theme(2);
        theme.SetMbmBytes(MbmFile({MbmBitmap{1, 1, 24, 1, 0, std::string(12, '\0')},
                                   MbmBitmap{1, 1, 24, 1, 0, std::string(12, '\0')}}));
        // The images have to be set after the file, because setting the file unpacks it and
        // replaces them.
        theme.SetBmpBytes(0, good.Bytes());
        theme.SetBmpBytes(1, cases[i], "bad.bmp");
        const CMemoryFile* mbm = theme.Mbm();
        const CImageFile* bitmaps[] = {theme.Bmp(0), theme.Bmp(1)};
        ASSERT_NE(bitmaps[1], nullptr) << "the fixture must be loadable as an image";

        // The error is returned even with false as the second argument, which silences only the
        // report of missing bitmaps.
        EXPECT_EQ(CMbmParser(&theme).UpdateMBM(0, false), kInvalid);
        EXPECT_EQ(theme.Mbm(), mbm);
        EXPECT_EQ(theme.Bmp(0), bitmaps[0]);
        EXPECT_EQ(theme.Bmp(1), bitmaps[1]);
    }
}

TEST(MbmRebuild, IncompleteSetNamesTheMissingBitmaps)
{
    const std::string picture = BmpImage{1, 1, 24, {}, std::string(4, '\0')}.Bytes();
    FakeMbmTheme theme(3);
    theme.SetBmpBytes(0, picture);
    theme.SetBmpBytes(2, picture);

    const wxString message = CMbmParser(&theme).UpdateMBM(0, true);
    // The message counts bitmaps from 1, so the empty slot with index 1 is Bitmap 2.
    EXPECT_EQ(message,
              wxString::Format(GetTextString(TextId::MBM_BITMAPS_NOT_SET), "skin.mbm") + "\nBitmap 2");
    EXPECT_TRUE(message.StartsWith("All bitmaps for skin.mbm are not set.\n"));
    EXPECT_TRUE(message.EndsWith("Missing bitmap(s):\n\nBitmap 2"));
    EXPECT_EQ(theme.Mbm(), nullptr);

    // With false an incomplete set is passed over without a message, but no file is written
    // either.
    EXPECT_EQ(CMbmParser(&theme).UpdateMBM(0, false), wxString());
    EXPECT_EQ(theme.Mbm(), nullptr);

    // SetBmpFile counts from 1, unlike SetBmpBytes: this clears the image set above with index 2,
    // which is then reported as Bitmap 3.
    theme.SetBmpFile(3, nullptr);
    EXPECT_TRUE(CMbmParser(&theme).UpdateMBM(0, true).EndsWith(":\n\nBitmap 2\nBitmap 3"));
}

TEST(MbmRebuild, NothingHappensWithoutAnyBitmap)
{
    FakeMbmTheme theme(2);
    // A set with no images at all is not an incomplete one: there is no message even with true. A
    // theme without slots behaves the same.
    EXPECT_EQ(CMbmParser(&theme).UpdateMBM(0, true), wxString());
    EXPECT_EQ(theme.Mbm(), nullptr);
    FakeMbmTheme empty(0);
    EXPECT_EQ(CMbmParser(&empty).UpdateMBM(0, true), wxString());
}
