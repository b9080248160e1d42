#pragma once

#include "widgets/Button.h"

// The button of the online service's panels: skin "vorn_button" with a hover image and no disabled
// image (a disabled one shows its normal image under the dimmed label), white label.
class CVornButton : public CButton
{
public:
    static const wxString SKIN_NAME;
    static const VK::Rect SKIN_MARGINS;

    CVornButton(wxWindow* parent, int id, const wxString& label, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);
};
