#pragma once

// The plan of a sample text of a mask sheet before its glyphs are drawn: its lines, where they stand and
// how they fit. The lists and calendars of the screens are laid out in SampleLayout.cpp.

#include <string>
#include <vector>

#include "ClipData.h"

namespace SamplePlan
{
// Below this many rows no face draws letters: the text becomes a row of dashes.
const int SMALLEST_LINE = 5;

enum class Align
{
    Left,
    Centre,
    Right,
    Ends, // two texts, one at each end
};

// One line of text: its words (a second text only for Align::Ends) and where it stands; a line with a
// width of its own stands in that cell of the clip rather than across the whole clip.
struct TextLine
{
    std::string text;
    std::string second;
    int top = 0;
    int left = 0;
    int width = 0;
};

struct TextBlock
{
    std::vector<TextLine> lines;
    int lineHeight = 0;
    Align align = Align::Left;
    bool bold = true;
    // The widest of a line's alternatives that fits, rather than the first (a clip the text must fill).
    bool widest = false;
    // Smaller letters rather than a cut: a clock.
    bool whole = false;
    // Other words that may stand in before a line is cut ("|"-separated): the other entries of a list.
    std::string spares;
};

// The rows of one line of text on a screen this wide, when nothing around says otherwise.
int DefaultLineHeight(int screenWidth);
bool IsTextElement(const std::vector<std::string>& words);
// The words that name the screen or window a text belongs to: the screen word, and the window word after
// it for the variants of a pop-up ("popup_t", "popup_morelist", the window "popup_popup").
std::string ScreenOf(const std::vector<std::string>& words);

// A list clip of a screen whose entries the list `screen` names: its own line when it is one line high,
// else every line that no single-line or highlighted neighbour covers.
TextBlock ListText(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix,
                   const std::string& screen, bool fill);
// Day numbers centred in the cells of a grid; a cell under a highlighted day is left to it. A clip too
// narrow for two digits holds the one day under it.
TextBlock DayNumbers(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix,
                     const std::string& screen);
} // namespace SamplePlan
