// Large pictures decoded straight to a smaller size: the mean of each box of pixels whatever order a decoder
// hands them over in, and the row decoders of every format giving the pixels the program's own decoders give.
#include "foundation/JpegDecoder.h"
#include "foundation/PictureDecoding.h"
#include "foundation/PictureReducer.h"

#include "support/GifBuilder.h"
#include "support/JpegBuilder.h"
#include "support/PictureBytes.h"
#include "support/TiffBuilder.h"

#include <gtest/gtest.h>
#include <png.h>
#include <wx/image.h>

#include <string>
#include <vector>

namespace
{
const unsigned char* Bytes(const std::string& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

// A picture whose every pixel differs from its neighbours, with an alpha channel when asked.
wxImage Pattern(int width, int height, bool alpha = false)
{
    wxImage picture(width, height, false);
    if (alpha)
        picture.InitAlpha();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            picture.SetRGB(x, y, (x * 37 + y * 11) & 0xFF, (x * 5 + y * 53) & 0xFF, (x * y * 7) & 0xFF);
            if (alpha)
                picture.SetAlpha(x, y, static_cast<unsigned char>((x + y) * 16));
        }
    return picture;
}

// The picture handed over row by row from the top, then reduced.
wxImage Reduced(const wxImage& picture, const wxSize& target)
{
    CPictureReducer reducer(picture.GetSize(), target, picture.HasAlpha());
    const int width = picture.GetWidth();
    for (int y = 0; y < picture.GetHeight(); ++y)
        reducer.Add(y, 0, 1, width, picture.GetData() + 3 * size_t(width) * y,
                    picture.HasAlpha() ? picture.GetAlpha() + size_t(width) * y : nullptr);
    return reducer.Finish();
}

bool SamePixels(const wxImage& a, const wxImage& b)
{
    const size_t pixels = size_t(a.GetWidth()) * a.GetHeight();
    return a.IsOk() && b.IsOk() && a.GetSize() == b.GetSize() && a.HasAlpha() == b.HasAlpha() &&
           std::equal(a.GetData(), a.GetData() + 3 * pixels, b.GetData()) &&
           (!a.HasAlpha() || std::equal(a.GetAlpha(), a.GetAlpha() + pixels, b.GetAlpha()));
}

// The picture as libpng writes it interlaced (Adam7), as RGBA.
std::string InterlacedPng(const wxImage& picture)
{
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &bytes,
        [](png_structp writer, png_bytep data, png_size_t length)
        { static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<char*>(data), length); },
        nullptr);
    const int width = picture.GetWidth();
    const int height = picture.GetHeight();
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_ADAM7,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<unsigned char> pixels(size_t(4) * width * height);
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
    {
        rows[y] = &pixels[size_t(4) * width * y];
        for (int x = 0; x < width; ++x)
        {
            unsigned char* pixel = rows[y] + 4 * x;
            pixel[0] = picture.GetRed(x, y);
            pixel[1] = picture.GetGreen(x, y);
            pixel[2] = picture.GetBlue(x, y);
            pixel[3] = picture.HasAlpha() ? picture.GetAlpha(x, y) : 255;
        }
    }
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

std::string PalettePng(const wxImage& picture)
{
    wxImage copy = picture.Copy();
    copy.SetOption(wxIMAGE_OPTION_PNG_FORMAT, wxPNG_TYPE_PALETTE);
    return EncodedPicture(copy, wxBITMAP_TYPE_PNG);
}

// A GIF of the size whose palette indices run through the test palette, with that transparent index (-1 none).
std::string GifOf(int width, int height, int transparent)
{
    GifImage image;
    image.width = width;
    image.height = height;
    image.transparent = transparent;
    for (int i = 0; i < width * height; ++i)
        image.indices.push_back(static_cast<unsigned char>((i / 3 + i / width) % 4));
    return GifBuilder(width, height).Image(image).Bytes();
}

class PictureReduction : public ::testing::Test
{
protected:
    void SetUp() override { InitImageHandlers(); }
};
} // namespace

// Each pixel is the rounded mean of its box, the source cut as evenly as whole pixels allow (5 columns into 3:
// boxes of 2, 2 and 1), the alpha too; the order the pixels come in does not matter, and a result that misses
// any pixel is no result.
TEST(PictureReducer, EachPixelIsTheMeanOfItsBoxWhateverOrderThePixelsComeIn)
{
    const wxImage source = Pattern(5, 4, true);
    const auto expected = [&source](int x, int y, int k)
    {
        const int columns[3][2] = {{0, 1}, {2, 3}, {4, 4}};
        int sum = 0;
        int count = 0;
        for (int sy = 2 * y; sy <= 2 * y + 1; ++sy)
            for (int sx = columns[x][0]; sx <= columns[x][1]; ++sx, ++count)
                sum += k < 3 ? source.GetData()[3 * (sy * 5 + sx) + k] : source.GetAlpha(sx, sy);
        return (sum + count / 2) / count;
    };
    const auto feed = [&source](CPictureReducer& reducer, int y, int x, int step)
    {
        std::vector<unsigned char> rgb;
        std::vector<unsigned char> alpha;
        for (int sx = x; sx < 5; sx += step)
        {
            rgb.insert(rgb.end(), source.GetData() + 3 * (y * 5 + sx), source.GetData() + 3 * (y * 5 + sx) + 3);
            alpha.push_back(source.GetAlpha(sx, y));
        }
        reducer.Add(y, x, step, static_cast<int>(alpha.size()), rgb.data(), alpha.data());
    };
    const struct
    {
        const char* order;
        std::vector<std::vector<int>> parts; // row, first column, step
    } orders[] = {
        {"from the top", {{0, 0, 1}, {1, 0, 1}, {2, 0, 1}, {3, 0, 1}}},
        {"from the bottom", {{3, 0, 1}, {2, 0, 1}, {1, 0, 1}, {0, 0, 1}}},
        {"interlaced", {{0, 0, 2}, {2, 0, 2}, {3, 1, 2}, {1, 0, 2}, {0, 1, 2}, {3, 0, 2}, {2, 1, 2}, {1, 1, 2}}},
    };
    for (const auto& order : orders)
    {
        CPictureReducer reducer(source.GetSize(), wxSize(3, 2), true);
        ASSERT_TRUE(reducer.IsOk());
        for (size_t i = 0; i < order.parts.size(); ++i)
        {
            EXPECT_FALSE(reducer.Finish().IsOk()) << order.order << ": pixels still to come";
            feed(reducer, order.parts[i][0], order.parts[i][1], order.parts[i][2]);
        }
        const wxImage result = reducer.Finish();
        ASSERT_TRUE(result.IsOk()) << order.order;
        ASSERT_TRUE(result.HasAlpha());
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
            {
                EXPECT_EQ(result.GetRed(x, y), expected(x, y, 0)) << order.order << " " << x << "," << y;
                EXPECT_EQ(result.GetGreen(x, y), expected(x, y, 1)) << order.order << " " << x << "," << y;
                EXPECT_EQ(result.GetBlue(x, y), expected(x, y, 2)) << order.order << " " << x << "," << y;
                EXPECT_EQ(result.GetAlpha(x, y), expected(x, y, 3)) << order.order << " " << x << "," << y;
            }
    }
}

// A target larger than the source, or so much smaller that a box would pass MAX_BOX_SIDE pixels a side, is
// refused; pixels outside the source are ignored; without alpha handed over, the pixels count as opaque.
TEST(PictureReducer, RefusesSizesItCannotReduceAndIgnoresPixelsOutside)
{
    EXPECT_FALSE(CPictureReducer(wxSize(10, 10), wxSize(11, 10), false).IsOk());
    EXPECT_FALSE(CPictureReducer(wxSize(10, 10), wxSize(0, 10), false).IsOk());
    EXPECT_FALSE(CPictureReducer(wxSize(33, 10), wxSize(2, 10), false).IsOk());
    EXPECT_TRUE(CPictureReducer(wxSize(32, 10), wxSize(2, 10), false).IsOk());

    const std::vector<unsigned char> white(3 * 40, 255);
    CPictureReducer reducer(wxSize(32, 16), wxSize(2, 1), true);
    for (int y = -1; y <= 16; ++y)
        reducer.Add(y, -4, 1, 40, white.data(), nullptr);
    const wxImage result = reducer.Finish();
    ASSERT_TRUE(result.IsOk());
    EXPECT_EQ(result.GetRed(1, 0), 255);
    EXPECT_EQ(result.GetAlpha(0, 0), 255);
}

// Every format that may be scaled down as it is imported gives, reduced as it decodes, the pixels its full
// decoding gives reduced: strips and tiles, interlaced passes, bottom-up rows, alpha and grey (the BMP shapes
// are the BMP decoder's tests', whose rows these are).
TEST_F(PictureReduction, EveryFormatDecodesStraightToTheReducedPixelsOfItsFullDecoding)
{
    const wxImage opaque = Pattern(37, 29);
    const wxImage translucent = Pattern(37, 29, true);
    const struct
    {
        const char* what;
        std::string bytes;
    } pictures[] = {
        {"PNG", EncodedPicture(opaque, wxBITMAP_TYPE_PNG)},
        {"PNG with alpha", EncodedPicture(translucent, wxBITMAP_TYPE_PNG)},
        {"interlaced PNG", InterlacedPng(translucent)},
        {"palette PNG", PalettePng(Pattern(16, 16).ConvertToGreyscale())},
        {"BMP", EncodedPicture(opaque, wxBITMAP_TYPE_BMP)},
        {"TIFF strips", TiffOf(opaque, {ETiffInks::Rgb, 8, COMPRESSION_LZW, false})},
        {"TIFF tiles", TiffOf(opaque, {ETiffInks::Rgb, 16, COMPRESSION_ADOBE_DEFLATE, true})},
        {"grey TIFF", TiffOf(opaque, {ETiffInks::Grey, 8, COMPRESSION_NONE, false})},
        {"TIFF with alpha", TiffOf(translucent, {ETiffInks::Rgba, 8, COMPRESSION_NONE, false})},
        {"CMYK TIFF", TiffOf(opaque, {ETiffInks::Cmyk, 8, COMPRESSION_NONE, true})},
        {"TIFF from the bottom", TiffOf(opaque, {ETiffInks::Rgb, 8, COMPRESSION_NONE, false, ORIENTATION_BOTLEFT})},
        {"GIF", GifOf(37, 29, -1)},
    };
    for (const auto& picture : pictures)
    {
        SCOPED_TRACE(picture.what);
        const wxImage full = DecodePicture(Bytes(picture.bytes), picture.bytes.size());
        ASSERT_TRUE(full.IsOk());
        const wxSize target((full.GetWidth() + 1) / 2, (full.GetHeight() + 2) / 3);
        const wxImage reduced = DecodeReducedPicture(Bytes(picture.bytes), picture.bytes.size(), target);
        EXPECT_TRUE(SamePixels(reduced, Reduced(full, target)));
    }
}

// A JPEG comes scaled by libjpeg first, then reduced the rest of the way; one whose coefficients would be held
// beside its rows is first written again as a baseline picture of the same coefficients, which decodes alike.
TEST_F(PictureReduction, JpegsComeScaledAndCostlyProgressiveOnesDecodeAlikeThroughABaselineCopy)
{
    const wxImage picture = Pattern(160, 96);
    const std::string baseline = JpegOf(picture);
    const wxImage reduced = DecodeReducedPicture(Bytes(baseline), baseline.size(), wxSize(30, 17));
    ASSERT_TRUE(reduced.IsOk());
    EXPECT_EQ(reduced.GetSize(), wxSize(30, 17));
    const wxImage scaled = DecodeJpegPicture(Bytes(baseline), baseline.size(), MAX_PICTURE_PIXELS, wxSize(30, 17));
    EXPECT_TRUE(SamePixels(reduced, Reduced(scaled, wxSize(30, 17)))) << "scaled by libjpeg to 40 x 24 first";

    // 3400 x 3300 pixels in colour: 34 MB of coefficients, past what is held beside the rows. The progressive
    // and the baseline file hold the same coefficients.
    wxImage large(3400, 3300, false);
    unsigned char* pixel = large.GetData();
    for (int y = 0; y < large.GetHeight(); ++y)
        for (int x = 0; x < large.GetWidth(); ++x, pixel += 3)
        {
            pixel[0] = static_cast<unsigned char>(x / 13);
            pixel[1] = static_cast<unsigned char>(y / 13);
            pixel[2] = static_cast<unsigned char>((x ^ y) & 0xF0);
        }
    const std::string progressive = JpegOf(large, EJpegKind::Progressive);
    ASSERT_GT(ReadJpegCoefficientBytes(Bytes(progressive), progressive.size()), MAX_JPEG_KEPT_COEFFICIENT_BYTES);
    const std::string sequential = JpegOf(large);
    const wxImage direct = DecodeJpegPicture(Bytes(sequential), sequential.size());
    const wxImage copied = DecodeJpegPicture(Bytes(progressive), progressive.size());
    EXPECT_TRUE(SamePixels(copied, direct));
}

// A GIF's transparent colour is transparent in the reduced picture: a box of it alone wholly, a box half of it
// half.
TEST_F(PictureReduction, AGifsTransparentColourBecomesAlpha)
{
    GifImage image;
    image.width = 4;
    image.height = 2;
    image.transparent = 3;
    image.indices = {3, 3, 3, 1, 3, 3, 3, 1};
    const std::string gif = GifBuilder(4, 2).Image(image).Bytes();
    const wxImage reduced = DecodeReducedPicture(Bytes(gif), gif.size(), wxSize(2, 1));
    ASSERT_TRUE(reduced.IsOk());
    ASSERT_TRUE(reduced.HasAlpha());
    EXPECT_EQ(reduced.GetAlpha(0, 0), 0);
    EXPECT_EQ(reduced.GetAlpha(1, 0), 128);
    EXPECT_EQ(reduced.GetGreen(1, 0), (TEST_PALETTE[3][1] + TEST_PALETTE[1][1] + 1) / 2);
}

// What cannot be reduced gives no picture: a picture smaller than the target, one whose declared size is past
// the limit, and data cut short.
TEST_F(PictureReduction, PicturesThatCannotBeReducedGiveNothing)
{
    const std::string png = EncodedPicture(Pattern(40, 40), wxBITMAP_TYPE_PNG);
    const std::string tiff = TiffOf(Pattern(40, 40), {ETiffInks::Rgb, 8, COMPRESSION_NONE, false});
    const std::string gif = GifOf(40, 40, -1);
    const struct
    {
        const char* what;
        std::string bytes;
        wxSize target;
        long long limit;
    } cases[] = {
        {"smaller than the target", png, wxSize(41, 20), MAX_SCALABLE_PICTURE_PIXELS},
        {"past the limit", png, wxSize(20, 20), 1599},
        {"cut short PNG", png.substr(0, png.size() / 2), wxSize(20, 20), MAX_SCALABLE_PICTURE_PIXELS},
        {"cut short TIFF", tiff.substr(0, tiff.size() / 2), wxSize(20, 20), MAX_SCALABLE_PICTURE_PIXELS},
        {"cut short GIF", gif.substr(0, gif.size() / 2), wxSize(20, 20), MAX_SCALABLE_PICTURE_PIXELS},
        {"no picture", "neither picture nor anything else", wxSize(20, 20), MAX_SCALABLE_PICTURE_PIXELS},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(DecodeReducedPicture(Bytes(c.bytes), c.bytes.size(), c.target, c.limit).IsOk()) << c.what;
}
