#pragma once

#include <string>
#include <vector>

#include <wx/image.h>

#include "Canvas.h"
#include "ClipData.h"

// The decor of a screen whose content no text clip of its family holds, drawn as the phone shows it: the
// two-line entries of the list below a two-row title ("rowtitle_decor") and the card of a calendar event
// ("events_decor", also turned). The shapes go on the canvas first; the entries' words are set into the
// picture afterwards, dark in a light halo, so that they read on the theme colours behind them.
// Answers false for a decor that is none of these.
bool DrawScreenShapes(Canvas& canvas, const ClipRow& row, const std::vector<std::string>& words,
                      const ClipSheet* masks);
void DrawScreenWords(wxImage& picture, const ClipRow& row, const std::vector<std::string>& words,
                     const ClipSheet* masks);

// Sets words into a clip's picture at (x, y) of the screen, `rows` high: glyphs in a halo of the opposite
// lightness. Words that do not fit before `right` lose their last words.
void SetScreenWords(wxImage& picture, const ClipRow& row, std::string text, int x, int y, int rows, bool bold,
                    const wxColour& colour, int right);
