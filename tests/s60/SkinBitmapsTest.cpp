/*
 * Builds small themes, runs them through the packager and reads the resulting themepackage.mbm
 * back, so that the order, the sizes and a few colours of its bitmaps are pinned down. Build
 * leaves the bytes in mbm and FirstPixel reads them there, so FirstPixel needs a Build before it.
 * Expected lists come from NineSlices and are compared with the run of numbered files that Slice
 * takes out. The mask and bitmap tests need no theme: they hand one picture from Image to
 * WriteMask or WriteBmp and read the numbered file in the work folder.
 */
#include "S60TestSupport.h"

#include "foundation/ImageFile.h"

#include <wx/dir.h>

#include <memory>

namespace
{
class SkinBitmaps : public S60Test
{
protected:
    SisPackager packager{ToolFolder()};

    // Builds the multi-bitmap file of a theme; answers the bitmap sizes it holds.
    std::vector<wxSize> Build(const std::string& elements, const std::vector<Member>& members = {})
    {
        // The fixed name means that a second Build in the same test replaces the theme of the
        // first; the wallpaper test also relies on it for Summer.png.
        const wxString path = packager.GetWorkFolder() + "Summer.tdf";
        WriteTheme(path, elements, members);
        packager.SetThemeFile(path);
        // A failed build is reported here but does not end the helper. The check for empty bytes
        // below then returns an empty list, and the caller's ASSERT on the count stops the test.
        EXPECT_TRUE(packager.WriteThemePackageMBM()) << packager.GetFailureMessage();
        mbm = ReadBytes(packager.GetWorkFolder() + "themepackage.mbm");
        return mbm.empty() ? std::vector<wxSize>() : BitmapSizes(mbm);
    }

    // The first 16-bit pixel of bitmap index of the file built last.
    uint16_t FirstPixel(size_t index) const
    {
        // The word at byte 16 leads to a table: four bytes to skip, then one 4-byte offset per
        // bitmap. A bitmap's pixels start 40 bytes after its offset. The index counts from 0, so
        // numbered file 42 has index 41.
        const uint32_t table = Word32(mbm, 16);
        return Word16(mbm, Word32(mbm, table + 4 + 4 * index) + 40);
    }

    std::unique_ptr<CImageFile> Image(const std::string& bytes)
    {
        auto file = std::make_unique<CImageFile>();
        EXPECT_TRUE(file->Load(CMemoryFile("picture", reinterpret_cast<const unsigned char*>(bytes.data()),
                                           static_cast<unsigned long>(bytes.size())),
                               wxDefaultSize, 0));
        return file;
    }

    std::string mbm;
};

// The sizes of a nine-slice cut in writing order, each slice followed by its mask unless only the corners
// have masks.
std::vector<wxSize> NineSlices(int W, int H, int m, bool cornersOnly)
{
    // Corners, horizontal edges, vertical edges, centre. For 360 x 321 with margin 12 that is 12 x
    // 12 four times, 336 x 12 twice, 12 x 297 twice and 336 x 297. Twice the margin has to fit
    // into both sides, or a size turns negative.
    const wxSize slices[] = {{m, m}, {m, m}, {m, m}, {m, m}, {W - 2 * m, m}, {W - 2 * m, m},
                             {m, H - 2 * m}, {m, H - 2 * m}, {W - 2 * m, H - 2 * m}};
    std::vector<wxSize> files;
    for (int i = 0; i < 9; ++i)
    {
        files.push_back(slices[i]);
        // With cornersOnly the four corners count twice and the other five slices once, which
        // makes 13 files instead of 18.
        if (!cornersOnly || i < 4)
            files.push_back(slices[i]);
    }
    return files;
}

// firstFile counts from 1, as the numbered files do. There is no range check, so callers first
// make sure that the list is long enough.
std::vector<wxSize> Slice(const std::vector<wxSize>& sizes, size_t firstFile, size_t count)
{
    return std::vector<wxSize>(sizes.begin() + firstFile - 1, sizes.begin() + firstFile - 1 + count);
}
} // namespace

TEST_F(SkinBitmaps, AnEmptyThemeMakesEveryNumberedFileFromTheDefaultSizesAndKeepsOnlyTheMultiBitmapFile)
{
    const std::vector<wxSize> sizes = Build("<qsn_fr_popup_color Color=\"#FF0000\"/>");
    // This must end the test on a mismatch, because the last Slice below reaches up to file 225 +
    // 18 - 1 = 242.
    ASSERT_EQ(sizes.size(), 242u) << "the command file names 242 numbered files";
    EXPECT_EQ(Slice(sizes, 1, 5), (std::vector<wxSize>{{360, 640}, {360, 640}, {360, 74}, {360, 74}, {360, 61}}));
    EXPECT_EQ(Slice(sizes, 42, 18), NineSlices(360, 321, 12, false)) << "the pop-up frame";
    EXPECT_EQ(Slice(sizes, 150, 6), (std::vector<wxSize>{{24, 46}, {24, 46}, {68, 46}, {68, 46}, {24, 46}, {24, 46}}))
        << "the active tab";
    EXPECT_EQ(Slice(sizes, 162, 2), (std::vector<wxSize>{{24, 24}, {24, 24}})) << "a scroll-bar part";
    EXPECT_EQ(Slice(sizes, 186, 13), NineSlices(340, 256, 10, true)) << "the calendar frame";
    EXPECT_EQ(Slice(sizes, 225, 18), NineSlices(246, 27, 5, false)) << "the last element";

    // A 16-bit pixel has five bits of red on top, then six of green and five of blue, so FF0000
    // becomes 31 << 11 = 0xF800. Index 41 is file 42, the first corner of the pop-up frame.
    EXPECT_EQ(FirstPixel(41), 0xF800) << "the pop-up is red, as its colour element says";
    EXPECT_EQ(FirstPixel(0), 0x0000) << "without a colour element: black";

    wxArrayString left;
    wxDir::GetAllFiles(packager.GetWorkFolder(), &left, "bmp_*");
    EXPECT_TRUE(left.empty()) << left.size() << " numbered files left";
}

TEST_F(SkinBitmaps, ThemeImagesAreCutAtTheirOwnSizeAndUnusableOnesGiveWayToTheDefault)
{
    // One build covers four cases: a picture that fits, one too small for its margins, a name the
    // archive lacks, and a name in another letter case.
    const std::vector<wxSize> sizes =
        Build("<S60_2_6_qsn_fr_grid Source=\"grid.png\"/><qsn_fr_popup Source=\"tiny.png\"/>"
              "<qsn_fr_popup_sub Source=\"missing.png\"/><qgn_graf_tab_active Source=\"TAB.PNG\"/>",
              {{"grid.png", EncodedPicture(SolidImage(40, 30, 1, 2, 3, 128), wxBITMAP_TYPE_PNG)},
               {"tiny.png", EncodedPicture(SolidImage(20, 20, 1, 2, 3), wxBITMAP_TYPE_PNG)},
               {"tab.png", EncodedPicture(SolidImage(50, 10, 1, 2, 3), wxBITMAP_TYPE_PNG)}});
    ASSERT_EQ(sizes.size(), 242u);
    // 40 x 30 with margin 5 gives edges of 30 x 5 and 5 x 20 and a centre of 30 x 20.
    EXPECT_EQ(Slice(sizes, 24, 18), NineSlices(40, 30, 5, false)) << "the grid at its own size";
    // Margins of 12 need at least 24 pixels a side, and the picture has 20.
    EXPECT_EQ(Slice(sizes, 42, 18), NineSlices(360, 321, 12, false)) << "too small for its margins";
    EXPECT_EQ(Slice(sizes, 60, 18), NineSlices(110, 153, 7, false)) << "no such member";
    // The outer parts keep their width of 24, so a picture 50 wide leaves 50 - 48 = 2 for the
    // middle; the height is the picture's own 10.
    EXPECT_EQ(Slice(sizes, 150, 6), (std::vector<wxSize>{{24, 10}, {24, 10}, {2, 10}, {2, 10}, {24, 10}, {24, 10}}))
        << "members are found in any letter case";
}

// A picture of the theme that does not decode gives way to the plain rectangle, so that the numbering stays
// whole, and is named once, for the user to be told; one that is only too small for its margins is not.
TEST_F(SkinBitmaps, APictureThatDoesNotDecodeIsNamedOnceAndDrawnPlain)
{
    const std::string png = EncodedPicture(SolidImage(40, 30, 1, 2, 3), wxBITMAP_TYPE_PNG);
    // Two elements share the picture that is cut in half, which is what tests the single entry in
    // the list. The 2 x 2 picture decodes but cannot hold margins of 5, so it must stay out of
    // that list.
    const std::vector<wxSize> sizes =
        Build("<qsn_fr_popup Source=\"cut.png\"/><qsn_fr_popup_sub Source=\"cut.png\"/>"
              "<S60_2_6_qsn_fr_grid Source=\"tiny.png\"/>",
              {{"cut.png", png.substr(0, png.size() / 2)},
               {"tiny.png", EncodedPicture(SolidImage(2, 2, 1, 2, 3), wxBITMAP_TYPE_PNG)}});
    ASSERT_EQ(sizes.size(), 242u);
    EXPECT_EQ(Slice(sizes, 42, 18), NineSlices(360, 321, 12, false)) << "the plain rectangle in its place";
    EXPECT_EQ(packager.GetUnreadablePictures(), std::vector<wxString>{"cut.png"});
}

TEST_F(SkinBitmaps, MasksHoldTheOpacityBottomRowFirstInPaddedRows)
{
    // row is the width rounded up to a multiple of four, as BMP rows are stored: 34 becomes 36, 36
    // stays, 1 and 3 become 4. The case with alpha -1 expects full opacity, 255.
    const struct
    {
        int width;
        int alpha;
        size_t row;
    } cases[] = {{34, 100, 36}, {36, 7, 36}, {1, 200, 4}, {3, -1, 4}};
    for (const auto& c : cases)
    {
        wxImage picture = SolidImage(c.width, 2, 9, 9, 9, c.alpha);
        // wxImage takes a single alpha value only when the picture has an alpha channel, hence the
        // condition. The value 33 differs from the rest of the picture, so the order of the two
        // rows shows.
        if (c.alpha >= 0)
            picture.SetAlpha(0, 1, 33); // the bottom row's first pixel
        const std::unique_ptr<CImageFile> image = Image(EncodedPicture(picture, wxBITMAP_TYPE_PNG));
        // The answer is the number for the next file. Each case writes file 7 again, so the bytes
        // are read back within the same pass.
        ASSERT_EQ(packager.WriteMask(*image, 7), 8);
        const std::string mask = ReadBytes(packager.GetWorkFolder() + "bmp_007.bmp");
        // The pixels start after 14 bytes of file header, 40 of bitmap header and 256 palette
        // entries of 4 bytes: 14 + 40 + 1024 = 1078.
        ASSERT_EQ(mask.size(), 1078 + 2 * c.row) << c.width;
        EXPECT_EQ(mask.substr(0, 2), "BM");
        EXPECT_EQ(Word32(mask, 2), 1078 + 2 * c.row);
        EXPECT_EQ(Word32(mask, 10), 1078u);
        EXPECT_EQ(Word32(mask, 14), 40u);
        EXPECT_EQ(Word32(mask, 18), static_cast<uint32_t>(c.width));
        // A positive height in a BMP means that the rows are stored from the bottom up.
        EXPECT_EQ(Word32(mask, 22), 2u);
        EXPECT_EQ(Word16(mask, 26), 1);
        EXPECT_EQ(Word16(mask, 28), 8);
        EXPECT_EQ(Word32(mask, 34), 2 * c.row);
        EXPECT_EQ(Word32(mask, 50), 256u);
        // Palette entry 200 is the grey C8 C8 C8, and C8 is 200, so a pixel's index is its
        // opacity.
        EXPECT_EQ(mask.substr(54 + 4 * 200, 4), "\xC8\xC8\xC8\xFF");
        const unsigned char opaque = c.alpha >= 0 ? static_cast<unsigned char>(c.alpha) : 255;
        const std::string bottom = mask.substr(1078, c.row);
        const std::string top = mask.substr(1078 + c.row, c.row);
        EXPECT_EQ(static_cast<unsigned char>(bottom[0]), c.alpha >= 0 ? 33 : 255) << "the bottom row comes first";
        // The bytes that fill up a row must be zero: for width 34 that is 34 opacity bytes and two
        // zeros.
        EXPECT_EQ(top, std::string(c.width, static_cast<char>(opaque)) + std::string(c.row - c.width, '\0'));
    }
}

TEST_F(SkinBitmaps, ABitmapIsCopiedAsItIsAndOtherPicturesBecomeBitmaps)
{
    const std::string bmp = EncodedPicture(SolidImage(5, 3, 10, 20, 30), wxBITMAP_TYPE_BMP);
    EXPECT_EQ(packager.WriteBmp(*Image(bmp), 1), 2);
    // Comparing whole files shows that a BMP source is not decoded and encoded again.
    EXPECT_EQ(ReadBytes(packager.GetWorkFolder() + "bmp_001.bmp"), bmp);

    EXPECT_EQ(packager.WriteBmp(*Image(EncodedPicture(SolidImage(5, 3, 10, 20, 30, 9), wxBITMAP_TYPE_PNG)), 2), 3);
    wxImage written(packager.GetWorkFolder() + "bmp_002.bmp", wxBITMAP_TYPE_BMP);
    ASSERT_TRUE(written.IsOk());
    EXPECT_EQ(written.GetSize(), wxSize(5, 3));
    EXPECT_EQ(written.GetRed(4, 2), 10);
    EXPECT_EQ(Word16(ReadBytes(packager.GetWorkFolder() + "bmp_002.bmp"), 28), 24) << "24 bits per pixel";
}

TEST_F(SkinBitmaps, TheWallpaperModelGetsAPlainWallpaperUnderTheThemesName)
{
    // The model is chosen before Build so that the build runs with it.
    packager.SetCurrentPhoneName(SisPackager::WALLPAPER_PHONE);
    Build("<qsn_bg_screen_idle_color Color=\"#00FF00\"/>");
    EXPECT_EQ(packager.GetWallpaperFile(), "Summer.png");
    wxImage wallpaper(packager.GetWorkFolder() + "Summer.png", wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(wallpaper.IsOk());
    EXPECT_EQ(wallpaper.GetSize(), wxSize(360, 640));
    EXPECT_EQ(wallpaper.GetGreen(100, 100), 255);

    // The second packager builds for another model. Its work folder has to be a different one,
    // since the first packager's Summer.png would otherwise fail the last check.
    SisPackager other(ToolFolder());
    const wxString path = other.GetWorkFolder() + "Summer.tdf";
    WriteTheme(path, "");
    other.SetCurrentPhoneName("Morvane Pellor");
    other.SetThemeFile(path);
    ASSERT_TRUE(other.WriteThemePackageMBM());
    EXPECT_TRUE(other.GetWallpaperFile().empty());
    EXPECT_FALSE(Exists(other.GetWorkFolder() + "Summer.png"));
}
