// Writing a theme and preparing its images; the reports around saving; exporting and importing placeholders.
#include "ThemeTestSupport.h"
#include "foundation/Constants.h"
#include "foundation/Exception.h"
#include "foundation/TextIds.h"
#include "support/ArchiveTestSupport.h"
#include "support/ScriptedHost.h"
#include "support/TempDir.h"

#include <wx/filename.h>
#include <wx/mstream.h>

#include <algorithm>

namespace
{
using P = CTheme::CProperty;

class ThemeWriteTest : public ThemeTest
{
protected:
    // Runs the full Write into memory. The test format writes one image name per line, so the
    // result shows which images were in the theme at the moment of writing, and in which order.
    static wxString WrittenBytes(CTheme& theme)
    {
        wxMemoryOutputStream out;
        theme.Write(out);
        std::string bytes(out.GetSize(), '\0');
        out.CopyTo(bytes.data(), bytes.size());
        return wxString::FromUTF8(bytes);
    }
    // Searches the list of the format object rather than the values, so it also finds an image
    // that no value holds any more.
    static bool HasImageNamed(CTheme& theme, const wxString& name)
    {
        const auto& images = theme.GetFormatFile()->GetImageList();
        return std::any_of(images.begin(), images.end(),
                           [&](const CImageFile* i) { return i->GetName() == name; });
    }
    // The stream reads straight from the file's buffer without copying it, so the file must stay
    // alive until decoding is done. The returned image has its own pixels.
    static wxImage Decoded(const CImageFile* file)
    {
        wxMemoryInputStream bytes(file->GetData(), file->GetSize());
        return wxImage(bytes);
    }
};

// A theme of two transparent patches around a colorized image.
std::unique_ptr<CTheme> PatchedTheme(unsigned int flags)
{
    // Index 0 and 2 are the transparent patches and 1 is the image; the tests below rely on these
    // numbers.
    ThemeBuilder builder;
    builder.m_setup.m_flags = flags;
    builder.Add<P::CPatch>(CTheme::TYPE_TRANSPARENT_PATCH);
    builder.Add<P::CImage>(CTheme::TYPE_IMAGE);
    builder.Add<P::CPatch>(CTheme::TYPE_TRANSPARENT_PATCH);
    return builder.Build();
}
} // namespace

// Covers the whole path of Write: transparent patches get their image, colorized images are
// replaced, colours are reduced, the format writes, and the transparent image is removed again.
// The hook looks at the theme in the middle of this, where the temporary state is visible.
TEST_F(ThemeWriteTest, WritingRunsItsStepsInOrderAndTakesTheTransparentImageAwayAgain)
{
    m_services->m_settings.WriteBool(COLOR_REDUCTION_SETTING, true);
    const auto theme = PatchedTheme(0x1);
    theme->SetImageFile(1, AddPng(*theme, "photo.png"), true);
    theme->SetImageColorizationColor(1, *wxRED);
    // Filled in by the hook and checked after the write; if it is still null then, either the hook
    // did not run or patch 0 had no image.
    const CImageFile* seen = nullptr;
    Format(*theme).m_onWrite = [&seen](const CTheme& written)
    {
        seen = written.GetImageFile(0);
        EXPECT_EQ(written.GetImageFile(2), seen) << "one transparent image for every transparent patch";
        EXPECT_FALSE(Colorizes(written, 1));
    };
    // Drops the entries made while setting up, so that the log compared below holds only what
    // Write itself caused.
    Log().clear();

    const wxString written = WrittenBytes(*theme);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(written, "img000001.png\nTransparent.png\n") << "the recoloured image replaced the photo";
    // Only the recoloured image is announced. Setting and clearing the transparent image on
    // patches 0 and 2 logs no change, so a listener does not see the temporary image come and go.
    EXPECT_EQ(Log(), (EventLog{"changed 1",
                               "progress open Performing color reduction. This can take several minutes. 1",
                               "progress 0", "progress close", "write"}));
    EXPECT_EQ(theme->GetImageFile(0), nullptr);
    EXPECT_EQ(theme->GetImageFile(2), nullptr);
    EXPECT_FALSE(HasImageNamed(*theme, "Transparent.png"));
}

TEST_F(ThemeWriteTest, ColourReductionRunsOnlyWithAPaletteAndTheSettingOn)
{
    // With the setting on, bit 0x2 alone is enough for reduction and no flag bit at all is not.
    // The last row has a flag bit but the setting off, which also prevents it.
    const struct
    {
        unsigned int flags;
        bool setting, reduces;
    } cases[] = {{0x3, true, true}, {0x2, true, true}, {0x0, true, false}, {0x1, false, false}};
    for (const auto& c : cases)
    {
        m_services->m_settings.WriteBool(COLOR_REDUCTION_SETTING, c.setting);
        const auto theme = PatchedTheme(c.flags);
        Log().clear();
        WrittenBytes(*theme);
        // rfind with start position 0 can match only at the very beginning, so this is a prefix
        // test. The log is not empty, since the format logs its write, and no image is colorized
        // here, so no "changed" entry can come before the progress one.
        EXPECT_EQ(Log().front().rfind("progress open", 0) == 0, c.reduces) << std::hex << c.flags;
        EXPECT_EQ(theme->GetFilteredSizeInfo().empty(), true) << "no PNG images";
        AddPng(*theme, "p.png");
        // A PNG alone is not enough: the size info stays empty unless this theme would also be
        // reduced.
        EXPECT_EQ(theme->GetFilteredSizeInfo().empty(), !c.reduces) << std::hex << c.flags;
    }
}

TEST_F(ThemeWriteTest, TheTransparentImageTakesAFreeName)
{
    const auto theme = PatchedTheme(0);
    // This name is taken by an image in use and the next one by an image nobody holds. Both count
    // as taken, so the search goes from Transparent.png over (2) to (3).
    theme->SetImageFile(1, AddPng(*theme, "Transparent.png"), false);
    AddPng(*theme, "Transparent(2).png"); // held by nothing, but a member of that name would collide
    const CImageFile* transparent = theme->HandleTransparentPatches();
    ASSERT_NE(transparent, nullptr);
    EXPECT_EQ(transparent->GetName(), "Transparent(3).png");
    EXPECT_EQ(transparent->GetImageType(), CImageFile::IMAGE_PNG);
    const wxImage picture = Decoded(transparent);
    // Stops the test here if decoding failed or the alpha channel is missing, because the pixel
    // reads below need both.
    ASSERT_TRUE(picture.IsOk() && picture.HasAlpha());
    EXPECT_EQ(picture.GetSize(), wxSize(18, 18));
    EXPECT_EQ(picture.GetAlpha(9, 9), 0);
    EXPECT_EQ(picture.GetRed(9, 9), 255);

    const auto plain = ThemeBuilder().Build();
    // Without a transparent patch there is nothing to fill, so no image is made and null comes
    // back. Callers have to expect that.
    EXPECT_EQ(plain->HandleTransparentPatches(), nullptr);
    EXPECT_EQ(WrittenBytes(*plain), "") << "no image added and none removed";
}

TEST_F(ThemeWriteTest, AFailedWriteStillTakesTheTransparentImageAway)
{
    const auto theme = PatchedTheme(0);
    // The format fails after the patches were given their image, which is the moment when the
    // temporary state could be left behind.
    Format(*theme).m_onWrite = [](const CTheme&)
    { throw new CStreamException(CStreamException::WRITE_ERROR); };
    wxMemoryOutputStream out;
    const auto error = CatchException<CStreamException>([&] { theme->Write(out); });
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(theme->GetImageFile(0), nullptr);
    // The transparent image was the only one in this theme, so an empty list proves that it left
    // the format object as well as the patches.
    EXPECT_TRUE(theme->GetFormatFile()->GetImageList().empty());

    ThemeBuilder builder;
    // Without a format object Write has nothing that could do the writing. It must throw, since
    // returning normally would look like a finished save.
    builder.m_setup.m_pThemeFile.reset();
    const auto unwritable = builder.Build();
    EXPECT_NE(CatchException<CStreamException>([&] { unwritable->Write(out); }), nullptr)
        << "a theme without a format object never passes for written";
}

TEST_F(ThemeWriteTest, ColorizingReplacesImagesWithRecolouredCopies)
{
    ThemeBuilder builder;
    // Five colours push the image to index 5. The new names are built from the index, so the
    // numbers checked below depend on this.
    for (int i = 0; i < 5; ++i)
        builder.Add<P::CColor>(CTheme::TYPE_COLOR);
    builder.Add<P::CImage>(CTheme::TYPE_IMAGE);                      // 5
    builder.Add<P::CActiveWallpaper>(CTheme::TYPE_ACTIVE_WALLPAPER); // 6
    builder.Add<P::CImage>(CTheme::TYPE_IMAGE);                      // 7: no image
    builder.Add<P::CImage>(CTheme::TYPE_IMAGE);                      // 8: cannot be decoded
    builder.Add<P::CPatch>(CTheme::TYPE_PATCH);                      // 9
    builder.Add<P::CWallpaper>(CTheme::TYPE_WALLPAPER);              // 10: not a colorized kind
    const auto theme = builder.Build();
    // The import accepts this content, but no picture can be decoded from it, which gives an image
    // that colorizing cannot handle.
    const std::string svg = "<svg/>";
    const CImageFile* vector = theme->ImportImageFile(
        CMemoryFile("v.svg", reinterpret_cast<const unsigned char*>(svg.data()), svg.size()), wxDefaultSize);
    const struct
    {
        int index;
        // The image at 5 already has the name its recoloured copy would take: img000005.png is in
        // use, so the copy becomes img000006.png. At 9 nothing is in the way and img000009.png is
        // used directly.
        const CImageFile* image;
    } images[] = {
        {5, AddPng(*theme, "img000005.png")}, {6, AddPng(*theme, "active.png")}, {7, nullptr}, {8, vector},
        {9, AddPng(*theme, "patch.png")},     {10, AddPng(*theme, "wall.png")}};
    for (const auto& i : images)
    {
        theme->SetImageFile(i.index, i.image, true);
        theme->SetImageColorizationColor(i.index, *wxRED);
    }
    Log().clear();

    theme->ColorizeImages();
    EXPECT_EQ(theme->GetImageFile(5)->GetName(), "img000006.png") << "the first free name from the index on";
    EXPECT_EQ(theme->GetImageFile(9)->GetName(), "img000009.png");
    EXPECT_EQ(theme->GetImageFile(6)->GetName(), "active.png") << "an active wallpaper keeps its name";
    // Success switches the colorization off. Otherwise the next write would recolour an image that
    // is already recoloured and announce another change.
    for (int i : {5, 6, 9})
    {
        EXPECT_FALSE(Colorizes(*theme, i)) << i;
        const wxImage recoloured = Decoded(theme->GetImageFile(i));
        EXPECT_EQ(wxColour(recoloured.GetRed(0, 0), recoloured.GetGreen(0, 0), recoloured.GetBlue(0, 0)),
                  *wxRED);
    }
    EXPECT_TRUE(Colorizes(*theme, 7)) << "no image: tried again on the next write";
    EXPECT_TRUE(Colorizes(*theme, 8)) << "no frame: tried again on the next write";
    EXPECT_EQ(theme->GetImageFile(8), vector);
    EXPECT_TRUE(Colorizes(*theme, 10));
    // Indexes 7, 8 and 10 are missing from the log, because a value that keeps its image is not
    // reported as changed.
    EXPECT_EQ(Log(), (EventLog{"changed 5", "changed 6", "changed 9"}));
    EXPECT_FALSE(HasImageNamed(*theme, "img000005.png")) << "the replaced images left";
    EXPECT_FALSE(HasImageNamed(*theme, "patch.png"));

    const CImageFile* kept = theme->GetImageFile(5);
    // Switches colorization on again for an image that can be decoded, so that the refused import
    // is the only reason for failing.
    theme->SetColorization(5, true);
    Format(*theme).m_refuseImports = true;
    // The new image has to be imported before the old one is let go. When the import fails, the
    // value keeps both its image and its colorization and can be tried again.
    theme->ColorizeImages();
    EXPECT_EQ(theme->GetImageFile(5), kept) << "a refused import keeps the image";
    EXPECT_TRUE(Colorizes(*theme, 5));
}

TEST_F(ThemeWriteTest, ContrastReportListsConflictingColours)
{
    ThemeBuilder builder;
    builder.Add<P::CConColor>(CTheme::TYPE_CON_COLOR, "Background").m_bConflict = true;
    // The reference stays usable after Build(): the conflicts set through it further down show up
    // in the report of the finished theme.
    auto& pair = builder.Add<P::CConConColorPair>(CTheme::TYPE_CON_CON_COLOR_PAIR, "Title");
    pair.m_nameA = "Text";
    pair.m_nameB = "Shadow";
    // This conflict appears in neither expected text, as blend colours are not part of the report.
    builder.Add<P::CBlendColor>(CTheme::TYPE_BLEND_COLOR, "Shade").m_bConflict = true;
    builder.Add<P::CConColor>(CTheme::TYPE_CON_COLOR, "Fine");
    const auto theme = builder.Build();
    EXPECT_EQ(theme->GetConInfo(), GetTextString(TextId::COLORS_TOO_SIMILAR) + "\nBackground");
    // Each half of a pair has its own flag and gets its own line, made of the pair's name and the
    // name of the half: "Title Text" and "Title Shadow".
    pair.m_bConflictA = pair.m_bConflictB = true;
    EXPECT_EQ(theme->GetConInfo(),
              "This theme contains colors that are too similar.\nIt can be saved, but the phone "
              "will not accept\nthis theme as valid.\nColors concerned:\n"
              "\nBackground\nTitle Text\nTitle Shadow");

    // Without conflicts the report is entirely empty, without even the heading, so an empty text
    // can be read as nothing to warn about.
    const auto calm = ThemeBuilder().Build();
    EXPECT_EQ(calm->GetConInfo(), "");
}

TEST_F(ThemeWriteTest, MissingElementsByCategory)
{
    ThemeBuilder builder;
    auto& patch = builder.Add<P::CPatch>(CTheme::TYPE_PATCH);
    patch.m_skinID = "Dialog";
    patch.m_tag = "Background";
    builder.Add<P::CWallpaper>(CTheme::TYPE_WALLPAPER).m_tag = "Standby";
    builder.Add<P::CImage>(CTheme::TYPE_IMAGE).m_tag = "Logo";
    builder.Add<P::CMbm>(CTheme::TYPE_MBM).m_fileName = "Skin.mbm";
    builder.Add<P::CMbmbmp>(CTheme::TYPE_MBM_BMP).m_bmpName = "back";
    builder.Add<P::CSound>(CTheme::TYPE_SOUND).m_tag = "Ring";
    builder.Add<P::CImage>(CTheme::TYPE_IMAGE).m_tag = "Hidden";
    // The numbers in braces are property indexes. Index 0 is listed twice, and since the report
    // goes through the screens rather than the properties, its missing patch is printed twice.
    builder.AddScreen(353, {0, 1, 2, 0});
    builder.AddScreen(86, {3, 4, 5});
    builder.AddScreen(678, {6});
    // Hiding screen 678 takes the image tagged "Hidden" out of the report, although it has no file
    // either.
    builder.m_setup.m_hiddenTextIds.Add(678);
    const auto theme = builder.Build();
    theme->SetImageFile(1, AddPng(*theme, "standby.png"), false);
    // The sound has no bytes at all and still counts as present: the report asks whether a file is
    // set, not what is in it.
    theme->SetSoundFile(5, theme->ImportSoundFile(new CMemoryFile("ring.mp3", nullptr, 0)));

    const wxString rule = wxString('-', 41);
    // Patches are named by skin and tag, an mbm by its file name and a bitmap by its bitmap name.
    // A category in which every element has its file prints "(None)".
    EXPECT_EQ(theme->GetMissingElements(), "List of missing elements in current theme\n\n"
                                           "Missing patches (SkinId/PatchId)\n" +
                                               rule +
                                               "\n"
                                               "Dialog/Background\nDialog/Background\n\n"
                                               "Missing wallpapers\n" +
                                               rule +
                                               "\n(None)\n\n"
                                               "Missing images\n" +
                                               rule +
                                               "\nLogo\n\n"
                                               "Missing bitmaps\n" +
                                               rule +
                                               "\nSkin.mbm\nback\n\n"
                                               "Missing sounds\n" +
                                               rule + "\n(None)\n\n");

    // A theme with only an image gets only the image section; categories without any element are
    // left out instead of printing "(None)".
    ThemeBuilder silent;
    silent.Add<P::CImage>(CTheme::TYPE_IMAGE).m_tag = "Logo";
    silent.AddScreen(353, {0});
    EXPECT_EQ(silent.Build()->GetMissingElements(),
              "List of missing elements in current theme\n\nMissing images\n" + rule + "\nLogo\n\n");
}

TEST_F(ThemeWriteTest, PlaceholdersExportAndImportByTheSamePaths)
{
    TempDir dir;
    m_services->m_folder = dir.Path();
    ThemeBuilder builder;
    auto& image = builder.Add<P::CImage>(CTheme::TYPE_IMAGE, "Standby image");
    image.m_size = wxSize(6, 4);
    image.m_filter = "PNG Files (*.png)|*.png|";
    auto& patch = builder.Add<P::CPatch>(CTheme::TYPE_PATCH, "Background");
    patch.m_size = wxSize(3, 3);
    patch.m_skinID = "Pop up";
    patch.m_filter = "GIF Files (*.gif)|*.gif|";
    builder.Add<P::CMbmbmp>(CTheme::TYPE_MBM_BMP, "Back").m_size = wxSize(2, 2);
    builder.Add<P::CColor>(CTheme::TYPE_COLOR, "Colour");
    builder.Add<P::CImage>(CTheme::TYPE_IMAGE, "Unseen").m_size = wxSize(2, 2);
    builder.AddScreen(353, {0, 1, 2, 3});
    builder.AddScreen(678, {4});
    builder.m_setup.m_hiddenTextIds.Add(678);
    const auto theme = builder.Build();

    // File names are built from phone, screen, skin and property name. Spaces in skin and property
    // names become underscores, while the one in the phone name stays. A value without a skin gets
    // two underscores in a row, as in "Test phone_Standby__Back.bmp".
    const std::string base = dir.Path() + "/Test phone_Standby_";
    const std::string standby = base + "_Standby_image.png";
    // The extension follows the filter only for PNG. The patch with a GIF filter and the bitmap
    // without a filter both get a .bmp placeholder.
    const std::string background = base + "Pop_up_Background.bmp";
    const std::string back = base + "_Back.bmp";
    std::vector<wxString> asked;
    // Answers No to every question and keeps text, caption and style, so the tests can check both
    // what was asked and that No is obeyed.
    m_host.AnswerMessagesWith(
        [&asked](const CScriptedHost::ShownMessage& shown)
        {
            asked.push_back(shown.text + "|" + shown.caption + "|" + std::to_string(shown.style));
            return EMessageAnswer::No;
        });
    // An existing file at the patch's path forces the overwrite question. The other two paths are
    // free, so exactly one question is expected.
    WriteFileBytes(background, "keep me");
    theme->ExportResources();
    EXPECT_EQ(Log().front(), "folder 128");
    EXPECT_EQ(wxImage(standby).GetSize(), wxSize(6, 4));
    EXPECT_EQ(wxImage(back).GetSize(), wxSize(2, 2));
    EXPECT_EQ(ReadFileBytes(background), "keep me");
    EXPECT_EQ(asked,
              std::vector<wxString>{background + " already exists. Do you want to overwrite with an empty "
                                                 "image?|Overwrite?|138"});
    EXPECT_FALSE(wxFileExists(base + "_Unseen.png")) << "hidden screens are left out";

    // Gives value 0 an image with colorization on, so that the import has something to replace and
    // a setting to clear.
    const CImageFile* old = AddPng(*theme, "old.png");
    theme->SetImageFile(0, old, true);
    // The three placeholders now cover three outcomes: a good file for the image, a broken one for
    // the patch and none for the bitmap.
    std::remove(back.c_str());
    WriteFileBytes(background, "not an image");
    asked.clear();
    Log().clear();
    theme->ImportResources();
    ASSERT_NE(theme->GetImageFile(0), nullptr);
    EXPECT_EQ(theme->GetImageFile(0)->GetName(), wxFileName(standby).GetFullName());
    // The imported picture is meant to be shown as it is, so the old colorization must not be
    // applied to it on the next write.
    EXPECT_FALSE(Colorizes(*theme, 0));
    EXPECT_FALSE(HasImageNamed(*theme, "old.png")) << "the replaced image left the list";
    EXPECT_EQ(theme->GetImageFile(1), nullptr) << "a file that is no image changes nothing";
    // Only value 0 changed. The previews are redone once after all values have been handled,
    // followed by a single general change with index -1.
    EXPECT_EQ(Log(), (EventLog{"folder 0", "changed 0", "previews", "changed -1"}));
    // Only the file that does not exist is reported; the broken one at the patch's path is passed
    // over without a message.
    EXPECT_EQ(asked,
              std::vector<wxString>{"The following image files was not found:\n" + back + "|Warning|2052"});

    m_services->m_folder.clear();
    Log().clear();
    theme->ImportResources();
    EXPECT_EQ(Log(), EventLog{"folder 0"}) << "no folder chosen: nothing happens";
}
