// The reader of the phone's folder listings: which entries become folder and file names, and what an
// unreadable listing gives.
#include "phone/FolderListing.h"

#include "PhoneTestSupport.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>

#include <string>
#include <vector>

namespace
{
// Writes by size and not up to a terminator, so listings with zero bytes reach the reader whole
// and an empty string gives an empty stream.
bool Load(XMLParser& reader, const std::string& xml)
{
    wxMemoryOutputStream stream;
    stream.Write(xml.data(), xml.size());
    return reader.LoadXmlStream(stream);
}

struct Read
{
    bool loaded;
    std::vector<std::string> folders;
    std::vector<std::string> files;
};

// Uses a new reader for each listing, so no names carry over, and asks for the names whatever the
// load returned; the caller has to check the loaded flag.
Read ReadListing(const std::string& xml)
{
    XMLParser reader;
    wxArrayString folders;
    wxArrayString files;
    const bool loaded = Load(reader, xml);
    reader.GetFolderFileNames(folders, files);
    return {loaded, Utf8Names(folders), Utf8Names(files)};
}
} // namespace

TEST(FolderListing, EntriesBecomeFolderAndFileNamesInListingOrder)
{
    struct Case
    {
        const char* what;
        std::string xml;
        std::vector<std::string> folders;
        std::vector<std::string> files;
    };
    // Entries are dropped one by one without failing the listing: a missing or empty name, the
    // name "Nothing", "." and "..", and names with a slash or backslash in them. Folders and files
    // each keep their own order, so Music comes before Video although a file stands between them.
    // Inner and in.png lie below Top, not below the root, and are left out.
    const Case cases[] = {
        {"a phone's listing",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE folder-listing SYSTEM \"obex-folder-listing.dtd\">\n"
         "<folder-listing version=\"1.0\"><parent-folder/><folder name=\"Pictures\"/>"
         "<file name=\"a.jpg\" size=\"1234\" modified=\"20261214T101500Z\"/></folder-listing>",
         {"Pictures"},
         {"a.jpg"}},
        {"element names in any case",
         "<folder-listing><FOLDER name=\"Music\"/><File name=\"b.png\"/><Folder name=\"Video\"/></folder-listing>",
         {"Music", "Video"},
         {"b.png"}},
        {"entries without a usable name",
         "<l><file name=\"Nothing\"/><file/><file size=\"3\"/><folder name=\"\"/><file name=\"ok.gif\"/></l>",
         {},
         {"ok.gif"}},
        {"only the root's children",
         "<l><folder name=\"Top\"><folder name=\"Inner\"/><file name=\"in.png\"/></folder>text<!-- c --></l>",
         {"Top"},
         {}},
        {"names whole, spaces, dots and other scripts",
         "<l><file name=\"my summer. photo.v2.JPG\"/><folder name=\"Fotos Ä\"/><file name=\"日本.png\"/></l>",
         {"Fotos Ä"},
         {"my summer. photo.v2.JPG", "日本.png"}},
        {"names that would be paths",
         "<l><folder name=\"..\"/><folder name=\".\"/><file name=\"../../etc/passwd.png\"/>"
         "<file name=\"a/b.png\"/><file name=\"c\\d.png\"/><file name=\"e.png\"/></l>",
         {},
         {"e.png"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const Read read = ReadListing(c.xml);
        EXPECT_TRUE(read.loaded);
        EXPECT_EQ(read.folders, c.folders);
        EXPECT_EQ(read.files, c.files);
    }
}

TEST(FolderListing, AnUnreadableListingAddsNothingAndSaysWhy)
{
    // A wrong end tag, an empty listing and binary data. The last needs its length, 3 bytes and
    // the 7 of "garbage", because a string made from the literal alone would end at the zero byte
    // after one character.
    const std::string listings[] = {"<folder-listing><folder name=\"Pictures\"></folder-list>", std::string(),
                                    std::string("\x90\x00\x03garbage", 10)};
    for (const std::string& xml : listings)
    {
        XMLParser reader;
        wxArrayString folders;
        // An entry put in beforehand shows that the reader neither clears the caller's array nor
        // adds to it after a failed load.
        folders.Add(wxS("kept"));
        wxArrayString files;
        EXPECT_FALSE(Load(reader, xml));
        reader.GetFolderFileNames(folders, files);
        EXPECT_EQ(Utf8Names(folders), std::vector<std::string>{"kept"});
        EXPECT_TRUE(files.empty());
        // Only the start of the message is compared, as the reason after it differs with the
        // listing.
        EXPECT_TRUE(reader.GetError().StartsWith(wxS("The phone's folder listing could not be read: ")))
            << reader.GetError();
    }
}

TEST(FolderListing, NamesComeOnceForEachLoad)
{
    XMLParser reader;
    wxArrayString folders;
    wxArrayString files;
    ASSERT_TRUE(Load(reader, "<l><file name=\"one.png\"/></l>"));
    reader.GetFolderFileNames(folders, files);
    // The first call hands the names over; if this second one did so again, one.png would be in
    // the array twice.
    reader.GetFolderFileNames(folders, files);
    EXPECT_EQ(Utf8Names(files), std::vector<std::string>{"one.png"});
    // A failed load keeps no names of the last good one for the walk.
    EXPECT_FALSE(Load(reader, "<l>"));
    // The array still holds one.png from the first call, so the check below looks for a second
    // copy or any other name.
    reader.GetFolderFileNames(folders, files);
    EXPECT_EQ(Utf8Names(files), std::vector<std::string>{"one.png"});
    EXPECT_TRUE(reader.GetError().Contains(wxS("Line 1"))) << reader.GetError();
}

TEST(FolderListing, AListingNestedTooDeeplyOrTooLargeIsRefusedUnbuilt)
{
    // A million levels: the toolkit's tree of it would overflow the stack when freed.
    std::string deep;
    // The tags are never closed, but the depth is what must be reported. At 3 bytes each they make
    // 3,000,000 bytes, less than the 4,194,304 of 4 MB, so the size limit does not answer first.
    for (int i = 0; i < 1000000; ++i)
        deep += "<f>";
    // The second document is well formed and flat, with a usable name; the 4 << 20 = 4,194,304
    // spaces in its comment, together with the tags, take it just past 4 MB, so size alone can
    // refuse it.
    const struct
    {
        const char* what;
        std::string xml;
        const char* why;
    } cases[] = {
        {"nested a million deep", deep, "elements nested more than 256 deep"},
        {"larger than 4 MB", "<l><file name=\"a.png\"/><!--" + std::string(4 << 20, ' ') + "--></l>",
         "document too large"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        XMLParser reader;
        EXPECT_FALSE(Load(reader, c.xml));
        // Checking the reason as well as the failure tells the two limits apart, and tells both
        // from an ordinary syntax error.
        EXPECT_TRUE(reader.GetError().Contains(c.why)) << reader.GetError();
    }
}
