#pragma once

#include "color/ColourText.h"
#include "support/ColorGuiFixture.h"

// Colours in failure messages as "(red, green, blue)".
inline void PrintTo(const wxColour& colour, std::ostream* out)
{
    *out << Text(colour);
}

// The colour windows' fixture with the program's real skin images and a frame large enough for the
// colour-scheme tab.
class SchemeGuiTest : public ColorGuiTest
{
protected:
    void SetUp() override;
};

// Draws window off screen through its DoPaint, as a composing parent does.
template <typename Window> wxImage OffScreen(Window* window)
{
    return Render(window->GetSize(), [window](wxMemoryDC& dc) { window->DoPaint(dc, wxPoint(0, 0)); });
}
