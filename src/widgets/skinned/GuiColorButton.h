#pragma once

#include "widgets/skinned/GuiButton.h"

// A small square skinned button showing a colour swatch: the window's background colour, painted over the
// skin while the button is enabled. The owner chooses the colour with SetBackgroundColour.
class GuiColorButton : public GuiButton
{
public:
    static const wxSize COLOR_BUTTON_SIZE;

    GuiColorButton(wxWindow* parent, int id, GuiBackgroundProvider* provider, const wxPoint& pos);

private:
    void OnPaint(wxPaintEvent& event);

    wxDECLARE_EVENT_TABLE();
};
