#pragma once

#include <wx/bitmap.h>
#include <wx/gdicmn.h>

class wxWindow;

// Reads back what the screen shows: the only way to get at a window's pixels on this desktop, where a
// window's own device context cannot be read.
namespace ScreenCapture
{
// The pixels of the screen rectangle, as they are now.
wxBitmap Grab(const wxRect& rect);
// The pixels of the window's whole area on the screen (or of its client area).
wxBitmap GrabWindow(const wxWindow& window);
wxBitmap GrabClientArea(const wxWindow& window);
} // namespace ScreenCapture
