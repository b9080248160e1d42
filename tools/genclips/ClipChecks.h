#pragma once

#include "ClipData.h"

// Checks the clip tables before anything is generated from them, and throws ClipDataError naming the
// file and row at fault:
// - every sheet has the number of rows that sheets.tsv states;
// - clip names are letters, digits and underscores, begin with one of their sheet's prefix words and an
//   underscore, and are unique over all tables (a prefix word may serve several families);
// - every rectangle has a size and lies inside a screen of its sheet, with the row counts per screen that
//   sheets.tsv states;
// - rows are never narrower than the row before them (and, for a sheet packed by column count, rows of
//   equal width follow name order);
// - the packer, run with the sheet's column rule, puts every clip where its row says, and the sheet comes
//   out exactly at the size sheets.tsv states (packed rectangles never overlap); a sheet packed by column
//   count packs to no smaller area in any other number of columns;
// - every link of links.tsv holds;
// - every month view of calendars.tsv lies on its family's screen.
void CheckClipSheets(const std::vector<ClipSheet>& sheets);
