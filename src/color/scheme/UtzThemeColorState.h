#pragma once

#include <wx/colour.h>
#include <wx/string.h>

#include <memory>
#include <unordered_map>

class CImageFile;

// The values a smartphone theme colorizer saved, by key (compared exactly): colours, flags, and image
// files, which the state owns.
class UtzThemeColorState
{
public:
    using PropertyImageHashMap = std::unordered_map<wxString, std::unique_ptr<CImageFile>>;
    using PropertyColorHashMap = std::unordered_map<wxString, wxColour>;
    using PropertyBooleanHashMap = std::unordered_map<wxString, bool>;

    UtzThemeColorState();
    virtual ~UtzThemeColorState();

    // Takes over the file, deleting one stored before under the key.
    void SetImageFile(const wxString& key, CImageFile* file);
    // The file stored under the key, or null.
    CImageFile* GetImageFile(const wxString& key) const;

    void SetColor(const wxString& key, const wxColour& colour) { m_colors[key] = colour; }
    // The colour stored under the key; an unset colour for a key never stored.
    wxColour GetColor(const wxString& key) const;

    void SetBoolean(const wxString& key, bool flag) { m_booleans[key] = flag; }
    // The flag stored under the key; false for a key never stored.
    bool GetBoolean(const wxString& key) const;

private:
    PropertyImageHashMap m_images;
    PropertyColorHashMap m_colors;
    PropertyBooleanHashMap m_booleans;
};
