#pragma once

#include "support/TempDir.h"

#include <wx/confbase.h>
#include <wx/fileconf.h>
#include <wx/window.h>

#include <string>

// Registers the pictures the shell's windows load by name (splash, skins, About box), once per process.
void RegisterShellResources();

// A configuration file of the test's own, global while it lives.
class ScopedConfig
{
public:
    ScopedConfig();
    ~ScopedConfig();
    ScopedConfig(const ScopedConfig&) = delete;
    ScopedConfig& operator=(const ScopedConfig&) = delete;

    // Writes a line "key=value" into "/Default" before the window under test reads it.
    void Set(const wxString& key, const wxString& value);
    void Set(const wxString& key, long value);
    // The file as written to disk now.
    std::string Text() const;

private:
    TempDir m_folder;
    wxFileConfig* m_pConfig;
    wxConfigBase* m_pPrevious;
};

// A button press as the button reports it to its window.
void Click(wxWindow* window, int id);
// Lets the toolkit map and paint what was shown.
void LetTheToolkitRun();
// Writes what the screen shows of the window as <name>.png in the suite's build folder.
bool SaveScreenshot(wxWindow* window, const wxString& name);
