#pragma once

#include <string>

// More words for the texts of a sheet whose clips are the bounding boxes of their pictures: a text there
// fills its clip, so each kind of text offers words of many lengths, one of which fills any width
// without spreading its letters far apart. "|"-separated, to follow a text's own alternatives.
std::string FillWords(const std::string& kind);
