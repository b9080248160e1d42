/*
 * Passes a picture's failure text from the frame source manager to a message box queued on the
 * panel.
 */
#include "editors/properties/PlayerFailure.h"

#include "host/UserMessages.h"
#include "preview/FrameGrabberManager.h"

#include <wx/window.h>

void ReportPlayerFailure(wxWindow& panel, FrameGrabberManager& sources, const CImageFile* file)
{
    const wxString failure = sources.TakeFailure(file);
    if (!failure.empty())
        panel.CallAfter([failure] { Host::ErrorBox(failure); });
}
