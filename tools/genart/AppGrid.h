#pragma once

#include <optional>
#include <string>
#include <vector>

#include <wx/gdicmn.h>

#include "ClipData.h"
#include "TextPlan.h"

// The cells of an application grid whose names one text clip holds: three columns across the clip, one
// row of names every `pitch` rows from its top, each application's icon above its name.
struct AppCell
{
    int left = 0; // the column
    int width = 0;
    int nameTop = 0; // the name's line
    int iconTop = 0; // the icon above it, `iconSide` square, centred in the column
    int iconSide = 0;
    std::string name;  // the application's name ("|"-separated alternatives)
    std::string glyph; // and the glyph of its icon
};
// An application of a grid: its name and the glyph of its icon.
struct GridApp
{
    std::string name;
    std::string glyph;
};
std::vector<AppCell> AppGridCells(const ClipRow& names, int pitch, int lineHeight,
                                  const std::vector<GridApp>& apps);

// The names of a grid's text clip as lines centred in their cells, less the cells that `held` names (a
// highlighted name of a clip of its own).
TextBlock AppGridNames(const std::vector<AppCell>& cells, int lineHeight, const std::vector<int>& held);

// The texts of the older Kelto 208x320 screens (the application picker's names under their icons, a
// contact list with its menu open, a dialog box, a conversation, each screen's title); an empty block for
// a text these screens do not lay out themselves.
bool IsKelto208(const ClipSheet& sheet);
TextBlock Kelto208Text(const ClipRow& row, const std::string& prefix);
// The application picker's grid on a Kelto 208x320 sheet: the cells of its names' clip.
std::vector<AppCell> Kelto208Grid(const ClipSheet& masks, const ClipRow& screenRow);
// The pitch of the application picker's rows on those screens.
const int KELTO208_PITCH = 64;

// The S60 5th-edition screens (both models): their texts, and the menu grid of a model's desktop (`sobrint`:
// the second model's, whose first application is the content store).
bool IsS60(const ClipSheet& sheet);
TextBlock S60Text(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix);
std::vector<AppCell> S60Grid(const ClipSheet& masks, bool sobrint);
// The desktop grid's highlighted cell.
const int S60_CHOSEN = 4;
// A contact's picture at the left of the contact list: as wide as the chosen contact's clip, and within
// the highlight's band.
const wxSize S60_PICTURE(37, 22);
// The pictures beside the contact list's names that the list's picture clip does not reach: their boxes
// in the names' clip (none for another clip).
std::vector<wxRect> S60ContactPictures(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix);
// The sub-pop-up's window: its clip cut short a highlight's margin under its last entry, so that no empty
// row stands below it (none on another sheet).
std::optional<wxRect> S60SubPopupWindow(const ClipSheet& masks);
