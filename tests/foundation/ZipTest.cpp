/*
 * Checks that zip archives are written and read correctly, both in round trips and against the
 * Info-ZIP command line tools, which have to be on the machine. Several tests fill an archive with
 * FillTheme, turn it into a string and compare what is read back with ThemeMembers, so those two
 * lists must hold the same members in the same order. The damage tests find header fields through
 * CentralHeaders and EndRecordAt, overwrite them in the finished bytes and expect a certain error
 * code. Field offsets are those of the ZIP format, with the low byte first.
 */
#include "foundation/Zip.h"
#include "foundation/Exception.h"

#include "support/ArchiveTestSupport.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <vector>

namespace
{
const wxString TAG = "K750";

// Repeats a 47-byte line and cuts the result to the exact size, which gives data that deflates
// well. Text(3000) joins 64 lines into 3008 bytes and drops the last 8.
std::string Text(size_t size)
{
    std::string text;
    while (text.size() < size)
        text += "<Colour name=\"Background\" value=\"#20406080\"/>\r\n";
    return text.substr(0, size);
}

std::string Noise(size_t size, unsigned seed)
{
    // The standard fixes the sequence mt19937 gives for a seed, so a second call with the same
    // size and seed rebuilds the very bytes to compare with.
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& b : bytes)
        b = static_cast<char>(random());
    return bytes;
}

// A member whose name is its whole path, the way zip members are held.
CMemoryFile* ZipMember(const wxString& path, const std::string& bytes, bool utf7Name = true)
{
    CMemoryFile* member = NewMember(path, bytes, utf7Name);
    member->SetPathName(path);
    return member;
}

struct Expected
{
    wxString name;
    std::string bytes;
};

// Members shaped like a smartphone theme: the description, images, a sound, and members whose
// names are stored as UTF-8.
void FillTheme(CArchiveFile& zip)
{
    // The order counts: ThemeMembers repeats it, and ReadsBackWhatItWrites looks up the name flags
    // by position.
    zip.push_back(NewMember("Theme.xml", Text(3000)));
    zip.push_back(NewMember(wxString::FromUTF8("Zoë+&.png"), Noise(5000, 1)));
    zip.push_back(NewMember("empty.amr", ""));
    zip.push_back(ZipMember("Standby/ShortCutBall.png", Noise(300, 2), false));
    zip.push_back(ZipMember(wxString::FromUTF8("System/Zoë.gif"), Noise(10, 3), false));
}

std::vector<Expected> ThemeMembers()
{
    return {{"Theme.xml", Text(3000)},
            {wxString::FromUTF8("Zoë+&.png"), Noise(5000, 1)},
            {"empty.amr", ""},
            {"Standby/ShortCutBall.png", Noise(300, 2)},
            {wxString::FromUTF8("System/Zoë.gif"), Noise(10, 3)}};
}

void ExpectMembers(const CArchiveFile& archive, const std::vector<Expected>& expected)
{
    // A mismatch here leaves only this helper, not the calling test, and so keeps the iterator
    // below from running past the last member.
    ASSERT_EQ(archive.size(), expected.size());
    auto member = archive.begin();
    for (const Expected& e : expected)
    {
        EXPECT_EQ((*member)->GetName(), e.name);
        EXPECT_EQ((*member)->GetFolder(), "");
        EXPECT_EQ(Bytes(**member), e.bytes) << e.name;
        ++member;
    }
}

void ReadZip(CZip& zip, const std::string& bytes)
{
    // The stream reads the string in place without copying it, so the bytes have to outlive the
    // call to Read.
    wxMemoryInputStream in(bytes.data(), bytes.size());
    zip.Read(in);
}

unsigned Get16(const std::string& s, size_t at)
{
    // Without the casts a byte such as 0xFF would turn into -1 where char is signed and fill the
    // upper bits of the result. The bytes E7 03 give 0xE7 + 0x300 = 999.
    return static_cast<unsigned char>(s[at]) | static_cast<unsigned char>(s[at + 1]) << 8;
}

uint32_t Get32(const std::string& s, size_t at)
{
    return Get16(s, at) | static_cast<uint32_t>(Get16(s, at + 2)) << 16;
}

void Put16(std::string& s, size_t at, unsigned value)
{
    // Overwrites two bytes and keeps the length, so offsets found earlier stay valid. The value
    // 999 becomes E7 03; bits above the sixteenth are dropped.
    s[at] = static_cast<char>(value & 0xFF);
    s[at + 1] = static_cast<char>(value >> 8);
}

void Put32(std::string& s, size_t at, uint32_t value)
{
    Put16(s, at, value & 0xFFFF);
    Put16(s, at + 2, value >> 16);
}

size_t EndRecordAt(const std::string& zip)
{
    // Searches from the back because only the archive comment follows this record. Callers have to
    // pass an archive that has one: an empty archive is written as no bytes, and the result would
    // be npos.
    return zip.rfind("PK\5\6");
}

// The offsets of the central headers, in order.
std::vector<size_t> CentralHeaders(const std::string& zip)
{
    const size_t end = EndRecordAt(zip);
    std::vector<size_t> headers;
    // The end record holds the start of the directory at offset 16 and the number of entries at
    // offset 10.
    size_t at = Get32(zip, end + 16);
    for (unsigned i = 0; i < Get16(zip, end + 10); ++i)
    {
        // A central header is 46 fixed bytes, then the name, extra field and comment, whose
        // lengths stand at 28, 30 and 32. With the name "Theme.xml" and nothing else, the next
        // header begins 46 + 9 = 55 bytes further on.
        headers.push_back(at);
        at += 46 + Get16(zip, at + 28) + Get16(zip, at + 30) + Get16(zip, at + 32);
    }
    return headers;
}

std::string ThemeZip()
{
    CZip zip;
    FillTheme(zip);
    return ArchiveBytes(zip, TAG);
}

template <typename F> int ArchiveErrorCode(F&& f)
{
    auto error = CatchException<CArchiveException>(f);
    // The -1 stands for a call that ended without an archive exception.
    return error ? error->GetCode() : -1;
}
} // namespace

TEST(Zip, ReadsBackWhatItWrites)
{
    CZip zip;
    FillTheme(zip);
    const wxString tag = wxString::FromUTF8("Zoë K750");
    const std::string bytes = ArchiveBytes(zip, tag);
    // GetSize must foretell the written length exactly, including a tag with a character outside
    // ASCII.
    EXPECT_EQ(bytes.size(), zip.GetSize(tag));
    EXPECT_EQ(bytes, ArchiveBytes(zip, tag)) << "the same members give the same bytes";

    // Every member is deflated, also noise that does not shrink and an empty one; names keep their flag.
    const std::vector<size_t> headers = CentralHeaders(bytes);
    ASSERT_EQ(headers.size(), 5u);
    // Bit 11 of the flags, 0x800, marks a name as UTF-8. FillTheme passes false for utf7Name with
    // the last two members, so just those carry it.
    const unsigned utf8Flags[] = {0, 0, 0, 0x800, 0x800};
    for (size_t i = 0; i < headers.size(); ++i)
    {
        EXPECT_EQ(Get16(bytes, headers[i] + 10), 8u) << i;
        // Offset 42 of the central header points to the local header, where the method stands at
        // offset 8 instead of 10. Method 8 is deflate.
        const size_t local = Get32(bytes, headers[i] + 42);
        EXPECT_EQ(Get16(bytes, local + 8), 8u) << "the local header says so too, " << i;
        EXPECT_EQ(Get16(bytes, headers[i] + 8) & 0x800, utf8Flags[i]) << i;
    }
    EXPECT_LT(Get32(bytes, headers[0] + 20), 3000u / 4) << "compressed size of the text";

    CZip back;
    ReadZip(back, bytes);
    ExpectMembers(back, ThemeMembers());
    wxMemoryInputStream in(bytes.data(), bytes.size());
    EXPECT_EQ(CZip::GetIdTag(in), tag);
}

TEST(Zip, EmptyArchiveIsNoBytesAtAll)
{
    CZip zip;
    EXPECT_EQ(zip.GetSize(TAG), 0u);
    EXPECT_EQ(ArchiveBytes(zip, TAG), "");
    // Reading no bytes succeeds and still replaces the contents: the member put in here has to be
    // gone afterwards.
    zip.push_back(NewMember("stale", "x"));
    ReadZip(zip, "");
    EXPECT_TRUE(zip.empty());
    wxMemoryInputStream in("", 0);
    EXPECT_EQ(CZip::GetIdTag(in), "");
}

// The stored name of the second member shows the UTF-7 form: "ë" becomes "+AOs-", a plain "+"
// becomes "+-" and "&" becomes "+ACY-".
TEST(Zip, InfoZipTestsAndListsItsArchives)
{
    TempDir dir;
    const std::string path = dir / "theme.utz";
    {
        // The inner scope closes the output file before the tools open it.
        CZip zip;
        FillTheme(zip);
        wxFileOutputStream out(path);
        zip.Write(out, TAG);
    }
    EXPECT_EQ(RunTool("unzip -tq '" + path + "' >/dev/null"), 0);
    EXPECT_EQ(CaptureTool("unzip -z '" + path + "'"), "Archive:  " + path + "\nK750\n");
    // UTF-7 names show as stored; names flagged as UTF-8 show decoded.
    EXPECT_EQ(CaptureTool("LC_ALL=C.UTF-8 zipinfo -1 '" + path + "'"),
              "Theme.xml\nZo+AOs-+-+ACY-.png\nempty.amr\nStandby/ShortCutBall.png\nSystem/Zo\xC3\xAB.gif\n");
    ASSERT_EQ(RunTool("unzip -q '" + path + "' -d '" + (dir / "out") + "'"), 0);
    EXPECT_EQ(ReadFileBytes(dir / "out/Theme.xml"), Text(3000));
    EXPECT_EQ(ReadFileBytes(dir / "out/Standby/ShortCutBall.png"), Noise(300, 2));
}

TEST(Zip, ReadsArchivesMadeByInfoZip)
{
    TempDir dir;
    const std::string files = dir / "files";
    std::filesystem::create_directories(files + "/Standby");
    // "Zo+AOs-.gif" lies on disk under just these characters and has to be read as "Zoë.gif",
    // while the "+" of "a+b.png" starts no valid UTF-7 and stays.
    const std::map<std::string, std::string> contents = {
        {"Theme.xml", Text(5000)},  {"a+b.png", Noise(700, 4)}, {"Zo\xC3\xAB.png", Noise(20, 5)},
        {"Zo+AOs-.gif", Text(100)}, {"empty.amr", ""},          {"Standby/inner.png", Text(2000)},
    };
    for (const auto& [name, bytes] : contents)
        WriteFileBytes(files + "/" + name, bytes);
    // Names: plain, "+" that is no UTF-7, UTF-8 bytes, UTF-7, and a folder.
    const std::map<wxString, std::string> expected = {
        {"Theme.xml", Text(5000)},
        {"a+b.png", Noise(700, 4)},
        {wxString::FromUTF8("Zo\xC3\xAB.png"), Noise(20, 5)},
        {wxString::FromUTF8("Zo\xC3\xAB.gif"), Text(100)},
        {"empty.amr", ""},
        {"Standby/inner.png", Text(2000)},
    };

    for (const std::string options : {"-0", "-6"})
    {
        SCOPED_TRACE(options);
        const std::string archive = dir / ("made" + options + ".zip");
        // With -0 zip stores the members and with -6 it deflates them, so both methods are read.
        // Running it inside the folder keeps the names relative, and the second call takes the
        // archive comment from its standard input.
        ASSERT_EQ(RunTool("cd '" + files + "' && zip -q -r " + options + " '" + archive +
                          "' . && printf K750 | zip -q -z '" + archive + "'"),
                  0);
        CZip zip;
        wxFileInputStream in(archive);
        zip.Read(in);
        // A map makes the comparison independent of the order in which zip walks the folder. An
        // entry for "Standby/" itself would add a key and break the equality.
        std::map<wxString, std::string> read;
        for (const CMemoryFile* member : zip)
            read[member->GetName()] = Bytes(*member);
        EXPECT_EQ(read, expected) << "folders are no members";

        // The first stream has already been read from, so the tag gets a fresh one.
        wxFileInputStream again(archive);
        EXPECT_EQ(CZip::GetIdTag(again), "K750");
    }
}

// A name whose bytes are no UTF-8 is read as ISO-8859-1, also where its flag says UTF-8: here a character
// past U+10FFFF, put into the names of an archive written with and without that flag.
TEST(Zip, NamesThatAreNoUtf8AreReadAsIso88591)
{
    CZip zip;
    zip.push_back(ZipMember("XXXX.png", "flagged", false));
    zip.push_back(ZipMember("YYYY.png", "plain", true));
    std::string bytes = ArchiveBytes(zip, TAG);
    // Each name stands in a local and in a central header, hence the inner loop. Four bytes
    // replace four, which leaves all lengths and offsets right, and the checksum covers only the
    // contents. The bytes F4 92 9E 98 would decode to U+112798.
    for (const std::string placeholder : {"XXXX", "YYYY"})
        for (size_t at = bytes.find(placeholder); at != std::string::npos; at = bytes.find(placeholder, at))
            bytes.replace(at, 4, "\xF4\x92\x9E\x98");

    CZip back;
    ReadZip(back, bytes);
    const wxString name(wxString("\xF4\x92\x9E\x98.png", wxConvISO8859_1));
    ExpectMembers(back, {{name, "flagged"}, {name, "plain"}});
}

TEST(Zip, CrcMismatchGivesCode3)
{
    std::string bytes = ThemeZip();
    const size_t header = CentralHeaders(bytes)[1]; // noise, which deflate keeps as it is
    // The data follows the 30 fixed bytes of the local header and the name. The name length is
    // taken from the central header, and the sum holds because the local header has no extra
    // field.
    const size_t data = Get32(bytes, header + 42) + 30 + Get16(bytes, header + 28);
    // Byte 100 lies within the copied noise, past the few bytes that open a stored deflate block,
    // so the data still inflates to the right length and only the checksum tells.
    bytes[data + 100] ^= 0x10;
    CZip zip;
    EXPECT_EQ(ArchiveErrorCode([&] { ReadZip(zip, bytes); }), CArchiveException::BAD_CHECKSUM);
}

TEST(Zip, RefusesWhatItCannotRead)
{
    struct Case
    {
        const char* what;
        // Receives the whole archive, the offset of its first central header, which belongs to
        // Theme.xml with 3000 bytes of text, and the offset of the end record.
        std::function<void(std::string&, size_t central, size_t end)> damage;
    };
    // Each case changes one thing and leaves the rest valid, so that the named check has to catch
    // it. From the central header, 8 is the flags, 10 the method, 20 and 24 the compressed and
    // full sizes, 42 the local header's offset. From the end record, 4 is the disk number, 8 and
    // 10 the entry counts, 16 the directory's offset, 20 the comment length. Declaring 100 or 3001
    // bytes for a text of 3000 tests both sides of a wrong size.
    const Case cases[] = {
        {"encrypted", [](std::string& s, size_t c, size_t) { Put16(s, c + 8, Get16(s, c + 8) | 1); }},
        {"other method", [](std::string& s, size_t c, size_t) { Put16(s, c + 10, 12); }},
        {"zip64 sizes", [](std::string& s, size_t c, size_t) { Put32(s, c + 24, 0xFFFFFFFF); }},
        {"inflates beyond any sane ratio",
         [](std::string& s, size_t c, size_t) { Put32(s, c + 24, 0x7FFFFFF0); }},
        {"inflates to more than declared", [](std::string& s, size_t c, size_t) { Put32(s, c + 24, 100); }},
        {"inflates to less than declared", [](std::string& s, size_t c, size_t) { Put32(s, c + 24, 3001); }},
        {"compressed size past the directory",
         [](std::string& s, size_t c, size_t) { Put32(s, c + 20, 1 << 20); }},
        {"local header elsewhere", [](std::string& s, size_t c, size_t) { Put32(s, c + 42, 7); }},
        {"local header past the end", [](std::string& s, size_t c, size_t) { Put32(s, c + 42, 1 << 30); }},
        {"directory past the end", [](std::string& s, size_t, size_t e) { Put32(s, e + 16, 1 << 30); }},
        {"more entries than the directory holds",
         [](std::string& s, size_t, size_t e)
         {
             // Both counts change together, so they still agree with each other and only the size
             // of the directory contradicts them.
             Put16(s, e + 8, 999);
             Put16(s, e + 10, 999);
         }},
        {"second part of a split archive", [](std::string& s, size_t, size_t e) { Put16(s, e + 4, 1); }},
        {"no end record", [](std::string& s, size_t, size_t e) { s.resize(e + 10); }},
        {"comment length beyond the end", [](std::string& s, size_t, size_t e) { Put16(s, e + 20, 99); }},
        {"not a zip at all", [](std::string& s, size_t, size_t) { s = "<Morvane_theme/>"; }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::string bytes = ThemeZip();
        c.damage(bytes, CentralHeaders(bytes)[0], EndRecordAt(bytes));
        CZip zip;
        EXPECT_EQ(ArchiveErrorCode([&] { ReadZip(zip, bytes); }), CArchiveException::GARBLED);
    }
}

TEST(Zip, CompressedDataThatZlibRefusesCarriesItsResult)
{
    std::string bytes = ThemeZip();
    const size_t header = CentralHeaders(bytes)[0];
    const size_t data = Get32(bytes, header + 42) + 30 + Get16(bytes, header + 28);
    // The lowest bit of the first byte marks the last block and the next two give its type; 0xFF
    // sets both type bits.
    bytes[data] = static_cast<char>(0xFF); // block type 3 does not exist
    CZip zip;
    auto error = CatchException<CZipException>([&] { ReadZip(zip, bytes); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->GetCode(), CArchiveException::GARBLED);
    EXPECT_EQ(error->GetZlibResult(), -3); // Z_DATA_ERROR
}

// Leading slashes and the parts "." and ".." are dropped, not resolved: "a/./b/../c.png" comes
// back as "a/b/c.png", with "b" still there.
TEST(Zip, NamesNeverLeaveTheirFolder)
{
    CZip zip;
    zip.push_back(NewMember("../../evil.txt", "1", false));
    zip.push_back(NewMember("/etc/passwd", "2", false));
    zip.push_back(NewMember("a/./b/../c.png", "3"));
    CZip back;
    ReadZip(back, ArchiveBytes(zip, TAG));
    ExpectMembers(back, {{"evil.txt", "1"}, {"etc/passwd", "2"}, {"a/b/c.png", "3"}});
}

TEST(Zip, FailedReadKeepsTheMembers)
{
    CZip zip;
    FillTheme(zip);
    std::string damaged = ThemeZip();
    // The end record takes 22 bytes and its comment "K750" another 4, so cutting 30 removes it
    // whole along with the last 4 bytes of the directory.
    damaged.resize(damaged.size() - 30);
    EXPECT_EQ(ArchiveErrorCode([&] { ReadZip(zip, damaged); }), CArchiveException::GARBLED);
    ExpectMembers(zip, ThemeMembers());
}

TEST(Zip, ShortWriteThrows)
{
    CZip zip;
    FillTheme(zip);
    // The noise member alone has 5000 bytes that do not shrink, so the archive cannot fit into
    // 1000.
    CShortOutputStream full(1000);
    auto error = CatchException<CStreamException>([&] { zip.Write(full, TAG); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->GetCode(), CStreamException::WRITE_ERROR);
}

TEST(Zip, IdTagOfLargeDamagedAndUnseekableArchives)
{
    CZip zip;
    zip.push_back(NewMember("Theme.xml", "<Morvane_theme/>"));
    zip.push_back(NewMember("big.png", Noise(300000, 6))); // the end record lies far from the start
    const std::string bytes = ArchiveBytes(zip, TAG);
    {
        wxMemoryInputStream seekable(bytes.data(), bytes.size());
        EXPECT_EQ(CZip::GetIdTag(seekable), TAG);
        CUnknownLengthInputStream pipe(bytes);
        EXPECT_EQ(CZip::GetIdTag(pipe), TAG);
    }
    {
        // A whole archive without a comment gives an empty tag and no error, unlike the damaged
        // ones below.
        CZip noComment;
        noComment.push_back(NewMember("a", "b"));
        const std::string plain = ArchiveBytes(noComment, "");
        wxMemoryInputStream plainIn(plain.data(), plain.size());
        EXPECT_EQ(CZip::GetIdTag(plainIn), "");
    }
    // Cutting 5 bytes takes the four of the tag and one of the comment length, so the end record
    // itself is incomplete. The other string has no end record at all.
    for (const std::string& damaged : {bytes.substr(0, bytes.size() - 5), std::string(1000, 'x')})
    {
        wxMemoryInputStream in(damaged.data(), damaged.size());
        EXPECT_EQ(ArchiveErrorCode([&] { CZip::GetIdTag(in); }), CArchiveException::GARBLED);
    }
}
