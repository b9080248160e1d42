/*
 * Switches the toolkit to the XDG layout and gives the configuration file's path, first making its
 * folder if missing.
 */
#include "app/AppPaths.h"

#include "foundation/UserConfigFile.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>

void AppPaths::UseXdgLayout()
{
    wxStandardPaths::Get().SetFileLayout(wxStandardPaths::FileLayout_XDG);
}

wxString AppPaths::ConfigFile()
{
    const wxFileName file(UserConfigFile());
    if (!file.DirExists())
        file.Mkdir(0700, wxPATH_MKDIR_FULL);
    return file.GetFullPath();
}
