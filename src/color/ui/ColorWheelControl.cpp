/*
 * Paints a colour disc with a ring cursor and turns mouse positions on it into colours. The disc
 * is a bitmap made for one brightness, so Update makes it anew while a drag only moves the ring.
 * OnMouse converts the pointer to wheel coordinates, derives hue and saturation, stores the colour
 * and then sends it. m_eraseBackground must be cleared before each Refresh that should not
 * flicker; OnErase sets it again after leaving out one erase.
 */
#include "color/ui/ColorWheelControl.h"

#include "color/ColorWheelGeometry.h"
#include "color/NewColorEvent.h"
#include "color/Rounding.h"

#include <wx/dcbuffer.h>

#include <cmath>

namespace
{
// The ring: the pixels at distance 3 from its centre.
const wxPoint RING_OFFSETS[] = {{-3, 0}, {3, 0}, {-3, -1}, {-3, 1}, {3, -1}, {3, 1}, {-2, -2}, {-2, 2},
                                {2, -2}, {2, 2}, {-1, -3}, {-1, 3}, {1, -3}, {1, 3}, {0, -3},  {0, 3}};
} // namespace

wxBEGIN_EVENT_TABLE(ColorWheelControl, wxPanel)
    EVT_MOUSE_EVENTS(ColorWheelControl::OnMouse)
    EVT_MOUSE_CAPTURE_LOST(ColorWheelControl::OnMouseCaptureLost)
    EVT_PAINT(ColorWheelControl::OnPaint)
    EVT_ERASE_BACKGROUND(ColorWheelControl::OnErase)
wxEND_EVENT_TABLE()

            ColorWheelControl::ColorWheelControl(wxWindow* parent, int id, ColorUtil::Hsb colour,
                                                 const wxSize& size, const wxPoint& pos, long style)
    : wxPanel(parent, id, pos, size, style), ColorWheelCoordinates(TRUE_WHEEL_SIZE), m_color(colour),
      m_brightness(ComputeBrightness(colour))
{
    GenerateImageData();
    ComputeCursorCoordinates(m_color, &m_cursorX, &m_cursorY);
}

ColorWheelControl::~ColorWheelControl()
{
    // A window must not be destroyed while it still holds the mouse capture.
    if (HasCapture())
        ReleaseMouse();
}

void ColorWheelControl::Update(ColorUtil::Hsb colour)
{
    if (colour == m_color)
        return;
    m_color = colour;
    m_brightness = ComputeBrightness(colour);
    GenerateImageData();
    ComputeCursorCoordinates(m_color, &m_cursorX, &m_cursorY);
    m_eraseBackground = false;
    Refresh();
}

void ColorWheelControl::GenerateImageData()
{
    const wxImage disc = Geometry().GenerateDisc(m_brightness);
    // An image that could not be made becomes a null bitmap, which Draw skips, leaving just the
    // ring.
    m_wheelBitmap = disc.IsOk() ? wxBitmap(disc) : wxNullBitmap;
}

void ColorWheelControl::DrawCursor(wxDC& dc)
{
    dc.SetPen(m_brightness >= CURSOR_COLOR_CHANGE_BRIGHTNESS ? *wxBLACK_PEN : *wxWHITE_PEN);
    double cwx, cwy;
    ConvertToWheelCoordinates(m_cursorX, m_cursorY, &cwx, &cwy);
    // One pixel counts as one wheel unit here: ring pixels off the disc are left out.
    for (const wxPoint& offset : RING_OFFSETS)
    {
        // The wheel's y axis points up and the control's down, hence the minus. With the cursor at
        // (100, 0), offset (3, 0) gives 103 and is left out, while (0, 3) gives 100.04, rounds to
        // 100 and is drawn.
        if (ColorUtil::Round(std::sqrt((cwx + offset.x) * (cwx + offset.x) +
                                       (cwy - offset.y) * (cwy - offset.y))) <= MAX_SATURATION)
            dc.DrawPoint(m_cursorX + offset.x, m_cursorY + offset.y);
    }
    dc.SetPen(wxNullPen);
}

void ColorWheelControl::Draw(wxDC& dc)
{
    if (m_wheelBitmap.IsOk())
        dc.DrawBitmap(m_wheelBitmap, 0, 0);
    DrawCursor(dc);
}

void ColorWheelControl::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    if (IsShown())
        Draw(dc);
}

// Repaints of the wheel's own making do not erase, so the disc does not flicker.
void ColorWheelControl::OnErase(wxEraseEvent& event)
{
    if (m_eraseBackground)
    {
        event.Skip();
        return;
    }
    m_eraseBackground = true;
}

void ColorWheelControl::OnMouse(wxMouseEvent& event)
{
    const wxEventType type = event.GetEventType();
    const bool press = type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_DCLICK;
    double wx, wy;
    ConvertToWheelCoordinates(event.GetX(), event.GetY(), &wx, &wy);
    if (press)
    {
        // A drag can only begin inside the disc; after a press outside it, later moves are
        // ignored.
        if (ComputeSaturation(wx, wy) <= MAX_SATURATION)
        {
            m_dragging = true;
            if (!HasCapture())
                CaptureMouse();
        }
    }
    else if (type == wxEVT_LEFT_UP && m_dragging)
    {
        if (HasCapture())
            ReleaseMouse();
        m_dragging = false;
    }

    // A double click starts a drag but picks nothing by itself; the next move with the button down
    // does.
    const bool step =
        type == wxEVT_LEFT_DOWN || (type == wxEVT_MOTION && event.ButtonIsDown(wxMOUSE_BTN_ANY));
    if (!m_dragging || !step)
        return;

    const int hue = ComputeHue(wx, wy);
    int saturation = ComputeSaturation(wx, wy);
    // A drag may leave the disc: the ring then slides along the rim at the pointer's hue, so a
    // saturation of 130 is reported as 100.
    if (saturation > MAX_SATURATION)
    {
        Geometry().ComputeRimCoordinates(hue, &m_cursorX, &m_cursorY);
        saturation = MAX_SATURATION;
    }
    else
    {
        m_cursorX = event.GetX();
        m_cursorY = event.GetY();
    }
    m_eraseBackground = false;
    Refresh();

    const ColorUtil::Hsb colour(hue, saturation, m_brightness);
    if (colour == m_color)
        return;
    // Stored before sending, so a receiver that calls Update with this same colour returns early
    // and the ring stays on the pointer's pixel.
    m_color = colour;
    NewColorEvent notice(EVT_COMMAND_NEW_COLOR, GetId(), m_color);
    notice.SetEventObject(this);
    GetEventHandler()->ProcessEvent(notice);
}

void ColorWheelControl::OnMouseCaptureLost(wxMouseCaptureLostEvent&)
{
    m_dragging = false;
}
