#pragma once

#include <wx/string.h>

class CTheme;

// The still pictures of a theme just read that do not decode, so that the user learns of them once, as the
// theme opens, instead of finding an empty place in the previews. The pictures themselves stay in the theme.
namespace UnreadablePictures
{
// The message that names every still picture of the theme's files as read (CThemeFile::GetPicturesAsRead)
// that does not show whole, each once with why, for the theme file of that name: a PNG, JPEG, GIF, BMP or
// TIFF picture that does not decode or is damaged, and a file of a kind the program does not read (an MNG
// picture, bytes of no picture). Empty when every picture decodes whole. SVG and Flash content is left to
// their players, which report their own refusals.
wxString Describe(const CTheme& theme, const wxString& fileName);
} // namespace UnreadablePictures
