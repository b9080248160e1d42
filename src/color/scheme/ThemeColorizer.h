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
    // A scheme colour's name and its tag list, which ends with END_OF_ARRAY().
    struct PropertyGroup
    {
        PropertyGroup(const wxString& name, const wxString* properties)
            : m_name(name), m_properties(properties)
        {
        }

        wxString m_name;
        const wxString* m_properties;
    };

    virtual ~ThemeColorizer() = default;

    // Applies the item at index of colors, or every item in list order when index is -1.
    virtual void ColorizeTheme(const SmallColorItemArray& colors, int index) = 0;
    // Remembers the current values of every property that the scheme colours reach.
    virtual void SaveThemeColors() = 0;
    // Writes the remembered values back.
    virtual void ResetThemeColors() = 0;
    // Makes a provisional colouring part of the theme; nothing to do where colouring writes the values.
    virtual void ApplyChangesPermanent() {}

    // Ends every tag list and names the closing entry of a group table.
    static const wxString& END_OF_ARRAY()
    {
        static const wxString sentinel(L"END_OF_ARRAY");
        return sentinel;
    }

protected:
    // The group of the name in a table closed by an entry named END_OF_ARRAY(); null when none.
    static const PropertyGroup* FindGroupIn(const PropertyGroup* groups, const wxString& name)
    {
        for (const PropertyGroup* group = groups; group->m_name != END_OF_ARRAY(); ++group)
            if (group->m_name == name)
                return group;
        return nullptr;
    }
};
