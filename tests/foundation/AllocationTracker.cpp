// Every allocation through operator new of the foundation suite passes here, so that a test can see the
// largest one a reader made.
#include "AllocationTracker.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{
// Initialized at compile time, so it is ready for allocations made while other statics are still
// being built.
std::atomic<size_t> g_largestAllocation{0};
}

size_t LargestAllocation()
{
    return g_largestAllocation.load();
}

void ResetLargestAllocation()
{
    g_largestAllocation = 0;
}

// The replacements pair malloc with free themselves.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace
{
// Records the size before malloc runs, so a request that fails counts too. Null means failure,
// which the nothrow forms pass on.
void* Allocate(std::size_t size) noexcept
{
    size_t largest = g_largestAllocation.load(std::memory_order_relaxed);
    // A failed exchange reloads largest, so the loop ends once another thread has stored as much:
    // with 200 asked for and 300 stored meanwhile, 300 stays.
    while (size > largest && !g_largestAllocation.compare_exchange_weak(largest, size))
    {
    }
    // malloc(0) may return null, which would look like a failure, so a zero size asks for one
    // byte.
    return std::malloc(size ? size : 1);
}

void* AllocateOrThrow(std::size_t size)
{
    if (void* p = Allocate(size))
        return p;
    // Plain operator new must not return null.
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t size)
{
    return AllocateOrThrow(size);
}

void* operator new[](std::size_t size)
{
    return AllocateOrThrow(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return Allocate(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return Allocate(size);
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete[](void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}

void operator delete(void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}

void operator delete[](void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
