#pragma once

#include "foundation/Margins.h"
#include "widgets/TransparentPanel.h"

#include <wx/bitmap.h>
#include <wx/timer.h>

#include <deque>
#include <vector>

// The program's own one-line text field, drawn entirely by itself over its parent's background: a
// skin image or a plain white box, the text, a blinking caret and an inverted selection. It keeps a
// grouped undo history (Ctrl+Z undoes a whole run of typing, deleting or erasing at once) and posts
// wxEVT_COMMAND_TEXT_ENTER on Return and wxEVT_COMMAND_TEXT_UPDATED when it loses the focus after a
// change, both to its parent.
class CTextCtrl : public CTransparentPanel
{
public:
    // The kind of edit that followed an undo entry; one undo takes back every newest entry of one kind.
    enum UndoKind
    {
        UNDO_BACKSPACE = 0,
        UNDO_DELETE = 1, // Delete and cut
        UNDO_MOVE = 2,   // a caret move with Left or Right
        UNDO_TYPING = 3, // typing and paste
    };

    // The state of the text before an edit.
    struct UndoEntry
    {
        wxString text;
        int cursor;
        int firstVisible;
        int kind;
    };

    static constexpr int CURSOR_TIMER_ID = 193;
    static constexpr int CURSOR_BLINK_MS = 500;

    // style: only wxTE_PASSWORD changes anything (the text shows as bullets and cannot be copied).
    // textMargins: the text's distance from the left, top and right client edges. skinName: the skin
    // image behind the text, stretched by skinMargins; empty for a plain white box.
    CTextCtrl(wxWindow* parent, int id, const wxString& value, const wxPoint& pos, const wxSize& size,
              long style, const VK::Rect& textMargins, const wxString& skinName, const VK::Rect& skinMargins);
    ~CTextCtrl() override;

    wxString GetValue() const { return m_value; }
    // Replaces the text, puts the caret at its end, forgets the undo history; sends nothing.
    void SetValue(const wxString& text);
    // Selects from `from` up to, not including, `to` and puts the caret at `to`; -1 for `from` means
    // the start, -1 for `to` the end of the text.
    void SetSelection(int from, int to);
    bool HasSelection() const { return m_nSelectionStart != -1 && m_nSelectionEnd != -1; }

    // Inserts at the caret, which stays where it is; nothing is redrawn.
    void Insert(const wxString& text);
    void Insert(wchar_t c) { Insert(wxString(c)); }
    // Removes count characters from pos on; the caret, the selection and the display stay.
    void Remove(int pos, int count);
    // Removes the selected characters and drops the selection.
    void RemoveSelection();

    void Home(bool shift);
    void End(bool shift);
    void MoveCursorLeft(bool shift, bool word);
    void MoveCursorRight(bool shift, bool word);

    // The caret index for a client x coordinate, as of the last drawing.
    int GetIndexFromPos(int x) const;
    // Shows the caret at once and lets it blink from now on while the control has the focus.
    void ResetCursorTimer();

    void UndoPush(int kind);
    void UndoPop();
    void UndoClear();

    // Renders the whole control off screen; with show, puts it on the screen at once.
    void Redraw(bool show);

    int GetCursor() const { return m_nCursor; }
    int GetFirstVisible() const { return m_nFirstVisible; }
    int GetSelectionStart() const { return m_nSelectionStart; }
    int GetSelectionEnd() const { return m_nSelectionEnd; }
    bool IsModified() const { return m_bModified; }
    bool IsCaretOn() const { return m_bCaretOn; }
    const std::deque<UndoEntry>& GetUndoHistory() const { return m_undoHistory; }
    // The last off-screen rendering.
    const wxBitmap& GetRendering() const { return m_rendering; }

protected:
    void OnKillFocus(wxFocusEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnCursorTimer(wxTimerEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnUndo(wxCommandEvent& event);
    void OnSelectAll(wxCommandEvent& event);
    void OnCut(wxCommandEvent& event);
    void OnCopy(wxCommandEvent& event);
    void OnPaste(wxCommandEvent& event);
    void OnMouseLeftUp(wxMouseEvent& event);
    void OnMouseLeftDown(wxMouseEvent& event);
    void OnMouseLeftDoubleClick(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnMouseCaptureLost(wxMouseCaptureLostEvent& event);

private:
    bool IsPassword() const;
    int Length() const { return static_cast<int>(m_value.length()); }
    void SetSelectionEnds(int start, int end);
    void DropSelection();
    void SelectAll();
    // Orders the selection's ends and drops it when they meet, then shows the caret and redraws.
    void FinishCursorMove();
    // The hit test for client x, cut to the text's length.
    int GetTextIndexFromPos(int x) const;
    void PostToParent(wxEventType type);
    wxString SelectedText() const;
    void DrawBox(wxDC& dc, const wxSize& size);
    void MeasureCharacters(wxDC& dc);
    int ScrollToCursor(int width);

    wxString m_value;
    wxBitmap m_rendering;
    int m_nCursor;
    int m_nFirstVisible = 0;
    int m_nSelectionStart = -1;
    int m_nSelectionEnd = -1;
    bool m_bModified = false;
    bool m_bCaretOn = false;
    wxTimer m_cursorTimer;
    std::deque<UndoEntry> m_undoHistory;
    VK::Rect m_textMargins;
    long m_nStyle;
    bool m_bDragging = false;
    std::vector<int> m_charWidths;
    bool m_bSelectAllOnClick = false;
    int m_nAnchor = 0;
    wxString m_skinName;
    VK::Rect m_skinMargins;

    wxDECLARE_EVENT_TABLE();
};
