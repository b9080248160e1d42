/*
 * Finds the program's data folder on the first call and hands the same string to every later
 * caller.
 */
#include "foundation/DataFolder.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

const wxString& GetDataFolder()
{
    static const wxString folder = []
    {
        wxString path;
        if (!wxGetEnv(wxS("VELLUMO_DATA_DIR"), &path) || path.empty())
        {
            wxFileName data =
                wxFileName::DirName(wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath());
            // Dropping the executable's own folder turns /opt/x/bin into /opt/x, which then
            // becomes /opt/x/share/vellumo.
            data.RemoveLastDir();
            data.AppendDir(wxS("share"));
            data.AppendDir(wxS("vellumo"));
            path = data.GetPath();
        }
        return wxFileName::DirName(path).GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR);
    }();
    return folder;
}
