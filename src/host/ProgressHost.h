#pragma once

#include <wx/string.h>

#include <memory>

class CProgressTracker;

// Shows the progress of long work on the main thread.
class IProgressHost
{
public:
    static constexpr const char* INTERFACE_NAME = "the progress window";

    virtual ~IProgressHost() = default;

    // Opens a progress window over the program's window, showing the message, for work of total steps;
    // the window closes when the tracker goes.
    virtual std::unique_ptr<CProgressTracker> OpenProgress(const wxString& message, int total) = 0;
};
