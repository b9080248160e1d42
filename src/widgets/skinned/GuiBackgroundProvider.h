#pragma once

#include <wx/bitmap.h>
#include <wx/gdicmn.h>

// What every skinned widget asks for the picture beneath it: a window that can render any rectangle of its
// own client area.
class GuiBackgroundProvider
{
public:
    virtual ~GuiBackgroundProvider() = default;

    // An opaque bitmap (no mask, no alpha) of exactly rect's size showing what the provider shows there; rect
    // is in the provider's client coordinates. An empty rectangle gives an invalid bitmap.
    virtual wxBitmap GetBackgroundImage(const wxRect& rect) = 0;
};
