#pragma once

#include <wx/colour.h>

#include <string>

// A colour as "(red, green, blue)", for readable failure messages.
inline std::string Text(const wxColour& c)
{
    return "(" + std::to_string(c.Red()) + ", " + std::to_string(c.Green()) + ", " + std::to_string(c.Blue()) +
           ")";
}
