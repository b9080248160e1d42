#pragma once

#include <wx/colour.h>

// The colours of labels on the program's light panels (white, and the 245 grey of the frames drawn on
// them): each reads at a contrast of 4.5:1 or more on both.
namespace TextColours
{
// Captions of panels and controls.
inline const wxColour LABEL(96, 96, 96);
// Secondary text: sizes, names of previews, choices not taken.
inline const wxColour SECONDARY(110, 110, 110);
// The chosen entry, green as the visible tab's label.
inline const wxColour SELECTED(37, 112, 0);
} // namespace TextColours
