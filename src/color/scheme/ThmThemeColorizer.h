#pragma once

#include "color/scheme/ThemeColorizer.h"
#include "color/scheme/ThmThemeColorState.h"

#include <memory>

class CTheme;

// The colorizer of the themes whose colours are plain colour properties: each scheme colour is written
// into the colours, both colours of colour pairs, and the colorization colours of the images whose tag
// is in its group. Every colour written is announced; image colorization colours are not.
class ThmThemeColorizer : public ThemeColorizer
{
public:
    explicit ThmThemeColorizer(CTheme* theme);
    ~ThmThemeColorizer() override;

    // Takes the theme's lock for the whole colouring.
    void ColorizeTheme(const SmallColorItemArray& colors, int index) override;
    void SaveThemeColors() override;
    void ResetThemeColors() override;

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

    // The colour that the theme holds for the scheme colour of the name: the one most of the colours its
    // group reaches have (the first of them on a tie), leaving out the tags that a later group colours; unset
    // when the group reaches none. The colours images are coloured with count only for a group that reaches
    // no colour: the themes whose files keep their colours in their pictures alone (".cab") give them back,
    // and other theme files keep none.
    wxColour GetThemeColor(const wxString& name) const;

private:
    // What is done with each property that a tag reaches: by its kind, the colour, colour A, colour B or
    // the image colorization colour.
    enum Reach
    {
        REACH_COLOR,
        REACH_COLOR_A,
        REACH_COLOR_B,
        REACH_IMAGE,
    };
    // Calls visit(property, reach) for each property that the tag reaches, in property order.
    template <class Visit> void ForEachReached(const wxString& tag, Visit visit) const;
    // Calls visit(tag, property, reach) for every tag of every group.
    template <class Visit> void ForEachGroupTag(Visit visit) const;
    // Whether a group after the given one lists the tag too, so that its colour is the one the tag ends with.
    static bool IsColoredLater(const PropertyGroup* group, const wxString& tag);
    // Writes the colour into the property as the reach says; announces all but image colours.
    void Write(int property, Reach reach, const wxColour& colour) const;

    CTheme* m_pTheme;
    std::unique_ptr<ThmThemeColorState> m_pState;
};
