#pragma once

#include "support/DialogRunning.h"

// Registers the pictures the phone link's windows load by name (dialog skins, wizard pictures, list
// icons), once per process.
void RegisterPhoneResources();
