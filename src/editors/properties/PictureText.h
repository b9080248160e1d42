#pragma once

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/string.h>

class wxWindow;

// The placeholder pictures of the image and skin patch panels: a text on a plain rectangle.
namespace PictureText
{
// A white bitmap of size, grown to fit the text where it is larger, with a rectangle of exactly size in
// the background colour and the text in the foreground colour, both centred. The text is measured and
// drawn in the named font at the pixel size, as window shows it. The last few made are kept and given again
// for the same text, size, colours and font: the caller must not draw on it.
wxBitmap CreateBitmapWithText(const wxWindow& window, const wxString& text, const wxSize& size,
                              const wxColour& foreground, const wxColour& background,
                              const wxString& fontName, int fontSize);
} // namespace PictureText
