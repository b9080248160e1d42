// The properties panel's rules that need no window: which colours an image panel shows instead of a
// colour panel of their own, how many panels a screen needs, and the properties of one kind.
#include "SmallTheme.h"
#include "editors/properties/PropertiesPanel.h"
#include "theme/PhoneModels.h"

#include <gtest/gtest.h>

// An image that names a colour shows it in its own panel, so the colour needs none, but only if
// both are on the same screen. An active wallpaper does not count as such an image.
TEST(PropertiesPanelRulesTest, AColourNamedByAnImageOfItsOwnScreenHasNoPanelOfItsOwn)
{
    const struct
    {
        CTheme::types imageKind;
        bool sameScreen;
        bool referenced;
    } cases[] = {
        {CTheme::TYPE_ICON, true, true},         {CTheme::TYPE_IMAGE, true, true},
        {CTheme::TYPE_SCREEN_SAVER, true, true}, {CTheme::TYPE_SHORTCUT, true, true},
        {CTheme::TYPE_WALLPAPER, true, true},    {CTheme::TYPE_ACTIVE_WALLPAPER, true, false},
        {CTheme::TYPE_IMAGE, false, false},
    };
    for (const auto& c : cases)
    {
        SmallTheme small;
        const int colour = small.Add(CTheme::TYPE_COLOR);
        const int other = small.Add(CTheme::TYPE_COLOR);
        const int image = small.Add(c.imageKind);
        small.SetImageColor(image, colour);
        if (c.sameScreen)
            small.AddScreen(wxS("Home"), {colour, other, image});
        else
        {
            small.AddScreen(wxS("Home"), {colour, other});
            small.AddScreen(wxS("Menu"), {image});
        }
        const std::unique_ptr<CTheme> theme = small.Build();
        const std::string what =
            "image kind " + std::to_string(c.imageKind) + (c.sameScreen ? "" : " elsewhere");
        // The colour named by the image comes first on the screen; the one after it is named by
        // none and must stay unreferenced in each case.
        EXPECT_EQ(CPropertiesPanel::IsColorReferencedInImage(*theme, 0, 0), c.referenced) << what;
        EXPECT_FALSE(CPropertiesPanel::IsColorReferencedInImage(*theme, 0, 1)) << what;
        // The other colour, the named colour unless an image shows it, and the image on its screen.
        const int panels = 1 + (c.referenced ? 0 : 1) + (c.sameScreen ? 1 : 0);
        EXPECT_EQ(CPropertiesPanel::CountNbrNeededPanels(*theme, 0), panels) << what;
    }
}

// The expected number is the sum over the screen's properties, and some kinds need more than one
// panel: the preview kind alone gives 2. Skin texts and patches share one panel per kind, so five
// of the one and three of the other still make 2. The last row lists kinds that add nothing.
TEST(PropertiesPanelRulesTest, EachKindCountsItsPanelsAndScreenWideKindsCountOnce)
{
    const struct
    {
        std::vector<CTheme::types> kinds;
        int panels;
    } cases[] = {
        {{}, 0},
        {{CTheme::TYPE_AUTHOR}, 1},
        {{CTheme::TYPE_COLOR, CTheme::TYPE_CON_COLOR, CTheme::TYPE_CON_CON_COLOR, CTheme::TYPE_SLAVE_COLOR,
          CTheme::TYPE_ILLUMINATION_COLOR},
         5},
        {{CTheme::TYPE_COLOR_PAIR, CTheme::TYPE_COLOR_SCHEME, CTheme::TYPE_CON_COLOR_PAIR,
          CTheme::TYPE_CON_CON_COLOR_PAIR, CTheme::TYPE_SYSTEM_COLOR},
         10},
        {{CTheme::TYPE_ICON, CTheme::TYPE_IMAGE, CTheme::TYPE_MBM_BMP, CTheme::TYPE_SCREEN_SAVER,
          CTheme::TYPE_SHORTCUT, CTheme::TYPE_SOUND, CTheme::TYPE_WALLPAPER, CTheme::TYPE_ACTIVE_WALLPAPER},
         8},
        {{CTheme::TYPE_UTZ_PREVIEW}, 2},
        {{CTheme::TYPE_SKIN_TEXT, CTheme::TYPE_PATCH, CTheme::TYPE_SKIN_TEXT, CTheme::TYPE_PATCH,
          CTheme::TYPE_SKIN_TEXT, CTheme::TYPE_SKIN_TEXT, CTheme::TYPE_PATCH, CTheme::TYPE_SKIN_TEXT},
         2},
        {{CTheme::TYPE_NONE, CTheme::TYPE_BLEND_COLOR, CTheme::TYPE_WALLPAPER_COPY, CTheme::TYPE_IMAGE_LINK,
          CTheme::TYPE_MBM, CTheme::TYPE_PATCH_COPY, CTheme::TYPE_SKIN_TEXT_COPY, CTheme::TYPE_UNUSED,
          CTheme::TYPE_COLOR_COPY, CTheme::TYPE_TRANSPARENT_PATCH},
         0},
    };
    for (const auto& c : cases)
    {
        SmallTheme small;
        std::vector<int> slots;
        for (CTheme::types kind : c.kinds)
            slots.push_back(small.Add(kind));
        // No image here names a colour, so each colour keeps its own panel and the rows test the
        // kinds alone.
        small.AddScreen(wxS("Home"), slots);
        const std::unique_ptr<CTheme> theme = small.Build();
        EXPECT_EQ(CPropertiesPanel::CountNbrNeededPanels(*theme, 0), c.panels) << c.kinds.size() << " kinds";
    }
}

TEST(PropertiesPanelRulesTest, ThePropertiesOfAKindComeInSlotOrderOwnedByTheCaller)
{
    SmallTheme small;
    const int text1 = small.Add(CTheme::TYPE_SKIN_TEXT);
    const int colour = small.Add(CTheme::TYPE_COLOR);
    const int text2 = small.Add(CTheme::TYPE_SKIN_TEXT);
    // The screen lists the texts in the reverse of the order they were added, which tells the two
    // orders apart: the result must follow the screen.
    small.AddScreen(wxS("Home"), {text2, colour, text1});
    const std::unique_ptr<CTheme> theme = small.Build();

    // The count starts at -1, a value no result can have, so the checks also prove that the call
    // wrote it.
    int count = -1;
    // The caller owns the returned array and must free it with delete[], which this pointer type
    // does.
    std::unique_ptr<int[]> texts(
        CPropertiesPanel::GetScreenPropertiesOfType(*theme, 0, CTheme::TYPE_SKIN_TEXT, count));
    ASSERT_EQ(count, 2);
    EXPECT_EQ(texts[0], text2);
    EXPECT_EQ(texts[1], text1);

    count = -1;
    // With no property of the kind there is no array to free: the result is null and the count 0.
    EXPECT_EQ(CPropertiesPanel::GetScreenPropertiesOfType(*theme, 0, CTheme::TYPE_SOUND, count), nullptr);
    EXPECT_EQ(count, 0);
}

// Every editor tab of every model that holds properties shows something to edit: a screen whose only
// properties are of kinds without a panel would be an empty page (the Kelto launchers' tabs once were).
TEST(PropertiesPanelRulesTest, EveryModelsTabWithPropertiesHasAPanel)
{
    const CPhoneModels models;
    for (int model = 0; model < models.GetMaxModel(); ++model)
    {
        const std::unique_ptr<CTheme> theme = models.NewTheme(model, ArrayTextId(), nullptr);
        for (int screen = 0; screen < theme->GetMaxScreen(); ++screen)
        {
            // A tab without properties is skipped, as it has nothing to show and rightly needs no
            // panel.
            if (theme->GetMaxProperty(screen) > 0)
            {
                // EXPECT lets the loops go on after a failure, so one run names each model and
                // screen that falls short.
                EXPECT_GT(CPropertiesPanel::CountNbrNeededPanels(*theme, screen), 0)
                    << models.GetName(model) << " " << theme->GetScreenName(screen);
            }
        }
    }
}
