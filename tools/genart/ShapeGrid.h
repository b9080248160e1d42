#pragma once

#include <cstddef>
#include <vector>

// A one-bit picture placed on a phone screen: the pixels of one clip's shape, addressed in screen
// coordinates. Pixels outside the grid read as unset and ignore writes.
class ShapeGrid
{
public:
    ShapeGrid() = default;
    ShapeGrid(int left, int top, int width, int height);

    int Left() const { return m_left; }
    int Top() const { return m_top; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Contains(int x, int y) const
    {
        return x >= m_left && y >= m_top && x < m_left + m_width && y < m_top + m_height;
    }
    bool At(int x, int y) const { return Contains(x, y) && m_pixels[Offset(x, y)]; }
    void Set(int x, int y, bool on = true)
    {
        if (Contains(x, y))
            m_pixels[Offset(x, y)] = on ? 1 : 0;
    }
    void Fill(int x, int y, int width, int height, bool on = true);
    // Sets every pixel of this grid that is set in `other` moved by (dx, dy).
    void Paint(const ShapeGrid& other, int dx = 0, int dy = 0);
    bool Any() const;

private:
    size_t Offset(int x, int y) const { return static_cast<size_t>(y - m_top) * m_width + (x - m_left); }

    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
    std::vector<unsigned char> m_pixels;
};
