#pragma once

#include <wx/string.h>

// The function named symbol of the program's module name (a loadable library next to the program, such as
// "vellumo_webview"), opened on the first call for it with every symbol bound at once; the module then stays
// loaded while the program runs. Null when the module is missing, cannot be opened, or lacks the function:
// the caller says so in place of what the module would have done. Main thread only.
void* ProgramModuleFunction(const wxString& name, const char* symbol);
