#pragma once

#include <vector>

// The font data every SVG player is given before its document: an SVG font document of the phone's
// sans-serif family "Vera" in its four styles, gzip-compressed, named "fonts" plus SvgFonts_Ext.
const std::vector<unsigned char>& SvgFonts();
extern const char* const SvgFonts_Ext;
