#pragma once

#include "color/scheme/ThemeColorizer.h"
#include "color/scheme/UtzThemeColorState.h"

#include <memory>

class CTheme;

// The colorizer of smartphone themes: each scheme colour is written into the colour schemes, skin
// patches, wallpapers and skin texts whose tag is in its group, with a partner scheme colour as the text,
// shadow or outline colour. Patches and wallpapers show the colour as their plain colour until the colouring
// is made permanent, which turns it into images. Nothing is announced: the caller announces and redraws.
// The indexed colouring is left to a subclass.
class UtzThemeColorizer : public ThemeColorizer
{
public:
    explicit UtzThemeColorizer(CTheme* theme);
    ~UtzThemeColorizer() override;

    void SaveThemeColors() override;
    void ResetThemeColors() override;
    // Gives every reached patch and wallpaper that shows its plain colour an image of that colour, then
    // its saved flag and plain colour back.
    void ApplyChangesPermanent() override;
    // Applies every item of the list. Takes the theme's lock, as every operation here does.
    virtual void ColorizeTheme(const SmallColorItemArray& colors);
    using ThemeColorizer::ColorizeTheme;

    // Gives the property, when it has no image and shows its plain colour, an image of its required size
    // filled with that colour, imported into the theme under the name.
    void CreateColorImage(int index, const wxString& name);

    // The colour of the partner item of the item at position: the text colour of a colour scheme, the
    // shadow and outline colours of a skin text. Unset when the item has no such partner in the list.
    wxColour GetTextColorScheme(const SmallColorItemArray& colors, int position) const;
    wxColour GetShadowColor(const SmallColorItemArray& colors, int position) const;
    wxColour GetOutlineColor(const SmallColorItemArray& colors, int position) const;

    // The groups "Color1" to "Color6", then a closing entry named END_OF_ARRAY() with no list.
    static const PropertyGroup properties_color[];
    static const wxString properties_color1[];
    static const wxString properties_color2[];
    static const wxString properties_color3[];
    static const wxString properties_color4[];
    static const wxString properties_color5[];
    static const wxString properties_color6[];

    // The group of the scheme colour's name (compared exactly), or null.
    static const PropertyGroup* FindGroup(const wxString& name);

protected:
    CTheme* m_pTheme;
    std::unique_ptr<UtzThemeColorState> m_pState;

private:
    // Calls visit(property, kind) for each colour scheme, patch, skin text or wallpaper that the tag
    // reaches, in property order.
    template <class Visit> void ForEachReached(const wxString& tag, Visit visit) const;
    // Calls visit(tag, property, kind) for every tag of every group.
    template <class Visit> void ForEachGroupTag(Visit visit) const;
    void Colorize(const SmallColorItemArray& colors, int position);
    void MakeColorImage(int index, const wxString& name);
    // The colour of the first item named partner, scanning from the start; unset when there is none.
    static wxColour PartnerColor(const SmallColorItemArray& colors, const wxString& partner);
};
