/*
 * Shows several colours at once as cursors on one wheel, each joined to the centre by a line, and
 * lets the user drag them. Moving without a button finds the cursor under the pointer and sets
 * m_highlightedCursor; a press turns that into m_selectedCursor, which MoveSelectedCursor moves
 * until the release. Each step is sent as a NewColorEvent whose type marks the start, a change or
 * the end of the drag. The colours behind m_colors are not written here, so a later Update places
 * the cursors from whatever they hold then.
 */
#include "color/ui/ColorWheelControl2.h"

#include "color/ColorWheelGeometry.h"
#include "color/NewColorEvent.h"
#include "color/SignalEvent.h"
#include "widgets/BufferedPaint.h"
#include "widgets/ImageFactory.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

namespace
{
// Half the size of the cursor images, and of the larger ring of cursor 0.
const int CURSOR_HALF = 8;
const int CURSOR_BASE_HALF = 10;

// Draws a cursor image centred on the cursor, or a plain ring while the image is missing.
void DrawCursorImage(wxDC& dc, const wxBitmap& image, const wxPoint& centre, int half, const wxColour& ring)
{
    if (image.IsOk())
    {
        // The half size is passed in and not taken from the image, so an image of another size
        // would sit off centre.
        dc.DrawBitmap(image, centre.x - half, centre.y - half, true);
        return;
    }
    dc.SetPen(wxPen(ring, 2));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    // The pen is 2 wide, so a radius one less than half keeps the ring within the image's area:
    // for 8 the radius is 7.
    dc.DrawCircle(centre, half - 1);
}
} // namespace

wxBEGIN_EVENT_TABLE(ColorWheelControl2, CTransparentPanel)
    EVT_MOUSE_EVENTS(ColorWheelControl2::OnMouse)
    EVT_MOUSE_CAPTURE_LOST(ColorWheelControl2::OnMouseCaptureLost)
    EVT_PAINT(ColorWheelControl2::OnPaint)
    EVT_ERASE_BACKGROUND(ColorWheelControl2::OnErase)
wxEND_EVENT_TABLE()

            ColorWheelControl2::ColorWheelControl2(wxWindow* parent, int id, wxColour* colours,
                                                   const wxPoint& pos, const wxSize& size, long style)
    : CTransparentPanel(parent, id, pos, size, style), ColorWheelCoordinates(TRUE_WHEEL_SIZE),
      m_colors(colours)
{
    GenerateImageData();
    // Already reads CURSOR_COUNT colours, so the array must be filled before the control is
    // constructed.
    SetCursorCoordinates();
    m_cursorBitmap = ImageFactory::LoadSkin("cs_color_wheel_cursor_normal");
    m_cursorBaseBitmap = ImageFactory::LoadSkin("cs_color_wheel_cursor_base_normal");
    m_cursorHighlightBitmap = ImageFactory::LoadSkin("cs_color_wheel_cursor_highlight");
}

ColorWheelControl2::~ColorWheelControl2()
{
    if (HasCapture())
        ReleaseMouse();
}

void ColorWheelControl2::Update()
{
    // The disc is not made again here: only the cursors follow the colours.
    SetCursorCoordinates();
    m_eraseBackground = false;
    Refresh();
    // Repaints at once instead of with the next paint event. The class must be named, or the call
    // would recurse.
    CTransparentPanel::Update();
}

void ColorWheelControl2::SetCursorCoordinates()
{
    for (int i = 0; i < CURSOR_COUNT; ++i)
        ComputeCursorCoordinates(ColorUtil::wxColourToHsb(m_colors[i]), &m_cursors[i].x, &m_cursors[i].y);
}

void ColorWheelControl2::GenerateImageData()
{
    const wxImage disc = Geometry().GenerateDisc(m_brightness);
    m_wheelBitmap = disc.IsOk() ? wxBitmap(disc) : wxNullBitmap;
}

wxPoint ColorWheelControl2::LineEnd(const wxPoint& cursor, int ringRadius) const
{
    double wx, wy;
    ConvertToWheelCoordinates(cursor.x, cursor.y, &wx, &wy);
    // A cursor nearer the centre than its ring gets a short line on the far side of the centre.
    wxPoint end;
    // Keeps the cursor's hue and shortens its distance by the ring's radius, so the line stops at
    // the ring: saturation 50 with radius 10 ends at 40.
    ComputeCursorCoordinates(ColorUtil::Hsb(ComputeHue(wx, wy), ComputeSaturation(wx, wy) - ringRadius, 0),
                             &end.x, &end.y);
    return end;
}

void ColorWheelControl2::DrawCursor(wxDC& dc)
{
    wxPoint centre;
    ConvertToControlCoordinates(0, 0, &centre.x, &centre.y);
    // Later cursors are painted over earlier ones. Cursor 0 gets its larger ring after the line,
    // and the highlight comes last so that it lies on top of its own cursor.
    for (int i = 0; i < CURSOR_COUNT; ++i)
    {
        const wxPoint& cursor = m_cursors[i];
        DrawCursorImage(dc, m_cursorBitmap, cursor, CURSOR_HALF, *wxWHITE);
        // Set anew for each cursor, because DrawCursorImage leaves its own pen selected when an
        // image is missing.
        dc.SetPen(*wxBLACK_PEN);
        dc.DrawLine(centre, LineEnd(cursor, i == 0 ? CURSOR_BASE_HALF : CURSOR_HALF));
        if (i == 0)
            DrawCursorImage(dc, m_cursorBaseBitmap, cursor, CURSOR_BASE_HALF, *wxWHITE);
        if (i == m_highlightedCursor)
            DrawCursorImage(dc, m_cursorHighlightBitmap, cursor, CURSOR_HALF, wxColour(120, 200, 60));
    }
    dc.SetPen(wxNullPen);
}

void ColorWheelControl2::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    if (!IsShown())
        return;
    PaintBuffered(*this, dc,
                  [this](wxMemoryDC& memory)
                  {
                      // The order matters: the disc is drawn with its mask over the background,
                      // and the cursors go on top of both.
                      DrawBackground(memory, nullptr);
                      if (m_wheelBitmap.IsOk())
                          memory.DrawBitmap(m_wheelBitmap, 0, 0, true);
                      DrawCursor(memory);
                  });
}

// Paints the background and the disc at the given offset, without the cursors.
void ColorWheelControl2::DoPaint(wxMemoryDC& dc, wxPoint at)
{
    const wxBitmap background = GetBackground(wxRect(GetClientSize()));
    if (background.IsOk())
        dc.DrawBitmap(background, at);
    if (m_wheelBitmap.IsOk())
        dc.DrawBitmap(m_wheelBitmap, at, true);
}

void ColorWheelControl2::OnErase(wxEraseEvent& event)
{
    // Skipping hands the event to the default erase. Returning without it suppresses that erase,
    // and the flag is set again so that only one is left out.
    if (m_eraseBackground)
    {
        event.Skip();
        return;
    }
    m_eraseBackground = true;
}

void ColorWheelControl2::SendSignal(int signal)
{
    wxCommandEvent notice(wxEVT_SIGNAL, signal);
    notice.SetEventObject(this);
    GetEventHandler()->ProcessEvent(notice);
}

void ColorWheelControl2::OnMouse(wxMouseEvent& event)
{
    const wxEventType type = event.GetEventType();
    // These two also go on to the default handling; other mouse events end here.
    if (type == wxEVT_LEFT_DOWN || type == wxEVT_MOUSEWHEEL)
        event.Skip();

    double wx, wy;
    ConvertToWheelCoordinates(event.GetX(), event.GetY(), &wx, &wy);
    // The hover test rests during a drag, so the highlight stays on the dragged cursor even when
    // it passes over another.
    if (type == wxEVT_MOTION && !event.ButtonIsDown(wxMOUSE_BTN_ANY) && !m_dragging)
    {
        int hovered = -1;
        // Stops at the first hit: where cursors overlap, the lowest index wins.
        for (int i = 0; i < CURSOR_COUNT && hovered < 0; ++i)
        {
            double cx, cy;
            ConvertToWheelCoordinates(m_cursors[i].x, m_cursors[i].y, &cx, &cy);
            if (ComputeRadius(wx, wy, cx, cy) <= CURSOR_RADIUS)
                hovered = i;
        }
        // Signals only on a change. Going straight from one cursor to another sends a second
        // SIGNAL_MOUSE_OVER with no SIGNAL_MOUSE_OUT between them.
        if (hovered != m_highlightedCursor)
        {
            m_highlightedCursor = hovered;
            Refresh();
            SendSignal(hovered >= 0 ? SIGNAL_MOUSE_OVER : SIGNAL_MOUSE_OUT);
        }
    }

    int kind = NewColorEvent::CHANGE;
    bool report = false;
    // A press relies on the highlight left by an earlier move and does not test the position
    // itself.
    if ((type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_DCLICK) && m_highlightedCursor != -1)
    {
        m_selectedCursor = m_highlightedCursor;
        m_dragging = true;
        if (!HasCapture())
            CaptureMouse();
        kind = NewColorEvent::DRAG_START;
        report = true;
    }
    else if (type == wxEVT_LEFT_UP && m_dragging)
    {
        if (HasCapture())
            ReleaseMouse();
        m_dragging = false;
        kind = NewColorEvent::DRAG_END;
        report = true;
    }
    else if (m_dragging &&
             (type == wxEVT_LEFT_DOWN || (type == wxEVT_MOTION && event.ButtonIsDown(wxMOUSE_BTN_ANY))))
    {
        report = true;
    }
    if (report)
        MoveSelectedCursor(event.GetPosition(), kind);
}

void ColorWheelControl2::MoveSelectedCursor(const wxPoint& pointer, int kind)
{
    m_eraseBackground = false;
    wxPoint& cursor = m_cursors[m_selectedCursor];
    // The pointer may be a reference to this very cursor, as in OnMouseCaptureLost, so its
    // coordinates must be read before the rim correction below overwrites the cursor.
    cursor = pointer;
    Refresh();
    double wx, wy;
    ConvertToWheelCoordinates(pointer.x, pointer.y, &wx, &wy);
    const int hue = ComputeHue(wx, wy);
    int saturation = ComputeSaturation(wx, wy);
    if (saturation > MAX_SATURATION)
    {
        Geometry().ComputeRimCoordinates(hue, &cursor.x, &cursor.y);
        saturation = MAX_SATURATION;
    }
    // Sent even when the colour is unchanged, since the receiver also needs the start and the end
    // of the drag.
    NewColorEvent notice(EVT_COMMAND_NEW_COLOR, GetId(), ColorUtil::Hsb(hue, saturation, m_brightness));
    notice.SetType(kind);
    notice.SetEventObject(this);
    GetEventHandler()->ProcessEvent(notice);
}

// A drag cut short by the system still ends with a last event, so the receiver leaves its drag state.
void ColorWheelControl2::OnMouseCaptureLost(wxMouseCaptureLostEvent&)
{
    // The capture is already gone, so nothing is released here. The last event repeats the
    // cursor's present place.
    if (!m_dragging)
        return;
    m_dragging = false;
    MoveSelectedCursor(m_cursors[m_selectedCursor], NewColorEvent::DRAG_END);
}
