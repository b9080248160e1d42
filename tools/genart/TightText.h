#pragma once

#include "ShapeGrid.h"

// Text made to reach every edge of its rectangle, as the sheets with tight boxes want: a single line grows
// to the top and bottom rows and its letters spread apart to the left and right columns, a few columns per
// gap at most before the glyphs widen; several lines keep their places, and a rule across the clip closes
// the top or bottom row they leave empty.
ShapeGrid Tightened(const ShapeGrid& text);
