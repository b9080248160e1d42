// Applying style sets to themes and removing them, on the three platform classes.
#include "formats/ScalableTheme.h"
#include "formats/StyleFixtures.h"
#include "formats/StyleImage.h"
#include "formats/StylePictureStore.h"
#include "support/TempDir.h"

#include <algorithm>

namespace
{
// Model flags for MakeStyleTheme. The same style gives other sizes, and replaces or clears other
// pictures, depending on which one the theme carries.
const unsigned int PLAIN = 0;
const unsigned int WINDOWS_MOBILE = 0x8000;
const unsigned int S60 = 0x10000;

// A style of one 20 x 20 picture with margins of 4 serving the tags.
std::unique_ptr<CScalableTheme> MemoryStyle(const std::vector<wxString>& tags)
{
    // The elements refer to the picture by its name, so the picture goes in first. A style built
    // this way comes from no file, which matters where the file name changes the result.
    auto style = std::make_unique<CScalableTheme>();
    style->AddImage("skin.png", SlicedPicture(20, 4), VK::Rect{4, 4, 4, 4});
    for (const wxString& tag : tags)
        style->AddElement("skin.png", tag);
    return style;
}

const std::vector<wxString> kAllTags = {"Title_image", "Background_image", "Standby_image",
                                        "active_wallpaper"};

// The same style as a ".sets" file of that name in the folder, read back.
std::unique_ptr<CScalableTheme> FileStyle(const TempDir& dir, const std::string& fileName,
                                          const std::vector<wxString>& tags)
{
    // The tags go into the XML unescaped, so they must hold no markup characters.
    std::string elements;
    for (const wxString& tag : tags)
        elements += "<element tag=\"" + tag.ToStdString() + "\"/>";
    const std::string xml = Description("<image src=\"skin.png\" left=\"4\" top=\"4\" right=\"4\" "
                                        "bottom=\"4\">" +
                                        elements + "</image>");
    // The member name skin.png has to match the src in the description, or the style would have no
    // picture to load.
    WriteFileBytes(dir / fileName,
                   SetsBytes({{"style.xml", xml}, {"skin.png", EncodePicture(SlicedPicture(20, 4))}}));
    auto style = std::make_unique<CScalableTheme>(wxString::FromUTF8(dir / fileName));
    // A failed ASSERT returns without a value, which a function with a result cannot do, so this
    // is an EXPECT.
    EXPECT_TRUE(style->IsLoaded());
    return style;
}

// The index is the property's place in the list given to MakeStyleTheme.
wxImage PictureOf(const CTheme& theme, int index)
{
    return DecodePicture(theme.GetImageFile(index));
}
} // namespace

// Properties 0 and 2 are to be filled. The others each have a reason to be left alone: a
// background tag, a wallpaper type (3 and 4), or a tag that the style does not serve (5).
TEST_F(StyleSetTest, OnAPlainModelPicturesAreScaledAndBackgroundsNeverTouched)
{
    auto theme = MakeStyleTheme(PLAIN, {{CTheme::TYPE_IMAGE, "Title_image", {30, 10}},
                                        {CTheme::TYPE_IMAGE, "Background_image", {40, 40}},
                                        {CTheme::TYPE_IMAGE, "standby_image", {8, 8}},
                                        {CTheme::TYPE_WALLPAPER, "Title_image", {40, 40}},
                                        {CTheme::TYPE_ACTIVE_WALLPAPER, "active_wallpaper", {40, 40}},
                                        {CTheme::TYPE_IMAGE, "Menu_image", {9, 9}}});
    const CImageFile* own = GiveUserImage(*theme, 1, "own.png");

    // The style is destroyed at the end of this statement, so the checks below also show that the
    // theme's pictures do not depend on it.
    MemoryStyle(kAllTags)->Apply(theme.get());

    const CImageFile* title = theme->GetImageFile(0);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetName(), "Title_image.png");
    EXPECT_TRUE(title->m_bFromStyle);
    EXPECT_TRUE(Colorizes(*theme, 0));
    const wxImage picture = PictureOf(*theme, 0);
    // The pixel checks and the comparison of 30 x 10 x 3 = 900 bytes below rely on this size, so a
    // mismatch ends the test here.
    ASSERT_EQ(picture.GetSize(), wxSize(30, 10));
    // The toolkit's plain scaling stretches the corners with the rest, past their 4 pixels.
    EXPECT_EQ(PixelAt(picture, 5, 1), kTopLeft);
    // The width grows by 1.5 and the height is halved, so a corner of 4 x 4 becomes 6 x 2. The
    // bottom right one covers columns 24 to 29 and rows 8 and 9.
    EXPECT_EQ(PixelAt(picture, 29, 9), kBottomRight);
    const wxImage scaled = SlicedPicture(20, 4).Scale(30, 10);
    EXPECT_TRUE(std::equal(scaled.GetData(), scaled.GetData() + 30 * 10 * 3, picture.GetData()));

    // Comparing the pointers shows that the property still holds the very same file, not a new one
    // with equal content.
    EXPECT_EQ(theme->GetImageFile(1), own);
    // The background test compares exactly: a lower-case tag is an ordinary one, found in any case.
    EXPECT_EQ(PictureOf(*theme, 2).GetSize(), wxSize(8, 8));
    // The tag matches an element of the style, but the wallpaper type keeps the property out. The
    // active wallpaper after it is also left empty here, though S60 fills it.
    EXPECT_EQ(theme->GetImageFile(3), nullptr);
    EXPECT_EQ(theme->GetImageFile(4), nullptr);
    EXPECT_EQ(theme->GetImageFile(5), nullptr);
    EXPECT_EQ(m_changed, (std::vector<int>{0, 2}));
    // The preview is refreshed once for the whole run, not once for each of the two changed
    // properties.
    EXPECT_EQ(m_host.m_previewUpdates, 1);
}

// The user's title is replaced, while the user's background stays. The empty standby picture is
// filled, and the active wallpaper is replaced because its picture is marked as coming from a
// style.
TEST_F(StyleSetTest, OnS60ThePictureKeepsItsOwnSizeAndTheUsersBackgroundsStay)
{
    auto theme = MakeStyleTheme(S60, {{CTheme::TYPE_IMAGE, "Title_image", {30, 10}},
                                      {CTheme::TYPE_IMAGE, "Background_image", {40, 40}},
                                      {CTheme::TYPE_IMAGE, "Standby_image", {40, 40}},
                                      {CTheme::TYPE_ACTIVE_WALLPAPER, "active_wallpaper", {40, 40}}});
    GiveUserImage(*theme, 0, "own_title.png");
    const CImageFile* ownBackground = GiveUserImage(*theme, 1, "own_background.png");
    // The mark makes this picture count as left by an earlier style, so applying may replace it.
    const_cast<CImageFile*>(GiveUserImage(*theme, 3, "earlier_style.png"))->m_bFromStyle = true;
    TempDir dir;
    const auto style = FileStyle(dir, "S60_multi.sets", kAllTags);

    style->Apply(theme.get());

    EXPECT_EQ(theme->GetImageFile(0)->GetName(), "Title_image.png");
    // The picture stays 20 x 20 although the property asks for 30 x 10: nothing is scaled on this
    // model.
    EXPECT_EQ(PictureOf(*theme, 0).GetSize(), wxSize(20, 20));
    EXPECT_EQ(theme->GetImageFile(1), ownBackground);
    EXPECT_EQ(PictureOf(*theme, 2).GetSize(), wxSize(20, 20));
    EXPECT_TRUE(Colorizes(*theme, 2));
    EXPECT_EQ(theme->GetImageFile(3)->GetName(), "active_wallpaper.png");
    EXPECT_EQ(m_changed, (std::vector<int>{0, 2, 3}));

    // Emptied so that the next list holds just what Remove reports.
    m_changed.clear();
    style->Remove(theme.get());

    EXPECT_EQ(theme->GetImageFile(0), nullptr);
    EXPECT_EQ(theme->GetImageFile(1), ownBackground);
    EXPECT_EQ(theme->GetImageFile(2), nullptr);
    EXPECT_EQ(theme->GetImageFile(3), nullptr);
    // The pictures that Apply replaced and those that Remove cleared have left the theme's image
    // list too, not just the properties.
    EXPECT_EQ(ImageNames(*theme), std::vector<wxString>{"own_background.png"});
    // Property 1 is reported although its picture stays: removal reports the properties whose tags
    // the style serves, cleared or not.
    EXPECT_EQ(m_changed, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(m_host.m_previewUpdates, 2);
}

TEST_F(StyleSetTest, OnWindowsMobileThePictureIsNineSlicedAtTwiceTheSizeAndHalved)
{
    auto theme = MakeStyleTheme(WINDOWS_MOBILE, {{CTheme::TYPE_IMAGE, "Title_image", {30, 10}},
                                                 {CTheme::TYPE_IMAGE, "Standby_image", {30, 10}}});

    TempDir dir;
    FileStyle(dir, "pallin_rounded.sets", kAllTags)->Apply(theme.get());

    // 60 x 20 with corners of 4, halved: corners of 2.
    const wxImage ordinary = PictureOf(*theme, 0);
    ASSERT_EQ(ordinary.GetSize(), wxSize(30, 10));
    // The corner covers columns and rows 0 and 1, so (1, 1) is its last pixel and (2, 0) the first
    // of the edge. At the other end it starts at column 28 and row 8, with the edge up to column
    // 27.
    EXPECT_EQ(PixelAt(ordinary, 1, 1), kTopLeft);
    EXPECT_EQ(PixelAt(ordinary, 2, 0), kEdge);
    EXPECT_EQ(PixelAt(ordinary, 28, 8), kBottomRight);
    EXPECT_EQ(PixelAt(ordinary, 27, 9), kEdge);
    EXPECT_EQ(PixelAt(ordinary, 15, 5), kCentre);

    // The full-screen tags are nine-sliced at their own size: corners of 4.
    const wxImage standby = PictureOf(*theme, 1);
    ASSERT_EQ(standby.GetSize(), wxSize(30, 10));
    // Here the corners are 4 pixels, so (3, 3) is still inside and (4, 0) is not. The bottom right
    // one starts at column 30 - 4 = 26 and row 10 - 4 = 6.
    EXPECT_EQ(PixelAt(standby, 3, 3), kTopLeft);
    EXPECT_EQ(PixelAt(standby, 4, 0), kEdge);
    EXPECT_EQ(PixelAt(standby, 26, 6), kBottomRight);
    EXPECT_EQ(PixelAt(standby, 25, 9), kEdge);
    EXPECT_TRUE(Colorizes(*theme, 0));
    EXPECT_TRUE(Colorizes(*theme, 1));
}

// The styles share the same picture, margins and tags, so the differences in colouring come from
// the file name and the model alone.
TEST_F(StyleSetTest, TheBrennZorvStyleLeavesFullScreenPicturesUncolouredOnWindowsMobileOnly)
{
    TempDir dir;
    const struct
    {
        const char* file; // null: built in memory
        unsigned int flags;
        // Whether properties 0, 1 and 2 of the theme below are expected to be coloured.
        bool title, standby, background;
    } cases[] = {
        {"brenn_zorv.sets", WINDOWS_MOBILE, true, false, false},
        {"brenn_zorv.sets", S60, true, true, true},
        {"brenn_simple.sets", WINDOWS_MOBILE, true, true, true},
        {nullptr, WINDOWS_MOBILE, true, true, true},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.file ? test.file : "in memory");
        const auto style = test.file ? FileStyle(dir, test.file, kAllTags) : MemoryStyle(kAllTags);
        auto theme = MakeStyleTheme(test.flags, {{CTheme::TYPE_IMAGE, "Title_image", {10, 10}},
                                                 {CTheme::TYPE_IMAGE, "Standby_image", {10, 10}},
                                                 {CTheme::TYPE_IMAGE, "Background_image", {10, 10}}});
        style->Apply(theme.get());
        for (int i = 0; i < 3; ++i)
            ASSERT_NE(theme->GetImageFile(i), nullptr) << i;
        EXPECT_EQ(Colorizes(*theme, 0), test.title);
        EXPECT_EQ(Colorizes(*theme, 1), test.standby);
        EXPECT_EQ(Colorizes(*theme, 2), test.background);
    }
}

TEST_F(StyleSetTest, ApplyingDropsThePicturesItReplacesOnceNothingHoldsThem)
{
    auto theme = MakeStyleTheme(PLAIN, {{CTheme::TYPE_IMAGE, "Title_image", {10, 10}},
                                        {CTheme::TYPE_IMAGE, "Menu_image", {10, 10}},
                                        {CTheme::TYPE_IMAGE, "Other_image", {10, 10}}});
    GiveUserImage(*theme, 0, "own_title.png");
    const CImageFile* shared = GiveUserImage(*theme, 1, "shared.png");
    // Gives shared.png a second holder. The style does not serve Other_image, so this one remains
    // when Menu_image gets its new picture.
    theme->SetImageFile(2, shared, false);
    const auto style = MemoryStyle({"Title_image", "Menu_image"});

    style->Apply(theme.get());
    // own_title.png had no other holder and is gone, while shared.png stays for property 2. The
    // new pictures follow in the order of the properties.
    EXPECT_EQ(ImageNames(*theme), (std::vector<wxString>{"shared.png", "Title_image.png", "Menu_image.png"}));
    EXPECT_EQ(theme->GetImageFile(2), shared);

    const CImageFile* first = theme->GetImageFile(0);
    style->Apply(theme.get());
    // The second run puts a new file in place of its own earlier one, and the unchanged list of
    // names shows that the old file was dropped. The old pointer is just compared, not read.
    EXPECT_NE(theme->GetImageFile(0), first);
    EXPECT_EQ(ImageNames(*theme), (std::vector<wxString>{"shared.png", "Title_image.png", "Menu_image.png"}));
}

TEST_F(StyleSetTest, RemovingClearsWhatTheStyleWroteAndKeepsTheUsersPictures)
{
    const struct
    {
        const char* name;
        unsigned int flags;
        // On the plain model removal clears the title even when the user has since put in a
        // picture of their own; on Windows Mobile that picture stays.
        bool ownTitleKept;
    } cases[] = {{"plain", PLAIN, false}, {"Windows Mobile", WINDOWS_MOBILE, true}};
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        // The list belongs to the fixture, so it would carry over from the first case to the
        // second.
        m_changed.clear();
        auto theme = MakeStyleTheme(test.flags, {{CTheme::TYPE_IMAGE, "Title_image", {10, 10}},
                                                 {CTheme::TYPE_IMAGE, "Background_image", {10, 10}},
                                                 {CTheme::TYPE_IMAGE, "Standby_image", {10, 10}},
                                                 {CTheme::TYPE_IMAGE, "Menu_image", {10, 10}}});
        const auto style = MemoryStyle(kAllTags);
        const CImageFile* ownBackground = GiveUserImage(*theme, 1, "own_background.png");
        style->Apply(theme.get());
        // The user brings in a picture of their own after the style was applied.
        const CImageFile* styled = theme->GetImageFile(0);
        const CImageFile* ownTitle = GiveUserImage(*theme, 0, "own_title.png");
        // Nothing holds the style's title any more. Left in the list, its name could still turn up
        // in the check of names below.
        theme->RemoveImageFileIfNotReferenced(styled);
        m_changed.clear();

        style->Remove(theme.get());

        EXPECT_EQ(theme->GetImageFile(0), test.ownTitleKept ? ownTitle : nullptr);
        // Never written by the style on either model, so never cleared by it.
        EXPECT_EQ(theme->GetImageFile(1), ownBackground);
        EXPECT_EQ(theme->GetImageFile(2), nullptr);
        EXPECT_EQ(theme->GetImageFile(3), nullptr);
        // The style names its pictures after the tag, as in Title_image.png, while the user's
        // names here end in _title.png and _background.png.
        for (const wxString& name : ImageNames(*theme))
            EXPECT_FALSE(name.EndsWith("_image.png")) << name;
        // The background is reported although it was kept; Menu_image is not, as the style has no
        // element for it.
        EXPECT_EQ(m_changed, (std::vector<int>{0, 1, 2}));
    }
}

TEST_F(StyleSetTest, APictureTheThemeRefusesLeavesThePropertyAsItWas)
{
    auto theme = MakeStyleTheme(PLAIN, {{CTheme::TYPE_IMAGE, "Title_image", {10, 10}}});
    const CImageFile* own = GiveUserImage(*theme, 0, "own.png");
    // Switched on after the user's picture is in place, so that the refusal meets the style's
    // import.
    FormatOf(*theme).m_bRefuseImports = true;

    MemoryStyle(kAllTags)->Apply(theme.get());

    EXPECT_EQ(theme->GetImageFile(0), own);
    EXPECT_TRUE(m_changed.empty());
    // The preview is refreshed even though no property changed.
    EXPECT_EQ(m_host.m_previewUpdates, 1);
}

// Every new theme of the Windows Mobile model gets its default style: the pictures made for one theme
// serve the next, as long as the style's picture and what it is made for are the same.
TEST_F(StyleSetTest, StylePicturesAreMadeOnceForTheSamePictureAndPlace)
{
    // The store is shared by the whole run, so pictures kept from earlier tests could spoil the
    // count of calls to make.
    StylePictureStore::Clear();
    int made = 0;
    const auto make = [&made]
    {
        ++made;
        return std::vector<unsigned char>{1, 2, 3};
    };
    const wxImage picture = SlicedPicture(20, 4);
    wxImage other = picture.Copy();
    other.SetRGB(10, 10, 1, 2, 3);
    EXPECT_EQ(StylePictureStore::Encoded(picture, "Title_image 30x10", make),
              (std::vector<unsigned char>{1, 2, 3}));
    // The copy has a pixel buffer of its own, so finding the stored bytes shows that pictures are
    // matched by content, not by object.
    EXPECT_EQ(StylePictureStore::Encoded(picture.Copy(), "Title_image 30x10", make).size(), 3u);
    EXPECT_EQ(made, 1) << "the same pixels for the same place";
    StylePictureStore::Encoded(other, "Title_image 30x10", make);
    EXPECT_EQ(made, 2) << "one pixel of the style's picture differs";
    StylePictureStore::Encoded(picture, "Title_image 30x12", make);
    EXPECT_EQ(made, 3) << "another size";
    // An empty result stands for a failure. Had it been stored, the next call with the same key
    // would return it instead of calling make.
    EXPECT_TRUE(
        StylePictureStore::Encoded(picture, "failed", [] { return std::vector<unsigned char>(); }).empty());
    EXPECT_EQ(StylePictureStore::Encoded(picture, "failed", make).size(), 3u) << "a failure is not kept";
}

TEST_F(StyleSetTest, AStyleAppliedToAnotherNewThemeWritesThePicturesAFreshOneWould)
{
    const std::vector<StyleProperty> properties = {{CTheme::TYPE_IMAGE, "Title_image", {30, 10}},
                                                   {CTheme::TYPE_IMAGE, "Background_image", {40, 40}}};
    // Builds a new theme for each call and returns decoded pictures, so a picture can come back
    // from an earlier call only through the store.
    const auto picturesOf = [&](const CScalableTheme& style)
    {
        auto theme = MakeStyleTheme(WINDOWS_MOBILE, properties);
        style.Apply(theme.get());
        return std::vector<wxImage>{PictureOf(*theme, 0), PictureOf(*theme, 1)};
    };
    // Has the same name, margins and tags as the plain style and differs only in a 4 x 4 block of
    // the centre, so nothing but the pixels can tell the two apart.
    auto changed = std::make_unique<CScalableTheme>();
    wxImage recoloured = SlicedPicture(20, 4);
    recoloured.SetRGB(wxRect(8, 8, 4, 4), 9, 99, 199);
    changed->AddImage("skin.png", recoloured, VK::Rect{4, 4, 4, 4});
    for (const wxString& tag : kAllTags)
        changed->AddElement("skin.png", tag);

    StylePictureStore::Clear();
    const std::vector<wxImage> fresh = picturesOf(*MemoryStyle(kAllTags));
    // Emptied again so that the changed style's reference pictures are also made from scratch.
    StylePictureStore::Clear();
    const std::vector<wxImage> freshChanged = picturesOf(*changed);
    // No clearing from here on: the store now holds the changed style's pictures for the same tags
    // and sizes, and the plain style must not be given them.
    const std::vector<wxImage> again = picturesOf(*MemoryStyle(kAllTags));
    const std::vector<wxImage> againChanged = picturesOf(*changed);
    for (size_t i = 0; i < fresh.size(); ++i)
    {
        ASSERT_TRUE(fresh[i].IsOk() && again[i].IsOk() && againChanged[i].IsOk()) << i;
        // Three bytes for each pixel: 900 for the title of 30 x 10 and 4800 for the background of
        // 40 x 40.
        const size_t bytes = 3u * fresh[i].GetWidth() * fresh[i].GetHeight();
        EXPECT_EQ(again[i].GetSize(), fresh[i].GetSize()) << i;
        EXPECT_TRUE(std::equal(again[i].GetData(), again[i].GetData() + bytes, fresh[i].GetData())) << i;
        EXPECT_TRUE(std::equal(againChanged[i].GetData(), againChanged[i].GetData() + bytes,
                               freshChanged[i].GetData()))
            << i;
        // Shows that the recoloured block reaches the result. If both styles gave equal pictures,
        // the comparisons above could not notice a mix-up.
        EXPECT_FALSE(
            std::equal(againChanged[i].GetData(), againChanged[i].GetData() + bytes, fresh[i].GetData()))
            << i << ": the changed picture, not the one made before under the same name";
    }
}
