/*
 * Implements a button that opens a list of choices and shows the one taken. The constructors
 * record the choices in m_items; GetList and GetDropDown build the pop-up on first use through
 * MakeList. A click scrolls the list to the shown choice and toggles the window at
 * GetPopupPosition; a choice comes back through OnSelectionChanged, which passes it on to the
 * parent as the button's own event. The label's choice (m_nShown) and the user's last choice
 * (m_nSelection) are kept apart.
 */
#include "widgets/SelectButton.h"

#include "foundation/Events.h"
#include "widgets/DropDownWindow.h"
#include "widgets/GuiToolbox.h"
#include "widgets/ListCtrl.h"

#include <wx/app.h>
#include <wx/dialog.h>

#include <algorithm>
#include <vector>

namespace
{
constexpr int SEPARATOR_HEIGHT = 6;

long ButtonFlags(long style, long base)
{
    return (style & CSelectButton::STYLE_UNDERLINE) ? base | CButton::FLAG_HOVER_UNDERLINE : base;
}

long ListFlags(long style)
{
    // Sorting wins: with both bits set only FLAG_SORT is passed on.
    if (style & CSelectButton::STYLE_SORTED)
        return CListCtrl::FLAG_SORT;
    if (style & CSelectButton::STYLE_CONTENT_WIDTH)
        return CListCtrl::FLAG_CONTENT_WIDTH;
    return 0;
}
} // namespace

const wxPoint CSelectButton::LIST_OFFSET(0, -3);
const wxColour CSelectButton::TEXT_COLOUR(32, 96, 0);

wxBEGIN_EVENT_TABLE(CSelectButton, CButton)
    EVT_BUTTON(wxID_ANY, CSelectButton::OnClick)
wxEND_EVENT_TABLE()

CSelectButton::CSelectButton(wxWindow* parent, int id, const wxArrayString& choices, const wxPoint& pos,
                             const wxSize& size, long style, const wxString& skinName,
                             const VK::Rect& margins)
    : CButton(parent, id, choices.empty() ? wxString() : choices[0], skinName, margins, pos, size,
              ButtonFlags(style, FLAG_DISABLED_IMAGE | FLAG_LEFT_ALIGNED)),
      m_nStyle(style)
{
    InitButton(choices);
}

CSelectButton::CSelectButton(wxWindow* parent, int id, const wxString& label, const wxArrayString& choices,
                             const wxString& skinName, const VK::Rect& margins, const wxPoint& pos,
                             const wxSize& size, long style)
    : CButton(parent, id, label, skinName, margins, pos, size, ButtonFlags(style, FLAG_LEFT_ALIGNED)),
      m_nStyle(style)
{
    InitButton(choices);
}

// The list goes with its button unless its window is going anyway.
CSelectButton::~CSelectButton()
{
    // The weak reference reads null once the window has been destroyed with its parent.
    if (m_pDropDown && !m_pDropDown->GetParent()->IsBeingDeleted())
        m_pDropDown->Destroy();
}

void CSelectButton::SetSelection(int n)
{
    const auto item = std::find_if(m_items.begin(), m_items.end(), [n](const CListItem& i) { return i.id == n; });
    // The closing entry of m_items is in the search too, so its id is ruled out; an unknown n
    // empties the label and stores -1.
    const bool shown = item != m_items.end() && n != CListItem::END_ID;
    SetLabel(shown ? item->text : wxString());
    m_nShown = shown ? n : -1;
}

void CSelectButton::SetEnabled(int n, bool enable)
{
    // Before the list exists, the flag in m_items alone carries the change, and MakeList hands it
    // over.
    if (m_pList)
        m_pList->SetEnabled(n, enable);
    for (CListItem& item : m_items)
        if (item.id == n && n != CListItem::END_ID)
            item.enabled = enable;
}

wxPoint CSelectButton::GetPopupPosition() const
{
    if (m_nStyle & STYLE_IN_DIALOG)
    {
        const wxSize list = GetList()->GetSize();
        const wxPoint at = GetPosition();
        const wxSize size = GetSize();
        // The room is the nearest dialog's; without one, the top-level window's.
        wxWindow* room = GetParent();
        while (room && !wxDynamicCast(room, wxDialog))
            room = room->GetParent();
        if (!room)
            room = wxGetTopLevelParent(const_cast<CSelectButton*>(this));
        const wxSize space = room->GetSize();
        // Flips the list when it would not fit: at x = 300 a list 150 wide passes a room 400 wide,
        // so with a button 100 wide it starts at 300 + 100 - 150 = 250, right edges in line.
        // Likewise it goes above the button when there is too little room below.
        const int x = at.x + list.x > space.x ? at.x + size.x - list.x : at.x;
        const int y = at.y + size.y + list.y > space.y ? at.y - list.y : at.y + size.y;
        return wxPoint(x, y);
    }
    const wxPoint button = ClientToScreen(wxPoint(0, 0));
    // GetDropDown makes the window if need be, so m_pDropDown can be used directly below.
    const wxPoint top = GetDropDown()->GetParent()->ClientToScreen(wxPoint(0, 0));
    return wxPoint(m_pDropDown->KeepInsideParent(button.x + LIST_OFFSET.x - top.x),
                   button.y + LIST_OFFSET.y + GetSize().y - top.y);
}

void CSelectButton::InitButton(const wxArrayString& choices)
{
    SetFont(GuiToolbox::MakeFont(12, "Tahoma", wxFONTWEIGHT_BOLD));
    SetForegroundColour(TEXT_COLOUR);

    for (size_t i = 0; i < choices.size(); ++i)
        m_items.push_back({static_cast<int>(i), choices[i], false, true});
    // The list gets the bare array without a length, so this entry marks its end.
    m_items.push_back({CListItem::END_ID, wxString(), false, false});
    const int rows = std::min(static_cast<int>(choices.size()), CListCtrl::MAXIMUM_VISIBLE_ITEMS);
    m_listSize = wxSize(GetSize().x - 1, rows * CListCtrl::BUTTON_HEIGHT + 2);
}

CListCtrl* CSelectButton::GetList() const
{
    MakeList();
    return m_pList;
}

CDropDownWindow* CSelectButton::GetDropDown() const
{
    MakeList();
    return m_pDropDown;
}

void CSelectButton::MakeList() const
{
    if (m_bListMade)
        return;
    m_bListMade = true;
    wxWindow* parent = (m_nStyle & STYLE_IN_DIALOG) ? GetParent() : wxTheApp->GetTopWindow();
    if (!parent)
        parent = wxGetTopLevelParent(const_cast<CSelectButton*>(this));
    m_pDropDown = new CDropDownWindow(parent);
    m_pList = new CListCtrl(m_pDropDown, wxID_ANY, m_items.data(), wxDefaultPosition, m_listSize,
                            ListFlags(m_nStyle), CListCtrl::BUTTON_HEIGHT, L"gui_list_bg", VK::Rect{1, 1, 1, 1},
                            VK::Rect{1, 1, 1, 1}, nullptr, VK::NullRect, 0, wxNullFont,
                            CListCtrl::BUTTON_TEXT_COLOR, CListCtrl::MOUSE_OVER_TEXT_COLOR, SEPARATOR_HEIGHT);
    m_pList->Bind(wxEVT_SELECTION_CHANGED, &CSelectButton::OnSelectionChanged,
                  const_cast<CSelectButton*>(this), m_pList->GetId());
}

// A click opens the list and goes on to the parent; a click on an open list only closes it.
void CSelectButton::OnClick(wxCommandEvent& event)
{
    // Scrolling comes before Toggle, while the list is still closed, so it opens with the shown
    // choice in sight.
    if (!GetDropDown()->IsShown() && m_nShown >= 0)
        GetList()->ScrollToItem(m_nShown);
    if (GetDropDown()->Toggle(GetPopupPosition(), this))
        event.Skip();
}

void CSelectButton::OnSelectionChanged(CSelectionChangedEvent& event)
{
    if (event.GetEventObject() != m_pList)
    {
        event.Skip();
        return;
    }
    if (m_pDropDown->IsShown())
        m_pDropDown->Dismiss();
    // With STYLE_KEEP_LABEL m_nShown stays too, so the list opens next at the choice it showed
    // before; m_nSelection below is updated either way.
    if (!(m_nStyle & STYLE_KEEP_LABEL))
    {
        SetLabel(event.GetString());
        m_nShown = event.GetSelection();
    }
    // The list's event is turned into the button's own. AddPendingEvent queues a copy, so the
    // parent's handler runs only after this method has returned.
    event.SetEventObject(this);
    event.SetId(GetId());
    m_nSelection = event.GetSelection();
    if (wxWindow* parent = GetParent())
        parent->GetEventHandler()->AddPendingEvent(event);
}
