// JPEGs from outside: the size that the size check reads is the size libjpeg decodes, whatever bytes come
// before the frame header, and a progressive file cannot make the decoder read scans without end.
#include "foundation/JpegDecoder.h"
#include "foundation/PictureDecoding.h"

#include "support/JpegBuilder.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <cstdlib>
#include <string>

namespace
{
const unsigned char* Bytes(const std::string& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

wxImage Decode(const std::string& bytes)
{
    return DecodePicture(Bytes(bytes), bytes.size());
}

// 20 x 12: red on the left half, blue on the right.
wxImage TwoColours()
{
    wxImage picture(20, 12);
    picture.SetRGB(wxRect(0, 0, 10, 12), 255, 0, 0);
    picture.SetRGB(wxRect(10, 0, 10, 12), 0, 0, 255);
    return picture;
}

void ExpectColourNear(const wxImage& picture, int x, int y, int red, int green, int blue)
{
    SCOPED_TRACE(testing::Message() << "at " << x << ", " << y);
    EXPECT_LE(std::abs(picture.GetRed(x, y) - red), 12);
    EXPECT_LE(std::abs(picture.GetGreen(x, y) - green), 12);
    EXPECT_LE(std::abs(picture.GetBlue(x, y) - blue), 12);
}

// The number of scans (start-of-scan markers) a file holds, found the way a writer lays them out.
int ScansOf(const std::string& jpeg)
{
    int scans = 0;
    for (size_t at = jpeg.find("\xFF\xDA"); at != std::string::npos; at = jpeg.find("\xFF\xDA", at + 2))
        ++scans;
    return scans;
}
} // namespace

TEST(JpegDecoder, TheSizeCheckedIsTheSizeDecoded)
{
    const std::string baseline = JpegOf(TwoColours());
    const std::string progressive = JpegOf(TwoColours(), EJpegKind::Progressive);
    // Fill bytes before the first marker after the start.
    const std::string filled = std::string("\xFF\xD8\xFF\xFF\xFF", 5) + baseline.substr(3);
    const struct
    {
        const char* name;
        std::string bytes;
        wxSize size;
        bool decodes;
    } cases[] = {
        {"baseline", baseline, {20, 12}, true},
        {"progressive", progressive, {20, 12}, true},
        {"CMYK", JpegOf(TwoColours(), EJpegKind::Cmyk), {20, 12}, true},
        {"fill bytes", filled, {20, 12}, true},
        {"frame header hidden behind stuffing", BehindStuffedMarker(baseline, wxSize(16, 16)), {20, 12}, true},
        {"frame larger than its scans", WithFrameSize(baseline, wxSize(40, 30)), {40, 30}, true},
        {"huge frame behind stuffing", BehindStuffedMarker(WithFrameSize(progressive, wxSize(20000, 20000)), {16, 16}),
         {20000, 20000}, false},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        wxSize size;
        ASSERT_TRUE(ReadPictureSize(Bytes(test.bytes), static_cast<unsigned long>(test.bytes.size()), size));
        EXPECT_EQ(size, test.size);
        const wxImage picture = Decode(test.bytes);
        EXPECT_EQ(picture.IsOk(), test.decodes);
        if (picture.IsOk())
        {
            EXPECT_EQ(picture.GetSize(), size);
        }
    }
}

TEST(JpegDecoder, DecodesEveryColourSpaceAsRgb)
{
    for (EJpegKind kind : {EJpegKind::Baseline, EJpegKind::Progressive, EJpegKind::Cmyk})
    {
        SCOPED_TRACE(static_cast<int>(kind));
        const wxImage picture = Decode(JpegOf(TwoColours(), kind));
        ASSERT_TRUE(picture.IsOk());
        ExpectColourNear(picture, 2, 6, 255, 0, 0);
        ExpectColourNear(picture, 17, 6, 0, 0, 255);
    }
    const wxImage grey = Decode(JpegOf(TwoColours().ConvertToGreyscale()));
    ASSERT_TRUE(grey.IsOk());
    EXPECT_EQ(grey.GetRed(2, 6), grey.GetBlue(2, 6));
}

TEST(JpegDecoder, AProgressiveFileOfTooManyScansIsRefused)
{
    const std::string progressive = JpegOf(TwoColours(), EJpegKind::Progressive);
    const int scans = ScansOf(progressive);
    ASSERT_GT(scans, 1);
    ASSERT_LT(scans, MAX_JPEG_SCANS);
    const std::string most = WithLastScanRepeated(progressive, MAX_JPEG_SCANS - scans);
    const std::string tooMany = WithLastScanRepeated(progressive, MAX_JPEG_SCANS - scans + 1);
    ASSERT_EQ(ScansOf(tooMany), MAX_JPEG_SCANS + 1);

    const wxImage decoded = Decode(most);
    ASSERT_TRUE(decoded.IsOk());
    ExpectColourNear(decoded, 2, 6, 255, 0, 0);
    EXPECT_FALSE(Decode(tooMany).IsOk());
    EXPECT_FALSE(DecodeJpegPicture(Bytes(tooMany), tooMany.size(), MAX_SCALABLE_PICTURE_PIXELS).IsOk());

    // Whoever loads it through the toolkit.
    InitImageHandlers();
    wxLogNull quiet;
    wxImage loaded;
    wxMemoryInputStream good(most.data(), most.size());
    EXPECT_TRUE(loaded.LoadFile(good, wxBITMAP_TYPE_JPEG));
    wxMemoryInputStream bomb(tooMany.data(), tooMany.size());
    EXPECT_FALSE(loaded.LoadFile(bomb, wxBITMAP_TYPE_ANY));
}

TEST(JpegDecoder, DamagedFilesAreRefusedAndSizesBeyondTheLimitAreNotDecoded)
{
    const std::string baseline = JpegOf(TwoColours());
    EXPECT_FALSE(Decode(baseline.substr(0, 40)).IsOk()) << "cut before its first scan";
    EXPECT_FALSE(Decode(std::string("\xFF\xD8\xFF\xD9", 4)).IsOk());
    const std::string large = WithFrameSize(baseline, wxSize(4097, 4096));
    EXPECT_FALSE(Decode(large).IsOk());
    const wxImage scaled = DecodeJpegPicture(Bytes(large), large.size(), MAX_SCALABLE_PICTURE_PIXELS);
    ASSERT_TRUE(scaled.IsOk()) << "a picture the user asked to scale down";
    EXPECT_EQ(scaled.GetSize(), wxSize(4097, 4096));
}

// libjpeg keeps every coefficient of a picture of several scans while it reads it: the cost is told from the
// header, and a picture over the budget is refused before any of it is read, whatever limit the caller gives.
TEST(JpegDecoder, AProgressivePictureCostingMoreThanTheBudgetIsRefused)
{
    const std::string baseline = JpegOf(wxImage(16, 16));
    const std::string progressive = JpegOf(wxImage(16, 16), EJpegKind::Progressive);
    const std::string cmyk = WithFrameSize(JpegOf(wxImage(16, 16), EJpegKind::Cmyk), wxSize(64, 64));
    EXPECT_EQ(ReadJpegCoefficientBytes(Bytes(baseline), baseline.size()), 0) << "decoded row by row";
    // Luma of 2 x 2 blocks, each colour difference of one block at half resolution.
    EXPECT_EQ(ReadJpegCoefficientBytes(Bytes(progressive), progressive.size()), (4 + 1 + 1) * 128);

    const std::string vast = WithFrameSize(progressive, wxSize(8192, 8192));
    EXPECT_EQ(ReadJpegCoefficientBytes(Bytes(vast), vast.size()), 8192LL * 8192 * 3 / 2 * 2);
    EXPECT_FALSE(IsJpegAffordable(Bytes(vast), vast.size()));
    EXPECT_FALSE(DecodeJpegPicture(Bytes(vast), vast.size(), MAX_SCALABLE_PICTURE_PIXELS, wxSize(4096, 4096)).IsOk());

    // The largest picture decoded whole costs less than the budget, however it is laid out.
    const std::string largest = WithFrameSize(progressive, wxSize(4096, 4096));
    EXPECT_TRUE(IsJpegAffordable(Bytes(largest), largest.size()));
    EXPECT_TRUE(IsJpegAffordable(Bytes(baseline), baseline.size()));
    EXPECT_TRUE(IsJpegAffordable(Bytes(cmyk), cmyk.size()));
    EXPECT_TRUE(IsJpegAffordable(nullptr, 0)) << "nothing to read: the decoder refuses it";
}

// Asked for a size to fit, libjpeg decodes at the smallest of its eighths that keeps both sides at least as
// large; without one, or with one it cannot reach, at full size.
TEST(JpegDecoder, ScalesDownAsItDecodesToASizeToFit)
{
    const std::string jpeg = WithFrameSize(JpegOf(TwoColours()), wxSize(2000, 1500));
    const struct
    {
        wxSize fit;
        wxSize decoded;
    } cases[] = {
        {wxDefaultSize, wxSize(2000, 1500)}, {wxSize(1000, 750), wxSize(1000, 750)},
        {wxSize(1001, 750), wxSize(1250, 938)}, {wxSize(225, 125), wxSize(250, 188)},
        {wxSize(2000, 1501), wxSize(2000, 1500)},
    };
    for (const auto& c : cases)
    {
        const wxImage picture = DecodeJpegPicture(Bytes(jpeg), jpeg.size(), MAX_SCALABLE_PICTURE_PIXELS, c.fit);
        ASSERT_TRUE(picture.IsOk()) << c.fit.x << " x " << c.fit.y;
        EXPECT_EQ(picture.GetSize(), c.decoded) << c.fit.x << " x " << c.fit.y;
    }
    const std::string small = JpegOf(TwoColours());
    const wxImage halved = DecodePicture(Bytes(small), small.size(), MAX_PICTURE_PIXELS, wxSize(10, 6));
    ASSERT_EQ(halved.GetSize(), wxSize(10, 6));
    ExpectColourNear(halved, 1, 3, 255, 0, 0);
    ExpectColourNear(halved, 8, 3, 0, 0, 255);
}
