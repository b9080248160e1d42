/*
 * Makes the JPEG and TIFF seeds from one small picture, which each seed encodes in a different
 * way. JpegSeeds and TiffSeeds return each file as a name with its bytes and leave the encoding to
 * the JPEG and TIFF builders. They share no state, only the drawing, which is made anew on each
 * call.
 */
#include "PictureSeeds.h"

#include "support/JpegBuilder.h"
#include "support/TiffBuilder.h"

#include <wx/image.h>

#include <cstdint>
#include <vector>

namespace
{
// 20 x 12: four colours in quarters, so that every tile and strip differs.
wxImage Quarters()
{
    // The four 10 x 6 rectangles meet at x 10 and y 6 and cover the whole picture, so no pixel
    // keeps the initial black.
    wxImage picture(20, 12);
    picture.SetRGB(wxRect(0, 0, 10, 6), 250, 20, 20);
    picture.SetRGB(wxRect(10, 0, 10, 6), 20, 250, 20);
    picture.SetRGB(wxRect(0, 6, 10, 6), 20, 20, 250);
    picture.SetRGB(wxRect(10, 6, 10, 6), 240, 240, 240);
    return picture;
}

} // namespace

namespace fuzz
{
Seeds JpegSeeds()
{
    const std::string baseline = JpegOf(Quarters());
    // Kept in a variable because it serves twice: as a seed of its own and as the file whose last
    // scan is repeated.
    const std::string progressive = JpegOf(Quarters(), EJpegKind::Progressive);
    return {{"progressive.jpg", progressive},
            {"cmyk.jpg", JpegOf(Quarters(), EJpegKind::Cmyk)},
            {"grey.jpg", JpegOf(Quarters().ConvertToGreyscale())},
            {"stuffed-marker.jpg", BehindStuffedMarker(baseline, wxSize(16, 16))},
            {"more-scans.jpg", WithLastScanRepeated(progressive, 3)}};
}

Seeds TiffSeeds()
{
    const wxImage picture = Quarters();
    return {{"tiled.tif", TiffOf(picture, {ETiffInks::Rgb, 8, COMPRESSION_ADOBE_DEFLATE, true})},
            {"16-bit.tif", TiffOf(picture, {ETiffInks::Rgb, 16, COMPRESSION_NONE, false})},
            {"cmyk.tif", TiffOf(picture, {ETiffInks::Cmyk, 8, COMPRESSION_NONE, false})},
            {"lzw.tif", TiffOf(picture, {ETiffInks::Rgb, 8, COMPRESSION_LZW, false})},
            {"jpeg.tif", TiffOf(picture, {ETiffInks::Rgb, 8, COMPRESSION_JPEG, false})},
            {"tiled-16-bit-lzw.tif", TiffOf(picture, {ETiffInks::Rgb, 16, COMPRESSION_LZW, true})},
            {"grey.tif", TiffOf(picture, {ETiffInks::Grey, 8, COMPRESSION_ADOBE_DEFLATE, false})},
            {"alpha.tif", TiffOf(picture, {ETiffInks::Rgba, 8, COMPRESSION_NONE, true})}};
}
} // namespace fuzz
