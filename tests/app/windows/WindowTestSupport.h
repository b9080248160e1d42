#pragma once

#include "support/DialogRunning.h"
#include "support/ScopedConfig.h"

#include <wx/window.h>

#include <string>

// Registers the pictures the shell's windows load by name (splash, skins, About box), once per process.
void RegisterShellResources();

// A button press as the button reports it to its window.
void Click(wxWindow* window, int id);
// Lets the toolkit map and paint what was shown.
void LetTheToolkitRun();
