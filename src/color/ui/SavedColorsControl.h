#pragma once

#include "color/ColorDropTarget.h"
#include "color/Observable.h"

#include <wx/panel.h>

class SavedColorsData;

// The saved colours as a grid of squares that share their border lines. Clicking a square announces
// its colour with a NewColorEvent; dragging one carries its colour away (onto another square the two
// swap); a colour dropped on a square is stored there.
class SavedColorsControl : public wxPanel, public Observer, public ColorDropTargetInterface
{
public:
    static constexpr int SQUARE_BORDER = 1;
    // The squared distance the pointer must move from the press before a drag starts.
    static constexpr int MOVE_LENGTH_BEFORE_DRAG_AND_DROP = 16;

    // Shows palette (not owned; it must outlive the grid) in columns x rows squares of squareSize,
    // border included. The grid must not have more squares than the palette has colours.
    SavedColorsControl(wxWindow* parent, int id, SavedColorsData* palette, int columns, int rows,
                       const wxSize& squareSize, const wxPoint& pos = wxDefaultPosition,
                       long style = wxTAB_TRAVERSAL);
    ~SavedColorsControl() override;

    // The slot under a client point; points on the outer border belong to the outer squares.
    int GetSquareNbr(int x, int y) const;
    void Notify(const Observable* source) override;
    // A colour dropped at a client point: stored in the square there. A drag that started in this grid
    // first gives its source square the target's old colour, so the two swap.
    void SetColor(int x, int y, ColorUtil::Hsb colour) override;
    bool AcceptsFocusFromKeyboard() const override { return false; }
    void Draw(wxDC& dc);

protected:
    // Runs the drag and drop of a square's colour to its end.
    virtual void StartDrag(ColorUtil::Hsb colour);

private:
    void OnMouse(wxMouseEvent& event);
    void OnMouseCaptureLost(wxMouseCaptureLostEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnErase(wxEraseEvent&) {}
    // The grid's slots that the palette really has; a slot past its end counts as empty.
    bool HasSlot(int slot) const;

    SavedColorsData* m_pPalette;
    int m_columns;
    int m_rows;
    int m_squareWidth;
    int m_squareHeight;
    bool m_draggingOut = false;
    int m_dragSource = 0;
    bool m_pressed = false;
    wxPoint m_pressPoint;

    wxDECLARE_EVENT_TABLE();
};
