#pragma once

#include "widgets/Button.h"

// The button of dialogs and message boxes: skin "gui_dialog_button" with its hover and disabled
// images, black label.
class CDialogButton : public CButton
{
public:
    static const wxString SKIN_NAME;
    static const VK::Rect SKIN_MARGINS;

    CDialogButton(wxWindow* parent, int id, const wxString& label, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize);
};
