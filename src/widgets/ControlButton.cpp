/*
 * Sets up a skinned button whose text stays white, whether or not the pointer is over it.
 */
#include "widgets/ControlButton.h"

CControlButton::CControlButton(wxWindow* parent, int id, const wxString& label, const wxPoint& pos,
                               const wxSize& size, const wxString& skin, const VK::Rect& margins)
    : CButton(parent, id, label, skin, margins, pos, size, FLAG_DISABLED_IMAGE | FLAG_OVER_IMAGE)
{
    SetForegroundColour(*wxWHITE);
    SetMouseOverTextColor(*wxWHITE);
}
