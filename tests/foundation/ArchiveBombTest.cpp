// Archives of about a megabyte that claim or unpack to a gigabyte: refused before their data is read, with
// memory bounded by the input, whether the member says what it holds or lies about it.
#include "foundation/Exception.h"
#include "foundation/Tar.h"
#include "foundation/Zip.h"

#include "AllocationTracker.h"
#include "support/ArchiveBombs.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>

#include <string>

namespace
{
// Reading about a megabyte may take a few pieces of about its size, never what the members claim.
const size_t MAX_BOMB_ALLOCATION = 8 * MEGABYTE;

// What reading the archive threw, after checking that it kept nothing and took little memory.
template <typename Archive> std::unique_ptr<CException> ReadBomb(const std::string& bytes, bool pipe)
{
    Archive archive;
    CUnknownLengthInputStream unknownLength(bytes);
    wxMemoryInputStream memory(bytes.data(), bytes.size());
    ResetLargestAllocation();
    auto refused = CatchException<CException>(
        [&] { archive.Read(pipe ? static_cast<wxInputStream&>(unknownLength) : memory); });
    EXPECT_LE(LargestAllocation(), MAX_BOMB_ALLOCATION);
    EXPECT_TRUE(archive.empty());
    return refused;
}
} // namespace

TEST(ArchiveBomb, AZipMemberClaimingAGigabyteIsRefusedBeforeItInflates)
{
    const std::string deflated = DeflatedZeros(GIGABYTE);
    ASSERT_LT(deflated.size(), 2 * MEGABYTE);
    const std::string bomb = ZipBomb(deflated, GIGABYTE, CrcOfZeros(GIGABYTE));
    for (bool pipe : {false, true})
    {
        auto refused = ReadBomb<CZip>(bomb, pipe);
        const auto* size = dynamic_cast<CArchiveSizeException*>(refused.get());
        ASSERT_NE(size, nullptr) << "pipe " << pipe;
        EXPECT_EQ(size->GetCode(), CArchiveException::GARBLED);
        EXPECT_EQ(size->GetErrorMessage(),
                  "Its contents would unpack to more than 128 MB, more than a theme can hold");
    }
}

TEST(ArchiveBomb, ByDefaultTheMembersMayClaim128MegabytesInAll)
{
    // A megabyte of zeros that claims the limit passes it and is refused only for claiming more than its
    // deflate data can give; one byte more is over the limit.
    const std::string deflated = DeflatedZeros(MEGABYTE);
    const struct
    {
        uint32_t claimed;
        bool overLimit;
    } cases[] = {{128 * MEGABYTE, false}, {128 * MEGABYTE + 1, true}};
    for (const auto& c : cases)
    {
        auto refused = ReadBomb<CZip>(ZipBomb(deflated, c.claimed, 0), false);
        ASSERT_NE(refused, nullptr) << c.claimed;
        EXPECT_EQ(dynamic_cast<CArchiveSizeException*>(refused.get()) != nullptr, c.overLimit) << c.claimed;
    }
}

TEST(ArchiveBomb, AZipMemberInflatesNoFurtherThanItClaims)
{
    // Claims four megabytes and holds a gigabyte: inflating stops past what it claimed.
    const std::string bomb = ZipBomb(DeflatedZeros(GIGABYTE), 4 * MEGABYTE, CrcOfZeros(4 * MEGABYTE));
    auto refused = ReadBomb<CZip>(bomb, false);
    ASSERT_NE(dynamic_cast<CZipException*>(refused.get()), nullptr);
}

TEST(ArchiveBomb, ATarMemberClaimingAGigabyteIsRefusedBeforeItIsRead)
{
    const std::string bomb = TarBomb(GIGABYTE);
    // A stream that knows its length finds the member cut; one that cannot tell meets the size limit.
    auto cut = ReadBomb<CTar>(bomb, false);
    const auto* end = dynamic_cast<CStreamException*>(cut.get());
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->GetCode(), CStreamException::END_OF_FILE);
    auto refused = ReadBomb<CTar>(bomb, true);
    EXPECT_NE(dynamic_cast<CArchiveSizeException*>(refused.get()), nullptr);
}

TEST(ArchiveBomb, TheSizeLimitCountsEveryMemberAndCanBeSet)
{
    const auto archive = [](size_t each)
    {
        CZip zip;
        zip.push_back(NewMember("a.bin", std::string(each, 'a')));
        zip.push_back(NewMember("b.bin", std::string(each, 'b')));
        return ArchiveBytes(zip, "K750");
    };
    const struct
    {
        size_t each;
        bool refused;
    } cases[] = {{400 * 1024, false}, {600 * 1024, true}};
    for (const auto& c : cases)
    {
        const std::string bytes = archive(c.each);
        CZip zip;
        zip.SetSizeLimit(MEGABYTE);
        wxMemoryInputStream in(bytes.data(), bytes.size());
        auto refused = CatchException<CArchiveSizeException>([&] { zip.Read(in); });
        EXPECT_EQ(refused != nullptr, c.refused) << c.each;
        EXPECT_EQ(zip.size(), c.refused ? 0u : 2u) << c.each;
    }
}
