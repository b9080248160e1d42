/*
 * Checks how a theme's picture properties become a list of choices, where each one has a label, an
 * entry in the visible list, a fixed choice number and a property index in the theme. The tests
 * build a theme, construct the choices from it and follow the mapping from entry to choice, from
 * choice back to entry, and from choice to property. Choice 0 is the default picture and has no
 * property, so it maps to -1. With all tags present, entry and choice coincide; leaving a tag out
 * makes them differ.
 */
#include "color/scheme/SchemePictureChoices.h"
#include "ColorizerFixtures.h"

#include <gtest/gtest.h>

namespace
{
using T = CTheme;

class SchemePictureChoicesTest : public ColorizerTest
{
};
} // namespace

TEST_F(SchemePictureChoicesTest, TagsAndLabelsFollowTheModelFlags)
{
    // Bit 0x8000 changes the labels of choices 1 and 2. Bit 0x10000 changes the tags looked up and
    // those labels too; with both bits set, the tags follow 0x10000 and the labels follow 0x8000.
    const struct
    {
        unsigned int flags;
        std::vector<const char*> tags;
        std::vector<const char*> labels;
    } cases[] = {
        {0x0,
         {"Background_image", "Standby_image", "Desktop_image"},
         {"Use Default image", "Use image from Navigation", "Use image from Standby",
          "Use image from Desktop"}},
        {0x8000,
         {"Background_image", "Standby_image", "Desktop_image"},
         {"Use Default image", "Use Portrait Background", "Use Landscape Background",
          "Use image from Desktop"}},
        {0x10000,
         {"qsn_bg_screen", "qsn_bg_screen_idle", "Background_image"},
         {"Use Default image", "Use Image from Background", "Use Image from Standby Background",
          "Use image from Desktop"}},
        {0x18000,
         {"qsn_bg_screen", "qsn_bg_screen_idle", "Background_image"},
         {"Use Default image", "Use Portrait Background", "Use Landscape Background",
          "Use image from Desktop"}},
    };
    for (const auto& c : cases)
    {
        // The colour takes property 0, so the images start at 1 and a choice's number is also its
        // property index.
        std::vector<SmallProperty> properties = {{T::TYPE_COLOR, "Background"}};
        for (const char* tag : c.tags)
            properties.push_back({T::TYPE_IMAGE, tag});
        std::unique_ptr<CTheme> theme = SmallTheme(properties, c.flags);
        const CSchemePictureChoices choices(*theme);

        ASSERT_EQ(choices.GetLabels().size(), c.labels.size()) << std::hex << c.flags;
        for (size_t n = 0; n < c.labels.size(); ++n)
            EXPECT_EQ(choices.GetLabels()[n], c.labels[n]) << std::hex << c.flags;
        for (int k = 0; k < CSchemePictureChoices::CHOICES; ++k)
        {
            EXPECT_EQ(choices.GetEntry(k), k);
            EXPECT_EQ(choices.GetChoice(k), k);
            EXPECT_EQ(choices.GetProperty(k), k == 0 ? -1 : k);
        }
    }
}

TEST_F(SchemePictureChoicesTest, AMissingEarlierTagMovesLaterLabelsUpButNotOntoAnotherPicture)
{
    // No "Background_image": the standby picture is entry 1 and the desktop picture entry 2.
    std::unique_ptr<CTheme> theme = SmallTheme({
        {T::TYPE_IMAGE, "Desktop_image"},
        {T::TYPE_COLOR, "Standby_image"}, // not an image
        {T::TYPE_IMAGE, "Standby_image"},
        {T::TYPE_IMAGE, "background_image"},
        {T::TYPE_IMAGE, "Standby_image"},
    });
    const CSchemePictureChoices choices(*theme);

    const std::vector<wxString> expected = {"Use Default image", "Use image from Standby",
                                            "Use image from Desktop"};
    EXPECT_EQ(std::vector<wxString>(choices.GetLabels().begin(), choices.GetLabels().end()), expected);
    // Entry 1 is choice 2, found at property 2: property 1 has the tag but is a colour, and
    // property 4 repeats the tag later. Property 3 differs from the background tag in case and
    // does not count. Entries 3 and -1 lie outside the list and give -1 throughout.
    const struct
    {
        int entry;
        int choice;
        int property;
    } rows[] = {{0, 0, -1}, {1, 2, 2}, {2, 3, 0}, {3, -1, -1}, {-1, -1, -1}};
    for (const auto& row : rows)
    {
        EXPECT_EQ(choices.GetChoice(row.entry), row.choice) << "entry " << row.entry;
        EXPECT_EQ(choices.GetProperty(choices.GetChoice(row.entry)), row.property) << "entry " << row.entry;
    }
    EXPECT_EQ(choices.GetEntry(1), -1) << "the missing choice is not listed";
    EXPECT_EQ(choices.GetProperty(1), -1);
    EXPECT_EQ(choices.GetEntry(3), 2);
    EXPECT_EQ(choices.GetEntry(7), -1);
}

TEST_F(SchemePictureChoicesTest, ARealThemeOffersItsBackgroundPictures)
{
    std::unique_ptr<CTheme> theme = NewTheme("Morvane A100");
    const CSchemePictureChoices choices(*theme);
    const int background = Find(*theme, T::TYPE_IMAGE, "Background_image");
    EXPECT_EQ(choices.GetProperty(1), background);
    EXPECT_EQ(choices.GetChoice(1), 1);
    EXPECT_EQ(choices.GetLabels()[1], "Use image from Navigation");
}
