#include "DriverScript.h"

#include <wx/textfile.h>
#include <wx/window.h>

#include <cstdlib>
#include <fstream>
#include <string>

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
        step.argument = line.AfterFirst(' ').Trim(false);
        steps.push_back(step);
    }
    return steps;
}

void CTranscriptLog::DoLogTextAtLevel(wxLogLevel level, const wxString& text)
{
    if (level <= wxLOG_Message)
        m_record(wxString::Format(wxS("log %d %s"), static_cast<int>(level), text));
}

long ResidentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
    {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    }
    return -1;
}
