#pragma once

#include <wx/string.h>

#include <deque>
#include <vector>

// One step of a driver script: a command and its argument (the rest of the line).
struct DriverStep
{
    wxString command;
    wxString argument;
};

// Reads a script: one step a line, "command argument"; blank lines and lines starting with "#" are skipped.
std::vector<DriverStep> ReadDriverScript(const wxString& path);

// What the person at the screen answers: message boxes and file dialogs take the next answer queued for them;
// an empty queue answers Cancel (OK for a box with only OK) and an empty file name, so nothing ever waits.
struct DriverAnswers
{
    std::deque<int> messageBox;
    std::deque<wxString> files;
};
