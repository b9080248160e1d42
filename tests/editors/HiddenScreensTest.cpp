// Which editor screens the advanced editor leaves out: those named exactly after a hidden feature.
#include "editors/AdvancedEditor.h"

#include <gtest/gtest.h>

// The table shows 678 standing for "Media" and 89 for "Desktop Icons". A different case, a
// trailing blank or only the start of a name does not hide a screen, nor does an empty list.
TEST(HiddenScreensTest, AScreenIsHiddenOnlyWhenItsNameIsExactlyAHiddenFeaturesText)
{
    ArrayTextId mediaAndIcons;
    mediaAndIcons.Add(678);
    mediaAndIcons.Add(89);
    ArrayTextId iconsOnly;
    iconsOnly.Add(89);
    const struct
    {
        const char* name;
        // A reference is enough even for the temporary empty list: brace initialisation keeps it
        // alive as long as the table.
        const ArrayTextId& hidden;
        bool expected;
    } cases[] = {
        {"Media", mediaAndIcons, true},     {"Desktop Icons", mediaAndIcons, true},
        {"media", mediaAndIcons, false},    {"Media ", mediaAndIcons, false},
        {"Desktop", mediaAndIcons, false},  {"Media", iconsOnly, false},
        {"Desktop Icons", iconsOnly, true}, {"Media", ArrayTextId(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CAdvancedEditor::IsHidden(wxString::FromUTF8(c.name), c.hidden), c.expected) << c.name;
}
