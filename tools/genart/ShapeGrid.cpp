/*
 * Keeps a shape as one byte per pixel, row by row, with bulk writes cut to the grid's rectangle.
 */
#include "ShapeGrid.h"

#include <algorithm>

// The buffer's size reads the clamped members, so they must stay declared before it.
ShapeGrid::ShapeGrid(int left, int top, int width, int height)
    : m_left(left), m_top(top), m_width(std::max(0, width)), m_height(std::max(0, height)),
      m_pixels(static_cast<size_t>(m_width) * m_height, 0)
{
}

void ShapeGrid::Fill(int x, int y, int width, int height, bool on)
{
    // With m_left 10 and m_width 5, x 8 and width 4 touch columns 10 and 11.
    for (int row = std::max(y, m_top); row < std::min(y + height, m_top + m_height); ++row)
        for (int column = std::max(x, m_left); column < std::min(x + width, m_left + m_width); ++column)
            m_pixels[static_cast<size_t>(row - m_top) * m_width + (column - m_left)] = on ? 1 : 0;
}

void ShapeGrid::Paint(const ShapeGrid& other, int dx, int dy)
{
    // Pixels unset in the source leave this grid's as they are.
    for (int y = m_top; y < m_top + m_height; ++y)
        for (int x = m_left; x < m_left + m_width; ++x)
            if (other.At(x - dx, y - dy))
                Set(x, y);
}

bool ShapeGrid::Any() const
{
    return std::any_of(m_pixels.begin(), m_pixels.end(), [](unsigned char p) { return p != 0; });
}
