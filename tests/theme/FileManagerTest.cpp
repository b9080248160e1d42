// The file manager: files brought in by path, stream and memory, sounds that share a name, the lookup of
// files by name and whether a file is still in use.
#include "theme/FileManager.h"
#include "ImportTestSupport.h"
#include "foundation/XmlElement.h"
#include "support/TempDir.h"

namespace
{
using P = CTheme::CProperty;

class FileManagerTest : public ImportTest
{
protected:
    // A theme with an image property (0, 16 x 16), sound properties (1, 2, 3) and a wallpaper (4).
    std::unique_ptr<CTheme> MakeTheme()
    {
        ThemeBuilder builder;
        builder.Add<P::CImage>(CTheme::TYPE_IMAGE).m_size = wxSize(16, 16);
        builder.Add<P::CSound>(CTheme::TYPE_SOUND);
        builder.Add<P::CSound>(CTheme::TYPE_SOUND);
        builder.Add<P::CSound>(CTheme::TYPE_SOUND);
        builder.Add<P::CWallpaper>(CTheme::TYPE_WALLPAPER).m_size = wxSize(16, 16);
        builder.m_setup.m_soundFilter = "Sounds|*.mp3";
        return builder.Build();
    }

    // Writes the file into the test's folder and answers its path.
    std::string Write(const std::string& name, const CMemoryFile& content)
    {
        WriteFileBytes(m_dir / name,
                       std::string(reinterpret_cast<const char*>(content.GetData()), content.GetSize()));
        return m_dir / name;
    }

    TempDir m_dir;
};

bool InSoundList(CTheme& theme, const CMemoryFile* file)
{
    const auto& sounds = theme.GetFormatFile()->GetSoundList();
    return std::find(sounds.begin(), sounds.end(), file) != sounds.end();
}
} // namespace

TEST_F(FileManagerTest, GetFileComparesNamesExactlyAndPrefersImages)
{
    const auto theme = MakeTheme();
    const CImageFile* upper = AddPng(*theme, "A.png");
    const CMemoryFile* sound = theme->ImportSoundFile(new CMemoryFile("same.png", nullptr, 0));
    const CImageFile* image = AddPng(*theme, "same.png");
    FileManager& files = *theme->GetFileManager();

    EXPECT_EQ(files.GetFile("a.png"), nullptr);
    EXPECT_EQ(files.GetFile("A.png"), upper);
    EXPECT_EQ(files.GetFile("same.png"), image);
    theme->RemoveImageFile(image);
    EXPECT_EQ(files.GetFile("same.png"), sound);
    EXPECT_EQ(files.GetFile(""), nullptr);
}

TEST_F(FileManagerTest, ImportsAPathAsAFileOfNoPropertyOrIntoAProperty)
{
    const auto theme = MakeTheme();
    FileManager& files = *theme->GetFileManager();
    const std::string generic =
        Write("notes.bin", CMemoryFile("x", reinterpret_cast<const unsigned char*>("abc"), 3));
    const std::string picture = Write("photo.png", Png("photo.png", 16, 16));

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
    EXPECT_EQ(Log(), (EventLog{"modified", "modified"}))
        << "the target property is announced by the caller, not by the manager";
}

TEST_F(FileManagerTest, AnEmptyPathAsksTheUser)
{
    const auto theme = MakeTheme();
    FileManager& files = *theme->GetFileManager();
    EXPECT_EQ(files.ImportFile(1, "", true), nullptr);
    EXPECT_EQ(Log(), (EventLog{"ask Sounds|*.mp3"})) << "cancelled: nothing shown, nothing modified";

    m_ui->m_chosenPath = wxString::FromUTF8(
        Write("Ring.mp3", CMemoryFile("r", reinterpret_cast<const unsigned char*>("ring"), 4)));
    const CMemoryFile* sound = files.ImportFile(1, "", false);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(theme->GetSoundFile(1), sound);
    EXPECT_EQ(Lines(Log(), "modified").size(), 1u);
}

TEST_F(FileManagerTest, FailuresAreReportedAndLeaveThePropertyAlone)
{
    const auto theme = MakeTheme();
    FileManager& files = *theme->GetFileManager();
    const CMemoryFile* held = theme->ImportSoundFile(new CMemoryFile("old.mp3", nullptr, 0));
    theme->SetSoundFile(1, held);
    const struct
    {
        int index;
        std::string path;
        std::string message;
    } cases[] = {
        {1, m_dir / "missing.mp3",
         "error Vellumo could not open 'missing.mp3'. A generic error occurred on the last read call."},
        {1, Write("empty.mp3", CMemoryFile()),
         "error Vellumo could not open 'empty.mp3'. The file is empty."},
        {-1, m_dir / "missing.bin",
         "error Vellumo could not open 'missing.bin'. A generic error occurred on the last read call."},
        {0, Write("text.png", CMemoryFile("t", reinterpret_cast<const unsigned char*>("text"), 4)),
         "error Vellumo could not import 'text.png'.\nIs this really a valid image file?"},
    };
    for (const auto& c : cases)
    {
        Log().clear();
        EXPECT_EQ(files.ImportFile(c.index, wxString::FromUTF8(c.path), true), nullptr) << c.path;
        EXPECT_EQ(Log(), (EventLog{c.message})) << "nothing modified, nothing uploaded";
    }
    EXPECT_EQ(theme->GetSoundFile(1), held);
    EXPECT_EQ(theme->GetImageFile(0), nullptr);
    EXPECT_EQ(theme->GetFormatFile()->GetSoundList().size(), 1u);
}

TEST_F(FileManagerTest, ASoundReplacesEverySoundOfItsNameInAnyCase)
{
    const auto theme = MakeTheme();
    FileManager& files = *theme->GetFileManager();
    CMemoryFile* old = theme->ImportSoundFile(new CMemoryFile("RING.MP3", nullptr, 0));
    CMemoryFile* other = theme->ImportSoundFile(new CMemoryFile("alarm.mp3", nullptr, 0));
    theme->SetSoundFile(2, old);
    theme->SetSoundFile(3, old);
    theme->SetSoundFile(1, other);

    CMemoryFile* ring = theme->ImportSoundFile(new CMemoryFile("Ring.mp3", nullptr, 0));
    EXPECT_EQ(files.ImportSound(ring, 1, true), ring);
    for (int i : {1, 2, 3})
        EXPECT_EQ(theme->GetSoundFile(i), ring) << i;
    EXPECT_EQ(Log(), (EventLog{"upload Ring.mp3", "changed 2", "changed 3"}));
    EXPECT_FALSE(InSoundList(*theme, old)) << "nothing refers to it any more";
    EXPECT_FALSE(InSoundList(*theme, other)) << "the property's own old sound goes too";
    EXPECT_EQ(files.ImportSound(nullptr, 1, true), nullptr);
    EXPECT_EQ(theme->GetSoundFile(1), ring);
}
