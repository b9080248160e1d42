/*
 * Fixes the skin, its margins and white text, both at rest and under the pointer, for a button
 * with a hover image.
 */
#include "widgets/VornButton.h"

const wxString CVornButton::SKIN_NAME = wxS("vorn_button");
const VK::Rect CVornButton::SKIN_MARGINS{20, 25, 20, 25};

CVornButton::CVornButton(wxWindow* parent, int id, const wxString& label, const wxPoint& pos,
                         const wxSize& size)
    : CButton(parent, id, label, SKIN_NAME, SKIN_MARGINS, pos, size, FLAG_OVER_IMAGE)
{
    SetForegroundColour(*wxWHITE);
    SetMouseOverTextColor(*wxWHITE);
}
