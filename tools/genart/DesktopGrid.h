#pragma once

// Where a desktop's icons stand: the grid its decor draws them in, which the ornaments of the mask sheet
// under them keep clear of.
#include <vector>

#include "ArtBox.h"
#include "ClipData.h"

// The bottom of the status bar: the family's status bar clip at the top of the screen, else a band in
// proportion to the screen.
int StatusBottom(const ClipSheet* masks, const ClipRow& row);

// The top of the soft-key bar across the foot of the screen of `row`'s size, else the screen's height.
int SoftKeyBarTop(const ClipSheet* masks, const ClipRow& row);

// The square of a desktop icon in the middle of its cell.
ArtBox TileBox(const ArtBox& cell);

// The cells of a desktop's icons in the decor `row`: three columns below the desktop title and below `top`,
// above the soft-key bar, as many rows as fit squarely, or, where the sheet gives the desktop a focus ring
// (`ring`), three columns and the rows that stand on the ring, so that the ring holds the middle column's
// icon. The cells row by row; none where the area is too small for icons.
std::vector<ArtBox> DesktopCells(const ClipRow& row, int top, const ClipSheet* masks, const ClipRow* ring);

// The squares of the icons that the decor of the desktop of `screen`'s size in the image sheet draws: the
// first prefix's "desktop_decor" of the family's image sheet, laid out under its status bar.
std::vector<ArtBox> DesktopTiles(const ClipSheet& images, const ClipSheet& masks, const ClipRow& screen);
