#pragma once

#include "color/ColorUtil.h"
#include "color/Observable.h"

#include <vector>

// The user's palette of saved colours: a fixed number of slots, white at first, kept in memory for
// the run of the application. Every change notifies the palette's views.
class SavedColorsData : public Observable
{
public:
    // The number of saved colours the program keeps.
    static constexpr int PROGRAM_COLOR_COUNT = 54;

    // count white slots; none for a count of 0 or less.
    explicit SavedColorsData(int count);

    // The program's palette, which every picker shows: the one the program installed, else (before it
    // exists, or without a program) a palette of the colour windows' own.
    static SavedColorsData& Program();
    // Installs the program's palette (not owned; it must stay until replaced); null takes it back.
    static void InstallProgramPalette(SavedColorsData* palette);

    unsigned int GetNbrColors() const { return static_cast<unsigned int>(m_colors.size()); }
    // The colour of a slot; index must be below GetNbrColors().
    ColorUtil::Hsb GetColor(unsigned int index) const;
    // Replaces a slot's colour and notifies the observers, also when the colour is unchanged.
    void SetColor(unsigned int index, ColorUtil::Hsb colour);

private:
    std::vector<ColorUtil::Hsb> m_colors;
};
