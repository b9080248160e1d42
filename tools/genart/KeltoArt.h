#pragma once

#include <string>

#include <wx/image.h>

#include "ClipData.h"

// The pictures of the Kelto 3.0 models' image clips. Each is drawn whole, on the clip's canvas (the phone
// screen for a screen layer, the skin element's own picture for an element clip), in the colours of the
// model whose word the clip name carries (the icon layers in the platform's own), and chosen by its
// element: the wallpaper, status and soft-key bars, title bands, panels, highlights, tabs, scroll bars,
// check boxes, arrows, sliders, progress bars, buttons, calendar cells and the icon layers of each screen.
//
// The picture fills exactly the clip's rectangle: every pixel outside it is transparent and each of its
// four edges holds a pixel that is not, so the rectangle is the bounding box of the picture. The sheet
// holds the rectangle's pixels and the model's skin-image set the whole picture: both come from this one
// drawing.
// A picture on the screen of a month view (`month`, the model's calendars.tsv grid) lays the calendar's cells
// and its marks of the highlighted day and of today on the grid's cells; its header names the weekdays over
// the grid's columns, and the picture that `weekNumbers` chooses numbers the weeks left of the grid. A list's
// icons given the layer of the list's check boxes (`listBoxes`) draw the boxes of the rows below that layer.
wxImage DrawKeltoPicture(const ClipRow& row, const std::string& model, const std::string& element,
                         const MonthGrid* month = nullptr, bool weekNumbers = false,
                         const ClipRow* listBoxes = nullptr);

// The image clip of a month view's screen that numbers its weeks: the first of the header, the calendar's
// background and the current month's cells whose picture holds the whole column left of the grid; null when
// none does.
const ClipRow* WeekNumbersClip(const ClipSheet& sheet, const std::string& prefix);

// The Kelto 3.0 family's sheets, whose image clips this draws.
bool IsKeltoFamily(const std::string& family);
