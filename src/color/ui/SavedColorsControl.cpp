/*
 * Paints a palette as a grid of squares and turns the mouse input on it into clicks or drags. A
 * left press is remembered with its point and captures the mouse; it then ends as a release, which
 * announces the colour, or as a motion long enough to start a drag. Colours are kept in the
 * palette alone: SetColor writes there and does not repaint, while Notify, called on the grid as
 * the palette's observer, asks for the repaint.
 */
#include "color/ui/SavedColorsControl.h"

#include "color/ColorDataObject.h"
#include "color/NewColorEvent.h"
#include "color/SavedColorsData.h"

#include <wx/dcbuffer.h>
#include <wx/dnd.h>

#include <algorithm>

wxBEGIN_EVENT_TABLE(SavedColorsControl, wxPanel)
    EVT_MOUSE_EVENTS(SavedColorsControl::OnMouse)
    EVT_MOUSE_CAPTURE_LOST(SavedColorsControl::OnMouseCaptureLost)
    EVT_PAINT(SavedColorsControl::OnPaint)
    EVT_ERASE_BACKGROUND(SavedColorsControl::OnErase)
wxEND_EVENT_TABLE()

SavedColorsControl::SavedColorsControl(wxWindow* parent, int id, SavedColorsData* palette, int columns,
                                       int rows, const wxSize& squareSize, const wxPoint& pos, long style)
    : m_pPalette(palette), m_columns(std::max(columns, 1)), m_rows(std::max(rows, 1)),
      m_squareWidth(std::max(squareSize.x, 2)), m_squareHeight(std::max(squareSize.y, 2))
{
    // wxAutoBufferedPaintDC in OnPaint requires this background style.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, id, pos, wxDefaultSize, style);
    m_pPalette->AddObserver(this);
    // The window takes ownership of the drop target.
    SetDropTarget(new ColorDropTarget(this));
    // Also the least size, so sizers keep the grid whole.
    SetInitialSize(wxSize((m_squareWidth - SQUARE_BORDER) * m_columns + 1,
                          (m_squareHeight - SQUARE_BORDER) * m_rows + 1));
}

SavedColorsControl::~SavedColorsControl()
{
    // wxWidgets does not allow a window to be destroyed while it holds the capture.
    if (HasCapture())
        ReleaseMouse();
    // The palette outlives the grid and must not keep a pointer to a destroyed observer.
    m_pPalette->RemoveObserver(this);
}

// Neighbours share a border line, so the step is one less than the square. With 8 columns of width
// 20 the step is 19 and the control is 153 wide; its last pixel, x = 152, gives column 8 and is
// taken back to 7. One step back is enough for points within the control.
int SavedColorsControl::GetSquareNbr(int x, int y) const
{
    // The constructor keeps squares at least 2 wide and high, so neither divisor can be 0.
    int column = x / (m_squareWidth - SQUARE_BORDER);
    int row = y / (m_squareHeight - SQUARE_BORDER);
    if (column >= m_columns)
        column = column - 1;
    if (row >= m_rows)
        row = row - 1;
    return row * m_columns + column;
}

bool SavedColorsControl::HasSlot(int slot) const
{
    return slot >= 0 && static_cast<unsigned int>(slot) < m_pPalette->GetNbrColors();
}

void SavedColorsControl::Notify(const Observable*)
{
    Refresh();
}

void SavedColorsControl::SetColor(int x, int y, ColorUtil::Hsb colour)
{
    const int target = GetSquareNbr(x, y);
    if (!HasSlot(target))
        return;
    // The drop arrives while the drag that started here still runs.
    if (m_draggingOut && HasSlot(m_dragSource))
        m_pPalette->SetColor(m_dragSource, m_pPalette->GetColor(target));
    // Written last, because the swap above still reads the target's old colour.
    m_pPalette->SetColor(target, colour);
}

void SavedColorsControl::Draw(wxDC& dc)
{
    dc.SetPen(wxPen(*wxBLACK, 1));
    for (int row = 0; row < m_rows; ++row)
    {
        for (int column = 0; column < m_columns; ++column)
        {
            // Slots run row by row, as in GetSquareNbr; both must number them alike or clicks
            // would hit another colour than the one drawn.
            const int slot = row * m_columns + column;
            const wxColour fill =
                HasSlot(slot) ? ColorUtil::HsbToWxColour(m_pPalette->GetColor(slot)) : *wxWHITE;
            dc.SetBrush(wxBrush(fill));
            dc.DrawRectangle(column * (m_squareWidth - SQUARE_BORDER), row * (m_squareHeight - SQUARE_BORDER),
                             m_squareWidth, m_squareHeight);
        }
    }
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
}

void SavedColorsControl::OnPaint(wxPaintEvent&)
{
    // Made even when nothing is drawn: a paint handler must create its paint DC, or Windows keeps
    // asking for the repaint.
    wxAutoBufferedPaintDC dc(this);
    if (IsShown())
        Draw(dc);
}

void SavedColorsControl::OnMouse(wxMouseEvent& event)
{
    const wxEventType type = event.GetEventType();
    // The second press of a quick pair comes as a double click, so it has to count as a press too.
    if (type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_DCLICK)
    {
        m_pressed = true;
        m_pressPoint = event.GetPosition();
        if (!HasCapture())
            CaptureMouse();
    }
    else if (type == wxEVT_LEFT_UP)
    {
        if (m_pressed && HasCapture())
            ReleaseMouse();
        const bool inside = wxRect(GetSize()).Contains(event.GetPosition());
        const int slot = GetSquareNbr(m_pressPoint.x, m_pressPoint.y);
        if (m_pressed && inside && HasSlot(slot))
        {
            // Cleared before the event goes out, so that a handler that runs its own event loop
            // finds no press pending.
            m_pressed = false;
            // The colour of the square pressed, wherever inside the grid the button came up.
            NewColorEvent notice(EVT_COMMAND_NEW_COLOR, GetId(), m_pPalette->GetColor(slot));
            notice.SetEventObject(this);
            GetEventHandler()->ProcessEvent(notice);
        }
        m_pressed = false;
    }
    else if (type == wxEVT_MOTION && m_pressed && event.ButtonIsDown(wxMOUSE_BTN_ANY))
    {
        // Compared squared, without a root: a move of (3, 2) gives 13 and is still a click, (4, 0)
        // gives 16 and starts the drag.
        const wxPoint moved = m_pressPoint - event.GetPosition();
        if (moved.x * moved.x + moved.y * moved.y < MOVE_LENGTH_BEFORE_DRAG_AND_DROP)
            return;
        // The drag and drop tracks the mouse itself, so the capture has to be given up first.
        if (HasCapture())
            ReleaseMouse();
        m_pressed = false;
        const int slot = GetSquareNbr(m_pressPoint.x, m_pressPoint.y);
        if (!HasSlot(slot))
            return;
        // StartDrag returns only when the drag is over, so a drop on this grid reaches SetColor
        // while both fields are set.
        m_draggingOut = true;
        m_dragSource = slot;
        StartDrag(m_pPalette->GetColor(slot));
        m_draggingOut = false;
    }
}

void SavedColorsControl::StartDrag(ColorUtil::Hsb colour)
{
    ColorDataObject data(colour);
    wxDropSource source(data, this);
    source.DoDragDrop(wxDrag_AllowMove);
}

void SavedColorsControl::OnMouseCaptureLost(wxMouseCaptureLostEvent&)
{
    // Without the capture the release may go elsewhere; forgetting the press keeps a later release
    // or motion from acting on it.
    m_pressed = false;
}
