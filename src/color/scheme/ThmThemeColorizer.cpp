/*
 * Carries scheme colours into a theme by walking from a group to its tags and from each tag to the
 * properties that bear it. Colouring, saving, resetting and reading back all use this walk; the
 * Reach value found on the way says which colour of the property is meant. SaveThemeColors has to
 * run before ResetThemeColors, which finds its values under the same keys. These two and
 * ColorizeTheme take the theme's lock, while GetThemeColor takes none.
 */
#include "color/scheme/ThmThemeColorizer.h"

#include "theme/Theme.h"
#include "theme/ThemeEventHandler.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace
{
bool IsColorKind(CTheme::types kind)
{
    return kind == CTheme::TYPE_COLOR || kind == CTheme::TYPE_CON_COLOR ||
           kind == CTheme::TYPE_CON_CON_COLOR || kind == CTheme::TYPE_ILLUMINATION_COLOR;
}

bool IsColorPairKind(CTheme::types kind)
{
    return kind == CTheme::TYPE_COLOR_PAIR || kind == CTheme::TYPE_CON_COLOR_PAIR ||
           kind == CTheme::TYPE_CON_CON_COLOR_PAIR;
}

bool IsImageKind(CTheme::types kind)
{
    return kind == CTheme::TYPE_IMAGE || kind == CTheme::TYPE_ACTIVE_WALLPAPER;
}

// Saved values are kept per tag and per place they were read from, so that properties sharing a tag
// each get their own value back.
wxString StateKey(const wxString& tag, int property, int reach)
{
    // The reach keeps the two colours of a pair apart: for tag "x" on property 12, colour A is
    // kept under "x#12#1" and colour B under "x#12#2".
    return wxString::Format("%s#%d#%d", tag, property, reach);
}

// A colour property cannot hold an unset colour: a value never saved resets to black.
wxColour Settable(const wxColour& colour)
{
    return colour.IsOk() ? colour : *wxBLACK;
}
} // namespace

// The theme is only pointed to and is not deleted here, so it has to outlive the colorizer.
ThmThemeColorizer::ThmThemeColorizer(CTheme* theme)
    : m_pTheme(theme), m_pState(std::make_unique<ThmThemeColorState>())
{
}

ThmThemeColorizer::~ThmThemeColorizer() = default;

const ThmThemeColorizer::PropertyGroup* ThmThemeColorizer::FindGroup(const wxString& name)
{
    return FindGroupIn(properties_color, name);
}

template <class Visit> void ThmThemeColorizer::ForEachReached(const wxString& tag, Visit visit) const
{
    for (int i = 0; i < m_pTheme->GetMaxProperty(); ++i)
    {
        const CTheme::types kind = m_pTheme->GetPropertyType(i);
        if (IsColorKind(kind))
        {
            if (m_pTheme->GetColorTag(i) == tag)
                visit(i, REACH_COLOR);
        }
        else if (IsColorPairKind(kind))
        {
            // Two separate tests, so a pair with the tag on both sides is visited twice, once for
            // each colour.
            if (m_pTheme->GetColorTagA(i) == tag)
                visit(i, REACH_COLOR_A);
            if (m_pTheme->GetColorTagB(i) == tag)
                visit(i, REACH_COLOR_B);
        }
        // Image tags are matched ignoring case: theme files spell them either way.
        else if (IsImageKind(kind) && m_pTheme->GetImageTag(i).CmpNoCase(tag) == 0)
        {
            visit(i, REACH_IMAGE);
        }
    }
}

template <class Visit> void ThmThemeColorizer::ForEachGroupTag(Visit visit) const
{
    // This loop stops at the null list of the closing entry, whereas FindGroup stops at its name,
    // so the closing entry needs both. A tag listed in two groups is visited once for each; saving
    // and resetting allow that, as both visits use the same key and value.
    for (const PropertyGroup* group = properties_color; group->m_properties; ++group)
        for (const wxString* tag = group->m_properties; *tag != END_OF_ARRAY(); ++tag)
            ForEachReached(*tag, [&](int property, Reach reach) { visit(*tag, property, reach); });
}

void ThmThemeColorizer::Write(int property, Reach reach, const wxColour& colour) const
{
    switch (reach)
    {
    case REACH_COLOR:
        m_pTheme->SetColor(property, Settable(colour));
        break;
    case REACH_COLOR_A:
        m_pTheme->SetColorA(property, Settable(colour));
        break;
    case REACH_COLOR_B:
        m_pTheme->SetColorB(property, Settable(colour));
        break;
    case REACH_IMAGE:
        // Only records the colour with which the image is recoloured when the theme is written.
        m_pTheme->SetImageColorizationColor(property, colour);
        // Returns instead of breaking, to skip the announcement below the switch.
        return;
    }
    CThemeEventHandler::NotifyPropertyChanged(property, nullptr);
}

void ThmThemeColorizer::ColorizeTheme(const SmallColorItemArray& colors, int index)
{
    // Preview workers read the colours under this lock. A failed lock means this thread holds it
    // already (a change announced during the colouring), so the work goes on.
    wxMutexLocker lock(m_pTheme->GetMutex());
    // Items are applied in list order, so where two groups share a tag the later item's colour is
    // the one that stays. With index 2 only the third item is applied, and it overwrites shared
    // tags whatever its place.
    for (int p = 0; p < static_cast<int>(colors.size()); ++p)
    {
        if (index != -1 && index != p)
            continue;
        const PropertyGroup* group = FindGroup(colors[p].m_name);
        // An unset colour is no colour to apply.
        if (!group || !colors[p].m_color.IsOk())
            continue;
        for (const wxString* tag = group->m_properties; *tag != END_OF_ARRAY(); ++tag)
            ForEachReached(*tag,
                           [&](int property, Reach reach) { Write(property, reach, colors[p].m_color); });
    }
}

wxColour ThmThemeColorizer::GetThemeColor(const wxString& name) const
{
    const PropertyGroup* group = FindGroup(name);
    if (!group)
        return wxColour();
    // The colours met, first met first, with how often each was met: those of colour properties, and apart
    // from them the colours pictures were coloured with.
    using Tally = std::vector<std::pair<wxColour, int>>;
    // Two tallies, so that picture colours can never outvote the colours of real colour
    // properties.
    Tally colours;
    Tally pictures;
    const auto count = [](Tally& met, const wxColour& colour)
    {
        const auto same = std::find_if(met.begin(), met.end(), [&](const auto& entry) { return entry.first == colour; });
        if (same == met.end())
            met.emplace_back(colour, 1);
        else
            ++same->second;
    };
    for (const wxString* tag = group->m_properties; *tag != END_OF_ARRAY(); ++tag)
    {
        // A shared tag would show the later group's colour after a colouring in group order, and
        // so would count for the wrong scheme colour.
        if (IsColoredLater(group, *tag))
            continue;
        ForEachReached(*tag,
                       [&](int property, Reach reach)
                       {
                           // Each reached colour counts once, so a pair with the tag on both sides
                           // adds two. An image colour that is unset is not counted at all.
                           if (reach != REACH_IMAGE)
                               count(colours, reach == REACH_COLOR     ? m_pTheme->GetColor(property)
                                              : reach == REACH_COLOR_A ? m_pTheme->GetColorA(property)
                                                                       : m_pTheme->GetColorB(property));
                           else if (m_pTheme->GetImageColorizationColor(property).IsOk())
                               count(pictures, m_pTheme->GetImageColorizationColor(property));
                       });
    }
    // One colour property is enough to put all picture colours out of the count.
    const Tally& met = colours.empty() ? pictures : colours;
    // max_element returns the first of equal maxima: with blue met 2 times, then red 3 times, then
    // green 3 times, the result is red. An empty tally gives end(), which becomes an unset colour.
    const auto most = std::max_element(met.begin(), met.end(), [](const auto& a, const auto& b)
                                       { return a.second < b.second; });
    return most == met.end() ? wxColour() : most->first;
}

bool ThmThemeColorizer::IsColoredLater(const PropertyGroup* group, const wxString& tag)
{
    // Starting one past the group is within the table because FindGroup never returns the closing
    // entry; for the last group the loop meets the null list at once and the answer is false.
    for (const PropertyGroup* later = group + 1; later->m_properties; ++later)
        for (const wxString* other = later->m_properties; *other != END_OF_ARRAY(); ++other)
            if (*other == tag)
                return true;
    return false;
}

void ThmThemeColorizer::SaveThemeColors()
{
    wxMutexLocker lock(m_pTheme->GetMutex());
    ForEachGroupTag(
        [this](const wxString& tag, int property, Reach reach)
        {
            // The key depends only on tag, property number and reach, so properties must keep
            // their numbers between saving and resetting. Saving again overwrites the earlier
            // values.
            const wxString key = StateKey(tag, property, reach);
            switch (reach)
            {
            case REACH_COLOR:
                m_pState->SetColor(key, m_pTheme->GetColor(property));
                break;
            case REACH_COLOR_A:
                m_pState->SetColor(key, m_pTheme->GetColorA(property));
                break;
            case REACH_COLOR_B:
                m_pState->SetColor(key, m_pTheme->GetColorB(property));
                break;
            case REACH_IMAGE:
                // May be unset; it is stored like that, and Write hands it back unset, so an image
                // without a colorization colour returns to having none.
                m_pState->SetColor(key, m_pTheme->GetImageColorizationColor(property));
                break;
            }
        });
}

void ThmThemeColorizer::ResetThemeColors()
{
    wxMutexLocker lock(m_pTheme->GetMutex());
    // Goes through Write, so restored colours are announced like new ones. Without an earlier
    // save, colours turn black and image colours become unset.
    ForEachGroupTag([this](const wxString& tag, int property, Reach reach)
                    { Write(property, reach, m_pState->GetColor(StateKey(tag, property, reach))); });
}
