#pragma once

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/image.h>

// How many pixels of the image's area (the whole image when the area is empty) have exactly that colour.
int CountColour(const wxImage& image, const wxColour& colour, const wxRect& area = wxRect());
// How many pixels of two pictures of one size differ by more than by in a channel; -1 when the sizes differ.
int CountPixelsApart(const wxImage& one, const wxImage& two, int by);
