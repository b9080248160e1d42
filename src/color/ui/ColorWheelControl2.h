#pragma once

#include "color/ColorUtil.h"
#include "color/ui/ColorWheelCoordinates.h"
#include "widgets/TransparentPanel.h"

#include <wx/bitmap.h>

// The colour wheel of the colour-scheme tab: a full-brightness disc with one cursor, joined to the
// centre by a line, for each of the first four colours of the tab's colour array. Dragging a cursor
// reports its hue and saturation with NewColorEvents marked as the start, the steps and the end of
// the drag; the tab works out its colours and calls Update. Coming onto a cursor and leaving all of
// them is told with the signals SIGNAL_MOUSE_OVER and SIGNAL_MOUSE_OUT.
class ColorWheelControl2 : public CTransparentPanel, public ColorWheelCoordinates
{
public:
    static constexpr int TRUE_WHEEL_SIZE = 228;
    static constexpr int MAX_SATURATION = 100;
    // Distance in wheel units within which the pointer is on a cursor.
    static constexpr int CURSOR_RADIUS = 8;
    static constexpr int CURSOR_COUNT = 4;

    // colours: the tab's array, of which the wheel shows the first four; not copied nor owned, it must
    // outlive the wheel.
    ColorWheelControl2(wxWindow* parent, int id, wxColour* colours, const wxPoint& pos = wxDefaultPosition,
                       const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    ~ColorWheelControl2() override;

    // Moves the four cursors to the current colours and repaints at once.
    void Update() override;
    void SetCursorCoordinates();
    void DoNotEraseBackgroundInNextRefresh() { m_eraseBackground = false; }
    bool AcceptsFocusFromKeyboard() const override { return false; }

    void GenerateImageData();
    // The four cursors with their lines to the centre.
    void DrawCursor(wxDC& dc);
    void DoPaint(wxMemoryDC& dc, wxPoint at) override;

    wxPoint GetCursor(int i) const { return m_cursors[i]; }
    const wxBitmap& GetWheelBitmap() const { return m_wheelBitmap; }
    bool IsDragging() const { return m_dragging; }

    // The cursor a drag moves, kept after the drag; the tab reads it on every colour event.
    int m_selectedCursor = 0;
    // The cursor drawn highlighted, -1 for none; the tab sets it while the pointer is on a colour button.
    int m_highlightedCursor = -1;

private:
    wxSize ControlSize() const override { return GetSize(); }
    // The end of cursor i's line: ringRadius units nearer the centre than the cursor.
    wxPoint LineEnd(const wxPoint& cursor, int ringRadius) const;
    void SendSignal(int signal);
    // Puts the selected cursor at the pointer (pinned to the rim outside the disc) and reports its
    // colour with the change kind.
    void MoveSelectedCursor(const wxPoint& pointer, int kind);
    void OnMouse(wxMouseEvent& event);
    void OnMouseCaptureLost(wxMouseCaptureLostEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnErase(wxEraseEvent& event);

    wxColour* m_colors;
    wxPoint m_cursors[CURSOR_COUNT];
    wxBitmap m_wheelBitmap;
    wxBitmap m_cursorBitmap;
    wxBitmap m_cursorBaseBitmap;
    wxBitmap m_cursorHighlightBitmap;
    int m_brightness = 100;
    bool m_eraseBackground = true;
    bool m_dragging = false;

    wxDECLARE_EVENT_TABLE();
};
