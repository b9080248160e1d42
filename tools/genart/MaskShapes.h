#pragma once

#include "ClipData.h"
#include "ShapeGrid.h"

#include <string>
#include <vector>

// The fixed shapes of mask clips, each filling the rectangle of its row (screen coordinates).

// The rectangle with rounded corners; the bottom corners too when `bottomToo`.
void DrawRounded(ShapeGrid& grid, int x, int y, int width, int height, bool bottomToo);
// How many tabs side by side a tab row's rectangle holds.
int TabCount(const ClipRow& row);
// The columns [left, right) of a tab row's tabs: TabCount() of them side by side over the whole width, or,
// given the selected tab drawn over the row (`selected`), tabs as wide as that one (or, where it is too
// narrow for an icon, wider, the selected tab in the middle of its own) on either side of it, cut at the
// row's ends, so that the selected tab stands on one of them.
std::vector<std::pair<int, int>> TabCells(const ClipRow& row, const ClipRow* selected);
// On the 3.0, 3.1, 4.0, 4.1 and 4.5 sheets but those of tight boxes, the selected tab drawn over a row of
// tabs (the "tab_active", "tab_select" or "tab_selected" clip of the row's "tab_other", "tab_unselect" or
// "tab_unselected"); else null.
const ClipRow* SelectedTabOver(const ClipSheet& masks, const ClipRow& row);
// On the 4.9 sheets, whose selected tab stands beside the row of the other tabs rather than on one of them:
// the columns [left, right) of the other tabs, 40 columns wide (as the tab screen's selected tab), side by
// side outwards from the selected tab, first on its left, then on its right, as many as the row holds whole
// (none narrower than the row is high), three on the 240x320 tab screen and two on the others. Empty on other
// sheets.
std::vector<std::pair<int, int>> TabsBesideSelected(const ClipSheet& masks, const ClipRow& row);
// The tabs of TabCells() side by side, each with rounded top corners. Where dropCutEnd, a last tab that
// the row's end cuts to less than half a tab is left out; where dropSlivers, a tab at either end that the
// row's ends cut narrower than the row is high (too narrow for an icon) is left out.
void DrawTabRow(ShapeGrid& grid, const ClipRow& row, const ClipRow* selected, bool dropCutEnd,
                bool dropSlivers = false);
// The tabs of these columns side by side, each with rounded top corners, a column apart.
void DrawTabs(ShapeGrid& grid, const ClipRow& row, const std::vector<std::pair<int, int>>& cells);
// Filled steps 13 pixels wide at a pitch of 18 (narrower ones in a small clip), rising to the right from a
// fifth of the height to the whole height; of a scale turned down to `level` (0 to 1) only the steps the
// level reaches.
void DrawStaples(ShapeGrid& grid, const ClipRow& row, double level = 1.0);
// The shadows of the outlines of six such steps: a line along the right side and the bottom of each.
void DrawStaplesShadow(ShapeGrid& grid, const ClipRow& row);
// The filled steps of the scale whose shadow is `shadow` that lie inside the clip: the loudness reached so far.
void DrawStaplesOnShadow(ShapeGrid& grid, const ClipRow& row, const ClipRow& shadow);
// The shadow of the steps DrawStaples draws in `staples` at `level`, one pixel right and down, and the steps
// of the scale above the level and beyond them as outlines at the same pitch and rise, as far as the shadow's
// rectangle holds them.
void DrawScaleShadow(ShapeGrid& grid, const ClipRow& row, const ClipRow& staples, double level = 1.0);
// The top row and left column (`high`), or the bottom row and right column, of the rectangle.
void DrawBevel(ShapeGrid& grid, const ClipRow& row, bool high);
// A person's head and shoulders, as wide as the rectangle allows, centred in it: a contact's picture.
void DrawSilhouette(ShapeGrid& grid, int x, int y, int width, int height);
// The symbols of a row of keys, one centred in each of `count` cells across the rectangle.
void DrawKeySymbols(ShapeGrid& grid, const ClipRow& row, int count, int pitch, int firstCentre,
                    const std::vector<std::string>& symbols);
