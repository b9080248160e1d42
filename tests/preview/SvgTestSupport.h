#pragma once

#include <wx/image.h>

#include <string>

// An SVG document with the SVG and XLink namespaces: <svg ATTRIBUTES>BODY</svg>.
std::string SvgDocument(const std::string& body, const std::string& attributes = "viewBox=\"0 0 10 10\"");
// The bytes gzip-compressed, as a ".svgz" file holds them.
std::string Gzip(const std::string& bytes);
// "data:image/png;base64,..." of the image.
std::string PngDataHref(const wxImage& image);
// The alpha of pixel (x, y); 255 for an image without an alpha channel.
int AlphaAt(const wxImage& image, int x, int y);
