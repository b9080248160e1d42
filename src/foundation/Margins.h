#pragma once

namespace VK
{
// Margins in pixels: the unstretched bands of a nine-slice skin image, or a button's text margins.
// -1 means "none" for nine-slice margins and "keep the current value" for text margins.
struct Rect
{
    int left = -1;
    int top = -1;
    int right = -1;
    int bottom = -1;

    bool operator==(const Rect& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    bool operator!=(const Rect& o) const { return !(*this == o); }
};

// No margins: a nine-slice with these scales the whole picture.
inline constexpr Rect NullRect{-1, -1, -1, -1};
} // namespace VK
