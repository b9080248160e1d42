#pragma once

#include "widgets/TransparentPanel.h"

#include <wx/colour.h>

// The bar of the progress window: a light trough with a grey edge, whose filled part is a grey gradient from
// START_COLOR that approaches END_COLOR at its right end.
class CProgressBar : public CTransparentPanel
{
public:
    static const wxColour START_COLOR;
    static const wxColour END_COLOR;
    // The trough shows the whole length of the bar on a white window, the unfilled part too.
    static const wxColour TROUGH_COLOR;
    static const wxColour TROUGH_EDGE_COLOR;

    // range is the value at which the bar is full; it never changes.
    CProgressBar(wxWindow* parent, int id, int range, const wxPoint& pos, const wxSize& size);

    // Takes value (negative ones too) unless it is above the range, and repaints.
    void SetProgress(int value);
    int GetProgress() const { return m_nProgress; }
    int GetRange() const { return m_nRange; }

    // Draws the filled part: range / progress of the width (the whole width when the range is not
    // positive), one column at a time, the gradient compressed into the filled part.
    void DoGradientFillLinear(wxDC& dc);
    // Draws the whole bar: the trough, the filled part over it and the trough's edge around both.
    void DrawBar(wxDC& dc);

protected:
    void OnPaint(wxPaintEvent& event);

private:
    int m_nProgress = 0;
    int m_nRange;

    wxDECLARE_EVENT_TABLE();
};
