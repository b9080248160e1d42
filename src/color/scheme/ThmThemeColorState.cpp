/*
 * Looks a saved colour up without adding an entry for a missing key.
 */
#include "color/scheme/ThmThemeColorState.h"

wxColour ThmThemeColorState::GetColor(const wxString& key) const
{
    const auto found = m_colors.find(key);
    return found != m_colors.end() ? found->second : wxColour();
}
