#pragma once

#include <wx/arrstr.h>

#include <string>
#include <vector>

// Names as UTF-8 strings, in order, for comparing with what a test expects.
inline std::vector<std::string> Utf8Names(const wxArrayString& names)
{
    std::vector<std::string> out;
    for (const wxString& name : names)
        out.push_back(name.ToStdString(wxConvUTF8));
    return out;
}
