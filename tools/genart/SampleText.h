#pragma once

#include "ClipData.h"
#include "ShapeGrid.h"

// The glyphs of a text element of a mask sheet, laid out in the clip's rectangle (screen coordinates):
// the sample words its element names (soft-key labels, titles, list entries, a clock, an operator name,
// day numbers), sized and spaced after the text clips around it on the same screen. A clip one line high
// is filled by its line when `fill` (else the line is as high as the screen's lines).
ShapeGrid DrawSampleText(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix, bool fill);

// The words of an element name ("popup_title_text" -> popup, title, text).
std::vector<std::string> ElementWords(const std::string& element);
bool HasWord(const std::vector<std::string>& words, const std::string& word);
// A word without the digits that mark a second placement ("text2" -> "text").
std::string WordStem(const std::string& word);
bool HasStem(const std::vector<std::string>& words, const std::string& stem);
// Whether the words name glyphs ("text", "text2"; "tab_text_background" is the area behind them).
bool HasTextWord(const std::vector<std::string>& words);
