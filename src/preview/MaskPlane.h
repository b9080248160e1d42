#pragma once

#include <cstddef>
#include <memory>
#include <vector>

// A mask sheet as the previews read it: one bit a pixel, set where the sheet's red byte is not 0, row after
// row of `stride` bytes with the first pixel of each byte in its low bit. At an eighth of a byte a pixel
// every sheet decoded once can stay at hand for the rest of the run.
struct CMaskPlane
{
    std::shared_ptr<const std::vector<unsigned char>> bits; // null when the sheet could not be read
    int width = 0;
    int height = 0;
    size_t stride = 0;

    bool IsOk() const { return bits != nullptr; }
    // The bits of sheet row y, which must lie on the sheet.
    const unsigned char* Row(int y) const { return bits->data() + static_cast<size_t>(y) * stride; }
    // Whether sheet column x of a row is set.
    static bool Test(const unsigned char* row, int x) { return (row[x >> 3] >> (x & 7)) & 1; }
};

// Decodes a PNG of any colour type and depth into its mask plane, a row at a time: the red channel counts
// (the grey of a grey picture, the palette entry's red of a palette one), alpha does not. An invalid plane
// when the bytes are no PNG that can be read to its end.
CMaskPlane DecodeMaskPlane(const unsigned char* data, size_t size);
