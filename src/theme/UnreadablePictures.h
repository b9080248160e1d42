#pragma once

#include <wx/string.h>

class CTheme;

// The still pictures of a theme just read that do not decode, so that the user learns of them once, as the
// theme opens, instead of finding an empty place in the previews. The pictures themselves stay in the theme.
namespace UnreadablePictures
{
// The message that names every still picture (PNG, JPEG, GIF, BMP, TIFF) of the theme's files that does not
// decode, each once with why, for the theme file of that name; empty when every picture decodes.
wxString Describe(const CTheme& theme, const wxString& fileName);
} // namespace UnreadablePictures
