#pragma once

#include <wx/string.h>

#include <functional>

// Shows an error to the user in a box with one OK button: the application installs its message box.
using PreviewErrorHook = std::function<void(const wxString& message, const wxString& caption)>;

// Replaces the hook; an empty one sends errors to the log. Main thread only.
void SetPreviewErrorHook(PreviewErrorHook hook);
// On the main thread the hook runs at once; any other thread queues the error to the main loop and
// returns, so no window is ever shown from a worker.
void ShowPreviewError(const wxString& message, const wxString& caption);
