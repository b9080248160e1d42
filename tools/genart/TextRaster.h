#pragma once

#include <string>

#include "ShapeGrid.h"

// Sample texts for the mask sheets: real glyphs of the program's sans-serif face, drawn without
// anti-aliasing (a pixel is set or not), as a phone's own font would show them.

// The glyphs of one line, `height` rows high: the face's capitals and descenders fill the rows (the
// largest size that fits), and the grid is as wide as the ink. Null (0 x 0) when no size of the face
// fits `height` rows.
ShapeGrid RasterLine(const std::string& text, int height, bool bold);

// One past the lowest row of a line's ink; 0 for a line without ink.
int InkBottom(const ShapeGrid& glyphs);

// The rows of PixelDigits: a small phone's own digits, three columns by five rows each (the one two), or by
// seven on the phones whose digits stand taller.
const int PIXEL_DIGIT_ROWS = 5;
const int TALL_PIXEL_DIGIT_ROWS = 7;

// A number in those digits, a column apart: legible where the face's digits at a few rows run into each
// other (two-digit days in cells ten pixels wide). At five rows the weekdays' initials (M, T, W, F, S) draw
// too, M and W five columns wide; other characters draw nothing.
ShapeGrid PixelDigits(const std::string& digits, int rows = PIXEL_DIGIT_ROWS);
