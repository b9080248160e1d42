/*
 * Plays sounds' bytes out to real files in a temporary home and checks what is left on disk after
 * each step. Write creates or tightens the folder, stores the sound under a numbered name and
 * drops the file of the playback before; Clear then removes the last file, and the folder too if
 * nothing else is in it. The tests look at the disk itself as well as at the paths the object
 * reports.
 */
#include "widgets/SoundTempFiles.h"
#include "support/MemoryFiles.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/filename.h>

#include <sys/stat.h>

namespace
{
// Masks off the file type bits, so that the result compares directly with an octal mode. A failed
// stat gives -1, which no real mode can equal.
int FolderMode(const wxString& folder)
{
    struct stat info;
    return stat(folder.utf8_str(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}
} // namespace

TEST(SoundTempFiles, EachPlaybackWritesTheNextNumberedFileAndRemovesTheOneBefore)
{
    TempDir home;
    const wxString folder = wxString::FromUTF8(home / ".vellumo");
    CSoundTempFiles files(folder);
    const CMemoryFile ring = MakeMemoryFile("ring.mp3", "ID3 ring");

    ASSERT_TRUE(files.Write(ring));
    EXPECT_EQ(files.GetCurrent(), folder + "/2ring.mp3");
    EXPECT_TRUE(wxFileName(files.GetCurrent()).IsAbsolute());
    EXPECT_EQ(ReadFileBytes((home / ".vellumo/2ring.mp3")), "ID3 ring");
    EXPECT_EQ(FolderMode(folder), 0700);

    // The same sound again gets a new name: the number goes from 2 to 4, so the new file never
    // overwrites the one before, which is then deleted.
    ASSERT_TRUE(files.Write(ring));
    EXPECT_EQ(files.GetCurrent(), folder + "/4ring.mp3");
    EXPECT_EQ(files.GetPrevious(), folder + "/2ring.mp3");
    EXPECT_FALSE(wxFileName::FileExists(folder + "/2ring.mp3"));
    EXPECT_TRUE(wxFileName::FileExists(folder + "/4ring.mp3"));

    files.Clear();
    EXPECT_FALSE(wxFileName::FileExists(folder + "/4ring.mp3"));
    EXPECT_FALSE(wxFileName::DirExists(folder));
}

TEST(SoundTempFiles, NamesAreMadeSafeAndStayInTheFolder)
{
    struct Case
    {
        const char* name;
        const char* file;
    };
    // Directories are cut from the name and the number goes in front of what remains. Where
    // nothing usable remains, as with ".." or an empty name, "sound" stands in for it.
    const Case cases[] = {
        {"../../escape.mp3", "2escape.mp3"},
        {"sounds/inner/tone.wav", "2tone.wav"},
        {"..", "2sound"},
        {"", "2sound"},
    };
    for (const Case& c : cases)
    {
        TempDir home;
        const wxString folder = wxString::FromUTF8(home / ".vellumo");
        CSoundTempFiles files(folder);
        ASSERT_TRUE(files.Write(MakeMemoryFile(wxString::FromUTF8(c.name), "x"))) << c.name;
        EXPECT_EQ(files.GetCurrent(), folder + "/" + c.file) << c.name;
        EXPECT_TRUE(wxFileName::FileExists(files.GetCurrent())) << c.name;
        EXPECT_FALSE(wxFileName::FileExists(wxString::FromUTF8(home / "escape.mp3")));
        files.Clear();
    }
}

TEST(SoundTempFiles, FolderWithOtherFilesStaysAndAnUnwritableFolderPlaysNothing)
{
    TempDir home;
    const wxString folder = wxString::FromUTF8(home / ".vellumo");
    CSoundTempFiles files(folder);
    ASSERT_TRUE(files.Write(MakeMemoryFile("beep.wav", "RIFF")));
    // A file the object did not write must survive Clear, and with it the folder that holds it.
    WriteFileBytes(home / ".vellumo/other", "kept");
    files.Clear();
    EXPECT_FALSE(wxFileName::FileExists(files.GetCurrent()));
    EXPECT_EQ(ReadFileBytes(home / ".vellumo/other"), "kept");

    // A plain file where the folder should be: nothing can be written, and nothing is left over.
    TempDir blocked;
    WriteFileBytes(blocked / ".vellumo", "not a folder");
    CSoundTempFiles refused(wxString::FromUTF8(blocked / ".vellumo"));
    EXPECT_FALSE(refused.Write(MakeMemoryFile("beep.wav", "RIFF")));
    EXPECT_EQ(ReadFileBytes(blocked / ".vellumo"), "not a folder");
}

TEST(SoundTempFiles, AFolderOthersCouldReadBecomesPrivateBeforeASoundIsWritten)
{
    TempDir home;
    const wxString folder = wxString::FromUTF8(home / ".vellumo");
    // The folder exists before the object does, so Write has to change the mode of a folder it did
    // not create.
    ASSERT_TRUE(wxFileName::Mkdir(folder, 0755));
    WriteFileBytes(home / ".vellumo/other", "kept");
    CSoundTempFiles files(folder);
    ASSERT_TRUE(files.Write(MakeMemoryFile("beep.wav", "RIFF")));
    EXPECT_EQ(FolderMode(folder), 0700);
}
