/*
 * Fills the panel with its background colour, then lays white lines and corner pictures over it,
 * so that later drawing covers earlier. OnPaint passes Draw a buffered context, and the empty
 * erase handler leaves all painting to it.
 */
#include "widgets/LeftCurvedPanel.h"

#include "widgets/ImageFactory.h"

#include <wx/dcbuffer.h>

wxBEGIN_EVENT_TABLE(LeftCurvedPanel, wxPanel)
    EVT_PAINT(LeftCurvedPanel::OnPaint)
    EVT_ERASE_BACKGROUND(LeftCurvedPanel::OnEraseBackground)
wxEND_EVENT_TABLE()

LeftCurvedPanel::LeftCurvedPanel(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size)
{
    // Set before Create because wxAutoBufferedPaintDC requires this style and some platforms want
    // it before the window exists.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, id, pos, size, wxTAB_TRAVERSAL | wxBORDER_NONE);
    m_topCurve = ImageFactory::LoadSkin("gui_theme_panel_top_left_curve");
    m_bottomCurve = ImageFactory::LoadSkin("gui_theme_panel_bottom_left_curve");
}

void LeftCurvedPanel::SetTopLeftCurve(bool curve)
{
    m_bTopLeftCurve = curve;
    Refresh();
}

void LeftCurvedPanel::Draw(wxDC& dc)
{
    const wxSize size = GetClientSize();
    dc.SetBrush(wxBrush(GetBackgroundColour()));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(wxRect(size));
    dc.SetPen(*wxWHITE_PEN);
    // DrawLine leaves out its end point, so ending at size.y still paints the last pixel row.
    for (int x = 0; x < 3; ++x)
        dc.DrawLine(x, 0, x, size.y);
    if (m_bTopLeftCurve && m_topCurve.IsOk())
        dc.DrawBitmap(m_topCurve, 0, 0, true);
    if (m_bottomCurve.IsOk())
        dc.DrawBitmap(m_bottomCurve, 0, size.y - 3, true);
}

void LeftCurvedPanel::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    Draw(dc);
}
