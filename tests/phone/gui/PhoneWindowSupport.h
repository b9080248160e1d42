#pragma once

#include "support/DialogRunning.h"

class CProgressFrame;

// Registers the pictures the phone link's windows load by name (dialog skins, wizard pictures, list
// icons), once per process.
void RegisterPhoneResources();

// A host whose dialogs run as CDialogRunningHost runs them and whose progress windows are the program's
// own, on the screen.
class CProgressWindowHost : public CDialogRunningHost
{
public:
    std::unique_ptr<CProgressTracker> OpenProgress(const wxString& message, int total) override;
};

// The progress window on the screen; null when none shows.
CProgressFrame* ShownProgressWindow();
