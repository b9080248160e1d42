// ".cab" theme files of the Windows Mobile model: the cabinets written, the theme and the current style that
// reading rebuilds, themes without wallpapers of their own, the image key tables, and damaged documents.
#include "CabThemeTestSupport.h"
#include "StyleFixtures.h"

#include "formats/BrennImageKeys.h"
#include "formats/StyleImage.h"
#include "formats/TskWriter.h"
#include "foundation/Exception.h"
#include "foundation/ImageOps.h"
#include "foundation/JpegDecoder.h"
#include "foundation/MemoryFile.h"
#include "host/DelayedProgress.h"
#include "support/ArchiveTestSupport.h"
#include "support/JpegBuilder.h"
#include "support/ScriptedHost.h"
#include "theme/DocumentSettings.h"
#include "theme/ThemeFrameSources.h"
#include "theme/ThemeServices.h"
#include "theme/UnreadablePictures.h"

#include <wx/mstream.h>

#include <algorithm>
#include <utility>

namespace
{
// The two colours differ clearly, so a picture tinted with the other property's colour fails the
// pixel comparisons.
const wxColour MENU_COLOUR(200, 40, 40);
const wxColour THUMB_COLOUR(30, 160, 60);

// The tests share the current style through the static CDocumentSettings::m_pScalableTheme. SetUp
// installs one, a successful read of a theme with a document replaces it, and tests that need
// another call SetCurrentStyle themselves, so fetch the style after the step that last changed it.
class CabFileTest : public CabThemeTest
{
protected:
    // Installs a style of two pictures, each serving one property. One is deliberately named
    // "thumb.jpg", so that the tests can see the writer store it as "thumb.png" and name it that
    // way in the document.
    void SetUp() override
    {
        CabThemeTest::SetUp();
        SetCurrentStyle(
            {{"frame.png", Patterned(30, 30, wxColour(90, 90, 200)), {"MenuBorderThemeImage"}},
             {"thumb.jpg", Patterned(10, 40, wxColour(20, 200, 200)), {"ScrollBarThumbThemeImage"}}});
    }

    // A theme with wallpapers of its own and the style's pictures coloured per property.
    std::unique_ptr<CTheme> StyledTheme()
    {
        // The style is applied first, so that the properties hold its pictures when their colours
        // are set. The wallpapers are named "sun.png" and "sea.png" although the tests expect
        // "Background_image.jpg" and "Standby_image.jpg": the member name follows the property,
        // not the picture handed in.
        auto theme = NewCabTheme();
        CDocumentSettings::m_pScalableTheme->Apply(theme.get());
        theme->SetImageColorizationColor(ImageProperty(*theme, "MenuBorderThemeImage"), MENU_COLOUR);
        theme->SetImageColorizationColor(ImageProperty(*theme, "ScrollBarThumbThemeImage"), THUMB_COLOUR);
        SetWallpaper(*theme, ImageProperty(*theme, "Background_image"),
                     Plain(240, 400, wxColour(250, 200, 0)), "sun.png");
        SetWallpaper(*theme, ImageProperty(*theme, "Standby_image"), Plain(400, 240, wxColour(0, 60, 250)),
                     "sea.png");
        return theme;
    }

    // The style picture coloured as the writer colours it.
    static wxImage Coloured(const wxString& name, const wxColour& colour)
    {
        // Looks in the style that is current at the time of the call, under the name the style
        // uses ("thumb.jpg", not the member's "thumb.png"). A test that reads a theme must
        // therefore call this before the read replaces the style.
        for (const auto& image : CDocumentSettings::m_pScalableTheme->GetImages())
            if (image->GetName() == name)
            {
                // wxImage shares its pixel data between plain copies. Copy() gives separate
                // pixels, so the blending here leaves the style's own picture untinted for the
                // writer and for later calls.
                wxImage copy = image->GetImage().Copy();
                ImageOps::ApplyOverlayBlending(copy, colour);
                return copy;
            }
        // An unknown name gives an invalid, empty image rather than a failure here.
        return wxImage();
    }
};

// A cabinet of the members, the document first.
std::string CabinetWithDocument(const std::string& document,
                                std::vector<std::pair<wxString, std::string>> more = {})
{
    // The document goes in under the fixed name "_setup.xml", and the other members follow in the
    // order given. The document's text is taken as it is, so a test can pass malformed XML.
    CCab cabinet;
    cabinet.push_back(NewMember("_setup.xml", document));
    for (const auto& [name, bytes] : more)
        cabinet.push_back(NewMember(name, bytes));
    return ArchiveBytes(cabinet, wxString());
}

// PNG loses nothing, so a picture packed this way can be compared pixel by pixel after reading.
// The stream's length is taken after saving, and the string is sized to it before CopyTo fills it.
std::string PngBytes(const wxImage& picture)
{
    wxMemoryOutputStream out;
    picture.SaveFile(out, wxBITMAP_TYPE_PNG);
    std::string bytes(static_cast<size_t>(out.GetLength()), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}
} // namespace

TEST_F(CabFileTest, TheCabinetHoldsTheDocumentWallpapersColouredPicturesAndTheInnerCabinet)
{
    auto theme = StyledTheme();
    const auto outer = ReadCabinet(WriteTheme(*theme));
    // The comparison covers order as well as names: document, the two wallpapers, the style
    // pictures, and last the inner cabinet, which is named after the theme.
    EXPECT_EQ(MemberNames(*outer),
              (std::vector<wxString>{"_setup.xml", "Background_image.jpg", "Standby_image.jpg", "frame.png",
                                     "thumb.png", "Harbour.tsk"}));
    // The wallpapers are stored as JPEG, which changes pixels slightly, so their sizes are
    // compared here instead of their pixels.
    EXPECT_EQ(MemberPicture(*outer, "Background_image.jpg").GetSize(), wxSize(240, 400));
    EXPECT_EQ(MemberPicture(*outer, "Standby_image.jpg").GetSize(), wxSize(400, 240));
    // Each style picture is coloured with its own property's colour.
    EXPECT_TRUE(SamePixels(MemberPicture(*outer, "frame.png"), Coloured("frame.png", MENU_COLOUR)));
    // The member is looked up as "thumb.png" but the expected picture as "thumb.jpg", since the
    // style still holds it under its original name.
    EXPECT_TRUE(SamePixels(MemberPicture(*outer, "thumb.png"), Coloured("thumb.jpg", THUMB_COLOUR)));
    // The document names the members the cabinet holds, a picture not named ".png" included.
    const std::string document = MemberBytes(*outer, "_setup.xml");
    EXPECT_NE(document.find(R"(<parm name="Source" value="thumb.png"/>)"), std::string::npos);

    // The inner cabinet is a member of the outer one and is unpacked from its bytes in the same
    // way. It holds a document and the wallpapers but none of the style pictures.
    const auto inner = ReadCabinet(MemberBytes(*outer, "Harbour.tsk"));
    EXPECT_EQ(MemberNames(*inner),
              (std::vector<wxString>{"_setup.xml", "Background_image.jpg", "Standby_image.jpg"}));
    // The inner document must match, character for character, what CreateTskSetup builds for
    // exactly the wallpaper names this cabinet holds.
    EXPECT_EQ(
        MemberBytes(*inner, "_setup.xml"),
        CabFormat(*theme).CreateTskSetup(*theme, {"Background_image.jpg", "Standby_image.jpg"})->GetText());
}

// A style picture that serves two properties is written once per property, under its one name and coloured
// with that property's colour, even where both colourings come out the same: the phone installs each
// property's file from the member the document names. Reading gives each property back its own member, and
// the first of the name where the file holds fewer; a save right after writes the members it read.
TEST_F(CabFileTest, APictureServingTwoPropertiesIsWrittenOncePerPropertyAndReadBackEachAsItsOwn)
{
    // Replaces the style from SetUp with one picture serving both properties, so both must be
    // written under the single name "frame.png".
    SetCurrentStyle({{"frame.png", Patterned(30, 30, wxColour(90, 90, 200)),
                      {"MenuBorderThemeImage", "ScrollBarThumbThemeImage"}}});
    // The second case gives the thumb the menu's colour. Both members then have the same pixels,
    // and the test still expects two of them, which shows that the writer does not merge equal
    // pictures.
    const struct
    {
        const char* name;
        wxColour thumb;
        size_t members;
    } cases[] = {{"own colours", THUMB_COLOUR, 2}, {"one colour", MENU_COLOUR, 1}};
    for (const auto& with : cases)
    {
        SCOPED_TRACE(with.name);
        auto theme = StyledTheme();
        theme->SetImageColorizationColor(ImageProperty(*theme, "ScrollBarThumbThemeImage"), with.thumb);
        const std::string saved = WriteTheme(*theme);
        const auto outer = ReadCabinet(saved);
        EXPECT_EQ(MemberNames(*outer),
                  (std::vector<wxString>{"_setup.xml", "Background_image.jpg", "Standby_image.jpg",
                                         "frame.png", "frame.png", "Harbour.tsk"}));
        // The two members share a name, so they can be told apart only by position: index 0
        // belongs to the menu border and index 1 to the scroll bar thumb. The ASSERT guards the
        // indexing that follows.
        const std::vector<std::string> written = MembersNamed(*outer, "frame.png");
        ASSERT_EQ(written.size(), 2u);
        EXPECT_TRUE(SamePixels(Decoded(written[0]), Coloured("frame.png", MENU_COLOUR)));
        EXPECT_TRUE(SamePixels(Decoded(written[1]), Coloured("frame.png", with.thumb)));

        auto read = NewCabTheme();
        ASSERT_EQ(ReadTheme(*read, saved), nullptr);
        // Taken after the read, because the read has put its rebuilt style in place of the one
        // StyledTheme applied.
        const CScalableTheme& style = *CDocumentSettings::m_pScalableTheme;
        EXPECT_TRUE(SamePixels(style.GetImage("MenuBorderThemeImage")->GetImage(), Decoded(written[0])));
        EXPECT_TRUE(SamePixels(style.GetImage("ScrollBarThumbThemeImage")->GetImage(), Decoded(written[1])));
        // Compares encoded bytes, not just pixels, so saving what was read must reproduce both
        // members exactly and in the same order.
        EXPECT_TRUE(MembersNamed(*ReadCabinet(WriteTheme(*read)), "frame.png") == written);

        // A file of one member for both gives it to both.
        CCab single;
        // Copies the cabinet without its second "frame.png". For the first one exchange returns
        // false and sets the flag, so it is kept; for the second it returns true, so it is
        // dropped. Other names stop at the first test and leave the flag alone. Five members
        // remain of the six.
        bool kept = false;
        for (const CMemoryFile* member : *outer)
            if (member->GetName() != "frame.png" || !std::exchange(kept, true))
                single.push_back(NewMember(member->GetName(), Bytes(*member)));
        // The document still names "frame.png" for both properties, so both must fall back to the
        // one member left, which carries the menu's colour.
        auto shared = NewCabTheme();
        ASSERT_EQ(ReadTheme(*shared, ArchiveBytes(single, wxString())), nullptr);
        const CScalableTheme& both = *CDocumentSettings::m_pScalableTheme;
        for (const char* tag : {"MenuBorderThemeImage", "ScrollBarThumbThemeImage"})
            EXPECT_TRUE(SamePixels(both.GetImage(tag)->GetImage(), Decoded(written[0]))) << tag;

        // Reading made the rebuilt style current; the next case starts from the shared picture again.
        SetCurrentStyle({{"frame.png", Patterned(30, 30, wxColour(90, 90, 200)),
                          {"MenuBorderThemeImage", "ScrollBarThumbThemeImage"}}});
    }
}

TEST_F(CabFileTest, WritingThenReadingRestoresTheStylePicturesAndTheWallpapers)
{
    auto written = StyledTheme();
    const std::string bytes = WriteTheme(*written);
    // Both expected pictures are made before the read. Coloured searches the current style, and
    // after the read that style holds pictures already tinted.
    const wxImage menu = Coloured("frame.png", MENU_COLOUR);
    const wxImage thumb = Coloured("thumb.jpg", THUMB_COLOUR);

    // A fresh theme of another name, so that whatever it holds afterwards came from the file and
    // not from the theme that was written.
    auto theme = NewCabTheme("Other");
    // Drops what was logged while the first theme was built and written, so the entries checked at
    // the end date from here on.
    m_log.clear();
    ASSERT_EQ(ReadTheme(*theme, bytes), nullptr);
    const CScalableTheme* style = CDocumentSettings::m_pScalableTheme;
    ASSERT_NE(style, nullptr);
    const auto* menuImage = style->GetImage("MenuBorderThemeImage");
    const auto* thumbImage = style->GetImage("ScrollBarThumbThemeImage");
    ASSERT_TRUE(menuImage && thumbImage);
    EXPECT_TRUE(SamePixels(menuImage->GetImage(), menu));
    EXPECT_TRUE(SamePixels(thumbImage->GetImage(), thumb));
    // The margins come back from the image key tables.
    EXPECT_EQ(menuImage->GetMargins(), (VK::Rect{34, 32, 49, 33}));
    EXPECT_EQ(thumbImage->GetMargins(), (VK::Rect{8, 34, 8, 34}));

    const struct
    {
        const char* tag;
        wxSize size;
        std::vector<int> colour;
    } wallpapers[] = {{"Background_image", {240, 400}, {250, 200, 0}},
                      {"Standby_image", {400, 240}, {0, 60, 250}}};
    for (const auto& wallpaper : wallpapers)
    {
        const CImageFile* file = theme->GetImageFile(ImageProperty(*theme, wallpaper.tag));
        ASSERT_NE(file, nullptr) << wallpaper.tag;
        const wxImage picture = theme->GetFrameSources().GetImage(file);
        EXPECT_EQ(picture.GetSize(), wallpaper.size) << wallpaper.tag;
        const std::vector<int> mean = MeanColour(picture);
        // JPEG shifts colours a little, so the mean of each channel may be off by up to 4: for the
        // red of 250 in the first wallpaper, 246 to 254 passes.
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(mean[c], wallpaper.colour[c], 4) << wallpaper.tag;
    }
    // Every restored picture is the user's own and uncoloured; each property was announced, then the
    // previews.
    for (int i = 0; i < theme->GetMaxProperty(); ++i)
    {
        if (theme->GetPropertyType(i) != CTheme::TYPE_IMAGE)
            continue;
        EXPECT_FALSE(Colorizes(*theme, i)) << i;
        const CImageFile* file = theme->GetImageFile(i);
        // A property without a picture passes too; the check is only that no picture present is
        // marked as coming from the style.
        EXPECT_FALSE(file && file->m_bFromStyle) << i;
    }
    EXPECT_NE(theme->GetImageFile(ImageProperty(*theme, "MenuBorderThemeImage")), nullptr);
    // Neither style picture serves the task bar, so reading must leave this property empty.
    EXPECT_EQ(theme->GetImageFile(ImageProperty(*theme, "TaskBarThemeImage")), nullptr);
    // Saved again, the pictures are not coloured a second time.
    theme->SetImageColorizationColor(ImageProperty(*theme, "MenuBorderThemeImage"), MENU_COLOUR);
    // The menu property now has a colour again, yet the saved member must equal the picture as
    // tinted once. Were the writer to colour restored pictures as it does those of a style, the
    // tint would be applied twice and the comparison would fail.
    const auto again = ReadCabinet(WriteTheme(*theme));
    EXPECT_TRUE(SamePixels(MemberPicture(*again, "frame.png"), menu));
    EXPECT_TRUE(SamePixels(MemberPicture(*again, "thumb.png"), thumb));
    ASSERT_FALSE(m_log.empty());
    EXPECT_EQ(m_log.back(), "previews");
}

TEST_F(CabFileTest, AThemeWithoutWallpapersOfItsOwnSavesAndReopens)
{
    // SetWallpaper is not called here, so both wallpaper properties are empty and the writer has
    // to supply default pictures for both cabinets.
    auto theme = NewCabTheme();
    const std::string bytes = WriteTheme(*theme);
    const auto outer = ReadCabinet(bytes);
    // Our own default pictures: the device's size outside, the screen's inside.
    EXPECT_EQ(MemberPicture(*outer, "brenn_stwater_480_800.jpg").GetSize(), wxSize(480, 800));
    EXPECT_EQ(MemberPicture(*outer, "brenn_stwater_800_480.jpg").GetSize(), wxSize(800, 480));
    const auto inner = ReadCabinet(MemberBytes(*outer, "Harbour.tsk"));
    EXPECT_EQ(MemberPicture(*inner, "brenn_stwater_240_400.jpg").GetSize(), wxSize(240, 400));
    EXPECT_EQ(MemberPicture(*inner, "brenn_stwater_400_240.jpg").GetSize(), wxSize(400, 240));
    // Each document names the wallpapers of its own cabinet.
    const std::string document = MemberBytes(*outer, "_setup.xml");
    EXPECT_NE(document.find(R"(value="brenn_stwater_480_800.jpg")"), std::string::npos);
    EXPECT_NE(MemberBytes(*inner, "_setup.xml").find(R"(value="brenn_stwater_240_400.jpg")"),
              std::string::npos);

    // Reopened, it is again a theme without wallpapers of its own, and saves as it did.
    auto reopened = NewCabTheme();
    ASSERT_EQ(ReadTheme(*reopened, bytes), nullptr);
    // The default pictures in the file must not turn into wallpapers of the theme's own. If they
    // did, the properties would be set here and the next save would write them as
    // "Background_image.jpg" and "Standby_image.jpg", failing the name comparison below.
    EXPECT_EQ(reopened->GetImageFile(ImageProperty(*reopened, "Background_image")), nullptr);
    EXPECT_EQ(reopened->GetImageFile(ImageProperty(*reopened, "Standby_image")), nullptr);
    EXPECT_EQ(MemberNames(*ReadCabinet(WriteTheme(*reopened))), MemberNames(*outer));
}

TEST_F(CabFileTest, AMissingDefaultPictureThrowsBeforeAnythingIsWritten)
{
    // With the plain CThemeServices in place the default pictures cannot be had, and this theme
    // has no wallpapers to use instead, so the write has to fail.
    SetThemeServices(std::make_unique<CThemeServices>());
    auto theme = NewCabTheme();
    wxMemoryOutputStream out;
    std::unique_ptr<CException> thrown;
    try
    {
        theme->GetFormatFile()->Write(out, *theme);
    }
    catch (CException* e)
    {
        // The exception is thrown as a pointer, so the catcher owns it; the unique_ptr deletes it
        // however the test ends.
        thrown.reset(e);
    }
    // This also fails when nothing was thrown, as the cast of a null pointer is null. It must come
    // before the static_cast below, which relies on the type being right.
    ASSERT_NE(dynamic_cast<CStreamException*>(thrown.get()), nullptr);
    EXPECT_EQ(static_cast<CStreamException&>(*thrown).GetCode(), CStreamException::EMPTY);
    // An empty stream shows that the pictures are fetched before the first byte goes out, so a
    // failed save leaves no partial cabinet.
    EXPECT_EQ(out.GetLength(), 0);
}

TEST_F(CabFileTest, DocumentsThatAreNotProvisioningDocumentsAreRefusedAndChangeNothing)
{
    auto theme = StyledTheme();
    const CScalableTheme* style = CDocumentSettings::m_pScalableTheme;
    const int wallpaper = ImageProperty(*theme, "Background_image");
    const CImageFile* before = theme->GetImageFile(wallpaper);
    // In turn: text that is no XML, elements left unclosed, and well-formed XML with the wrong
    // root. The same theme is used for all three, so each refusal must leave it as it was for the
    // next.
    for (const char* document : {"not xml at all", "<wap-provisioningdoc><characteristic>", "<other/>"})
    {
        SCOPED_TRACE(document);
        // ReadTheme hands back the exception that refused the file, or null when the theme was
        // read.
        EXPECT_NE(ReadTheme(*theme, CabinetWithDocument(document)), nullptr);
        EXPECT_EQ(theme->GetImageFile(wallpaper), before);
        EXPECT_EQ(CDocumentSettings::m_pScalableTheme, style);
    }
}

TEST_F(CabFileTest, APictureThatDoesNotShowWholeIsToldAndWrittenBackAsTheFileHeldIt)
{
    // One style picture and one wallpaper are installed, so each damaged picture is tried on both
    // paths. No standby wallpaper is named, which is why a default "brenn_stwater_800_480.jpg"
    // turns up among the saved members.
    const std::string document =
        R"(<wap-provisioningdoc><characteristic type="FileOperation"><characteristic type="%InstallDir%">)"
        R"(<characteristic type="vl_MenuBorderThemeImage.png" translation="install"><characteristic type="Extract">)"
        R"(<parm name="Source" value="frame.jpg"/></characteristic></characteristic>)"
        R"(<characteristic type="stwater_480_800.jpg" translation="install"><characteristic type="Extract">)"
        R"(<parm name="Source" value="Background_image.jpg"/></characteristic></characteristic>)"
        R"(</characteristic></characteristic></wap-provisioningdoc>)";
    const std::string jpeg = JpegOf(Plain(20, 20, *wxGREEN), EJpegKind::Progressive);
    const std::string baseline = JpegOf(Patterned(64, 64, *wxBLUE));
    // Each case pairs the picture's bytes with the words the user must be told. The cut JPEG keeps
    // two thirds of its bytes, for example 600 of 900. For the stuffed one the size told must be
    // the frame's 20000 x 20000, not the 16 x 16 that is passed along with it.
    const struct
    {
        const char* what;
        std::string picture;
        const char* why;
    } cases[] = {
        {"a JPEG cut short, shown grey where it ends", baseline.substr(0, baseline.size() * 2 / 3),
         "is damaged or cut short."},
        {"a progressive JPEG of too many scans", WithLastScanRepeated(jpeg, MAX_JPEG_SCANS),
         "is damaged or cut short."},
        {"a JPEG whose frame is huge behind stuffing",
         BehindStuffedMarker(WithFrameSize(jpeg, wxSize(20000, 20000)), wxSize(16, 16)),
         "is 20000 x 20000 pixels, more than Vellumo can take"},
        {"no picture at all", "frame", "is damaged or cut short."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto theme = NewCabTheme();
        const std::string file =
            CabinetWithDocument(document, {{"frame.jpg", c.picture}, {"Background_image.jpg", c.picture}});
        // A picture that cannot be shown does not refuse the theme, unlike a broken document. It
        // is reported separately through UnreadablePictures.
        ASSERT_EQ(ReadTheme(*theme, file), nullptr) << "the theme opens";
        const wxString told = UnreadablePictures::Describe(*theme, "Harbour.cab");
        for (const char* name : {"frame.jpg", "Background_image.jpg"})
            EXPECT_NE(told.Find(wxString::Format("'%s' %s", name, c.why)), wxNOT_FOUND) << told;

        const std::string saved = WriteTheme(*theme);
        const auto outer = ReadCabinet(saved);
        // The style picture stays "frame.jpg" here. Pictures the writer encodes itself become
        // ".png", but these bytes are passed through unchanged and so keep the name they came
        // with.
        EXPECT_EQ(MemberNames(*outer),
                  (std::vector<wxString>{"_setup.xml", "Background_image.jpg", "brenn_stwater_800_480.jpg",
                                         "frame.jpg", "Harbour.tsk"}));
        EXPECT_TRUE(MemberBytes(*outer, "frame.jpg") == c.picture) << "the style picture as the file held it";
        EXPECT_TRUE(MemberBytes(*outer, "Background_image.jpg") == c.picture)
            << "the wallpaper as the file held it";
        EXPECT_TRUE(MemberBytes(*ReadCabinet(MemberBytes(*outer, "Harbour.tsk")), "Background_image.jpg") ==
                    c.picture);
        EXPECT_NE(MemberBytes(*outer, "_setup.xml").find(R"(<parm name="Source" value="frame.jpg"/>)"),
                  std::string::npos);
        // Opened and saved again, the file holds the same members.
        auto reopened = NewCabTheme();
        ASSERT_EQ(ReadTheme(*reopened, saved), nullptr);
        // An empty list means no member differs between the two saves, so repeated opening and
        // saving does not wear the file down.
        EXPECT_EQ(DifferingMembers(AllMembers(saved), AllMembers(WriteTheme(*reopened))),
                  std::vector<std::string>());

        // Another style and another wallpaper take their places: what is saved is made of those.
        SetCurrentStyle({{"frame.png", Patterned(30, 30, wxColour(90, 90, 200)), {"MenuBorderThemeImage"}}});
        // SetCurrentStyle alone changes the shared style; Apply is what brings its pictures into
        // this theme. After both, the kept bytes of "frame.jpg" must give way to a newly written
        // "frame.png".
        CDocumentSettings::m_pScalableTheme->Apply(reopened.get());
        SetWallpaper(*reopened, ImageProperty(*reopened, "Background_image"), Plain(240, 400, *wxRED),
                     "sun.png");
        const auto changed = ReadCabinet(WriteTheme(*reopened));
        EXPECT_EQ(MemberNames(*changed),
                  (std::vector<wxString>{"_setup.xml", "Background_image.jpg", "brenn_stwater_800_480.jpg",
                                         "frame.png", "Harbour.tsk"}));
        EXPECT_EQ(MemberPicture(*changed, "Background_image.jpg").GetSize(), wxSize(240, 400));
    }
}

namespace
{
// A clock that moves on by 600 ms every time it is read.
int64_t g_now = 0;
// Returns the time after moving on: from 0 the readings are 600, 1200, 1800. Neighbouring readings
// lie under a second apart and every second one 1200 ms apart, so the delay runs out after the
// work has begun, without any real waiting. Tests set g_now back to 0 before each case.
int64_t SlowClock()
{
    return g_now += 600;
}

// Work of three steps done quickly, which shows nothing, and slowly, which shows its progress from the second
// step on.
struct ProgressCase
{
    const char* what;
    // A null clock is also what the tests set back after each case, so the quick case runs on the
    // default clock.
    CDelayedProgress::Clock clock;
    // The calls the scripted host is expected to record, in order. The number after the message is
    // the count of steps, and the entries that follow start at step 2.
    std::vector<std::string> progress;
};

std::vector<ProgressCase> ProgressOfThreeSteps(const std::string& message)
{
    return {{"quick", nullptr, {}}, {"slow", SlowClock, {"open " + message + " 3", "2 ", "3 ", "close"}}};
}

// A provisioning document installing each (tag, member) pair.
std::string InstallingDocument(const std::vector<std::pair<const char*, const char*>>& installs)
{
    // A tag such as "TaskBarThemeImage" becomes the installed file "vl_TaskBarThemeImage.png",
    // with the member as its source. Tags and names are inserted unescaped, so they must not
    // contain quotes, "&" or "<".
    std::string entries;
    for (const auto& [tag, source] : installs)
        entries += std::string(R"(<characteristic type="vl_)") + tag +
                   R"(.png"><characteristic type="Extract"><parm name="Source" value=")" + source +
                   R"("/></characteristic></characteristic>)";
    return R"(<wap-provisioningdoc><characteristic type="FileOperation"><characteristic type="%InstallDir%">)" +
           entries + "</characteristic></characteristic></wap-provisioningdoc>";
}
} // namespace

// A picture that serves several properties is decoded once and its pixels held once; reading that runs longer than a
// second shows its progress from then on, a step for each picture, and closes it at the end.
TEST_F(CabFileTest, EachPictureIsDecodedOnceAndALongReadShowsItsProgress)
{
    // Five properties use four spellings but only three members, since "FRAME.PNG" and "frame.png"
    // find the same one. The steps shown count the members (3), while the style holds a picture
    // for each spelling (4).
    const std::string document = InstallingDocument({{"MenuBorderThemeImage", "frame.png"},
                                                     {"ScrollBarThumbThemeImage", "FRAME.PNG"},
                                                     {"MenuSelectorThemeImage", "frame.png"},
                                                     {"TaskBarThemeImage", "bar.png"},
                                                     {"SoftKeyBarThemeImage", "box.png"}});
    const std::string cabinet =
        CabinetWithDocument(document, {{"frame.png", PngBytes(Plain(20, 20, *wxGREEN))},
                                       {"bar.png", PngBytes(Plain(20, 8, *wxBLUE))},
                                       {"box.png", PngBytes(Plain(8, 8, *wxRED))}});
    for (const auto& c : ProgressOfThreeSteps("Reading the theme's pictures..."))
    {
        SCOPED_TRACE(c.what);
        // A new host for each case, so its record holds just the progress of this read.
        CScriptedHost host;
        g_now = 0;
        CDelayedProgress::SetClock(c.clock);
        auto theme = NewCabTheme();
        const std::unique_ptr<CException> refused = ReadTheme(*theme, cabinet);
        // The clock is static and outlives the test. It is put back before the ASSERT, which
        // leaves the function on failure and would otherwise pass the slow clock on to later
        // tests.
        CDelayedProgress::SetClock(nullptr);
        ASSERT_EQ(refused, nullptr);
        EXPECT_EQ(host.m_progress, c.progress);

        // One picture for each name the document gives; the names of one member share its pixels.
        const CScalableTheme& style = *CDocumentSettings::m_pScalableTheme;
        ASSERT_EQ(style.GetImages().size(), 4u);
        const auto* frame = style.GetImage("MenuBorderThemeImage");
        ASSERT_NE(frame, nullptr);
        // Two properties naming the member in the same spelling get the very same picture object,
        // not an equal one.
        EXPECT_EQ(style.GetImage("MenuSelectorThemeImage"), frame);
        const auto* shouted = style.GetImage("ScrollBarThumbThemeImage");
        ASSERT_NE(shouted, nullptr);
        EXPECT_EQ(shouted->GetName(), "FRAME.PNG");
        // Equal data pointers mean the two picture objects refer to one pixel buffer. Comparing
        // pixels would not show this, as a second decoding would give the same values.
        EXPECT_EQ(shouted->GetImage().GetData(), frame->GetImage().GetData()) << "decoded once";
        EXPECT_EQ(style.GetImage("TaskBarThemeImage")->GetImage().GetSize(), wxSize(20, 8));
        EXPECT_NE(theme->GetImageFile(ImageProperty(*theme, "ScrollBarThumbThemeImage")), nullptr);
    }
}

// A picture that serves several properties in one colour (here read back, its colours its own already) is saved
// as a member for each property, all of the same bytes, and a save that runs longer than a second shows its
// progress, a step for each property; read again, the members of the same bytes share one decoded picture.
TEST_F(CabFileTest, OnePictureForSeveralPropertiesIsSavedAlikeForEachAndReadBackOnce)
{
    const char* const tags[] = {"MenuBorderThemeImage", "ScrollBarThumbThemeImage", "MenuSelectorThemeImage"};
    const std::string cabinet = CabinetWithDocument(
        InstallingDocument({{tags[0], "frame.png"}, {tags[1], "frame.png"}, {tags[2], "frame.png"}}),
        {{"frame.png", PngBytes(Plain(20, 20, *wxGREEN))}});
    auto theme = NewCabTheme();
    ASSERT_EQ(ReadTheme(*theme, cabinet), nullptr);
    // Declared outside the loop because the file from the last case is read again below.
    std::string saved;
    for (const auto& c : ProgressOfThreeSteps("Writing the theme's pictures..."))
    {
        SCOPED_TRACE(c.what);
        CScriptedHost host;
        g_now = 0;
        CDelayedProgress::SetClock(c.clock);
        saved = WriteTheme(*theme);
        CDelayedProgress::SetClock(nullptr);
        EXPECT_EQ(host.m_progress, c.progress);
        const std::vector<std::string> written = MembersNamed(*ReadCabinet(saved), "frame.png");
        ASSERT_EQ(written.size(), 3u);
        // Equal bytes, not just equal pixels: the read below is expected to give members of the
        // same bytes one shared picture.
        EXPECT_EQ(written[1], written[0]);
        EXPECT_EQ(written[2], written[0]);
        EXPECT_TRUE(SamePixels(Decoded(written[0]), Plain(20, 20, *wxGREEN)));
    }

    auto read = NewCabTheme();
    ASSERT_EQ(ReadTheme(*read, saved), nullptr);
    const CScalableTheme& style = *CDocumentSettings::m_pScalableTheme;
    // The first tag's pixel buffer is the reference; the other tags must point to the same memory
    // although the file held three members.
    const unsigned char* pixels = style.GetImage(tags[0])->GetImage().GetData();
    for (const char* tag : tags)
        EXPECT_EQ(style.GetImage(tag)->GetImage().GetData(), pixels) << tag;
}

TEST_F(CabFileTest, DocumentsThatNameNothingUsableReadAsThemesWithoutThosePictures)
{
    const std::string picture = PngBytes(Plain(20, 20, *wxGREEN));
    // Asks for "FRAME.PNG" while the cabinet holds "frame.png", so the last case succeeds only if
    // names are matched without regard to letter case.
    const std::string menuEntry =
        R"(<characteristic type="vl_MenuBorderThemeImage.png" translation="install">)"
        R"(<characteristic type="Extract"><parm name="Source" value="FRAME.PNG"/></characteristic></characteristic>)";
    const struct
    {
        const char* what;
        std::string document;
        bool menuRestored;
    } cases[] = {
        {"no file operations", "<wap-provisioningdoc/>", false},
        {"no install folder",
         R"(<wap-provisioningdoc><characteristic type="FileOperation"/></wap-provisioningdoc>)", false},
        {"a file without its extract",
         R"(<wap-provisioningdoc><characteristic type="FileOperation"><characteristic type="%InstallDir%">)"
         R"(<characteristic type="vl_MenuBorderThemeImage.png"/></characteristic></characteristic></wap-provisioningdoc>)",
         false},
        {"a source the cabinet lacks",
         R"(<wap-provisioningdoc><characteristic type="FileOperation"><characteristic type="%InstallDir%">)"
         R"(<characteristic type="vl_MenuBorderThemeImage.png"><characteristic type="Extract">)"
         R"(<parm name="Source" value="gone.png"/></characteristic></characteristic></characteristic>)"
         R"(</characteristic></wap-provisioningdoc>)",
         false},
        {"a source in another letter case",
         R"(<wap-provisioningdoc><characteristic type="FileOperation"><characteristic type="%InstallDir%">)" +
             menuEntry + "</characteristic></characteristic></wap-provisioningdoc>",
         true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto theme = NewCabTheme();
        // None of these documents is refused: each has the right root element, and a missing part
        // or member just leaves its property empty.
        EXPECT_EQ(ReadTheme(*theme, CabinetWithDocument(c.document, {{"frame.png", picture}})), nullptr);
        EXPECT_EQ(theme->GetImageFile(ImageProperty(*theme, "MenuBorderThemeImage")) != nullptr,
                  c.menuRestored);
        EXPECT_EQ(theme->GetImageFile(ImageProperty(*theme, "Background_image")), nullptr);
    }
    // A cabinet without a document reads as a theme without pictures and keeps the current style.
    const CScalableTheme* style = CDocumentSettings::m_pScalableTheme;
    // This theme starts with wallpapers of its own, so the empty background below shows that
    // reading a bare cabinet clears them. The style is a different matter: its pointer must stay
    // the same, as no document described a new one.
    auto theme = StyledTheme();
    CCab bare;
    bare.push_back(NewMember("frame.png", picture));
    EXPECT_EQ(ReadTheme(*theme, ArchiveBytes(bare, wxString())), nullptr);
    EXPECT_EQ(theme->GetImageFile(ImageProperty(*theme, "Background_image")), nullptr);
    EXPECT_EQ(CDocumentSettings::m_pScalableTheme, style);
}

TEST_F(CabFileTest, ThemeSizesAreTheBytesWritten)
{
    auto theme = StyledTheme();
    // The size must agree with a real save for a theme with wallpapers and style pictures, and
    // below for one with an empty name that falls back on the default wallpapers.
    EXPECT_EQ(theme->GetFormatFile()->GetThemeSize(*theme), WriteTheme(*theme).size());
    auto plain = NewCabTheme("");
    EXPECT_EQ(plain->GetFormatFile()->GetThemeSize(*plain), WriteTheme(*plain).size());
    EXPECT_EQ(theme->GetFormatFile()->GetXmlCode(theme.get()), wxString());
}

TEST(BrennImageKeys, MarginsAreLookedUpByTag)
{
    const struct
    {
        const char* tag;
        VK::Rect margins; // left, top, right, bottom
    } cases[] = {
        {"ScrollBarThumbThemeImage", {8, 34, 8, 34}}, {"ToastLeftArrowSpinnerThemeImage", {0, 0, 0, 0}},
        {"MenuUpArrowThemeImage", {0, 0, 0, 0}},      {"MessageBoxBorderThemeImage", {40, 40, 41, 38}},
        {"scrollbarthumbthemeimage", VK::NullRect},   {"Background_image", VK::NullRect},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BRENN_IMAGE_KEYS::GetMargins(c.tag), c.margins) << c.tag;
}

TEST(BrennImageKeys, TheGroupsComeInTheirOrderWithTheirElements)
{
    std::vector<std::string> groups;
    size_t elements = 0;
    // The tables carry no length: a null name ends the groups and a null key ends the elements of
    // each group. An entry added without keeping that end marker last would make these loops run
    // past the array.
    for (const ImageKeyGroup* group = BRENN_IMAGE_KEYS::ImageKeys; group->name; ++group)
    {
        groups.push_back(group->name);
        for (const ImageKeyElement* element = group->elements; element->key; ++element)
            ++elements;
    }
    EXPECT_EQ(groups, (std::vector<std::string>{"SoftKeyBar", "TaskBar", "ScrollBar", "Bubble", "Toast",
                                                "MessageBox", "Menu", "ListView", "UpDownControl"}));
    // Counts the elements of all nine groups together, so adding or removing a key means changing
    // this number as well.
    EXPECT_EQ(elements, 28u);
}
