/*
 * Edits a text held in m_value, with its own cursor, selection, blinking caret and undo list. Key,
 * mouse and accelerator events end in the same few helpers: UndoPush stores the state before an
 * edit, RemoveSelection, Insert and Remove change the text, and Redraw follows. Selection ends are
 * character positions, both -1 after DropSelection. The parent hears of Return when it is pressed,
 * but of changed text only when the focus leaves.
 */
#include "widgets/TextCtrlWithUndo.h"

#include "widgets/FocusMark.h"

#include <wx/accel.h>
#include <wx/clipbrd.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace
{
// Letters, digits and "." make up the words that Ctrl+Left and Ctrl+Right jump over.
bool IsWordCharacter(wxUniChar c)
{
    // Plain ASCII only: "v1.2" is jumped over as one word, while an accented letter counts with
    // the spaces and signs.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.';
}
} // namespace

wxBEGIN_EVENT_TABLE(CTextCtrl, CTransparentPanel)
    EVT_KILL_FOCUS(CTextCtrl::OnKillFocus)
    EVT_SET_FOCUS(CTextCtrl::OnSetFocus)
    EVT_CHAR(CTextCtrl::OnChar)
    EVT_TIMER(CTextCtrl::CURSOR_TIMER_ID, CTextCtrl::OnCursorTimer)
    EVT_PAINT(CTextCtrl::OnPaint)
    EVT_ERASE_BACKGROUND(CTextCtrl::OnEraseBackground)
    EVT_MENU(wxID_UNDO, CTextCtrl::OnUndo)
    EVT_MENU(wxID_SELECTALL, CTextCtrl::OnSelectAll)
    EVT_MENU(wxID_CUT, CTextCtrl::OnCut)
    EVT_MENU(wxID_COPY, CTextCtrl::OnCopy)
    EVT_MENU(wxID_PASTE, CTextCtrl::OnPaste)
    EVT_LEFT_UP(CTextCtrl::OnMouseLeftUp)
    EVT_LEFT_DOWN(CTextCtrl::OnMouseLeftDown)
    EVT_LEFT_DCLICK(CTextCtrl::OnMouseLeftDoubleClick)
    EVT_MOTION(CTextCtrl::OnMouseMove)
    EVT_MOUSE_CAPTURE_LOST(CTextCtrl::OnMouseCaptureLost)
wxEND_EVENT_TABLE()

                                        CTextCtrl::CTextCtrl(wxWindow* parent, int id, const wxString& value,
                                                             const wxPoint& pos, const wxSize& size,
                                                             long style, const VK::Rect& textMargins,
                                                             const wxString& skinName,
                                                             const VK::Rect& skinMargins)
    : CTransparentPanel(parent, id, pos, size, wxWANTS_CHARS | wxTAB_TRAVERSAL), m_value(value),
      m_nCursor(static_cast<int>(value.length())), m_cursorTimer(this, CURSOR_TIMER_ID),
      m_textMargins(textMargins), m_nStyle(style), m_skinName(skinName), m_skinMargins(skinMargins)
{
    SetForegroundColour(*wxBLACK);
    SetBackgroundColour(*wxWHITE);
    wxAcceleratorEntry entries[] = {
        {wxACCEL_CTRL, 'Z', wxID_UNDO},  {wxACCEL_CTRL, 'A', wxID_SELECTALL}, {wxACCEL_CTRL, 'C', wxID_COPY},
        {wxACCEL_CTRL, 'V', wxID_PASTE}, {wxACCEL_CTRL, 'X', wxID_CUT},
    };
    SetAcceleratorTable(wxAcceleratorTable(WXSIZEOF(entries), entries));
    FocusMark::Follow(this);
}

CTextCtrl::~CTextCtrl()
{
    m_cursorTimer.Stop();
    if (HasCapture())
        ReleaseMouse();
}

void CTextCtrl::SetValue(const wxString& text)
{
    // Text set by the program counts as unmodified, so leaving the field sends no wxEVT_TEXT for
    // it, and the cleared history keeps undo from going back to the former value.
    m_value = text;
    m_bModified = false;
    DropSelection();
    m_nCursor = Length();
    m_nFirstVisible = 0;
    UndoClear();
    Redraw(true);
}

void CTextCtrl::SetSelection(int from, int to)
{
    // -1 stands for the text's own ends, so -1 and -1 select all. The cursor goes to the second
    // argument even when the ends come in reverse: 5 and 2 on a text of 4 select 2 to 4 with the
    // cursor at 2.
    if (to == -1)
        to = Length();
    if (from == -1)
        from = 0;
    // Ends outside the text would make later edits cut at places that do not exist.
    to = std::clamp(to, 0, Length());
    from = std::clamp(from, 0, Length());
    SetSelectionEnds(std::min(from, to), std::max(from, to));
    m_nCursor = to;
    Redraw(true);
}

void CTextCtrl::Insert(const wxString& text)
{
    // Neither moves the cursor past the new text nor records undo; OnChar calls UndoPush before
    // and MoveCursorRight after.
    m_nCursor = std::clamp(m_nCursor, 0, Length());
    m_value.insert(m_nCursor, text);
    m_bModified = true;
}

void CTextCtrl::Remove(int pos, int count)
{
    pos = std::clamp(pos, 0, Length());
    // Asked for 10 characters from 3 in a text of 5, this takes 2. The cursor may be left past the
    // end, which the caller has to put right.
    count = std::clamp(count, 0, Length() - pos);
    m_value.erase(pos, count);
    m_bModified = true;
}

void CTextCtrl::RemoveSelection()
{
    if (!HasSelection())
        return;
    Remove(m_nSelectionStart, m_nSelectionEnd - m_nSelectionStart);
    // With 2 to 5 selected in "abcdef" and the cursor at 5, the text becomes "abf" and the cursor
    // 2; a cursor at the start stays.
    if (m_nCursor == m_nSelectionEnd)
        m_nCursor = m_nSelectionStart;
    m_nCursor = std::min(m_nCursor, Length());
    DropSelection();
}

void CTextCtrl::Home(bool shift)
{
    if (shift)
    {
        if (m_nCursor == 0)
            return;
        // The selection reaches from the start to where it was anchored.
        if (m_nSelectionStart == 0)
            DropSelection();
        else
            SetSelectionEnds(0, HasSelection() ? m_nSelectionStart : m_nCursor);
    }
    else
    {
        DropSelection();
    }
    m_nCursor = 0;
    Redraw(true);
}

void CTextCtrl::End(bool shift)
{
    const int n = Length();
    if (shift)
    {
        if (m_nCursor >= n)
            return;
        if (m_nSelectionEnd == n)
            DropSelection();
        else
            SetSelectionEnds(HasSelection() ? m_nSelectionEnd : m_nCursor, n);
    }
    else
    {
        DropSelection();
    }
    m_nCursor = n;
    Redraw(true);
}

void CTextCtrl::MoveCursorLeft(bool shift, bool word)
{
    if (m_nCursor <= 0)
    {
        if (HasSelection())
        {
            DropSelection();
            FinishCursorMove();
        }
        return;
    }
    if (word)
    {
        // The class of the character to the left decides, and the jump runs to where it changes.
        // In "one two" the cursor goes from 7 to 4, then over the space to 3, then to 0.
        const bool wordClass = IsWordCharacter(m_value[m_nCursor - 1]);
        int target = m_nCursor - 1;
        while (target > 0 && IsWordCharacter(m_value[target - 1]) == wordClass)
            --target;
        if (!shift)
            DropSelection();
        else if (m_nSelectionStart == m_nCursor)
            m_nSelectionStart = target;
        else if (m_nSelectionEnd == m_nCursor)
            m_nSelectionEnd = target;
        m_nCursor = target;
    }
    else if (shift)
    {
        // The cursor sits at the moving end and the other end is the anchor. From 5 the first step
        // selects 4 to 5 and the next 3 to 5; Shift+Right then goes back to 4 to 5.
        if (!HasSelection())
        {
            m_nSelectionStart = m_nCursor - 1;
            m_nSelectionEnd = m_nCursor;
            --m_nCursor;
        }
        else if (m_nCursor == m_nSelectionStart)
        {
            --m_nSelectionStart;
            --m_nCursor;
        }
        else if (m_nCursor == m_nSelectionEnd)
        {
            --m_nSelectionEnd;
            --m_nCursor;
        }
    }
    else
    {
        --m_nCursor;
        DropSelection();
    }
    FinishCursorMove();
}

void CTextCtrl::MoveCursorRight(bool shift, bool word)
{
    const int n = Length();
    if (m_nCursor >= n)
    {
        if (HasSelection())
        {
            DropSelection();
            FinishCursorMove();
        }
        return;
    }
    if (word)
    {
        const bool wordClass = IsWordCharacter(m_value[m_nCursor]);
        int target = m_nCursor + 1;
        while (target < n && IsWordCharacter(m_value[target]) == wordClass)
            ++target;
        if (!shift)
            DropSelection();
        else if (m_nSelectionStart == m_nCursor)
            m_nSelectionStart = target;
        else if (m_nSelectionEnd == m_nCursor)
            m_nSelectionEnd = target;
        m_nCursor = target;
    }
    else if (shift)
    {
        if (!HasSelection())
        {
            m_nSelectionStart = m_nCursor;
            m_nSelectionEnd = m_nCursor + 1;
            ++m_nCursor;
        }
        else if (m_nCursor == m_nSelectionStart)
        {
            ++m_nSelectionStart;
            ++m_nCursor;
        }
        else if (m_nCursor == m_nSelectionEnd)
        {
            ++m_nSelectionEnd;
            ++m_nCursor;
        }
    }
    else
    {
        ++m_nCursor;
        DropSelection();
    }
    FinishCursorMove();
}

void CTextCtrl::ResetCursorTimer()
{
    // Starting the timer afresh shows the caret for a full interval after each move, so it does
    // not blink out while the cursor travels.
    m_cursorTimer.Stop();
    if (wxWindow::FindFocus() == this)
    {
        m_cursorTimer.Start(CURSOR_BLINK_MS);
        m_bCaretOn = true;
    }
    else
    {
        m_bCaretOn = false;
    }
}

void CTextCtrl::UndoPush(int kind)
{
    // Called before the change, so an entry holds the state to go back to. Cursor moves over an
    // unchanged text leave one entry between edits, which splits typing into separate undo steps.
    if (!m_undoHistory.empty() && m_undoHistory.back().text == m_value && m_undoHistory.back().kind == kind)
        return;
    m_undoHistory.push_back({m_value, m_nCursor, m_nFirstVisible, kind});
}

void CTextCtrl::UndoPop()
{
    // Moves are dropped, then a whole run of one kind is taken back, its oldest entry last. After
    // typing "ab" in an empty field, pressing Left and typing "c", the first undo gives "ab" and
    // stops at the move entry; the second goes through "a" to the empty text.
    while (!m_undoHistory.empty() && m_undoHistory.back().kind == UNDO_MOVE)
        m_undoHistory.pop_back();
    if (m_undoHistory.empty())
        return;
    const int kind = m_undoHistory.back().kind;
    while (!m_undoHistory.empty() && m_undoHistory.back().kind == kind)
    {
        const UndoEntry entry = m_undoHistory.back();
        m_undoHistory.pop_back();
        m_value = entry.text;
        m_nCursor = entry.cursor;
        m_nFirstVisible = entry.firstVisible;
        m_bModified = true;
    }
    // A selection made after the edits may reach past the restored text.
    if (HasSelection() && m_nSelectionEnd > Length())
        DropSelection();
    Redraw(true);
}

void CTextCtrl::UndoClear()
{
    m_undoHistory.clear();
}

void CTextCtrl::OnKillFocus(wxFocusEvent&)
{
    m_cursorTimer.Stop();
    m_bCaretOn = false;
    m_bSelectAllOnClick = false;
    DropSelection();
    Redraw(true);
    // The parent learns of edits here and not at each key. PostToParent only queues the event, so
    // its handler runs after the flag is cleared.
    if (m_bModified)
    {
        PostToParent(wxEVT_TEXT);
        m_bModified = false;
    }
}

void CTextCtrl::OnSetFocus(wxFocusEvent&)
{
    // Makes the click that brought the focus select the whole text. The first tick of the caret
    // timer clears the flag, and from then on a click places the cursor.
    m_bSelectAllOnClick = true;
    m_bCaretOn = true;
    m_cursorTimer.Start(CURSOR_BLINK_MS);
    SelectAll();
    Redraw(true);
}

void CTextCtrl::OnChar(wxKeyEvent& event)
{
    const bool shift = event.ShiftDown();
    switch (event.GetKeyCode())
    {
    case WXK_BACK:
        if (HasSelection())
        {
            UndoPush(UNDO_BACKSPACE);
            RemoveSelection();
            Redraw(true);
        }
        else if (m_nCursor > 0)
        {
            // Remove leaves the cursor alone, so MoveCursorLeft follows to step back and redraw:
            // "abc" with the cursor at 2 becomes "ac" with the cursor at 1.
            UndoPush(UNDO_BACKSPACE);
            Remove(m_nCursor - 1, 1);
            MoveCursorLeft(false, false);
        }
        return;
    case WXK_TAB:
        Navigate(shift ? wxNavigationKeyEvent::IsBackward : wxNavigationKeyEvent::IsForward);
        return;
    case WXK_RETURN:
        PostToParent(wxEVT_TEXT_ENTER);
        return;
    case WXK_DELETE:
        if (HasSelection())
        {
            UndoPush(UNDO_DELETE);
            RemoveSelection();
            Redraw(true);
        }
        else if (m_nCursor < Length())
        {
            UndoPush(UNDO_DELETE);
            Remove(m_nCursor, 1);
            Redraw(true);
        }
        return;
    case WXK_END:
        End(shift);
        return;
    case WXK_HOME:
        Home(shift);
        return;
    case WXK_LEFT:
        UndoPush(UNDO_MOVE);
        MoveCursorLeft(shift, event.ControlDown());
        return;
    case WXK_RIGHT:
        UndoPush(UNDO_MOVE);
        MoveCursorRight(shift, event.ControlDown());
        return;
    default:
        break;
    }
    // A key held with Control or Alt types nothing: it goes on to the window's menu, whose accelerators
    // and mnemonics (Ctrl+Q, Alt+F) then work from the field as from everywhere else. The field's own
    // shortcuts (Ctrl+Z, Ctrl+C ...) have come as its accelerators before this.
    if (event.HasModifiers())
    {
        event.Skip();
        return;
    }
    const wxChar c = event.GetUnicodeKey();
    // Control characters below 32 and characters above 255 are swallowed, neither typed nor passed
    // on.
    if (c < 32 || c > 255)
        return;
    // Stored before the selection goes, so that undo brings back the text typed over.
    UndoPush(UNDO_TYPING);
    RemoveSelection();
    Insert(static_cast<wchar_t>(c));
    MoveCursorRight(false, false);
}

void CTextCtrl::OnCursorTimer(wxTimerEvent&)
{
    m_bCaretOn = !m_bCaretOn;
    m_bSelectAllOnClick = false;
    Redraw(true);
}

void CTextCtrl::OnUndo(wxCommandEvent&)
{
    UndoPop();
}

void CTextCtrl::OnSelectAll(wxCommandEvent&)
{
    SelectAll();
    Redraw(true);
}

void CTextCtrl::OnCut(wxCommandEvent& event)
{
    // OnCopy has the same test, but returning from there would not keep the removal below from
    // running.
    if (IsPassword() || !HasSelection())
        return;
    OnCopy(event);
    UndoPush(UNDO_DELETE);
    RemoveSelection();
    Redraw(true);
}

void CTextCtrl::OnCopy(wxCommandEvent&)
{
    if (IsPassword() || !HasSelection())
        return;
    if (!wxTheClipboard->Open())
        return;
    // The clipboard takes over the object, so it must not be deleted here.
    wxTheClipboard->SetData(new wxTextDataObject(SelectedText()));
    wxTheClipboard->Close();
}

void CTextCtrl::OnPaste(wxCommandEvent&)
{
    if (!wxTheClipboard->Open())
        return;
    if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || wxTheClipboard->IsSupported(wxDF_TEXT))
    {
        wxTextDataObject data;
        if (wxTheClipboard->GetData(data))
        {
            // Pushed only once the data is there, so a failed paste leaves no entry. It has the
            // kind of typing, so a paste and the typing next to it are undone together.
            UndoPush(UNDO_TYPING);
            RemoveSelection();
            Insert(data.GetText());
            Redraw(true);
        }
    }
    wxTheClipboard->Close();
}

void CTextCtrl::OnMouseLeftUp(wxMouseEvent&)
{
    if (HasCapture())
        ReleaseMouse();
    m_bDragging = false;
}

void CTextCtrl::OnMouseLeftDown(wxMouseEvent& event)
{
    if (m_bSelectAllOnClick)
    {
        SelectAll();
    }
    else
    {
        // m_nAnchor keeps the pressed place while OnMouseMove moves the cursor: dragging from 4
        // back to 1 selects 1 to 4. The capture lets the drag go on outside the window.
        m_nCursor = GetTextIndexFromPos(event.GetX());
        m_nAnchor = m_nCursor;
        DropSelection();
        m_bDragging = true;
        if (!HasCapture())
            CaptureMouse();
    }
    ResetCursorTimer();
    Redraw(true);
    event.Skip();
}

void CTextCtrl::OnMouseLeftDoubleClick(wxMouseEvent&)
{
    SelectAll();
    ResetCursorTimer();
    Redraw(true);
}

void CTextCtrl::OnMouseMove(wxMouseEvent& event)
{
    if (!m_bDragging)
        return;
    const int x = event.GetX();
    int index = GetTextIndexFromPos(x);
    // Dragging past a margin jumps to that end of the text, as the part out of view has no place
    // under the mouse.
    if (x < m_textMargins.left && m_nFirstVisible > 0)
        index = 0;
    else if (x > GetClientSize().x - m_textMargins.right && index < Length())
        index = Length();
    if (index == m_nCursor)
        return;
    SetSelectionEnds(std::min(index, m_nAnchor), std::max(index, m_nAnchor));
    m_nCursor = index;
    ResetCursorTimer();
    Redraw(true);
}

void CTextCtrl::OnMouseCaptureLost(wxMouseCaptureLostEvent&)
{
    // The capture is already gone when this event comes, so only the flag is left to clear.
    m_bDragging = false;
}

bool CTextCtrl::IsPassword() const
{
    return (m_nStyle & wxTE_PASSWORD) != 0;
}

void CTextCtrl::DropSelection()
{
    SetSelectionEnds(-1, -1);
}

void CTextCtrl::SetSelectionEnds(int start, int end)
{
    m_nSelectionStart = start;
    m_nSelectionEnd = end;
}

// An empty text has nothing to select: the caret alone shows.
void CTextCtrl::SelectAll()
{
    if (m_value.empty())
        DropSelection();
    else
        SetSelectionEnds(0, Length());
    m_nCursor = Length();
}

void CTextCtrl::FinishCursorMove()
{
    // A word jump can carry the moving end past the anchor: with 5 to 7 selected in "one two" and
    // the cursor at 7, Ctrl+Shift+Left takes the end to 4 and the swap makes it 4 to 5. Ends that
    // meet leave no selection.
    if (HasSelection())
    {
        if (m_nSelectionStart == m_nSelectionEnd)
            DropSelection();
        else if (m_nSelectionStart > m_nSelectionEnd)
            std::swap(m_nSelectionStart, m_nSelectionEnd);
    }
    ResetCursorTimer();
    Redraw(true);
}

int CTextCtrl::GetTextIndexFromPos(int x) const
{
    return std::clamp(GetIndexFromPos(x), 0, Length());
}

void CTextCtrl::PostToParent(wxEventType type)
{
    wxWindow* parent = GetParent();
    if (!parent)
        return;
    // The event carries only its type and the id, without text or object, so the parent has to ask
    // the field for its value.
    wxCommandEvent event(type, GetId());
    parent->GetEventHandler()->AddPendingEvent(event);
}

wxString CTextCtrl::SelectedText() const
{
    return m_value.Mid(m_nSelectionStart, m_nSelectionEnd - m_nSelectionStart);
}
