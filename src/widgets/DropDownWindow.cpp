#include "widgets/DropDownWindow.h"

#include "widgets/ListCtrl.h"
#include "widgets/PopupList.h"

#include <wx/eventfilter.h>
#include <wx/toplevel.h>

#include <algorithm>

namespace
{
// A press outside the open list closes it and goes no further. When it is the second of a quick pair, the
// toolkit reports it twice: as the press that closes the list, then as a double click to the window under
// the pointer, which would take it for a press of its own (a button would click, and open the list again).
// From the list's closing to the next press or release, a double click is that same press: it is dropped.
class CClosingPressFilter : public wxEventFilter
{
public:
    static void Arm()
    {
        static CClosingPressFilter filter;
        if (!filter.m_bArmed)
            wxEvtHandler::AddFilter(&filter);
        filter.m_bArmed = true;
    }

    int FilterEvent(wxEvent& event) override
    {
        const wxEventType type = event.GetEventType();
        if (type == wxEVT_LEFT_DCLICK)
            return Event_Ignore;
        if (type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_UP)
        {
            wxEvtHandler::RemoveFilter(this);
            m_bArmed = false;
        }
        return Event_Skip;
    }

private:
    bool m_bArmed = false;
};
} // namespace

CDropDownWindow::CDropDownWindow(wxWindow* parent) : wxPopupTransientWindow(parent, wxBORDER_NONE)
{
}

CDropDownWindow::~CDropDownWindow()
{
    ListenToKeys(false);
}

CListCtrl* CDropDownWindow::GetList() const
{
    for (wxWindow* child : GetChildren())
        if (auto* list = dynamic_cast<CListCtrl*>(child))
            return list;
    return nullptr;
}

bool CDropDownWindow::Toggle(const wxPoint& position, wxWindow* opener)
{
    if (IsShown())
    {
        Dismiss();
        return false;
    }
    Open(position, opener);
    return true;
}

void CDropDownWindow::Open(const wxPoint& position, wxWindow* opener)
{
    CListCtrl* list = GetList();
    if (!list)
        return;
    list->Move(0, 0);
    list->ClearKeyItem();
    SetClientSize(list->GetSize());
    Move(GetParent()->ClientToScreen(position));
    PopupList::SetShown(true);
    SetOpener(opener);
    Popup();
    ListenToKeys(true);
}

void CDropDownWindow::Dismiss()
{
    ListenToKeys(false);
    CClosingPressFilter::Arm();
    wxPopupTransientWindow::Dismiss();
    PopupList::SetShown(false);
    SetOpener(nullptr);
}

void CDropDownWindow::SetOpener(wxWindow* opener)
{
    if (m_opener && !m_openerTip.empty())
        m_opener->SetToolTip(m_openerTip);
    m_opener = opener;
    m_openerTip = opener ? opener->GetToolTipText() : wxString();
    if (opener)
        opener->UnsetToolTip();
}

bool CDropDownWindow::ProcessLeftDown(wxMouseEvent& event)
{
    if (!wxRect(GetClientSize()).Contains(event.GetPosition()))
        m_nClosingPress = event.GetTimestamp();
    return wxPopupTransientWindow::ProcessLeftDown(event);
}

bool CDropDownWindow::WasClosedBy(const wxMouseEvent& press) const
{
    return m_nClosingPress != 0 && press.GetTimestamp() == m_nClosingPress;
}

int CDropDownWindow::KeepInsideParent(int x) const
{
    const int room = GetParent()->GetClientSize().x;
    const CListCtrl* list = GetList();
    return std::max(0, std::min(x, room - (list ? list->GetSize().x : GetSize().x)));
}

void CDropDownWindow::ListenToKeys(bool listen)
{
    if (m_keySource)
        m_keySource->Unbind(wxEVT_CHAR_HOOK, &CDropDownWindow::OnKey, this);
    m_keySource = listen ? wxGetTopLevelParent(GetParent()) : nullptr;
    if (m_keySource)
        m_keySource->Bind(wxEVT_CHAR_HOOK, &CDropDownWindow::OnKey, this);
}

// The pop-up never takes the keyboard: the window below it keeps it, and hands its keys on first.
void CDropDownWindow::OnKey(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_ESCAPE)
    {
        Dismiss();
        return;
    }
    CListCtrl* list = GetList();
    if (!list || !list->HandleKey(event.GetKeyCode()))
        event.Skip();
}
