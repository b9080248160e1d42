#pragma once

#include <wx/string.h>

// One entry of a pop-up list's table. A table ends with an entry of id END_ID; an entry with
// SEPARATOR_ID is a separator row.
struct CListItem
{
    static constexpr int END_ID = -1;
    static constexpr int SEPARATOR_ID = -2;

    int id;
    wxString text;
    bool checked;
    bool enabled;

    // Compares the texts of two entries without regard to case: negative, zero or positive.
    static int Compare(const void* a, const void* b);
};
