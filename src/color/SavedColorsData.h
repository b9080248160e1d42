#pragma once

#include "color/ColorUtil.h"
#include "color/Observable.h"

#include <vector>

// The user's palette of saved colours: a fixed number of slots, white at first, kept in memory for
// the run of the application. Every change notifies the palette's views.
class SavedColorsData : public Observable
{
public:
    // count white slots; none for a count of 0 or less.
    explicit SavedColorsData(int count);

    unsigned int GetNbrColors() const { return static_cast<unsigned int>(m_colors.size()); }
    // The colour of a slot; index must be below GetNbrColors().
    ColorUtil::Hsb GetColor(unsigned int index) const;
    // Replaces a slot's colour and notifies the observers, also when the colour is unchanged.
    void SetColor(unsigned int index, ColorUtil::Hsb colour);

private:
    std::vector<ColorUtil::Hsb> m_colors;
};
