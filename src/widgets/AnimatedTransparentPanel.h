#pragma once

#include "widgets/TransparentPanel.h"

#include <wx/timer.h>

// A transparent panel that shows an animation frame over its parent's background. Subclasses start
// and stop the timer and set the frame; each tick advances the animation and repaints the panel and
// its children, which stand on the frame.
class CAnimatedTransparentPanel : public CTransparentPanel
{
public:
    CAnimatedTransparentPanel();
    CAnimatedTransparentPanel(wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition,
                              const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

    // One step of the animation; nothing here.
    virtual void Flick();

    // The parent's background under the panel with the current frame drawn over it at (0, 0).
    void DrawBackground(wxDC& dc, const wxRegion* region) override;
    wxBitmap GetBackgroundBitmap() override;

protected:
    wxTimer m_timer;  // not started here
    wxBitmap m_frame; // the current frame; null until a subclass sets one

private:
    void OnTimer(wxTimerEvent& event);

    wxBitmap m_composed;      // background with the frame over it
    wxBitmap m_composedFrame; // the frame m_composed was made with
    wxBitmap m_composedBase;  // the background m_composed was made from

    wxDECLARE_DYNAMIC_CLASS(CAnimatedTransparentPanel);
    wxDECLARE_EVENT_TABLE();
};
