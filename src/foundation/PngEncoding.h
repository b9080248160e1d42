#pragma once

#include <wx/image.h>

#include <vector>

// The picture as a PNG packed for speed rather than size by libpng: no row filter and the quickest
// compression, RGB or RGB with alpha as the picture has it. Decoded, it gives the picture back pixel for
// pixel. Empty for an invalid picture and for one with a mask colour, which only the toolkit's encoder
// turns into alpha as the program expects. Safe on any thread.
std::vector<unsigned char> EncodePngQuickly(const wxImage& picture);
