#pragma once

#include <wx/window.h>

// Where a child window ends in its parent, for panels that place their children by hand.
inline int RightEdgeOf(const wxWindow* window)
{
    return window->GetPosition().x + window->GetSize().x;
}

inline int BottomEdgeOf(const wxWindow* window)
{
    return window->GetPosition().y + window->GetSize().y;
}
