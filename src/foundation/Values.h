#pragma once

#include <cstdint>

namespace VL
{
// Width and height of a picture in pixels.
struct Size
{
    int width = 0;
    int height = 0;

    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    bool operator!=(const Size& o) const { return !(*this == o); }
};

// A rectangle; right and bottom are exclusive.
struct Rect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const Rect& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    bool operator!=(const Rect& o) const { return !(*this == o); }
};

// The rectangle that means "none": all four values -1.
inline constexpr Rect NullRect{-1, -1, -1, -1};

// 8-bit channels packed into one word: red in the low byte.
constexpr uint32_t RGB(uint32_t red, uint32_t green, uint32_t blue)
{
    return (red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16;
}

// As RGB, with alpha in the high byte: the encoding of the phone database's colour words.
constexpr uint32_t ARGB(uint32_t alpha, uint32_t red, uint32_t green, uint32_t blue)
{
    return RGB(red, green, blue) | (alpha & 0xFF) << 24;
}

constexpr int GetRed(uint32_t color) { return color & 0xFF; }
constexpr int GetGreen(uint32_t color) { return (color >> 8) & 0xFF; }
constexpr int GetBlue(uint32_t color) { return (color >> 16) & 0xFF; }
constexpr int GetAlpha(uint32_t color) { return (color >> 24) & 0xFF; }
} // namespace VL
