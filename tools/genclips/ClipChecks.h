#pragma once

#include "ClipData.h"

// Checks the clip tables before anything is generated from them, and throws ClipDataError naming the
// file and row at fault:
// - every sheet has the number of rows that sheets.tsv states;
// - clip names are letters, digits and underscores, begin with one of their sheet's prefix words and an
//   underscore, and are unique over all tables; no prefix word belongs to two families;
// - every rectangle has a size, lies inside the screen its row names and is not narrower than the row
//   before it;
// - the packer, run with the sheet's column height, puts every clip where its row says, and the sheet
//   comes out exactly at the size sheets.tsv states (packed rectangles never overlap).
void CheckClipSheets(const std::vector<ClipSheet>& sheets);
