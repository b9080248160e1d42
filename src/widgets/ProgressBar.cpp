/*
 * Paints a progress bar from a stored value and a fixed range. SetProgress only stores the value
 * and invalidates the window; the drawing happens when the paint event is handled, so a busy
 * caller must let events run to see the bar move. DrawBar paints in layers, trough, gradient, then
 * edge, and the edge has to come last or the filled columns would cover it.
 */
#include "widgets/ProgressBar.h"

#include <wx/dcclient.h>

const wxColour CProgressBar::START_COLOR(200, 200, 200);
const wxColour CProgressBar::END_COLOR(100, 100, 100);
const wxColour CProgressBar::TROUGH_COLOR(232, 232, 232);
const wxColour CProgressBar::TROUGH_EDGE_COLOR(160, 160, 160);

wxBEGIN_EVENT_TABLE(CProgressBar, CTransparentPanel)
    EVT_PAINT(CProgressBar::OnPaint)
    EVT_ERASE_BACKGROUND(CProgressBar::OnEraseBackground)
wxEND_EVENT_TABLE()

CProgressBar::CProgressBar(wxWindow* parent, int id, int range, const wxPoint& pos, const wxSize& size)
    : CTransparentPanel(parent, id, pos, size, wxTAB_TRAVERSAL), m_nRange(range)
{
    SetFocusable(false); // it only shows progress: the keyboard passes it by
}

void CProgressBar::SetProgress(int value)
{
    // A value above the range is dropped, not clamped: with range 100, setting 101 leaves the old
    // progress standing.
    if (value > m_nRange)
        return;
    m_nProgress = value;
    Refresh(true, nullptr);
}

void CProgressBar::DoGradientFillLinear(wxDC& dc)
{
    const wxSize size = GetClientSize();
    // In 64 bits: a large range times the width would overflow.
    const int filled =
        m_nRange > 0 ? static_cast<int>(static_cast<long long>(size.x) * m_nProgress / m_nRange) : size.x;
    // Covers zero and negative progress, and keeps the divisions below from dividing by zero.
    if (filled <= 0)
        return;
    const double stepRed = static_cast<double>(END_COLOR.Red() - START_COLOR.Red()) / filled;
    const double stepGreen = static_cast<double>(END_COLOR.Green() - START_COLOR.Green()) / filled;
    const double stepBlue = static_cast<double>(END_COLOR.Blue() - START_COLOR.Blue()) / filled;
    // Kept as doubles because a step is often below one: over 200 columns red changes by -0.5
    // each, which whole numbers would lose. With 100 columns the step is -1 and the last column
    // gets 101, just short of END_COLOR.
    double red = START_COLOR.Red();
    double green = START_COLOR.Green();
    double blue = START_COLOR.Blue();
    // Each column is a one-pixel-wide rectangle: a line would be smoothed over its end pixels.
    dc.SetPen(*wxTRANSPARENT_PEN);
    for (int x = 0; x < filled; ++x)
    {
        dc.SetBrush(wxBrush(wxColour(static_cast<int>(red) & 0xFF, static_cast<int>(green) & 0xFF,
                                     static_cast<int>(blue) & 0xFF)));
        dc.DrawRectangle(x, 0, 1, size.y);
        red += stepRed;
        green += stepGreen;
        blue += stepBlue;
    }
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
}

void CProgressBar::DrawBar(wxDC& dc)
{
    const wxRect bar(GetClientSize());
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(TROUGH_COLOR));
    dc.DrawRectangle(bar);
    DoGradientFillLinear(dc);
    // The edge in one-pixel rectangles, as the columns: an outline would be smoothed at its corners.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(TROUGH_EDGE_COLOR));
    dc.DrawRectangle(bar.x, bar.y, bar.width, 1);
    // GetBottom and GetRight give the last row and column inside the bar, so the edge is not
    // clipped.
    dc.DrawRectangle(bar.x, bar.GetBottom(), bar.width, 1);
    dc.DrawRectangle(bar.x, bar.y, 1, bar.height);
    dc.DrawRectangle(bar.GetRight(), bar.y, 1, bar.height);
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
}

void CProgressBar::OnPaint(wxPaintEvent&)
{
    // Created before the IsShown test because a paint handler must construct a wxPaintDC even when
    // it draws nothing.
    wxPaintDC dc(this);
    if (!IsShown())
        return;
    DrawBar(dc);
}
