#pragma once

#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <functional>

class wxWindow;

// The one place where the widgets' layout code (wrapping, shortening, fitting labels) measures text.
// Tests replace the measurement to get widths that do not depend on the fonts installed.
namespace TextMeasure
{
// The extent of text in font, as window would measure it (window's own font when font is not ok).
using ExtentFunction =
    std::function<wxSize(const wxWindow* window, const wxString& text, const wxFont& font)>;

// Replaces the measurement; an empty function restores the toolkit's.
void SetExtentFunction(ExtentFunction function);

// The extent of text on one line in font, or in window's font when font is not ok.
wxSize GetTextExtent(const wxWindow* window, const wxString& text, const wxFont& font = wxNullFont);
} // namespace TextMeasure
