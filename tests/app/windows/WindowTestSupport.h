#pragma once

#include "support/DialogRunning.h"
#include "support/ScopedConfig.h"

#include <wx/window.h>

#include <string>

// Registers the pictures the shell's windows load by name (splash, skins, About box), once per process.
void RegisterShellResources();

// A button press as the button reports it to its window.
void Click(wxWindow* window, int id);
// Waits until the toolkit has mapped and painted the window just shown.
void LetTheToolkitRun(wxWindow* window);
