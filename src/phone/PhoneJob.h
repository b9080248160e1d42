#pragma once

#include <wx/string.h>

#include <functional>

class CObex;

// Runs a piece of the phone link's work on a worker thread under the program's progress window, which shows
// message and the transfer's progress (the bar for a file of known size, else the amount after the message)
// and offers Cancel, the same for every transfer: the program's windows repaint throughout and only
// the progress window takes input, and Cancel stops the client at once. The work talks to the client only
// and touches no window.
namespace PhoneJob
{
// Returns once the work has ended and its thread is joined: false when the user cancelled it (the client
// then says IsCancelled until the next job).
bool Run(CObex& client, const wxString& message, const std::function<void()>& work);
} // namespace PhoneJob
