// The cabinet archive: the bytes it writes, what it reads back, and what it refuses.
#include "CabTestSupport.h"

#include "formats/Cab.h"
#include "foundation/Exception.h"
#include "support/ArchiveTestSupport.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>
#include <wx/log.h>

#include <zlib.h>

#include <cerrno>

namespace
{
using cab_test::Cabinet;
using cab_test::CabBytes;
using cab_test::ExpectMembers;
using cab_test::ReadCab;

// The step of 7 alone would repeat after 256 bytes, so i / 251 shifts the pattern slowly: with
// seed 'a' byte 0 is 97 and byte 256 is 98. Data cut or joined at the wrong place therefore does
// not compare equal by chance.
std::string Filled(size_t size, char seed)
{
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(seed + i * 7 + i / 251);
    return bytes;
}
} // namespace

// The 77 bytes add up as a 36-byte header, 8 for the folder, 16 + 6 for the file entry with its
// terminated name, then 8 for the block header and 3 of data. The file entries start at 36 + 8 =
// 44 and the data at 66.
TEST(Cab, OneSmallMemberGivesTheSeventySevenByteCabinet)
{
    // The fixed clock gives the date (46 << 9) | (12 << 5) | 14 = 0x5D8E and the time (10 << 11) |
    // (30 << 5) | 22 = 0x53D6, with the 44 seconds halved to 22.
    const auto archive = Cabinet({{"a.txt", "abc"}});
    const std::string expected = std::string("MSCF") + Le32(0) + Le32(77) + Le32(0) + Le32(44) + Le32(0) +
                                 "\x03\x01" + Le16(1) + Le16(1) + Le16(0) + Le16(2977) + Le16(0) +
                                 // the folder: data from byte 66, one block, stored
                                 Le32(66) + Le16(1) + Le16(0) +
                                 // the file entry: 14 December 2026, 10:30:44, archive attribute
                                 Le32(3) + Le32(0) + Le16(0) + Le16(0x5D8E) + Le16(0x53D6) + Le16(0x20) +
                                 std::string("a.txt", 6) +
                                 // the block: no checksum, 3 bytes stored
                                 Le32(0) + Le16(3) + Le16(3) + "abc";
    EXPECT_EQ(CabBytes(*archive), expected);
    // The second argument is the number of blocks, whose 8-byte headers count towards the size;
    // the tag makes no difference to this result.
    EXPECT_EQ(archive->GetSize("any tag", 1), 77u);
}

TEST(Cab, MembersAreCutIntoBlocksOfAtMost32768BytesAcrossMemberBoundaries)
{
    struct Case
    {
        const char* what;
        std::vector<size_t> sizes;
        std::vector<uint16_t> blocks;
    };
    // Three members of 20000 make one run of 60000 bytes, cut at 32768 with 27232 left over. The
    // cut falls inside the second member, so a writer that started a new block for each member
    // would fail here.
    const Case cases[] = {
        {"no bytes at all", {0, 0}, {}},
        {"exactly one block", {32768}, {32768}},
        {"one byte more", {32769}, {32768, 1}},
        {"three of 20000", {20000, 20000, 20000}, {32768, 27232}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<std::pair<wxString, std::string>> members;
        // Each member gets its own seed, so members swapped or read from the wrong offset show up
        // in the comparison.
        for (size_t i = 0; i < c.sizes.size(); ++i)
            members.emplace_back(wxString::Format("m%zu.bin", i), Filled(c.sizes[i], char('a' + i)));
        const auto archive = Cabinet(members);
        const std::string bytes = CabBytes(*archive);

        EXPECT_EQ(bytes.size(), archive->GetSize(wxString(), static_cast<unsigned short>(c.blocks.size())));
        EXPECT_EQ(bytes.substr(8, 4), Le32(static_cast<uint32_t>(bytes.size())));
        // The block data starts after the header, the folder and the entries of 16 bytes plus a
        // terminated name. For three names such as "m0.bin" that is 44 + 3 * 23 = 113.
        size_t headerEnd = 36 + 8;
        for (const auto& member : members)
            headerEnd += 16 + member.first.length() + 1;
        EXPECT_EQ(bytes.substr(36, 6), Le32(static_cast<uint32_t>(headerEnd)) +
                                           Le16(static_cast<uint16_t>(c.blocks.size())));
        // Each block header says its size twice, and the blocks hold the members' bytes back to back.
        std::string joined;
        for (const auto& member : members)
            joined += member.second;
        size_t at = headerEnd;
        std::string data;
        // The walk steps by the expected block sizes, so a wrong cut puts every later header check
        // out of place.
        for (const uint16_t block : c.blocks)
        {
            EXPECT_EQ(bytes.substr(at, 8), Le32(0) + Le16(block) + Le16(block));
            data += bytes.substr(at + 8, block);
            at += 8 + block;
        }
        // Nothing may follow the last block.
        EXPECT_EQ(at, bytes.size());
        EXPECT_EQ(data, joined);
        ExpectMembers(*ReadCab(bytes), members);
    }
}

// GetSize still counts the 36-byte header and the 8-byte folder when there are no members, while
// Write puts out nothing at all. The two agree only for an archive that has members.
TEST(Cab, AnArchiveWithoutMembersWritesNothing)
{
    const auto archive = Cabinet({});
    EXPECT_EQ(CabBytes(*archive), "");
    EXPECT_EQ(archive->GetSize(wxString(), 0), 44u);
}

TEST(Cab, NameBytesAbove127ReadAsTheCharactersOfTheSameCodePoints)
{
    const wxString name = wxString::FromUTF8("\xc3\xa9t\xc3\xa9\xc3\xbf.txt");
    const auto archive = Cabinet({{name, "x"}, {"a\\b.c", "y"}});
    const std::string bytes = CabBytes(*archive);
    // U+00E9 and U+00FF become the single bytes E9 and FF, not their two-byte UTF-8 forms. The
    // explicit length of 8 covers the four characters before the dot and ".txt", without the
    // terminator.
    EXPECT_NE(bytes.find(std::string("\xe9t\xe9\xff.txt", 8)), std::string::npos);
    ExpectMembers(*ReadCab(bytes), {{name, "x"}, {"a\\b.c", "y"}});
}

TEST(Cab, AHeaderReserveIsWrittenAndSkippedOnReading)
{
    const auto archive = Cabinet({{"a.txt", "abc"}, {"b.txt", "defg"}});
    const std::string reserve = "reserved area";
    archive->SetHeaderReserve(static_cast<unsigned int>(reserve.size()), reserve.data());
    const std::string bytes = CabBytes(*archive);
    // The flag 4 announces the reserve. It adds 4 bytes of sizes after the 36-byte header, the
    // first two holding the reserve's length, and then the reserve itself, which pushes the folder
    // and everything behind it back.
    EXPECT_EQ(bytes.substr(30, 2), Le16(4));
    EXPECT_EQ(bytes.substr(36, 4 + reserve.size()), Le16(static_cast<uint16_t>(reserve.size())) +
                                                         std::string(2, '\0') + reserve);
    // GetSize leaves the reserve out, so its 4 + 13 bytes are added by hand.
    EXPECT_EQ(bytes.size(), archive->GetSize(wxString(), 1) + 4 + reserve.size());
    ExpectMembers(*ReadCab(bytes), {{"a.txt", "abc"}, {"b.txt", "defg"}});
}

TEST(Cab, WritingRefusesWhatTheFormatCannotHoldAndWritesNothing)
{
    std::vector<std::pair<wxString, std::string>> manyLongNames;
    // Each name has 3 + 251 = 254 characters and a terminator, 255 bytes in all. The 258 names
    // take 65790 bytes and 257 take exactly 65535, the largest 16-bit number, which is why
    // removing one name below is enough.
    for (int i = 0; i < 258; ++i)
        manyLongNames.emplace_back(wxString::Format("%03d", i) + wxString('n', 251), "");
    // U+0100 has the low byte 0, which in a name of single bytes would read as its end.
    const std::vector<std::pair<const char*, std::vector<std::pair<wxString, std::string>>>> cases = {
        {"a name of 255 characters", {{wxString('n', 255), "x"}}},
        {"a character whose low byte is 0", {{wxString::FromUTF8("\xc4\x80.txt"), "x"}}},
        {"names of 65536 bytes with their terminators", manyLongNames},
    };
    for (const auto& [what, members] : cases)
    {
        SCOPED_TRACE(what);
        const auto archive = Cabinet(members);
        wxMemoryOutputStream out;
        // The limits have to be checked before the first byte goes out, as the stream must still
        // be empty after the refusal.
        const auto refused = CatchException<CArchiveException>([&] { archive->Write(out, wxString()); });
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->GetCode(), CArchiveException::GARBLED);
        EXPECT_EQ(out.GetLength(), 0);
    }
    // The longest names that fit are written.
    manyLongNames.pop_back();
    ExpectMembers(*ReadCab(CabBytes(*Cabinet({{wxString('n', 254), "x"}}))), {{wxString('n', 254), "x"}});
    EXPECT_EQ(ReadCab(CabBytes(*Cabinet(manyLongNames)))->size(), manyLongNames.size());
}

TEST(Cab, AShortWriteThrowsTheStreamError)
{
    // The cabinet needs more than 40000 bytes, so the stream given 20000 fails in the middle of
    // the data and not on the header.
    const auto archive = Cabinet({{"a.txt", Filled(40000, 'a')}});
    CShortOutputStream out(20000);
    const auto failed = CatchException<CStreamException>([&] { archive->Write(out, wxString()); });
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->GetCode(), CStreamException::WRITE_ERROR);
}

TEST(Cab, DosDateAndTimeOfTheClock)
{
    // DOS time has room for two-second steps only, so 59 seconds are stored as 29. The year counts
    // from 1980: 2024 gives 44.
    const wxDateTime moment(29, wxDateTime::Feb, 2024, 23, 59, 59);
    EXPECT_EQ(CCab::DosDate(moment), ((2024 - 1980) << 9) | (2 << 5) | 29);
    EXPECT_EQ(CCab::DosTime(moment), (23 << 11) | (59 << 5) | 29);
    // A year before 1980 has no DOS form; this one comes out with the year field 0, month 1 and
    // day 1.
    EXPECT_EQ(CCab::DosDate(wxDateTime(1, wxDateTime::Jan, 1970)), (1 << 5) | 1);
}

// The tag does not depend on the input: an empty stream and one that starts with a cabinet
// signature give the same, and the position stays at 0 for whoever reads next.
TEST(Cab, TheIdTagIsFixedAndNothingIsRead)
{
    wxMemoryInputStream empty("", 0);
    EXPECT_EQ(CCab::GetIdTag(empty), "WM");
    wxMemoryInputStream other("MSCFxxxx", 8);
    EXPECT_EQ(CCab::GetIdTag(other), "WM");
    EXPECT_EQ(other.TellI(), 0);
}

TEST(Cab, DamagedAndUnsupportedCabinetsAreRefusedWithoutMembers)
{
    // The two members hold 3 + 5 = 8 bytes, so the block header at 88 is followed by data from 96
    // to 104. The cases below change one of these numbers and leave the rest consistent.
    const std::string good = CabBytes(*Cabinet({{"a.txt", "abc"}, {"b.txt", "defgh"}}));
    // Offsets: the folder at 36 (its block count at 40), file entries at 44 (22 bytes each), the block at 88.
    auto patched = [&](size_t at, const std::string& bytes)
    {
        std::string copy = good;
        // As many bytes are replaced as are given, so the length and the offsets of all other
        // fields stay as they are.
        copy.replace(at, bytes.size(), bytes);
        return copy;
    };
    struct Case
    {
        const char* what;
        std::string bytes;
        bool streamError; // CStreamException(1), else CArchiveException(4)
    };
    // An input that stops too early is a stream error, and one that contradicts itself is an
    // archive error. A first member of 1 << 20 bytes shows both: 40 blocks could hold it, as 32
    // are enough, so reading goes on until the input ends, while one block never could. With a
    // first size of 4 the members need 9 bytes and the block has 8, which is garbled whether or
    // not another byte follows.
    const Case cases[] = {
        {"ends inside the header", good.substr(0, 20), true},
        {"ends inside a block", good.substr(0, good.size() - 1), true},
        {"not a cabinet", patched(0, "MSCE"), false},
        {"two folders", patched(26, Le16(2)), false},
        {"no folder", patched(26, Le16(0)), false},
        {"part of a cabinet set", patched(30, Le16(2)), false},
        {"a per-folder reserve", patched(30, Le16(4)).insert(36, Le16(0) + std::string("\x01\x00", 2)), false},
        {"compressed other than with MSZIP", patched(42, Le16(3)), false},
        {"block sizes that differ", patched(92, Le16(7) + Le16(8)), false},
        {"data behind the file entries", patched(36, Le32(80)), false},
        {"blocks that hold more than the members", patched(44, Le32(2)), false},
        {"no blocks for the members", patched(40, Le16(0)), false},
        {"members that the blocks do not fill", patched(44, Le32(4)) + "x", false},
        {"a complete cabinet whose block is shorter than its members", patched(44, Le32(4)), false},
        {"more members than the input holds", patched(28, Le16(60000)), true},
        {"a member larger than the input", patched(44, Le32(1 << 20)).replace(40, 2, Le16(40)), true},
        {"a member larger than its blocks can hold", patched(44, Le32(1 << 20)), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CCab archive;
        // The archive starts with a member of its own, so the check at the end of the loop shows
        // that a failed Read drops the old contents as well as whatever it had read.
        archive.push_back(NewMember("old.txt", "kept?"));
        wxMemoryInputStream in(c.bytes.data(), c.bytes.size());
        if (c.streamError)
        {
            const auto refused = CatchException<CStreamException>([&] { archive.Read(in); });
            ASSERT_TRUE(refused);
            EXPECT_EQ(refused->GetCode(), CStreamException::END_OF_FILE);
        }
        else
        {
            const auto refused = CatchException<CArchiveException>([&] { archive.Read(in); });
            ASSERT_TRUE(refused);
            EXPECT_EQ(refused->GetCode(), CArchiveException::GARBLED);
        }
        EXPECT_TRUE(archive.empty());
    }
}

TEST(Cab, ABlockOfMoreThan32768BytesIsRefused)
{
    // One member of 32769 bytes in one block that claims all of them.
    const auto archive = Cabinet({{"a.bin", Filled(32769, 'a')}});
    std::string bytes = CabBytes(*archive);
    const size_t blocks = 36 + 4;
    // The writer made two blocks, 32768 and 1. The folder now says one, the first block header
    // claims 32769, and the second block's 8-byte header is cut out so that the last data byte
    // joins the rest. Sizes, counts and length then agree, which leaves the block limit as the
    // only reason to refuse.
    bytes.replace(blocks, 2, Le16(1));
    // The first block header is at 66: 36 and 8, then the entry's 16 bytes and "a.bin" with its
    // terminator.
    const size_t first = 36 + 8 + 16 + 6;
    bytes.replace(first + 4, 4, Le16(32769) + Le16(32769));
    bytes.erase(first + 8 + 32768, 8);
    wxMemoryInputStream in(bytes.data(), bytes.size());
    CCab read;
    const auto refused = CatchException<CArchiveException>([&] { read.Read(in); });
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->GetCode(), CArchiveException::GARBLED);
}

TEST(Cab, MembersBeyondTheSizeLimitAreRefusedBeforeTheirDataIsRead)
{
    const std::string bytes = CabBytes(*Cabinet({{"a.bin", Filled(5000, 'a')}, {"b.bin", Filled(5000, 'b')}}));
    CCab archive;
    // The members add up to 10000 bytes, one more than the limit, though each of them is below it.
    archive.SetSizeLimit(9999);
    wxMemoryInputStream in(bytes.data(), bytes.size());
    EXPECT_TRUE(CatchException<CArchiveSizeException>([&] { archive.Read(in); }));
    // The stream stands at 88, right behind the two file entries: the sizes in the entries decide,
    // and no block has been touched.
    EXPECT_EQ(in.TellI(), 36 + 8 + 2 * (16 + 6));
}

TEST(Cab, EveryTruncationIsRefusedCleanly)
{
    const std::string bytes = CabBytes(*Cabinet({{"a.txt", "abc"}, {"b.txt", Filled(40000, 'b')}}));
    // Single steps up to 200 cover the empty input, every cut in the header and the file entries,
    // which end at 88, and the first block header. Beyond that the input is mostly block data, so
    // steps of 997 keep the test short.
    for (size_t length = 0; length < bytes.size(); length += length < 200 ? 1 : 997)
    {
        SCOPED_TRACE(length);
        wxMemoryInputStream in(bytes.data(), length);
        CCab archive;
        // Depending on the cut either kind of exception may come, so the common base is caught.
        const auto refused = CatchException<CException>([&] { archive.Read(in); });
        EXPECT_TRUE(refused);
        EXPECT_TRUE(archive.empty());
    }
}

TEST(Cab, ZlibFailuresSayWhatWentWrong)
{
    // The message expected for Z_ERRNO is the system's text for errno, so errno is set right
    // before the exception is made; a library call in between could change it.
    errno = ENOSPC;
    const CCabException system(Z_ERRNO);
    EXPECT_EQ(system.GetCode(), CArchiveException::GARBLED);
    EXPECT_EQ(system.GetErrorMessage(), wxSysErrorMsgStr(ENOSPC));
    const CCabException data(Z_DATA_ERROR);
    EXPECT_EQ(data.GetZlibResult(), Z_DATA_ERROR);
    // Other zlib results have no system text and show the ordinary message of a garbled archive.
    EXPECT_EQ(data.GetErrorMessage(), CArchiveException(CArchiveException::GARBLED).GetErrorMessage());
}
