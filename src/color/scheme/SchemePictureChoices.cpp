/*
 * Builds the picture list once, in the constructor, by looking up three tags in the theme and
 * giving a list entry only to those that are found. Two arrays indexed by choice hold the results,
 * the image property and the list entry, with -1 for a choice that has none. The lookups then
 * search or index these arrays, so they describe the theme as it was at construction.
 */
#include "color/scheme/SchemePictureChoices.h"

#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "theme/Theme.h"

namespace
{
constexpr unsigned int PORTRAIT_LANDSCAPE_PICTURES = 0x8000;
constexpr unsigned int SCREEN_LAYER_PICTURES = 0x10000; // the pictures are the screen background layers

// The first image property whose tag is the tag (exactly); -1 when there is none.
int FindImageProperty(const CTheme& theme, const wxString& tag)
{
    for (int i = 0; i < theme.GetMaxProperty(); ++i)
        if (theme.GetPropertyType(i) == CTheme::TYPE_IMAGE && theme.GetImageTag(i) == tag)
            return i;
    return -1;
}
} // namespace

CSchemePictureChoices::CSchemePictureChoices(const CTheme& theme)
{
    m_properties.fill(-1);
    m_entries.fill(-1);
    m_labels.Add(GetTextString(TextId::DEFAULT_PICTURE));
    m_entries[0] = 0;
    const std::array<wxString, 3> tags = GetTags(theme.GetFlags());
    const std::array<unsigned long, 3> labels = GetLabelIds(theme.GetFlags());
    for (int k = 1; k < CHOICES; ++k)
    {
        const int property = FindImageProperty(theme, tags[k - 1]);
        if (property < 0)
            continue;
        m_properties[k] = property;
        // The label count before adding is the new entry's number: with only the first and third
        // tags present, choices 0 to 3 get entries 0, 1, -1 and 2.
        m_entries[k] = static_cast<int>(m_labels.size());
        m_labels.Add(GetTextString(labels[k - 1]));
    }
}

int CSchemePictureChoices::GetChoice(int entry) const
{
    // Without the test for a negative entry, -1 would match the first choice that is not shown.
    for (int k = 0; k < CHOICES; ++k)
        if (entry >= 0 && m_entries[k] == entry)
            return k;
    return -1;
}

int CSchemePictureChoices::GetEntry(int choice) const
{
    return choice >= 0 && choice < CHOICES ? m_entries[choice] : -1;
}

int CSchemePictureChoices::GetProperty(int choice) const
{
    return choice >= 0 && choice < CHOICES ? m_properties[choice] : -1;
}

int CSchemePictureChoices::GetChoiceOf(int property) const
{
    for (int k = 1; k < CHOICES; ++k)
        if (property >= 0 && m_properties[k] == property)
            return k;
    return 0;
}

std::array<wxString, 3> CSchemePictureChoices::GetTags(unsigned int flags)
{
    if (flags & SCREEN_LAYER_PICTURES)
        return {"qsn_bg_screen", "qsn_bg_screen_idle", "Background_image"};
    return {"Background_image", "Standby_image", "Desktop_image"};
}

std::array<unsigned long, 3> CSchemePictureChoices::GetLabelIds(unsigned int flags)
{
    // Tested first, so this flag decides the labels when both flags are set.
    if (flags & PORTRAIT_LANDSCAPE_PICTURES)
        return {921, 922, 920};
    if (flags & SCREEN_LAYER_PICTURES)
        return {1072, 1073, 920};
    return {919, 918, 920};
}
