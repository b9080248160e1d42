/*
 * Chooses malloc or mmap by comparing a block's size with the page size, and keeps a copied
 * wxImage's pixels in such blocks. No block records its origin, so Free repeats the comparison and
 * needs the byte count given to Allocate. The picture recomputes those counts from its image's
 * width and height.
 */
#include "foundation/MappedMemory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace
{
std::size_t PageSize()
{
    static const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return page;
}

std::size_t PixelBytes(const wxImage& image)
{
    return static_cast<std::size_t>(image.GetWidth()) * static_cast<std::size_t>(image.GetHeight());
}
} // namespace

void* MappedMemory::Allocate(std::size_t bytes)
{
    if (bytes < PageSize())
    {
        // malloc(0) may return null, which would be taken for failure here.
        if (void* block = std::malloc(bytes ? bytes : 1))
            return block;
        throw std::bad_alloc();
    }
    void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        throw std::bad_alloc();
    return block;
}

void MappedMemory::Free(void* block, std::size_t bytes) noexcept
{
    if (!block)
        return;
    if (bytes < PageSize())
        std::free(block);
    else
        munmap(block, bytes);
}

CMappedPicture::CMappedPicture(const wxImage& image)
{
    if (!image.IsOk())
        return;
    const std::size_t pixels = PixelBytes(image);
    m_rgb = static_cast<unsigned char*>(MappedMemory::Allocate(pixels * 3));
    std::memcpy(m_rgb, image.GetData(), pixels * 3);
    // The true leaves the block to this class: wxImage would release it with free(), which is
    // invalid for a mapping.
    m_image.SetData(m_rgb, image.GetWidth(), image.GetHeight(), true);
    if (image.HasAlpha())
    {
        try
        {
            m_alpha = static_cast<unsigned char*>(MappedMemory::Allocate(pixels));
        }
        catch (...)
        {
            // The destructor does not run when the constructor throws.
            m_image.Destroy();
            MappedMemory::Free(m_rgb, pixels * 3);
            throw;
        }
        std::memcpy(m_alpha, image.GetAlpha(), pixels);
        m_image.SetAlpha(m_alpha, true);
    }
    if (image.HasMask())
        m_image.SetMaskColour(image.GetMaskRed(), image.GetMaskGreen(), image.GetMaskBlue());
}

CMappedPicture::~CMappedPicture()
{
    // Read before Destroy, which drops the size. With 4096-byte pages, 40 x 40 pixels give 4800
    // colour bytes to unmap and 1600 alpha bytes for the heap.
    const std::size_t pixels = m_image.IsOk() ? PixelBytes(m_image) : 0;
    m_image.Destroy();
    MappedMemory::Free(m_rgb, pixels * 3);
    MappedMemory::Free(m_alpha, pixels);
}
