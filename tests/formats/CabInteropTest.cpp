// Cabinets against gcab and cabextract: what we write they test and list, cabextract extracts it to the same
// bytes, and what gcab makes, stored or compressed, we read back.
#include "CabTestSupport.h"

#include "formats/Cab.h"
#include "foundation/Exception.h"
#include "support/ArchiveTestSupport.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{
std::string Pattern(size_t size, unsigned seed)
{
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i)
    {
        seed = seed * 1103515245 + 12345;
        bytes[i] = static_cast<char>(seed >> 16);
    }
    return bytes;
}

// Members that cross block boundaries, an empty one, and names as the themes use them.
const std::vector<std::pair<wxString, std::string>>& Members()
{
    static const std::vector<std::pair<wxString, std::string>> members = {
        {"MyTheme0.000", Pattern(623, 1)},
        {"tdywater.001", Pattern(40000, 2)},
        {"empty.txt", ""},
        {"0stwater.002", Pattern(32768, 3)},
    };
    return members;
}

// The names gcab lists, one per line.
std::vector<std::string> Lines(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}
} // namespace

class CabInteropTest : public ::testing::Test
{
protected:
    std::string Path(const std::string& name) const { return m_work / name; }

    TempDir m_work;
};

TEST_F(CabInteropTest, OurCabinetsPassBothToolsAndExtractToTheSameBytes)
{
    const std::string cabinet = Path("ours.cab");
    WriteFileBytes(cabinet, cab_test::CabBytes(*cab_test::Cabinet(Members())));

    EXPECT_EQ(RunTool("cabextract -q -t '" + cabinet + "' >/dev/null 2>&1"), 0)
        << CaptureTool("cabextract -t '" + cabinet + "' 2>&1");
    // gcab lists every member with its size and our date. (It extracts only blocks that carry a checksum,
    // which the themes' cabinets never do.)
    std::vector<std::string> listing;
    for (const auto& [name, bytes] : Members())
        listing.push_back(name.ToStdString() + " " + std::to_string(bytes.size()) + " 2026-12-14 10:30:44 0x20");
    EXPECT_EQ(Lines(CaptureTool("gcab -l '" + cabinet + "' 2>/dev/null")), listing);
    EXPECT_EQ(RunTool("gcab -t '" + cabinet + "' >/dev/null 2>&1"), 0);

    const std::string folder = Path("out");
    ASSERT_EQ(RunTool("cabextract -q -d '" + folder + "' '" + cabinet + "' >/dev/null 2>&1"), 0);
    for (const auto& [name, bytes] : Members())
        EXPECT_EQ(ReadFileBytes(folder + "/" + name.ToStdString()), bytes) << name;
}

TEST_F(CabInteropTest, StoredCabinetsOfGcabReadBackEqual)
{
    std::string names;
    for (const auto& [name, bytes] : Members())
    {
        WriteFileBytes(Path(name.ToStdString()), bytes);
        names += " '" + name.ToStdString() + "'";
    }
    const std::string cabinet = Path("gcab.cab");
    ASSERT_EQ(RunTool("cd '" + m_work.Path() + "' && gcab -c -n '" + cabinet + "'" + names + " 2>/dev/null"), 0);
    cab_test::ExpectMembers(*cab_test::ReadCab(ReadFileBytes(cabinet)), Members());
}

TEST_F(CabInteropTest, CompressedCabinetsOfGcabReadBackEqual)
{
    // Text that repeats across the blocks: the later blocks refer back into the earlier ones.
    std::string text;
    for (int line = 0; text.size() < 150000; ++line)
        text += "colour " + std::to_string(line % 700) + " of the today screen\n";
    const std::vector<std::pair<wxString, std::string>> members = {
        {"text.txt", text}, {"noise.bin", Pattern(70000, 4)}, {"empty", ""}, {"tail.txt", text.substr(0, 999)}};
    std::string names;
    for (const auto& [name, bytes] : members)
    {
        WriteFileBytes(Path(name.ToStdString()), bytes);
        names += " '" + name.ToStdString() + "'";
    }
    const std::string cabinet = Path("zipped.cab");
    ASSERT_EQ(RunTool("cd '" + m_work.Path() + "' && gcab -c -z -n '" + cabinet + "'" + names + " 2>/dev/null"), 0);
    const std::string bytes = ReadFileBytes(cabinet);
    ASSERT_LT(bytes.size(), (text.size() + 70000) / 2);
    cab_test::ExpectMembers(*cab_test::ReadCab(bytes), members);

    // A block without its "CK", and one whose deflate data is damaged, are refused.
    const size_t mark = bytes.find("CK");
    ASSERT_NE(mark, std::string::npos);
    std::string unmarked = bytes;
    unmarked[mark + 1] = 'X';
    wxMemoryInputStream unmarkedIn(unmarked.data(), unmarked.size());
    CCab archive;
    const auto noMark = CatchException<CArchiveException>([&] { archive.Read(unmarkedIn); });
    ASSERT_TRUE(noMark);
    EXPECT_EQ(noMark->GetCode(), CArchiveException::BAD_CHECKSUM);
    std::string damaged = bytes;
    for (size_t i = mark + 2; i < mark + 40; ++i)
        damaged[i] = '\xFF';
    wxMemoryInputStream damagedIn(damaged.data(), damaged.size());
    const auto refused = CatchException<CArchiveException>([&] { archive.Read(damagedIn); });
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->GetCode(), CArchiveException::GARBLED);
    EXPECT_FALSE(refused->GetErrorMessage().empty());
    EXPECT_TRUE(archive.empty());
}
