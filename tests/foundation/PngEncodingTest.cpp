/*
 * Pins what EncodePngQuickly gives for generated noise and for pictures it declines. Its bytes are
 * decoded by the wxWidgets PNG handler, an independent decoder, and compared with the source
 * sample by sample. Declined pictures are recognised by an empty result.
 */
#include "foundation/PngEncoding.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>

#include <algorithm>

namespace
{
wxImage Noise(int width, int height, bool alpha)
{
    wxImage picture(width, height, false);
    // The fixed seed gives the same picture on each run, so a failure can be repeated. Unsigned
    // arithmetic wraps on overflow, which the generator relies on.
    unsigned seed = 11;
    unsigned char* data = picture.GetData();
    for (int i = 0; i < 3 * width * height; ++i)
        data[i] = static_cast<unsigned char>((seed = seed * 1103515245 + 12345) >> 16);
    if (alpha)
    {
        picture.SetAlpha();
        for (int i = 0; i < width * height; ++i)
            picture.GetAlpha()[i] = static_cast<unsigned char>((seed = seed * 1103515245 + 12345) >> 16);
    }
    return picture;
}
} // namespace

TEST(PngEncoding, ThePictureDecodesBackPixelForPixel)
{
    // Handlers are registered for the whole process, so an earlier test may have added this one
    // already. wxImage takes ownership of the new handler.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    for (const bool alpha : {false, true})
    {
        SCOPED_TRACE(alpha ? "with alpha" : "without alpha");
        const wxImage picture = Noise(37, 23, alpha);
        const std::vector<unsigned char> bytes = EncodePngQuickly(picture);
        ASSERT_FALSE(bytes.empty());
        wxMemoryInputStream in(bytes.data(), bytes.size());
        wxImage decoded;
        ASSERT_TRUE(decoded.LoadFile(in, wxBITMAP_TYPE_PNG));
        ASSERT_EQ(decoded.GetSize(), picture.GetSize());
        ASSERT_EQ(decoded.HasAlpha(), alpha);
        EXPECT_TRUE(std::equal(picture.GetData(), picture.GetData() + 3 * 37 * 23, decoded.GetData()));
        if (alpha)
        {
            EXPECT_TRUE(std::equal(picture.GetAlpha(), picture.GetAlpha() + 37 * 23, decoded.GetAlpha()));
        }
    }
}

TEST(PngEncoding, LeavesPicturesWithAMaskColourAndInvalidOnesToTheToolkit)
{
    wxImage masked = Noise(4, 4, false);
    masked.SetMaskColour(1, 2, 3);
    EXPECT_TRUE(EncodePngQuickly(masked).empty());
    EXPECT_TRUE(EncodePngQuickly(wxImage()).empty());
}
