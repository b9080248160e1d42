#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <array>

class CTheme;

// The pictures that the colour-scheme tab offers to draw a scheme from: choice 0 the default picture,
// choices 1 to 3 the theme's images of three tags chosen by the model's flags. The list shows a choice
// only when the theme has its image, so a missing earlier tag moves later labels up the list: list entries
// and choices are mapped both ways here, never taken one for the other.
class CSchemePictureChoices
{
public:
    static constexpr int CHOICES = 4;

    explicit CSchemePictureChoices(const CTheme& theme);

    // The labels of the list in order: "Use Default image", then the label of each choice the theme has.
    const wxArrayString& GetLabels() const { return m_labels; }
    // The choice (0 to 3) that list entry shows; -1 for an entry outside the list.
    int GetChoice(int entry) const;
    // The list entry of the choice; -1 when the list does not show it.
    int GetEntry(int choice) const;
    // The image property of the choice; -1 for choice 0 and for a choice the theme has no image of.
    int GetProperty(int choice) const;
    // The choice (1 to 3) whose image property is property; 0, the default picture, for any other.
    int GetChoiceOf(int property) const;

    // The image tags of choices 1 to 3 for the model's flags.
    static std::array<wxString, 3> GetTags(unsigned int flags);
    // The text ids of the labels of choices 1 to 3 for the model's flags.
    static std::array<unsigned long, 3> GetLabelIds(unsigned int flags);

private:
    wxArrayString m_labels;
    std::array<int, CHOICES> m_properties;
    std::array<int, CHOICES> m_entries; // by choice
};
