#include "s60/gui/SisPackagingMenu.h"

#include "foundation/Events.h"
#include "widgets/Clock.h"
#include "widgets/DropDownWindow.h"
#include "widgets/ListCtrl.h"

CSisPackagingMenu::CSisPackagingMenu(wxWindow* parent, int id, const CSisPackMenuItem* items,
                                     const wxString& normalImage, const wxString& zoomedImage,
                                     const wxString& disabledImage, const wxPoint& pos)
    : CToolMenu(parent, id, items, normalImage, zoomedImage, disabledImage, pos), m_holdTimer(this)
{
    Bind(wxEVT_TIMER, &CSisPackagingMenu::OnTimer, this, m_holdTimer.GetId());
}

CSisPackagingMenu::~CSisPackagingMenu()
{
    m_holdTimer.Stop();
}

bool CSisPackagingMenu::IsListOpen() const
{
    return GetDropDown() && GetDropDown()->IsShown();
}

void CSisPackagingMenu::OnMouse(wxMouseEvent& event)
{
    // A disabled button takes no part: no command, no list, no zoom.
    if (!IsEnabled())
        return;
    const wxEventType type = event.GetEventType();
    // The second press of a quick pair comes as a double click: it is a press all the same.
    if (type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_DCLICK)
    {
        m_bListOpenAtPress = IsListOpen() || (GetDropDown() && GetDropDown()->WasClosedBy(event));
        m_bPressed = true;
        m_pressTime = MonotonicMillis();
        m_holdTimer.StartOnce(HOLD_MS);
    }
    else if (type == wxEVT_LEFT_UP)
    {
        if (m_bPressed)
        {
            if (HasCapture())
                ReleaseMouse();
            m_bPressed = false;
            Refresh();
        }
        if (m_holdTimer.IsRunning())
        {
            m_holdTimer.Stop();
            PostCommand(m_nCurrentId);
        }
    }
    // The release was handled: the plain button neither clicks nor releases again for it.
    CZoomingButton::OnMouse(event);
}

void CSisPackagingMenu::OnTimer(wxTimerEvent&)
{
    // The hold is measured on the widgets' clock; the timer only says when to look at it.
    const int64_t left = HOLD_MS - (MonotonicMillis() - m_pressTime);
    if (left > 0)
    {
        m_holdTimer.StartOnce(static_cast<int>(left));
        return;
    }
    if (HasCapture())
        ReleaseMouse();
    m_bPressed = false;
    Refresh();
    if (IsListOpen())
        GetDropDown()->Dismiss();
    else if (!m_bListOpenAtPress && GetDropDown())
        GetDropDown()->Open(GetPopupPosition(), this);
}

void CSisPackagingMenu::OnSelectionChanged(CSelectionChangedEvent& event)
{
    if (event.GetEventObject() == GetList())
        m_nCurrentId = event.GetSelection();
    CToolMenu::OnSelectionChanged(event);
}
