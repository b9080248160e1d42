/*
 * Builds the two lookup tables that GetPixel indexes with the 4-bit and 8-bit values of colour
 * bitmaps. The entries carry red in the lowest byte, so a reader has to swap red and blue before
 * using them as 0x00RRGGBB.
 */
#include "formats/MbmParser.h"

namespace
{
constexpr uint32_t Bgr(uint32_t red, uint32_t green, uint32_t blue)
{
    return red | (green << 8) | (blue << 16);
}

// The 6 x 6 x 6 colour cube with 40 further colours (greys and pure shades) between its halves.
constexpr std::array<uint32_t, 256> MakeColor256()
{
    constexpr uint32_t cube[6] = {0, 51, 102, 153, 204, 255};
    constexpr uint32_t low[5] = {17, 34, 68, 85, 119};
    constexpr uint32_t high[5] = {136, 170, 187, 221, 238};
    std::array<uint32_t, 256> table{};
    for (int i = 0; i < 256; ++i)
    {
        // Indexes from 148 on continue the cube after the gap of 40: 148 gives c = 108, so red and
        // green are 0 and blue is cube[3] = 153.
        if (i < 108 || i >= 148)
        {
            const int c = i < 108 ? i : i - 40;
            table[i] = Bgr(cube[c % 6], cube[(c / 6) % 6], cube[c / 36]);
        }
    }
    for (int k = 0; k < 5; ++k)
    {
        // Eight groups of five fill exactly the indexes 108 to 147 that the loop above left at 0.
        table[108 + k] = Bgr(low[k], low[k], low[k]);
        table[113 + k] = Bgr(low[k], 0, 0);
        table[118 + k] = Bgr(0, low[k], 0);
        table[123 + k] = Bgr(0, 0, low[k]);
        table[128 + k] = Bgr(0, 0, high[k]);
        table[133 + k] = Bgr(0, high[k], 0);
        table[138 + k] = Bgr(high[k], 0, 0);
        table[143 + k] = Bgr(high[k], high[k], high[k]);
    }
    return table;
}
} // namespace

const std::array<uint32_t, 16> CMbmParser::color16array = {
    Bgr(0, 0, 0),     Bgr(85, 85, 85),  Bgr(128, 0, 0),     Bgr(128, 128, 0),
    Bgr(0, 128, 0),   Bgr(255, 0, 0),   Bgr(255, 255, 0),   Bgr(0, 255, 0),
    Bgr(255, 0, 255), Bgr(0, 0, 255),   Bgr(0, 255, 255),   Bgr(128, 0, 128),
    Bgr(0, 0, 128),   Bgr(0, 128, 128), Bgr(170, 170, 170), Bgr(255, 255, 255),
};

const std::array<uint32_t, 256> CMbmParser::color256array = MakeColor256();
