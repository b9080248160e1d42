#pragma once

#include "DriverScript.h"

#include <wx/stopwatch.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class wxWindow;

// Steps with the real pointer: events the display server delivers, as a person's hand makes them, aimed at
// windows the driver finds under the frame (see VellumoDriver.cpp for the script format):
//     pointer TARGET      the pointer moves onto the target's centre, coming from outside it
//     press TARGET        the pointer clicks the target's centre
//     popups              the pop-up windows shown over the frame go into the transcript, with their place
//                         on the screen
//     popupshot PNG       the screen under the first pop-up window shown, as PNG
//     sound N             the state of the N-th sound panel on the screen goes into the transcript
//     dragwheel K DX DY   the pointer presses on the K-th cursor of the colour-scheme tab's wheel, moves DX, DY
//                         pixels in a few steps and lets go
//     scheme              the six colours the colour-scheme tab's buttons show go into the transcript
//     wait WHAT           the next step runs once the program shows it: "shown TARGET" the target is on the
//                         screen and has painted since the step began, "popup" a pop-up window is shown and
//                         has painted, "nopopup" none is shown, "message TEXT" a message box whose text
//                         holds TEXT has been shown since the run began, "sound N file NAME" the N-th sound panel
//                         names the file NAME, "sound N started K" it has started K playbacks in all,
//                         "sound N stopped" it shows Play; a wait that lasts thirty seconds goes into the
//                         transcript as "waited in vain" and ends (in a script played by a person the waits
//                         of InputSteps.h run instead)
// Targets: "colour S N" the N-th colour panel of advanced-editor screen S; "tab LABEL" the editor tab with
// that label; "tool NAME" the tool of the tool bar of that name (as InputSteps.h names them); "sound N
// play|import|remove" that button of the N-th sound panel on the screen; "away" a
// point of the frame's bottom strip, where no control is. The transcript gives the target's place on the
// screen.
class CPointerSteps
{
public:
    enum class Result
    {
        NotMine, // not one of these steps
        Done,
        Waiting, // run the step again at the next tick
    };

    explicit CPointerSteps(std::function<void(const wxString&)> record);
    ~CPointerSteps();

    Result Run(wxWindow& frame, const DriverStep& step);
    // A message box has shown the text.
    void NoteMessage(const wxString& text) { m_messages.push_back(text); }

private:
    class CPaintWatch;

    wxWindow* FindTarget(wxWindow& frame, const wxString& target) const;
    void Point(wxWindow& frame, const wxString& target, bool click);
    void RecordPopups(const wxWindow& frame);
    void RecordSound(wxWindow& frame, const wxString& argument);
    void DragHandle(wxWindow& frame, const wxString& argument);
    void RecordScheme(wxWindow& frame);
    void SavePopup(const wxWindow& frame, const wxString& path);
    Result Wait(wxWindow& frame, const wxString& argument);
    // Whether the program shows what the wait waits for; none for a wait of another kind.
    std::optional<bool> Reached(wxWindow& frame, const wxString& what, const wxString& rest);
    bool SoundReached(wxWindow& frame, const wxString& argument) const;
    // Whether the window has painted since the wait first asked about it (the wait asks it to repaint then).
    bool Painted(wxWindow* window);

    std::function<void(const wxString&)> m_record;
    // The running wait's clock and the window whose painting it watches, while there is one.
    wxStopWatch m_waitClock;
    bool m_bWaiting = false;
    std::unique_ptr<CPaintWatch> m_paints;
    std::vector<wxString> m_messages;
};
