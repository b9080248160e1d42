#pragma once

#include "color/ColorUtil.h"
#include "color/ui/ColorWheelCoordinates.h"

#include <wx/bitmap.h>
#include <wx/panel.h>

// The hue and saturation wheel of the colour picker: a disc of all hues (around the centre) and
// saturations (out from the centre) at the current brightness, with a ring on the current colour.
// Pressing and dragging inside the disc picks a colour, announced with a NewColorEvent.
class ColorWheelControl : public wxPanel, public ColorWheelCoordinates
{
public:
    static constexpr int TRUE_WHEEL_SIZE = 201;
    static constexpr int MAX_SATURATION = 100;
    // From this rounded brightness up the ring is black, below it white.
    static constexpr int CURSOR_COLOR_CHANGE_BRIGHTNESS = 80;
    static constexpr int CURSOR_RADIUS = 3;

    ColorWheelControl(wxWindow* parent, int id, ColorUtil::Hsb colour, const wxSize& size,
                      const wxPoint& pos = wxDefaultPosition, long style = wxTAB_TRAVERSAL);
    ~ColorWheelControl() override;

    // Shows a new colour without announcing it: moves the ring and redraws the disc at the colour's
    // brightness. The colour already shown changes nothing.
    void Update(ColorUtil::Hsb colour);
    using wxPanel::Update;
    void DoNotEraseBackgroundInNextRefresh() { m_eraseBackground = false; }

    void GenerateImageData();
    void DrawCursor(wxDC& dc);
    // The disc and the ring.
    void Draw(wxDC& dc);
    bool AcceptsFocusFromKeyboard() const override { return false; }

    const ColorUtil::Hsb& GetColor() const { return m_color; }
    int GetBrightness() const { return m_brightness; }
    wxPoint GetCursorPosition() const { return wxPoint(m_cursorX, m_cursorY); }
    const wxBitmap& GetWheelBitmap() const { return m_wheelBitmap; }
    bool IsDragging() const { return m_dragging; }

private:
    wxSize ControlSize() const override { return GetSize(); }
    void OnMouse(wxMouseEvent& event);
    void OnMouseCaptureLost(wxMouseCaptureLostEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnErase(wxEraseEvent& event);

    wxBitmap m_wheelBitmap;
    int m_cursorX = 0;
    int m_cursorY = 0;
    ColorUtil::Hsb m_color;
    int m_brightness;
    bool m_eraseBackground = true;
    bool m_dragging = false;

    wxDECLARE_EVENT_TABLE();
};
