#pragma once

#include <wx/string.h>

class wxWindow;

// The skins the packaging windows draw with and the default S60 images, registered once per process.
void RegisterPackagingSkins();
// A button press as the button reports it to its window.
void Press(wxWindow* window, int id);
// Writes what the screen shows of the window as <name>.png in the suite's build folder.
bool SaveWindowShot(wxWindow* window, const wxString& name);
