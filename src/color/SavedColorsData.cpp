/*
 * Stores the colour slots and picks the palette that Program returns, the installed one or a
 * fallback.
 */
#include "color/SavedColorsData.h"

#include <wx/debug.h>

namespace
{
const ColorUtil::Hsb WHITE(0, 0, 100);
}

namespace
{
SavedColorsData*& InstalledPalette()
{
    static SavedColorsData* palette = nullptr;
    return palette;
}
} // namespace

SavedColorsData& SavedColorsData::Program()
{
    // Created on the first call and kept while another palette is installed, so its colours and
    // observers are still there afterwards.
    static SavedColorsData standAlone(PROGRAM_COLOR_COUNT);
    SavedColorsData* installed = InstalledPalette();
    return installed ? *installed : standAlone;
}

void SavedColorsData::InstallProgramPalette(SavedColorsData* palette)
{
    InstalledPalette() = palette;
}

SavedColorsData::SavedColorsData(int count) : m_colors(count > 0 ? count : 0, WHITE)
{
}

ColorUtil::Hsb SavedColorsData::GetColor(unsigned int index) const
{
    wxCHECK_MSG(index < m_colors.size(), WHITE, "saved colour index out of range");
    return m_colors[index];
}

void SavedColorsData::SetColor(unsigned int index, ColorUtil::Hsb colour)
{
    // A bad index raises a debug assertion, changes nothing and notifies nobody.
    wxCHECK_RET(index < m_colors.size(), "saved colour index out of range");
    m_colors[index] = colour;
    NotifyObservers();
}
