/*
 * Turns mouse presses into clicks that repeat while the button is held. A press captures the
 * mouse, notes its time, starts the timer and sends a click; each timer tick sends a further click
 * until a release, a disabling or, with a mouse-over flag set, the mouse leaving stops it. Clicks
 * are processed synchronously, so their handlers run before SendClick returns.
 */
#include "widgets/PushButton.h"

#include "widgets/Clock.h"

wxBEGIN_EVENT_TABLE(CPushButton, CButton)
    EVT_LEFT_DOWN(CPushButton::OnMouse)
    EVT_LEFT_UP(CPushButton::OnMouse)
    EVT_MIDDLE_DOWN(CPushButton::OnMouse)
    EVT_MIDDLE_UP(CPushButton::OnMouse)
    EVT_RIGHT_DOWN(CPushButton::OnMouse)
    EVT_RIGHT_UP(CPushButton::OnMouse)
    EVT_MOTION(CPushButton::OnMouse)
    EVT_LEFT_DCLICK(CPushButton::OnMouse)
    EVT_MIDDLE_DCLICK(CPushButton::OnMouse)
    EVT_RIGHT_DCLICK(CPushButton::OnMouse)
    EVT_LEAVE_WINDOW(CPushButton::OnMouse)
    EVT_ENTER_WINDOW(CPushButton::OnMouse)
    EVT_MOUSEWHEEL(CPushButton::OnMouse)
    EVT_TIMER(wxID_ANY, CPushButton::OnTimer)
wxEND_EVENT_TABLE()

CPushButton::CPushButton(wxWindow* parent, int id, const wxString& label, const wxString& skin,
                         const wxPoint& pos, const wxSize& size, long flags)
    : CButton(parent, id, label, skin, VK::Rect{0, 0, 0, 0}, pos, size, flags), m_repeatTimer(this)
{
    SetForegroundColour(*wxBLACK);
    SetMouseOverTextColor(*wxBLACK);
}

bool CPushButton::Enable(bool enable)
{
    // The rest runs even when the base reports no change, so enabling an enabled button still ends
    // its repeats.
    const bool changed = CButton::Enable(enable);
    m_repeatTimer.Stop();
    m_bPressed = false;
    m_bMouseOver = false;
    // A disabled button hears no release, so it must not keep the mouse.
    if (!enable && HasCapture())
        ReleaseMouse();
    return changed;
}

void CPushButton::OnMouse(wxMouseEvent& event)
{
    if (!IsEnabled())
        return;
    const wxEventType type = event.GetEventType();
    // Left for the next matching entry: the wheel reaches the parent, and the press runs a second
    // time through the inherited entry, which is why a press sends two clicks.
    if (type == wxEVT_MOUSEWHEEL || type == wxEVT_LEFT_DOWN)
        event.Skip();

    if (type == wxEVT_LEFT_DOWN)
    {
        m_bPressed = true;
        if (!HasCapture())
            CaptureMouse();
        m_pressTime = MonotonicMillis();
        StartRepeating();
        Refresh();
        // Sent last, so that a handler which disables the button finds the capture and the timer
        // already set and Enable can undo both.
        SendClick(0, nullptr);
    }
    else if (type == wxEVT_LEFT_UP)
    {
        if (m_bPressed && HasCapture())
            ReleaseMouse();
        m_repeatTimer.Stop();
        m_bPressed = false;
        Refresh();
    }
    else if (GetFlags() & (FLAG_OVER_IMAGE | FLAG_HOVER_FRAME | FLAG_HOVER_UNDERLINE))
    {
        if (type == wxEVT_LEAVE_WINDOW && m_bMouseOver)
        {
            // m_bPressed stays set, so coming back with the button still held resumes the repeats.
            m_repeatTimer.Stop();
            m_bMouseOver = false;
            Refresh();
        }
        else if (type == wxEVT_ENTER_WINDOW && !m_bMouseOver)
        {
            if (m_bPressed)
            {
                // The hold counts afresh from the return, so receivers that speed up by press time
                // start slowly again.
                m_pressTime = MonotonicMillis();
                StartRepeating();
            }
            m_bMouseOver = true;
            Refresh();
        }
    }
}

int64_t CPushButton::GetPressTime(const wxCommandEvent& repeat)
{
    // The clicks of the press itself carry no client data and give 0 here.
    const auto* pressTime = static_cast<const int64_t*>(repeat.GetClientData());
    return pressTime ? *pressTime : 0;
}

void CPushButton::OnTimer(wxTimerEvent&)
{
    SendClick(1, &m_pressTime);
}

void CPushButton::SendClick(long extra, void* pressTime)
{
    wxCommandEvent click(wxEVT_BUTTON, GetId());
    click.SetEventObject(this);
    click.SetExtraLong(extra);
    click.SetClientData(pressTime);
    GetEventHandler()->ProcessEvent(click);
}

void CPushButton::StartRepeating()
{
    // Starting a running timer restarts it, so the second pass of a press leaves one timer
    // running.
    m_repeatTimer.Start(REPEAT_MILLIS, wxTIMER_CONTINUOUS);
}
