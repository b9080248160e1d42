#pragma once

#include <wx/string.h>

// Where the program keeps its configuration on this desktop: in the XDG layout.
namespace AppPaths
{
// Makes the toolkit's standard paths follow the XDG layout; call before the first path is asked for.
void UseXdgLayout();
// "~/.config/vellumo/vellumo.conf"; its folder is made (mode 0700) when missing.
wxString ConfigFile();
} // namespace AppPaths
