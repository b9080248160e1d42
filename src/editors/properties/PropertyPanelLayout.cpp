/*
 * Packs windows into columns by starting with one column per window and merging neighbours until
 * the row fits the width, then moves the windows to their places. The merge loop measures with
 * GetGridSize and picks with GetLowestColumnPair, both of which rest on GetColumnSize. MoveBy
 * comes after DoLayout, as it shifts the positions set there.
 */
#include "editors/properties/PropertyPanelLayout.h"

#include <wx/window.h>

#include <algorithm>
#include <vector>

CPropertyPanelLayout::CPropertyPanelLayout(const wxSize& padding, const VK::Rect& margins)
    : m_padding(padding), m_margins(margins)
{
}

wxSize CPropertyPanelLayout::GetColumnSize(Column* column) const
{
    int width = 0;
    int height = 0;
    for (wxWindow* window : *column)
    {
        const wxSize size = window->GetSize();
        width = std::max(width, size.x);
        height += size.y;
    }
    // Gaps stand between windows, so three windows of 60 with a gap of 40 make 180 + 80 = 260. An
    // empty column would otherwise come out at minus one gap.
    if (!column->empty())
        height += m_padding.y * (static_cast<int>(column->size()) - 1);
    return wxSize(width, height);
}

int CPropertyPanelLayout::GetLowestColumnPair(Column** columns, int count) const
{
    int lowest = -1;
    int lowestSum = 0;
    for (int i = 0; i + 1 < count; ++i)
    {
        const int sum = GetColumnSize(columns[i]).y + GetColumnSize(columns[i + 1]).y;
        // The strict comparison keeps the leftmost pair on a tie.
        if (lowest == -1 || sum < lowestSum)
        {
            lowest = i;
            lowestSum = sum;
        }
    }
    return lowest;
}

wxSize CPropertyPanelLayout::GetGridSize(Column** columns, int count) const
{
    int width = 0;
    int height = 0;
    for (int i = 0; i < count; ++i)
    {
        const wxSize size = GetColumnSize(columns[i]);
        width += size.x;
        height = std::max(height, size.y);
    }
    if (count > 0)
        width += m_padding.x * (count - 1);
    return wxSize(width, height);
}

wxSize CPropertyPanelLayout::DoLayout(const wxSize& size)
{
    std::vector<Column> columns;
    columns.reserve(m_windows.size());
    for (wxWindow* window : m_windows)
        columns.push_back(Column{window});

    const int available = size.x - m_margins.left - m_margins.right;
    for (;;)
    {
        // The pointers are gathered anew on each pass, because erasing a column shifts those
        // behind it.
        std::vector<Column*> view;
        for (Column& column : columns)
            view.push_back(&column);
        const int count = static_cast<int>(view.size());
        // Example: three windows 300 wide, gaps of 40 and 748 available: 980 is too wide, so one
        // merge follows and leaves 640. A single column is accepted even if it is too wide.
        if (count < 2 || GetGridSize(view.data(), count).x <= available)
            break;
        const int pair = GetLowestColumnPair(view.data(), count);
        // Appending the right column to the left one keeps the windows in their original order.
        columns[pair].splice(columns[pair].end(), columns[pair + 1]);
        columns.erase(columns.begin() + pair + 1);
    }

    // A gap follows only something of non-zero extent: the margin is where the first column and the
    // first window of each column start.
    int x = m_margins.left;
    int tallestBottom = 0;
    for (const Column& column : columns)
    {
        if (x > m_margins.left)
            x += m_padding.x;
        int y = m_margins.top;
        int columnWidth = 0;
        for (wxWindow* window : column)
        {
            if (y > m_margins.top)
                y += m_padding.y;
            window->Move(x, y);
            const wxSize windowSize = window->GetSize();
            y += windowSize.y;
            columnWidth = std::max(columnWidth, windowSize.x);
        }
        x += columnWidth;
        tallestBottom = std::max(tallestBottom, y);
    }
    return wxSize(x + m_margins.right, tallestBottom + m_margins.bottom);
}

void CPropertyPanelLayout::MoveBy(const wxPoint& offset)
{
    if (offset == wxPoint(0, 0))
        return;
    for (wxWindow* window : m_windows)
        window->Move(window->GetPosition() + offset);
}
