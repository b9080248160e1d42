#pragma once

#include <string>

#include <wx/colour.h>

class wxGraphicsContext;

constexpr double pi = 3.14159265358979323846;

// Draws the named symbol (folder, play, close, zoom_in, ...) into the square at (x, y) of the given side,
// in one colour; `colourful` lets the few many-coloured symbols (the colour wheel) use their own colours.
// Throws std::invalid_argument for a name it does not know.
void DrawGlyph(wxGraphicsContext& gc, const std::string& name, double x, double y, double size,
               const wxColour& colour, bool colourful = true);
bool IsGlyph(const std::string& name);
