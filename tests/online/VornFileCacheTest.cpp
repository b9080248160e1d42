/*
 * Checks a cache that keeps downloaded files in one folder, each under a name taken from its
 * address. An address is first cut down to a file name, the name is checked before the disk is
 * touched, and storing, finding, reading and removing then use that name, so two addresses with
 * one last segment meet in one entry. The tests work on temporary folders and look at the disk
 * itself as well as at the cache's answers. A refused name, an empty entry and an unreadable one
 * all come back as a plain miss.
 */
#include "online/VornFileCache.h"

#include "foundation/MemoryFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/filename.h>

#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The name "x" does not matter: a file read back from the cache is named from its address.
CMemoryFile Bytes(const std::string& text)
{
    return CMemoryFile(wxS("x"), reinterpret_cast<const unsigned char*>(text.data()),
                       static_cast<unsigned long>(text.size()));
}

// GetFile hands over the file it returns, so it is held here to be freed. A miss is null and
// becomes "<miss>", which no test stores as content.
std::string Read(CVornFileCache& cache, const wxString& url)
{
    const std::unique_ptr<CMemoryFile> file(cache.GetFile(url));
    return file ? std::string(reinterpret_cast<const char*>(file->GetData()), file->GetSize()) : "<miss>";
}

TEST(VornFileCache, NamesAddressesByTheirLastSegment)
{
    // With "download?f=", the name comes from the decoded parameter: "IMG%2Fsunset.jpg%3Fv%3D2" is
    // "IMG/sunset.jpg?v=2", whose part after the slash and before the "?" is "sunset.jpg".
    // "Download" with a capital is an ordinary last segment, and a parameter without a folder
    // gives no name. A slash inside a query does not count, so "b?x=/y" gives "b".
    const struct
    {
        const char* url;
        const char* name;
    } cases[] = {
        {"https://svc.test/thumbs/ab12.png?size=96", "ab12.png"},
        {"https://svc.test/thumbs/ab12.png?size=128", "ab12.png"},
        {"https://svc.test/other/ab12.png", "ab12.png"},
        {"https://svc.test/files/download?f=IMG%2Fsunset.jpg%3Fv%3D2", "sunset.jpg"},
        {"https://svc.test/files/download?f=IMG%2Fsunset.jpg", "sunset.jpg"},
        {"https://svc.test/files/Download?f=IMG%2Fsunset.jpg", "Download"},
        {"https://svc.test/files/download?f=sunset.jpg", ""},
        {"https://svc.test/thumbs/", ""},
        {"ab12.png", "ab12.png"},
        {"https://svc.test/a/b?x=/y", "b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CVornFileCache::GetFilename(wxString::FromUTF8(c.url)), wxString::FromUTF8(c.name)) << c.url;
}

TEST(VornFileCache, NamesThatCouldLeaveTheFolderAreNeverUsed)
{
    // Two dots in a row are refused even in "a..b", which names no parent folder.
    for (const std::string name : {"", ".", "..", "a..b", "a\\b", "..%2F..%2Fetc", "a/b"})
        EXPECT_FALSE(CVornFileCache::IsSafeFilename(wxString::FromUTF8(name))) << name;
    // One character more than 255, the longest name common file systems take.
    EXPECT_FALSE(CVornFileCache::IsSafeFilename(wxString(wxS('n'), 256)));
    // System calls stop at a zero character, so this name would open the file "a" instead.
    EXPECT_FALSE(CVornFileCache::IsSafeFilename(wxString(wxS("a")) + wxUniChar(0) + wxS("b")));
    EXPECT_TRUE(CVornFileCache::IsSafeFilename(wxS("ab12.png")));

    TempDir dir;
    CVornFileCache cache(dir / "cache");
    const CMemoryFile bytes = Bytes("escaped");
    // The first address decodes to "IMG/..\..\evil?x": the separators show up only after decoding,
    // so the decoded name is the one to check.
    for (const char* url : {"https://svc.test/files/download?f=IMG%2F..%5C..%5Cevil%3Fx",
                            "https://svc.test/files/download?f=IMG%2F..", "https://svc.test/a/..\\evil.png",
                            "https://svc.test/thumbs/"})
    {
        cache.CacheFile(wxString::FromUTF8(url), &bytes);
        EXPECT_FALSE(cache.IsFileCached(wxString::FromUTF8(url))) << url;
        EXPECT_EQ(Read(cache, wxString::FromUTF8(url)), "<miss>") << url;
    }
    // The command gives 0 only if the cache folder holds nothing, hidden files included, and no
    // "evil.png" lies beside it.
    EXPECT_EQ(RunTool("test -z \"$(ls -A '" + dir.Path() + "/cache')\" && test ! -e '" + dir.Path() +
                      "/evil.png'"),
              0);
}

TEST(VornFileCache, ShownNamesHaveTheirEscapesDecodedOnceAndStaySafe)
{
    // A name is decoded only if the result is still a usable file name; otherwise it is shown with
    // its escapes. A second pass would turn "100%2525.png" into "100%.png" instead of
    // "100%25.png".
    const struct
    {
        const char* name;
        const char* shown;
    } cases[] = {
        {"Picture%2004.png", "Picture 04.png"},
        {"100%2525.png", "100%25.png"}, // once: an escaped "%" stays a "%"
        {"Zo%C3%AB%20%c3%a9t%C3%A9.png", "Zo\xC3\xAB \xC3\xA9t\xC3\xA9.png"},
        {"50%.png", "50%.png"}, // a "%" that escapes nothing stands
        {"a%2.png", "a%2.png"},
        {"end%2", "end%2"},
        {"ab12.png", "ab12.png"},
        {"..%2F..%2Fevil.png", "..%2F..%2Fevil.png"}, // would leave the folder: shown as it stands
        {"a%2Fb.png", "a%2Fb.png"},
        {"a%5Cb.png", "a%5Cb.png"},
        {"a%00b.png", "a%00b.png"},
        {"bad%FF.png", "bad%FF.png"}, // not UTF-8 once decoded
        {"%2E%2E", "%2E%2E"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CVornFileCache::GetShownName(wxString::FromUTF8(c.name)), wxString::FromUTF8(c.shown))
            << c.name;
}

TEST(VornFileCache, ACachedFileIsNamedWithTheShownName)
{
    TempDir dir;
    CVornFileCache cache(dir / "cache");
    const CMemoryFile bytes = Bytes("picture");
    const wxString url = wxS("https://svc.test/files/Picture%2004.png");
    cache.CacheFile(url, &bytes);
    // The disk keeps the escaped name; only the file handed out carries the decoded one.
    EXPECT_TRUE(wxFileName::FileExists(wxString::FromUTF8(dir / "cache/Picture%2004.png")));
    const std::unique_ptr<CMemoryFile> file(cache.GetFile(url));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->GetName(), "Picture 04.png");
}

// The toolkit's decoder makes "#" and a character past U+10FFFF of the bytes 23 F4 B1 98 9F: no file name.
TEST(VornFileCache, NamesThatNoEncodingCanHoldAreNeverUsed)
{
    const wxString url = wxS("https://svc.test/thumbs/") + wxString::FromUTF8("\x23\xF4\xB1\x98\x9F");
    EXPECT_FALSE(CVornFileCache::IsSafeFilename(CVornFileCache::GetFilename(url)));
    // Half of a surrogate pair has no UTF-8 form, so no file could be given this name.
    EXPECT_FALSE(CVornFileCache::IsSafeFilename(wxString(wxS("a")) + wxUniChar(0xD800) + wxS(".png")));

    TempDir dir;
    CVornFileCache cache(dir / "cache");
    const CMemoryFile bytes = Bytes("kept");
    cache.CacheFile(url, &bytes);
    EXPECT_FALSE(cache.IsFileCached(url));
    EXPECT_EQ(Read(cache, url), "<miss>");
}

TEST(VornFileCache, KeepsEntriesInAPrivateFolderAndReplacesThemWhole)
{
    TempDir dir;
    // Neither "local" nor the folder in it exists yet, so the cache has to make both.
    const std::string folder = dir / "local/Resource Cache";
    CVornFileCache cache(folder);
    struct stat info;
    ASSERT_EQ(::stat(folder.c_str(), &info), 0);
    // The mask leaves the permission bits: the owner may do everything, group and others nothing.
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    const wxString first = wxS("https://svc.test/t/pic.png?s=1");
    const wxString second = wxS("https://svc.test/other/pic.png?s=2");
    EXPECT_FALSE(cache.IsFileCached(first));
    EXPECT_EQ(Read(cache, first), "<miss>");
    // The longer content goes first: writing "short" over it without dropping the rest would leave
    // "shortirst, longer picture".
    const CMemoryFile longer = Bytes("the first, longer picture");
    cache.CacheFile(first, &longer);
    EXPECT_TRUE(cache.IsFileCached(second)) << "addresses with one last segment share one entry";
    EXPECT_EQ(Read(cache, second), "the first, longer picture");
    const CMemoryFile shorter = Bytes("short");
    cache.CacheFile(second, &shorter);
    EXPECT_EQ(ReadFileBytes(folder + "/pic.png"), "short");
    const std::unique_ptr<CMemoryFile> file(cache.GetFile(first));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->GetName(), wxS("pic.png"));
}

// An entry its reader could not use is removed, so that the next request asks the service again; writing an
// entry leaves nothing beside it (it is written beside and renamed over).
TEST(VornFileCache, ARemovedEntryIsAMissAndWritingLeavesNoOtherFile)
{
    TempDir dir;
    CVornFileCache cache(dir.Path());
    const CMemoryFile first = Bytes("first"), second = Bytes("second");
    cache.CacheFile(wxS("a.png"), &first);
    cache.CacheFile(wxS("a.png"), &second);
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        files.push_back(entry.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>{"a.png"});

    // Removal cuts the address to its last segment as storing does, so this one hits the entry
    // stored as "a.png".
    cache.RemoveFile(wxS("https://svc.test/x/a.png?v=2"));
    EXPECT_FALSE(cache.IsFileCached(wxS("a.png")));
    EXPECT_EQ(Read(cache, wxS("a.png")), "<miss>");
    // Removing an entry that is gone, or an address that gives no name, does nothing. The folder
    // itself must still be there, as is_empty throws for a missing path.
    cache.RemoveFile(wxS("a.png"));
    cache.RemoveFile(wxS("https://svc.test/x/"));
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

TEST(VornFileCache, AnEmptyOrUnreadableEntryIsAMissAndIsRemoved)
{
    TempDir dir;
    CVornFileCache cache(dir.Path());
    WriteFileBytes(dir / "empty.png", "");
    EXPECT_EQ(Read(cache, wxS("https://svc.test/empty.png")), "<miss>");
    EXPECT_FALSE(cache.IsFileCached(wxS("empty.png")));

    ::mkdir((dir / "folder.png").c_str(), 0700);
    // Only the miss is checked for a folder in an entry's place, not that it is removed.
    EXPECT_EQ(Read(cache, wxS("folder.png")), "<miss>");

    // Root reads a file whatever its mode, so the locked entry would be no miss there.
    if (::geteuid() != 0)
    {
        WriteFileBytes(dir / "locked.png", "bytes");
        ::chmod((dir / "locked.png").c_str(), 0);
        EXPECT_EQ(Read(cache, wxS("locked.png")), "<miss>");
        EXPECT_FALSE(cache.IsFileCached(wxS("locked.png")));
    }

    const CMemoryFile nothing;
    // Storing an empty file over an entry drops the entry instead of keeping the old bytes.
    WriteFileBytes(dir / "gone.png", "old");
    cache.CacheFile(wxS("gone.png"), &nothing);
    EXPECT_FALSE(cache.IsFileCached(wxS("gone.png")));
}
} // namespace
