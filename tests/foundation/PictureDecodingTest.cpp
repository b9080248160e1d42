// Pictures from outside the program: GIFs decoded by giflib after their structure is checked, the shapes that
// crash the toolkit's own GIF decoder refused, and pictures whose header claims a huge size refused unread.
#include "foundation/PictureDecoding.h"
#include "foundation/GifBlockParser.h"
#include "foundation/GifDecoder.h"

#include "support/GifBuilder.h"
#include "support/JpegBuilder.h"
#include "support/DecoderTripwire.h"
#include "support/PeakMemory.h"
#include "support/PictureBytes.h"
#include "support/PngBuilder.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include <string>

namespace
{
// The length comes from the string, so zero bytes inside a picture do not cut it short, and an
// empty string arrives as a size of 0.
wxImage Decode(const std::string& bytes)
{
    return DecodePicture(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

class PictureDecoding : public ::testing::Test
{
protected:
    // Handlers are registered for the whole process while googletest makes a new fixture for each
    // test, so a handler is added when its type is not found yet. wxImage takes ownership of what
    // it is given, so nothing is deleted here.
    void SetUp() override
    {
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        if (!wxImage::FindHandler(wxBITMAP_TYPE_BMP))
            wxImage::AddHandler(new wxBMPHandler);
    }

    // As a member it is built before SetUp and destroyed after the test body, so it spans the
    // whole of each test that uses this fixture.
    CGifTripwire m_tripwire;
};

// A 4 x 4 picture: red with a transparent (palette index 3) top row.
GifImage TransparentTop()
{
    GifImage image;
    image.width = 4;
    image.height = 4;
    image.transparent = 3;
    // Indices run row by row from the top: 16 for the 4 x 4 pixels, of which the first four, set
    // to 3 below, are the top row.
    image.indices.assign(16, 0);
    for (int x = 0; x < 4; ++x)
        image.indices[x] = 3;
    return image;
}
} // namespace

TEST_F(PictureDecoding, GifsDecodeWithTheirTransparentColourAsMask)
{
    const wxImage picture = Decode(GifBuilder(4, 4).Image(TransparentTop()).Fill(2).Bytes());
    ASSERT_TRUE(picture.IsOk());
    EXPECT_EQ(picture.GetSize(), wxSize(4, 4));
    ASSERT_TRUE(picture.HasMask());
    // The mask colour is (255, 0, 255). The opaque pixels are red, with blue 0, so blue is what
    // keeps them from being taken for transparent.
    EXPECT_EQ(picture.GetMaskRed(), 255);
    EXPECT_EQ(picture.GetMaskGreen(), 0);
    EXPECT_EQ(picture.GetMaskBlue(), 255);
    EXPECT_TRUE(picture.IsTransparent(0, 0));
    EXPECT_EQ(picture.GetRed(0, 3), 255);
    EXPECT_EQ(picture.GetBlue(0, 3), 0) << "the first image, not the second";

    // Images are counted from 0, so index 1 asks for the second. Its blue of 255 tells it from a
    // red first image.
    const std::string two = GifBuilder(4, 4).Fill(0).Fill(2).Bytes();
    const wxImage second =
        DecodeGifPicture(reinterpret_cast<const unsigned char*>(two.data()), two.size(), 1);
    ASSERT_TRUE(second.IsOk());
    EXPECT_EQ(second.GetBlue(2, 2), 255);
}

// Each file starts with a frame meant to be good, and the second one is the trouble. The expected
// count tells where it is caught: 1 means that the walk stops before the second frame, 2 that the
// walk lists it and, where no second image is expected, decoding refuses it.
TEST_F(PictureDecoding, CrashingGifShapesAreRefusedOrShortened)
{
    // A GIF ends with an empty sub-block and a trailer byte. Taking two bytes off the end, as one
    // case does, leaves the second frame's sub-blocks without their end, and the walk then counts
    // one frame.
    const std::string two = GifBuilder(4, 4).Fill(1).Fill(0).Bytes();
    const auto withCodeSize = [](int codeSize)
    {
        GifImage image;
        image.width = 4;
        image.height = 4;
        image.codeSize = codeSize;
        return GifBuilder(4, 4).Fill(1).Image(image).Bytes();
    };
    // 5 x 2 is 10 pixels, fewer than the 16 of the screen, and the height fits: the width alone
    // breaks the bound, so a check of area would miss it.
    GifImage wide;
    wide.width = 5;
    wide.height = 2;
    GifImage empty;
    empty.width = 0;
    GifImage starved; // 16 pixels declared, data for 3
    starved.width = 4;
    starved.height = 4;
    starved.indices = {1, 1, 1};
    // Left at its defaults, it takes the first place so that the huge frame stands at index 1, the
    // one decoded below.
    GifImage dot;
    // 65535 is the largest side a GIF's 16-bit fields can hold. The product, 4,294,836,225, is
    // past a signed 32-bit integer, and three bytes for each pixel would pass an unsigned one too.
    GifImage huge; // 65535 x 65535 pixels on a screen as large
    huge.width = 65535;
    huge.height = 65535;
    huge.indices = {1};
    const struct
    {
        const char* shape;
        std::string bytes;
        int frames;  // the walk's count
        bool second; // whether a second image decodes
    } cases[] = {
        {"code size 0", withCodeSize(0), 1, false},
        {"code size 1", withCodeSize(1), 1, false},
        {"code size 9", withCodeSize(9), 1, false},
        {"code size 12", withCodeSize(12), 1, false},
        {"code size 255", withCodeSize(255), 1, false},
        {"a frame wider than the screen", GifBuilder(4, 4).Fill(1).Image(wide).Bytes(), 2, false},
        {"a frame of no area", GifBuilder(4, 4).Fill(1).Image(empty).Bytes(), 2, false},
        {"picture data that ends early", GifBuilder(4, 4).Fill(1).Image(starved).Bytes(), 2, false},
        {"sub-blocks cut before their end", two.substr(0, two.size() - 2), 1, false},
        {"a huge frame", GifBuilder(65535, 65535).Image(dot).Image(huge).Bytes(), 2, false},
        {"a good second frame", GifBuilder(4, 4).Fill(1).Fill(2).Bytes(), 2, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.shape);
        const auto* data = reinterpret_cast<const unsigned char*>(c.bytes.data());
        GifBlockParser parser(data, c.bytes.size());
        const std::vector<GifGraphicBlock> blocks = parser.WalkGraphicBlocks();
        EXPECT_EQ(static_cast<int>(blocks.size()), c.frames);
        GifPicture picture;
        // The size is tested first because blocks[1] does not exist when the walk stopped after
        // one frame; such a case then counts as not decoded.
        EXPECT_EQ(blocks.size() > 1 && DecodeGifImage(parser, blocks[1], picture), c.second);
        // The same answer is asked of the call that takes the raw bytes and finds the image
        // itself, so the two ways in cannot drift apart.
        EXPECT_EQ(DecodeGifPicture(data, c.bytes.size(), 1).IsOk(), c.second);
    }
}

// Both files are first decoded as they are, so that the later refusals can be put down to the
// eight bytes changed in each header.
TEST_F(PictureDecoding, PicturesClaimingAHugeSizeAreNotDecoded)
{
    wxImage small(8, 8);
    std::string png = EncodedPicture(small, wxBITMAP_TYPE_PNG);
    std::string bmp = EncodedPicture(small, wxBITMAP_TYPE_BMP);
    ASSERT_TRUE(Decode(png).IsOk());
    ASSERT_TRUE(Decode(bmp).IsOk());
    // 60000 x 60000 in the PNG header (its checksum no longer matters: nothing is decoded).
    png.replace(16, 8, std::string("\0\0\xEA\x60\0\0\xEA\x60", 8));
    // In a BMP the width follows the 14-byte file header and the 4-byte header size, hence offset
    // 18, and is little-endian: 60 EA 00 00 is 60000. The PNG's, at offset 16, is big-endian. The
    // explicit length of 8 keeps the zero bytes, at which a plain literal would end.
    bmp.replace(18, 8, std::string("\x60\xEA\0\0\x60\xEA\0\0", 8));
    EXPECT_FALSE(Decode(png).IsOk());
    EXPECT_FALSE(Decode(bmp).IsOk());
    EXPECT_FALSE(Decode("neither picture nor anything else").IsOk());
    EXPECT_FALSE(Decode("").IsOk());
}

// What counts is the sum over the chunks: three of 3,000,000 bytes are refused and three of
// 2,000,000 pass, though no single chunk differs much. Plain texts count as compressed ones do.
TEST_F(PictureDecoding, PngsWhoseTextsInflateFarBeyondTheFileAreNotDecoded)
{
    InitImageHandlers();
    const std::vector<unsigned char> blue = [] {
        const std::string png = EncodedPicture(SolidImage(8, 8, 0, 0, 255), wxBITMAP_TYPE_PNG);
        return std::vector<unsigned char>(png.begin(), png.end());
    }();
    // Staying just under that cap lets each chunk pass libpng's own check, so the refusal has to
    // come from the total: 40 x 7,900,000 is 316 MB.
    const size_t mostOfAChunk = 7900000; // libpng inflates at most 8,000,000 bytes of a chunk
    const struct
    {
        const char* what;
        const char* kind;
        int chunks;
        // Bytes in one chunk, not in the file: the total is this times chunks.
        size_t inflated;
        bool decoded;
    } cases[] = {
        {"40 compressed texts: 316 MB from 310 kB", "zTXt", 40, mostOfAChunk, false},
        {"the same as international texts", "iTXt", 40, mostOfAChunk, false},
        {"plain texts of 9 MB", "tEXt", 3, 3000000, false},
        {"compressed texts of 6 MB", "zTXt", 3, 2000000, true},
        {"a comment", "tEXt", 1, 100, true},
        {"an international comment", "iTXt", 1, 100, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::vector<unsigned char> png = WithTexts(blue, c.kind, c.chunks, c.inflated);
        // Taken before both ways of decoding, so the one bound below covers the program's own call
        // and the load through wxImage together.
        const long mark = MarkPeakMemory();
        const wxImage decoded = DecodePicture(png.data(), png.size());
        wxMemoryInputStream stream(png.data(), png.size());
        wxImage loaded;
        wxLogNull quiet;
        const bool isLoaded = loaded.LoadFile(stream, wxBITMAP_TYPE_PNG);
        // The bound is in kB, so 48 MB. The 8 x 8 picture needs 192 bytes of pixels, so a breach
        // would come from the texts: unpacking all 316 MB and keeping them would pass it more than
        // six times over.
        EXPECT_LT(PeakMemorySince(mark), 48 * 1024) << "kB held for a file of " << png.size() << " bytes";
        EXPECT_EQ(decoded.IsOk(), c.decoded);
        EXPECT_EQ(isLoaded, c.decoded) << "through the toolkit's handler";
        if (c.decoded)
        {
            EXPECT_EQ(decoded.GetBlue(4, 4), 255);
        }
    }
}

// libpng reserves, and clears, the whole declared length of a chunk it keeps (texts, suggested palettes,
// calibrations, scales, Exif data) before reading it: a file of a hundred bytes could ask for 2 GB.
TEST_F(PictureDecoding, PngsCutShortInAChunkDeclaringMoreThanTheyHoldAreRefusedWithoutReservingIt)
{
    InitImageHandlers();
    const std::vector<unsigned char> grey = OneBitPng(8, 8);
    // 419,430,400 bytes, over eight times the 48 MB allowed below, so reserving even one such
    // chunk and clearing it would show in the peak.
    const uint32_t declared = 400u << 20;
    // IDAT is in the list because the rule holds for the picture data itself too, not just for the
    // optional chunks around it.
    for (const char* kind : {"tEXt", "zTXt", "iTXt", "sPLT", "pCAL", "sCAL", "eXIf", "iCCP", "vpAg", "IDAT"})
    {
        SCOPED_TRACE(kind);
        const std::vector<unsigned char> png = CutInChunk(grey, kind, declared);
        const long mark = MarkPeakMemory();
        const wxImage decoded = DecodePicture(png.data(), png.size());
        // 4 x 4 is a size that an 8 x 8 picture can be reduced to, so the refusal cannot be blamed
        // on the target.
        const wxImage reduced = DecodeReducedPicture(png.data(), png.size(), wxSize(4, 4));
        wxMemoryInputStream stream(png.data(), png.size());
        wxImage loaded;
        wxLogNull quiet;
        const bool isLoaded = loaded.LoadFile(stream, wxBITMAP_TYPE_PNG);
        EXPECT_LT(PeakMemorySince(mark), 48 * 1024) << "kB held for a file of " << png.size() << " bytes";
        EXPECT_FALSE(decoded.IsOk());
        EXPECT_FALSE(reduced.IsOk());
        EXPECT_FALSE(isLoaded) << "through the toolkit's handler";
    }
}

// A plain TEST without the fixture, so the handlers it looks at do not depend on what SetUp adds.
TEST(PictureHandlers, TheToolkitsGifHandlerIsReplacedByOneThatUsesGiflib)
{
    InitImageHandlers();
    wxImageHandler* handler = wxImage::FindHandler(wxBITMAP_TYPE_GIF);
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(dynamic_cast<wxGIFHandler*>(handler), nullptr);
    InitImageHandlers(); // again: still one handler of ours
    // The same pointer as before: the second call neither replaced the handler nor put another in
    // front of it.
    EXPECT_EQ(wxImage::FindHandler(wxBITMAP_TYPE_GIF), handler);

    const std::string gif = GifBuilder(4, 4).Image(TransparentTop()).Fill(2).Bytes();
    wxMemoryInputStream stream(gif.data(), gif.size());
    // The stream is loaded from right after this, so counting must also leave it where the picture
    // can still be read.
    EXPECT_EQ(wxImage::GetImageCount(stream, wxBITMAP_TYPE_ANY), 2);
    wxImage picture;
    ASSERT_TRUE(picture.LoadFile(stream, wxBITMAP_TYPE_ANY));
    EXPECT_TRUE(picture.HasMask());
    // The load above has read from the first stream, so the second image gets a fresh one over the
    // same bytes.
    wxMemoryInputStream again(gif.data(), gif.size());
    ASSERT_TRUE(picture.LoadFile(again, wxBITMAP_TYPE_GIF, 1));
    EXPECT_EQ(picture.GetBlue(0, 0), 255);

    GifImage badCode;
    // The bad code size sits in the first image here, so there is no good frame to fall back on
    // and the whole load must fail.
    badCode.codeSize = 11;
    const std::string bad = GifBuilder(4, 4).Image(badCode).Bytes();
    wxMemoryInputStream refused(bad.data(), bad.size());
    wxLogNull quiet;
    EXPECT_FALSE(picture.LoadFile(refused, wxBITMAP_TYPE_ANY));
}

// Why a picture gives nothing, as the user is told it: by the bound it passes, as a kind of picture not read
// when neither its bytes nor its name are of a kind that is, else as damage.
TEST_F(PictureDecoding, ARefusalSaysWhichBoundThePictureBreaksOrThatItIsDamaged)
{
    InitImageHandlers();
    // The base of several cases. Half of it still starts with the PNG signature, so it is told as
    // damaged, not as an unknown kind.
    const std::vector<unsigned char> png = OneBitPng(16, 16);
    const std::string jpeg = JpegOf(wxImage(16, 16));
    const struct
    {
        const char* what;
        const char* name;
        std::vector<unsigned char> bytes;
        // The exact message, compared in full. With the same two bytes 'n', 'o', the name decides:
        // p.JPEG, whatever its case, is told as damaged, p.dat as a kind not read.
        const char* told;
    } cases[] = {
        {"a PNG cut short",
         "p.png",
         {png.begin(), png.begin() + png.size() / 2},
         "'p.png' is damaged or cut short."},
        {"a JPEG without frame",
         "p.jpg",
         {jpeg.begin(), jpeg.begin() + 20},
         "'p.jpg' is damaged or cut short."},
        {"no picture at all, named as a JPEG", "p.JPEG", {'n', 'o'}, "'p.JPEG' is damaged or cut short."},
        {"no picture at all, named as none",
         "p.dat",
         {'n', 'o'},
         "'p.dat' is of a kind of picture that Vellumo cannot read."},
        {"an MNG picture", "p.mng", MngOf(4, 4), "'p.mng' is of a kind of picture that Vellumo cannot read."},
        {"a PNG declaring 20000 x 20000", "p.png", PngDeclaring(20000, 20000),
         "'p.png' is 20000 x 20000 pixels, more than Vellumo can take (16 million pixels at most)."},
        {"a PNG of 316 MB of texts", "p", WithTexts(png, "zTXt", 40, 7900000),
         "'p' holds texts that would take more than 8 MB once unpacked."},
        {"a PNG cut short in a text declaring 1.7 GB", "p.png", CutInChunk(png, "iTXt", 0x69545874),
         "'p.png' is damaged or cut short."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(DecodePicture(c.bytes.data(), c.bytes.size()).IsOk());
        EXPECT_EQ(DescribePictureRefusal(c.name, c.bytes.data(), c.bytes.size()), c.told);
        // Decoding and describing in one call must give the same words as the separate description
        // above.
        const CCheckedPicture checked = DecodeCheckedPicture(c.name, c.bytes.data(), c.bytes.size());
        EXPECT_FALSE(checked.picture.IsOk());
        EXPECT_EQ(checked.problem, c.told);
    }
}

// A JPEG whose data ends early or is corrupt decodes, libjpeg making up what it lacks, and is told as
// damaged; a whole picture is told nothing of.
TEST_F(PictureDecoding, ACheckedPictureTellsOfAJpegDecodedThroughDamage)
{
    InitImageHandlers();
    // The largest values are 63 * 4 = 252 and 47 * 5 = 235, so no channel wraps round.
    wxImage pattern(64, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            pattern.SetRGB(x, y, x * 4, y * 5, (x ^ y) * 4);
    const std::string jpeg = JpegOf(pattern);
    const std::string progressive = JpegOf(pattern, EJpegKind::Progressive);
    // A restart of the coded data where the pixels of the first rows are: libjpeg finds a marker it did not
    // expect and resynchronises.
    std::string corrupt = jpeg;
    // Within coded data FF starts a marker, and D4 makes it a restart marker. Two bytes are
    // overwritten and none added, so the file keeps its length.
    corrupt[jpeg.size() / 2] = '\xFF';
    corrupt[jpeg.size() / 2 + 1] = '\xD4';
    const std::vector<unsigned char> png = OneBitPng(16, 16);
    const struct
    {
        const char* what;
        std::string bytes;
        // Whether a problem is to be told; a picture is expected in either case, unlike in the
        // refusals above.
        bool damaged;
    } cases[] = {
        {"a whole JPEG", jpeg, false},
        {"a whole progressive JPEG", progressive, false},
        {"a whole PNG", std::string(png.begin(), png.end()), false},
        {"a JPEG cut short", jpeg.substr(0, jpeg.size() * 2 / 3), true},
        {"a progressive JPEG cut short", progressive.substr(0, progressive.size() * 2 / 3), true},
        {"a JPEG with a marker in its coded data", corrupt, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const auto* bytes = reinterpret_cast<const unsigned char*>(c.bytes.data());
        const CCheckedPicture checked = DecodeCheckedPicture("p", bytes, c.bytes.size());
        ASSERT_TRUE(checked.picture.IsOk());
        // A first byte of 89 is that of the PNG signature, which picks out the one 16 x 16 case;
        // the JPEGs keep their full 64 x 48 even when cut to two thirds of their bytes.
        EXPECT_EQ(checked.picture.GetSize(), c.bytes.front() == '\x89' ? wxSize(16, 16) : wxSize(64, 48));
        EXPECT_EQ(checked.problem, c.damaged ? "'p' is damaged or cut short." : "");
        EXPECT_TRUE(Decode(c.bytes).IsOk()) << "the preview shows what decodes";
    }
}
