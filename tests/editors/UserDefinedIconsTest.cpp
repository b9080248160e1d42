/*
 * Covers the user's own home screen icons at two levels. The XmlFile tests check the format of the
 * icons file: what parsing accepts, the exact bytes written and the size limit. The manager tests
 * check how positions, ids, rectangles and file names map to each other, and which picture a cell
 * ends up with. Files are made in a temporary folder per test, and the geometry in QVGA_ICONS is
 * behind the expected rectangles and scaled sizes.
 */
#include "editors/usericons/UserDefinedIconManager.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/image.h>

#include <sys/stat.h>

namespace
{
using XmlFile = UserDefinedIconManager::XmlFile;

// The desktop geometry of the QVGA screens of the 4.9 feature phones.
const int32_t QVGA_ICONS[12] = {32, 21, 0, 0, 208, 0, 15, 55, 62, 40, 12, 14};
// The screen size that goes with QVGA_ICONS: the battery's rectangle, 32 wide from x 208, ends
// exactly at 240.
const wxSize QVGA(240, 320);

std::vector<XmlFile::Icon> ParseBytes(const std::string& bytes)
{
    // Parse gets the bytes directly and Read is not called, so the path plays no part.
    XmlFile file("unused");
    file.Parse(bytes.data(), bytes.size());
    return file.GetIcons();
}

void SavePng(const std::string& path, int width, int height, unsigned char red)
{
    // Several tests call this in one process, so the handler is added only when it is not there
    // yet. wxImage takes ownership of it.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxImage image(width, height);
    // A single flat red value marks each picture, so a test can tell from one pixel which file an
    // image came from, even after scaling.
    image.SetRGB(wxRect(0, 0, width, height), red, 0, 0);
    ASSERT_TRUE(image.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG));
}

mode_t Mode(const std::string& path)
{
    struct stat info = {};
    // A function that returns a value cannot use ASSERT, so a failed stat is reported here and the
    // zeroed struct gives mode 0.
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

// One icon followed by blanks up to the size.
std::string PaddedTo(size_t size)
{
    // The icon takes 37 bytes; a smaller size would cut it off. Since it is complete, an empty
    // result can only come from the size limit.
    std::string bytes = "<icon><id>a</id><data>1</data></icon>";
    bytes.resize(size, ' ');
    return bytes;
}
} // namespace

// The parser behaves as a scanner for a few tags, not as an XML reader: it needs no root,
// tolerates stray text and takes data literally up to its end tag. The table pins this leniency
// down, so stricter parsing would break files that are accepted now.
TEST(UserIconFile, ParseRules)
{
    struct Case
    {
        const char* name;
        std::string bytes;
        std::vector<std::pair<wxString, wxString>> icons;
    };
    const std::vector<Case> cases = {
        {"as written",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<icon>\r\n  <id>1x1</id>\r\n  "
         "<data>/p/a.png</data>\r\n"
         "</icon>\r\n<icon>\r\n  <id>rssi</id>\r\n  <data>/p/s.png</data>\r\n</icon>\r\n\r\n",
         {{"1x1", "/p/a.png"}, {"rssi", "/p/s.png"}}},
        {"no root, other elements and text ignored outside",
         "junk<root><other>x</other><icon><id>2x2</id><extra/><data>d</data></icon></root>",
         {{"2x2", "d"}}},
        {"line ends inside data stay in the path",
         "<icon><id>1x2</id><data>/p/\r\nb.png</data></icon>",
         {{"1x2", "/p/\r\nb.png"}}},
        {"an icon without data takes the data before it",
         "<icon><id>1x1</id><data>first</data></icon><icon><id>1x2</id></icon>",
         {{"1x1", "first"}, {"1x2", "first"}}},
        {"duplicates stay in the list",
         "<icon><id>a</id><data>1</data></icon><icon><id>a</id><data>2</data></icon>",
         {{"a", "1"}, {"a", "2"}}},
        {"high bytes are Latin-1",
         "<icon><id>b</id><data>/p/\xe9\xff.png</data></icon>",
         {{"b", wxString::FromUTF8("/p/\xc3\xa9\xc3\xbf.png")}}},
        {"an unended icon is not listed", "<icon><id>a</id><data>1</data>", {}},
        {"unknown tags inside data belong to it",
         "<icon><id>a</id><data>x<b>y</data></icon>",
         {{"a", "x<b>y"}}},
        {"as many bytes as a file may hold", PaddedTo(XmlFile::MAX_FILE_SIZE), {{"a", "1"}}},
        {"one byte more than a file may hold adds nothing", PaddedTo(XmlFile::MAX_FILE_SIZE + 1), {}},
    };
    for (const Case& c : cases)
    {
        const std::vector<XmlFile::Icon> icons = ParseBytes(c.bytes);
        // Stops before the loop can index past the shorter list.
        ASSERT_EQ(icons.size(), c.icons.size()) << c.name;
        for (size_t i = 0; i < icons.size(); ++i)
        {
            EXPECT_EQ(icons[i].id, c.icons[i].first) << c.name;
            EXPECT_EQ(icons[i].data, c.icons[i].second) << c.name;
        }
    }
}

TEST(UserIconFile, WritesCrlfLinesAndReadsThemBack)
{
    TempDir dir;
    const std::string path = dir / "model-icons.xml";
    XmlFile file(wxString::FromUTF8(path));
    ASSERT_TRUE(file.SetIconFileName("1x1", wxString::FromUTF8("/home/u/caf\xc3\xa9.png")));
    ASSERT_TRUE(file.SetIconFileName("battery", "/b.png"));
    ASSERT_TRUE(file.SetIconFileName("1x1", "/a.png")); // replaces the first
    ASSERT_TRUE(file.Write());

    // The whole file is compared, including the blank line at its end. The replaced 1x1 keeps its
    // place ahead of battery and appears once, unlike the duplicates that parsing leaves in the
    // list.
    EXPECT_EQ(ReadFileBytes(path), "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n"
                                   "<icon>\r\n  <id>1x1</id>\r\n  <data>/a.png</data>\r\n</icon>\r\n"
                                   "<icon>\r\n  <id>battery</id>\r\n  <data>/b.png</data>\r\n</icon>\r\n"
                                   "\r\n");
    EXPECT_EQ(Mode(path), 0644u);

    ASSERT_TRUE(file.SetIconFileName("2x3", wxString::FromUTF8("/p/\xc3\xa9t\xc3\xa9.png")));
    ASSERT_TRUE(file.Write());
    // The header declares ISO-8859-1, so é must be the single byte E9 on disk and not the UTF-8
    // pair C3 A9.
    EXPECT_NE(ReadFileBytes(path).find("<data>/p/\xe9t\xe9.png</data>\r\n"), std::string::npos);
    // A second object starts with an empty list, so what it answers was read from disk and not
    // left over in memory.
    XmlFile again(wxString::FromUTF8(path));
    again.Read();
    ASSERT_EQ(again.GetIcons().size(), 3u);
    EXPECT_EQ(again.GetIconFileName("1x1"), "/a.png");
    EXPECT_EQ(again.GetIconFileName("2x3"), wxString::FromUTF8("/p/\xc3\xa9t\xc3\xa9.png"));
    EXPECT_EQ(again.GetIconFileName("2X3"), ""); // ids are case-sensitive
}

TEST(UserIconFile, RefusesTextTheFormatCannotHoldAndKeepsTheOldFile)
{
    TempDir dir;
    const std::string path = dir / "m-icons.xml";
    XmlFile file(wxString::FromUTF8(path));
    ASSERT_TRUE(file.SetIconFileName("1x1", "/a.png"));
    ASSERT_TRUE(file.Write());
    const std::string good = ReadFileBytes(path);

    EXPECT_FALSE(file.SetIconFileName("1x1", wxString::FromUTF8("/\xe2\x82\xac.png"))); // beyond Latin-1
    // Data is read literally up to the first end tag, so this path would come back as "/a".
    EXPECT_FALSE(file.SetIconFileName("1x1", "/a</data>.png"));
    // A refused call leaves the earlier entry in place.
    EXPECT_EQ(file.GetIconFileName("1x1"), "/a.png");

    // Write does not create the folder it needs; for the real icons file, the manager's
    // SetIconFile sees to that.
    XmlFile blocked(wxString::FromUTF8(dir / "missing/m-icons.xml"));
    EXPECT_FALSE(blocked.Write());
    EXPECT_EQ(ReadFileBytes(path), good);
}

TEST(UserIconFile, MissingOrOversizedFileGivesNoIcons)
{
    TempDir dir;
    XmlFile missing(wxString::FromUTF8(dir / "none.xml"));
    missing.Read();
    EXPECT_TRUE(missing.GetIcons().empty());

    std::string huge = "<icon><id>1x1</id><data>a</data></icon>";
    // The blanks put the file one byte over the limit. Its icon is complete, so an empty list
    // shows that the file was refused as a whole and not read up to the limit.
    huge.resize(XmlFile::MAX_FILE_SIZE + 1, ' ');
    WriteFileBytes(dir / "huge.xml", huge);
    XmlFile big(wxString::FromUTF8(dir / "huge.xml"));
    big.Read();
    EXPECT_TRUE(big.GetIcons().empty());
}

TEST(UserIconManager, IdsCoordinatesAndRectangles)
{
    const UserDefinedIconManager manager(QVGA_ICONS, "M", QVGA, "/cfg");
    struct Case
    {
        int position;
        const char* id;
        VL::Rect rect;
    };
    // Positions 2 to 13 are the cells of four rows by three columns, with ids of the form row x
    // column; 14 and 15 are the two status icons. Position 7 is 2x3: its left edge is 15 + 2 * (62
    // + 12) = 163, its top 55 + 1 * (40 + 14) = 109, and the cell size of 62 x 40 gives the right
    // and bottom edges 225 and 149.
    const std::vector<Case> cases = {
        {1, "", VL::NullRect},
        {2, "1x1", {15, 55, 77, 95}},
        {7, "2x3", {163, 109, 225, 149}},
        {11, "4x1", {15, 217, 77, 257}},
        {13, "4x3", {163, 217, 225, 257}},
        {14, "rssi", {0, 0, 32, 21}},
        {15, "battery", {208, 0, 240, 21}},
        {16, "", VL::NullRect},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(UserDefinedIconManager::GetIconId(c.position), c.id) << c.position;
        // An empty id in the table also marks the position as invalid.
        EXPECT_EQ(manager.IsValidIconPosition(c.position), *c.id != 0) << c.position;
        EXPECT_EQ(manager.GetIconRect(c.position), c.rect) << c.position;
    }
    EXPECT_EQ(UserDefinedIconManager::GetXCoord("highlight.png"), 2);
    EXPECT_EQ(UserDefinedIconManager::GetYCoord("highlight.png"), 2);
    // Names of the status icons have no place in the grid, which is answered with -1.
    EXPECT_EQ(UserDefinedIconManager::GetXCoord("rssi.png"), -1);
    EXPECT_EQ(UserDefinedIconManager::GetYCoord("battery.png"), -1);
}

TEST(UserIconManager, FileNamesFollowTheModelName)
{
    const UserDefinedIconManager manager(QVGA_ICONS, "Morvane A/B 4.9", QVGA, "/cfg");
    EXPECT_EQ(manager.GetAppDataDir(), "/cfg/Vellumo/");
    EXPECT_EQ(manager.GetResourceFilesDir(), "/cfg/Vellumo/Resources/");
    // The slash in the model name becomes an underscore, otherwise it would split the path.
    // Despite the method's name the answer is no folder but the start of a file name, to which
    // "-icons.xml" is added.
    EXPECT_EQ(manager.GetXmlFileDir(), "/cfg/Vellumo/Morvane A_B 4.9");
    EXPECT_EQ(UserDefinedIconManager::GetIconDefaultFileName(7), "2x3.png");
}

TEST(UserIconManager, PicturesFromTheIconsFileOrTheDefaultsScaledToTheirCells)
{
    TempDir dir;
    const wxString config = wxString::FromUTF8(dir.Path());
    // The full flag creates Vellumo and Resources in one call.
    ASSERT_TRUE(wxFileName::Mkdir(config + "/Vellumo/Resources", 0755, wxPATH_MKDIR_FULL));
    SavePng(dir / "own.png", 10, 10, 200);
    SavePng(dir / "Vellumo/Resources/1x1.png", 62, 40, 50);
    SavePng(dir / "Vellumo/Resources/1x2.png", 5, 5, 60);
    // Together with 3x1 below, a default that exists but cannot be used. The header there is
    // passed with its length of 29, since a plain literal would end at its first zero byte.
    WriteFileBytes(dir / "Vellumo/Resources/1x3.png", "not a picture");
    // A header that claims 100000 x 100000 pixels is not decoded.
    WriteFileBytes(
        dir / "Vellumo/Resources/3x1.png",
        std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\x01\x86\xa0\0\x01\x86\xa0\x08\x02\0\0\0", 29));
    // Model M/1 reads M_1-icons.xml. Of its two entries one names a good picture and the other a
    // file that does not exist.
    WriteFileBytes(dir / "Vellumo/M_1-icons.xml", "<icon><id>2x2</id><data>" + (dir / "own.png") +
                                                      "</data></icon><icon><id>1x2</id><data>" +
                                                      (dir / "gone.png") + "</data></icon>");

    UserDefinedIconManager manager(QVGA_ICONS, "M/1", QVGA, config);
    const wxImage* own = manager.GetImage(6); // 2x2, from the icons file
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->GetSize(), wxSize(62, 40));
    // Red 200 is own.png, stretched from 10 x 10 to the cell's 62 x 40.
    EXPECT_EQ(own->GetRed(30, 20), 200);
    // Comparing pointers shows that the second request gets the same image object instead of a
    // newly loaded one.
    EXPECT_EQ(manager.GetImage(6), own); // kept

    const wxImage* fallback = manager.GetImage(3); // 1x2 names a missing file: its default
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->GetSize(), wxSize(62, 40));
    // Red 60 is the default 1x2.png, so a broken entry in the icons file does not leave the cell
    // empty.
    EXPECT_EQ(fallback->GetRed(0, 0), 60);

    EXPECT_NE(manager.GetImage(2), nullptr);  // default at its size
    EXPECT_EQ(manager.GetImage(4), nullptr);  // not a PNG
    EXPECT_EQ(manager.GetImage(8), nullptr);  // far too large
    EXPECT_EQ(manager.GetImage(5), nullptr);  // nothing at all
    EXPECT_EQ(manager.GetImage(20), nullptr); // no such position

    // A default that appears later is found at the next request.
    SavePng(dir / "Vellumo/Resources/2x1.png", 3, 3, 90);
    // Position 5 is 2x1, which gave null a moment ago: a failed lookup must not be remembered,
    // while a loaded image is.
    EXPECT_NE(manager.GetImage(5), nullptr);
}

TEST(UserIconManager, SetIconFileCreatesTheFolderAndFileAndPicksTheCell)
{
    TempDir dir;
    const wxString config = wxString::FromUTF8(dir.Path());
    UserDefinedIconManager manager(QVGA_ICONS, "M", QVGA, config);
    // Points outside every rectangle still pick an icon. (-50, 1000) goes to the first column and
    // last row, and (200, 23) to the battery, although its rectangle starts at x 208 and ends at y
    // 21. (100, 120) lies inside 2x2, which covers 89 to 151 by 109 to 149.
    const struct
    {
        int x, y;
        const char* id;
    } points[] = {{100, 120, "2x2"}, {-50, 1000, "4x1"}, {10, 5, "rssi"}, {200, 23, "battery"}};
    for (const auto& point : points)
    {
        const wxString picture = wxString::Format("/pictures/%s.png", point.id);
        // The test makes no such pictures: the call records the path and succeeds all the same.
        ASSERT_TRUE(manager.SetIconFile(point.x, point.y, wxArrayString(1, &picture))) << point.id;
    }
    EXPECT_EQ(Mode(dir / "Vellumo"), 0755u);
    EXPECT_EQ(Mode(dir / "Vellumo/M-icons.xml"), 0644u);

    // A separate manager has to get the paths from the file, which also shows that each call kept
    // the entries of those before it.
    UserDefinedIconManager reader(QVGA_ICONS, "M", QVGA, config);
    EXPECT_EQ(reader.GetIconPathFromXmlFile(6), "/pictures/2x2.png");
    EXPECT_EQ(reader.GetIconPathFromXmlFile(11), "/pictures/4x1.png");
    EXPECT_EQ(reader.GetIconPathFromXmlFile(14), "/pictures/rssi.png");
    EXPECT_EQ(reader.GetIconPathFromXmlFile(15), "/pictures/battery.png");
}

TEST(UserIconManager, ThePreviewsGetItOnceInstalledForModelsWithGeometry)
{
    UserDefinedIconManager::InstallFactory();
    auto manager = UserDefinedIconManagerBase::Create(QVGA_ICONS, "M", QVGA);
    EXPECT_NE(dynamic_cast<UserDefinedIconManager*>(manager.get()), nullptr);
    // The inner parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(manager->GetIconRect(7), (VL::Rect{163, 109, 225, 149}));
    auto none = UserDefinedIconManagerBase::Create(nullptr, "M", QVGA);
    // Without geometry the answer is still an object, one that knows no valid position, so callers
    // need no null check.
    EXPECT_FALSE(none->IsValidIconPosition(7));
    // The factory is shared by the whole process; resetting it keeps it from reaching tests that
    // run later.
    UserDefinedIconManagerBase::SetFactory(nullptr);
}
