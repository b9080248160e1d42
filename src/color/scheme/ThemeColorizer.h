#pragma once

#include <wx/colour.h>
#include <wx/string.h>

#include <vector>

// One named scheme colour on its way to the theme: "Color1" to "Color6".
struct SmallColorItem
{
    SmallColorItem(const wxString& name, const wxColour& color) : m_name(name), m_color(color) {}

    wxString m_name;
    wxColour m_color;
};

using SmallColorItemArray = std::vector<SmallColorItem>;

// Recolours a whole theme from the six colours of a colour scheme; each scheme colour owns a group of the
// theme's properties. The colours can be saved first and reset afterwards.
class ThemeColorizer
{
public:
    virtual ~ThemeColorizer() = default;

    // Applies the item at index of colors, or every item in list order when index is -1.
    virtual void ColorizeTheme(const SmallColorItemArray& colors, int index) = 0;
    // Remembers the current values of every property that the scheme colours reach.
    virtual void SaveThemeColors() = 0;
    // Writes the remembered values back.
    virtual void ResetThemeColors() = 0;
    // Makes a provisional colouring part of the theme; nothing to do where colouring writes the values.
    virtual void ApplyChangesPermanent() {}
};
