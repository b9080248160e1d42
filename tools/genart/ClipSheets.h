#pragma once

#include <string>

#include "Styles.h"

// The preview sprite sheets, drawn from the clip tables' data files: a manifest entry of style "clipsheet"
// is the sheet of its name. Mask sheets hold each clip's shape in opaque white on opaque black inside its
// rectangle and transparent black between the rectangles; image sheets hold each clip's picture over
// transparency ("alpha=binary" makes every pixel fully opaque or fully transparent). A sheet with tight
// boxes (sheets.tsv) has every clip's picture or shape out to all four edges of its rectangle;
// "grey=CLIP:VALUE,..." draws the covered pixels of those mask clips in that grey instead of white.

// The folder of the clip tables' data files (sheets.tsv and one file per sheet); read and checked on first
// use.
void SetClipDataFolder(const std::string& folder);
void AddClipSheetStyles(StyleTable& table);
