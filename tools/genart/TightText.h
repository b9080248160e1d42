#pragma once

#include <string>

#include "ShapeGrid.h"

// Text made to reach every edge of its rectangle, as the sheets with tight boxes want: a single line grows
// to the top and bottom rows and its letters spread apart to the left and right columns, a few columns per
// gap at most before the glyphs widen; of several lines the first moves up to the top row and the last
// down to the bottom row, the others keep their places.
ShapeGrid Tightened(const ShapeGrid& text);

// A line that fills `width` columns on such a sheet, `height` rows high: the text's own ink exactly that
// high (`ink`, a line that fills its clip) or the face's line (a line among others), its letters spaced a
// little further apart and, beyond that, a little wider to reach both sides. Null (0 x 0) when the text is
// wider than that.
ShapeGrid TightLine(const std::string& text, int width, int height, bool ink, bool bold);
// The columns the text takes so, with the face's own spacing; -1 when the face has no size for it.
int TightNaturalWidth(const std::string& text, int height, bool ink, bool bold);
