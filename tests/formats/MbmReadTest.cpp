/*
 * Builds small multi-bitmap files in memory, loads them through the parser and checks the pixels,
 * the rewritten header, the result code and the log text. Most tests go from MbmBitmap through
 * MbmFile to Load and then read the one bitmap the parser currently holds, which the next load
 * replaces. Refusals are mostly made by patching single fields of a valid file at fixed offsets.
 * The MbmExtract tests instead hand the file to a theme, which unpacks it into BMP images, and
 * check which images were replaced.
 */
#include "formats/MbmParser.h"
#include "foundation/ImageFile.h"
#include "support/MbmFixtures.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/mstream.h>

namespace
{
// themeCount is the number of bitmaps the theme expects. It has to equal the count in the file,
// otherwise the load ends in EMbmWrongFile whatever the index.
int Load(CMbmParser& parser, const std::string& file, int index, int themeCount)
{
    return parser.LoadEpocBitmap(reinterpret_cast<const unsigned char*>(file.data()), file.size(), index,
                                 themeCount);
}

// Overwrites exactly as many bytes as the replacement has, so the length and all later offsets
// stay valid. The patch must lie wholly inside the string: near the end it would lengthen it, and
// an offset past the end throws.
std::string Patch(std::string bytes, size_t offset, const std::string& with)
{
    return bytes.replace(offset, with.size(), with);
}

// Fills up to the row length with 0xEE rather than zero, so that padding mistaken for pixels gives
// a visible colour. A string longer than size would be cut.
std::string Pad(std::string bytes, size_t size)
{
    bytes.resize(size, '\xEE');
    return bytes;
}

// Offsets of the header fields of the first bitmap of a file.
const size_t kBitmapSize = 20;
// The first bitmap starts at byte 20, after five four-byte file fields, so each constant is 20
// plus the position of the field in the bitmap header.
const size_t kHeaderSize = 24;
const size_t kWidth = 28;
const size_t kHeight = 32;
// The tenth four-byte field of the bitmap header: 20 + 9 * 4.
const size_t kCompression = 56;
} // namespace

TEST(MbmRead, DecodesEveryDepth)
{
    const struct
    {
        const char* name;
        uint32_t width;
        uint32_t bitsPerPixel;
        uint32_t color;
        // One padded row of stored bytes. For 2 bits, 0xE4 is 11 10 01 00 and the lowest pair
        // comes first, giving levels 0, 1, 2, 3, each multiplied by 0x55. For 24 bits blue comes
        // first, so 01 02 03 reads as 0x030201.
        std::string row;
        // Expected colours as 0xRRGGBB. Channels are scaled to 255 and rounded down: 0x8410 holds
        // 16, 32, 16, so red is 16 * 255 / 31 = 0x83 and green 32 * 255 / 63 = 0x81. The 8-bit
        // colours form a cube of six levels per channel, red counting by 1, green by 6 and blue by
        // 36, with 40 other entries from index 108: 7 is red 1, green 1, and 148 - 40 = 108 is
        // blue 3, or 0x000099.
        std::vector<uint32_t> pixels;
    } cases[] = {
        {"1 bit, least significant first", 3, 1, 0, Pad("\x05", 4), {0xFFFFFF, 0, 0xFFFFFF}},
        {"2 bits", 4, 2, 0, Pad("\xE4", 4), {0, 0x555555, 0xAAAAAA, 0xFFFFFF}},
        {"4 bits grey, low nibble first", 2, 4, 0, Pad("\x21", 4), {0x111111, 0x222222}},
        {"4 bits colour", 3, 4, 1, Pad("\x52\x0E", 4), {0x800000, 0xFF0000, 0xAAAAAA}},
        {"8 bits grey", 1, 8, 0, Pad("\x40", 4), {0x404040}},
        {"8 bits colour",
         9,
         8,
         1,
         Pad(std::string{7, 107, char(108), char(113), char(128), char(138), char(147), char(148), char(255)},
             12),
         {0x333300, 0xFFFF66, 0x111111, 0x110000, 0x000088, 0x880000, 0xEEEEEE, 0x000099, 0xFFFFFF}},
        {"12 bits, top nibble ignored", 2, 12, 1, Le16(0x0F84) + Le16(0xFF84), {0xFF8844, 0xFF8844}},
        {"16 bits",
         3,
         16,
         1,
         Pad(Le16(0xF800) + Le16(0x07E0) + Le16(0x8410), 8),
         {0xFF0000, 0x00FF00, 0x838183}},
        {"24 bits", 1, 24, 1, Pad("\x01\x02\x03", 12), {0x030201}},
        {"32 bits", 1, 32, 1, Le32(0xAB112233), {0x112233}},
        {"unknown depth reads black", 2, 7, 1, std::string(4, '\0'), {0, 0}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        MbmBitmap bitmap(c.width, 1, c.bitsPerPixel, c.color, 0, c.row);
        CMbmParser parser(nullptr);
        ASSERT_EQ(Load(parser, MbmFile({bitmap}), 0, 1), EMbmOk);
        for (size_t x = 0; x < c.pixels.size(); ++x)
            EXPECT_EQ(parser.GetPixel(static_cast<int>(x), 0), c.pixels[x]) << "x " << x;
    }
}

TEST(MbmRead, RowsFollowThePaddedByteWidthAndCoordinatesWrap)
{
    // 24-bit rows of width 3 take 12 bytes, 1-bit rows of width 33 take 8.
    MbmBitmap colour{3, 2, 24,
                     1, 0, Pad("\x01\x02\x03\x04\x05\x06\x07\x08\x09", 12) + Pad("\x11\x12\x13", 12)};
    CMbmParser parser(nullptr);
    ASSERT_EQ(Load(parser, MbmFile({colour}), 0, 1), EMbmOk);
    EXPECT_EQ(parser.GetPixel(2, 0), 0x090807u);
    EXPECT_EQ(parser.GetPixel(0, 1), 0x131211u);
    // With width 3 and height 2, (3, 2) wraps to (0, 0) and (-1, -1) to (2, 1), so negative
    // coordinates also land inside the picture.
    EXPECT_EQ(parser.GetPixel(3, 2), parser.GetPixel(0, 0));
    EXPECT_EQ(parser.GetPixel(-1, -1), parser.GetPixel(2, 1));

    // The only set bit is in byte 12: the second row starts at byte 8, and x = 32 is the lowest
    // bit of the fifth byte of that row. A row length taken as the bare 5 bytes would miss it.
    MbmBitmap mono{33, 2, 1, 0, 0, std::string(8, '\0') + std::string("\0\0\0\0\x01\0\0\0", 8)};
    ASSERT_EQ(Load(parser, MbmFile({mono}), 0, 1), EMbmOk);
    EXPECT_EQ(parser.GetPixel(32, 1), 0xFFFFFFu);
    EXPECT_EQ(parser.GetPixel(32, 0), 0u);
    EXPECT_EQ(parser.GetPixel(0, 1), 0u);
}

TEST(MbmRead, ReadsTheBitmapTheTableNames)
{
    MbmBitmap red{1, 1, 24, 1, 0, Pad(std::string("\0\0\xFF", 3), 12)};
    MbmBitmap blue{1, 1, 24, 1, 0, Pad(std::string("\xFF\0\0", 3), 12)};
    const std::string file = MbmFile({red, blue});
    CMbmParser parser(nullptr);
    // The second bitmap is loaded first, so the result has to come from the offset in the table
    // and not from reading the bitmaps in sequence.
    ASSERT_EQ(Load(parser, file, 1, 2), EMbmOk);
    EXPECT_EQ(parser.GetPixel(0, 0), 0x0000FFu);
    ASSERT_EQ(Load(parser, file, 0, 2), EMbmOk);
    EXPECT_EQ(parser.GetPixel(0, 0), 0xFF0000u);
}

TEST(MbmRead, DecodesEveryRunLengthKind)
{
    const struct
    {
        const char* name;
        struct
        {
            // rowBytes is the length of a decoded row with its padding; three 16-bit pixels take 6
            // bytes and are padded to 8.
            uint32_t width, height, bitsPerPixel, compression, rowBytes;
        } shape;
        // A count byte n from 0 to 127 repeats the next unit n + 1 times, and a negative one
        // copies -n units as they are: 03 10 gives four bytes 0x10, and FC (-4) copies the four
        // that follow. Twelve-bit words carry the count in the top nibble, so 0x1ABC is two pixels
        // of 0xABC. The runs cover row padding too: in the sixteen-bit case the fourth unit,
        // 0x001F, is padding and is not among the expected pixels.
        std::string stream;
        std::string oneMore; // input that is left over once the output is full
        std::vector<uint32_t> pixels;
    } cases[] = {
        {"byte",
         {4, 2, 8, 1, 4},
         std::string("\x03\x10", 2) + "\xFC\x01\x02\x03\x04",
         std::string(1, '\0'),
         {0x101010, 0x101010, 0x101010, 0x101010, 0x010101, 0x020202, 0x030303, 0x040404}},
        {"twelve-bit", {2, 1, 12, 2, 4}, Le16(0x1ABC), std::string(2, '\0'), {0xAABBCC, 0xAABBCC}},
        {"sixteen-bit",
         {3, 1, 16, 3, 8},
         "\x01" + Le16(0xF800) + "\xFE" + Le16(0x07E0) + Le16(0x001F),
         std::string(1, '\0'),
         {0xFF0000, 0xFF0000, 0x00FF00}},
        {"twenty-four-bit",
         {4, 1, 24, 4, 12},
         std::string("\x02\x01\x02\x03\xFF\x0A\x0B\x0C"),
         std::string(1, '\0'),
         {0x030201, 0x030201, 0x030201, 0x0C0B0A}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        MbmBitmap bitmap{c.shape.width,       c.shape.height, c.shape.bitsPerPixel, 0,
                         c.shape.compression, c.stream};
        CMbmParser parser(nullptr);
        ASSERT_EQ(Load(parser, MbmFile({bitmap}), 0, 1), EMbmOk);
        for (size_t i = 0; i < c.pixels.size(); ++i)
            EXPECT_EQ(
                parser.GetPixel(static_cast<int>(i % c.shape.width), static_cast<int>(i / c.shape.width)),
                c.pixels[i]);
        // The parser rewrites the header to describe the decoded data: compression 0 and a size of
        // 40 plus the padded rows, which is 40 + 4 * 2 = 48 in the byte case.
        EXPECT_EQ(parser.GetHeader().compression, 0u);
        EXPECT_EQ(parser.GetHeader().bitmapSize, 40 + c.shape.rowBytes * c.shape.height);

        // The input must end exactly when the output is full. For twelve bits the extra unit has
        // to be two bytes, because a single one would be ignored.
        bitmap.data = c.stream + c.oneMore;
        EXPECT_EQ(Load(parser, MbmFile({bitmap}), 0, 1), EMbmCorrupt) << "one unit too many";
        // A missing byte leaves the last run incomplete. In the twelve-bit case the one byte left
        // is not a whole word, so no pixel is decoded at all.
        bitmap.data = c.stream.substr(0, c.stream.size() - 1);
        EXPECT_EQ(Load(parser, MbmFile({bitmap}), 0, 1), EMbmCorrupt) << "one byte too few";
    }

    // The twelve-bit stream counts whole words: an odd last byte is ignored.
    MbmBitmap odd{2, 1, 12, 0, 2, Le16(0x1ABC) + std::string(1, '\x55')};
    CMbmParser parser(nullptr);
    EXPECT_EQ(Load(parser, MbmFile({odd}), 0, 1), EMbmOk);
}

TEST(MbmRead, RefusesBadFilesWithTheirCodes)
{
    const std::string valid = MbmFile({MbmBitmap{1, 1, 24, 1, 0, Pad("\x01\x02\x03", 12)}});
    // The table is the last 8 bytes: a four-byte bitmap count and one four-byte offset. Patching
    // table + 4 therefore moves the bitmap, not the count.
    const size_t table = valid.size() - 8;
    // Each row breaks one rule. With height 2 the rows need 24 bytes but 12 are stored; a run of
    // 0x7F + 1 = 128 bytes does not fit a 4-byte row; 0x80 asks for 128 literal bytes where one is
    // left. The cap on pixels lies below 4097 x 4096, while 4096 x 4096 still loads in the test
    // after this one.
    const struct
    {
        const char* name;
        std::string file;
        int index;
        int themeCount;
        int result;
        // Part of the message that must be logged, or null where the case makes no demand on the
        // log.
        const char* logged;
    } cases[] = {
        {"first UID", Patch(valid, 0, Le32(0x10000050)), 0, 1, EMbmWrongFile, "Wrong filestore 268435536"},
        {"second UID", Patch(valid, 4, Le32(0x10000041)), 0, 1, EMbmWrongFile, "Wrong filesype"},
        {"third UID", Patch(valid, 8, Le32(1)), 0, 1, EMbmWrongFile, "No zero 1"},
        {"checksum", Patch(valid, 12, Le32(0x47396438)), 0, 1, EMbmWrongFile, "Wrong checksum"},
        {"bitmap count", valid, 0, 2, EMbmWrongFile, "Wrong amount of BMP files (theme: 2 file: 1)"},
        {"shorter than its header", valid.substr(0, 19), 0, 1, EMbmWrongFile, "too short"},
        {"table beyond the end", Patch(valid, 16, Le32(0x7FFFFFF0)), 0, 1, EMbmWrongFile, "Bitmap table"},
        {"table cut short", valid.substr(0, valid.size() - 1), 0, 1, EMbmWrongFile, "Bitmap table"},
        {"index past the count", valid, 1, 1, EMbmOutOfRange, "Out of range! idx: 1 (theme: 1 file: 1)"},
        {"negative index", valid, -1, 1, EMbmOutOfRange, "Out of range! idx: -1"},
        {"unknown compression", Patch(valid, kCompression, Le32(5)), 0, 1, EMbmUnsupported, nullptr},
        {"bitmap beyond the end", Patch(valid, table + 4, Le32(0xFFFFFF00)), 0, 1, EMbmCorrupt, nullptr},
        {"bitmap in the last bytes", Patch(valid, table + 4, Le32(valid.size() - 4)), 0, 1, EMbmCorrupt,
         nullptr},
        {"size beyond the end", Patch(valid, kBitmapSize, Le32(0xFFFFFFF0)), 0, 1, EMbmCorrupt, nullptr},
        {"size below the header", Patch(valid, kBitmapSize, Le32(20)), 0, 1, EMbmCorrupt, nullptr},
        {"header size below 40", Patch(valid, kHeaderSize, Le32(8)), 0, 1, EMbmCorrupt, nullptr},
        {"zero width", Patch(valid, kWidth, Le32(0)), 0, 1, EMbmCorrupt, nullptr},
        {"zero height", Patch(valid, kHeight, Le32(0)), 0, 1, EMbmCorrupt, nullptr},
        {"negative width", Patch(valid, kWidth, Le32(0xFFFFFFFF)), 0, 1, EMbmCorrupt, nullptr},
        {"rows longer than the data", Patch(valid, kHeight, Le32(2)), 0, 1, EMbmCorrupt, nullptr},
        {"more pixels than the cap",
         MbmFile({MbmBitmap{4097, 4096, 1, 0, 0, std::string(4097 * 4096 / 8 + 4096 * 8, '\0')}}), 0, 1,
         EMbmCorrupt, nullptr},
        {"run past the output", MbmFile({MbmBitmap{1, 1, 8, 0, 1, std::string("\x7F\x00", 2)}}), 0, 1,
         EMbmCorrupt, nullptr},
        {"copy past the input", MbmFile({MbmBitmap{4, 1, 8, 0, 1, std::string("\x80\x00", 2)}}), 0, 1,
         EMbmCorrupt, nullptr},
        {"an unknown depth whose data covers no row", MbmFile({MbmBitmap{4096, 4096, 7, 1, 0, ""}}), 0, 1,
         EMbmCorrupt, nullptr},
        {"declared size that no run can reach",
         MbmFile({MbmBitmap{4000, 4000, 32, 1, 4, "\x7F\x01\x02\x03"}}), 0, 1, EMbmCorrupt, nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so that the count of 1 below cannot include messages from an
        // earlier one.
        LogCapture log;
        CMbmParser parser(nullptr);
        EXPECT_EQ(Load(parser, c.file, c.index, c.themeCount), c.result);
        if (c.logged)
        {
            EXPECT_EQ(log.Count(c.logged), 1);
        }
        // An empty result still has its 54-byte BMP header.
        EXPECT_EQ(parser.EpocToNormal().size(), 54u) << "nothing decoded is left behind";
    }
}

TEST(MbmRead, BitmapsTogetherMayNotDeclareMorePixelsThanTheFileCanHold)
{
    // 4096 x 4096 at one bit a pixel, each row of 512 bytes four runs of 128 zero bytes.
    const MbmBitmap runs{4096, 4096, 1, 0, 1, [] {
                             // The length is given explicitly because the string would otherwise
                             // end at its zero byte. The whole stream is 4096 * 4 * 2 = 32768
                             // bytes for 4096 * 4096 pixels.
                             std::string data;
                             for (int i = 0; i < 4096 * 4; ++i)
                                 data += std::string("\x7F\x00", 2);
                             return data;
                         }()};
    const MbmBitmap plain{4096, 4096, 1, 0, 0, std::string(4096 * 4096 / 8, '\0')};
    const std::string twice = MbmFile({runs, runs});
    // The table names the first bitmap again in place of the second.
    const std::string shared = Patch(twice, twice.size() - 4, Le32(20));
    // The limit grows with the file: three uncompressed bitmaps bring 2 MiB of data each and pass,
    // while two in runs have only 32 KiB each and fail. Naming one bitmap twice counts its pixels
    // twice.
    const struct
    {
        const char* name;
        std::string file;
        int count;
        int result;
    } cases[] = {
        {"one bitmap of the largest size in runs", MbmFile({runs}), 1, EMbmOk},
        {"two such bitmaps", twice, 2, EMbmCorrupt},
        {"the table naming one bitmap twice", shared, 2, EMbmCorrupt},
        {"three such bitmaps uncompressed", MbmFile({plain, plain, plain}), 3, EMbmOk},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        LogCapture log;
        CMbmParser parser(nullptr);
        // Index 0 is loaded in every case, so a refusal shows that the pixels of all bitmaps are
        // added up before one is decoded.
        EXPECT_EQ(Load(parser, c.file, 0, c.count), c.result);
        EXPECT_EQ(log.Count("Bitmaps too large for a file of"), c.result == EMbmOk ? 0 : 1);
    }
}

TEST(MbmExtract, UnpacksInto24BitBmpWithWhitePadding)
{
    // Width 3: the pixel rows of the BMP take 9 bytes and are padded to 12 with 0xFF, bottom row first.
    MbmBitmap bitmap{
        3,
        2,
        24,
        1,
        0,
        Pad("\x01\x02\x03\x04\x05\x06\x07\x08\x09", 12) + Pad("\x11\x12\x13\x14\x15\x16\x17\x18\x19", 12)};
    FakeMbmTheme theme(1);
    theme.SetMbmBytes(MbmFile({bitmap}));
    ASSERT_NE(theme.Bmp(0), nullptr);
    EXPECT_EQ(theme.Bmp(0)->GetName(), "bitmap1.bmp");
    EXPECT_EQ(theme.Bmp(0)->GetImageType(), CImageFile::IMAGE_RASTER);

    // The 24 zero bytes are the last six four-byte fields of the 40-byte info header, among them
    // compression and resolution. The rows appear in reverse because the source stores the top row
    // first.
    const std::string expected = "BM" + Le32(54 + 24) + Le32(0) + Le32(54) + Le32(40) + Le32(3) + Le32(2) +
                                 Le16(1) + Le16(24) + std::string(24, '\0') +
                                 "\x11\x12\x13\x14\x15\x16\x17\x18\x19\xFF\xFF\xFF" +
                                 "\x01\x02\x03\x04\x05\x06\x07\x08\x09\xFF\xFF\xFF";
    EXPECT_EQ(BytesOf(*theme.Bmp(0)), expected);

    // The toolkit's own decoder sees the same picture.
    const std::string bytes = BytesOf(*theme.Bmp(0));
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    wxImage image;
    ASSERT_TRUE(image.LoadFile(stream, wxBITMAP_TYPE_BMP));
    EXPECT_EQ(image.GetWidth(), 3);
    EXPECT_EQ(image.GetHeight(), 2);
    // Stored blue first, the pixel 01 02 03 has red 0x03, and the last pixel of the bottom row, 17
    // 18 19, has blue 0x17.
    EXPECT_EQ(image.GetRed(0, 0), 0x03);
    EXPECT_EQ(image.GetBlue(2, 1), 0x17);
}

TEST(MbmExtract, WrongBitmapCountLeavesEveryPropertyAndLogsPerBitmap)
{
    const std::string picture = BmpImage{1, 1, 24, {}, std::string("\x10\x20\x30\x00", 4)}.Bytes();
    FakeMbmTheme theme(2);
    theme.SetBmpBytes(0, picture);
    theme.SetBmpBytes(1, picture);
    // Pointers are kept, not contents, so even replacing an image by an equal one would fail the
    // test.
    const CImageFile* before[] = {theme.Bmp(0), theme.Bmp(1)};

    MbmBitmap bitmap{1, 1, 24, 1, 0, Pad("", 12)};
    LogCapture log;
    theme.SetMbmBytes(MbmFile({bitmap, bitmap, bitmap}));
    EXPECT_EQ(theme.Bmp(0), before[0]);
    EXPECT_EQ(theme.Bmp(1), before[1]);
    // Two messages for three bitmaps in the file: the count follows the slots of the theme.
    EXPECT_EQ(log.Count("Wrong amount of BMP files (theme: 2 file: 3)"), 2);
}

TEST(MbmExtract, SkipsOnlyTheBitmapThatCannotBeRead)
{
    const std::string picture = BmpImage{1, 1, 24, {}, std::string("\x10\x20\x30\x00", 4)}.Bytes();
    FakeMbmTheme theme(2);
    theme.SetBmpBytes(0, picture);
    theme.SetBmpBytes(1, picture);
    const CImageFile* kept = theme.Bmp(1);

    // Four bytes of 0x40 fill the padded row of one 8-bit pixel. The second bitmap has the same
    // run plus a spare byte, which makes it corrupt.
    MbmBitmap good{1, 1, 8, 0, 1, std::string("\x03\x40", 2)};
    MbmBitmap tooLong{1, 1, 8, 0, 1, std::string("\x03\x40\x00", 3)};
    theme.SetMbmBytes(MbmFile({good, tooLong}));
    ASSERT_NE(theme.Bmp(0), nullptr);
    EXPECT_EQ(theme.Bmp(0)->GetName(), "bitmap1.bmp");
    // Byte 54 is the first one after the BMP headers, the blue of the only pixel.
    EXPECT_EQ(static_cast<unsigned char>(BytesOf(*theme.Bmp(0))[54]), 0x40);
    EXPECT_EQ(theme.Bmp(1), kept);
}
