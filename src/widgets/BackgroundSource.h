#pragma once

#include <wx/bitmap.h>
#include <wx/gdicmn.h>

// A window that hands its transparent children the picture they stand on.
class CBackgroundSource
{
public:
    virtual ~CBackgroundSource() = default;

    // The picture behind the children, brought up to date; invalid when the window has none, in which
    // case children fill with its background colour.
    virtual wxBitmap GetBackgroundBitmap() = 0;
    // Where the picture's upper-left corner lies in the window's client area (negative when scrolled).
    virtual wxPoint GetBackgroundOrigin() const { return wxPoint(0, 0); }
    // Changes whenever the picture is rebuilt, so children know their own copy is out of date.
    unsigned int GetBackgroundGeneration() const { return m_nBackgroundGeneration; }

protected:
    void BackgroundChanged() { ++m_nBackgroundGeneration; }

private:
    unsigned int m_nBackgroundGeneration = 0;
};
