#pragma once

#include <wx/font.h>
#include <wx/string.h>

// Fonts for the program's windows. Layouts were measured with fonts whose point size equals their
// pixel size, in faces this system may not have: every font is made with a pixel size and a face
// from one mapping table of fonts Debian ships (fonts-dejavu, fonts-liberation).
class GuiToolbox
{
public:
    // The installed face that stands in for the named one; "" (the default face) for unknown names.
    static wxString MapFaceName(const wxString& face);

    // A font whose em height is size pixels, in the face mapped from face ("" for the default face).
    static wxFont MakeFont(int size, const wxString& face = wxString(),
                           wxFontWeight weight = wxFONTWEIGHT_NORMAL, bool underlined = false);

    // A fixed-width font of that size: "Courier" when its stand-in is fixed-width, else "Lucida".
    static wxFont GetFixedWidthFont(int size);
};
