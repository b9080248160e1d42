#pragma once

#include <string>
#include <vector>

#include <wx/image.h>

#include "ClipData.h"

// The program's clip tables as their data files hold them, read once.
const std::vector<ClipSheet>& ProgramSheets();
// The sheet of that name; throws when there is none.
const ClipSheet& ProgramSheet(const std::string& name);
// The row of that clip name in any of the program's tables; throws when there is none.
const ClipRow& ProgramRow(const std::string& name);

// Registers the embedded sprite sheets and all clip tables, once per program.
void RegisterSheetsAndClips();
// The embedded sheet of that name, decoded.
wxImage SheetImage(const std::string& name);

// The database's wide texts as ASCII.
std::string Narrow(const wchar_t* text);

// Illuminations, colourised icons and decor lay pictures of the image sheet; all other items draw through
// shapes of the mask sheet.
bool DrawsImageClip(uint32_t kind);
