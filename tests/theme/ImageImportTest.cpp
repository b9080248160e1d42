// The image import: size rules by the phone model's flags, the crop dialog and its full-resolution
// replay, re-encoding, unique names and pictures shared by name.
#include "ImportTestSupport.h"
#include "theme/CropReplay.h"
#include "theme/FileManager.h"
#include "foundation/JpegDecoder.h"
#include "support/GifBuilder.h"
#include "support/JpegBuilder.h"
#include "support/TiffBuilder.h"

#include <wx/filename.h>
#include <wx/mstream.h>

namespace
{
using P = CTheme::CProperty;

// Property indexes of the fixture's theme.
enum
{
    // The values are the indexes of the properties in the theme, so they must keep the order in
    // which MakeTheme adds them. They also show up as plain numbers in expected results: "changed
    // 5" in the log is PROP_OTHER, and the 3 in "bg_3.jpg" is PROP_DESKTOP_BG.
    PROP_POPUP,      // image, tag "Popup_image", checks sizes
    PROP_WALLPAPER,  // wallpaper, checks sizes
    PROP_STANDBY,    // image, tag "Standby_image", checks sizes
    PROP_DESKTOP_BG, // image, tag "Desktop_background_image", checks sizes
    PROP_FREE,       // image, tag "Logo_image", does not check sizes
    PROP_OTHER,      // image, tag "Other_image", does not check sizes
    PROP_ICON,       // icon, no size check
};

// Builds small themes whose seven properties differ in type, tag and size check, and brings
// pictures into them the way the program does. The model flags and the required size are what the
// tests vary; answers to dialogs are set on `m_ui`, and what the user would see is compared
// through Log().
class ImageImportTest : public ImportTest
{
protected:
    // The flags choose the size rule under test. With 0x1 wrong sizes are scaled or cropped, with
    // 0x8 they are refused or, for some properties, cropped, and with 0 they are only warned
    // about; 0x10 forbids repeated names, and 0x8000 and 0x10000 reduce what the crop dialog
    // shows.
    std::unique_ptr<CTheme> MakeTheme(unsigned int flags, wxSize required = wxSize(176, 220))
    {
        ThemeBuilder builder;
        // The order of the additions from here to the icon has to match the enum above, since each
        // property is later addressed by its index.
        AddImage(builder, "Popup_image", true, required);
        auto& wallpaper = builder.Add<P::CWallpaper>(CTheme::TYPE_WALLPAPER);
        wallpaper.m_size = required;
        wallpaper.m_bCheckSize = true;
        AddImage(builder, "Standby_image", true, required);
        AddImage(builder, "Desktop_background_image", true, required);
        AddImage(builder, "Logo_image", false, required);
        AddImage(builder, "Other_image", false, required);
        // Has a size like the others, but `m_bCheckSize` is left alone.
        builder.Add<P::CIcon>(CTheme::TYPE_ICON).m_size = required;
        builder.m_setup.m_flags = flags;
        return builder.Build();
    }

    static void AddImage(ThemeBuilder& builder, const char* tag, bool check, wxSize required)
    {
        auto& image = builder.Add<P::CImage>(CTheme::TYPE_IMAGE);
        image.m_tag = tag;
        image.m_bCheckSize = check;
        image.m_size = required;
    }

    // Reads a picture of the size into the theme and imports it into the property.
    CImageFile* Import(CTheme& theme, int index, const wxString& name, int width, int height,
                       bool upload = false)
    {
        // A picture enters in two steps: it first joins the theme's image list, then ImportImage
        // applies the size and name rules and puts it into the property. The result is the picture
        // that was placed, or null after a refusal or a cancelled crop. It can be a re-encoded one
        // that replaces `file`, so use only the returned pointer afterwards.
        CImageFile* file = theme.ImportImageFile(Png(name, width, height), wxDefaultSize);
        return theme.GetFileManager()->ImportImage(file, wxFileName(name), index, upload);
    }

    // Counts the pictures the theme holds, which shows whether a refused, cancelled or replaced
    // one was left behind.
    static size_t ImageCount(CTheme& theme) { return theme.GetFormatFile()->GetImageList().size(); }
};

// A picture whose every pixel tells where it was: red and green the low bytes of x and y, blue their
// high bits.
wxImage Positions(int width, int height)
{
    // Blue holds four high bits for each direction, so positions up to 4095 can be told apart. The
    // pixel at x = 300, y = 5 gets red 44, green 5 and blue 16, that is 1 in the upper half for
    // 300 / 256.
    wxImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetRGB(x, y, x & 0xFF, y & 0xFF, ((x >> 8) << 4) | (y >> 8));
    return image;
}

wxPoint PositionAt(const wxImage& image, int x, int y)
{
    // The reverse of Positions: red 44 and blue 16 give 44 + 256 = 300. The shift binds tighter
    // than the `|`, so the high bits are moved up before they are joined. The answer is exact only
    // for pixels that were copied, not blended with neighbours.
    const int blue = image.GetBlue(x, y);
    return wxPoint(image.GetRed(x, y) | (blue >> 4) << 8, image.GetGreen(x, y) | (blue & 0xF) << 8);
}

// Wraps bytes exactly as they are, so a test can hand over any format, whatever the name's
// extension says.
CMemoryFile FileOf(const wxString& name, const std::string& bytes)
{
    return CMemoryFile(name, reinterpret_cast<const unsigned char*>(bytes.data()),
                       static_cast<unsigned long>(bytes.size()));
}

// Writes PNG whatever extension the name has. PNG loses nothing, so the positions stored in the
// colours survive; a JPEG would change them.
CMemoryFile Encoded(const wxImage& image, const wxString& name)
{
    wxMemoryOutputStream out;
    image.SaveFile(out, wxBITMAP_TYPE_PNG);
    // The buffer gets its full size first, since CopyTo fills memory that must already be there.
    CMemoryFile::Buffer bytes(out.GetSize());
    out.CopyTo(bytes.data(), bytes.size());
    CMemoryFile file;
    file.SetPathName(name);
    file.SetData(std::move(bytes));
    return file;
}
} // namespace

TEST_F(ImageImportTest, AWrongSizedPictureIsScaledOnModelsThatScale)
{
    // The popup picture checks its size but is not one that gets cropped, so this model scales it
    // to the required size without a dialog.
    const auto theme = MakeTheme(0x1);
    const CImageFile* placed = Import(*theme, PROP_POPUP, "photo.png", 200, 150, true);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(theme->GetImageFile(PROP_POPUP), placed);
    // A picture that is stored again gets the index of its property added to its name: here 0 for
    // PROP_POPUP.
    EXPECT_EQ(placed->GetName(), "photo_0.png");
    EXPECT_EQ(placed->GetImageType(), CImageFile::IMAGE_PNG);
    EXPECT_EQ(Picture(placed).GetSize(), wxSize(176, 220));
    EXPECT_EQ(ImageCount(*theme), 1u) << "the wrong-sized picture is gone";
    EXPECT_EQ(Log(), (EventLog{"warning Image dimensions 200 × 150 differ from recommended 176 × 220."}))
        << "no upload on the scale path, no announcement of the target";
}

TEST_F(ImageImportTest, WithoutScalingAWrongSizedPictureIsWarnedAboutAndKept)
{
    const auto theme = MakeTheme(0);
    const CImageFile* placed = Import(*theme, PROP_POPUP, "photo.png", 200, 150);
    ASSERT_NE(placed, nullptr);
    // The name has no index added because the picture was kept as it came, not stored again.
    EXPECT_EQ(placed->GetName(), "photo.png");
    EXPECT_EQ(Picture(placed).GetSize(), wxSize(200, 150));
    EXPECT_EQ(Lines(Log(), "warning").size(), 1u);

    Log().clear();
    // 20 × 30 is far from the required 176 × 220, yet no warning is expected, because this
    // property was built with the check off.
    const CImageFile* free = Import(*theme, PROP_FREE, "logo.png", 20, 30);
    EXPECT_EQ(theme->GetImageFile(PROP_FREE), free);
    EXPECT_TRUE(Log().empty()) << "a property that does not check sizes takes any size silently";
}

TEST_F(ImageImportTest, WallpapersAreCroppedToTheRequiredSize)
{
    const auto theme = MakeTheme(0x1);
    // Already has the required size, so it goes in without the crop dialog. It is the wallpaper
    // that the cancelled import below must leave in place.
    const CImageFile* before = Import(*theme, PROP_WALLPAPER, "old.png", 176, 220);
    ASSERT_NE(before, nullptr);
    Log().clear();

    // `m_confirmCrop` has not been set yet, so the dialog counts as cancelled. The upload flag is
    // on to show that a cancelled picture is not uploaded either.
    EXPECT_EQ(Import(*theme, PROP_WALLPAPER, "photo.png", 200, 150, true), nullptr);
    EXPECT_EQ(Log(), (EventLog{"crop"})) << "cancelled: no message, nothing uploaded";
    EXPECT_EQ(m_ui->m_cropSize, wxSize(176, 220));
    EXPECT_EQ(m_ui->m_shownSize, wxSize(200, 150));
    EXPECT_EQ(theme->GetImageFile(PROP_WALLPAPER), before);
    EXPECT_EQ(ImageCount(*theme), 1u) << "the cancelled picture is removed";

    Log().clear();
    m_ui->m_confirmCrop = true;
    // The data comes from Png() although the name says .gif, which sets the stored type apart from
    // the extension.
    const CImageFile* cropped = Import(*theme, PROP_WALLPAPER, "photo.gif", 200, 150, true);
    ASSERT_NE(cropped, nullptr);
    EXPECT_EQ(cropped->GetName(), "photo_1.gif") << "re-encoded as PNG, the extension stays";
    EXPECT_EQ(cropped->GetImageType(), CImageFile::IMAGE_PNG);
    EXPECT_EQ(Picture(cropped).GetSize(), wxSize(176, 220));
    EXPECT_EQ(theme->GetImageFile(PROP_WALLPAPER), cropped);
    EXPECT_EQ(ImageCount(*theme), 1u) << "the old wallpaper and the uncropped picture are gone";
    // The upload carries the name of the picture the user chose, not the stored name photo_1.gif.
    EXPECT_EQ(Log(), (EventLog{"crop", "upload photo.gif"}));
}

// A crop-tagged picture takes the crop path and is stored again in its own format, TIFF too; one of a format that
// cannot be stored again is refused with the reason before the crop dialog, on every path that would store it.
TEST_F(ImageImportTest, ACropTaggedImageTakesTheCropPathAndAnUnknownExtensionIsRefusedFirst)
{
    const auto theme = MakeTheme(0x1);
    m_ui->m_confirmCrop = true;
    // This property is an ordinary image and not a wallpaper; it is cropped rather than scaled
    // like PROP_POPUP, which differs from it only in its tag.
    const CImageFile* cropped = Import(*theme, PROP_DESKTOP_BG, "bg.JPG", 300, 300);
    ASSERT_NE(cropped, nullptr);
    EXPECT_EQ(cropped->GetName(), "bg_3.jpg") << "the format object keeps names with lower-case extensions";
    EXPECT_EQ(cropped->GetImageType(), CImageFile::IMAGE_JPEG);

    Log().clear();
    const CImageFile* tiff = Import(*theme, PROP_DESKTOP_BG, "bg.tif", 300, 300);
    ASSERT_NE(tiff, nullptr);
    EXPECT_EQ(Log(), (EventLog{"crop"}));
    EXPECT_EQ(tiff->GetName(), "bg_3.tif");
    // TIFF has no type of its own here: it counts as a raster picture, while the name keeps .tif.
    EXPECT_EQ(tiff->GetImageType(), CImageFile::IMAGE_RASTER);
    EXPECT_EQ(Picture(tiff).GetSize(), wxSize(176, 220));

    const std::string refusal = "error 'bg.pcx' does not have the size the phone needs, and Vellumo can crop or scale "
                                "only JPEG, PNG, GIF, BMP and TIFF pictures: save it as one of those first.";
    // A second model is needed because the exact crop exists only with the 0x8 flag. Both themes
    // live to the end of the test, so the plain pointers in the table stay valid.
    const auto exact = MakeTheme(0x8);
    const struct
    {
        CTheme* theme;
        int index;
        const char* path;
        // The whole expected log. The scaling path warns about the size before it finds that it
        // cannot store the result, so its refusal comes second; on both crop paths the refusal
        // stands alone, without a "crop" event.
        EventLog log;
    } paths[] = {
        {theme.get(), PROP_DESKTOP_BG, "crop", {refusal}},
        {theme.get(),
         PROP_POPUP,
         "scale",
         {"warning Image dimensions 300 × 300 differ from recommended 176 × 220.", refusal}},
        {exact.get(), PROP_STANDBY, "exact crop", {refusal}},
    };
    for (const auto& path : paths)
    {
        Log().clear();
        // Taken before the import, to prove that a refusal leaves the property as it was, whether
        // it held a picture or not.
        const CImageFile* held = path.theme->GetImageFile(path.index);
        EXPECT_EQ(Import(*path.theme, path.index, "bg.pcx", 300, 300), nullptr) << path.path;
        EXPECT_EQ(Log(), path.log) << path.path;
        EXPECT_EQ(path.theme->GetImageFile(path.index), held) << path.path;
    }
}

TEST_F(ImageImportTest, ModelsThatDemandExactSizesCropOnlyTheMainWallpapers)
{
    const auto theme = MakeTheme(0x8);
    const std::string refusal = "error Image dimensions must be 176 × 220.";
    // The same property is cropped on the 0x1 model. Here it is refused outright, and the log
    // below shows no dialog for it.
    EXPECT_EQ(Import(*theme, PROP_DESKTOP_BG, "photo.png", 200, 150), nullptr);
    EXPECT_EQ(Import(*theme, PROP_FREE, "photo.png", 200, 150), nullptr) << "exact sizes even without the check";
    EXPECT_EQ(Import(*theme, PROP_STANDBY, "photo.png", 200, 150), nullptr) << "crop cancelled";
    // Three imports give four events, since the last one opens the dialog first. Cancelling it
    // also ends in the size error, whereas on the 0x1 model a cancelled crop says nothing.
    EXPECT_EQ(Log(), (EventLog{refusal, refusal, "crop", refusal}));
    EXPECT_EQ(ImageCount(*theme), 0u);

    Log().clear();
    m_ui->m_confirmCrop = true;
    const CImageFile* cropped = Import(*theme, PROP_STANDBY, "photo.png", 200, 150, true);
    ASSERT_NE(cropped, nullptr);
    EXPECT_EQ(cropped->GetName(), "photo_2") << "named without an extension";
    EXPECT_EQ(Picture(cropped).GetSize(), wxSize(176, 220));
    EXPECT_EQ(Log(), (EventLog{"crop", "upload photo.png"}));

    Log().clear();
    EXPECT_NE(Import(*theme, PROP_DESKTOP_BG, "exact.png", 176, 220), nullptr) << "the right size passes";
    EXPECT_TRUE(Log().empty());
}

// A wallpaper that does not decode, such as a progressive JPEG of more scans than the decoder reads, is
// refused in words: no crop dialog, the wallpaper before it kept.
TEST_F(ImageImportTest, AWallpaperThatDoesNotDecodeIsRefusedAsNoImage)
{
    const std::string jpeg = JpegOf(wxImage(20, 20), EJpegKind::Progressive);
    const std::string scans = WithLastScanRepeated(jpeg, MAX_JPEG_SCANS);
    const std::string refusal = "error Vellumo could not import 'scans.jpg'.\nIs this really a valid image file?";
    const struct
    {
        const char* model;
        unsigned int flags;
        int index;
    } cases[] = {
        {"cropping to the required size", 0x1, PROP_WALLPAPER},
        {"demanding exact sizes", 0x8, PROP_STANDBY},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.model);
        const auto theme = MakeTheme(c.flags);
        // With confirmation on, a crop dialog that did open would go through, so the unchanged
        // wallpaper cannot be owed to a cancelled dialog.
        m_ui->m_confirmCrop = true;
        const CImageFile* before = Import(*theme, c.index, "old.png", 176, 220);
        ASSERT_NE(before, nullptr);
        Log().clear();
        CImageFile* file = theme->ImportImageFile(
            CMemoryFile("scans.jpg", reinterpret_cast<const unsigned char*>(scans.data()), scans.size()),
            wxDefaultSize);
        // Reading the file into the theme succeeds; it is ImportImage that finds the picture
        // undecodable and takes it out again.
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(theme->GetFileManager()->ImportImage(file, wxFileName("scans.jpg"), c.index, false), nullptr);
        EXPECT_EQ(Log(), (EventLog{refusal}));
        EXPECT_EQ(theme->GetImageFile(c.index), before);
        EXPECT_EQ(ImageCount(*theme), 1u);
    }
}

TEST_F(ImageImportTest, ModelsWithUniqueNamesRefuseANameAlreadyHeld)
{
    const auto theme = MakeTheme(0x10);
    // The name is held in mixed case, and the two attempts below spell it in capitals and in small
    // letters, so the comparison has to ignore case.
    ASSERT_NE(Import(*theme, PROP_FREE, "Logo.png", 4, 4), nullptr);
    Log().clear();
    EXPECT_EQ(Import(*theme, PROP_OTHER, "LOGO.PNG", 4, 4), nullptr);
    EXPECT_EQ(Import(*theme, PROP_FREE, "logo.png", 4, 4), nullptr) << "even into the property that holds it";
    const std::string refusal =
        "error The selected phone cannot contain more than one image with the same name.";
    EXPECT_EQ(Log(), (EventLog{refusal, refusal}));
    EXPECT_EQ(ImageCount(*theme), 1u);
    // The rule is about names only: a second picture with a different name is accepted.
    EXPECT_NE(Import(*theme, PROP_OTHER, "other.png", 4, 4), nullptr);
}

TEST_F(ImageImportTest, APictureReplacesEveryPictureOfItsNameAndTakesItsDithering)
{
    const auto theme = MakeTheme(0);
    // One picture used by three properties at once. Its dithering is switched on here so that the
    // picture replacing it can be seen to take the setting over.
    CImageFile* shared = theme->ImportImageFile(Png("Logo.png", 4, 4), wxDefaultSize);
    shared->m_bDither = true;
    for (int i : {PROP_POPUP, PROP_STANDBY, PROP_ICON})
        theme->SetImageFile(i, shared, false);
    // A separate picture whose name differs only in case; it must be replaced along with the
    // shared one.
    theme->SetImageFile(PROP_OTHER, AddPng(*theme, "LOGO.png"), false);

    const CImageFile* placed = Import(*theme, PROP_FREE, "logo.png", 4, 4);
    ASSERT_NE(placed, nullptr);
    for (int i : {PROP_POPUP, PROP_STANDBY, PROP_FREE, PROP_OTHER, PROP_ICON})
        EXPECT_EQ(theme->GetImageFile(i), placed) << i;
    // The changes are announced for the popup (0), standby (2), other (5) and icon (6) properties.
    // The target itself, PROP_FREE with index 4, is left out.
    EXPECT_EQ(Log(), (EventLog{"changed 0", "changed 2", "changed 5", "changed 6"}));
    EXPECT_TRUE(placed->m_bDither);
    // Both former pictures are gone, the shared one and the one spelled LOGO.png.
    EXPECT_EQ(ImageCount(*theme), 1u);
}

TEST_F(ImageImportTest, TheHalfSizeModelReplaysTheCropOnTheFullPicture)
{
    const auto theme = MakeTheme(0x8000, wxSize(480, 800));
    m_ui->m_confirmCrop = true;
    // What counts is the distance from the picture to the frame: (40, 44) less (30, 40) is (10, 4)
    // in the halved view, which makes (20, 8) in the full picture.
    m_ui->m_cropState.m_picturePos = wxPoint(30, 40);
    m_ui->m_cropState.m_framePos = wxPoint(40, 44);
    CImageFile* file = theme->ImportImageFile(Encoded(Positions(520, 900), "big.png"), wxDefaultSize);

    const CImageFile* placed =
        theme->GetFileManager()->ImportImage(file, wxFileName("big.png"), PROP_WALLPAPER, false);
    ASSERT_NE(placed, nullptr);
    // Both sizes shown to the user are halves: 480 × 800 becomes 240 × 400 for the frame, and 520
    // × 900 becomes 260 × 450 for the picture.
    EXPECT_EQ(m_ui->m_cropSize, wxSize(240, 400));
    EXPECT_EQ(m_ui->m_shownSize, wxSize(260, 450));
    const wxImage result = Picture(placed);
    ASSERT_EQ(result.GetSize(), wxSize(480, 800));
    EXPECT_EQ(PositionAt(result, 0, 0), wxPoint(20, 8)) << "twice the frame's offset, at full resolution";
    // The opposite corner proves that the cut was copied pixel for pixel: 20 + 479 = 499 and 8 +
    // 799 = 807. Had the halved copy been enlarged instead, such exact positions would be lost.
    EXPECT_EQ(PositionAt(result, 479, 799), wxPoint(499, 807));
}

TEST_F(ImageImportTest, TheThreeQuarterModelShowsAReducedCopy)
{
    const auto theme = MakeTheme(0x10000, wxSize(240, 320));
    m_ui->m_confirmCrop = true;
    m_ui->m_cropState.m_framePos = wxPoint(10, 5);
    CImageFile* file = theme->ImportImageFile(Encoded(Positions(300, 400), "big.png"), wxDefaultSize);
    const CImageFile* placed =
        theme->GetFileManager()->ImportImage(file, wxFileName("big.png"), PROP_WALLPAPER, false);
    ASSERT_NE(placed, nullptr);
    // Three quarters of 240 × 320 for the frame; likewise the 300 × 400 picture is shown as 225 ×
    // 300.
    EXPECT_EQ(m_ui->m_cropSize, wxSize(180, 240));
    EXPECT_EQ(m_ui->m_shownSize, wxSize(225, 300));
    // 10 × 4/3 is 13.33 and 5 × 4/3 is 6.67; dropping the fractions gives 13 and 6, where rounding
    // to the nearest would give 7 for the second.
    EXPECT_EQ(PositionAt(Picture(placed), 0, 0), wxPoint(13, 6)) << "4/3 of the offset, rounded toward zero";
}

TEST(CropReplay, TurnsFitsZoomsAndStretchesBeforeCutting)
{
    CCropState state;
    // Positive angles turn counterclockwise, so a clockwise quarter turn is negative. It makes a 4
    // × 2 picture 2 × 4, and the corner from (0, 0) lands in the right column at (1, 0).
    state.m_angle = -90; // one clockwise turn
    const wxImage turned = ReplayCrop(Positions(4, 2), state, wxSize(2, 4), 1, 1);
    ASSERT_EQ(turned.GetSize(), wxSize(2, 4));
    EXPECT_EQ(PositionAt(turned, 1, 0), wxPoint(0, 0)) << "the top left corner went to the top right";
    // Three quarter turns the other way end in the same position as -90, and 360 below ends where
    // it started.
    state.m_angle = 270;
    EXPECT_EQ(PositionAt(ReplayCrop(Positions(4, 2), state, wxSize(2, 4), 1, 1), 1, 0), wxPoint(0, 0));
    state.m_angle = 360;
    EXPECT_EQ(ReplayCrop(Positions(4, 2), state, wxSize(4, 2), 1, 1).GetSize(), wxSize(4, 2));

    CCropState zoomed;
    zoomed.m_fit = 2.0;
    // The zoom is added to 1: fit 2.0 and zoom 0.5 enlarge 10 pixels to 10 × 2 × 1.5 = 30.
    zoomed.m_zoom = 0.5;
    zoomed.m_framePos = wxPoint(3, 0);
    const wxImage big = ReplayCrop(Positions(10, 10), zoomed, wxSize(10, 10), 2, 1);
    EXPECT_EQ(big.GetSize(), wxSize(10, 10));
    // The ratio 2 / 1 turns the frame's 3 into 6, and at three times the size column 6 comes from
    // column 2 of the source.
    EXPECT_EQ(PositionAt(big, 0, 0).x, 2) << "30 x 30 after fit and zoom, cut at 6 of 30";

    CCropState plain;
    // 4 × 2 becomes 8 × 6, twice as wide but three times as high: filling the required size comes
    // before keeping the proportions.
    const wxImage stretched = ReplayCrop(Positions(4, 2), plain, wxSize(8, 6), 1, 1);
    EXPECT_EQ(stretched.GetSize(), wxSize(8, 6)) << "stretched up to the required size";

    CCropState absurd;
    // Would make the picture four thousand million pixels wide, more than a 32-bit int can hold,
    // so the replay has to give up with an invalid image.
    absurd.m_fit = 1e9;
    EXPECT_FALSE(ReplayCrop(Positions(4, 2), absurd, wxSize(8, 6), 1, 1).IsOk()) << "bounded, not allocated";
}

TEST_F(ImageImportTest, PicturesFromMemoryAndDroppedBitmaps)
{
    const auto theme = MakeTheme(0);
    // Takes the first generated name, so the dropped bitmap below, which has no name of its own,
    // must move on to img000001.png.
    AddPng(*theme, "img000000.png");
    FileManager& files = *theme->GetFileManager();

    const CImageFile* dropped = files.ImportBitmap(PROP_FREE, wxImage(8, 8), true);
    ASSERT_NE(dropped, nullptr);
    EXPECT_EQ(dropped->GetName(), "img000001.png");
    EXPECT_EQ(theme->GetImageFile(PROP_FREE), dropped);
    // An invalid image is turned down and the property keeps the picture it has.
    EXPECT_EQ(files.ImportBitmap(PROP_FREE, wxImage(), true), nullptr);
    EXPECT_EQ(theme->GetImageFile(PROP_FREE), dropped);

    const CMemoryFile png = Png("fetched.png", 5, 5);
    // The stream reads straight from the memory of `png` without copying it, so `png` has to
    // outlive the stream.
    wxMemoryInputStream stream(png.GetData(), png.GetSize());
    const CImageFile* fetched = files.ImportFile(PROP_OTHER, "fetched.png", stream);
    ASSERT_NE(fetched, nullptr);
    EXPECT_EQ(fetched->GetName(), "fetched.png");
    EXPECT_EQ(theme->GetImageFile(PROP_OTHER), fetched);

    EXPECT_EQ(files.ImportBitmap(PROP_OTHER, CMemoryFile("broken.png", nullptr, 0), false), nullptr);
    // The log has not been cleared in this test, so this single line also proves that the invalid
    // image above was refused without a message.
    EXPECT_EQ(Log(),
              (EventLog{"error Vellumo could not import 'broken.png'.\nIs this really a valid image file?"}));
    EXPECT_EQ(theme->GetImageFile(PROP_OTHER), fetched);
}

TEST_F(ImageImportTest, TheBusyCursorGivesWayToTheWarning)
{
    const auto theme = MakeTheme(0);
    // Two levels are opened so that the count can be checked: the import with its warning takes
    // one away, and the EndBusyCursor below takes the other. Taking both would fail the first
    // check, taking none the second.
    m_ui->BeginBusyCursor();
    m_ui->BeginBusyCursor();
    Import(*theme, PROP_POPUP, "photo.png", 200, 150);
    EXPECT_TRUE(m_ui->IsBusy()) << "taken away by one level only";
    m_ui->EndBusyCursor();
    EXPECT_FALSE(m_ui->IsBusy());
}

// A picture larger than the program decodes is offered to be scaled down to the largest size it takes,
// then goes on as any other large picture (here into the crop dialog); declined, it leaves nothing behind. A
// TIFF picture (here grey) goes the same way as a PNG one and keeps its format.
TEST_F(ImageImportTest, APictureTooLargeToDecodeIsScaledDownWhenTheUserAgrees)
{
    // 4100 × 4100 is 16,810,000 pixels, just above the 16,777,216 of 4096 × 4096 that the question
    // offers to scale down to.
    const struct
    {
        CMemoryFile file;
        const char* placed;
    } pictures[] = {
        {Encoded(wxImage(4100, 4100), "huge.png"), "huge_1.png"},
        {FileOf("huge.tif", TiffOf(wxImage(4100, 4100), {ETiffInks::Grey, 8, COMPRESSION_ADOBE_DEFLATE, false})),
         "huge_1.tif"},
    };
    for (const auto& picture : pictures)
    {
        const wxString name = picture.file.GetName();
        SCOPED_TRACE(name);
        const auto theme = MakeTheme(0x1);
        // Both answers are set anew for each picture, because `m_ui` keeps the Yes and the
        // confirmed crop from the end of the previous round.
        m_ui->m_answer = EMessageAnswer::No;
        m_ui->m_confirmCrop = false;
        const wxString question = "'" + name +
                                  "' is 4100 x 4100 pixels, more than Vellumo can take (16 million pixels "
                                  "at most).\nScale it down to 4096 x 4096 pixels and import it?";
        // Reads the picture into the theme again on each call, as the declined one has been
        // removed by then.
        const auto import = [&]
        {
            CImageFile* file = theme->ImportImageFile(picture.file, wxDefaultSize);
            return theme->GetFileManager()->ImportImage(file, wxFileName(name), PROP_WALLPAPER, false);
        };

        Log().clear();
        EXPECT_EQ(import(), nullptr);
        EXPECT_EQ(Log(), (EventLog{"question " + question.utf8_string()}));
        EXPECT_EQ(ImageCount(*theme), 0u) << "declined: the picture is gone";

        Log().clear();
        m_ui->m_answer = EMessageAnswer::Yes;
        m_ui->m_confirmCrop = true;
        const CImageFile* placed = import();
        ASSERT_NE(placed, nullptr);
        // Agreeing leads straight on to the crop dialog, with no size warning between the two.
        EXPECT_EQ(Log(), (EventLog{"question " + question.utf8_string(), "crop"}));
        EXPECT_EQ(m_ui->m_shownSize, wxSize(4096, 4096)) << "the crop dialog shows the scaled picture";
        EXPECT_EQ(placed->GetName(), picture.placed);
        EXPECT_EQ(Picture(placed).GetSize(), wxSize(176, 220));
        EXPECT_EQ(theme->GetImageFile(PROP_WALLPAPER), placed);
        EXPECT_EQ(ImageCount(*theme), 1u) << "neither the huge nor the scaled picture stays beside the crop";
    }
}

// What cannot be scaled down is refused with the reason, its header alone read and before any question: a
// still picture beyond what even a scaling takes, an animated GIF, whose frames no reader composes so large, and a
// progressive JPEG whose decoding would cost too much memory.
TEST_F(ImageImportTest, APictureTooLargeEvenToScaleIsRefusedWithTheReason)
{
    const auto theme = MakeTheme(0x1);
    // Yes is the answer on hand, yet no log below holds a question: the refusal comes before
    // anything is asked.
    m_ui->m_answer = EMessageAnswer::Yes;
    // A small picture whose header claims 9000 x 9000 pixels.
    const CMemoryFile small = Encoded(wxImage(2, 2), "vast.png");
    std::vector<unsigned char> png(small.GetData(), small.GetData() + small.GetSize());
    // In a PNG the width is the four bytes from offset 16 and the height the four from offset 20,
    // highest byte first. 9000 is 35 × 256 + 40, so only the two lower bytes of each need setting;
    // the upper two are already zero for a 2 × 2 picture.
    for (int at : {16, 20})
    {
        png[at + 2] = 9000 >> 8;
        png[at + 3] = 9000 & 0xFF;
    }
    // An animated GIF of 5000 x 5000 pixels: two frames of a pixel each.
    GifImage dot;
    // The second frame is what makes it animated. Its 25 million pixels would be within what a
    // still picture may have to be scaled down.
    const std::string gif = GifBuilder(5000, 5000).Image(dot).Image(dot).Bytes();
    // A progressive JPEG of 8192 x 8192 pixels: within what a scaling takes, but libjpeg would keep all its
    // coefficients, 192 MB of them, however far it scales.
    const std::string progressive =
        WithFrameSize(JpegOf(wxImage(16, 16), EJpegKind::Progressive), wxSize(8192, 8192));
    // Each picture fails for a different reason: 9000 × 9000 is 81 million pixels and beyond the
    // 67 million, while 5000 × 5000 and 8192 × 8192 (67,108,864) are refused for their kind.
    const struct
    {
        const char* name;
        std::vector<unsigned char> bytes;
        const char* error;
    } cases[] = {
        {"vast.png", png,
         "error 'vast.png' is 9000 x 9000 pixels, more than Vellumo can take (16 million pixels at most).\n"
         "Pictures of up to 67 million pixels can be scaled down as they are imported."},
        {"wide.gif", std::vector<unsigned char>(gif.begin(), gif.end()),
         "error 'wide.gif' is 5000 x 5000 pixels, more than Vellumo can take (16 million pixels at most).\n"
         "An animated GIF picture cannot be scaled down: save it as PNG or JPEG first."},
        {"photo.jpg", std::vector<unsigned char>(progressive.begin(), progressive.end()),
         "error 'photo.jpg' is 8192 x 8192 pixels, more than Vellumo can take (16 million pixels at most).\n"
         "It is a progressive JPEG, which would need more than 160 MB to read: save it as a baseline JPEG or as "
         "PNG first."},
    };
    for (const auto& c : cases)
    {
        Log().clear();
        CImageFile* file =
            theme->ImportImageFile(CMemoryFile(c.name, c.bytes.data(), c.bytes.size()), wxDefaultSize);
        // Even these pictures are read into the theme first, so ImportImage has to take each out
        // again, which the count of 0 confirms.
        ASSERT_NE(file, nullptr) << c.name;
        EXPECT_EQ(theme->GetFileManager()->ImportImage(file, wxFileName(c.name), PROP_WALLPAPER, false),
                  nullptr);
        EXPECT_EQ(Log(), (EventLog{c.error}));
        EXPECT_EQ(ImageCount(*theme), 0u) << c.name;
    }
}

// The player of an animated picture that refused it (an SVG past a limit) says why, and the picture leaves the
// theme: its size, which it has none of, is not the question.
TEST_F(ImageImportTest, PictureWhosePlayerRefusedItGivesTheReason)
{
    auto theme = MakeTheme(0);
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\"/>";
    CImageFile* file = theme->ImportImageFile(
        CMemoryFile("vector.svg", reinterpret_cast<const unsigned char*>(svg.data()), svg.size()), wxDefaultSize);
    ASSERT_NE(file, nullptr);
    // The failure is filed under the address of the picture, so it can be set only once the file
    // is in the theme, and before ImportImage asks for it.
    CTestFrameSources::s_failures[file] = "Error loading SVG animation: 'vector.svg' holds more than 9 elements";
    // The path has a folder, but the message below gives only the file name. The property checks
    // sizes, yet no size warning is expected.
    EXPECT_EQ(theme->GetFileManager()->ImportImage(file, wxFileName("/pictures/vector.svg"), PROP_STANDBY, false),
              nullptr);
    EXPECT_EQ(Log(), (EventLog{"error Vellumo could not open 'vector.svg'. Error loading SVG animation: "
                               "'vector.svg' holds more than 9 elements."}));
    EXPECT_EQ(ImageCount(*theme), 0u);
    // The table is static and outlasts this test; an entry left in it could match a picture that a
    // later test gets at the same address.
    CTestFrameSources::s_failures.clear();
}
