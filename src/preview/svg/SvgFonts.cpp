/*
 * Holds a small SVG document that maps the styles of one font family to local faces, and hands it
 * out gzip-compressed. Compress packs the text in memory when SvgFonts is first called, and later
 * calls return the same bytes. The vector is a function-local static, so a caller may point into
 * it instead of copying it.
 */
#include "preview/svg/SvgFonts.h"

#include <wx/mstream.h>
#include <wx/zstream.h>

namespace
{
// Each face of the family names the local face that draws it.
const char FONT_DOCUMENT[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" version="1.1">
  <defs>
    <font id="Vera" horiz-adv-x="1303">
      <font-face font-family="Vera" font-weight="normal" font-style="normal" units-per-em="2570">
        <font-face-src><font-face-name name="DejaVu Sans"/></font-face-src>
      </font-face>
      <missing-glyph horiz-adv-x="1303"/>
    </font>
    <font id="VeraBold" horiz-adv-x="1434">
      <font-face font-family="Vera" font-weight="bold,600,700,800,900" font-style="normal" units-per-em="2700">
        <font-face-src><font-face-name name="DejaVu Sans Bold"/></font-face-src>
      </font-face>
      <missing-glyph horiz-adv-x="1434"/>
    </font>
    <font id="VeraItalic" horiz-adv-x="1303">
      <font-face font-family="Vera" font-weight="normal" font-style="italic" units-per-em="2570">
        <font-face-src><font-face-name name="DejaVu Sans Oblique"/></font-face-src>
      </font-face>
      <missing-glyph horiz-adv-x="1303"/>
    </font>
    <font id="VeraBoldItalic" horiz-adv-x="1434">
      <font-face font-family="Vera" font-weight="bold,600,700,800,900" font-style="italic" units-per-em="2700">
        <font-face-src><font-face-name name="DejaVu Sans Bold Oblique"/></font-face-src>
      </font-face>
      <missing-glyph horiz-adv-x="1434"/>
    </font>
  </defs>
</svg>
)";

std::vector<unsigned char> Compress(const char* text, size_t length)
{
    wxMemoryOutputStream bytes;
    {
        // The inner block ends the compressor before the bytes are counted: its destructor writes
        // what it still buffers and the gzip trailer, without which the data would be cut short.
        wxZlibOutputStream gzip(bytes, wxZ_BEST_COMPRESSION, wxZLIB_GZIP);
        gzip.Write(text, length);
    }
    std::vector<unsigned char> data(bytes.GetSize());
    bytes.CopyTo(data.data(), data.size());
    return data;
}
} // namespace

const char* const SvgFonts_Ext = ".svgz";

const std::vector<unsigned char>& SvgFonts()
{
    // Documents load on several threads, and the language lets one of them make the data while the
    // others wait. The - 1 leaves out the zero that ends the literal.
    static const std::vector<unsigned char> data = Compress(FONT_DOCUMENT, sizeof FONT_DOCUMENT - 1);
    return data;
}
