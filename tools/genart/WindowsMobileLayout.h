#pragma once

#include <string>
#include <vector>

#include "ClipData.h"
#include "TextPlan.h"

// The rows of the two Windows Mobile models' lists, shared by their texts and the icons beside them: each
// row's top, the line height and the words it shows.
struct ListRow
{
    int top = 0;
    std::string words;
    std::string glyph; // the icon beside it
    bool held = false; // a highlighted or selected row: a text clip of its own holds its words
};

bool IsWindowsMobile(const ClipSheet& sheet);
const int MOBILE_LINE = 13;

// The rows of the screen whose text or decor the row is: the today screens' entries, the start menu's,
// the contact list's; none for a row of another screen.
std::vector<ListRow> MobileRows(const ClipSheet& masks, const ClipRow& row);
// The texts of these screens; an empty block for a text they do not lay out themselves.
TextBlock MobileText(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix);
