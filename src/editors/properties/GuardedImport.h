#pragma once

#include <wx/string.h>

#include <functional>

class CMemoryFile;

// Runs an import of the theme's import layer for a property panel. A failure that the import layer lets
// through (an exception of the program's own, a player that cannot start, exhausted memory, any other
// error) is shown to the user and ends the import with null, so that a bad file never ends the program
// and the caller can release what it paused. source names what was imported; empty when unknown.
CMemoryFile* GuardedImport(const wxString& source, const std::function<CMemoryFile*()>& import);
