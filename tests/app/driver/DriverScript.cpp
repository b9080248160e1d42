/*
 * Reads script text into steps, searches window trees and passes the toolkit's log to a callback.
 * Trace records go straight to that callback; the others pass through the base class, which
 * formats them and calls DoLogTextAtLevel.
 */
#include "DriverScript.h"
#include "support/PeakMemory.h"

#include <wx/textfile.h>
#include <wx/window.h>

wxWindow* FindWindowBelow(wxWindow* root, const std::function<bool(wxWindow*)>& test)
{
    if (test(root))
        return root;
    for (wxWindow* child : root->GetChildren())
    {
        if (wxWindow* found = FindWindowBelow(child, test))
            return found;
    }
    return nullptr;
}

std::vector<DriverStep> ReadDriverScript(const wxString& path)
{
    std::vector<DriverStep> steps;
    wxTextFile file;
    if (!file.Open(path))
        return steps;
    for (size_t i = 0; i < file.GetLineCount(); ++i)
    {
        wxString line = file[i];
        line.Trim(true).Trim(false);
        if (line.empty() || line.StartsWith(wxS("#")))
            continue;
        DriverStep step;
        step.command = line.BeforeFirst(' ');
        // A line without a space leaves the argument empty; "shown 0 1" gives "shown" and "0 1".
        step.argument = line.AfterFirst(' ').Trim(false);
        steps.push_back(step);
    }
    return steps;
}

void CTranscriptLog::DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo& info)
{
    // Without the time and mask the toolkit puts before a trace message.
    if (level == wxLOG_Trace)
        m_record(wxS("trace ") + message);
    else
        wxLog::DoLogRecord(level, message, info);
}

void CTranscriptLog::DoLogTextAtLevel(wxLogLevel level, const wxString& text)
{
    // Levels grow as severity falls, so status, info and debug texts are dropped; a warning is
    // recorded as "log 2 ...".
    if (level <= wxLOG_Message)
        m_record(wxString::Format(wxS("log %d %s"), static_cast<int>(level), text));
}

long ResidentKilobytes()
{
    return ProcessStatusKilobytes("VmRSS");
}

long PeakResidentKilobytes()
{
    return ProcessStatusKilobytes("VmHWM");
}
