#pragma once

#include <wx/string.h>

#include <map>

// In-memory application settings: texts by key, with typed accessors.
class Settings
{
public:
    bool IsAvailable(const wxString& key) const { return m_values.count(key) != 0; }
    // The text under key; "" when absent.
    wxString Read(const wxString& key) const;
    void Write(const wxString& key, const wxString& value) { m_values[key] = value; }
    // True only when the text under key is exactly "TRUE".
    bool ReadBool(const wxString& key) const { return Read(key) == "TRUE"; }
    void WriteBool(const wxString& key, bool value) { Write(key, value ? "TRUE" : "FALSE"); }

private:
    std::map<wxString, wxString> m_values;
};
