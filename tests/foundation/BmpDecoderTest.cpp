// BMP pictures are decoded by the program's own reader, whose every read is checked against the bytes present:
// the depths, encodings and headers that themes hold decode as the toolkit decodes them, damaged files are
// refused, and no BMP reaches the toolkit's decoder, which reads past the end of damaged ones.
#include "foundation/BmpDecoder.h"
#include "foundation/PictureDecoding.h"

#include "support/DecoderTripwire.h"
#include "support/PictureBytes.h"

#include <gtest/gtest.h>
#include <wx/base64.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
// Low byte first; higher bits are dropped. A negative side arrives in two's complement, so a
// height of -2 ends up as FE FF FF FF in the file.
void Put16(std::string& out, uint32_t value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void Put32(std::string& out, uint32_t value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// A BMP file: file header, information header (12 bytes: the core header), masks after a 40-byte header,
// colour table (0x00RRGGBB words), then the pixel bytes as given.
struct BmpFile
{
    // Selects the layout in Bytes: 12 gives 16-bit sides and no encoding field, 40 puts the masks
    // behind the header, and more than 40 puts them inside it.
    uint32_t headerSize = 40;
    int32_t width = 1;
    // A positive height stores the bottom row first, a negative one the top row first.
    int32_t height = 1;
    uint16_t bits = 24;
    uint32_t compression = 0;
    // Zero leaves the number of colours unstated. Several cases have fewer colours than their
    // depth allows, and then only the pixel offset shows where the table ends.
    uint32_t colorsUsed = 0;
    std::vector<uint32_t> masks; // after a 40-byte header, or in a larger one at its byte 40
    std::vector<uint32_t> palette;
    std::string pixels;

    // Derives the file size and the pixel offset from the parts as they are, so the file agrees
    // with itself whatever the fields claim. Tests that need a wrong offset or a cut patch the
    // returned bytes.
    std::string Bytes() const
    {
        std::string header;
        Put32(header, headerSize);
        if (headerSize == 12)
        {
            Put16(header, width);
            Put16(header, height);
            Put16(header, 1);
            Put16(header, bits);
        }
        else
        {
            Put32(header, width);
            Put32(header, height);
            Put16(header, 1);
            Put16(header, bits);
            Put32(header, compression);
            Put32(header, static_cast<uint32_t>(pixels.size()));
            Put32(header, 2835);
            Put32(header, 2835);
            Put32(header, colorsUsed);
            Put32(header, 0);
            // The fields above fill exactly 40 bytes, so in a larger header the masks begin at
            // byte 40.
            if (headerSize > 40)
                for (uint32_t mask : masks)
                    Put32(header, mask);
            // Pads a large header with zeros and also shortens one: for a size of 13 only the
            // first 13 bytes stay, so the header has the length it states.
            header.resize(headerSize, '\0');
        }
        std::string table;
        // Behind a 40-byte header the masks come before the colours and move the pixels: three
        // masks put the offset at 14 + 40 + 12 = 66.
        if (headerSize == 40)
            for (uint32_t mask : masks)
                Put32(table, mask);
        // Colours are stored blue, green, red, so RED becomes 00 00 FF. A fourth zero byte follows
        // except after the core header, whose entries have three bytes.
        for (uint32_t colour : palette)
        {
            table += static_cast<char>(colour & 0xFF);
            table += static_cast<char>((colour >> 8) & 0xFF);
            table += static_cast<char>((colour >> 16) & 0xFF);
            if (headerSize != 12)
                table += '\0';
        }
        // The file header takes 14 bytes: the two letters and three 32-bit words.
        const uint32_t offset = static_cast<uint32_t>(14 + header.size() + table.size());
        std::string file = "BM";
        Put32(file, offset + static_cast<uint32_t>(pixels.size()));
        Put32(file, 0);
        Put32(file, offset);
        return file + header + table + pixels;
    }
};

// Calls the BMP reader directly, without the choice of decoder that DecodePicture makes.
wxImage DecodeBmp(const std::string& bytes)
{
    return DecodeBmpPicture(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

std::string RgbWord(const wxImage& picture, int x, int y)
{
    return wxString::Format("%02X%02X%02X", picture.GetRed(x, y), picture.GetGreen(x, y), picture.GetBlue(x, y))
        .ToStdString();
}

// The picture's pixels as "RRGGBB" words, rows from the top, each row ended by "/".
std::string PixelWords(const wxImage& picture)
{
    // The slash after each row makes the shape part of the comparison: two pixels side by side
    // give "FF0000 0000FF/", one above the other "FF0000/0000FF/".
    std::string out;
    for (int y = 0; y < picture.GetHeight(); ++y)
    {
        for (int x = 0; x < picture.GetWidth(); ++x)
            out += RgbWord(picture, x, y) + (x + 1 < picture.GetWidth() ? " " : "");
        out += "/";
    }
    return out;
}

// The file of the report that crashed the toolkit's decoder: top-down, 2 x 2, 4 bits, two colours in its table.
std::string CrashingFinding()
{
    const wxMemoryBuffer bytes = wxBase64Decode(
        "Qk1GAAAAAAAAAD4AAAAoAAAAAgAAAP7///8BAAQAAAAAAAgAAAATCwAAEwsAAAIAAAAAAP///wAAAAD/AAD/AAABAAAAEAAAAA==");
    return std::string(static_cast<const char*>(bytes.GetData()), bytes.GetDataLen());
}

// Written as 0x00RRGGBB, so the digits match the words that PixelWords returns.
const uint32_t RED = 0xFF0000, GREEN = 0x00FF00, BLUE = 0x0000FF, WHITE = 0xFFFFFF;
} // namespace

TEST(BmpDecoder, DecodesEveryDepthAndEncodingThemesHold)
{
    BmpFile mono; // 3 x 2, rows padded to 4 bytes, bottom row first
    mono.width = 3;
    mono.height = 2;
    mono.bits = 1;
    mono.palette = {RED, WHITE};
    // The bottom row 0xA0 has the bits 1, 0, 1 and gives white, red, white. The top row 0x40 has
    // 0, 1, 0 and gives red, white, red.
    mono.pixels = std::string("\xA0\0\0\0\x40\0\0\0", 8);
    BmpFile core = mono; // the core header: 16-bit sides, 3-byte table entries
    core.headerSize = 12;
    BmpFile nibbles = mono;
    nibbles.bits = 4;
    nibbles.height = -2; // top-down
    nibbles.palette = {RED, GREEN, BLUE};
    // The high half of a byte comes first: 01 20 gives the indices 0, 1, 2, and the fourth half is
    // padding.
    nibbles.pixels = std::string("\x01\x20\0\0\x21\x00\0\0", 8);
    BmpFile bytes = mono;
    bytes.bits = 8;
    bytes.palette = {RED, GREEN};
    bytes.pixels = std::string("\x00\x01\x07\0\x01\x01\x00\0", 8); // index 7: beyond the table
    BmpFile wide = mono;
    wide.bits = 24;
    wide.palette.clear();
    // Three pixels take 9 bytes, padded to 12. The bytes 10 20 30 are blue, green, red and so read
    // as 302010.
    wide.pixels = std::string("\xFF\0\0\0\xFF\0\0\0\xFF\0\0\0" "\x10\x20\x30\x40\x50\x60\x70\x80\x90\0\0\0", 24);
    BmpFile rgb555 = mono;
    rgb555.width = 2;
    rgb555.height = 1;
    rgb555.bits = 16;
    rgb555.palette.clear();
    // The first word is 0x7C00, all five red bits, and the second 0x001F, all five blue bits. Full
    // fields must widen to FF and not stop at F8.
    rgb555.pixels = std::string("\x00\x7C\x1F\x00", 4);
    BmpFile rgb565 = rgb555; // masks after the header
    rgb565.compression = 3;
    rgb565.masks = {0xF800, 0x07E0, 0x001F};
    rgb565.pixels = std::string("\x00\xF8\xE0\x07", 4);
    BmpFile v5 = rgb565; // masks inside a 124-byte header
    v5.headerSize = 124;
    v5.bits = 32;
    // Red sits in the lowest byte here, the reverse of the usual order, so 10 20 30 must come out
    // as 102030. The zero alpha mask means no alpha.
    v5.masks = {0x000000FF, 0x0000FF00, 0x00FF0000, 0};
    v5.pixels = std::string("\x10\x20\x30\x00\x40\x50\x60\x00", 8);
    BmpFile rle8 = mono; // 4 x 3: a run, a move, an absolute run, the end
    rle8.width = 4;
    rle8.height = 3;
    rle8.bits = 8;
    rle8.compression = 1;
    rle8.palette = {WHITE, RED, GREEN, BLUE};
    // 04 01 fills the bottom row with red, and 00 00 ends it. 00 02 01 00 moves one pixel right,
    // 00 03 draws the indices 2, 3, 2 and a padding byte, and 00 01 ends the picture. Pixels that
    // nothing draws keep index 0, white, including the whole top row.
    rle8.pixels = std::string("\x04\x01\x00\x00" "\x00\x02\x01\x00" "\x00\x03\x02\x03\x02\x00" "\x00\x01", 16);
    BmpFile rle4 = rle8; // runs alternate the halves of their byte
    rle4.bits = 4;
    rle4.compression = 2;
    // 04 12 draws the indices 1, 2, 1, 2. 00 03 32 10 draws 3, 2, 1 and leaves the last half
    // unused. 02 33 draws two blue pixels before the end mark; the rest stays white.
    rle4.pixels = std::string("\x04\x12\x00\x00" "\x00\x03\x32\x10\x00\x00" "\x02\x33\x00\x01", 14);

    const struct
    {
        const char* shape;
        BmpFile file;
        std::string pixels;
    } cases[] = {
        {"1 bit", mono, "FF0000 FFFFFF FF0000/FFFFFF FF0000 FFFFFF/"},
        {"1 bit, core header", core, "FF0000 FFFFFF FF0000/FFFFFF FF0000 FFFFFF/"},
        {"4 bits, top-down", nibbles, "FF0000 00FF00 0000FF/0000FF 00FF00 FF0000/"},
        {"8 bits, an index beyond the table", bytes, "00FF00 00FF00 FF0000/FF0000 00FF00 000000/"},
        {"24 bits", wide, "302010 605040 908070/0000FF 00FF00 FF0000/"},
        {"16 bits, 5-5-5", rgb555, "FF0000 0000FF/"},
        {"16 bits, 5-6-5 masks", rgb565, "FF0000 00FF00/"},
        {"32 bits, masks in the header", v5, "102030 405060/"},
        {"run-length 8 bits", rle8, "FFFFFF FFFFFF FFFFFF FFFFFF/FFFFFF 00FF00 0000FF 00FF00/FF0000 FF0000 FF0000 FF0000/"},
        {"run-length 4 bits", rle4, "0000FF 0000FF FFFFFF FFFFFF/0000FF 00FF00 FF0000 FFFFFF/FF0000 00FF00 FF0000 00FF00/"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.shape);
        const wxImage picture = DecodeBmp(c.file.Bytes());
        // Stops the whole test, since the pixels of a failed picture cannot be read.
        ASSERT_TRUE(picture.IsOk());
        EXPECT_EQ(PixelWords(picture), c.pixels);
        EXPECT_FALSE(picture.HasAlpha());
    }
}

TEST(BmpDecoder, ThirtyTwoBitPicturesKeepAlphaOnlyWhereTheyHaveIt)
{
    BmpFile file;
    file.width = 2;
    file.bits = 32;
    file.pixels = std::string("\x10\x20\x30\x00\x40\x50\x60\x00", 8);
    const wxImage opaque = DecodeBmp(file.Bytes());
    ASSERT_TRUE(opaque.IsOk());
    EXPECT_FALSE(opaque.HasAlpha()) << "a fourth byte that no pixel sets is no alpha";
    EXPECT_EQ(PixelWords(opaque), "302010 605040/");

    // Byte 7 is the fourth byte of the second pixel. Once one pixel sets it, the byte counts as
    // alpha for the whole picture, so the first pixel with its 0 becomes fully transparent.
    file.pixels[7] = '\x80';
    const wxImage translucent = DecodeBmp(file.Bytes());
    ASSERT_TRUE(translucent.HasAlpha());
    EXPECT_EQ(translucent.GetAlpha(0, 0), 0);
    EXPECT_EQ(translucent.GetAlpha(1, 0), 0x80);

    file.compression = 6; // masks with alpha after the header: the alpha mask holds even when nothing sets it
    file.masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
    // All fourth bytes are zero again, as in the first picture of this test; only the declared
    // mask makes the difference.
    file.pixels[7] = '\0';
    const wxImage masked = DecodeBmp(file.Bytes());
    ASSERT_TRUE(masked.HasAlpha());
    EXPECT_EQ(masked.GetAlpha(1, 0), 0);
}

TEST(BmpDecoder, DecodesWhatTheToolkitWritesAsTheToolkitDoes)
{
    // Five pixels a row need padding at each depth written below: 15 bytes become 16, 5 become 8,
    // 3 become 4 and 1 becomes 4.
    wxImage picture(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            picture.SetRGB(x, y, static_cast<unsigned char>(50 * x), static_cast<unsigned char>(80 * y),
                           (x + y) % 2 ? 255 : 0);
    // Used directly, so the result does not depend on which handlers are registered.
    wxBMPHandler toolkit;
    for (int format : {wxBMP_24BPP, wxBMP_8BPP, wxBMP_8BPP_GREY, wxBMP_4BPP, wxBMP_1BPP_BW})
    {
        SCOPED_TRACE(format);
        picture.SetOption(wxIMAGE_OPTION_BMP_FORMAT, format);
        wxMemoryOutputStream out;
        ASSERT_TRUE(toolkit.SaveFile(&picture, out, false));
        std::string bytes(out.GetLength(), '\0');
        out.CopyTo(bytes.data(), bytes.size());
        wxMemoryInputStream in(bytes.data(), bytes.size());
        wxImage expected;
        // The comparison is with the toolkit's own reading and not with the source picture,
        // because the lower depths lose colours when saved.
        ASSERT_TRUE(toolkit.LoadFile(&expected, in, false));
        const wxImage decoded = DecodeBmp(bytes);
        ASSERT_TRUE(decoded.IsOk());
        EXPECT_EQ(PixelWords(decoded), PixelWords(expected));
    }
}

TEST(BmpDecoder, RefusesFilesWhoseFieldsDoNotFitTheirBytes)
{
    // Has to decode as it stands, so that each refusal below comes from the one change made to it.
    // Its rows of two pixels are padded to 4 bytes, 8 in all.
    BmpFile good;
    good.width = 2;
    good.height = 2;
    good.bits = 8;
    good.palette = {RED, GREEN};
    good.pixels = std::string(8, '\x01');
    ASSERT_TRUE(DecodeBmp(good.Bytes()).IsOk());

    // Applies one change to a copy, after which Bytes works out sizes and offset anew.
    const auto with = [&](auto change)
    {
        BmpFile file = good;
        change(file);
        return file.Bytes();
    };
    std::string offsetPastEnd = good.Bytes();
    // Byte 10 is the low byte of the pixel offset, which is 14 + 40 + 8 = 62 here. 127 lies past
    // the 70 bytes of the file.
    offsetPastEnd[10] = '\x7F';
    std::string offsetInHeader = good.Bytes();
    // The information header covers bytes 14 to 53.
    offsetInHeader[10] = 20;
    const std::string whole = good.Bytes();
    // Cutting 3 bytes leaves 5 of the 8 that two rows need. The most negative height has no
    // positive counterpart in 32 bits, so it cannot simply be negated.
    const struct
    {
        const char* shape;
        std::string bytes;
    } cases[] = {
        {"pixels cut short", whole.substr(0, whole.size() - 3)},
        {"only the headers", whole.substr(0, 14 + 40)},
        {"a header cut short", whole.substr(0, 30)},
        {"a pixel offset past the end", offsetPastEnd},
        {"a pixel offset inside the header", offsetInHeader},
        {"a header of 13 bytes", with([](BmpFile& f) { f.headerSize = 13; })},
        {"a header of 4096 bytes", with([](BmpFile& f) { f.headerSize = 4096; })},
        {"7 bits a pixel", with([](BmpFile& f) { f.bits = 7; })},
        {"8-bit run-length in 4 bits", with([](BmpFile& f) { f.bits = 4; f.compression = 1; })},
        {"masks in 24 bits", with([](BmpFile& f) { f.bits = 24; f.compression = 3; })},
        {"an unknown encoding", with([](BmpFile& f) { f.compression = 4; })},
        {"no colour table", with([](BmpFile& f) { f.palette.clear(); })},
        {"no width", with([](BmpFile& f) { f.width = 0; })},
        {"a negative width", with([](BmpFile& f) { f.width = -2; })},
        {"no height", with([](BmpFile& f) { f.height = 0; })},
        {"the most negative height", with([](BmpFile& f) { f.height = INT32_MIN; })},
        {"60000 x 60000 pixels", with([](BmpFile& f) { f.width = f.height = 60000; })},
        {"not a BMP", std::string("BA") + whole.substr(2)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.shape);
        EXPECT_FALSE(DecodeBmp(c.bytes).IsOk());
        // The general entry must refuse as well, so a file that the BMP reader turns down is not
        // handed on to another decoder.
        EXPECT_FALSE(DecodePicture(reinterpret_cast<const unsigned char*>(c.bytes.data()), c.bytes.size()).IsOk());
    }
}

TEST(BmpDecoder, RunLengthDataThatEndsEarlyKeepsWhatItDrew)
{
    BmpFile file;
    file.width = 3;
    file.height = 2;
    file.bits = 8;
    file.compression = 1;
    file.palette = {WHITE, RED};
    file.pixels = std::string("\x02\x01\x00\x05\x01", 5); // a run, then an absolute run cut short
    const wxImage picture = DecodeBmp(file.Bytes());
    ASSERT_TRUE(picture.IsOk());
    // The cut run draws nothing, not even the one index present: that would have made the third
    // pixel red. Unlike plain pixel rows, run-length data may end early.
    EXPECT_EQ(PixelWords(picture), "FFFFFF FFFFFF FFFFFF/FF0000 FF0000 FFFFFF/");
}

TEST(BmpDecoder, NoBmpReachesTheToolkitsDecoder)
{
    InitImageHandlers();
    BmpFile file;
    file.pixels = std::string("\x00\x00\xFF\x00", 4);
    const std::string good = file.Bytes();
    const std::string finding = CrashingFinding();
    wxImage picture;
    {
        // Lives only to the end of this block, so both decodes run under it and the handlers can
        // be set up afresh afterwards.
        CBmpTripwire tripwire;
        EXPECT_TRUE(DecodePicture(reinterpret_cast<const unsigned char*>(good.data()), good.size()).IsOk());
        // Its indices 15 lie beyond its table of two colours.
        const wxImage decoded =
            DecodePicture(reinterpret_cast<const unsigned char*>(finding.data()), finding.size());
        ASSERT_TRUE(decoded.IsOk());
        EXPECT_EQ(PixelWords(decoded), "000000 000000/0000FF 0000FF/");
    }
    InitImageHandlers(); // the program's handler again, for pictures loaded without a stated type
    wxMemoryInputStream damaged(finding.data(), finding.size());
    // With no type stated, the toolkit tries its registered handlers. The same pixels as from
    // DecodePicture show that this way also leads to the program's reader.
    ASSERT_TRUE(picture.LoadFile(damaged, wxBITMAP_TYPE_ANY));
    EXPECT_EQ(PixelWords(picture), "000000 000000/0000FF 0000FF/");
    wxMemoryInputStream stream(good.data(), good.size());
    ASSERT_TRUE(picture.LoadFile(stream, wxBITMAP_TYPE_ANY));
    EXPECT_EQ(RgbWord(picture, 0, 0), "FF0000");
    EXPECT_FALSE(EncodedPicture(picture, wxBITMAP_TYPE_BMP).empty()) << "BMP is still written";
}

TEST(PictureHandlers, OnlyTheTypesTheProgramReadsOrWritesHaveHandlers)
{
    // Registers all types the toolkit was built with, so the next call has to remove handlers and
    // not just add its own.
    wxInitAllImageHandlers();
    InitImageHandlers();
    for (wxBitmapType type : {wxBITMAP_TYPE_PNG, wxBITMAP_TYPE_JPEG, wxBITMAP_TYPE_TIFF, wxBITMAP_TYPE_GIF,
                              wxBITMAP_TYPE_BMP})
        EXPECT_NE(wxImage::FindHandler(type), nullptr) << type;
    EXPECT_EQ(wxImage::GetHandlers().GetCount(), 5u);

    // Pictures of the other types the toolkit knows decode no more.
    wxImage small(2, 2);
    small.SetRGB(wxRect(0, 0, 2, 2), 10, 20, 30);
    const std::string xpm = "/* XPM */\nstatic const char* p[] = {\"1 1 1 1\", \"a c #FF0000\", \"a\"};\n";
    const std::string pnm = "P6\n1 1\n255\n\xFF\0\0";
    const std::string tga = std::string("\0\0\x02\0\0\0\0\0\0\0\0\0\x01\0\x01\0\x18\0\0\0\xFF", 21);
    // Silences the messages of the failing loads until the test ends.
    wxLogNull quiet;
    for (const std::string& bytes : {xpm, pnm, tga})
    {
        wxMemoryInputStream stream(bytes.data(), bytes.size());
        wxImage picture;
        EXPECT_FALSE(picture.LoadFile(stream, wxBITMAP_TYPE_ANY)) << bytes.substr(0, 2);
    }
}

// A bitmap larger than the program takes is refused, unless the caller asked for a larger picture (an import
// the user agreed to scale down), as for the other types.
TEST(BmpDecoder, APictureBeyondTheLimitIsTakenOnlyUnderALargerOne)
{
    BmpFile large;
    large.width = 4200;
    large.height = 4200;
    large.bits = 1;
    large.palette = {RED, BLUE};
    // A row of 4200 bits is padded to 528 bytes, so 17640000 pixels fit in about 2.2 million
    // bytes. All bits are set, so each pixel has index 1, blue.
    large.pixels.assign(static_cast<size_t>((4200 + 31) / 32 * 4) * 4200, '\xff');
    const std::string bytes = large.Bytes();
    EXPECT_FALSE(DecodeBmp(bytes).IsOk());
    const wxImage picture = DecodePicture(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                                          MAX_SCALABLE_PICTURE_PIXELS);
    ASSERT_TRUE(picture.IsOk());
    EXPECT_EQ(picture.GetSize(), wxSize(4200, 4200));
    EXPECT_EQ(RgbWord(picture, 4199, 0), "0000FF");
}
