// Lookups across screens and previews, the draw criteria, and the bookkeeping of the theme's files.
#include "ThemeTestSupport.h"
#include "foundation/Constants.h"
#include "foundation/TextIds.h"
#include "foundation/XmlElement.h"
#include "theme/DrawCriterion.h"
#include "theme/FileManager.h"
#include "theme/MbmFileLists.h"

namespace
{
using P = CTheme::CProperty;

class ThemeFilesTest : public ThemeTest
{
};

// A kept element with one attribute, and optionally a child with one.
VL::XmlElement* Element(const char* tag, const char* name, const char* value,
                        const char* childValue = nullptr)
{
    // XmlElement takes its attributes as name and value pairs closed by a null, so the terminator
    // has to stay the last entry of both arrays here.
    const char* attributes[] = {name, value, nullptr};
    auto* element = new VL::XmlElement(tag, attributes);
    if (childValue)
    {
        // The child always carries the attribute "file", whatever attribute the parent has. Only a
        // lookup that knows this attribute and also descends into children can find the child's
        // value.
        const char* childAttributes[] = {"file", childValue, nullptr};
        element->AddChild(std::make_unique<VL::XmlElement>("item", childAttributes));
    }
    // The caller receives a raw owning pointer. The tests hand it straight to
    // ReplaceUnmappedElements and never delete it themselves.
    return element;
}

// Looks for the file by address in the format's image list, then in its sound list. The argument
// is never dereferenced, so the question may also be asked about a file that has just been
// removed.
bool Listed(CTheme& theme, const CMemoryFile* file)
{
    for (const CImageFile* image : theme.GetFormatFile()->GetImageList())
        if (image == file)
            return true;
    for (const CMemoryFile* sound : theme.GetFormatFile()->GetSoundList())
        if (sound == file)
            return true;
    return false;
}

// A format with the multi-bitmap lists of ".utz" themes.
class CBitmapFormat : public CTestThemeFile, public CMbmFileLists
{
public:
    // Answers null, and leaves the list as it was, when the bytes do not load as an image.
    // Otherwise the list owns the image. The returned pointer stays good while further bitmaps are
    // added, because the vector moves the unique_ptrs and not the images. The requested size is
    // ignored.
    CImageFile* ImportBmpFile(const CMemoryFile& file, const wxSize&) override
    {
        auto image = std::make_unique<CImageFile>();
        if (!image->Load(file, wxDefaultSize, 0))
            return nullptr;
        m_bitmaps.push_back(std::move(image));
        return m_bitmaps.back().get();
    }
    CMemoryFile* ImportMbmFile(const wxString& name, const unsigned char* data, unsigned long size) override
    {
        m_mbms.push_back(std::make_unique<CMemoryFile>(name, data, size));
        return m_mbms.back().get();
    }
    void RemoveBmpFile(const CImageFile* file) override { Drop(m_bitmaps, file); }
    void RemoveMbmFile(const CMemoryFile* file) override { Drop(m_mbms, file); }

    std::vector<std::unique_ptr<CImageFile>> m_bitmaps;
    std::vector<std::unique_ptr<CMemoryFile>> m_mbms;

private:
    // Erasing the entry destroys the file, so a caller may afterwards use the pointer only as an
    // address. A pointer the list does not hold removes nothing.
    template <class T, class F> static void Drop(std::vector<std::unique_ptr<T>>& list, const F* file)
    {
        list.erase(
            std::remove_if(list.begin(), list.end(), [file](const auto& held) { return held.get() == file; }),
            list.end());
    }
};
} // namespace

// The search starts at the given number and takes the first one that no image uses. From 0, image
// 0 is taken and 1 is free, giving img000001.png; from 2, image 2 is taken, giving img000003.png.
// The number 32767 is still allowed, while a start of 40000 is past the end and yields an empty
// name.
TEST_F(ThemeFilesTest, GeneratedNamesFillTheGapsUpTo32767)
{
    const auto theme = ThemeBuilder().Build();
    AddPng(*theme, "img000000.png");
    AddPng(*theme, "img000002.png");
    // A sound under the name that the first case expects as its answer shows that sound names do
    // not block a number.
    theme->ImportSoundFile(new CMemoryFile("img000001.png", nullptr, 0));
    const struct
    {
        int start;
        const char* name;
    } cases[] = {{0, "img000001.png"}, {2, "img000003.png"}, {32767, "img032767.png"}, {40000, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(theme->GetNextUniqueFileName(c.start), c.name) << c.start;

    // With the last number taken there is nothing left to try. The search does not wrap round to
    // the free number 1.
    AddPng(*theme, "img032767.png");
    EXPECT_EQ(theme->GetNextUniqueFileName(32767), "");
}

// Four kinds of property share one image, so the removal has to walk all holders and not stop at
// the first.
TEST_F(ThemeFilesTest, RemovingAnImageDetachesEveryHolderAndItsSource)
{
    ThemeBuilder builder;
    builder.Add<P::CImage>(CTheme::TYPE_IMAGE);
    builder.Add<P::CActiveWallpaper>(CTheme::TYPE_ACTIVE_WALLPAPER);
    builder.Add<P::CMbmbmp>(CTheme::TYPE_MBM_BMP);
    builder.Add<P::CPatch>(CTheme::TYPE_TRANSPARENT_PATCH);
    const auto theme = builder.Build();
    const CImageFile* image = AddPng(*theme, "shared.png");
    for (int i = 0; i < 4; ++i)
        theme->SetImageFile(i, image, false);
    // Asking for a picture makes the frame sources remember the file. Without this call the later
    // check that the source is gone would hold trivially.
    theme->GetFrameSources().GetImage(image);
    ASSERT_TRUE(theme->GetFrameSources().HasImageFile(image));

    theme->RemoveImageFile(image);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(theme->GetImageFile(i), nullptr) << i;
    // By now the image serves only as a lookup key, and HasImageFile compares addresses without
    // touching the file.
    EXPECT_FALSE(theme->GetFrameSources().HasImageFile(image));
    EXPECT_TRUE(theme->GetFormatFile()->GetImageList().empty());
}

// Each file has a different reason to stay or go. Held and active hang on properties, named and
// alarm.mp3 are only mentioned by kept elements, ring.mp3 belongs to a sound property, and loose
// and beep.mp3 have no holder. Of four images three remain, and of three sounds two.
TEST_F(ThemeFilesTest, UnreferencedFilesGoReferencedOnesStay)
{
    ThemeBuilder builder;
    builder.Add<P::CImage>(CTheme::TYPE_IMAGE);
    builder.Add<P::CActiveWallpaper>(CTheme::TYPE_ACTIVE_WALLPAPER);
    builder.Add<P::CSound>(CTheme::TYPE_SOUND);
    const auto theme = builder.Build();
    const CImageFile* held = AddPng(*theme, "held.png");
    const CImageFile* active = AddPng(*theme, "active.png");
    const CImageFile* named = AddPng(*theme, "named.png");
    const CImageFile* loose = AddPng(*theme, "loose.png");
    const CMemoryFile* ring = theme->ImportSoundFile(new CMemoryFile("ring.mp3", nullptr, 0));
    const CMemoryFile* alarm = theme->ImportSoundFile(new CMemoryFile("alarm.mp3", nullptr, 0));
    const CMemoryFile* beep = theme->ImportSoundFile(new CMemoryFile("beep.mp3", nullptr, 0));
    theme->SetImageFile(0, held, false);
    theme->SetImageFile(1, active, false);
    theme->SetSoundFile(2, ring);
    theme->ReplaceUnmappedElements(
        {Element("Extra", "Source", "named.png"), Element("Other", "tone", "alarm.mp3")});
    // An open frame source is no reference: loose must still go, and its source with it.
    theme->GetFrameSources().GetImage(loose);

    // The null at the end checks that the call accepts it. The cast is needed because a bare
    // nullptr would keep the braced list from having a single element type.
    for (const CImageFile* image : {held, active, named, loose, static_cast<const CImageFile*>(nullptr)})
        theme->RemoveImageFileIfNotReferenced(image);
    for (const CMemoryFile* sound : {ring, alarm, beep, static_cast<const CMemoryFile*>(nullptr)})
        theme->RemoveSoundFileIfNotReferenced(sound);

    EXPECT_TRUE(Listed(*theme, held));
    EXPECT_TRUE(Listed(*theme, active)) << "an active wallpaper holds its image too";
    EXPECT_TRUE(Listed(*theme, named)) << "a kept element names it";
    EXPECT_EQ(theme->GetFormatFile()->GetImageList().size(), 3u);
    EXPECT_FALSE(theme->GetFrameSources().HasImageFile(loose));
    EXPECT_TRUE(Listed(*theme, ring));
    EXPECT_TRUE(Listed(*theme, alarm));
    EXPECT_EQ(theme->GetFormatFile()->GetSoundList().size(), 2u);
}

// Cases with the same element and different extensions show which attribute counts: "Source" for
// thm and hme, "file" for utz, and neither for the tsk case. File names compare with regard to
// case, so PIC.png does not keep pic.png. In the second utz case the parent's "id" says nothing
// and the reference is found in the child.
TEST_F(ThemeFilesTest, KeptElementsReferToFilesByTheFormatsAttribute)
{
    const struct
    {
        const char* extension;
        VL::XmlElement* element;
        bool referenced;
    } cases[] = {
        {"thm", Element("Image", "Source", "pic.png"), true},
        {"hme", Element("Image", "Source", "pic.png"), true},
        {"thm", Element("Image", "file", "pic.png"), false},
        {"thm", Element("Image", "Source", "PIC.png"), false},
        {"utz", Element("wallpaper", "file", "pic.png"), true},
        {"utz", Element("skin", "id", "x", "pic.png"), true},
        {"utz", Element("skin", "Source", "pic.png"), false},
        {"tsk", Element("Image", "Source", "pic.png"), false},
    };
    for (const auto& c : cases)
    {
        ThemeBuilder builder;
        // Only the extension text changes. The format object is still the one the ThemeBuilder
        // constructor made for thm, so differing results come from the extension alone.
        builder.m_setup.m_extension = c.extension;
        const auto theme = builder.Build();
        const CImageFile* image = AddPng(*theme, "pic.png");
        theme->ReplaceUnmappedElements({c.element});
        EXPECT_EQ(theme->GetFileManager()->IsFileReferenced(image), c.referenced) << c.extension;
        // The flush must reach the same verdict as the single query above, so both are checked
        // against one expected value.
        theme->FlushUnreferencedFiles();
        EXPECT_EQ(Listed(*theme, image), c.referenced) << c.extension;
    }
}

TEST_F(ThemeFilesTest, FlushAndRemoveAll)
{
    ThemeBuilder builder;
    builder.Add<P::CImage>(CTheme::TYPE_IMAGE);
    builder.Add<P::CSound>(CTheme::TYPE_SOUND);
    const auto theme = builder.Build();
    const CImageFile* held = AddPng(*theme, "held.png");
    AddPng(*theme, "loose.png");
    const CMemoryFile* ring = theme->ImportSoundFile(new CMemoryFile("ring.mp3", nullptr, 0));
    theme->ImportSoundFile(new CMemoryFile("loose.mp3", nullptr, 0));
    theme->SetImageFile(0, held, false);
    theme->SetSoundFile(1, ring);

    theme->FlushUnreferencedFiles();
    // The format's lists hold pointers to non-const files while the import helpers answer const
    // ones. The cast only makes the two comparable.
    EXPECT_EQ(theme->GetFormatFile()->GetImageList(), (CThemeFile::ImageList{const_cast<CImageFile*>(held)}));
    EXPECT_EQ(theme->GetFormatFile()->GetSoundList(),
              (CThemeFile::SoundList{const_cast<CMemoryFile*>(ring)}));

    // Both files are still assigned to properties at this point, so removing them has to clear the
    // properties as well as the lists.
    theme->RemoveAllFiles();
    EXPECT_TRUE(theme->GetFormatFile()->GetImageList().empty());
    EXPECT_TRUE(theme->GetFormatFile()->GetSoundList().empty());
    EXPECT_EQ(theme->GetImageFile(0), nullptr) << "no property keeps a deleted file";
    EXPECT_EQ(theme->GetSoundFile(1), nullptr);
}

TEST_F(ThemeFilesTest, ImageNamesAndCompleteness)
{
    ThemeBuilder builder;
    builder.Add<P::CImage>(CTheme::TYPE_IMAGE);
    builder.Add<P::CImage>(CTheme::TYPE_IMAGE);
    builder.Add<P::CWallpaper>(CTheme::TYPE_WALLPAPER);
    // With a count of 1 the last property, the wallpaper at index 2, is the family one.
    builder.m_setup.m_nFamilyCount = 1;
    const auto theme = builder.Build();
    EXPECT_TRUE(ThemeBuilder().Build()->AreAllImagesSet()) << "a theme without image properties";
    EXPECT_FALSE(theme->AreAllImagesSet());

    theme->SetImageFile(0, AddPng(*theme, "logo.png"), false);
    theme->SetImageFile(1, AddPng(*theme, "back.png"), false);
    theme->SetImageFile(2, AddPng(*theme, "family.png"), false);
    EXPECT_TRUE(theme->AreAllImagesSet()) << "wallpapers do not count";
    // The two name lookups differ on purpose: ContainsImageByName ignores case and IsImageFileUsed
    // does not. They also cover different properties, as family.png shows below.
    EXPECT_TRUE(theme->ContainsImageByName("LOGO.PNG"));
    EXPECT_FALSE(theme->ContainsImageByName("family.png")) << "only image properties";
    EXPECT_FALSE(theme->IsImageFileUsed("LOGO.PNG"));
    EXPECT_TRUE(theme->IsImageFileUsed("logo.png"));

    EXPECT_FALSE(theme->IsImageFileUsed("family.png")) << "family properties are skipped";
    // The setting takes effect on the next call, with no change to the theme in between.
    m_services->m_settings.WriteBool(KEEP_FAMILY_PROPERTIES_SETTING, true);
    EXPECT_TRUE(theme->IsImageFileUsed("family.png"));
}

TEST_F(ThemeFilesTest, ScreensSlotsAndPreviews)
{
    ThemeBuilder builder;
    builder.Add<P::CColor>(CTheme::TYPE_COLOR);
    builder.Add<P::CImage>(CTheme::TYPE_IMAGE);
    builder.Add<P::CSound>(CTheme::TYPE_SOUND);
    builder.Add<P::CPatch>(CTheme::TYPE_PATCH);
    builder.AddScreen(353, {1, 0});
    builder.AddScreen(86, {3, 1});
    builder.AddScreen(28, {2});
    builder.AddPreview(353, {0, 1, 0});
    builder.AddPreview(86, {2});
    builder.AddPreview(246, {0});
    // Declared before the theme and therefore destroyed after it, because a screen of the theme
    // keeps a pointer to this property.
    CTheme::CProperty stranger(CTheme::TYPE_COLOR, "", nullptr, 0);
    CTheme::CScreen foreign; // screen 0; the builder's screens follow
    foreign.m_properties.push_back(&stranger);
    // Build appends its own screens to those already in the setup. The foreign screen becomes 0,
    // and the three added above become 1, 2 and 3. Screen 2 therefore has the slots {3, 1}, and
    // its slot 0 answers property 3.
    builder.m_setup.m_screens.push_back(std::move(foreign));
    const auto theme = builder.Build();

    EXPECT_EQ(theme->GetPropertyIndex(2, 0), 3);
    EXPECT_EQ(theme->GetPropertyIndex(0, 0), -1) << "a record outside the theme's list";
    EXPECT_EQ(theme->GetPropertyType(2, 1), CTheme::TYPE_IMAGE);
    // Preview 0 links property 0 twice and preview 2 links it once, yet the answer is {0, 2}.
    const wxArrayInt previews = theme->GetPropertyPreviewIndexes(0);
    EXPECT_EQ(std::vector<int>(previews.begin(), previews.end()), (std::vector<int>{0, 2}))
        << "listed once per preview, ascending";
    EXPECT_TRUE(theme->GetPropertyPreviewIndexes(3).empty());
    EXPECT_EQ(theme->GetSoundsTabIndex(), 3);
    EXPECT_EQ(theme->GetPreviewName(1), GetTextString(TextId::DESKTOP));

    theme->SetImageFile(3, AddPng(*theme, "patch.png"), false);
    const CImageFile* gif = theme->ImportImageFile(Gif("still.gif"), wxDefaultSize);
    theme->SetImageFile(1, gif, false);
    // The slots are searched in order for an image of the wanted type. Screen 2 shows properties 3
    // and 1, a PNG and a GIF, so the GIF is found by passing over the first slot. Screen 3 holds
    // only a sound and screen 9 does not exist; both answer null.
    EXPECT_EQ(theme->GetFirstImageFileOfType(1, CImageFile::IMAGE_GIF), gif);
    EXPECT_EQ(theme->GetFirstImageFileOfType(2, CImageFile::IMAGE_PNG), theme->GetImageFile(3));
    EXPECT_EQ(theme->GetFirstImageFileOfType(2, CImageFile::IMAGE_GIF), gif);
    EXPECT_EQ(theme->GetFirstImageFileOfType(3, CImageFile::IMAGE_PNG), nullptr);
    EXPECT_EQ(theme->GetFirstImageFileOfType(9, CImageFile::IMAGE_PNG), nullptr);
}

TEST_F(ThemeFilesTest, DrawCriteriaMeasureTheCurrentFrame)
{
    const auto theme = ThemeBuilder().Build();
    const CImageFile* wide = AddPng(*theme, "wide.png", 176, 100);
    const CImageFile* large = AddPng(*theme, "large.png", 200, 200);
    const CImageFile* small = AddPng(*theme, "small.png", 100, 100);
    // Three bytes are enough for the import to accept the file as an animation, but they hold no
    // picture to measure. Its size of 50 by 50 is therefore forced below.
    const std::string text = "FWS";
    const CImageFile* flash = theme->ImportImageFile(
        CMemoryFile("clip.swf", reinterpret_cast<const unsigned char*>(text.data()), text.size()),
        wxDefaultSize);
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(theme->GetAnimatedImageFiles(), std::vector<const CImageFile*>{flash})
        << "what the clock advances";
    CTestFrameSources::s_forcedSizes[flash] = wxSize(50, 50);

    // A list without conditions is fulfilled by any file given here, but not by a missing file.
    DrawCriterion empty[] = {DrawCriterion(DRAW_CRITERION_END)};
    // A size where an image type is expected makes the criterion fail instead of being ignored.
    DrawCriterion wrongParameter[] = {
        DrawCriterion(DRAW_CRITERION_NOT_IMAGE_TYPE, new DrawCriterionSize(1, 1)),
        DrawCriterion(DRAW_CRITERION_END)};
    // The two size lists are not opposites. The wide image, 176 by 100, passes both: its height is
    // below 176 while its width reaches it. At 200 by 200 only the second list is fulfilled, at
    // 100 by 100 only the first.
    const struct
    {
        const DrawCriterion* list;
        const CImageFile* file;
        bool fulfilled;
    } cases[] = {
        {image_size_less_than_176x176, wide, true},
        {image_size_larger_than_or_equal_to_176x176, wide, true},
        {image_size_less_than_176x176, large, false},
        {image_size_larger_than_or_equal_to_176x176, large, true},
        {image_size_less_than_176x176, small, true},
        {image_size_larger_than_or_equal_to_176x176, small, false},
        {image_size_less_than_176x176, flash, true},
        {do_not_draw_swf_files, flash, false},
        {do_not_draw_swf_files, small, true},
        {empty, small, true},
        {empty, nullptr, false},
        {nullptr, small, false},
        {wrongParameter, small, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(theme->AllImageCriteriaFulfilled(c.list, c.file), c.fulfilled)
            << (c.file ? c.file->GetName() : wxString("no file")) << " " << (c.list ? c.list->m_type : -1);
}

TEST_F(ThemeFilesTest, MultiBitmapFilesLiveInTheFormatsOwnLists)
{
    ThemeBuilder builder;
    // The reference points at the value on the heap, so it survives the next Add, which may move
    // the property records. The address of a record itself, as taken below, is good only once the
    // last property has been added.
    auto& mbm = builder.Add<P::CMbm>(CTheme::TYPE_MBM);
    builder.Add<P::CMbmbmp>(CTheme::TYPE_MBM_BMP);
    mbm.m_nMaxBmps = 1;
    mbm.m_nBitmapIndexes[0] = 1;
    mbm.m_bitmapProperties[0] = &builder.m_setup.m_properties[1]; // the theme takes the records over in place
    // Replaces the format object made by the ThemeBuilder constructor. This has to happen before
    // Build, which moves the setup into the theme, and it is what makes the static_cast below
    // valid.
    builder.m_setup.m_pThemeFile = std::make_unique<CBitmapFormat>();
    const auto theme = builder.Build();
    auto& format = static_cast<CBitmapFormat&>(*theme->GetFormatFile());

    CImageFile* bitmap = theme->ImportBmpFile(Png("back.png", 2, 2), wxDefaultSize);
    const unsigned char bytes[] = {1, 2, 3};
    CMemoryFile* file = theme->ImportMbmFile("Skin.mbm", bytes, sizeof bytes);
    ASSERT_TRUE(bitmap && file);
    EXPECT_EQ(format.m_bitmaps.size(), 1u);
    EXPECT_TRUE(theme->GetFormatFile()->GetImageList().empty());

    // The ExtractMbm double only writes a log line and fills no property, so the member's bitmap
    // has to be set by hand.
    theme->SetBmpFile(1, bitmap);
    theme->SetMbmFile(0, file);
    EXPECT_EQ(Log().back(), "extract 0") << "setting the file unpacks it";
    EXPECT_EQ(theme->GetMbmBmpPrp(0, 0), 1);
    // The property has room for one bitmap, so slot 5 answers -1.
    EXPECT_EQ(theme->GetMbmBmpPrp(0, 5), -1);

    theme->RemoveMbmFile(file);
    EXPECT_EQ(theme->GetMbmFile(0), nullptr);
    EXPECT_EQ(theme->GetBmpFile(1), nullptr) << "the members let go of their bitmaps";
    EXPECT_TRUE(format.m_mbms.empty());
    // Only the property lets go: the bitmap file itself stays in the format's list and can be
    // assigned again.
    EXPECT_EQ(format.m_bitmaps.size(), 1u);

    // Assigned once more so that RemoveBmpFile has a holder to detach.
    theme->SetBmpFile(1, bitmap);
    theme->RemoveBmpFile(bitmap);
    EXPECT_EQ(theme->GetBmpFile(1), nullptr);
    EXPECT_TRUE(format.m_bitmaps.empty());
}
