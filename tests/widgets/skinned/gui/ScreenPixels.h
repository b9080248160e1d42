#pragma once

#include <wx/gdicmn.h>
#include <wx/image.h>

// The pixels the display server shows in a rectangle of the screen, read afresh on every call (the toolkit's
// screen device context keeps showing what it read first).
wxImage ReadScreen(const wxRect& rect);
