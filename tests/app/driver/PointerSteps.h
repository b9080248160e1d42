#pragma once

#include "DriverScript.h"

#include <wx/uiaction.h>

#include <chrono>
#include <functional>

class wxWindow;

// Steps with the real pointer: events the display server delivers, as a person's hand makes them, aimed at
// windows the driver finds under the frame (see VellumoDriver.cpp for the script format):
//     pointer TARGET      the pointer moves onto the target's centre, coming from outside it
//     press TARGET        the pointer clicks the target's centre
//     pause MS            the next step runs MS milliseconds later, the program running meanwhile
//     popups              the pop-up windows shown over the frame go into the transcript, with their place
//                         on the screen
//     popupshot PNG       the screen under the first pop-up window shown, as PNG
//     sound N             the state of the N-th sound panel on the screen goes into the transcript
// Targets: "colour S N" the N-th colour panel of advanced-editor screen S; "tab LABEL" the editor tab with
// that label; "sound N play|import|remove" that button of the N-th sound panel on the screen; "away" a
// point of the frame's bottom strip, where no control is. The transcript gives the target's place on the
// screen.
class CPointerSteps
{
public:
    explicit CPointerSteps(std::function<void(const wxString&)> record);

    // False for a step that is none of these.
    bool Run(wxWindow& frame, const DriverStep& step);
    // While a pause lasts the driver runs no step.
    bool IsPausing() const;

private:
    wxWindow* FindTarget(wxWindow& frame, const wxString& target) const;
    void Point(wxWindow& frame, const wxString& target, bool click);
    void RecordPopups(const wxWindow& frame);
    void RecordSound(wxWindow& frame, const wxString& argument);
    void SavePopup(const wxWindow& frame, const wxString& path);

    std::function<void(const wxString&)> m_record;
    wxUIActionSimulator m_input;
    std::chrono::steady_clock::time_point m_pauseEnd;
};
