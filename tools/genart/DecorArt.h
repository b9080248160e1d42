#pragma once

#include <wx/image.h>

#include "ClipData.h"

// The picture of an image clip of a screen family, row.width x row.height, RGBA: the status indicators
// along the top of the screen, the desktop's icon grid, tab icons, list marks, a calendar's grid, or the
// opaque white base layer ("background_image"), chosen by its element words and placed after the
// family's mask clips (`masks`, null when the family has none). The decor of a family's second or third
// prefix (`variant` 1, 2) colours its icons differently. Pictures that a preview ties to a theme image
// ("inputimage", "input1_image", "highlight_image") are soft translucent paper. `tight` draws a faint line
// along the picture's edges, so that every picture reaches all four edges of its rectangle. `indicators`
// lets a screen's decor draw the status indicators; a family with indicator clips of its own ("rssi_icon",
// "battery_icon") leaves them out. A decor with nothing of its screen to mark is a small ornament. An
// illumination factor ("glow", "particle_alpha") is opaque grey, its brightness the light; a picture the
// phone colours ("toolbar", "panel1", "infopanel", "spellpopup", ...) is a mid-grey shape with alpha.
// `focusRing` is the ring the family's sheet draws round the desktop's selected icon, or null: the
// desktop's icon grid stands on it.
wxImage DrawDecor(const ClipRow& row, const std::string& element, const ClipSheet* masks, int variant,
                  bool tight, bool indicators, const ClipRow* focusRing);
