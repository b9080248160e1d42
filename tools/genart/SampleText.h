#pragma once

#include <string>
#include <vector>

#include "ClipData.h"
#include "ShapeGrid.h"

// The glyphs of a text element of a mask sheet, laid out in the clip's rectangle (screen coordinates):
// the sample words its element names (soft-key labels, titles, list entries, a clock, an operator name,
// day numbers), sized and spaced after the text clips around it on the same screen.
ShapeGrid DrawSampleText(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix);

// One line of sample text as its clip holds it, in screen coordinates.
struct SampleLine
{
    std::string text; // the words drawn
    int left = 0;     // the cell the line stands in
    int top = 0;
    int width = 0;
    int height = 0;
    int rows = 0; // the height the glyphs were drawn at
    int inkLeft = 0;
    int inkWidth = 0;
    bool whole = true; // every letter of the chosen words drawn, inside the cell
    // The line continues below its clip: the title of a screen that a pop-up window covers in part.
    bool covered = false;
};
std::vector<SampleLine> SampleLines(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix);

// The words of an element name ("popup_title_text" -> popup, title, text).
std::vector<std::string> ElementWords(const std::string& element);
bool HasWord(const std::vector<std::string>& words, const std::string& word);
// A word without the digits that mark a second placement ("text2" -> "text").
std::string WordStem(const std::string& word);
bool HasStem(const std::vector<std::string>& words, const std::string& stem);
// Whether the words name glyphs ("text", "text2"; "tab_text_background" is the area behind them).
bool HasTextWord(const std::vector<std::string>& words);
// The glyphs of a sample text: text words that are neither a shadow nor an outline.
bool IsTextElement(const std::vector<std::string>& words);
