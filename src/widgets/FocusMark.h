#pragma once

#include <wx/colour.h>

class wxDC;
class wxRect;
class wxWindow;

// The mark a skinned control draws while it holds the keyboard focus: a blue ring with a white inner
// edge inside the control's edge, the same on every skinned control and readable on light and dark skins.
// As with the desktop's own controls it shows once the keyboard is in use (a key pressed) and hides at the
// next press of a pointer button, so a click leaves no mark behind.
namespace FocusMark
{
// The ring's colour and width; the white inner edge is one pixel more.
extern const wxColour RING_COLOUR;
constexpr int RING_WIDTH = 2;
// The room the mark takes inside a control's edge.
constexpr int DEPTH = RING_WIDTH + 1;

// Makes the control repaint when it gains or loses the focus, so its mark follows; starts following the
// keyboard and the pointer for the whole program on the first call.
void Follow(wxWindow* control);
// For a control that draws the mark around a native field of its own, where the field cannot draw it:
// makes the control repaint when the field gains or loses the focus, and at each key and pointer press in
// the field, which may bring the keyboard into use or out of it.
void FollowField(wxWindow* field, wxWindow* control);
// Whether the keyboard is in use: a key was pressed after the last press of a pointer button.
bool IsKeyboardInUse();
// Whether the control shows its mark now: it holds the focus and the keyboard is in use.
bool IsShownOn(const wxWindow* control);
// Draws the mark inside rect.
void Draw(wxDC& dc, const wxRect& rect);
// Draws the mark inside the control's client area when it shows one.
void DrawIfShown(wxDC& dc, const wxWindow* control);
} // namespace FocusMark
