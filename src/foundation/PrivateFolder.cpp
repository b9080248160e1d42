/*
 * Creates folders with mode 0700, tightens existing ones, and builds the temporary folder's path
 * under the home directory.
 */
#include "foundation/PrivateFolder.h"

#include "foundation/Constants.h"

#include <wx/filename.h>
#include <wx/utils.h>

#include <sys/stat.h>

bool MakePrivateFolder(const wxString& folder)
{
    if (!wxFileName::DirExists(folder) && !wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL))
        return false;
    struct stat info;
    const wxScopedCharBuffer path = folder.fn_str();
    // Masks the group and other bits: 0755 leaves 055, so chmod runs; 0700 leaves 0.
    if (::stat(path, &info) == 0 && (info.st_mode & 077) != 0)
        ::chmod(path, 0700);
    return true;
}

wxString ProgramTempFolder()
{
    return wxFileName(wxGetHomeDir(), wxString()).GetPath(wxPATH_GET_SEPARATOR) + STR_TMPDIR;
}
