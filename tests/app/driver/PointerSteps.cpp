/*
 * Plays the script steps that use the real pointer, and the waits that hold the script until the
 * program shows what they ask for. Run picks a handler by the step's command and leaves other
 * commands to its caller. A wait spans several calls: each looks once and may answer Waiting, so
 * that the event loop runs in between, while its clock and paint watch stay in members until it
 * ends. Results and failed lookups go to the record callback as transcript lines.
 */
#include "PointerSteps.h"

#include "EditorSteps.h"
#include "InputSteps.h"
#include "Simulator.h"

#include "color/scheme/ui/ColorSchemePanel2.h"
#include "color/scheme/ui/SchemeColorButton.h"
#include "color/ui/ColorWheelControl2.h"
#include "editors/properties/SoundPropertyPanel.h"
#include "support/RealInput.h"
#include "widgets/ControlButton.h"
#include "widgets/ScreenCapture.h"
#include "widgets/StaticText.h"

#include <wx/eventfilter.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace
{
// How long a wait lasts before it goes into the transcript as failed.
constexpr long POINTER_WAIT_LIMIT_MS = 30000;

// The N-th sound panel the person sees, in the order they were made; null when there is none.
CSoundPropertyPanel* ShownSoundPanel(wxWindow& frame, const wxString& number)
{
    long wanted = -1;
    if (!number.ToLong(&wanted) || wanted < 0)
        return nullptr;
    // The countdown moves only for sound panels on the screen, since the && stops before it for
    // other windows. With "1" the first such panel compares 1 and leaves 0, and the second is
    // taken. Hidden panels take no number.
    return static_cast<CSoundPropertyPanel*>(FindWindowBelow(
        &frame, [&wanted](wxWindow* w)
        { return dynamic_cast<CSoundPropertyPanel*>(w) && w->IsShownOnScreen() && wanted-- == 0; }));
}

// The shown windows of their own that the frame owns: its pop-ups.
std::vector<wxWindow*> ShownPopups(const wxWindow& frame)
{
    std::vector<wxWindow*> popups;
    for (wxWindow* window : frame.GetChildren())
    {
        if (window->IsTopLevel() && window->IsShown())
            popups.push_back(window);
    }
    return popups;
}

// How many playbacks the panel has started: each writes a file of its own, numbered 2, 4, 6 ...
int Playbacks(const CSoundPropertyPanel& panel)
{
    return panel.GetTemporaryFiles().GetCounter() / 2;
}

// The colour-scheme tab the person sees; null when none shows.
CColorSchemePanel2* ShownSchemePanel(wxWindow& frame)
{
    return static_cast<CColorSchemePanel2*>(FindWindowBelow(
        &frame, [](wxWindow* w) { return dynamic_cast<CColorSchemePanel2*>(w) && w->IsShownOnScreen(); }));
}

wxString Place(const wxRect& rect)
{
    return wxString::Format(wxS("%d,%d %dx%d"), rect.x, rect.y, rect.width, rect.height);
}
} // namespace

// Notes whether one window, or a window inside it, has painted since it was given.
class CPointerSteps::CPaintWatch : public wxEventFilter
{
public:
    // Registers the watch as a filter for the application's events; the destructor has to take it
    // out, or the toolkit would go on calling a dead object.
    explicit CPaintWatch(wxWindow* window) : m_window(window) { wxEvtHandler::AddFilter(this); }
    ~CPaintWatch() override { wxEvtHandler::RemoveFilter(this); }
    // The toolkit holds this object's address: a copy would not be registered, yet its destructor
    // would try to remove it.
    CPaintWatch(const CPaintWatch&) = delete;
    CPaintWatch& operator=(const CPaintWatch&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_PAINT)
        {
            // Climbs from the painting window through its parents, so that a child's painting
            // counts for the watched window. The loop ends at a match, and the flag then stays
            // set.
            for (auto* w = wxDynamicCast(event.GetEventObject(), wxWindow); w && !m_bPainted;
                 w = w->GetParent())
                m_bPainted = w == m_window;
        }
        // Lets the event go on to its usual handlers, without which the window would not paint.
        return Event_Skip;
    }
    const wxWindow* Window() const { return m_window; }
    bool HasPainted() const { return m_bPainted; }

private:
    const wxWindow* m_window;
    bool m_bPainted = false;
};

CPointerSteps::CPointerSteps(std::function<void(const wxString&)> record) : m_record(std::move(record))
{
}

// Defined here because the unique_ptr needs the complete CPaintWatch to delete it.
CPointerSteps::~CPointerSteps() = default;

CPointerSteps::Result CPointerSteps::Run(wxWindow& frame, const DriverStep& step)
{
    const wxString& arg = step.argument;
    if (step.command == wxS("wait"))
        return Wait(frame, arg);
    if (step.command == wxS("pointer"))
        Point(frame, arg, false);
    else if (step.command == wxS("press"))
        Point(frame, arg, true);
    else if (step.command == wxS("popups"))
        RecordPopups(frame);
    else if (step.command == wxS("popupshot"))
        SavePopup(frame, arg);
    else if (step.command == wxS("sound"))
        RecordSound(frame, arg);
    else if (step.command == wxS("dragwheel"))
        DragHandle(frame, arg);
    else if (step.command == wxS("scheme"))
        RecordScheme(frame);
    else
        return Result::NotMine;
    return Result::Done;
}

CPointerSteps::Result CPointerSteps::Wait(wxWindow& frame, const wxString& argument)
{
    // The same step comes back at each tick, so only its first call starts the clock.
    if (!m_bWaiting)
    {
        m_bWaiting = true;
        m_waitClock.Start();
    }
    // True ends the wait as seen, false goes on until the limit, and no value means an unknown
    // kind. An empty optional is not equal to false, so an unknown kind ends at once.
    const std::optional<bool> reached = Reached(frame, argument.BeforeFirst(' '), argument.AfterFirst(' '));
    if (reached == false && m_waitClock.Time() < POINTER_WAIT_LIMIT_MS)
        return Result::Waiting;
    // Cleared however the wait ends, so that the next one gets the full time limit and a new paint
    // watch, even for the same window.
    m_bWaiting = false;
    m_paints.reset();
    if (!reached.has_value())
        m_record(wxS("wait: nothing to wait for in ") + argument);
    else
        m_record((*reached ? wxS("saw ") : wxS("waited in vain for ")) + argument);
    return Result::Done;
}

std::optional<bool> CPointerSteps::Reached(wxWindow& frame, const wxString& what, const wxString& rest)
{
    if (what == wxS("shown"))
    {
        wxWindow* target = FindTarget(frame, rest);
        // A target that does not exist yet counts as not reached, so the wait goes on. Painted
        // comes last, so that watching begins only once the window is on the screen.
        return target && target->IsShownOnScreen() && Painted(target);
    }
    const std::vector<wxWindow*> popups = ShownPopups(frame);
    if (what == wxS("popup"))
        return !popups.empty() && Painted(popups.front());
    if (what == wxS("nopopup"))
        return popups.empty();
    if (what == wxS("sound"))
        return SoundReached(frame, rest);
    // Messages are kept for the whole run, so one shown before this step ends the wait at once.
    if (what == wxS("message"))
        return std::any_of(m_messages.begin(), m_messages.end(),
                           [&rest](const wxString& text) { return text.Contains(rest); });
    return std::nullopt;
}

bool CPointerSteps::SoundReached(wxWindow& frame, const wxString& argument) const
{
    const CSoundPropertyPanel* panel = ShownSoundPanel(frame, argument.BeforeFirst(' '));
    const wxString state = argument.AfterFirst(' ').BeforeFirst(' ');
    // Takes everything after the second space, so a file name may hold spaces: "0 file my
    // tune.mp3" gives "my tune.mp3".
    const wxString value = argument.AfterFirst(' ').AfterFirst(' ');
    if (!panel)
        return false;
    if (state == wxS("file"))
        return panel->GetFileNameText()->GetLabel().EndsWith(value);
    // At least K, because further playbacks may start between two looks.
    if (long playbacks = 0; state == wxS("started") && value.ToLong(&playbacks))
        return Playbacks(*panel) >= playbacks;
    // Looks only at the button's present image, not at whether a playback ran before. An unknown
    // state is false here and runs into the time limit.
    return state == wxS("stopped") &&
           panel->GetPlayStopButton()->GetSkinName() != CSoundPropertyPanel::STOP_IMAGE_NAME;
}

bool CPointerSteps::Painted(wxWindow* window)
{
    // Refresh only queues the paint event, which arrives once the step has returned to the event
    // loop; the first call for a window therefore answers false. If the target is now another
    // window, watching starts over.
    if (!m_paints || m_paints->Window() != window)
    {
        m_paints = std::make_unique<CPaintWatch>(window);
        window->Refresh();
        return false;
    }
    return m_paints->HasPainted();
}

// Splits off the first word as the kind: "sound 1 play" looks for the play button of panel 1.
// Gives null for "away", which is a point and no window; Point handles it before coming here.
wxWindow* CPointerSteps::FindTarget(wxWindow& frame, const wxString& target) const
{
    const wxString kind = target.BeforeFirst(' ');
    const wxString rest = target.AfterFirst(' ');
    if (kind == wxS("colour"))
        return EditorSteps::ColourPanel(&frame, rest);
    if (kind == wxS("tab"))
        return InputSteps::FindTab(rest);
    if (kind == wxS("tool"))
        return InputSteps::FindTool(rest);
    if (kind == wxS("sound"))
    {
        CSoundPropertyPanel* panel = ShownSoundPanel(frame, rest.BeforeFirst(' '));
        const wxString button = rest.AfterFirst(' ');
        if (!panel)
            return nullptr;
        if (button == wxS("play"))
            return panel->GetPlayStopButton();
        if (button == wxS("import"))
            return panel->GetImportButton();
        return button == wxS("remove") ? panel->GetRemoveButton() : nullptr;
    }
    return nullptr;
}

void CPointerSteps::Point(wxWindow& frame, const wxString& target, bool click)
{
    wxPoint at;
    wxString where;
    if (target == wxS("away"))
    {
        // The bottom strip of the frame holds no control.
        const wxRect client(frame.GetScreenPosition() + frame.GetClientAreaOrigin(), frame.GetClientSize());
        // GetBottom is the last row inside: a client area from y 100 with height 600 gives 699, so
        // the point lies at 695.
        at = wxPoint(client.x + client.width / 2, client.GetBottom() - 4);
        where = wxString::Format(wxS("%d,%d"), at.x, at.y);
    }
    else
    {
        wxWindow* window = FindTarget(frame, target);
        if (!window)
        {
            m_record(wxS("pointer: no ") + target);
            return;
        }
        const wxRect rect = window->GetScreenRect();
        // A target at 100,40 of 60x20 has its centre at 130,50, and the pointer goes to 97,50
        // first.
        at = wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2);
        // From just outside, so that the pointer enters the window as a hand would move it there.
        Simulator().MouseMove(rect.x - 3, at.y);
        where = Place(rect);
    }
    Simulator().MouseMove(at);
    if (click)
        Simulator().MouseClick();
    m_record(wxString::Format(wxS("%s %s at %s"), click ? wxS("press") : wxS("pointer"), target, where));
}

void CPointerSteps::RecordPopups(const wxWindow& frame)
{
    const std::vector<wxWindow*> popups = ShownPopups(frame);
    m_record(wxString::Format(wxS("popups %zu"), popups.size()));
    for (const wxWindow* popup : popups)
        m_record(wxS("popup ") + Place(popup->GetScreenRect()));
}

void CPointerSteps::SavePopup(const wxWindow& frame, const wxString& path)
{
    const std::vector<wxWindow*> popups = ShownPopups(frame);
    if (popups.empty())
    {
        m_record(wxS("popupshot: no pop-up"));
        return;
    }
    const wxBitmap shot = ScreenCapture::GrabWindow(*popups.front());
    m_record(wxString(wxS("popupshot ")) +
             (shot.SaveFile(path, wxBITMAP_TYPE_PNG) ? wxS("saved") : wxS("failed")));
}

void CPointerSteps::RecordSound(wxWindow& frame, const wxString& argument)
{
    const CSoundPropertyPanel* panel = ShownSoundPanel(frame, argument);
    if (!panel)
    {
        m_record(wxS("sound: no panel ") + argument);
        return;
    }
    const wxString skin = panel->GetPlayStopButton()->GetSkinName();
    m_record(wxString::Format(wxS("sound %s: %s, import %d, remove %d, playbacks %d, %s"), argument,
                              skin == CSoundPropertyPanel::STOP_IMAGE_NAME ? wxS("stop") : wxS("play"),
                              panel->GetImportButton()->IsEnabled() ? 1 : 0,
                              panel->GetRemoveButton()->IsEnabled() ? 1 : 0, Playbacks(*panel),
                              panel->GetFileNameText()->GetLabel()));
}

void CPointerSteps::DragHandle(wxWindow& frame, const wxString& argument)
{
    long cursor = -1;
    long dx = 0;
    long dy = 0;
    const wxArrayString words = wxSplit(argument, ' ');
    CColorSchemePanel2* panel = ShownSchemePanel(frame);
    // Everything is checked before the pointer moves, so a bad argument leaves no button pressed.
    // Exactly three words are needed, as in "2 40 -8"; a doubled space makes a fourth, empty one
    // and is refused.
    if (!panel || words.size() != 3 || !words[0].ToLong(&cursor) || cursor < 0 || cursor > 3 ||
        !words[1].ToLong(&dx) || !words[2].ToLong(&dy))
    {
        m_record(wxS("dragwheel: no cursor ") + argument);
        return;
    }
    const ColorWheelControl2* wheel = panel->GetColorWheel();
    // Read once before the press, as all points of the drag are counted from where it began.
    const wxPoint from = wheel->ClientToScreen(wheel->GetCursor(static_cast<int>(cursor)));
    Simulator().MouseMove(from);
    RealInput::Delivered();
    Simulator().MouseDown();
    RealInput::Delivered();
    const int steps = 4;
    for (int i = 1; i <= steps; ++i)
    {
        // Multiplying before dividing makes the last move land exactly on the asked distance: 10
        // pixels go 2, 5, 7, 10, while dividing first would end at 8.
        Simulator().MouseMove(from + wxPoint(static_cast<int>(dx) * i / steps, static_cast<int>(dy) * i / steps));
        RealInput::Delivered();
    }
    Simulator().MouseUp();
    RealInput::Delivered();
    m_record(wxString::Format(wxS("dragged wheel cursor %ld from %d,%d by %ld,%ld"), cursor, from.x, from.y, dx, dy));
}

void CPointerSteps::RecordScheme(wxWindow& frame)
{
    CColorSchemePanel2* panel = ShownSchemePanel(frame);
    if (!panel)
    {
        m_record(wxS("scheme: no colour-scheme tab"));
        return;
    }
    wxString line = wxS("scheme");
    for (int i = 0; i < CColorSchemePanel2::N_KEY_COLORS; ++i)
        line += wxS(" ") + panel->GetColorButton(i)->m_color.GetAsString(wxC2S_HTML_SYNTAX);
    // Gives a line such as "scheme #FF8000 #0080FF ...", in the order of the button indices.
    m_record(line);
}
