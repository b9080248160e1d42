/*
 * Takes ".utz" themes through writing and reading and looks at the archives from both sides: what
 * the program reads back, and what the bytes hold according to the zip directory or the zip and
 * unzip tools. Themes come from small models, in a versioned and an unversioned form, whose
 * descriptions and fixed member names differ. Several tests note the theme's XML code before a
 * refused read and compare it afterwards, since a failed read must leave the theme as it was.
 * Exceptions are thrown as pointers, so whoever catches one takes it over. Messages shown to the
 * user are collected in m_messages and answered with m_answer.
 */
#include "formats/UtzTestSupport.h"
#include "foundation/Exception.h"
#include "foundation/Streams.h"
#include "foundation/XmlElement.h"
#include "foundation/XmlParser.h"
#include "foundation/Zip.h"
#include "support/ArchiveBombs.h"
#include "support/TempDir.h"
#include "theme/PhoneModels.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include <cstdint>
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

using namespace utz_test;

namespace
{
// Name and general-purpose flags of every entry of the archive's central directory, in order.
std::vector<std::pair<std::string, unsigned>> CentralEntries(const std::string& zip)
{
    // Zip fields are little-endian. The casts keep bytes above 0x7F from being extended with their
    // sign.
    const auto u16 = [&zip](size_t at)
    {
        return static_cast<unsigned>(static_cast<unsigned char>(zip[at]) |
                                     static_cast<unsigned char>(zip[at + 1]) << 8);
    };
    std::vector<std::pair<std::string, unsigned>> entries;
    // In a central header the flags lie at byte 8, the length of the name at 28 and the name
    // itself at 46. Headers are found by their signature, so this holds for archives whose member
    // data does not contain the same four bytes.
    for (size_t at = zip.find("PK\x01\x02"); at != std::string::npos; at = zip.find("PK\x01\x02", at + 4))
        entries.emplace_back(zip.substr(at + 46, u16(at + 28)), u16(at + 8));
    return entries;
}

std::vector<std::string> ZipNames(const std::string& zip)
{
    std::vector<std::string> names;
    for (const auto& entry : CentralEntries(zip))
        names.push_back(entry.first);
    return names;
}

// Bit 11 of the general-purpose flags: the member's name is stored as UTF-8.
const unsigned UTF8_FLAG = 0x800;

// Answers the code of a CArchiveException, -1 for any other CException and -2 when nothing was
// thrown.
template <class Action> int ArchiveErrorOf(Action action)
{
    try
    {
        action();
    }
    catch (CException* exception)
    {
        std::unique_ptr<CException> owned(exception);
        if (auto* archive = dynamic_cast<CArchiveException*>(exception))
            return archive->GetCode();
        return -1;
    }
    return -2;
}

class UtzFileTest : public UtzTest
{
};

// Reads the bytes into the theme with the address space allowed to grow by a quarter of a gigabyte at most
// (run in a child process): 0 when a size error with the limit refused them.
int ReadInBoundedMemory(CTheme& theme, const std::string& bytes, uint64_t limit)
{
    long pages = 0;
    // The first number in statm is the size of the address space in pages, so the limit is what
    // the process has now plus 256 MB.
    std::ifstream("/proc/self/statm") >> pages;
    const rlim_t room = static_cast<rlim_t>(pages) * sysconf(_SC_PAGESIZE) + (rlim_t(256) << 20);
    const rlimit bounded{room, room};
    // Lowers the hard limit too, which an ordinary process cannot raise again; hence the child
    // process.
    setrlimit(RLIMIT_AS, &bounded);
    try
    {
        ReadTheme(theme, bytes);
    }
    catch (CArchiveSizeException* refused)
    {
        // Each outcome has its own exit code: 2 for a refusal with another limit, 3 for any other
        // exception, such as a failed allocation, and 4 for a read that went through.
        return refused->GetLimit() == limit ? 0 : 2;
    }
    catch (...)
    {
        return 3;
    }
    return 4;
}
} // namespace

TEST_F(UtzFileTest, ReadingWhatWasWrittenGivesTheSameDescription)
{
    for (bool versioned : {true, false})
    {
        std::unique_ptr<CTheme> theme = FilledSmallTheme(versioned);
        // Letters outside Latin-1 test the encoding, and the last characters test the escaping of
        // XML markup.
        theme->SetAuthorValue(EMAIL, wxString::FromUTF8("Zoë Łukasz 日本 € <&>"));
        theme->SetImageFile(MENU_CLEAR, nullptr,
                            false); // a transparent patch gets its picture only while saving

        std::unique_ptr<CTheme> copy = SmallTheme(versioned);
        // The write has to come before the codes are compared: it gives the transparent patch its
        // picture in the original theme, which the copy then gets from the file.
        ReadTheme(*copy, WriteTheme(*theme));
        EXPECT_EQ(copy->GetAuthorValue(EMAIL), wxString::FromUTF8("Zoë Łukasz 日本 € <&>")) << versioned;
        EXPECT_EQ(copy->GetXmlCode(), theme->GetXmlCode()) << versioned;
        // The images the description does not name come back from their fixed members.
        ASSERT_NE(copy->GetImageFile(SCREEN_SAVER), nullptr) << versioned;
        EXPECT_EQ(BytesOf(*copy->GetImageFile(SCREEN_SAVER)), BytesOf(*theme->GetImageFile(SCREEN_SAVER)));
        ASSERT_NE(copy->GetImageFile(SHORTCUT), nullptr) << versioned;
        EXPECT_EQ(BytesOf(*copy->GetImageFile(SHORTCUT)), BytesOf(*theme->GetImageFile(SHORTCUT)));
        EXPECT_TRUE(m_messages.empty());
    }
}

TEST_F(UtzFileTest, MembersOfAnArchive)
{
    std::unique_ptr<CTheme> versioned = FilledSmallTheme(true);
    // Set and then taken out of the property again, so the picture remains in the format object's
    // list without a user. The sound below is treated the same way, yet it is expected in the
    // archive.
    SetPng(*versioned, MENU_WALLPAPER, "unused.png");
    versioned->SetImageFile(MENU_WALLPAPER, nullptr, false);
    SetSound(*versioned, ALARM_SOUND, "spare.amr");
    versioned->SetSoundFile(ALARM_SOUND, nullptr);
    const std::string zip = WriteTheme(*versioned);
    // The description first; an image in use under its name, the shortcut under its fixed name; an unused
    // image is left out, every sound is stored.
    const std::vector<std::pair<std::string, unsigned>> expected = {
        {"Theme.xml", 0}, {"preview.png", 0},
        {"saver.png", 0}, {"Standby/ShortCutUnselectedBall.png", UTF8_FLAG},
        {"wall.png", 0},  {"back.png", 0},
        {"clear.png", 0}, {"sel.png", 0},
        {"ring.mp3", 0},  {"spare.amr", 0}};
    EXPECT_EQ(CentralEntries(zip), expected);
    // The size forecast has to match the written archive to the byte.
    EXPECT_EQ(Format(*versioned).GetThemeSize(*versioned), zip.size());

    // An unversioned theme stores its screen saver under the fixed name, whatever the picture's own name.
    std::unique_ptr<CTheme> unversioned = FilledSmallTheme(false);
    const auto names = ZipNames(WriteTheme(*unversioned));
    // Counted rather than searched for, so a second copy under the same name would show as well.
    EXPECT_EQ(std::count(names.begin(), names.end(), "System/ScreenSaver.gif"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "saver.png"), 0);
}

TEST_F(UtzFileTest, NoTwoMembersShareAName)
{
    std::unique_ptr<CTheme> theme = SmallTheme(false);
    // One picture for a wallpaper and a shortcut: stored under both names.
    const CImageFile* shared = SetPng(*theme, STANDBY_WALLPAPER, "shared.png");
    // The shortcut is stored under its fixed name, so the one picture has to appear twice in the
    // archive, under two different names.
    theme->SetImageFile(SHORTCUT, shared, false);
    // An unversioned description gives the file name as the element's text; a versioned one has it
    // in an attribute.
    const std::string bytes = MakeZip({{"Theme.xml", "<theme><wallpaper id=\"Standby\">w.png</wallpaper>"
                                                     "<wallpaper id=\"Menu\">w.png</wallpaper></theme>"},
                                       {"w.png", BytesOf(Png("w.png"))}});
    std::unique_ptr<CTheme> read = SmallTheme(false);
    ReadTheme(*read, bytes);
    // Two properties naming one member hold copies of the same name; it is stored once.
    ASSERT_NE(read->GetImageFile(STANDBY_WALLPAPER), nullptr);
    ASSERT_NE(read->GetImageFile(MENU_WALLPAPER), nullptr);
    const auto names = ZipNames(WriteTheme(*read));
    EXPECT_EQ(std::count(names.begin(), names.end(), "w.png"), 1);

    const auto both = ZipNames(WriteTheme(*theme));
    EXPECT_EQ(std::count(both.begin(), both.end(), "shared.png"), 1);
    EXPECT_EQ(std::count(both.begin(), both.end(), "Standby/ShortCutUnselectedBall.png"), 1);
}

TEST_F(UtzFileTest, ArchivesMadeByZipAreRead)
{
    TempDir folder;
    ASSERT_EQ(RunTool("mkdir -p " + folder / "in/System"), 0);
    // An ISO-8859-1 description of an unversioned theme, under another base name with the extension in
    // capitals, after a member that is no description.
    WriteFileBytes(folder / "in/notes.txt", "not a theme");
    // The byte EB is "ë" in ISO-8859-1, and the declaration names no encoding. Taken as UTF-8 the
    // byte would be malformed, so the reader has to fall back.
    WriteFileBytes(folder / "in/MyTheme.XML",
                   "<?xml version=\"1.0\"?>\r\n<theme author=\"Zo\xEB\">\r\n"
                   "<wallpaper id=\"Standby\">wall.png</wallpaper>\r\n</theme>\r\n");
    WriteFileBytes(folder / "in/wall.png", BytesOf(Png("wall.png", 40)));
    WriteFileBytes(folder / "in/System/ScreenSaver.gif", BytesOf(Png("s.png", 50)));
    // zip stores the members in the order given here, which puts notes.txt in front of the
    // description. The reader cannot rely on the description being the first member.
    ASSERT_EQ(RunTool("cd " + folder / "in" +
                      " && zip -q -X ../theme.utz notes.txt MyTheme.XML wall.png "
                      "System/ScreenSaver.gif"),
              0);

    std::unique_ptr<CTheme> theme = SmallTheme(false);
    ReadTheme(*theme, ReadFileBytes(folder / "theme.utz"));
    EXPECT_EQ(theme->GetAuthorValue(AUTHOR), wxString::FromUTF8("Zoë"));
    ASSERT_NE(theme->GetImageFile(STANDBY_WALLPAPER), nullptr);
    EXPECT_EQ(BytesOf(*theme->GetImageFile(STANDBY_WALLPAPER)), BytesOf(Png("wall.png", 40)));
    ASSERT_NE(theme->GetImageFile(SCREEN_SAVER), nullptr);
    // No shortcut member: the shortcut stays empty, and nothing is said.
    EXPECT_EQ(theme->GetImageFile(SHORTCUT), nullptr);
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(UtzFileTest, ArchivesWeWritePassUnzip)
{
    TempDir folder;
    std::unique_ptr<CTheme> theme = FilledSmallTheme(false);
    WriteFileBytes(folder / "theme.utz", WriteTheme(*theme));
    const std::string utz = folder / "theme.utz";
    // unzip -t unpacks each member and compares its checksum.
    EXPECT_EQ(RunTool("unzip -tq " + utz + " >/dev/null"), 0);
    const std::string listing = CaptureTool("unzip -Z1 " + utz);
    EXPECT_EQ(listing.substr(0, listing.find('\n')), "Theme.xml");
    EXPECT_NE(listing.find("System/ScreenSaver.gif\n"), std::string::npos);
    // The model's name is the comment, in UTF-7 as every name the archive stores for the phones.
    EXPECT_EQ(CaptureTool("unzip -zq " + utz), "Morvane+ACA-Marrok\n");
    // The description unpacked by unzip must equal the first member of the archive the format
    // object prepares.
    EXPECT_EQ(
        CaptureTool("unzip -p " + utz + " Theme.xml"),
        BytesOf(*static_cast<CMemoryFile*>(Format(*theme).CreatePreparedArchive(*theme, false)->front())));
}

TEST_F(UtzFileTest, WhatIsNoThemeFileLeavesTheThemeAlone)
{
    std::unique_ptr<CTheme> theme = FilledSmallTheme(true);
    const wxString before = theme->GetXmlCode();
    // A sound archive without a description has a precise code. For bytes that are no archive it
    // is enough that something was thrown, so the result is compared with -2.
    EXPECT_EQ(ArchiveErrorOf(
                  [&] {
                      ReadTheme(*theme, MakeZip({{"wall.png", BytesOf(Png("w"))}}));
                  }),
              CArchiveException::FILE_NOT_FOUND);
    EXPECT_NE(ArchiveErrorOf([&] { ReadTheme(*theme, "PK\x03\x04 this is no archive"); }), -2);
    EXPECT_EQ(theme->GetXmlCode(), before);
    // The seven pictures of the filled theme are still listed: the refused reads neither emptied
    // the list nor added to it.
    EXPECT_EQ(Format(*theme).GetImageList().size(), 7u);
}

TEST_F(UtzFileTest, ABombIsRefusedByWhatAThemeOfTheModelCanHoldInLittleMemory)
{
    std::unique_ptr<CTheme> theme = FilledSmallTheme(true);
    const wxString before = theme->GetXmlCode();
    const uint64_t limit = CThemeFile::GetSizeLimit(*theme);
    // The bomb unpacks to one gigabyte; it proves nothing unless the model's limit lies below
    // that.
    ASSERT_LT(limit, GIGABYTE);
    const std::string bomb = ZipBomb(DeflatedZeros(GIGABYTE), GIGABYTE, CrcOfZeros(GIGABYTE));

    // The child's memory limit and exit do not touch this process. A reader that unpacked the
    // gigabyte before checking would run into the limit and end with code 3.
    EXPECT_EXIT(std::exit(ReadInBoundedMemory(*theme, bomb, limit)), ::testing::ExitedWithCode(0), "");
    std::unique_ptr<CException> refused;
    try
    {
        // Read again here, without the memory limit, because the message and the theme's state
        // cannot be seen from the child.
        ReadTheme(*theme, bomb);
    }
    catch (CException* e)
    {
        refused.reset(e);
    }
    ASSERT_NE(dynamic_cast<CArchiveSizeException*>(refused.get()), nullptr);
    EXPECT_EQ(refused->GetErrorMessage(),
              "Its contents would unpack to more than 64 MB, more than a theme can hold");
    EXPECT_EQ(theme->GetXmlCode(), before);
}

TEST_F(UtzFileTest, UnknownElementsAreKeptOnYesAndTheirMembersWrittenBack)
{
    std::string xml = "<theme version=\"3.0\"><wallpapers><wallpaper id=\"Odd\" file=\"odd.png\"/>";
    // With "Odd" these make 20 unknown elements, more than the message lists. Their file none.png
    // is not in the archive, while odd.png is.
    for (int i = 0; i < 19; ++i)
        xml += "<wallpaper id=\"W" + std::to_string(i) + "\" file=\"none.png\"/>";
    xml += "</wallpapers></theme>";
    const std::string bytes = MakeZip({{"Theme.xml", xml}, {"odd.png", BytesOf(Png("odd.png"))}});

    std::unique_ptr<CTheme> theme = SmallTheme(true);
    ReadTheme(*theme, bytes);
    ASSERT_EQ(m_messages.size(), 1u);
    wxString listing = "  Odd\n";
    for (int i = 0; i < 15; ++i)
        listing += wxString::Format("  W%d\n", i);
    listing += "  W15\n  ...\n"; // 17 lines of the 20, then the ellipsis
    EXPECT_EQ(m_messages[0].text.ToStdString(),
              ("The loaded theme contains elements unknown to this theme version:\n\n" + listing +
               "\nDo you want to keep them inside the theme?\n\nVellumo will not display "
               "these unknown properties.")
                  .ToStdString());
    EXPECT_EQ(m_messages[0].style, 0x10A);
    // The twenty elements listed above count as one unmapped entry of the theme.
    ASSERT_EQ(theme->GetUnmappedElements().size(), 1u);
    const auto names = ZipNames(WriteTheme(*theme));
    EXPECT_EQ(std::count(names.begin(), names.end(), "odd.png"), 1);

    m_answer = 8; // No
    // Read into the same theme, so this also shows that a later No removes what the earlier Yes
    // had kept, the picture odd.png included.
    ReadTheme(*theme, bytes);
    EXPECT_TRUE(theme->GetUnmappedElements().empty());
    EXPECT_TRUE(Format(*theme).GetImageList().empty());
}

TEST_F(UtzFileTest, MultiBitmapFilesAreRebuiltStoredAndUnpackedAgain)
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_BMP))
        wxImage::AddHandler(new wxBMPHandler);
    CPhoneModels models;
    int marrok = -1;
    // Looked up by name, so the test does not depend on the model's place in the list.
    for (int i = 0; i < models.GetMaxModel(); ++i)
        if (models.GetName(i) == "Morvane Marrok")
            marrok = i;
    ASSERT_NE(marrok, -1);
    std::unique_ptr<CTheme> theme = models.NewTheme(marrok, ArrayTextId(), nullptr);
    int mbm = -1;
    for (int i = 0; i < theme->GetMaxProperty() && mbm == -1; ++i)
        if (theme->GetPropertyType(i) == CTheme::TYPE_MBM && theme->GetMbmFilename(i) == "DialogSkin.mbm")
            mbm = i;
    ASSERT_NE(mbm, -1);
    for (int n = 0; n < theme->GetMaxMbmBmps(mbm); ++n)
    {
        wxImage picture(8, 4);
        // Each bitmap gets its own shade of green, 0, 40, 80 and so on, so bitmaps in the wrong
        // order would change the bytes of the built file.
        picture.SetRGB(wxRect(0, 0, 8, 4), 200, 40 * n, 10);
        wxMemoryOutputStream out;
        picture.SaveFile(out, wxBITMAP_TYPE_BMP);
        std::string bmp(out.GetSize(), '\0');
        out.CopyTo(bmp.data(), bmp.size());
        // Neither stream copies the data: bmp and in must live until the import is done.
        wxMemoryInputStream in(bmp.data(), bmp.size());
        CInputStream stream(in);
        const int property = theme->GetMbmBmpPrp(mbm, n);
        theme->SetBmpFile(property, Format(*theme).ImportBmpFile(stream, wxFileName("b.bmp"), wxDefaultSize));
    }

    // Saving is what builds the multi-bitmap file from the single bitmaps set above; GetMbmFile on
    // the original theme is used after this point.
    const std::string zip = WriteTheme(*theme);
    const auto entries = CentralEntries(zip);
    const auto stored = std::find_if(entries.begin(), entries.end(),
                                     [](const auto& entry) { return entry.first == "DialogSkin.mbm"; });
    ASSERT_NE(stored, entries.end());
    EXPECT_EQ(stored->second & UTF8_FLAG, UTF8_FLAG);

    std::unique_ptr<CTheme> copy = models.NewTheme(marrok, ArrayTextId(), nullptr);
    ReadTheme(*copy, zip);
    ASSERT_NE(copy->GetMbmFile(mbm), nullptr);
    // The file must come back as it was stored, and it must also have been taken apart again: one
    // entry in its own list and one bitmap for each place it has.
    EXPECT_EQ(BytesOf(*copy->GetMbmFile(mbm)), BytesOf(*theme->GetMbmFile(mbm)));
    EXPECT_EQ(Format(*copy).GetMbmList().size(), 1u);
    EXPECT_EQ(Format(*copy).GetBmpList().size(), static_cast<size_t>(copy->GetMaxMbmBmps(mbm)));
    EXPECT_NE(copy->GetBmpFile(copy->GetMbmBmpPrp(mbm, 1)), nullptr);
}

TEST_F(UtzFileTest, BitmapListsRefuseWhatIsNotTheirs)
{
    CUtzFile file;
    wxMemoryInputStream empty("", 0);
    CInputStream stream(empty);
    try
    {
        // An empty stream is an error and throws, whereas bytes that are no bitmap, further down,
        // give a null pointer without an exception.
        file.ImportBmpFile(stream, wxFileName("a.bmp"), wxDefaultSize);
        FAIL() << "no exception";
    }
    catch (CException* exception)
    {
        std::unique_ptr<CException> owned(exception);
        ASSERT_NE(dynamic_cast<CStreamException*>(exception), nullptr);
        EXPECT_EQ(static_cast<CStreamException*>(exception)->GetCode(), CStreamException::EMPTY);
    }
    EXPECT_EQ(file.ImportBmpFile(CMemoryFile("x.bmp", reinterpret_cast<const unsigned char*>("no"), 2),
                                 wxDefaultSize),
              nullptr);
    // A multi-bitmap file is taken into the list without a look at its content: three arbitrary
    // bytes will do.
    CMemoryFile* mbm = file.ImportMbmFile("a.mbm", reinterpret_cast<const unsigned char*>("abc"), 3);
    // Removing null must leave the list as it is, which the count of 1 below confirms.
    file.RemoveMbmFile(nullptr);
    file.RemoveBmpFile(nullptr);
    EXPECT_EQ(file.GetMbmList().size(), 1u);
    file.RemoveMbmFile(mbm);
    EXPECT_TRUE(file.GetMbmList().empty());
}

// A damaged description is refused with where and why, before the theme is touched: what came before the
// break is no theme, and a save over the file would lose it.
TEST_F(UtzFileTest, ADamagedFileIsRefusedAndTheThemeStaysAsItWas)
{
    std::unique_ptr<CTheme> written = FilledSmallTheme(false);
    const std::string good = WriteTheme(*written);
    const std::unique_ptr<CZip> archive = ReadZip(good);
    const std::string xml = BytesOf(archive->GetFile(wxS("Theme.xml")));
    const size_t root = xml.find("<theme");
    ASSERT_NE(root, std::string::npos);
    // Searched from the root on, which skips the quotes of the XML declaration. The place is just
    // behind the opening quote of the root's first attribute.
    const size_t firstValue = xml.find('"', root) + 1;
    const size_t rootEnd = xml.find('>', root) + 1;
    std::string deep;
    // One more than MAX_DEPTH, and the root around them adds another level, so the limit is passed
    // for certain.
    for (int i = 0; i <= CXmlParser::MAX_DEPTH; ++i)
        deep += "<d>";
    // The archive again with the description in place of the first member, the rest as written.
    const auto withDescription = [&](const std::string& description)
    {
        // The description is placed first, as the program writes it, and the other members are
        // copied, so a refusal is due to the description and nothing else.
        std::vector<std::pair<std::string, std::string>> members{{"Theme.xml", description}};
        for (const CMemoryFile* member : *archive)
            if (member->GetName() != "Theme.xml")
                members.emplace_back(member->GetName().ToStdString(), BytesOf(*member));
        return MakeZip(members);
    };
    const struct
    {
        const char* name;
        std::string bytes;
        bool xmlError;
    } cases[] = {
        {"NUL in the root's first attribute", withDescription(std::string(xml).insert(firstValue, 1, '\0')), true},
        {"surrogate reference", withDescription(std::string(xml).insert(firstValue, "&#xD800;")), true},
        {"nested beyond the limit", withDescription(std::string(xml).insert(rootEnd, deep)), true},
        {"unclosed root", withDescription(xml.substr(0, xml.rfind("</theme>"))), true},
        {"cut in half", good.substr(0, good.size() / 2), false},
    };
    for (const auto& c : cases)
    {
        // A fresh theme for each case, and a versioned one although the file is unversioned: even
        // a partial read would change its XML code.
        std::unique_ptr<CTheme> theme = FilledSmallTheme(true);
        const wxString before = theme->GetXmlCode();
        std::unique_ptr<CException> error;
        try
        {
            ReadTheme(*theme, c.bytes);
        }
        catch (CException* raised)
        {
            error.reset(raised);
        }
        ASSERT_NE(error, nullptr) << c.name;
        if (c.xmlError)
        {
            const auto* xmlError = dynamic_cast<const CXmlException*>(error.get());
            ASSERT_NE(xmlError, nullptr) << c.name;
            EXPECT_TRUE(error->GetErrorMessage().StartsWith("Line ")) << c.name << ": " << error->GetErrorMessage();
        }
        EXPECT_EQ(theme->GetXmlCode(), before) << c.name;
        EXPECT_EQ(Format(*theme).GetImageList().size(), 7u) << c.name;
        // A refusal comes as an exception alone; no question may have been put to the user on the
        // way.
        EXPECT_TRUE(m_messages.empty()) << c.name;
    }
}
