#include "app/AppPaths.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>

void AppPaths::UseXdgLayout()
{
    wxStandardPaths::Get().SetFileLayout(wxStandardPaths::FileLayout_XDG);
}

wxString AppPaths::ConfigFile()
{
    wxFileName file(wxStandardPaths::Get().GetUserConfigDir(), wxS("vellumo.conf"));
    file.AppendDir(wxS("vellumo"));
    if (!file.DirExists())
        file.Mkdir(0700, wxPATH_MKDIR_FULL);
    return file.GetFullPath();
}
