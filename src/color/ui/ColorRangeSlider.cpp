/*
 * Shows one channel of a colour as a strip with a cursor and turns presses and drags into new
 * colours. The slider holds the whole colour in m_color; its range manager reads, renders and
 * changes the one channel. Colours from outside arrive through Update, which sends no event, while
 * colours from the mouse leave as a NewColorEvent, so refreshing the slider cannot start a loop.
 */
#include "color/ui/ColorRangeSlider.h"

#include "color/ColorRangeManager.h"
#include "color/NewColorEvent.h"
#include "color/Rounding.h"

#include <wx/dcbuffer.h>
#include <wx/image.h>

#include <algorithm>
#include <cstdlib>

const double ColorRangeSlider::CURSOR_SLIDER_PROPORTION = 0.3;
const wxColour ColorRangeSlider::BORDER_COLOR(126, 157, 185);

wxBEGIN_EVENT_TABLE(ColorRangeSlider, wxPanel)
    EVT_MOUSE_EVENTS(ColorRangeSlider::OnMouse)
    EVT_MOUSE_CAPTURE_LOST(ColorRangeSlider::OnMouseCaptureLost)
    EVT_PAINT(ColorRangeSlider::OnPaint)
    EVT_ERASE_BACKGROUND(ColorRangeSlider::OnErase)
wxEND_EVENT_TABLE()

ColorRangeSlider::ColorRangeSlider(wxWindow* parent, int id, ColorRangeManager* channel,
                                   ColorUtil::Hsb colour, const wxSize& size, const wxPoint& pos, long style)
    : m_pChannel(channel), m_color(colour)
{
    // OnPaint's wxAutoBufferedPaintDC needs this background style, so it is set before the window
    // is created.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, id, pos, size, style);
    const wxSize whole = GetSize();
    const int width = whole.x - 2 * BORDER_SIZE;
    const int height = whole.y - 2 * BORDER_SIZE;
    // Must be known before the strip and cursor position are computed, as both depend on it. A
    // square slider counts as vertical.
    m_horizontal = width > height;
    m_cursorSize = static_cast<int>((m_horizontal ? height : width) * CURSOR_SLIDER_PROPORTION);
    GenerateImageData();
    m_cursorPosition = ComputeSliderPosition(m_color);
}

ColorRangeSlider::~ColorRangeSlider()
{
    // A window must not be destroyed while it still holds the mouse capture.
    if (HasCapture())
        ReleaseMouse();
}

// The largest cursor offset: a horizontal slider 218 wide gives 215, so offsets run from 0 to 215.
// A tiny window can give zero or less.
int ColorRangeSlider::GetStripLength() const
{
    const wxSize whole = GetSize();
    return (m_horizontal ? whole.x : whole.y) - 3;
}

void ColorRangeSlider::Update(ColorUtil::Hsb colour)
{
    if (colour == m_color)
        return;
    m_color = colour;
    GenerateImageData();
    m_cursorPosition = ComputeSliderPosition(m_color);
    Refresh();
}

// Vertical strips have their highest value at the top, while y grows downwards, hence the
// reversal. With length 185, a fraction of 0.2 gives 185 - 37 = 148.
int ColorRangeSlider::ComputeSliderPosition(ColorUtil::Hsb colour) const
{
    const int length = GetStripLength();
    const int offset = ColorUtil::Round(m_pChannel->GetValueFraction(colour) * length);
    return m_horizontal ? offset : length - offset;
}

void ColorRangeSlider::GenerateImageData()
{
    const wxSize whole = GetSize();
    const int width = whole.x - 2 * BORDER_SIZE;
    const int height = whole.y - 2 * BORDER_SIZE;
    if (width <= 0 || height <= 0)
    {
        m_strip = wxNullBitmap;
        return;
    }
    // The image takes the buffer over and frees it with free().
    auto* pixels = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(width) * height * 3));
    // If the allocation fails, the previous strip stays in use.
    if (!pixels)
        return;
    m_pChannel->Render(m_horizontal, width, height, m_color, pixels);
    m_strip = wxBitmap(wxImage(width, height, pixels));
}

void ColorRangeSlider::DrawCursor(wxDC& dc)
{
    const int s = m_cursorSize;
    // The position is counted from inside the border; this turns it into a window coordinate.
    const int p = m_cursorPosition + BORDER_SIZE;
    const wxSize whole = GetSize();
    if (m_horizontal)
    {
        // Points are relative to the offset given to DrawPolygon. With s = 4 the base spans p - 2
        // to p + 2 and the tip lies 4 pixels inwards.
        const wxPoint down[] = {{0, s}, {-s / 2, 0}, {s / 2, 0}};
        const wxPoint up[] = {{0, -s}, {-s / 2, 0}, {s / 2, 0}};
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(*wxBLACK_BRUSH);
        dc.DrawPolygon(3, down, p, 1);
        dc.SetPen(*wxWHITE_PEN);
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.DrawPolygon(3, up, p, whole.y - 2);
    }
    else
    {
        const wxPoint right[] = {{s, 0}, {0, -s / 2}, {0, s / 2}};
        const wxPoint left[] = {{-s, 0}, {0, -s / 2}, {0, s / 2}};
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(*wxBLACK_BRUSH);
        dc.DrawPolygon(3, right, 1, p);
        dc.SetPen(*wxWHITE_PEN);
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.DrawPolygon(3, left, whole.x - 2, p);
    }
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
}

void ColorRangeSlider::Draw(wxDC& dc)
{
    if (m_strip.IsOk())
        dc.DrawBitmap(m_strip, BORDER_SIZE, BORDER_SIZE);
    DrawCursor(dc);
    dc.SetPen(wxPen(BORDER_COLOR, 1));
    // Without the transparent brush the frame's rectangle would paint over the strip and cursor.
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(wxRect(GetSize()));
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
}

void ColorRangeSlider::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    if (IsShown())
        Draw(dc);
}

void ColorRangeSlider::OnMouse(wxMouseEvent& event)
{
    const wxEventType type = event.GetEventType();
    const bool press = type == wxEVT_LEFT_DOWN;
    // The second press of a double click arrives as a DCLICK. It starts a drag but does not move
    // the cursor until the pointer moves.
    if (press || type == wxEVT_LEFT_DCLICK)
    {
        m_dragging = true;
        if (!HasCapture())
            CaptureMouse();
    }
    else if (type == wxEVT_LEFT_UP && m_dragging)
    {
        if (HasCapture())
            ReleaseMouse();
        m_dragging = false;
    }

    const bool dragStep = type == wxEVT_MOTION && m_dragging && event.ButtonIsDown(wxMOUSE_BTN_ANY);
    if (!press && !dragStep)
        return;

    const int length = GetStripLength();
    const int along = m_horizontal ? event.GetX() : event.GetY();
    // Capture lets the pointer leave the window, so the offset is clamped. std::clamp needs its
    // upper bound to be no lower than 0, even for a negative length.
    const int offset = std::clamp(along - BORDER_SIZE, 0, std::max(length, 0));
    m_cursorPosition = offset;
    Refresh();

    // A strip without length has one value: its start.
    double fraction = 0.0;
    // The inverse of ComputeSliderPosition: at length 185, a vertical offset of 37 gives 148 / 185
    // = 0.8.
    if (length > 0)
        fraction = static_cast<double>(m_horizontal ? offset : length - offset) / length;
    const ColorUtil::Hsb colour = m_pChannel->GetColor(m_color, fraction);
    if (colour == m_color)
        return;
    // Stored before sending, so a handler that passes the same colour back through Update meets
    // the early return.
    m_color = colour;
    SendNewColorEvent();
}

// The capture is already gone here, so the drag state is dropped without calling ReleaseMouse.
void ColorRangeSlider::OnMouseCaptureLost(wxMouseCaptureLostEvent&)
{
    m_dragging = false;
}

void ColorRangeSlider::SendNewColorEvent()
{
    NewColorEvent event(EVT_COMMAND_NEW_COLOR, GetId(), m_color);
    event.SetEventObject(this);
    GetEventHandler()->ProcessEvent(event);
}
