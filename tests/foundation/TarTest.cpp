/*
 * Checks CTar from both sides: archives it writes are read back by itself and by GNU tar, and
 * archives made by GNU tar are read by it. Most tests build a small archive in memory, alter or
 * cut its raw bytes, and compare the resulting members or the exception code. SetField changes a
 * header and then repairs its checksum, which lets a test reach the checks that come after the
 * checksum. The tests that run GNU tar work in a temporary folder.
 */
#include "foundation/Tar.h"
#include "foundation/Exception.h"
#include "foundation/Utf.h"

#include "support/ArchiveTestSupport.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <vector>

namespace
{
const size_t BLOCK = 512;
const wxString TAG = "Z610i";

struct Expected
{
    wxString folder;
    wxString name;
    std::string bytes;
};

// Since 7 is odd, the pattern runs through all 256 byte values before it repeats. Different seeds
// give different bytes at the same position, so members that were swapped would show.
std::string Filled(size_t size, char seed)
{
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(seed + i * 7);
    return bytes;
}

// Members shaped like a theme: its description first, then images and sounds, and the sizes
// around the block boundaries.
void FillTheme(CArchiveFile& tar)
{
    tar.push_back(NewMember("Theme.xml", "<?xml version=\"1.0\"?>\r\n<Morvane_theme version=\"4.5\"/>\r\n"));
    // Sizes 513, 512 and 511 need 511, 0 and 1 bytes of padding, which covers both sides of a
    // block boundary and the boundary itself.
    tar.push_back(NewMember(wxString::FromUTF8("Zoë+1&2.png"), Filled(513, 1)));
    tar.push_back(NewMember("Ring tone.mp3", Filled(512, 2)));
    tar.push_back(NewMember(wxString::FromUTF8("\xF0\x9F\x98\x80.gif"), Filled(511, 3)));
    tar.push_back(NewMember("empty.amr", ""));
    tar.push_back(NewMember("Standby/one.png", "1"));
}

// Must be kept in step with FillTheme, in the same order. The path "Standby/one.png" is expected
// back split into folder and name.
std::vector<Expected> ThemeMembers()
{
    return {{"", "Theme.xml", "<?xml version=\"1.0\"?>\r\n<Morvane_theme version=\"4.5\"/>\r\n"},
            {"", wxString::FromUTF8("Zoë+1&2.png"), Filled(513, 1)},
            {"", "Ring tone.mp3", Filled(512, 2)},
            {"", wxString::FromUTF8("\xF0\x9F\x98\x80.gif"), Filled(511, 3)},
            {"", "empty.amr", ""},
            {"Standby", "one.png", "1"}};
}

void ExpectMembers(const CArchiveFile& archive, const std::vector<Expected>& expected)
{
    // The assertion leaves this helper when the counts differ, so the iterator below cannot run
    // past the end of the archive. The calling test still goes on.
    ASSERT_EQ(archive.size(), expected.size());
    auto member = archive.begin();
    for (const Expected& e : expected)
    {
        EXPECT_EQ((*member)->GetFolder(), e.folder);
        EXPECT_EQ((*member)->GetName(), e.name);
        EXPECT_EQ(Bytes(**member), e.bytes) << e.name;
        ++member;
    }
}

void ReadTar(CTar& tar, const std::string& bytes)
{
    // The stream reads straight from the string's memory without copying it, so bytes has to
    // outlive the stream.
    wxMemoryInputStream in(bytes.data(), bytes.size());
    tar.Read(in);
}

// Sets a header field (NUL-padded) of the header at offset and makes its checksum right again.
void SetField(std::string& tar, size_t header, size_t offset, size_t width, const std::string& value)
{
    // Clearing the full width first removes the rest of a longer old value. The value must fit in
    // width, or it would run into the next field.
    tar.replace(header + offset, width, std::string(width, '\0'));
    tar.replace(header + offset, value.size(), value);
    unsigned sum = 0;
    // The checksum's own eight bytes count as blanks, as the tar format demands. The cast keeps
    // bytes above 127 from being added as negative numbers where char is signed.
    for (size_t i = 0; i < BLOCK; ++i)
        sum += (i >= 148 && i < 156) ? ' ' : static_cast<unsigned char>(tar[header + i]);
    char checksum[8];
    // Six octal digits are enough: 512 bytes of 255 add up to 130560, which is 377000 in octal.
    // The terminating NUL is copied as the seventh byte and a blank fills the eighth.
    std::snprintf(checksum, sizeof checksum, "%06o", sum);
    tar.replace(header + 148, 8, std::string(checksum, 7) + " ");
}

std::string OneMemberTar(size_t size)
{
    CTar tar;
    tar.push_back(NewMember("a.bin", Filled(size, 5)));
    return ArchiveBytes(tar, TAG);
}
} // namespace

TEST(Tar, ReadsBackWhatItWrites)
{
    for (const bool omitEndRecord : {false, true})
    {
        CTar tar;
        FillTheme(tar);
        tar.SetOmitEndRecord(omitEndRecord);
        const std::string bytes = ArchiveBytes(tar, TAG);

        EXPECT_EQ(bytes.size(), tar.GetSize());
        EXPECT_EQ(bytes.size() % BLOCK, 0u);
        EXPECT_EQ(bytes, ArchiveBytes(tar, TAG)) << "the same members give the same bytes";
        const std::string lastBlock = bytes.substr(bytes.size() - BLOCK);
        // Without the end record the last block is the data of "Standby/one.png", which starts
        // with the character 1, so it cannot be mistaken for a block of zeros.
        EXPECT_EQ(lastBlock == std::string(BLOCK, '\0'), !omitEndRecord);

        CTar back;
        ReadTar(back, bytes);
        ExpectMembers(back, ThemeMembers());
    }
}

TEST(Tar, SizeCountsHeadersPaddedDataAndTheEndRecord)
{
    CTar tar;
    // An archive without members still has its end record, which is a single block here.
    EXPECT_EQ(tar.GetSize(), BLOCK);
    tar.SetOmitEndRecord(true);
    EXPECT_EQ(tar.GetSize(), 0u);
    EXPECT_EQ(ArchiveBytes(tar, TAG), "");
    tar.push_back(NewMember("a", Filled(1, 0)));
    tar.push_back(NewMember("b", Filled(1024, 0)));
    // One byte takes a header and a full block; 1024 bytes take a header and exactly two blocks,
    // with no extra padding block. That makes 512 * 5 = 2560.
    EXPECT_EQ(tar.GetSize(), BLOCK + BLOCK + BLOCK + 2 * BLOCK);
}

TEST(Tar, HeadersCarryTheTagAndFixedFields)
{
    CTar tar;
    FillTheme(tar);
    const wxString tag = wxString::FromUTF8("Zoë K750");
    const std::string bytes = ArchiveBytes(tar, tag);

    size_t header = 0;
    for (const CMemoryFile* member : tar)
    {
        // The "ë" and the blank after it share one base64 run, so the tag's space never appears as
        // such in the header.
        EXPECT_STREQ(bytes.c_str() + header + 265, "Zo+AOsAIA-K750") << "owner name";
        EXPECT_STREQ(bytes.c_str() + header + 100, "0000644");
        EXPECT_STREQ(bytes.c_str() + header + 108, "0000000");
        EXPECT_STREQ(bytes.c_str() + header + 136, "07033241600"); // 2000-01-01
        // The explicit length keeps the NUL inside the literal. The literal is split because
        // "\000" written in one piece would be read as a single octal escape.
        EXPECT_EQ(bytes.substr(header + 257, 8), std::string("ustar\0"
                                                             "00",
                                                             8));
        // Steps over the header and the padded data: 513 bytes round up to (513 + 511) / 512 * 512
        // = 1024, while an empty member adds no data block.
        header += BLOCK + (member->GetSize() + BLOCK - 1) / BLOCK * BLOCK;
    }
    // Theme.xml fits in one data block, so blocks 0 and 1 belong to it and the second header
    // starts at block 2.
    EXPECT_STREQ(bytes.c_str() + 2 * BLOCK, "Zo+AOs-+-1+ACY-2.png") << "second member's name";

    wxMemoryInputStream in(bytes.data(), bytes.size());
    EXPECT_EQ(CTar::GetIdTag(in), tag);
}

TEST(Tar, KeepsTheTailOfLongNames)
{
    // 64 bytes of plain tail leave 35 for the run of "ë": 12 of them take 34.
    const wxString longName = wxString(wxUniChar(0xEB), 40) + wxString('t', 60) + ".png";
    CTar tar;
    tar.push_back(NewMember(longName, "x"));
    const std::string bytes = ArchiveBytes(tar, TAG);
    // The name field has 100 bytes, so 99 leave room for the closing NUL.
    EXPECT_LE(std::strlen(bytes.c_str()), 99u);

    CTar back;
    ReadTar(back, bytes);
    ASSERT_EQ(back.size(), 1u);
    // Twelve "ë" are 192 bits, or 32 base64 characters, plus "+" and "-". A thirteenth would need
    // 37 bytes where 35 are left, so the first 28 of the 40 are dropped.
    EXPECT_EQ(back.front()->GetName(), longName.Mid(40 - 12));
}

TEST(Tar, GnuTarListsTheTagAsOwnerOfEveryMember)
{
    TempDir dir;
    CTar tar;
    FillTheme(tar);
    {
        // The inner scope closes the file before the tar command reads it, so nothing is left in a
        // buffer.
        wxFileOutputStream out(dir / "theme.thm");
        tar.Write(out, TAG);
    }
    std::istringstream listing(CaptureTool("tar -tvf '" + (dir / "theme.thm") + "' 2>/dev/null"));
    std::vector<std::string> names;
    for (std::string line; std::getline(listing, line);)
    {
        std::istringstream fields(line);
        std::string mode, owner, size, date, time, name;
        // Splitting at blanks works because the stored names hold none: the space of "Ring
        // tone.mp3" was written as "+ACA-".
        fields >> mode >> owner >> size >> date >> time >> name;
        EXPECT_EQ(mode, "-rw-r--r--") << line;
        EXPECT_EQ(owner, "Z610i/0") << line;
        names.push_back(name);
    }
    const std::vector<std::string> expected = {"Theme.xml",         "Zo+AOs-+-1+ACY-2.png",
                                               "Ring+ACA-tone.mp3", "+2D3eAA-.gif",
                                               "empty.amr",         "Standby/one.png"};
    EXPECT_EQ(names, expected);

    ASSERT_EQ(RunTool("tar -xf '" + (dir / "theme.thm") + "' -C '" + dir.Path() + "' 2>/dev/null"), 0);
    EXPECT_EQ(ReadFileBytes(dir / "Zo+AOs-+-1+ACY-2.png"), Filled(513, 1));
    EXPECT_EQ(ReadFileBytes(dir / "Ring+ACA-tone.mp3"), Filled(512, 2));
}

TEST(Tar, ReadsArchivesMadeByGnuTar)
{
    TempDir dir;
    const std::string files = dir / "files";
    std::filesystem::create_directories(files + "/sub");
    WriteFileBytes(files + "/Theme.xml", "<Morvane_theme/>");
    WriteFileBytes(files + "/a+b.png", Filled(700, 1));
    WriteFileBytes(files + "/Zo\xC3\xAB.png", Filled(512, 2));
    WriteFileBytes(files + "/Zo+AOs-.gif", Filled(3, 3));
    WriteFileBytes(files + "/empty.amr", "");
    WriteFileBytes(files + "/sub/inner.txt", "inner");
    std::filesystem::create_symlink("Theme.xml", files + "/link.xml");
    const std::string archive = dir / "made.tar";
    // Sorting by name fixes the member order whatever the file system returns. Archiving "." puts
    // "./" before each path, which must not show up as a folder. The owner given here is what
    // GetIdTag has to return below.
    ASSERT_EQ(RunTool("tar --format=ustar --sort=name --owner=K750 --group=0 -cf '" + archive + "' -C '" +
                      files + "' ."),
              0);

    // Names: plain, "+" that is no UTF-7, UTF-8 bytes, UTF-7; folders and links are no members.
    const std::vector<Expected> expected = {{"", "Theme.xml", "<Morvane_theme/>"},
                                            {"", wxString::FromUTF8("Zo\xC3\xAB.gif"), Filled(3, 3)},
                                            {"", wxString::FromUTF8("Zo\xC3\xAB.png"), Filled(512, 2)},
                                            {"", "a+b.png", Filled(700, 1)},
                                            {"", "empty.amr", ""},
                                            {"sub", "inner.txt", "inner"}};
    std::string withEndRecord = ReadFileBytes(archive);
    std::string withoutEndRecord = withEndRecord;
    // Strips the trailing zero blocks one at a time. The size is tested first so that the
    // subtraction cannot wrap, and the loop stops at the data block holding "inner".
    while (withoutEndRecord.size() >= BLOCK &&
           withoutEndRecord.compare(withoutEndRecord.size() - BLOCK, BLOCK, std::string(BLOCK, '\0')) == 0)
        withoutEndRecord.resize(withoutEndRecord.size() - BLOCK);
    // Makes sure that something was removed; otherwise the loop below would read the same archive
    // twice.
    ASSERT_LT(withoutEndRecord.size(), withEndRecord.size());

    for (const std::string& bytes : {withEndRecord, withoutEndRecord})
    {
        CTar tar;
        ReadTar(tar, bytes);
        ExpectMembers(tar, expected);
        wxMemoryInputStream in(bytes.data(), bytes.size());
        EXPECT_EQ(CTar::GetIdTag(in), "K750");
    }
}

// A name whose bytes are no UTF-8 (here a character past U+10FFFF) is read as ISO-8859-1, as names of
// other tools are: the member keeps a name that any encoding of text can hold.
TEST(Tar, NamesThatAreNoUtf8AreReadAsIso88591)
{
    TempDir dir;
    const std::string files = dir / "files";
    std::filesystem::create_directories(files);
    // Each file contains its own name, so the comparison also shows which file a decoded name came
    // from. The last one is the UTF-8 pattern of a surrogate, which UTF-8 does not allow.
    for (const char* name : {"\xF4\x92\x9E\x98.png", "#\xF4\xB1\x98\x9F", "\xED\xA0\x80.gif"})
        WriteFileBytes(files + "/" + name, name);
    const std::string archive = dir / "made.tar";
    ASSERT_EQ(RunTool("tar --format=ustar --sort=name -cf '" + archive + "' -C '" + files + "' ."), 0);

    CTar tar;
    ReadTar(tar, ReadFileBytes(archive));
    const auto latin1 = [](const char* bytes) { return wxString(bytes, wxConvISO8859_1); };
    ExpectMembers(tar, {{"", latin1("#\xF4\xB1\x98\x9F"), "#\xF4\xB1\x98\x9F"},
                        {"", latin1("\xED\xA0\x80.gif"), "\xED\xA0\x80.gif"},
                        {"", latin1("\xF4\x92\x9E\x98.png"), "\xF4\x92\x9E\x98.png"}});
}

TEST(Tar, EndOfInputOnlyEndsTheArchiveOnAHeaderBoundary)
{
    const std::string two = []
    {
        CTar tar;
        tar.push_back(NewMember("a.bin", Filled(600, 1)));
        tar.push_back(NewMember("b.bin", Filled(10, 2)));
        tar.SetOmitEndRecord(true);
        return ArchiveBytes(tar, TAG);
    }();
    // The first member takes a header and 600 bytes padded to 1024, which puts the second header
    // at 1536. The whole archive is 2560 bytes long.
    const size_t second = 3 * BLOCK;
    struct Case
    {
        size_t length;
        bool unknownLength;
        int members;    // when it reads
        int streamCode; // CStreamException, else 0
        int archiveCode;
    };
    // The cuts at 2560, 1536 and 0 lie where a header could start, so they read as complete
    // archives. The others lie inside a block that has begun and must end in a stream error.
    const Case cases[] = {
        {two.size(), false, 2, 0, 0},
        {second, false, 1, 0, 0},       // cut between members
        {0, false, 0, 0, 0},            // nothing at all: no members
        {second + 100, false, 0, 1, 0}, // inside a header
        {second + 100, true, 0, 1, 0},
        {BLOCK + 300, true, 0, 1, 0},       // inside data, the stream cannot tell its length
        {BLOCK + 300, false, 0, 1, 0},      // inside data: the size is beyond the bytes left
        {BLOCK + 600 + 100, true, 0, 1, 0}, // inside the padding
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "cut at " << c.length << (c.unknownLength ? " (pipe)" : ""));
        const std::string bytes = two.substr(0, c.length);
        CTar tar;
        CUnknownLengthInputStream pipe(bytes);
        wxMemoryInputStream memory(bytes.data(), bytes.size());
        wxInputStream& in = c.unknownLength ? static_cast<wxInputStream&>(pipe) : memory;
        // The inner catch takes archive errors and the outer one stream errors. When a stream
        // error passes through, the inner expectation is skipped, so archiveCode counts just for
        // the rows whose streamCode is 0.
        auto streamError = CatchException<CStreamException>(
            [&]
            {
                auto archiveError = CatchException<CArchiveException>([&] { tar.Read(in); });
                EXPECT_EQ(archiveError ? archiveError->GetCode() : 0, c.archiveCode);
            });
        EXPECT_EQ(streamError ? streamError->GetCode() : 0, c.streamCode);
        if (!c.streamCode && !c.archiveCode)
        {
            EXPECT_EQ(tar.size(), static_cast<size_t>(c.members));
        }
    }
}

TEST(Tar, DamagedHeadersGiveTheirCodes)
{
    struct Case
    {
        const char* what;
        size_t offset;
        size_t width;
        std::string value;
        bool fixChecksum;
        int archiveCode;
        int streamCode;
    };
    // Offsets 0, 124 and 148 are the name, size and checksum fields of the header. Both code
    // columns use 0 for "no such exception".
    const Case cases[] = {
        {"name changed, checksum not", 0, 100, "b.bin", false, 3, 0},
        {"checksum not a number", 148, 8, "12x4", false, 3, 0},
        {"size not octal", 124, 12, "00000009000", true, 4, 0},
        {"size with garbage", 124, 12, "0000001 x", true, 4, 0},
        {"size beyond the input: the data ends early", 124, 12, "77777777777", true, 0, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::string bytes = OneMemberTar(100);
        // The size cases need a valid checksum, or they would be turned down for the checksum
        // before the size is looked at. The checksum cases overwrite bytes in place and leave the
        // mismatch standing.
        if (c.fixChecksum)
            SetField(bytes, 0, c.offset, c.width, c.value);
        else
            bytes.replace(c.offset, c.value.size(), c.value);
        CTar tar;
        // Declared outside the lambda so that it stays null, and gives code 0, when a stream error
        // cuts the inner call short.
        std::unique_ptr<CArchiveException> archiveError;
        auto streamError = CatchException<CStreamException>(
            [&] { archiveError = CatchException<CArchiveException>([&] { ReadTar(tar, bytes); }); });
        EXPECT_EQ(archiveError ? archiveError->GetCode() : 0, c.archiveCode);
        EXPECT_EQ(streamError ? streamError->GetCode() : 0, c.streamCode);
    }
}

TEST(Tar, HugeSizeOnAStreamOfUnknownLengthReadsOnlyWhatIsThere)
{
    std::string bytes = OneMemberTar(100);
    SetField(bytes, 0, 124, 12, "00620000000"); // 100 MiB: within the size limit, beyond the input
    CTar tar;
    // The archive is 1536 bytes long in all, and the stream does not tell its length, so the
    // shortage shows up while reading rather than by comparing sizes first.
    CUnknownLengthInputStream pipe(bytes);
    auto error = CatchException<CStreamException>([&] { tar.Read(pipe); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->GetCode(), CStreamException::END_OF_FILE);

    SetField(bytes, 0, 124, 12, "77777777777"); // 8 GiB: beyond the size limit, refused unread
    CUnknownLengthInputStream again(bytes);
    EXPECT_TRUE(CatchException<CArchiveSizeException>([&] { tar.Read(again); }));
}

TEST(Tar, NamesNeverLeaveTheirFolder)
{
    struct Case
    {
        std::string prefix;
        std::string stored;
        const char* folder;
        const char* name;
    };
    // Parts that are empty, "." or ".." are dropped, not resolved: "a/./b/../c.png" gives the
    // folder "a/b", where resolving would give "a". A prefix is put before the stored name and
    // goes through the same rule.
    const Case cases[] = {
        {"", "/etc/passwd", "etc", "passwd"},   {"", "../../x.png", "", "x.png"},
        {"", "a/./b/../c.png", "a/b", "c.png"}, {"", "./Theme.xml", "", "Theme.xml"},
        {"", "a//b.png", "a", "b.png"},         {"/deep/folder", "x.png", "deep/folder", "x.png"},
        {"..", "x.png", "", "x.png"},
    };
    for (const Case& c : cases)
    {
        std::string bytes = OneMemberTar(10);
        SetField(bytes, 0, 0, 100, c.stored);
        // The prefix field starts at 345 and is 155 bytes wide. This second call sums the whole
        // header again, so the checksum covers both changes.
        SetField(bytes, 0, 345, 155, c.prefix);
        CTar tar;
        ReadTar(tar, bytes);
        ASSERT_EQ(tar.size(), 1u);
        EXPECT_EQ(tar.front()->GetFolder(), c.folder) << c.stored;
        EXPECT_EQ(tar.front()->GetName(), c.name) << c.stored;
    }
}

TEST(Tar, FailedReadKeepsTheMembers)
{
    CTar tar;
    FillTheme(tar);
    std::string damaged = OneMemberTar(100);
    // Flipping the lowest bit of the name's first byte changes the sum by one, while the stored
    // checksum stays as it was.
    damaged[0] ^= 1;
    EXPECT_TRUE(CatchException<CArchiveException>([&] { ReadTar(tar, damaged); }));
    ExpectMembers(tar, ThemeMembers());
}

TEST(Tar, ShortWriteThrows)
{
    CTar tar;
    FillTheme(tar);
    // The first member alone takes 1024 bytes, so a limit of 1000 falls inside its data block, not
    // on a block boundary.
    CShortOutputStream full(1000);
    auto error = CatchException<CStreamException>([&] { tar.Write(full, TAG); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->GetCode(), CStreamException::WRITE_ERROR);
}

TEST(Tar, IdTagOfDamagedOrEmptyArchives)
{
    std::string bytes = OneMemberTar(10);
    // The owner name starts at 265, so this alters the tag itself. A tag from a header with a
    // wrong checksum is refused, not returned.
    bytes[265] = 'Q';
    {
        wxMemoryInputStream in(bytes.data(), bytes.size());
        auto error = CatchException<CArchiveException>([&] { CTar::GetIdTag(in); });
        ASSERT_TRUE(error);
        EXPECT_EQ(error->GetCode(), CArchiveException::BAD_CHECKSUM);
    }
    {
        // A block of zeros is the end record, not a header with a bad checksum, so the tag is
        // empty and nothing is thrown.
        const std::string endRecordOnly(BLOCK, '\0');
        wxMemoryInputStream in(endRecordOnly.data(), endRecordOnly.size());
        EXPECT_EQ(CTar::GetIdTag(in), "");
    }
    {
        // 100 bytes are less than one header, so the input ends before the owner field is reached.
        wxMemoryInputStream in(bytes.data(), 100);
        auto error = CatchException<CStreamException>([&] { CTar::GetIdTag(in); });
        ASSERT_TRUE(error);
        EXPECT_EQ(error->GetCode(), CStreamException::END_OF_FILE);
    }
}
