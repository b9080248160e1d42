/*
 * Exercises the maker that stretches a named skin to a size and cuts requested parts out of the
 * result, without any widget around it. A request builds the buffer if there is none or if the
 * name or size has changed, and otherwise cuts from the one that is kept. The tests tell builds
 * apart by the buffer's shared data, and tell how the skin was stretched by the columns where its
 * colour bands meet.
 */
#include "SkinnedFixture.h"

#include "widgets/skinned/ImageMaker.h"

namespace
{
using ImageMakerTest = SkinnedTest;

// The buffer as the maker holds it, without causing a rebuild.
wxBitmap Buffer(ImageMaker& maker)
{
    wxBitmap none;
    // This holds only for a maker that is up to date: one that still needs a build would make it
    // here. The tests therefore request a part before they look at the buffer.
    return maker.GenerateBuffer(none);
}
} // namespace

TEST_F(ImageMakerTest, GeneratesItsBufferAtTheFirstRequest)
{
    ImageMaker maker("gui_hints_panel", wxSize(100, 40), VK::NullRect);
    // Constructing the maker draws nothing; Ok turns true with the request below.
    EXPECT_FALSE(maker.Ok());
    const wxBitmap part = maker.GetParticularRect(wxRect(0, 0, 10, 10));
    EXPECT_TRUE(maker.Ok());
    EXPECT_EQ(Buffer(maker).GetSize(), wxSize(100, 40));
    EXPECT_EQ(part.GetSize(), wxSize(10, 10));
    EXPECT_FALSE(part.HasAlpha());
    EXPECT_FALSE(part.GetMask());
}

TEST_F(ImageMakerTest, StretchesWithTheMarginsTheTableHoldsForTheName)
{
    // "gui_hints_panel" keeps 11 columns at each side unstretched; the one middle column fills the rest.
    ImageMaker maker("gui_hints_panel", wxSize(100, 40), VK::Rect{0, 0, 0, 0});
    // The zero margins handed in don't replace those of the table. Of 100 columns, 0 to 10 are the
    // left band, 89 to 99 the right one, and the middle column fills the 78 between, so the pixels
    // below test both borders from both sides.
    const wxImage picture = maker.GetParticularRect(wxRect(0, 0, 100, 40)).ConvertToImage();
    EXPECT_EQ(PixelAt(picture, 10, 20), TestSkins::HINTS_LEFT);
    EXPECT_EQ(PixelAt(picture, 11, 20), TestSkins::HINTS_MIDDLE);
    EXPECT_EQ(PixelAt(picture, 88, 20), TestSkins::HINTS_MIDDLE);
    EXPECT_EQ(PixelAt(picture, 89, 20), TestSkins::HINTS_RIGHT);

    // The part starts at column 85, so its columns 3 and 4 are the picture's 88 and 89, where the
    // right band begins.
    const wxImage part = maker.GetParticularRect(wxRect(85, 5, 10, 10)).ConvertToImage();
    EXPECT_EQ(PixelAt(part, 3, 0), TestSkins::HINTS_MIDDLE);
    EXPECT_EQ(PixelAt(part, 4, 0), TestSkins::HINTS_RIGHT);
}

TEST_F(ImageMakerTest, ARequestPastTheSizeStretchesTheSkinAnewToIt)
{
    ImageMaker maker("gui_hints_panel", wxSize(100, 40), VK::NullRect);
    maker.GetParticularRect(wxRect(0, 0, 100, 40));
    // The request ends at column 90 + 20 = 110, past the 100 there are, but within the 40 rows, so
    // only the width grows.
    const wxImage part = maker.GetParticularRect(wxRect(90, 0, 20, 10)).ConvertToImage();
    EXPECT_EQ(maker.GetImageSize(), wxSize(110, 40)) << "the height it had stays";
    EXPECT_EQ(Buffer(maker).GetSize(), wxSize(110, 40));
    // Stretched to 110 wide, the right band starts at 99: the part shows it from its tenth column.
    EXPECT_EQ(PixelAt(part, 8, 5), TestSkins::HINTS_MIDDLE);
    EXPECT_EQ(PixelAt(part, 9, 5), TestSkins::HINTS_RIGHT);
}

TEST_F(ImageMakerTest, StretchesOncePerSizeAndName)
{
    ImageMaker maker("gui_hints_panel", wxSize(100, 40), VK::NullRect);
    maker.GetParticularRect(wxRect(0, 0, 100, 40));
    // wxBitmap copies share their data, so equal data pointers mean the same buffer. Holding this
    // copy also keeps the data alive, so a later buffer can't get the same address by chance.
    const wxBitmap first = Buffer(maker);
    maker.GetParticularRect(wxRect(0, 0, 100, 40));
    // The empty name must not only be dropped but also leave the buffer valid, or the next request
    // would build it again.
    maker.SetResourceName("");
    maker.GetParticularRect(wxRect(20, 10, 30, 30));
    EXPECT_EQ(Buffer(maker).GetRefData(), first.GetRefData()) << "the buffer was made once";
    EXPECT_EQ(maker.GetResourceName(), "gui_hints_panel") << "an empty name is ignored";

    maker.SetResourceName("test_banded");
    maker.GetParticularRect(wxRect(0, 0, 10, 10));
    EXPECT_NE(Buffer(maker).GetRefData(), first.GetRefData()) << "a new name rebuilds";
}

TEST_F(ImageMakerTest, InitializeDropsTheBufferAndSetImageSizeKeepsItUntilTheNextRequest)
{
    ImageMaker maker("gui_hints_panel", wxSize(100, 40), VK::NullRect);
    maker.GetParticularRect(wxRect(0, 0, 10, 10));
    // The new size is only noted here and the old buffer stays usable. Initialize below drops the
    // buffer at once, and its 30 by 30 replaces the 50 by 20 before anything is built with that.
    maker.SetImageSize(wxSize(50, 20));
    EXPECT_TRUE(maker.Ok());
    maker.Initialize(wxSize(30, 30));
    EXPECT_FALSE(maker.Ok());
    maker.GetParticularRect(wxRect(0, 0, 5, 5));
    EXPECT_EQ(Buffer(maker).GetSize(), wxSize(30, 30));
}

TEST_F(ImageMakerTest, ARebuildDrawsTheSkinOverASuppliedPicture)
{
    ImageMaker maker("test_half_clear", wxSize(20, 10), VK::NullRect);
    wxBitmap background(SolidImage(20, 10, wxColour(255, 0, 0)));
    // The maker has no buffer yet, so this call builds it, drawing on the bitmap handed in. A
    // caller that needs its picture unchanged has to pass a copy with data of its own.
    const wxBitmap picture = maker.GenerateBuffer(background);
    // The skin's left half is clear: the supplied red shows through it; its right half is blue.
    EXPECT_EQ(BitmapPixel(picture, 2, 5), wxColour(255, 0, 0));
    EXPECT_EQ(BitmapPixel(picture, 15, 5), wxColour(0, 0, 255));
    EXPECT_EQ(BitmapPixel(background, 15, 5), wxColour(0, 0, 255))
        << "the supplied picture holds the skin too";

    // Nothing has changed since the build, so the green picture is not used and the clear half
    // still shows red.
    wxBitmap green(SolidImage(20, 10, wxColour(0, 255, 0)));
    EXPECT_EQ(BitmapPixel(maker.GenerateBuffer(green), 2, 5), wxColour(255, 0, 0))
        << "a clean maker keeps its picture";
}

TEST_F(ImageMakerTest, WithoutASkinThePartsAreBlank)
{
    for (const char* name : {"no_such_skin", ""})
    {
        ImageMaker maker(name, wxSize(20, 10), VK::NullRect);
        const wxBitmap part = maker.GetParticularRect(wxRect(0, 0, 20, 10));
        // Stops the test here if the part is invalid, because reading a pixel from it needs a
        // valid bitmap.
        ASSERT_TRUE(part.IsOk()) << name;
        EXPECT_EQ(BitmapPixel(part, 5, 5), *wxWHITE) << name;
    }
    // A bitmap without pixels can't be made, so callers that may ask for an empty size must check
    // IsOk.
    ImageMaker empty("gui_hints_panel", wxSize(0, 0), VK::NullRect);
    EXPECT_FALSE(empty.GetParticularRect(wxRect(0, 0, 0, 0)).IsOk()) << "nothing to hand out, and no failure";
}
