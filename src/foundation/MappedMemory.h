#pragma once

#include <wx/image.h>

#include <cstddef>
#include <new>

// Memory for the large buffers that come and go with a theme: the bytes of its files and its decoded
// pictures. A block of a page or more is mapped on its own and goes back to the system the moment it is
// freed; in the heap it would leave a hole there that the small allocations made meanwhile keep from being
// returned, as large as the theme's pictures. Smaller blocks, which could give back no page anyway, come
// from the heap.
namespace MappedMemory
{
// Throws std::bad_alloc when the system has no memory for it.
void* Allocate(std::size_t bytes);
// Frees a block of that size from Allocate; a null block is left so.
void Free(void* block, std::size_t bytes) noexcept;

// An allocator for standard containers.
template <class T> struct Allocator
{
    using value_type = T;
    Allocator() = default;
    template <class U> Allocator(const Allocator<U>&) noexcept {}
    T* allocate(std::size_t count)
    {
        if (count > static_cast<std::size_t>(-1) / sizeof(T))
            throw std::bad_alloc();
        return static_cast<T*>(Allocate(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t count) noexcept { Free(block, count * sizeof(T)); }
    template <class U> bool operator==(const Allocator<U>&) const noexcept { return true; }
    template <class U> bool operator!=(const Allocator<U>&) const noexcept { return false; }
};
} // namespace MappedMemory

// A picture held in MappedMemory: its pixels and alpha are a copy of the image it was made from, which
// goes back to the system with the picture. Its image only refers to those blocks: give out copies of it
// (Copy, or a new image made from it), never the image itself, which must not outlive the picture.
class CMappedPicture
{
public:
    CMappedPicture() = default;
    // An invalid image makes an empty picture; the mask colour is kept.
    explicit CMappedPicture(const wxImage& image);
    ~CMappedPicture();
    CMappedPicture(const CMappedPicture&) = delete;
    CMappedPicture& operator=(const CMappedPicture&) = delete;

    // Valid while the picture lives; invalid for an empty picture.
    const wxImage& Image() const { return m_image; }

private:
    wxImage m_image;
    unsigned char* m_rgb = nullptr;
    unsigned char* m_alpha = nullptr;
};
