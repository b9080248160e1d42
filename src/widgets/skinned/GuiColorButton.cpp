/*
 * Lets GuiButton paint its layers and then, while the button is enabled, covers most of the skin
 * with the window's background colour.
 */
#include "widgets/skinned/GuiColorButton.h"

#include <wx/dcclient.h>

const wxSize GuiColorButton::COLOR_BUTTON_SIZE(24, 24);

wxBEGIN_EVENT_TABLE(GuiColorButton, GuiButton)
    EVT_PAINT(GuiColorButton::OnPaint)
wxEND_EVENT_TABLE()

GuiColorButton::GuiColorButton(wxWindow* parent, int id, GuiBackgroundProvider* provider, const wxPoint& pos)
    : GuiButton(parent, id, wxS("gui_color_button"), provider, wxString(), wxString(), pos, COLOR_BUTTON_SIZE,
                IMAGE_NORMAL | IMAGE_DISABLED)
{
}

void GuiColorButton::OnPaint(wxPaintEvent&)
{
    if (!IsShown())
        return;
    wxPaintDC dc(this);
    const wxColour colour = GetBackgroundColour();
    PaintButton(dc);
    if (!IsButtonEnabled())
        return;
    // Pen and brush share the colour, so the two overlapping rectangles show no outline between
    // them.
    dc.SetBrush(wxBrush(colour, wxBRUSHSTYLE_SOLID));
    dc.SetPen(wxPen(colour, 1, wxPENSTYLE_SOLID));
    // An L-shaped swatch that leaves the skin's bottom-right corner showing.
    const wxSize size = GetSize();
    // At 24 x 24 this covers x 3 to 21 and y 3 to 14, the next one x 3 to 14 and y 3 to 21; skin
    // stays visible where both x and y are 15 or more.
    dc.DrawRectangle(3, 3, size.x - 5, size.y - 12);
    dc.DrawRectangle(3, 3, size.x - 12, size.y - 5);
}
