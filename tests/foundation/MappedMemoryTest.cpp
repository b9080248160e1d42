/*
 * Checks that large blocks, and the files and pictures stored in them, return their pages to the
 * system as soon as the last owner is gone. Mapped asks the kernel about an address range without
 * touching its bytes, so it can be used on freed blocks. ResidentPages counts the pages really in
 * memory. The tests keep raw pointers beyond the owner's life for that query only.
 */
#include "foundation/MappedMemory.h"
#include "foundation/MemoryFile.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
const size_t PAGE = static_cast<size_t>(sysconf(_SC_PAGESIZE));

// Whether the pages of the block are mapped into the program: mincore fails with ENOMEM on a range that
// holds an unmapped page.
bool Mapped(const void* block, size_t bytes)
{
    // mincore accepts only a page-aligned start, so the address is rounded down. The mask works
    // because a page size is a power of two.
    auto* start = reinterpret_cast<unsigned char*>(reinterpret_cast<uintptr_t>(block) & ~(PAGE - 1));
    // Counted from the rounded start: 100 bytes at offset 16 of a page make a length of 116.
    const size_t length = reinterpret_cast<const unsigned char*>(block) + bytes - start;
    std::vector<unsigned char> resident((length + PAGE - 1) / PAGE);
    // errno is read only after a failure, and a failure other than ENOMEM counts as mapped.
    return mincore(start, length, resident.data()) == 0 || errno != ENOMEM;
}

// How many of the block's pages are in memory.
size_t ResidentPages(const void* block, size_t bytes)
{
    // The block is passed on unrounded, so it must start on a page boundary.
    std::vector<unsigned char> resident((bytes + PAGE - 1) / PAGE);
    EXPECT_EQ(mincore(const_cast<void*>(block), bytes, resident.data()), 0);
    size_t count = 0;
    // Only the lowest bit of each entry tells whether the page is resident.
    for (unsigned char page : resident)
        count += page & 1;
    return count;
}
} // namespace

TEST(MappedMemory, BlocksOfAPageOrMoreGoBackToTheSystemWhenFreed)
{
    for (size_t bytes : {PAGE, 3 * PAGE + 17, size_t(240 * 320 * 3)})
    {
        SCOPED_TRACE(bytes);
        auto* block = static_cast<unsigned char*>(MappedMemory::Allocate(bytes));
        ASSERT_EQ(reinterpret_cast<uintptr_t>(block) % PAGE, 0u) << "a mapping of its own";
        // Writing to the whole block brings in each page; 3 * PAGE + 17 bytes must show as 4.
        std::memset(block, 0xA5, bytes);
        EXPECT_EQ(ResidentPages(block, bytes), (bytes + PAGE - 1) / PAGE);
        MappedMemory::Free(block, bytes);
        EXPECT_FALSE(Mapped(block, bytes)) << "the pages stay with the program";
    }
}

TEST(MappedMemory, SmallBlocksAndNullAreServed)
{
    void* block = MappedMemory::Allocate(100);
    ASSERT_NE(block, nullptr);
    std::memset(block, 1, 100);
    MappedMemory::Free(block, 100);
    // A null block is accepted whatever size comes with it.
    MappedMemory::Free(nullptr, 4 * PAGE);
    block = MappedMemory::Allocate(0);
    EXPECT_NE(block, nullptr);
    MappedMemory::Free(block, 0);
}

TEST(MappedMemory, AFilesBytesGoBackWithItsLastCopy)
{
    const std::vector<unsigned char> bytes(64 * PAGE, 7);
    auto file = std::make_unique<CMemoryFile>("photo.jpg", bytes.data(), static_cast<unsigned long>(bytes.size()));
    const unsigned char* data = file->GetData();
    auto copy = std::make_unique<CMemoryFile>(*file);
    ASSERT_EQ(copy->GetData(), data) << "copies share the bytes";
    // The copy still owns the shared bytes, so they must stay mapped until it goes too.
    file.reset();
    EXPECT_TRUE(Mapped(data, bytes.size()));
    EXPECT_EQ(copy->GetData()[bytes.size() - 1], 7);
    copy.reset();
    EXPECT_FALSE(Mapped(data, bytes.size()));
}

TEST(MappedPicture, HoldsACopyOfThePixelsAlphaAndMask)
{
    wxImage source(40, 30);
    source.SetRGB(wxRect(0, 0, 40, 30), 10, 20, 30);
    // The last pixel differs from the rest, so a copy that stops short would show.
    source.SetRGB(39, 29, 200, 100, 50);
    source.SetAlpha();
    source.SetAlpha(0, 0, 255);
    source.SetAlpha(39, 29, 128);
    source.SetMaskColour(1, 2, 3);
    const CMappedPicture picture(source);
    source.SetRGB(39, 29, 0, 0, 0);
    source.SetAlpha(39, 29, 0);

    const wxImage& image = picture.Image();
    ASSERT_TRUE(image.IsOk());
    EXPECT_EQ(image.GetSize(), wxSize(40, 30));
    EXPECT_EQ(image.GetRed(39, 29), 200);
    EXPECT_EQ(image.GetBlue(39, 29), 50);
    EXPECT_EQ(image.GetGreen(0, 0), 20);
    ASSERT_TRUE(image.HasAlpha());
    EXPECT_EQ(image.GetAlpha(39, 29), 128);
    EXPECT_EQ(image.GetAlpha(0, 0), 255);
    ASSERT_TRUE(image.HasMask());
    EXPECT_EQ(image.GetMaskGreen(), 2);
}

TEST(MappedPicture, ItsPixelsGoBackWithItWhileCopiesStay)
{
    wxImage source(240, 320);
    source.SetRGB(wxRect(0, 0, 240, 320), 90, 80, 70);
    source.SetAlpha();
    wxImage copy;
    const unsigned char* pixels = nullptr;
    const unsigned char* alpha = nullptr;
    {
        // The inner block ends the picture's life while the pointers and the copy live on.
        const CMappedPicture picture(source);
        pixels = picture.Image().GetData();
        alpha = picture.Image().GetAlpha();
        copy = picture.Image().Copy();
        copy.SetRGB(0, 0, 1, 2, 3);
        EXPECT_EQ(picture.Image().GetRed(0, 0), 90) << "a copy shares nothing with the picture";
        EXPECT_TRUE(Mapped(pixels, 240 * 320 * 3));
    }
    EXPECT_FALSE(Mapped(pixels, 240 * 320 * 3));
    EXPECT_FALSE(Mapped(alpha, 240 * 320));
    EXPECT_EQ(copy.GetRed(239, 319), 90);
    EXPECT_EQ(copy.GetGreen(0, 0), 2);
}

TEST(MappedPicture, AnInvalidImageMakesAnEmptyPicture)
{
    // Braces are needed: with parentheses this would declare a function.
    const CMappedPicture picture{wxImage()};
    EXPECT_FALSE(picture.Image().IsOk());
}
