#pragma once

#include "widgets/TransparentPanel.h"

#include <wx/bitmap.h>

class CPushButton;

// The skinned vertical scroll bar beside the tabbed panel's pages. It does not scroll itself: it moves
// its target, a scrolled background panel, by whole steps, each worth a fixed number of track pixels and
// a fixed number of content pixels (at least 5 of each). Arrows, a draggable thumb and the track move it;
// the owner hands it the mouse wheel through Scroll.
class CScrollBar : public CTransparentPanel
{
public:
    static const wxSize SCROLL_BUTTON_SIZE;
    static constexpr int SCROLL_BAR_WIDTH = 20;
    // One step never moves the content or the thumb by fewer pixels.
    static constexpr double MIN_STEP_PIXELS = 5.0;
    // Held arrows speed up after this long.
    static constexpr int ARROW_SPEED_UP_MILLIS = 500;

    CScrollBar(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size);
    ~CScrollBar() override;

    // Sets the bar up for a content of totalSize pixels of which visibleSize show, scrolled down by
    // position, in `steps` steps over the whole range; lineSteps per arrow click, pageSteps per track
    // click. With nothing to scroll (totalSize not above visibleSize, no steps) the thumb fills the track
    // and moves nothing. Does not repaint.
    void SetScrollBar(int position, int visibleSize, int totalSize, int steps, int lineSteps, int pageSteps);
    // Moves the thumb by steps (negative: towards the start), scrolls the target along and repaints.
    void Scroll(int steps);
    // Scrolls the target by steps without moving the thumb; 0 brings the target to the thumb's place.
    void ScrollTargetPanel(int steps);

    double GetThumbPosition() const { return m_dThumbPosition; }
    double GetThumbLength() const { return m_dThumbLength; }
    int GetTrackLength() const { return m_nTrackLength; }
    double GetTrackPerStep() const { return m_dTrackPerStep; }
    double GetContentPerStep() const { return m_dContentPerStep; }
    bool IsDragging() const { return m_bDragging; }
    bool IsHover() const { return m_bHover; }
    CPushButton* GetUpArrow() const { return m_pUpArrow; }
    CPushButton* GetDownArrow() const { return m_pDownArrow; }

    // The panel the bar scrolls, set by the owner; only a scrolled background panel is scrolled.
    wxWindow* m_pTargetPanel = nullptr;

protected:
    void OnPaint(wxPaintEvent& event);
    void OnMouseUpEvent(wxMouseEvent& event);
    void OnMouseDownEvent(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnMouseLeave(wxMouseEvent& event);
    void OnScrollUp(wxCommandEvent& event);
    void OnScrollDown(wxCommandEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnMouseCaptureLost(wxMouseCaptureLostEvent& event);

private:
    void MoveThumb(int steps);
    // Steps per arrow click: more once the arrow has been held a while.
    int ArrowSteps(const wxCommandEvent& click) const;
    wxRect ThumbRect() const;
    void MakeTrackBackground();
    void DrawPlainTrack(wxDC& dc) const;
    void DrawPlainThumb(wxDC& dc, int y, int height) const;

    CPushButton* m_pUpArrow;
    CPushButton* m_pDownArrow;
    wxBitmap m_trackBackground;
    wxBitmap m_sliderOver;
    wxBitmap m_sliderPressed;
    wxBitmap m_sliderNormal;
    wxBitmap m_gripOver;
    wxBitmap m_gripPressed;
    wxBitmap m_gripNormal;
    double m_dThumbPosition = 0.0;
    double m_dThumbLength = 10.0;
    int m_nDragOffset = 0;
    bool m_bHover = false;
    bool m_bDragging = false;
    int m_nTrackLength = 0;
    int m_nLineSteps = 0;
    int m_nPageSteps = 0;
    double m_dContentPerStep = 0.0;
    double m_dTrackPerStep = 0.0;
    int m_nVisibleSize = 0;

    wxDECLARE_EVENT_TABLE();
};
