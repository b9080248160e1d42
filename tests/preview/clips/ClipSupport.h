#pragma once

#include <vector>

#include <wx/image.h>

#include "ClipData.h"

// The program's clip tables as their data files hold them, read once.
const std::vector<ClipSheet>& ProgramSheets();
const ClipSheet& ProgramSheet(const std::string& name);
// The row of that clip name in any of the program's tables; throws when there is none.
const ClipRow& ProgramRow(const std::string& name);

// Registers the embedded sprite sheets and all clip tables, once per test program.
void RegisterSheetsAndClips();
// The embedded sheet of that name, decoded.
wxImage SheetImage(const std::string& name);
