#pragma once

// What the program asks of the C library's allocator.
namespace AllocatorOptions
{
// Blocks of LARGE_BLOCK bytes or more (decoded preview sheets, bitmaps of whole pages) get
// pages of their own, which go back to the system when the block is freed. Left to itself the allocator
// raises that bound to the size of every such block freed, so that after a few phone changes the sheets
// and pictures of each model land in its heaps instead, and what they leave free there stays with the
// program. Call once, at start-up.
constexpr unsigned long LARGE_BLOCK = 1024 * 1024;
void ReturnLargeBlocks();
// Gives the system back every page that lies free in the heaps, wherever it lies. Smaller blocks that a
// theme and its editors leave free when they go stay in the heap's midst, held there by what was allocated
// after them; the next model's editors reuse only part of them. Call once a large part of the program's
// memory has just been freed, as when the phone model changes.
void ReturnFreePages();
} // namespace AllocatorOptions
