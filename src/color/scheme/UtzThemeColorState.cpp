/*
 * Keeps colours, flags and image files in three separate maps, so one key can hold a value in
 * each. Lookups use find and add nothing for a missing key. The destructor is defined here because
 * deleting the files needs the complete CImageFile.
 */
#include "color/scheme/UtzThemeColorState.h"

#include "foundation/ImageFile.h"

UtzThemeColorState::UtzThemeColorState() = default;

UtzThemeColorState::~UtzThemeColorState() = default;

void UtzThemeColorState::SetImageFile(const wxString& key, CImageFile* file)
{
    m_images[key].reset(file);
}

CImageFile* UtzThemeColorState::GetImageFile(const wxString& key) const
{
    const auto found = m_images.find(key);
    // The state keeps ownership; the pointer ends when the key gets another file.
    return found != m_images.end() ? found->second.get() : nullptr;
}

wxColour UtzThemeColorState::GetColor(const wxString& key) const
{
    const auto found = m_colors.find(key);
    return found != m_colors.end() ? found->second : wxColour();
}

bool UtzThemeColorState::GetBoolean(const wxString& key) const
{
    const auto found = m_booleans.find(key);
    return found != m_booleans.end() && found->second;
}
