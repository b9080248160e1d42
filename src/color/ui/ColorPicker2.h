#pragma once

#include "color/ui/ColorPickerBase.h"

// The smaller modal colour picker of the colour-scheme tab: one "Sliders" page with the six channel
// sliders and fields, OK and Cancel. ShowModal returns 5100 for OK and 16 for Cancel or close.
class ColorPicker2 : public ColorPickerBase
{
public:
    // size and style are not used: the dialog takes the size its content needs.
    ColorPicker2(wxWindow* parent, int id, const wxColour& colour, const wxString& title,
                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                 long style = wxDEFAULT_DIALOG_STYLE);

    void UpdateTab(int page) override;

private:
    void DoLayout(ColorUtil::Hsb colour);
};
