#pragma once

// Pictures made by the tests for the histogram and the moods.

#include <wx/colour.h>
#include <wx/image.h>

#include <vector>

// A picture of width × height in one colour.
wxImage SolidPicture(int width, int height, const wxColour& colour);
// A picture one pixel high whose pixels have the colours in order.
wxImage RowPicture(const std::vector<wxColour>& colours);
// A fully saturated, full-value colour of the hue in whole degrees (0 to 359).
wxColour HueColour(int degree);
