#pragma once

#include <wx/log.h>
#include <wx/string.h>

#include <deque>
#include <functional>
#include <vector>

// One step of a driver script: a command and its argument (the rest of the line).
struct DriverStep
{
    wxString command;
    wxString argument;
};

class wxWindow;

// The first window at or below root, depth first, for which test holds; null when none does.
wxWindow* FindWindowBelow(wxWindow* root, const std::function<bool(wxWindow*)>& test);

// Reads a script: one step a line, "command argument"; blank lines and lines starting with "#" are skipped.
std::vector<DriverStep> ReadDriverScript(const wxString& path);

// What the person at the screen answers: message boxes, file dialogs and the shell's dialogs take the next
// answer queued for them; an empty queue answers Cancel (OK for a box with only OK) and an empty file name, so
// nothing ever waits. A dialog with a screenshot queued for it is shown and its pixels saved before it is
// answered.
struct DriverAnswers
{
    std::deque<int> messageBox;
    std::deque<wxString> files;
    std::deque<int> dialogs;
    std::deque<wxString> dialogShots;
};

// Toolkit log messages go into the transcript: a log window would wait for a person. So do the trace
// messages of the masks that are on.
class CTranscriptLog : public wxLog
{
public:
    explicit CTranscriptLog(std::function<void(const wxString&)> record) : m_record(std::move(record)) {}

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo& info) override;
    void DoLogTextAtLevel(wxLogLevel level, const wxString& text) override;

private:
    std::function<void(const wxString&)> m_record;
};

// The resident memory of the process in kB; -1 when it cannot be read.
long ResidentKilobytes();
// The highest resident memory the process has had so far in kB; -1 when it cannot be read.
long PeakResidentKilobytes();
