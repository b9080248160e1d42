#pragma once

#include <wx/string.h>

// The program's read-only data folder, with a "/" at the end: VELLUMO_DATA_DIR when it is set, else
// share/vellumo beside the folder of the executable. Found once.
const wxString& GetDataFolder();
