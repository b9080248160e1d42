#pragma once

#include "widgets/Button.h"

#include <wx/timer.h>

#include <cstdint>

// A button that fires when pressed and keeps firing while held: the scroll arrows, tab rows and the
// crop tool. A press sends two clicks at once (extra long 0); then every 20 ms a repeat click with
// extra long 1 whose client data points at the press time (an int64_t of MonotonicMillis()), so receivers
// can speed up after a while. With mouse-over tracking, the repeats pause while the mouse is outside.
class CPushButton : public CButton
{
public:
    // Period of the repeat clicks.
    static constexpr int REPEAT_MILLIS = 20;

    CPushButton(wxWindow* parent, int id, const wxString& label, const wxString& skin, const wxPoint& pos,
                const wxSize& size, long flags);

    // Also stops the repeats and forgets the pressed and mouse-over states.
    bool Enable(bool enable = true) override;
    void OnMouse(wxMouseEvent& event) override;

    // The press time a repeat click points at.
    static int64_t GetPressTime(const wxCommandEvent& repeat);
    bool IsRepeating() const { return m_repeatTimer.IsRunning(); }

protected:
    void OnTimer(wxTimerEvent& event);

private:
    void SendClick(long extra, void* pressTime);
    void StartRepeating();

    wxTimer m_repeatTimer;
    int64_t m_pressTime = 0;

    wxDECLARE_EVENT_TABLE();
};
