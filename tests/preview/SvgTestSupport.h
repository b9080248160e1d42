#pragma once

#include <wx/image.h>

#include <string>
#include <vector>

// An SVG document with the SVG and XLink namespaces: <svg ATTRIBUTES>BODY</svg>.
std::string SvgDocument(const std::string& body, const std::string& attributes = "viewBox=\"0 0 10 10\"");
// The bytes gzip-compressed, as a ".svgz" file holds them.
std::string Gzip(const std::string& bytes);
// "data:image/png;base64,..." of the image.
std::string PngDataHref(const wxImage& image);
// "data:<media type>;base64,..." of the bytes.
std::string DataHref(const std::string& mediaType, const std::string& bytes);
std::string DataHref(const std::string& mediaType, const std::vector<unsigned char>& bytes);
// A document of 10 x 10 that shows the picture of the reference over its whole area.
std::string Showing(const std::string& href);
// fan uses of the level below on each of levels levels, a small square at the bottom: fan^levels squares.
std::string NestedUses(int fan, int levels);
// Pictures whose drawing costs librsvg far more than their parts tell:
// lines long lines of length units, dashed every dash units;
std::string DashedLines(int lines, int length, const std::string& dash);
// a one-bit PNG of side x side pixels in a definition, drawn at drawn x drawn by uses uses;
std::string PictureUses(int uses, int side, int drawn);
// an SVG picture of side x side in a definition, drawn by uses uses;
std::string DrawingUses(int uses, int side);
// a linear gradient of stops stops filling rects rectangles.
std::string GradientStops(int stops, int rects);
// The alpha of pixel (x, y); 255 for an image without an alpha channel.
int AlphaAt(const wxImage& image, int x, int y);
