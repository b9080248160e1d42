#pragma once

#include "foundation/Margins.h"

#include <wx/gdicmn.h>

#include <list>

class wxWindow;

// Arranges windows of fixed sizes in columns that fit a width: every window starts in a column of its
// own and, while the row of columns is too wide, the two neighbouring columns with the smallest sum of
// heights merge. Windows are only moved, never resized or reordered. Made for one arrangement: fill
// m_windows, call DoLayout and use the size it returns as the scrollable size.
class CPropertyPanelLayout
{
public:
    using Column = std::list<wxWindow*>;

    // padding: the gap between columns (width) and between the windows of a column (height).
    CPropertyPanelLayout(const wxSize& padding, const VK::Rect& margins);

    // Arranges the windows for the width of size (its height is not used) and returns the size the
    // arrangement needs, margins included.
    wxSize DoLayout(const wxSize& size);
    // Moves every window by offset: a scrolled page shows its content shifted by its scroll offset.
    void MoveBy(const wxPoint& offset);

    // The widest window of a column, and its windows' heights with the gaps between them.
    wxSize GetColumnSize(Column* column) const;
    // The index i of the neighbouring pair (i, i + 1) whose heights add up to the least, the leftmost on
    // a tie; -1 for fewer than two columns.
    int GetLowestColumnPair(Column** columns, int count) const;
    // The columns side by side with the gaps between them, as tall as the tallest.
    wxSize GetGridSize(Column** columns, int count) const;

    // The windows to arrange, in order; not owned.
    Column m_windows;

private:
    wxSize m_padding;
    VK::Rect m_margins;
};
