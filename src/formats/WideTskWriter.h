#pragma once

#include "formats/TskWriter.h"

#include <wx/colour.h>

class CTheme;

// The provisioning document of a Windows Mobile model with an 800x480 screen: an installation section with
// version and build-number limits and the counts of what it installs, and the extraction of two wallpaper
// bitmaps. It can write the theme's colours as parms too. No phone model uses it yet.
class CWideTskWriter : public CTskWriter
{
public:
    // Writes the whole document, root included.
    void Create(const CTheme& theme);
    // A parm of the colour as red << 24 | green << 16 | blue << 8, unsigned decimal, datatype "integer";
    // the name is cut to 99 characters.
    void AddColor(const wxString& name, const wxColour& colour);
    // The colours of the theme whose tag begins with "Color", and the others, in flat order: colours,
    // both halves of colour pairs, and colour copies with the colour they copy.
    void AddNamedColors(const CTheme& theme);
    void AddSystemColors(const CTheme& theme);

private:
    void AddColors(const CTheme& theme, bool named);
};
