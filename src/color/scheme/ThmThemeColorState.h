#pragma once

#include <wx/colour.h>
#include <wx/string.h>

#include <unordered_map>

// The values a theme colorizer saved, by key (compared exactly).
class ThmThemeColorState
{
public:
    using PropertyColorHashMap = std::unordered_map<wxString, wxColour>;

    void SetColor(const wxString& key, const wxColour& colour) { m_colors[key] = colour; }
    // The colour stored under the key; an unset colour for a key never stored.
    wxColour GetColor(const wxString& key) const;

private:
    PropertyColorHashMap m_colors;
};
