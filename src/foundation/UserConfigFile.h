#pragma once

#include <wx/string.h>

// The user's configuration file of the program, "~/.config/vellumo/vellumo.conf" in the XDG layout; its
// folder is not made here.
wxString UserConfigFile();
