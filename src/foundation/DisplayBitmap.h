#pragma once

#include <wx/bitmap.h>
#include <wx/image.h>

// A bitmap of the picture made to be drawn on windows and memory pictures, held as one drawing surface of
// the toolkit's. A bitmap made from a picture otherwise keeps the picture's pixels and, from its first
// drawing on, a surface copy of them besides, as long as it lives: two copies of every picture on screen.
// A picture with a mask colour, and one made on another thread than the main one, keeps the toolkit's
// usual form; an invalid picture gives an invalid bitmap. Any thread.
wxBitmap DisplayBitmap(const wxImage& image);
