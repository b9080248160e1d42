/*
 * Holds the rows of a drop-down menu in a vector and builds the list window from them when it is
 * first asked for. Until then, check and enable changes go into the rows alone; afterwards both
 * the rows and the list are told. A click toggles the drop-down, and a selection in the list
 * closes it and queues a menu command for the button's parent.
 */
#include "widgets/ToolMenu.h"

#include "foundation/Events.h"
#include "foundation/Texts.h"
#include "widgets/DropDownWindow.h"
#include "widgets/ListCtrl.h"
#include "widgets/MenuItem.h"

#include <wx/app.h>
#include <wx/utils.h>

#include <vector>

namespace
{
constexpr int ROW_HEIGHT = 20;
constexpr int SEPARATOR_HEIGHT = 6;

// The window the drop-down lists of the tool bar live in: the application's top window.
wxWindow* ListParent(wxWindow* button)
{
    wxWindow* top = wxTheApp->GetTopWindow();
    return top ? top : wxGetTopLevelParent(button);
}
} // namespace

const wxPoint CToolMenu::LIST_OFFSET(0, 0);

wxBEGIN_EVENT_TABLE(CToolMenu, CZoomingButton)
    EVT_BUTTON(wxID_ANY, CToolMenu::OnClick)
    EVT_IDLE(CToolMenu::OnIdle)
wxEND_EVENT_TABLE()

CToolMenu::CToolMenu(wxWindow* parent, int id, const CMenuItem* items, const wxString& image,
                     const wxString& zoomImage, const wxString& disabledImage, const wxPoint& pos)
    : CZoomingButton(parent, id, image, zoomImage, disabledImage, pos)
{
    // A null table gives an empty menu. The stripping leaves bare row text: "&Open\tCtrl+O"
    // becomes "Open".
    for (const CMenuItem* item = items; item && item->commandId != CMenuItem::END_ID; ++item)
        m_items.push_back(
            {item->commandId, wxStripMenuCodes(GetTextString(item->textId)), item->checked, true});
    // The list is passed a pointer to the rows without a count, so this end row has to stay last.
    m_items.push_back({CListItem::END_ID, wxString(), false, false});
    m_nListWidth = GetSize().x - 1;
}

// The list goes with its menu unless its window is going anyway.
CToolMenu::~CToolMenu()
{
    // The drop-down's parent is the top window, so it would outlive the button if it were not
    // destroyed here. The weak reference reads null if it has already gone.
    if (m_pDropDown && !m_pDropDown->GetParent()->IsBeingDeleted())
        m_pDropDown->Destroy();
}

CListCtrl* CToolMenu::GetList() const
{
    MakeList();
    return m_pList;
}

CDropDownWindow* CToolMenu::GetDropDown() const
{
    MakeList();
    return m_pDropDown;
}

void CToolMenu::MakeList() const
{
    if (m_bListMade)
        return;
    // The flag stays set even after the weak pointers go null, so the list is built at most once
    // for each menu.
    m_bListMade = true;
    m_pDropDown = new CDropDownWindow(ListParent(const_cast<CToolMenu*>(this)));
    m_pList = new CListCtrl(
        m_pDropDown, wxID_ANY, m_items.data(), wxDefaultPosition, wxSize(m_nListWidth, -1),
        CListCtrl::FLAG_CHECK_COLUMN | CListCtrl::FLAG_CONTENT_WIDTH, ROW_HEIGHT, L"gui_list_bg",
        VK::Rect{1, 1, 1, 1}, VK::Rect{1, 1, 1, 1}, nullptr, VK::NullRect, 0, wxNullFont,
        CListCtrl::BUTTON_TEXT_COLOR, CListCtrl::MOUSE_OVER_TEXT_COLOR, SEPARATOR_HEIGHT);
    m_pList->Bind(wxEVT_SELECTION_CHANGED, &CToolMenu::OnSelectionChanged, const_cast<CToolMenu*>(this),
                  m_pList->GetId());
}

CListItem* CToolMenu::FindItem(int commandId)
{
    // The end row is not matched, so no caller can check or enable it by its id.
    for (CListItem& item : m_items)
        if (item.id == commandId && commandId != CListItem::END_ID)
            return &item;
    return nullptr;
}

void CToolMenu::SetItemChecked(int commandId, bool checked)
{
    // The row is changed too, so that a list made later starts with the right state.
    if (CListItem* item = FindItem(commandId))
        item->checked = checked;
    if (m_pList)
        m_pList->SetChecked(commandId, checked);
}

bool CToolMenu::GetItemChecked(int commandId) const
{
    // An existing list gives the answer; otherwise the row does, and an unknown id counts as
    // unchecked.
    if (m_pList)
        return m_pList->GetChecked(commandId);
    const CListItem* item = const_cast<CToolMenu*>(this)->FindItem(commandId);
    return item && item->checked;
}

void CToolMenu::EnableItem(int commandId, bool enable)
{
    if (CListItem* item = FindItem(commandId))
        item->enabled = enable;
    if (m_pList)
        m_pList->SetEnabled(commandId, enable);
}

void CToolMenu::ShowItem(int commandId, bool show)
{
    EnableItem(commandId, show);
}

wxPoint CToolMenu::GetPopupPosition() const
{
    const wxPoint button = ClientToScreen(wxPoint(0, 0));
    // GetDropDown makes the list if need be, so it has to come before the use of m_pDropDown
    // below.
    const wxPoint top = GetDropDown()->GetParent()->ClientToScreen(wxPoint(0, 0));
    // A button at screen (300, 40), 42 high, over a top window whose client area starts at (100,
    // 10), gives x 200, subject to KeepInsideParent, and y 72.
    return wxPoint(m_pDropDown->KeepInsideParent(button.x + LIST_OFFSET.x - top.x),
                   button.y + LIST_OFFSET.y + GetSize().y - top.y);
}

// A click opens the list and goes on to the parent; a click on an open list only closes it.
void CToolMenu::OnClick(wxCommandEvent& event)
{
    if (GetDropDown()->Toggle(GetPopupPosition(), this))
        event.Skip();
}

void CToolMenu::OnSelectionChanged(CSelectionChangedEvent& event)
{
    if (event.GetEventObject() != m_pList)
    {
        event.Skip();
        return;
    }
    if (m_pDropDown && m_pDropDown->IsShown())
        m_pDropDown->Dismiss();
    // The list is dismissed first, so it is already closed when the parent gets the command.
    PostCommand(event.GetSelection());
}

void CToolMenu::PostCommand(int id)
{
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(this);
    // The event is queued, not processed here, so the parent's handler runs after this selection
    // event has been dealt with.
    if (wxWindow* parent = GetParent())
        parent->GetEventHandler()->AddPendingEvent(command);
}
