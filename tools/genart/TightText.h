#pragma once

#include <string>

#include "ShapeGrid.h"

// Text on a sheet whose clips are the bounding boxes of their pictures. The glyphs keep their own shapes
// and sizes: a clip is reached by choosing the words and the size, and by spacing the letters a little.

// Of several lines, the first moves up to the top row and the last down to the bottom row; the others keep
// their places. A single line is left as it is.
ShapeGrid Tightened(const ShapeGrid& text);

// A line `height` rows high, its letters spaced alike and at most `MostTracking` columns further apart, up
// to `width` columns: the text's own ink exactly that high (`ink`, a line that fills its clip) or the face's
// line (a line among others). As wide as it comes out; null (0 x 0) when the text is wider than `width`.
ShapeGrid TightLine(const std::string& text, int width, int height, bool ink, bool bold);
int MostTracking(int height);

// A line of the face's height `height` whose letters stand closer than the face spaces them, so that it fits
// `width` columns: gaps close a column at a time, the widest first, never so far that two letters' ink comes
// nearer than a blank column (across neighbouring rows too). Null (0 x 0) when it still does not fit.
ShapeGrid ClosedLine(const std::string& text, int width, int height, bool bold);

// The text drawn so: its width with the face's own spacing (-1 when the face has no size for it), the gaps
// between its letters, and the face's line height it is drawn at.
struct TightMeasure
{
    int width = -1;
    int gaps = 0;
    int size = 0;
};
TightMeasure MeasureTight(const std::string& text, int height, bool ink, bool bold);
