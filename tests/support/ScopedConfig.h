#pragma once

#include "support/TempDir.h"

#include <wx/confbase.h>
#include <wx/fileconf.h>

#include <string>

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
    // The same in another section.
    void SetIn(const wxString& section, const wxString& key, const wxString& value);
    // The file as written to disk now.
    std::string Text() const;

private:
    TempDir m_folder;
    wxFileConfig* m_pConfig;
    wxConfigBase* m_pPrevious;
};
