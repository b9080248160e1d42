/*
 * Shows one colour in a framed square that can be clicked or dragged. The window's background
 * colour doubles as the stored colour: OnPaint fills with it and OnMouse reads it back. A press
 * only records its position; what follows decides between a click, which hands the colour to the
 * picker's model through SetColor, and a drag, which offers it as a ColorDataObject.
 */
#include "color/ColorDataObject.h"
#include "color/ColorPickerData.h"
#include "color/ui/ColorPicker.h"

#include <wx/dcbuffer.h>
#include <wx/dnd.h>

const wxColour ColorPicker::ColorSquare::FRAME_COLOR(126, 157, 185);

wxBEGIN_EVENT_TABLE(ColorPicker::ColorSquare, wxPanel)
    EVT_MOUSE_EVENTS(ColorPicker::ColorSquare::OnMouse)
    EVT_MOUSE_CAPTURE_LOST(ColorPicker::ColorSquare::OnMouseCaptureLost)
    EVT_PAINT(ColorPicker::ColorSquare::OnPaint)
    EVT_ERASE_BACKGROUND(ColorPicker::ColorSquare::OnErase)
wxEND_EVENT_TABLE()

ColorPicker::ColorSquare::ColorSquare(wxWindow* parent, int id, bool acceptsDrops, const wxSize& size,
                                      long style)
{
    // wxAutoBufferedPaintDC in OnPaint requires this style.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, id, wxDefaultPosition, size, style);
    // The window takes ownership of the drop target. Squares that accept no drops can still be
    // dragged from.
    if (acceptsDrops)
        SetDropTarget(new ColorDropTarget(this));
}

ColorPicker::ColorSquare::~ColorSquare()
{
    if (HasCapture())
        ReleaseMouse();
}

void ColorPicker::ColorSquare::SetColor(int, int, ColorUtil::Hsb colour)
{
    // The position is ignored, and without a picker the call does nothing. Only the model is
    // changed here, not the square's own colour.
    if (m_pPicker)
        m_pPicker->GetModel()->SetCurrentColor(colour);
}

// The colour fills the square inside a thin frame.
void ColorPicker::ColorSquare::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    if (!IsShown())
        return;
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    dc.SetPen(wxPen(FRAME_COLOR, 1));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(wxRect(GetSize()));
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
}

void ColorPicker::ColorSquare::OnMouse(wxMouseEvent& event)
{
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_DCLICK)
    {
        m_pressed = true;
        m_pressX = event.GetX();
        m_pressY = event.GetY();
        if (!HasCapture())
            CaptureMouse();
    }
    else if (type == wxEVT_LEFT_UP)
    {
        if (m_pressed && HasCapture())
            ReleaseMouse();
        // A release outside the square cancels the click: in a 20 by 20 square, x = 25 picks
        // nothing.
        if (m_pressed && wxRect(GetSize()).Contains(event.GetPosition()))
            SetColor(event.GetX(), event.GetY(), ColorUtil::wxColourToHsb(GetBackgroundColour()));
        m_pressed = false;
    }
    else if (type == wxEVT_MOTION && m_pressed && event.ButtonIsDown(wxMOUSE_BTN_ANY))
    {
        const int dx = event.GetX() - m_pressX;
        const int dy = event.GetY() - m_pressY;
        if (dx * dx + dy * dy < MOVE_LENGTH_BEFORE_DRAG_AND_DROP)
            return;
        // The capture and the pressed state must end before DoDragDrop, which tracks the mouse
        // itself and returns only when the drag is over. A later button release then can't count
        // as a click as well.
        if (HasCapture())
            ReleaseMouse();
        m_pressed = false;
        ColorDataObject data(ColorUtil::wxColourToHsb(GetBackgroundColour()));
        wxDropSource source(data, this);
        // The result is not read, so the square keeps its colour whatever the drop did.
        source.DoDragDrop(wxDrag_AllowMove);
    }
}

void ColorPicker::ColorSquare::OnMouseCaptureLost(wxMouseCaptureLostEvent&)
{
    m_pressed = false;
}
