#pragma once

#include "widgets/Button.h"

#include <cstdint>
#include <vector>

// An image button that grows smoothly from its normal to its zoomed image while the mouse enters it,
// and shrinks back when it leaves (the main tool bar). The frames follow each other on idle events,
// no faster than every 5 ms growing and 15 ms shrinking. The button is as large as the zoomed image
// and draws every frame centred.
class CZoomingButton : public CButton
{
public:
    // Frames between the normal and the zoomed image.
    static constexpr int ZOOM_STEPS = 5;

    // The resource names of the three images; disabled may be empty (a disabled button then draws
    // nothing).
    CZoomingButton(wxWindow* parent, int id, const wxString& normal, const wxString& zoomed,
                   const wxString& disabled, const wxPoint& pos = wxDefaultPosition);

    // Replaces the images; an empty disabled name keeps the disabled image.
    void SetBitmap(const wxString& normal, const wxString& zoomed, const wxString& disabled);
    // true shows the full-size frame at once and holds it there; false releases it and shrinks.
    void ZoomIn(bool hold);
    // Shows the full-size frame and shrinks back, enabling a disabled button.
    void PokeToEnable();

    // normal, then zoomed scaled to normal's size growing by 2 pixels a step (steps frames), then zoomed.
    static std::vector<wxBitmap> CreateFrames(const wxBitmap& normal, const wxBitmap& zoomed, int steps);
    // Where inner stands centred in outer; 0 on an axis where outer is less than 2 pixels larger.
    static wxPoint GetBmpOffset(const wxBitmap& inner, const wxBitmap& outer);

    void DrawButtonBitmap(wxDC& dc) override;
    void OnMouse(wxMouseEvent& event) override;

    const std::vector<wxBitmap>& GetFrames() const { return m_frames; }
    const wxBitmap& GetCurrentFrame() const { return m_currentFrame; }
    bool IsAnimating() const { return m_bRunning || m_bRestart; }

protected:
    void OnIdle(wxIdleEvent& event);

private:
    void GrowStep(int64_t now);
    void ShrinkStep(int64_t now);
    void ShowFrame(size_t index);

    wxBitmap m_normal;
    wxBitmap m_zoomed;
    wxBitmap m_disabled;
    wxBitmap m_currentFrame;
    bool m_bZoomIn = true;
    bool m_bRestart = false;
    bool m_bRunning = false;
    bool m_bHeld = false;
    int64_t m_nLastStep = 0;
    int m_nLevel = 0;
    int m_nGrowInterval = 5;
    int m_nShrinkInterval = 15;
    std::vector<wxBitmap> m_frames;
    size_t m_growPosition = 0;
    size_t m_shrinkPosition = 0;

    wxDECLARE_EVENT_TABLE();
};
