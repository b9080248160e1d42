#pragma once

#include "foundation/Margins.h"

#include <wx/hashmap.h>
#include <wx/string.h>

WX_DECLARE_STRING_HASH_MAP(VK::Rect, MarginsSet);

// The process-wide table of the nine-slice margins of the skin images, by full image name. Filled once at
// start-up, read by the image maker and the skinned buttons.
class MarginsProvider
{
public:
    MarginsProvider() = delete;

    // Enters the margins of the skins that have them; entries of other names stay as they are.
    static void InitMargins();
    // The margins of that image; a name not in the table is entered with no margins (all -1).
    static VK::Rect GetMarginOf(const wxString& name);
    static void SetMargin(const wxString& name, VK::Rect margins);

private:
    static MarginsSet m_marginsSet;
};
