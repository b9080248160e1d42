/*
 * Fixes the skin, margins and image flags of a button and keeps its text black, also while the
 * pointer is over it.
 */
#include "widgets/DialogButton.h"

const wxString CDialogButton::SKIN_NAME = wxS("gui_dialog_button");
const VK::Rect CDialogButton::SKIN_MARGINS{6, 6, 6, 6};

CDialogButton::CDialogButton(wxWindow* parent, int id, const wxString& label, const wxPoint& pos,
                             const wxSize& size)
    : CButton(parent, id, label, SKIN_NAME, SKIN_MARGINS, pos, size, FLAG_DISABLED_IMAGE | FLAG_OVER_IMAGE)
{
    SetForegroundColour(*wxBLACK);
    SetMouseOverTextColor(*wxBLACK);
}
