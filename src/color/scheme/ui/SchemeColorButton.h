#pragma once

#include "color/scheme/ui/ColorSchemePanel2.h"
#include "widgets/TransparentPanel.h"

// One of the six square swatches of the scheme's colours. It frames itself in white while the pointer
// is over it or while it is the selected one, tells the tab when the pointer comes and goes (signals
// SIGNAL_MOUSE_OVER and SIGNAL_MOUSE_OUT) and sends a button click with its id when it is clicked.
class CColorSchemePanel2::ColorButton : public CTransparentPanel
{
public:
    ColorButton(wxWindow* parent, int id, wxPoint pos, wxSize size);
    ~ColorButton() override;

    void HighLight();
    void RemoveHighLight();
    // No button is selected any more; nothing is repainted.
    static void DeSelect();
    void DoPaint(wxMemoryDC& dc, wxPoint at) override;
    // Draws the swatch at the origin of dc.
    void Draw(wxDC& dc) const;

    wxColour m_color;
    bool m_isHighlighted = false;

    // Shared by the six buttons: the id of the highlighted one, of the selected one (-1 for none), and
    // the one clicked last.
    static int m_highlighted;
    static int m_selected;
    static ColorButton* m_selectedButton;

private:
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMouseEnter(wxMouseEvent& event);
    void OnMouseLeave(wxMouseEvent& event);

    wxDECLARE_EVENT_TABLE();
};
