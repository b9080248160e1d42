/*
 * Checks the frame sources on their own and the picture helpers beside them. A still PNG is read
 * directly, then through AutoFrameGrabber, which picks a source by the file's image type or asks a
 * registered player. The checkerboard picture comes from a method inherited from FrameGrabber, so
 * those tests feed a known picture through a small source class and compare single pixels. Player
 * registrations are shared by the whole process, so they are undone when their test ends.
 */
#include "foundation/MemoryFile.h"
#include "preview/AutoFrameGrabber.h"
#include "preview/EmptyFrameGrabber.h"
#include "preview/FrameGrabberUtils.h"
#include "preview/WxImageFrameGrabber.h"
#include "support/PreviewTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// A source that shows a fixed picture.
class PictureSource : public FrameGrabber
{
public:
    explicit PictureSource(const wxImage& picture) : FrameGrabber(nullptr), m_picture(picture) {}
    // wxImage objects share pixel data when assigned, so Copy gives the caller pixels it can write
    // to without changing m_picture.
    wxImage GetImage() override { return m_picture.Copy(); }
    bool NaturalSizeDiffer() const override { return false; }

private:
    wxImage m_picture;
};

// The comparisons are EXPECT, since ASSERT needs a function that returns void; with unequal
// channels the red value still comes back.
int Grey(const wxImage& image, int x, int y)
{
    EXPECT_EQ(image.GetRed(x, y), image.GetGreen(x, y));
    EXPECT_EQ(image.GetRed(x, y), image.GetBlue(x, y));
    return image.GetRed(x, y);
}

// Restores the player registry whatever a test registered.
struct PlayerRegistration
{
    CImageFile::ImageType type;
    PlayerRegistration(CImageFile::ImageType t, AutoFrameGrabber::PlayerFactory factory) : type(t)
    {
        AutoFrameGrabber::RegisterPlayer(type, std::move(factory));
    }
    // Also runs when an ASSERT leaves the test early. It takes the player out and does not bring
    // back one registered before.
    ~PlayerRegistration() { AutoFrameGrabber::RegisterPlayer(type, nullptr); }
};
} // namespace

TEST(WxImageFrameGrabber, ShowsThePictureAtItsOwnSizeWhateverIsForced)
{
    const auto png = MakeImageFile("still.png", PngBytes(SolidImage(30, 20, 10, 20, 30)));
    WxImageFrameGrabber source(png.get());
    EXPECT_TRUE(source.NaturalSizeDiffer()) << "no size forced yet";
    source.ForceImageSize({30, 20});
    EXPECT_FALSE(source.NaturalSizeDiffer());
    // One differing dimension is enough, and the picture itself stays 30 x 20: forcing changes the
    // answer, not the pixels.
    source.ForceImageSize({60, 20});
    EXPECT_TRUE(source.NaturalSizeDiffer());
    EXPECT_EQ(source.GetImage().GetSize(), wxSize(30, 20));
    EXPECT_EQ(Rgb(source.GetImage(), 29, 19), (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(source.GetFrameWidth(), 30);
    EXPECT_EQ(source.GetFrameHeight(), 20);
}

TEST(WxImageFrameGrabber, PicturesHandedOutShareNothingWithTheSource)
{
    const auto png = MakeImageFile("still.png", PngBytes(SolidImage(4, 4, 10, 20, 30)));
    WxImageFrameGrabber source(png.get());
    wxImage first = source.GetImage();
    first.SetRGB(0, 0, 1, 2, 3);
    EXPECT_EQ(Rgb(source.GetImage(), 0, 0), (std::vector<int>{10, 20, 30}));
}

TEST(AutoFrameGrabber, UndecodableFileGivesAnEmptySource)
{
    const auto junk = MakeImageFile("junk.bin", "no picture in here");
    ASSERT_EQ(junk->GetImageType(), CImageFile::IMAGE_NONE);
    AutoFrameGrabber source(junk.get(), nullptr);
    EXPECT_FALSE(source.GetImage().IsOk());
    EXPECT_FALSE(source.GetBitmap().IsOk());
    EXPECT_FALSE(source.GetBitmapWithTranspGrid().IsOk());
    EXPECT_EQ(source.GetFrameSize(), (VL::Size{0, 0}));
    // The file was given, but the empty source standing in for it has none.
    EXPECT_EQ(source.GetImageFile(), nullptr);
    EXPECT_FALSE(source.NaturalSizeDiffer());
    EXPECT_EQ(source.GetHeapUsage(), -1);
}

TEST(AutoFrameGrabber, ChoosesTheSourceByImageType)
{
    const auto png = MakeImageFile("still.png", PngBytes(SolidImage(5, 6, 0, 0, 0)));
    AutoFrameGrabber still(png.get(), nullptr);
    EXPECT_EQ(still.GetImageFile(), png.get());
    EXPECT_EQ(still.GetFrameSize(), (VL::Size{5, 6}));

    const auto gif = MakeImageFile("anim.gif", GifBuilder(7, 8).Fill(0).Fill(1).Bytes());
    // The type is checked first because the frame size alone would not show which kind of source
    // was chosen.
    ASSERT_EQ(gif->GetImageType(), CImageFile::IMAGE_ANIMATED_GIF);
    AutoFrameGrabber animation(gif.get(), nullptr);
    EXPECT_EQ(animation.GetFrameSize(), (VL::Size{7, 8}));

    // Without a player for it, a Flash file has no picture.
    const auto swf = MakeImageFile("movie.swf", "FWS\x08");
    AutoFrameGrabber noPlayer(swf.get(), nullptr);
    EXPECT_FALSE(noPlayer.GetImage().IsOk());
}

TEST(AutoFrameGrabber, RegisteredPlayerGetsTheVersionFromThePhoneFlags)
{
    // The player is never given -1 here, so 0 shows that it was really called.
    int version = -1;
    PlayerRegistration flash(CImageFile::IMAGE_FLASH,
                             [&version](const CImageFile*, int playerVersion)
                             {
                                 version = playerVersion;
                                 return std::make_unique<PictureSource>(SolidImage(3, 3, 1, 1, 1));
                             });
    const auto swf = MakeImageFile("movie.swf", "FWS\x08");
    AutoFrameGrabber source(swf.get(), nullptr);
    EXPECT_EQ(version, 0) << "no theme: no player version";
    EXPECT_EQ(source.GetFrameSize(), (VL::Size{3, 3}));

    // The lowest of the four bits 0x20 to 0x100 decides, and its value divided by 0x20 is the
    // version: 0x140 holds 0x40 and 0x100 and gives 0x40 / 0x20 = 2. Other bits, as in 0x4001,
    // count for nothing.
    const struct
    {
        int flags;
        int version;
    } cases[] = {{0, 0}, {0x20, 1}, {0x40, 2}, {0x80, 4}, {0x100, 8}, {0x140, 2}, {0x1E0, 1}, {0x4001, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(AutoFrameGrabber::PlayerVersionFromFlags(c.flags), c.version) << std::hex << c.flags;
}

TEST(FrameGrabberUtils, CheckerboardBlocksAreTenPixelsStartingGrey)
{
    wxImage grid(25, 12, true);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 25; ++x)
            FrameGrabberUtils::SetTransparentBlockGrid(grid, x, y);
    // A block is grey when x / 10 + y / 10 is even, in whole numbers: (20, 0) gives 2 and level
    // 200, (0, 10) gives 1 and level 255.
    const struct
    {
        int x0, x1, y0, y1, level;
    } blocks[] = {{0, 9, 0, 9, 200},
                  {10, 19, 0, 9, 255},
                  {20, 24, 0, 9, 200},
                  {0, 9, 10, 11, 255},
                  {10, 19, 10, 11, 200}};
    for (const auto& b : blocks)
        for (int y = b.y0; y <= b.y1; ++y)
            for (int x = b.x0; x <= b.x1; ++x)
                ASSERT_EQ(Grey(grid, x, y), b.level) << x << "," << y;
    FrameGrabberUtils::SetTransparentBlockGrid(grid, 25, 0); // outside: ignored
    FrameGrabberUtils::SetTransparentBlockGrid(grid, -1, 0);
}

TEST(FrameGrabberUtils, FrameIsBlendedOverTheCheckerboardAndCutToTheForcedSize)
{
    // Black adds nothing to a blend, so the level read back is the checkerboard's share alone:
    // with alpha 128 it is 255 - 128 = 127 parts of 255.
    wxImage frame = SolidImage(100, 80, 0, 0, 0, 255);
    frame.SetAlpha(0, 0, 0);    // shows the checkerboard: 200
    frame.SetAlpha(10, 0, 128); // over white: floor(127 x 255 / 255)
    frame.SetRGB(1, 0, 90, 91, 92);
    PictureSource source(frame);
    // The smaller value wins in each direction: min(100, 60) = 60 wide and min(80, 200) = 80 high.
    source.ForceImageSize({60, 200});
    const wxImage grid = source.GetImageWithTranspGrid();
    ASSERT_EQ(grid.GetSize(), wxSize(60, 80)) << "cut to 60 wide, never enlarged";
    EXPECT_FALSE(grid.HasAlpha());
    EXPECT_EQ(Grey(grid, 0, 0), 200);
    EXPECT_EQ(Grey(grid, 10, 0), 127);
    EXPECT_EQ(Rgb(grid, 1, 0), (std::vector<int>{90, 91, 92})) << "opaque pixels are the frame's";
}

TEST(FrameGrabberUtils, MaskColouredPixelsShowTheCheckerboard)
{
    wxImage frame = SolidImage(12, 1, 5, 6, 7);
    frame.SetRGB(11, 0, 255, 0, 255);
    frame.SetMaskColour(255, 0, 255);
    PictureSource source(frame);
    const wxImage grid = source.GetImageWithTranspGrid();
    // Column 11 lies in the second, white block. The mask colour also has red 255, but its green
    // of 0 would fail the comparison in Grey.
    EXPECT_EQ(Grey(grid, 11, 0), 255);
    EXPECT_EQ(Rgb(grid, 10, 0), (std::vector<int>{5, 6, 7}));
    // An empty source gives no picture at all rather than a bare checkerboard.
    EmptyFrameGrabber empty;
    EXPECT_FALSE(empty.GetImageWithTranspGrid().IsOk());
}

TEST(FrameGrabberUtils, EnsureImageSizeCutsOrExtendsAtTheBottomRight)
{
    wxImage image = SolidImage(10, 10, 40, 50, 60);
    image.SetRGB(3, 9, 1, 2, 3);
    FrameGrabberUtils::EnsureImageSize(image, {4, 20});
    ASSERT_EQ(image.GetSize(), wxSize(4, 20));
    EXPECT_EQ(Rgb(image, 3, 9), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Rgb(image, 0, 0), (std::vector<int>{40, 50, 60}));
    ASSERT_TRUE(image.HasMask()) << "new area is transparent";
    EXPECT_TRUE(image.IsTransparent(0, 10));
    EXPECT_TRUE(image.IsTransparent(3, 19));
    EXPECT_FALSE(image.IsTransparent(3, 9));

    wxImage same = SolidImage(4, 4, 9, 9, 9);
    // An unchanged address shows that the pixels were not even reallocated.
    const unsigned char* data = same.GetData();
    FrameGrabberUtils::EnsureImageSize(same, {4, 4});
    EXPECT_EQ(same.GetData(), data) << "already the size: untouched";

    // There is no picture to keep, so the result is a new black one of the wanted size.
    wxImage invalid;
    FrameGrabberUtils::EnsureImageSize(invalid, {3, 2});
    ASSERT_EQ(invalid.GetSize(), wxSize(3, 2));
    EXPECT_EQ(Rgb(invalid, 2, 1), (std::vector<int>{0, 0, 0}));

    // A size without area leaves the image invalid.
    FrameGrabberUtils::EnsureImageSize(same, {0, 4});
    EXPECT_FALSE(same.IsOk());
}

TEST(FrameGrabberUtils, ImageSizeOfUndecodableBytesIsMinusOne)
{
    // 11 counts the bytes of the text without its closing null.
    const CMemoryFile junk("junk.png", reinterpret_cast<const unsigned char*>("\x89PNG broken"), 11);
    EXPECT_EQ(FrameGrabberUtils::GetImageSize(junk), wxSize(-1, -1));
    const std::string png = PngBytes(SolidImage(9, 4, 0, 0, 0));
    const CMemoryFile good("good.png", reinterpret_cast<const unsigned char*>(png.data()),
                           static_cast<unsigned long>(png.size()));
    EXPECT_EQ(FrameGrabberUtils::GetImageSize(good), wxSize(9, 4));
    EXPECT_EQ(FrameGrabberUtils::GetImageSize(CMemoryFile()), wxSize(-1, -1));
}
