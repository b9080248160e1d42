/*
 * Joins the toolkit's user configuration folder, a subfolder and the file name.
 */
#include "foundation/UserConfigFile.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>

wxString UserConfigFile()
{
    wxFileName file(wxStandardPaths::Get().GetUserConfigDir(), wxS("vellumo.conf"));
    file.AppendDir(wxS("vellumo"));
    return file.GetFullPath();
}
