#pragma once

#include "color/scheme/ColorMood.h"
#include "color/scheme/HSVHistogram.h"

#include <memory>
#include <vector>

// The one list of colour moods, in the order the colour-scheme tab shows them (colourful, bright, muted,
// deep, dark, custom), and the one histogram that they share. Both live until the process ends.
class CColorMoodManager
{
public:
    using ColorMoodList = std::vector<std::unique_ptr<CColorMood>>;

    // The manager, created on first use.
    static CColorMoodManager* Instance();

    static const ColorMoodList& List();
    // The first mood of the list, "Colorful".
    static CColorMood* GetDefaultMood();

    // The histogram that the moods read; the colour-scheme tab hands it the picture.
    HSVHistogram* GetHistogram() const { return m_pHistogram.get(); }

private:
    CColorMoodManager();

    std::unique_ptr<HSVHistogram> m_pHistogram;
    ColorMoodList m_colorMoodList;
};
