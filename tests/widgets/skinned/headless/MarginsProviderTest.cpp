/*
 * Checks the lookup of margins by skin name: the filled table, names outside it, and overwriting
 * followed by a refill. The functions are called on the class without an object, so what one test
 * sets can still be there in the next; the fixture therefore fills the table before each test.
 */
#include "widgets/skinned/MarginsProvider.h"

#include <gtest/gtest.h>

namespace
{
// The answer for a name without margins; 0 could not serve, as it is a real margin in the table's
// rows.
const VK::Rect NO_MARGINS{-1, -1, -1, -1};

class MarginsProviderTest : public ::testing::Test
{
protected:
    void SetUp() override { MarginsProvider::InitMargins(); }
};
} // namespace

TEST_F(MarginsProviderTest, HoldsTheTenSkinsOfTheSet)
{
    const struct
    {
        const char* name;
        VK::Rect margins;
    } rows[] = {
        {"gui_tab_button_normal", {4, 0, 4, 0}},
        {"gui_tab_button_disabled", {4, 0, 4, 0}},
        {"gui_tab_button_over", {4, 0, 4, 0}},
        {"gui_caption_panel", {92, 0, 54, 41}},
        {"gui_buttonpanel_background", {1, 0, 4, 44}},
        {"gui_dialog_button_normal", {6, 0, 13, 22}},
        {"gui_editor_list_background", {1, 1, 3, 147}},
        {"gui_control_button_normal", {6, 2, 62, 24}},
        {"gui_control_button_disabled", {6, 2, 62, 24}},
        {"gui_hints_panel", {11, 0, 11, 11}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(MarginsProvider::GetMarginOf(row.name), row.margins) << row.name;
}

TEST_F(MarginsProviderTest, OtherNamesHaveNoMarginsAndKeepThem)
{
    // Variants of the skins in the table, a name in capitals and the empty name are names like any other.
    for (const char* name : {"gui_dialog_button_over", "GUI_CAPTION_PANEL", ""})
    {
        EXPECT_EQ(MarginsProvider::GetMarginOf(name), NO_MARGINS) << name;
        // The second lookup would catch a first one that left an entry of zeros behind for the
        // missing name.
        EXPECT_EQ(MarginsProvider::GetMarginOf(name), NO_MARGINS) << name << ", looked up again";
    }
}

TEST_F(MarginsProviderTest, SetMarginHoldsUntilTheTableIsFilledAgain)
{
    MarginsProvider::SetMargin("gui_hints_panel", {1, 2, 3, 4});
    // A name outside the table, so the refill below has nothing to restore it with.
    MarginsProvider::SetMargin("gallery_skin", {5, 5, 5, 5});
    // The parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(MarginsProvider::GetMarginOf("gui_hints_panel"), (VK::Rect{1, 2, 3, 4}));

    MarginsProvider::InitMargins();
    EXPECT_EQ(MarginsProvider::GetMarginOf("gui_hints_panel"), (VK::Rect{11, 0, 11, 11}));
    EXPECT_EQ(MarginsProvider::GetMarginOf("gallery_skin"), (VK::Rect{5, 5, 5, 5}))
        << "filling the table leaves other entries alone";
}
