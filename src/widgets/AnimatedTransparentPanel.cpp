/*
 * Draws the current animation frame over the parent's background and keeps the combined bitmap
 * until one of the two is replaced. A timer tick runs Flick, discards that bitmap and repaints;
 * the painting then asks GetBackgroundBitmap, which combines them anew.
 */
#include "widgets/AnimatedTransparentPanel.h"

#include <wx/dcmemory.h>
#include <wx/region.h>

wxIMPLEMENT_DYNAMIC_CLASS(CAnimatedTransparentPanel, CTransparentPanel);

wxBEGIN_EVENT_TABLE(CAnimatedTransparentPanel, CTransparentPanel)
    EVT_TIMER(wxID_ANY, CAnimatedTransparentPanel::OnTimer)
    EVT_ERASE_BACKGROUND(CAnimatedTransparentPanel::OnEraseBackground)
wxEND_EVENT_TABLE()

CAnimatedTransparentPanel::CAnimatedTransparentPanel() : m_timer(this) {}

CAnimatedTransparentPanel::CAnimatedTransparentPanel(wxWindow* parent, int id, const wxPoint& pos,
                                                     const wxSize& size, long style)
    : CTransparentPanel(parent, id, pos, size, style), m_timer(this)
{
}

void CAnimatedTransparentPanel::Flick() {}

void CAnimatedTransparentPanel::DrawBackground(wxDC& dc, const wxRegion* region)
{
    const wxBitmap background = GetBackgroundBitmap();
    if (!background.IsOk())
    {
        CTransparentPanel::DrawBackground(dc, region);
        return;
    }
    if (!region)
    {
        DrawBitmapPart(dc, background, wxPoint(0, 0), wxRect(GetClientSize()));
        return;
    }
    for (wxRegionIterator it(*region); it; ++it)
        DrawBitmapPart(dc, background, wxPoint(0, 0), it.GetRect());
}

wxBitmap CAnimatedTransparentPanel::GetBackgroundBitmap()
{
    const wxBitmap& base = GetComposedBackground();
    if (!base.IsOk() || !m_frame.IsOk())
        return base;
    // IsSameAs compares the shared bitmap data, not the pixels, so a frame redrawn in place looks
    // unchanged here; OnTimer resets m_composed for that reason.
    if (m_composed.IsOk() && m_composedFrame.IsSameAs(m_frame) && m_composedBase.IsSameAs(base))
        return m_composed;
    m_composedFrame = m_frame;
    m_composedBase = base;
    // A separate copy, so that drawing the frame leaves the base untouched.
    m_composed = base.GetSubBitmap(wxRect(base.GetSize()));
    {
        // The block ends the DC and so releases the bitmap before it is handed out.
        wxMemoryDC dc(m_composed);
        dc.DrawBitmap(m_frame, 0, 0, true);
    }
    BackgroundChanged();
    return m_composed;
}

void CAnimatedTransparentPanel::OnTimer(wxTimerEvent&)
{
    Flick();
    m_composed = wxNullBitmap; // the frame may have been drawn on in place
    InvalidateChildBackgrounds(this);
    Refresh();
    // Paints at once instead of waiting for the next paint event.
    Update();
}
