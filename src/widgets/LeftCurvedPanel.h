#pragma once

#include <wx/bitmap.h>
#include <wx/panel.h>

// The side panel's left edge: three white lines down its height, with a rounded top corner while the
// top curve is on and a rounded bottom corner always.
class LeftCurvedPanel : public wxPanel
{
public:
    LeftCurvedPanel(wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize);

    // Whether the top-left corner is drawn curved (true) or square (false).
    void SetTopLeftCurve(bool curve);
    bool HasTopLeftCurve() const { return m_bTopLeftCurve; }

    void Draw(wxDC& dc);

private:
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent&) {}

    wxBitmap m_topCurve;
    wxBitmap m_bottomCurve;
    bool m_bTopLeftCurve = false;

    wxDECLARE_EVENT_TABLE();
};
