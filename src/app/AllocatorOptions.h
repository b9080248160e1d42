#pragma once

// What the program asks of the C library's allocator.
namespace AllocatorOptions
{
// Blocks of LARGE_BLOCK bytes or more (decoded preview sheets and pictures, bitmaps of whole pages) get
// pages of their own, which go back to the system when the block is freed. Left to itself the allocator
// raises that bound to the size of every such block freed, so that after a few phone changes the sheets
// and pictures of each model land in its heaps instead, and what they leave free there stays with the
// program. Call once, at start-up.
constexpr unsigned long LARGE_BLOCK = 1024 * 1024;
void ReturnLargeBlocks();
} // namespace AllocatorOptions
