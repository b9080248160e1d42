#pragma once

#include "color/ColorUtil.h"

#include <wx/bitmap.h>
#include <wx/panel.h>

#include <memory>

class ColorRangeManager;

// A gradient strip of one colour channel with a cursor; pressing or dragging on it picks the channel's
// value and announces the new colour with a NewColorEvent. Wider than high it runs left to right,
// else bottom to top.
class ColorRangeSlider : public wxPanel
{
public:
    static constexpr int BORDER_SIZE = 1;
    static const double CURSOR_SLIDER_PROPORTION;
    static const wxColour BORDER_COLOR;

    // Takes ownership of channel.
    ColorRangeSlider(wxWindow* parent, int id, ColorRangeManager* channel, ColorUtil::Hsb colour,
                     const wxSize& size, const wxPoint& pos = wxDefaultPosition,
                     long style = wxTAB_TRAVERSAL);
    ~ColorRangeSlider() override;

    // Shows a new colour without announcing it; the colour already shown changes nothing.
    void Update(ColorUtil::Hsb colour);
    using wxPanel::Update;
    // The cursor's offset from the strip's first pixel for a colour.
    int ComputeSliderPosition(ColorUtil::Hsb colour) const;
    void GenerateImageData();
    void DrawCursor(wxDC& dc);
    // The whole slider: strip, cursor and border.
    void Draw(wxDC& dc);
    bool AcceptsFocusFromKeyboard() const override { return false; }

    bool IsHorizontal() const { return m_horizontal; }
    int GetCursorSize() const { return m_cursorSize; }
    int GetCursorPosition() const { return m_cursorPosition; }
    // The strip's length in cursor steps: cursor positions run from 0 to it.
    int GetStripLength() const;
    const ColorUtil::Hsb& GetColor() const { return m_color; }
    const wxBitmap& GetStrip() const { return m_strip; }

private:
    void OnMouse(wxMouseEvent& event);
    void OnMouseCaptureLost(wxMouseCaptureLostEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnErase(wxEraseEvent&) {}
    void SendNewColorEvent();

    std::unique_ptr<ColorRangeManager> m_pChannel;
    wxBitmap m_strip;
    bool m_horizontal;
    int m_cursorSize;
    int m_cursorPosition = 0;
    bool m_dragging = false;
    ColorUtil::Hsb m_color;

    wxDECLARE_EVENT_TABLE();
};
