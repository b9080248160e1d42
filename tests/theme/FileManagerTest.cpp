// The file manager: files brought in by path, stream and memory, sounds that share a name, the lookup of
// files by name and whether a file is still in use.
#include "theme/FileManager.h"
#include "ImportTestSupport.h"
#include "foundation/XmlElement.h"
#include "support/TempDir.h"
#include "theme/MbmFileLists.h"

namespace
{
using P = CTheme::CProperty;

// Adds a folder of its own to ImportTest, so that imports by path can read real files. The tests
// then compare the log of events with the one they expect, which also shows what must not happen.
class FileManagerTest : public ImportTest
{
protected:
    // A theme with an image property (0, 16 x 16), sound properties (1, 2, 3) and a wallpaper (4).
    std::unique_ptr<CTheme> MakeTheme()
    {
        // The order of the Add calls gives the properties their indexes, and the tests use these
        // as bare numbers. A new property therefore belongs at the end.
        ThemeBuilder builder;
        builder.Add<P::CImage>(CTheme::TYPE_IMAGE).m_size = wxSize(16, 16);
        builder.Add<P::CSound>(CTheme::TYPE_SOUND);
        builder.Add<P::CSound>(CTheme::TYPE_SOUND);
        builder.Add<P::CSound>(CTheme::TYPE_SOUND);
        auto& wallpaper = builder.Add<P::CWallpaper>(CTheme::TYPE_WALLPAPER);
        wallpaper.m_size = wxSize(16, 16);
        // The test of the cancelled import relies on this property: a 20 x 10 picture does not fit
        // its 16 x 16 and leads to a crop request.
        wallpaper.m_bCheckSize = true;
        builder.m_setup.m_soundFilter = "Sounds|*.mp3";
        return builder.Build();
    }

    // Writes the file into the test's folder and answers its path.
    std::string Write(const std::string& name, const CMemoryFile& content)
    {
        // The size is passed along with the data, so content with zero bytes is written in full.
        WriteFileBytes(m_dir / name,
                       std::string(reinterpret_cast<const char*>(content.GetData()), content.GetSize()));
        return m_dir / name;
    }

    TempDir m_dir;
};

bool InSoundList(CTheme& theme, const CMemoryFile* file)
{
    // Looks for the object itself, not for its name, so another file of the same name does not
    // count. Files that belong to no property are kept in this list as well.
    const auto& sounds = theme.GetFormatFile()->GetSoundList();
    return std::find(sounds.begin(), sounds.end(), file) != sounds.end();
}
} // namespace

TEST_F(FileManagerTest, GetFileComparesNamesExactlyAndPrefersImages)
{
    const auto theme = MakeTheme();
    const CImageFile* upper = AddPng(*theme, "A.png");
    // The sound deliberately bears the name of an image that is added after it. The image is still
    // found first, so it is the kind of file that decides and not the order of arrival.
    const CMemoryFile* sound = theme->ImportSoundFile(new CMemoryFile("same.png", nullptr, 0));
    const CImageFile* image = AddPng(*theme, "same.png");
    FileManager& files = *theme->GetFileManager();

    EXPECT_EQ(files.GetFile("a.png"), nullptr);
    EXPECT_EQ(files.GetFile("A.png"), upper);
    EXPECT_EQ(files.GetFile("same.png"), image);
    // Once the image is gone the sound turns up under the same name, which shows that it was only
    // hidden and not replaced.
    theme->RemoveImageFile(image);
    EXPECT_EQ(files.GetFile("same.png"), sound);
    EXPECT_EQ(files.GetFile(""), nullptr);
}

TEST_F(FileManagerTest, ImportsAPathAsAFileOfNoPropertyOrIntoAProperty)
{
    const auto theme = MakeTheme();
    FileManager& files = *theme->GetFileManager();
    // The memory file is called "x" but written as notes.bin, so the name checked below can only
    // come from the path.
    const std::string generic =
        Write("notes.bin", CMemoryFile("x", reinterpret_cast<const unsigned char*>("abc"), 3));
    const std::string picture = Write("photo.png", Png("photo.png", 16, 16));

    // Index -1 stands for no property: the file is just added to the theme, where it can be found
    // by name.
    CMemoryFile* loose = files.ImportFile(-1, wxString::FromUTF8(generic), false);
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->GetName(), "notes.bin");
    EXPECT_EQ(loose->GetSize(), 3u);
    EXPECT_TRUE(InSoundList(*theme, loose));
    EXPECT_EQ(files.GetFile("notes.bin"), loose);

    CMemoryFile* image = files.ImportFile(0, wxString::FromUTF8(picture), true);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(theme->GetImageFile(0), image);
    EXPECT_EQ(image->GetName(), "photo.png");
    // One entry for each of the two imports.
    EXPECT_EQ(Log(), (EventLog{"modified", "modified"}))
        << "the target property is announced by the caller, not by the manager";
}

TEST_F(FileManagerTest, AnEmptyPathAsksTheUser)
{
    const auto theme = MakeTheme();
    FileManager& files = *theme->GetFileManager();
    // No path has been chosen in the test's user interface yet, which counts as a cancelled
    // question. The filter in the log is the one that MakeTheme set for sounds.
    EXPECT_EQ(files.ImportFile(1, "", true), nullptr);
    EXPECT_EQ(Log(), (EventLog{"ask Sounds|*.mp3"})) << "cancelled: nothing shown, nothing modified";

    m_ui->m_chosenPath = wxString::FromUTF8(
        Write("Ring.mp3", CMemoryFile("r", reinterpret_cast<const unsigned char*>("ring"), 4)));
    const CMemoryFile* sound = files.ImportFile(1, "", false);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(theme->GetSoundFile(1), sound);
    // Only the "modified" entries are counted, as the log still holds the question of the first
    // call.
    EXPECT_EQ(Lines(Log(), "modified").size(), 1u);
}

TEST_F(FileManagerTest, FailuresAreReportedAndLeaveThePropertyAlone)
{
    const auto theme = MakeTheme();
    FileManager& files = *theme->GetFileManager();
    // Property 1 starts out with a sound, so a failed import that cleared or replaced it would be
    // noticed at the end.
    const CMemoryFile* held = theme->ImportSoundFile(new CMemoryFile("old.mp3", nullptr, 0));
    theme->SetSoundFile(1, held);
    // The Write calls run while this table is built, so the files exist before the first import.
    // The third case looks in a subfolder that does not exist, and the message must name that
    // folder, not the one above it.
    const struct
    {
        int index;
        std::string path;
        std::string message;
    } cases[] = {
        // A file that is not there is named, with the folder it was looked for in.
        {1, m_dir / "missing.mp3",
         "error Vellumo could not open 'missing.mp3'. There is no such file in " + m_dir.Path() + "."},
        {1, Write("empty.mp3", CMemoryFile()),
         "error Vellumo could not open 'empty.mp3'. The file is empty."},
        {-1, m_dir / "gone/missing.bin",
         "error Vellumo could not open 'missing.bin'. There is no such file in " + m_dir / "gone" + "."},
        {0, Write("text.png", CMemoryFile("t", reinterpret_cast<const unsigned char*>("text"), 4)),
         "error Vellumo could not import 'text.png'.\nIs this really a valid image file?"},
    };
    for (const auto& c : cases)
    {
        // Cleared for each case, so that the comparison below proves the error to be the only
        // event.
        Log().clear();
        EXPECT_EQ(files.ImportFile(c.index, wxString::FromUTF8(c.path), true), nullptr) << c.path;
        EXPECT_EQ(Log(), (EventLog{c.message})) << "nothing modified, nothing uploaded";
    }
    EXPECT_EQ(theme->GetSoundFile(1), held);
    EXPECT_EQ(theme->GetImageFile(0), nullptr);
    // Still just the old sound: the failed imports left no file behind in the list.
    EXPECT_EQ(theme->GetFormatFile()->GetSoundList().size(), 1u);
}

TEST_F(FileManagerTest, ASoundReplacesEverySoundOfItsNameInAnyCase)
{
    const auto theme = MakeTheme();
    FileManager& files = *theme->GetFileManager();
    CMemoryFile* old = theme->ImportSoundFile(new CMemoryFile("RING.MP3", nullptr, 0));
    CMemoryFile* other = theme->ImportSoundFile(new CMemoryFile("alarm.mp3", nullptr, 0));
    // Properties 2 and 3 share the sound whose name differs from the new one only in case, while
    // property 1, the target, holds an unrelated one. This separates replacement by name from
    // replacement of the target's own sound.
    theme->SetSoundFile(2, old);
    theme->SetSoundFile(3, old);
    theme->SetSoundFile(1, other);

    CMemoryFile* ring = theme->ImportSoundFile(new CMemoryFile("Ring.mp3", nullptr, 0));
    EXPECT_EQ(files.ImportSound(ring, 1, true), ring);
    for (int i : {1, 2, 3})
        EXPECT_EQ(theme->GetSoundFile(i), ring) << i;
    // Properties 2 and 3 are announced because they changed as a side effect. The target, 1, is
    // missing from the log, since announcing it is left to the caller.
    EXPECT_EQ(Log(), (EventLog{"upload Ring.mp3", "changed 2", "changed 3"}));
    EXPECT_FALSE(InSoundList(*theme, old)) << "nothing refers to it any more";
    EXPECT_FALSE(InSoundList(*theme, other)) << "the property's own old sound goes too";
    EXPECT_EQ(files.ImportSound(nullptr, 1, true), nullptr);
    EXPECT_EQ(theme->GetSoundFile(1), ring);
}

namespace
{
// A kept element with one attribute.
std::unique_ptr<VL::XmlElement> Kept(const char* tag, const char* name, const char* value)
{
    // The attribute list alternates names and values and ends with a null pointer.
    const char* attributes[] = {name, value, nullptr};
    return std::make_unique<VL::XmlElement>(tag, attributes);
}

// A kept element that names the file only in a grandchild, as a kept patch of a skin does.
VL::XmlElement* DeeplyKept(const char* attribute, const char* file)
{
    // The two outer elements carry nothing but an id, so a match can only come from a search that
    // goes down two levels.
    auto skin = Kept("skin", "id", "s1");
    auto item = Kept("item", "id", "i1");
    item->AddChild(Kept("patch", attribute, file));
    skin->AddChild(std::move(item));
    // release hands the element over as a raw pointer, the form the table of cases holds; the
    // caller then has to see to its ownership.
    return skin.release();
}
} // namespace

TEST_F(FileManagerTest, KeptElementsReferToFilesAtAnyDepthByTheFormatsAttribute)
{
    // The extension decides which attribute names a file: Source for thm and file for utz, while
    // for tsk neither counts. The name is compared with its case, so PIC.png does not refer to
    // pic.png, unlike the replacement of sounds by name.
    const struct
    {
        const char* extension;
        VL::XmlElement* element;
        bool referenced;
    } cases[] = {
        {"thm", Kept("Image", "Source", "pic.png").release(), true},
        {"thm", DeeplyKept("Source", "pic.png"), true},
        {"thm", DeeplyKept("file", "pic.png"), false},
        {"utz", Kept("wallpaper", "file", "pic.png").release(), true},
        {"utz", DeeplyKept("file", "pic.png"), true},
        {"utz", DeeplyKept("file", "PIC.png"), false},
        {"utz", DeeplyKept("Source", "pic.png"), false},
        {"tsk", Kept("Image", "Source", "pic.png").release(), false},
        {"tsk", DeeplyKept("file", "pic.png"), false},
    };
    for (const auto& c : cases)
    {
        ThemeBuilder builder;
        builder.m_setup.m_extension = c.extension;
        const auto theme = builder.Build();
        const CImageFile* image = AddPng(*theme, "pic.png");
        // Each element goes into a theme of its own, so a reference from one case cannot affect
        // the next.
        theme->ReplaceUnmappedElements({c.element});
        EXPECT_EQ(theme->GetFileManager()->IsFileReferenced(image), c.referenced) << c.extension;
    }
}

TEST_F(FileManagerTest, PropertiesReferToFilesByIdentity)
{
    const auto theme = MakeTheme();
    const CImageFile* image = AddPng(*theme, "pic.png");
    // A second image of the same name is kept beside the first, which leaves identity as the only
    // way to tell them apart.
    const CImageFile* twin = AddPng(*theme, "pic.png");
    const CMemoryFile* sound = theme->ImportSoundFile(new CMemoryFile("ring.mp3", nullptr, 0));
    FileManager& files = *theme->GetFileManager();
    EXPECT_FALSE(files.IsFileReferenced(image));
    theme->SetImageFile(4, image, false);
    theme->SetSoundFile(3, sound);
    EXPECT_TRUE(files.IsFileReferenced(image));
    EXPECT_FALSE(files.IsFileReferenced(twin)) << "the same name is not the same file";
    EXPECT_TRUE(files.IsFileReferenced(sound));

    files.RemoveFile(twin);
    files.RemoveFile(nullptr);
    // This file has the name of a sound in the theme but belongs to no list. Removal by name would
    // take the real sound away.
    CMemoryFile stranger("ring.mp3", nullptr, 0);
    files.RemoveFile(&stranger);
    EXPECT_EQ(theme->GetFormatFile()->GetImageList().size(), 1u);
    EXPECT_EQ(theme->GetFormatFile()->GetSoundList().size(), 1u) << "a file in neither list is left alone";
}

TEST_F(FileManagerTest, ACancelledImportReturnsNothingAndLeavesTheDocumentUnmodified)
{
    const auto theme = MakeTheme();
    // 20 x 10 does not match the wallpaper's 16 x 16, so the crop question comes up, and here it
    // is answered by cancelling.
    const std::string picture = Write("photo.png", Png("photo.png", 20, 10));
    EXPECT_EQ(theme->GetFileManager()->ImportFile(4, wxString::FromUTF8(picture), true), nullptr);
    EXPECT_EQ(Log(), (EventLog{"crop"}));
    EXPECT_EQ(theme->GetImageFile(4), nullptr);
    EXPECT_TRUE(theme->GetFormatFile()->GetImageList().empty());
}

TEST_F(FileManagerTest, GenericFilesAndSoundsFromMemory)
{
    const auto theme = MakeTheme();
    FileManager& files = *theme->GetFileManager();
    CMemoryFile* received =
        files.ImportSoundFile(std::make_unique<CMemoryFile>("Tone.aac", nullptr, 0), 2, true);
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(theme->GetSoundFile(2), received);
    EXPECT_TRUE(InSoundList(*theme, received));
    EXPECT_EQ(files.ImportSoundFile(nullptr, 2, true), nullptr);
    // The upload is the only event: this way in reports neither a modification nor a change of
    // property 2, and the null file adds nothing.
    EXPECT_EQ(Log(), (EventLog{"upload Tone.aac"}));
}

namespace
{
// A format with a bitmap list, as ".utz" themes have for their multi-bitmap bitmaps.
class CBitmapListFormat : public CTestThemeFile, public CMbmFileLists
{
public:
    CImageFile* ImportBmpFile(const CMemoryFile& file, const wxSize&) override
    {
        // The image joins the list only after it has loaded, so a failed import leaves the list as
        // it was. The list owns the image and the caller gets a plain pointer, which stays valid
        // as the vector grows because the vector holds unique_ptrs.
        auto image = std::make_unique<CImageFile>();
        if (!image->Load(file, wxDefaultSize, 0))
            return nullptr;
        m_bitmaps.push_back(std::move(image));
        return m_bitmaps.back().get();
    }
    CMemoryFile* ImportMbmFile(const wxString&, const unsigned char*, unsigned long) override
    {
        return nullptr;
    }
    void RemoveBmpFile(const CImageFile* file) override
    {
        // Finds the bitmap by identity and destroys it, so pointers to it must not be used
        // afterwards.
        m_bitmaps.erase(std::remove_if(m_bitmaps.begin(), m_bitmaps.end(),
                                       [file](const auto& held) { return held.get() == file; }),
                        m_bitmaps.end());
    }
    void RemoveMbmFile(const CMemoryFile*) override {}

    std::vector<std::unique_ptr<CImageFile>> m_bitmaps;
};
} // namespace

TEST_F(FileManagerTest, BitmapsOfMultiBitmapPropertiesGoToTheBitmapList)
{
    ThemeBuilder builder;
    builder.Add<P::CMbmbmp>(CTheme::TYPE_MBM_BMP).m_size = wxSize(8, 8);
    builder.m_setup.m_bmpFilter = "Bitmaps|*.bmp";
    builder.m_setup.m_pThemeFile = std::make_unique<CBitmapListFormat>();
    const auto theme = builder.Build();
    // The cast holds because the format was put into the setup just above, before Build.
    auto& format = static_cast<CBitmapListFormat&>(*theme->GetFormatFile());
    FileManager& files = *theme->GetFileManager();
    wxImage picture(8, 8);
    picture.SaveFile(wxString::FromUTF8(m_dir / "first.bmp"), wxBITMAP_TYPE_BMP);
    picture.SaveFile(wxString::FromUTF8(m_dir / "second.bmp"), wxBITMAP_TYPE_BMP);

    const CMemoryFile* first = files.ImportFile(0, wxString::FromUTF8(m_dir / "first.bmp"), false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(theme->GetBmpFile(0), first);
    // The import into the same property removes the previous bitmap, so first must not be
    // dereferenced from here on.
    const CMemoryFile* second = files.ImportFile(0, wxString::FromUTF8(m_dir / "second.bmp"), true);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(theme->GetBmpFile(0), second);
    ASSERT_EQ(format.m_bitmaps.size(), 1u) << "the previous bitmap is removed";
    // The bitmap went to the format's own list and not to the list of ordinary images as well.
    EXPECT_TRUE(format.GetImageList().empty());

    Log().clear();
    const std::string text =
        Write("text.bmp", CMemoryFile("t", reinterpret_cast<const unsigned char*>("text"), 4));
    EXPECT_EQ(files.ImportFile(0, wxString::FromUTF8(text), false), nullptr);
    EXPECT_EQ(Log(), (EventLog{"error Vellumo could not import 'text.bmp'.\nIs this really a valid file?"}));
    EXPECT_EQ(theme->GetBmpFile(0), second);
    // An empty choice again stands for cancelling. Only the last entry is compared below, as the
    // log still holds the error from before.
    m_ui->m_chosenPath.clear();
    EXPECT_EQ(files.ImportFile(0, "", false), nullptr);
    EXPECT_EQ(Log().back(), "ask Bitmaps|*.bmp");
}
