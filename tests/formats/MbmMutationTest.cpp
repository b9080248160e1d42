// Damaged copies of valid files, made with a fixed seed: every one must be refused or decoded within its
// bounds, never crash, hang or allocate without limit.
#include "Mutation.h"
#include "formats/MbmParser.h"
#include "foundation/ImageFile.h"
#include "support/MbmFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace
{
// Shared by both tests, so the two multi-bitmap files get 1500 rounds each, while the seven BMP
// images get about 428 each.
const int kRounds = 3000;

// Size of the 24-bit BMP that a decoded bitmap unpacks into: 54 header bytes plus rows rounded up
// to four bytes, so width 3 gives (9 + 3) / 4 * 4 = 12 per row. The 64-bit arithmetic keeps a
// large damaged width or height from wrapping around.
uint64_t BmpSizeOf(const CMbmParser::SEpocBitmapHeader& header)
{
    return 54 + (3 * uint64_t(header.width) + 3) / 4 * 4 * header.height;
}

// Repeatable filler: 37 is odd, so the low byte runs through 256 different values before it
// repeats.
std::string Rows(size_t bytes)
{
    std::string rows;
    for (size_t i = 0; i < bytes; ++i)
        rows += static_cast<char>(i * 37 + 11);
    return rows;
}
} // namespace

TEST(MbmMutation, DamagedMultiBitmapFilesAreRefusedOrDecodedWithinBounds)
{
    // Three bitmaps per file match the index loop and the theme count of 3 below. Between them the
    // two files use compressions 0 to 4.
    const std::vector<std::string> files = {
        MbmFile({MbmBitmap{3, 2, 24, 1, 0, Rows(24)},
                 MbmBitmap{4, 2, 8, 1, 1, "\x03\x10\xFC\x01\x02\x03\x04"},
                 MbmBitmap{3, 1, 16, 1, 3, "\x01" + Le16(0xF800) + "\xFE" + Le16(0x07E0) + Le16(0x001F)}}),
        MbmFile({MbmBitmap{2, 1, 12, 1, 2, Le16(0x1ABC)},
                 MbmBitmap{4, 1, 24, 1, 4, "\x02\x01\x02\x03\xFF\x0A\x0B\x0C"},
                 MbmBitmap{33, 2, 1, 0, 0, Rows(16)}}),
    };
    std::mt19937 random(20240611);
    wxLogNull quiet;
    for (int round = 0; round < kRounds; ++round)
    {
        const std::string file = Mutate(files[round % files.size()], random, 64);
        SCOPED_TRACE(round);
        // One parser serves all three indexes, so a refused load that kept the previous bitmap
        // would show up in the size check below.
        CMbmParser parser(nullptr);
        for (int index = 0; index < 3; ++index)
        {
            const int result = parser.LoadEpocBitmap(reinterpret_cast<const unsigned char*>(file.data()),
                                                     file.size(), index, 3);
            // EMbmOutOfRange is left out on purpose: the index stays below the theme count of 3,
            // and a file with another count is a wrong file.
            ASSERT_TRUE(result == EMbmOk || result == EMbmWrongFile || result == EMbmUnsupported ||
                        result == EMbmCorrupt)
                << result;
            const std::vector<unsigned char> bmp = parser.EpocToNormal();
            // After a refused load there are no pixels, so only the bare 54-byte BMP header comes
            // out.
            ASSERT_EQ(bmp.size(), result == EMbmOk ? BmpSizeOf(parser.GetHeader()) : 54u);
        }
        if (round % 10 == 0)
        {
            FakeMbmTheme theme(3);
            theme.SetMbmBytes(file);
        }
    }
}

TEST(MbmMutation, DamagedBmpImagesAreRefusedOrConvertedWithinBounds)
{
    std::vector<uint32_t> palette;
    for (uint32_t i = 0; i < 256; ++i)
        palette.push_back(i * 0x010101);
    BmpImage v5{3, -2, 24, {}, Rows(24)};
    v5.headerSize = 124;
    const std::vector<std::string> images = {
        BmpImage{3, 2, 24, {}, Rows(24)}.Bytes(),
        BmpImage{5, 2, 1, {0, 0xFFFFFF}, Rows(8)}.Bytes(),
        BmpImage{5, 2, 4, {palette.begin(), palette.begin() + 16}, Rows(8)}.Bytes(),
        BmpImage{5, 2, 8, palette, Rows(16)}.Bytes(),
        BmpImage{3, 2, 16, {0}, Rows(16)}.Bytes(),
        BmpImage{3, 2, 32, {}, Rows(24)}.Bytes(),
        v5.Bytes(),
    };
    std::mt19937 random(7);
    for (int round = 0; round < kRounds; ++round)
    {
        const std::string bytes = Mutate(images[round % images.size()], random, 64);
        SCOPED_TRACE(round);
        CImageFile image("picture.bmp", reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        CMbmParser parser(nullptr);
        if (!parser.ReadBmp(image))
            continue;
        std::vector<unsigned char> bitmap;
        ASSERT_EQ(parser.DoConvert(16, CMbmParser::EColor, bitmap), 0);
        // The size the converter writes into its own header must agree with the bytes it really
        // produced.
        ASSERT_EQ(bitmap.size(), CMbmParser::SEpocBitmapHeader::Read(bitmap.data()).bitmapSize);

        if (round % 10 == 0)
        {
            FakeMbmTheme theme(1);
            theme.SetBmpBytes(0, bytes);
            // Damaged bytes may leave the slot without an image, and then there is nothing to
            // rebuild from.
            if (theme.Bmp(0))
                CMbmParser(&theme).UpdateMBM(0, true);
        }
    }
}
