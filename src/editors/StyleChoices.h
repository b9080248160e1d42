#pragma once

#include "foundation/DataFolder.h"

#include <wx/string.h>

#include <memory>
#include <vector>

class CScalableTheme;
class CTheme;

// One choice of the style page: no style, a style set shipped in the data folder, or a file of the user's.
struct StyleChoice
{
    enum Kind
    {
        NONE,
        SHIPPED,
        CUSTOM,
    };

    Kind kind;
    wxString label;
    wxString fileName; // SHIPPED only: the style set's file in the data folder
};

// The style choices for a phone model with these flags, in the order the page shows them.
std::vector<StyleChoice> GetStyleChoices(unsigned int modelFlags);

// The style set of the file; null when the file is no readable style archive. A style that reads but has
// not loaded comes back as it is: callers test IsLoaded.
std::unique_ptr<CScalableTheme> ReadStyle(const wxString& path);

// The index of the shipped choice whose pictures a ".cab" theme carries as the style it was read with (by
// their names in the file; its wallpapers, the user's own, aside); -1 when the pictures are none of the shipped
// styles'.
int FindShippedChoiceOfCabinet(const std::vector<StyleChoice>& choices, const CScalableTheme& read);

// Makes style the current style of the document: takes the current one, if any, off the theme and
// deletes it, then applies the new one (none when null) to the theme.
void ReplaceCurrentStyle(CTheme* theme, std::unique_ptr<CScalableTheme> style);
