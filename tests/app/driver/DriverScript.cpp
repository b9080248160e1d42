#include "DriverScript.h"

#include <wx/textfile.h>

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
