#pragma once

#include <wx/string.h>

// Makes the folder (and the folders above it) when missing and takes every right but the owner's away from
// it, also from a folder that was there already. False when the folder is not there afterwards.
bool MakePrivateFolder(const wxString& folder);

// "~/.vellumo", the program's private temporary folder.
wxString ProgramTempFolder();
