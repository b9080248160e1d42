#pragma once

#include <string>

#include <wx/image.h>

#include "Canvas.h"
#include "ClipData.h"

// The S60 5th-edition decor: the standby themes (a big clock, the date and the shortcut bar; the second
// model's tabs and bottom panel), the rest of the menu grid's icons, the mini keyboard (its panel, its keys
// with their letters, the navigation pane, the recipient key, the done key), the volume scale and the glass
// over the soft-key bar. The shapes go on the canvas, the words into the picture afterwards (ScreenDecor.h).
// False for a decor that is none of these.
bool S60Shapes(Canvas& canvas, const ClipRow& row, const std::string& element, const ClipSheet& masks);
void S60Words(wxImage& picture, const ClipRow& row, const std::string& element);
