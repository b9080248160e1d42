/*
 * Remembers whether a key or a pointer button was used last, through one event filter shared by
 * the whole program, and paints the focus ring from that. Follow and FollowField install the
 * filter and bind the repaint handlers; DrawIfShown then asks for the focus and the filter's state
 * at the moment of painting. No control stores whether its mark is visible, so each change of
 * focus or input kind has to trigger a refresh, or an outdated ring stays on screen.
 */
#include "widgets/FocusMark.h"

#include "foundation/ToolkitExit.h"

#include <wx/dc.h>
#include <wx/event.h>
#include <wx/eventfilter.h>
#include <wx/window.h>

#include <memory>

const wxColour FocusMark::RING_COLOUR(25, 118, 210);

namespace
{
constexpr int CORNER_RADIUS = 3;

// A modifier pressed alone does not count as keyboard use, so holding Ctrl or Shift for a click
// brings up no ring.
bool IsModifier(int keyCode)
{
    return keyCode == WXK_SHIFT || keyCode == WXK_CONTROL || keyCode == WXK_ALT || keyCode == WXK_RAW_CONTROL ||
           keyCode == WXK_WINDOWS_LEFT || keyCode == WXK_WINDOWS_RIGHT;
}

// Sees every event of the program: a key turns the marks on, a press of a pointer button turns them off.
class CKeyboardUse : public wxEventFilter
{
public:
    bool IsInUse() const { return m_bInUse; }

    // Filters run before an event's own handlers, so a handler that repaints already finds the new
    // state. Event_Skip lets the event go on as usual.
    int FilterEvent(wxEvent& event) override
    {
        const wxEventType type = event.GetEventType();
        if (type == wxEVT_CHAR_HOOK || type == wxEVT_KEY_DOWN)
        {
            if (!IsModifier(static_cast<wxKeyEvent&>(event).GetKeyCode()))
                SetInUse(true);
        }
        else if (type == wxEVT_NAVIGATION_KEY)
        {
            // A navigation event carries no key code, so there is no modifier to rule out.
            SetInUse(true);
        }
        else if (type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN || type == wxEVT_MIDDLE_DOWN)
        {
            SetInUse(false);
        }
        return Event_Skip;
    }

private:
    void SetInUse(bool inUse)
    {
        // Without this test every keystroke would repaint the focused window.
        if (inUse == m_bInUse)
            return;
        m_bInUse = inUse;
        // The window holding the focus shows or hides its mark at once.
        if (wxWindow* focus = wxWindow::FindFocus())
            focus->Refresh();
    }

    bool m_bInUse = false;
};

// Empty before the first Follow and again after the toolkit's exit, so callers test the pointer
// before using it.
std::unique_ptr<CKeyboardUse>& KeyboardUse()
{
    static std::unique_ptr<CKeyboardUse> filter;
    return filter;
}

// The filter goes before the toolkit shuts down.
const bool g_filterReleased = ReleaseAtToolkitExit([] {
    if (KeyboardUse())
    {
        // The toolkit holds only a plain pointer to the filter, so it is taken out of the chain
        // before it is destroyed.
        wxEvtHandler::RemoveFilter(KeyboardUse().get());
        KeyboardUse().reset();
    }
});

// Starts following the keyboard and the pointer for the whole program, once.
void FollowKeyboard()
{
    if (!KeyboardUse())
    {
        KeyboardUse() = std::make_unique<CKeyboardUse>();
        wxEvtHandler::AddFilter(KeyboardUse().get());
    }
}

void Repaint(wxWindow* control, wxFocusEvent& event)
{
    control->Refresh();
    event.Skip();
}
} // namespace

void FocusMark::Follow(wxWindow* control)
{
    FollowKeyboard();
    control->Bind(wxEVT_SET_FOCUS, [control](wxFocusEvent& event) { Repaint(control, event); });
    control->Bind(wxEVT_KILL_FOCUS, [control](wxFocusEvent& event) { Repaint(control, event); });
}

void FocusMark::FollowField(wxWindow* field, wxWindow* control)
{
    FollowKeyboard();
    // The handlers sit on the field but hold a plain pointer to the control, so the control must
    // live as long as the field can send events.
    for (const auto& type : {wxEVT_SET_FOCUS, wxEVT_KILL_FOCUS})
        field->Bind(type, [control](wxFocusEvent& event) { Repaint(control, event); });
    const auto repaint = [control](wxEvent& event)
    {
        control->Refresh();
        event.Skip();
    };
    // The filter refreshes only the window with the focus, here the field, so the control that
    // draws the ring needs its own refresh.
    field->Bind(wxEVT_KEY_DOWN, repaint);
    field->Bind(wxEVT_LEFT_DOWN, repaint);
}

bool FocusMark::IsKeyboardInUse()
{
    return KeyboardUse() && KeyboardUse()->IsInUse();
}

bool FocusMark::IsShownOn(const wxWindow* control)
{
    // The control itself must hold the focus; for a control whose inner field has it, this is
    // false.
    return IsKeyboardInUse() && wxWindow::FindFocus() == control;
}

void FocusMark::Draw(wxDC& dc, const wxRect& rect)
{
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(RING_COLOUR));
    // Outlines one pixel wide are nested: in a rect of 100 by 30 the blue ones measure 100 by 30
    // and 98 by 28, the white one 96 by 26.
    for (int inset = 0; inset < RING_WIDTH; ++inset)
        dc.DrawRoundedRectangle(wxRect(rect).Deflate(inset), CORNER_RADIUS);
    dc.SetPen(*wxWHITE_PEN);
    dc.DrawRoundedRectangle(wxRect(rect).Deflate(RING_WIDTH), CORNER_RADIUS - 1);
}

void FocusMark::DrawIfShown(wxDC& dc, const wxWindow* control)
{
    if (IsShownOn(control))
        Draw(dc, wxRect(control->GetClientSize()));
}
