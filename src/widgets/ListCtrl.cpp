/*
 * Shows a sliding stretch of the items through a fixed set of row windows: row k shows item
 * m_nFirstVisible + k. The constructor copies the items, settles how many rows fit and creates
 * them; from then on scrolling goes through SetStartingIndex, which moves the index and lets
 * Refill rewrite the rows. Clicks and the Enter key meet in Choose, which sends the selection
 * event. The keyboard highlight is kept as an item index, not a row, so it follows its item while
 * the list scrolls. A lost focus is noted at once but acted on in idle time.
 */
#include "widgets/ListCtrl.h"

#include "foundation/Events.h"
#include "widgets/Button.h"
#include "widgets/FocusMark.h"
#include "widgets/MenuButton.h"
#include "widgets/PopupList.h"

#include <wx/popupwin.h>

#include <algorithm>

namespace
{
// Inset of the rows when the list takes its width from them.
constexpr int CONTENT_WIDTH_INSET = 4;

wxString SkinName(const wchar_t* name)
{
    return name ? wxString(name) : wxString();
}
} // namespace

const wxColour CListCtrl::BUTTON_TEXT_COLOR(60, 60, 60);
const wxColour CListCtrl::MOUSE_OVER_TEXT_COLOR(255, 255, 255);
const wxSize CListCtrl::SCROLL_BUTTON_SIZE(20, 20);

// Double clicks go to the same handler as presses, because the second of two quick presses arrives
// as a double click and would otherwise be missed on the scroll track. The timers share their ids
// with the arrow buttons, which causes no mix-up since timer and button events are of different
// types.
wxBEGIN_EVENT_TABLE(CListCtrl, CBackgroundPanel)
    EVT_PAINT(CListCtrl::OnPaint)
    EVT_ERASE_BACKGROUND(CListCtrl::OnEraseBackground)
    EVT_TIMER(CListCtrl::ID_SCROLL_UP, CListCtrl::OnScrollUpTimer)
    EVT_TIMER(CListCtrl::ID_SCROLL_DOWN, CListCtrl::OnScrollDownTimer)
    EVT_MOUSEWHEEL(CListCtrl::OnMouseWheel)
    EVT_KEY_DOWN(CListCtrl::OnKeyDown)
    EVT_LEFT_UP(CListCtrl::OnMouseUpEvent)
    EVT_LEFT_DOWN(CListCtrl::OnMouseDownEvent)
    EVT_LEFT_DCLICK(CListCtrl::OnMouseDownEvent)
    EVT_MOTION(CListCtrl::OnMouseMove)
    EVT_KILL_FOCUS(CListCtrl::OnKillFocus)
    EVT_SET_FOCUS(CListCtrl::OnSetFocus)
    EVT_BUTTON(wxID_ANY, CListCtrl::OnItemClick)
    EVT_LEAVE_WINDOW(CListCtrl::OnMouseLeave)
    EVT_IDLE(CListCtrl::OnIdle)
    EVT_MOUSE_CAPTURE_LOST(CListCtrl::OnMouseCaptureLost)
wxEND_EVENT_TABLE()

CListCtrl::CListCtrl(wxWindow* parent, int id, const CListItem* items, const wxPoint& pos, const wxSize& size,
                     long flags, int rowHeight, const wchar_t* backgroundSkin,
                     const VK::Rect& backgroundMargins, const VK::Rect& contentMargins,
                     const wchar_t* selectionSkin, const VK::Rect& selectionMargins, long selectionFlags,
                     const wxFont& font, const wxColour& textColour, const wxColour& mouseOverTextColour,
                     int separatorHeight)
    : CBackgroundPanel(parent, id, SkinName(backgroundSkin), backgroundMargins, pos, size, wxWANTS_CHARS),
      m_nFlags(flags), m_contentMargins(contentMargins)
{
    wxASSERT_MSG(rowHeight > 0, "list rows need a height");
    // Where the assert does not stop the program, a height of 1 keeps the division below from
    // dividing by zero.
    rowHeight = std::max(rowHeight, 1);
    CopyItems(items, flags);

    int visible = GetItemCount();
    if (size.y != wxDefaultSize.y)
    {
        // With a height of 100, margins of 5 and 5 and rows of 20, the room is 90 and 4 whole rows
        // fit. The clamp gives 0 rows when the margins leave no room, and never more rows than
        // items.
        const int room = size.y - contentMargins.top - contentMargins.bottom;
        visible = std::clamp(room / rowHeight, 0, visible);
    }
    // Trims the height to whole rows: in the example above 4 * 20 + 10 = 90 instead of 100.
    if (!(flags & FLAG_FIXED_SIZE))
        SetClientSize(GetClientSize().x, rowHeight * visible + contentMargins.top + contentMargins.bottom);
    // Sized before CreateRows runs, because HasScrollBar compares the number of rows with the
    // number of items and the row width depends on its answer.
    m_rows.resize(visible, nullptr);
    CreateRows(rowHeight, SkinName(selectionSkin), selectionMargins, selectionFlags, font, textColour,
               mouseOverTextColour, separatorHeight);
    // Comes after CreateRows, which may still resize the list to its content; the arrows are
    // placed by the final client size.
    if (HasScrollBar())
        CreateArrows();
}

CListCtrl::~CListCtrl()
{
    // A thumb drag may still hold the mouse, and wxWidgets does not allow a window to be destroyed
    // while it has the capture.
    if (HasCapture())
        ReleaseMouse();
}

bool CListCtrl::SetStartingIndex(int index)
{
    // With 30 items and 12 rows, 18 is the last index accepted. Refill relies on this check to
    // stay inside m_items.
    if (index < 0 || index + GetVisibleCount() > GetItemCount())
        return false;
    m_nFirstVisible = index;
    Refill();
    return true;
}

void CListCtrl::ScrollToItem(int id)
{
    const auto item =
        std::find_if(m_items.begin(), m_items.end(), [id](const CListItem& i) { return i.id == id; });
    // Near the end the index is held back so that the rows stay filled: with 30 items and 12 rows,
    // item 25 gives a start of 18. An unknown id leaves the list where it is.
    if (item != m_items.end())
        SetStartingIndex(std::min(static_cast<int>(item - m_items.begin()), GetItemCount() - GetVisibleCount()));
}

bool CListCtrl::Show(bool show)
{
    if (show)
        PopupList::SetShown(true);
    const bool changed = CBackgroundPanel::Show(show);
    if (!show)
        PopupList::SetShown(false);
    return changed;
}

void CListCtrl::SetChecked(int id, bool checked)
{
    for (int k = 0; k < GetItemCount(); ++k)
    {
        if (m_items[k].id != id)
            continue;
        // The item is changed even when it has no row at the moment; Refill reads the mark from it
        // when it scrolls into view.
        m_items[k].checked = checked;
        if (IsItemVisible(k))
            m_rows[k - m_nFirstVisible]->SetChecked(checked);
    }
}

bool CListCtrl::GetChecked(int id) const
{
    for (const CListItem& item : m_items)
        if (item.id == id)
            return item.checked;
    return false;
}

void CListCtrl::SetEnabled(int id, bool enabled)
{
    for (int k = 0; k < GetItemCount(); ++k)
    {
        if (m_items[k].id != id)
            continue;
        m_items[k].enabled = enabled;
        if (IsItemVisible(k))
        {
            CMenuButton* row = m_rows[k - m_nFirstVisible];
            // A separator row stays disabled whatever is asked, the same rule that Refill follows.
            row->Enable(enabled && !row->IsSeparator());
        }
    }
}

wxString CListCtrl::GetItemText(int id) const
{
    for (const CListItem& item : m_items)
        if (item.id == id)
            return item.text;
    return wxString();
}

// The pointer leads into m_items, so it must not be used after the list is gone.
const CListItem* CListCtrl::GetSelectedItem() const
{
    for (const CListItem& item : m_items)
        if (item.id == m_nSelectedId)
            return &item;
    return nullptr;
}

void CListCtrl::SetSelectedId(int id)
{
    CMenuButton* previous = GetButtonFromId(m_nSelectedId);
    CMenuButton* next = GetButtonFromId(id);
    m_nSelectedId = id;
    // Equal when both ids lead to the same row, or when neither has one and both are null; no row
    // then has to change its look.
    if (previous == next)
        return;
    if (previous)
        previous->SetSelected(false, false);
    if (next)
        next->SetSelected(true, false);
}

CMenuButton* CListCtrl::GetButtonFromId(int id) const
{
    for (CMenuButton* row : m_rows)
        if (row->GetId() == id)
            return row;
    return nullptr;
}

void CListCtrl::SetItemText(int id, const wxString& text)
{
    // Only the row changes. The item keeps its own text, which GetItemText goes on returning and
    // Refill puts back.
    if (CMenuButton* row = GetButtonFromId(id))
        row->SetLabel(text);
}

void CListCtrl::SetSecondaryItemText(int id, const wxString& text)
{
    if (CMenuButton* row = GetButtonFromId(id))
        row->SetSecondaryText(text);
}

void CListCtrl::EnableItem(int id, bool enable)
{
    if (CMenuButton* row = GetButtonFromId(id))
        row->Enable(enable);
}

void CListCtrl::OnKillFocus(wxFocusEvent& event)
{
    event.Skip();
    m_bFocusLost = true;
    MarkKeyRow();
}

// The keyboard's focus lands on a row that the keys then move, and the row shows the list's focus mark.
void CListCtrl::OnSetFocus(wxFocusEvent& event)
{
    event.Skip();
    // When the keyboard brings the focus and nothing is highlighted yet, the first choosable item
    // from the top row on is taken, so the user sees where the keys will act. An earlier highlight
    // is kept.
    if (m_nKeyItem < 0 && FocusMark::IsShownOn(this))
        SetKeyItem(FindChoosable(m_nFirstVisible, 1));
    else
        MarkKeyRow();
}

// Acts on a lost focus once the focus has settled: back to the list when a row took it, else the
// pop-up closes.
void CListCtrl::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    if (!m_bFocusLost)
        return;
    wxWindow* focus = wxWindow::FindFocus();
    // The flag stays set while the list itself has the focus, so a later idle event still acts
    // once the focus is found elsewhere.
    if (focus == this)
        return;
    // Cleared before acting, so that a focus loss set off by the calls below counts as a new one.
    m_bFocusLost = false;
    if (IsChildOfWindow(this, focus))
        SetFocusIgnoringChildren();
    else
        Show(false);
}

// Rows post their clicks here; clicks of the arrows change nothing.
void CListCtrl::OnItemClick(wxCommandEvent& event)
{
    const auto found = std::find(m_rows.begin(), m_rows.end(), event.GetEventObject());
    if (found == m_rows.end())
        return;
    const int index = m_nFirstVisible + static_cast<int>(found - m_rows.begin());
    // Both the item and its row are asked, because EnableItem disables the row alone and leaves
    // the item enabled.
    if (index < GetItemCount() && IsChoosable(index) && (*found)->IsEnabled())
        Choose(index);
}

// Expects an index inside the list. The selected id and the rows are updated before the event goes
// out, so a handler that asks the list already finds the new choice.
void CListCtrl::Choose(int index)
{
    const CListItem chosen = m_items[index];
    m_nSelectedId = chosen.id;
    if (m_nFlags & FLAG_SELECTION)
    {
        // Compared by position, so among items that share an id only the chosen one lights up
        // here.
        for (size_t i = 0; i < m_rows.size(); ++i)
            m_rows[i]->SetSelected(m_nFirstVisible + static_cast<int>(i) == index, false);
    }
    CSelectionChangedEvent selection(wxEVT_SELECTION_CHANGED, GetId(), chosen.id, chosen.text);
    selection.SetEventObject(this);
    // Last: a handler may destroy the list.
    (m_pEventTarget ? m_pEventTarget : GetEventHandler())->ProcessEvent(selection);
}

void CListCtrl::CopyItems(const CListItem* items, long flags)
{
    // A null array gives an empty list, and the end entry itself is not copied.
    for (const CListItem* item = items; item && item->id != CListItem::END_ID; ++item)
        m_items.push_back(*item);
    if ((flags & FLAG_SELECTION) && !m_items.empty())
        m_nSelectedId = m_items.front().id;
    // The stable sort keeps items that compare equal in the order the caller gave them.
    if (flags & FLAG_SORT)
        std::stable_sort(m_items.begin(), m_items.end(),
                         [](const CListItem& a, const CListItem& b)
                         { return CListItem::Compare(&a, &b) < 0; });
}

void CListCtrl::CreateRows(int rowHeight, const wxString& selectionSkin, const VK::Rect& selectionMargins,
                           long selectionFlags, const wxFont& font, const wxColour& textColour,
                           const wxColour& mouseOverTextColour, int separatorHeight)
{
    const VK::Rect& margins = m_contentMargins;
    // For a client width of 200 with margins of 5 and 5, rows are 190 wide, or 170 when the scroll
    // bar takes its 20.
    int rowWidth = GetClientSize().x - margins.left - margins.right;
    if (HasScrollBar())
        rowWidth -= SCROLL_BAR_WIDTH;
    // The default width leaves each row to find its own; the loop gathers the widest for
    // LayOutToContentWidth.
    if (m_nFlags & FLAG_CONTENT_WIDTH)
        rowWidth = wxDefaultSize.x;
    const long menuFlags = ((m_nFlags & FLAG_CHECK_COLUMN) ? CMenuButton::MENU_CHECK_COLUMN : 0) |
                           ((m_nFlags & FLAG_ROWS_WITHOUT_SKIN) ? CMenuButton::MENU_NO_SKIN : 0);
    int y = margins.top;
    int widest = 0;
    for (size_t i = 0; i < m_rows.size(); ++i)
    {
        const CListItem& item = m_items[i];
        auto* row = new CMenuButton(this, item.id, item.text, item.checked, wxPoint(margins.left, y),
                                    wxSize(rowWidth, rowHeight), menuFlags, separatorHeight);
        m_rows[i] = row;
        if (m_nFlags & FLAG_SELECTION)
        {
            row->SetSelectedBitmap(selectionSkin, selectionMargins, selectionFlags);
            row->SetUnselectedBitmap(wxString(), VK::NullRect, CButton::FLAG_NO_SKIN);
            row->SetSelected(i == 0, true);
        }
        row->SetForegroundColour(textColour);
        row->SetMouseOverTextColor(mouseOverTextColour);
        if (font.IsOk())
            row->SetFont(font);
        // A disabled item is never chosen, so its row shows disabled from the start.
        if (!item.enabled && !row->IsSeparator())
            row->Enable(false);
        // Mouse events do not travel up to the parent window, so the list has to listen on each
        // row itself.
        row->Bind(wxEVT_ENTER_WINDOW, &CListCtrl::OnRowEnter, this);
        widest = std::max(widest, row->GetSize().x);
        // Advances by the height the row really got, since separatorHeight need not equal
        // rowHeight.
        y += row->GetSize().y;
    }
    if ((m_nFlags & FLAG_CONTENT_WIDTH) && !(m_nFlags & FLAG_FIXED_SIZE) && widest > 0)
        LayOutToContentWidth(widest);
}

// Replaces the placement by content margins with an even inset. For three rows of height 20 and a
// widest of 120, y runs from 4 to 64 and the client area becomes 128 by 68, or 148 wide with a
// scroll bar.
void CListCtrl::LayOutToContentWidth(int widest)
{
    int y = CONTENT_WIDTH_INSET;
    for (CMenuButton* row : m_rows)
    {
        const int height = row->GetSize().y;
        row->SetDefaultSize(wxSize(widest, height));
        row->Move(CONTENT_WIDTH_INSET, y);
        y += height;
    }
    const int scrollBar = HasScrollBar() ? SCROLL_BAR_WIDTH : 0;
    SetClientSize(widest + 2 * CONTENT_WIDTH_INSET + scrollBar, y + CONTENT_WIDTH_INSET);
}

// Rewrites every row from its item, so changes made to a row alone are lost here. The rows stay
// where they are; only their content moves.
void CListCtrl::Refill()
{
    for (size_t i = 0; i < m_rows.size(); ++i)
    {
        const CListItem& item = m_items[m_nFirstVisible + i];
        CMenuButton* row = m_rows[i];
        row->SetLabel(item.text);
        row->Enable(item.enabled && !row->IsSeparator());
        if (m_nFlags & FLAG_CHECK_COLUMN)
            row->SetChecked(item.checked);
        if (m_nFlags & FLAG_SELECTION)
            row->SetSelected(item.id == m_nSelectedId, false);
    }
    // The highlight belongs to an item, which may now sit in another row or in none. The refresh
    // repaints the scroll bar, which the list draws itself.
    ShowKeyItem();
    Refresh();
}

bool CListCtrl::HandleKey(int keyCode)
{
    switch (keyCode)
    {
    case WXK_UP:
    case WXK_LEFT:
        // With nothing highlighted, going up starts from the bottom row and going down from the
        // top one: with item 5 first and 12 rows, the search begins at 16 or at 5.
        SetKeyItem(m_nKeyItem < 0 ? FindChoosable(m_nFirstVisible + GetVisibleCount() - 1, -1)
                                  : FindChoosable(m_nKeyItem - 1, -1));
        return true;
    case WXK_DOWN:
    case WXK_RIGHT:
        SetKeyItem(m_nKeyItem < 0 ? FindChoosable(m_nFirstVisible, 1) : FindChoosable(m_nKeyItem + 1, 1));
        return true;
    case WXK_HOME:
        SetKeyItem(FindChoosable(0, 1));
        return true;
    case WXK_END:
        SetKeyItem(FindChoosable(GetItemCount() - 1, -1));
        return true;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        // Enter counts as handled even when there is nothing to choose.
        if (m_nKeyItem >= 0 && IsChoosable(m_nKeyItem))
            Choose(m_nKeyItem);
        return true;
    default:
        return false;
    }
}

void CListCtrl::ClearKeyItem()
{
    // No row shows index -1, so every row goes dark.
    m_nKeyItem = -1;
    ShowKeyItem();
}

// Past either end the highlight stays where it is.
void CListCtrl::SetKeyItem(int index)
{
    if (index < 0)
        return;
    // Set before scrolling, because SetStartingIndex leads through Refill to ShowKeyItem, which
    // reads it.
    m_nKeyItem = index;
    // Scrolls just far enough: with 12 rows, moving down to item 20 makes 9 the first, so items 9
    // to 20 show.
    if (index < m_nFirstVisible)
        SetStartingIndex(index);
    else if (index >= m_nFirstVisible + GetVisibleCount())
        SetStartingIndex(index - GetVisibleCount() + 1);
    // Needed for the case where the item was already in view and nothing was refilled.
    ShowKeyItem();
}

// Steps over separators and disabled items without wrapping round. A start outside the list gives
// -1 at once, which is how a step past either end comes to nothing in SetKeyItem.
int CListCtrl::FindChoosable(int index, int direction) const
{
    for (; index >= 0 && index < GetItemCount(); index += direction)
        if (IsChoosable(index))
            return index;
    return -1;
}

void CListCtrl::ShowKeyItem()
{
    for (size_t i = 0; i < m_rows.size(); ++i)
        m_rows[i]->SetHighlighted(m_nFirstVisible + static_cast<int>(i) == m_nKeyItem);
    MarkKeyRow();
}

// The keys act on a list that holds the focus, or on one that pops up (which hears the keys of the window
// below it).
void CListCtrl::MarkKeyRow()
{
    const bool keys = FocusMark::IsKeyboardInUse() &&
                      (HasFocus() || wxDynamicCast(wxGetTopLevelParent(this), wxPopupWindow) != nullptr);
    for (size_t i = 0; i < m_rows.size(); ++i)
        m_rows[i]->SetFocusMarked(keys && m_nFirstVisible + static_cast<int>(i) == m_nKeyItem);
}

void CListCtrl::OnRowEnter(wxMouseEvent& event)
{
    event.Skip();
    const auto found = std::find(m_rows.begin(), m_rows.end(), event.GetEventObject());
    const int index = m_nFirstVisible + static_cast<int>(found - m_rows.begin());
    // The range is tested before IsChoosable, which indexes m_items unchecked.
    if (found == m_rows.end() || index >= GetItemCount() || !IsChoosable(index))
        return;
    // Set directly instead of through SetKeyItem, which would also light the row as the keys do.
    m_nKeyItem = index;
    // The row under the mouse lights up by itself; the one the keys lit goes dark.
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i] != *found)
            m_rows[i]->SetHighlighted(false);
    MarkKeyRow();
}

// Does no range check; callers must pass an index inside the list.
bool CListCtrl::IsChoosable(int index) const
{
    const CListItem& item = m_items[index];
    return item.enabled && item.id != CListItem::SEPARATOR_ID;
}

bool CListCtrl::IsItemVisible(int index) const
{
    return index >= m_nFirstVisible && index < m_nFirstVisible + GetVisibleCount();
}
