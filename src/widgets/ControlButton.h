#pragma once

#include "widgets/Button.h"

// A white-labelled button on a skin of the caller's choice, with hover and disabled images (property
// panels, the colour-scheme panel, the XML editor).
class CControlButton : public CButton
{
public:
    CControlButton(wxWindow* parent, int id, const wxString& label, const wxPoint& pos, const wxSize& size,
                   const wxString& skin, const VK::Rect& margins);
};
