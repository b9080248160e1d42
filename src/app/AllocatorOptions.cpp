/*
 * Hands both requests to glibc's malloc; with another C library the calls do nothing.
 */
#include "app/AllocatorOptions.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void AllocatorOptions::ReturnLargeBlocks()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(LARGE_BLOCK));
#endif
}

void AllocatorOptions::ReturnFreePages()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
