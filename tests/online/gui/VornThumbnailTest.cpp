/*
 * Checks how a resource's thumbnails come by their bitmaps. A thumbnail is first declared with its
 * size and address; a picture or a failure is then delivered under the file name in that address,
 * and the bitmap is read back by size. The pictures are plain colours packed as PNG data in
 * memory, so nothing is downloaded and a single red value tells which picture is shown. Unreadable
 * data and failed downloads must give a sign on black, while sizes that cannot be drawn must give
 * no bitmap.
 */
#include "online/VornResource.h"

#include "resources/Resources.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/xrc/xmlres.h>

#include <memory>

namespace
{
CMemoryFile PngOf(const wxImage& image)
{
    wxMemoryOutputStream out;
    EXPECT_TRUE(image.SaveFile(out, wxBITMAP_TYPE_PNG));
    std::vector<unsigned char> bytes(out.GetSize());
    out.CopyTo(bytes.data(), bytes.size());
    return CMemoryFile(wxS("pic.png"), bytes.data(), static_cast<unsigned long>(bytes.size()));
}

wxImage Solid(int width, int height, unsigned char red)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), red, 20, 30);
    return image;
}

TEST(VornThumbnails, APictureIsScaledToItsThumbnailAndSeenThroughEveryCopy)
{
    CVornResource resource;
    resource.AddThumbnail(wxSize(100, 100), wxS("https://svc.test/thumbs/t7.png?size=100"));
    resource.AddThumbnail(wxSize(40, 30), wxS("https://svc.test/thumbs/t7small.png"));
    // Copied before the picture arrives, so the copy can only show it if copies share their
    // thumbnails.
    const CVornResource copy = resource;

    // The name is matched without the address's query: "t7.png" finds "t7.png?size=100" and leaves
    // "t7small.png" without a bitmap.
    ASSERT_TRUE(resource.SetThumbnailBitmap(wxS("t7.png"), PngOf(Solid(300, 200, 200))));
    const wxBitmap& shown = copy.GetThumbnailBitmap(wxSize(100, 100));
    ASSERT_TRUE(shown.IsOk());
    // The 300 x 200 picture fills the declared square; the bitmap takes the thumbnail's size, not
    // the picture's proportions.
    EXPECT_EQ(shown.GetSize(), wxSize(100, 100));
    EXPECT_EQ(shown.ConvertToImage().GetRed(50, 50), 200);
    EXPECT_FALSE(copy.GetThumbnailBitmap(wxSize(40, 30)).IsOk());
}

TEST(VornThumbnails, DataThatIsNoPictureGivesTheBrokenPhotoOnBlack)
{
    wxXmlResource::Get()->InitAllHandlers();
    InitVornGui();
    CVornResource resource;
    resource.AddThumbnail(wxSize(100, 90), wxS("https://svc.test/thumbs/bad.png"));
    const char garbage[] = "\x89PNG but not really";
    // The data starts like a PNG file but cannot be decoded. It still counts as delivered, so the
    // call below returns true.
    const CMemoryFile data(wxS("bad.png"), reinterpret_cast<const unsigned char*>(garbage), sizeof garbage);

    ASSERT_TRUE(resource.SetThumbnailBitmap(wxS("bad.png"), data));
    const wxImage shown = resource.GetThumbnailBitmap(wxSize(100, 90)).ConvertToImage();
    ASSERT_EQ(shown.GetSize(), wxSize(100, 90));
    EXPECT_EQ(shown.GetRed(1, 1) + shown.GetGreen(1, 1) + shown.GetBlue(1, 1), 0) << "black around the sign";
    bool signDrawn = false;
    // The sign is centred: (100 - 58) / 2 = 21 and (90 - 58) / 2 = 16, so it covers columns 21 to
    // 78 and rows 16 to 73. One pixel that is not black is enough.
    for (int x = 21; x < 79 && !signDrawn; ++x)
        for (int y = 16; y < 74 && !signDrawn; ++y)
            signDrawn = shown.GetRed(x, y) + shown.GetGreen(x, y) + shown.GetBlue(x, y) > 0;
    EXPECT_TRUE(signDrawn) << "the 58 x 58 broken-photo sign in the middle";
    EXPECT_EQ(shown.GetRed(98, 88) + shown.GetGreen(98, 88) + shown.GetBlue(98, 88), 0);
}

// A thumbnail whose download failed shows so, with the sign of a picture that cannot be shown; a picture that
// a later request brought is never replaced by it.
TEST(VornThumbnails, AFailedDownloadGivesTheBrokenPhotoButNeverReplacesAPictureThatCame)
{
    wxXmlResource::Get()->InitAllHandlers();
    InitVornGui();
    CVornResource resource;
    resource.AddThumbnail(wxSize(48, 63), wxS("https://svc.test/thumbs/lost.png"));
    resource.AddThumbnail(wxSize(63, 63), wxS("https://svc.test/thumbs/came.png"));
    ASSERT_TRUE(resource.SetThumbnailBitmap(wxS("came.png"), PngOf(Solid(63, 63, 200))));

    EXPECT_TRUE(resource.SetThumbnailFailed(wxS("lost.png")));
    const wxImage lost = resource.GetThumbnailBitmap(wxSize(48, 63)).ConvertToImage();
    ASSERT_EQ(lost.GetSize(), wxSize(48, 63));
    // Row 1 lies above the sign even at its full height of 58, since (63 - 58) / 2 = 2.
    EXPECT_EQ(lost.GetRed(24, 1) + lost.GetGreen(24, 1) + lost.GetBlue(24, 1), 0) << "black around the sign";
    EXPECT_GT(lost.GetRed(24, 31) + lost.GetGreen(24, 31) + lost.GetBlue(24, 31), 0)
        << "the sign in the middle";

    // False means that nothing changed: here a picture is already there, and below the name
    // belongs to no thumbnail.
    EXPECT_FALSE(resource.SetThumbnailFailed(wxS("came.png")));
    EXPECT_EQ(resource.GetThumbnailBitmap(wxSize(63, 63)).ConvertToImage().GetRed(30, 30), 200);
    EXPECT_FALSE(resource.SetThumbnailFailed(wxS("other.png")));
}

TEST(VornThumbnails, ASizeFromTheServiceThatNoPanelDrawsMakesNoPicture)
{
    CVornResource resource;
    resource.AddThumbnail(wxSize(100000, 100000), wxS("huge.png"));
    resource.AddThumbnail(wxSize(0, 10), wxS("flat.png"));
    // The name is known, so the call succeeds, but 100000 x 100000 would be ten thousand million
    // pixels and no bitmap is made. The zero width of the other thumbnail ends the same way.
    EXPECT_TRUE(resource.SetThumbnailBitmap(wxS("huge.png"), PngOf(Solid(4, 4, 1))));
    EXPECT_TRUE(resource.SetThumbnailBitmap(wxS("flat.png"), PngOf(Solid(4, 4, 1))));
    EXPECT_FALSE(resource.GetThumbnailBitmap(wxSize(100000, 100000)).IsOk());
    EXPECT_FALSE(resource.GetThumbnailBitmap(wxSize(0, 10)).IsOk());
}
} // namespace
