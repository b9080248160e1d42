#pragma once

#include <cstddef>

// Walks the blocks of a GIF file and counts its image descriptors (frames).
// Returns -1 when the data is no GIF or a block runs past the end before the first frame.
// A stream cut off after at least one frame counts the frames seen so far. Every read is bounded.
int CountGifFrames(const unsigned char* data, size_t size);
