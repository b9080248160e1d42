#pragma once

#include <wx/string.h>

// Where the program keeps its files on this desktop: the per-user configuration in the XDG layout, the
// private temporary folder in the home folder.
namespace AppPaths
{
// Makes the toolkit's standard paths follow the XDG layout; call before the first path is asked for.
void UseXdgLayout();
// "~/.config/vellumo/vellumo.conf"; its folder is made (mode 0700) when missing.
wxString ConfigFile();
// "~/.vellumo", the program's temporary folder.
wxString TempFolder();
} // namespace AppPaths
