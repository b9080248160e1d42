/*
 * Checks the colouring of themes made of colour schemes, texts with shadow and outline, patches
 * and wallpapers. Each item colours its own group and may draw on partner items: Color1 to Color3
 * have a text colour, Color4 to Color6 a shadow and an outline. Patches and wallpapers get a plain
 * colour and a flag that switches it on, which ApplyChangesPermanent turns into an image.
 * SaveThemeColors comes first, then ColorizeTheme, then either ResetThemeColors or
 * ApplyChangesPermanent. Unlike the other colorizer's tests, these expect no announcements, which
 * are left to the caller.
 */
#include "color/scheme/UtzThemeColorizer.h"
#include "ColorizerFixtures.h"
#include "foundation/ImageFile.h"

#include <gtest/gtest.h>

namespace
{
using T = CTheme;

// The colorizer leaves its indexed colouring to a subclass: this one applies the whole list.
class CWholeListColorizer : public UtzThemeColorizer
{
public:
    using UtzThemeColorizer::ColorizeTheme;
    using UtzThemeColorizer::UtzThemeColorizer;
    // An override with this name would hide the base's one-argument ColorizeTheme; the
    // using-declaration above keeps that overload callable through this class. The index is
    // ignored, so a caller cannot use this class to apply a single item.
    void ColorizeTheme(const SmallColorItemArray& colors, int) override
    {
        UtzThemeColorizer::ColorizeTheme(colors);
    }
};

// Puts the three channels into one colour, so that a pixel can be compared with a scheme colour in
// a single check. Alpha is left out.
wxColour PixelColour(const wxImage& picture, int x, int y)
{
    return wxColour(picture.GetRed(x, y), picture.GetGreen(x, y), picture.GetBlue(x, y));
}

class UtzThemeColorizerTest : public ColorizerTest
{
};
} // namespace

TEST(UtzThemeColorizerGroups, SixGroupsWithTheirTagCountsAndAClosingEntry)
{
    const struct
    {
        const char* name;
        int count;
        const char* first;
        const char* last;
    } expected[] = {
        {"Color1", 30, "ApplicationBackground_Background", "midColor"},
        {"Color2", 11, "Calendar_DateHighlight", "darkColor"},
        {"Color3", 13, "Calendar_DateHeader", "lightColor"},
        {"Color4", 24, "ApplicationBackground_TextDimmed", "TitleBar_TextPressed"},
        {"Color5", 14, "ChoiceList_HighlightTextClear", "SoftKeys_TextDimmed"},
        {"Color6", 29, "ApplicationBackground_TextClear", "TitleBar_ContextTextClear"},
    };
    for (int g = 0; g < 6; ++g)
    {
        const UtzThemeColorizer::PropertyGroup& group = UtzThemeColorizer::properties_color[g];
        EXPECT_EQ(group.m_name, expected[g].name);
        const int count = CountTags<UtzThemeColorizer>(group.m_properties);
        EXPECT_EQ(count, expected[g].count) << expected[g].name;
        EXPECT_EQ(group.m_properties[0], expected[g].first);
        EXPECT_EQ(group.m_properties[count - 1], expected[g].last);
        EXPECT_EQ(UtzThemeColorizer::FindGroup(expected[g].name), &group);
    }
    // As in the other colorizer's table, a null tag list marks the end, and code that walks the
    // groups has to stop there.
    EXPECT_EQ(UtzThemeColorizer::properties_color[6].m_name, "END_OF_ARRAY");
    EXPECT_EQ(UtzThemeColorizer::properties_color[6].m_properties, nullptr);
    EXPECT_EQ(UtzThemeColorizer::FindGroup("color1"), nullptr);
}

TEST_F(UtzThemeColorizerTest, PartnersAreFoundByName)
{
    std::unique_ptr<CTheme> theme = SmallTheme({});
    CWholeListColorizer colorizer(theme.get());
    // The six in a shuffled order: partners go by name, not by place.
    SmallColorItemArray colors = SixColors();
    // After both swaps the order is Color6, Color2, Color4, Color3, Color5, Color1. Only Color2
    // and Color5 are still in place, so a lookup by position would return wrong partners.
    std::swap(colors[0], colors[5]);
    std::swap(colors[2], colors[3]);
    auto at = [&](const char* name)
    {
        for (int p = 0; p < static_cast<int>(colors.size()); ++p)
            if (colors[p].m_name == name)
                return p;
        return -1;
    };
    // The numbers are scheme colours and 0 stands for no partner. For Color1 to Color3 the text
    // partner is three further on. Color4 to Color6 form a ring, with the next one as shadow and
    // the one after as outline: Color5 takes 6 as shadow and wraps round to 4 as outline.
    const struct
    {
        const char* name;
        int text;
        int shadow;
        int outline;
    } table[] = {
        {"Color1", 4, 0, 0}, {"Color2", 5, 0, 0}, {"Color3", 6, 0, 0},
        {"Color4", 0, 5, 6}, {"Color5", 0, 6, 4}, {"Color6", 0, 4, 5},
    };
    // An invalid colour is what the getters return for a missing partner, so 0 maps to one.
    auto expected = [](int k) { return k ? SchemeColor(k) : wxColour(); };
    for (const auto& row : table)
    {
        const int p = at(row.name);
        EXPECT_EQ(colorizer.GetTextColorScheme(colors, p), expected(row.text)) << row.name;
        EXPECT_EQ(colorizer.GetShadowColor(colors, p), expected(row.shadow)) << row.name;
        EXPECT_EQ(colorizer.GetOutlineColor(colors, p), expected(row.outline)) << row.name;
    }

    // A missing partner gives no colour, and the scan stops at a closing item, taking its colour.
    const SmallColorItemArray alone = {{"Color4", *wxRED}};
    EXPECT_FALSE(colorizer.GetShadowColor(alone, 0).IsOk());
    // Color1 looks for Color4, but the closing item at position 1 is met first, so the result is
    // green and the blue at position 2 is never reached.
    const SmallColorItemArray closed = {{"Color1", *wxRED}, {"END_OF_ARRAY", *wxGREEN}, {"Color4", *wxBLUE}};
    EXPECT_EQ(colorizer.GetTextColorScheme(closed, 0), *wxGREEN);
    // This list has positions 0 to 2, so 3 is one past the end. It and -1 give an invalid colour
    // instead of reading outside the list.
    EXPECT_FALSE(colorizer.GetTextColorScheme(closed, 3).IsOk());
    EXPECT_FALSE(colorizer.GetOutlineColor(closed, -1).IsOk());
}

TEST_F(UtzThemeColorizerTest, SchemeColoursReachSchemesTextsPatchesAndWallpapersOfARealTheme)
{
    std::unique_ptr<CTheme> theme = NewTheme("Morvane Quirren");
    ASSERT_TRUE(theme);
    CChangeCounter counter;
    CWholeListColorizer(theme.get()).ColorizeTheme(SixColors());

    const struct
    {
        const char* tag;
        int first;
        int second;
    } schemes[] = {{"midColor", 1, 4}, {"darkColor", 2, 5}, {"lightColor", 3, 6}};
    // A colour scheme takes the item's own colour as A and its text partner as B, so "midColor" in
    // Color1's group gets colours 1 and 4.
    for (const auto& scheme : schemes)
    {
        const int i = Find(*theme, T::TYPE_COLOR_SCHEME, scheme.tag);
        EXPECT_EQ(theme->GetColorA(i), SchemeColor(scheme.first)) << scheme.tag;
        EXPECT_EQ(theme->GetColorB(i), SchemeColor(scheme.second)) << scheme.tag;
    }

    const struct
    {
        const char* tag;
        int text;
        int shadow;
        int outline;
    } texts[] = {
        {"ListBox_TextDimmed", 4, 5, 6},
        {"ListBox_HighlightTextClear", 5, 6, 4},
        {"ListBox_TextClear", 6, 4, 5},
    };
    // A text takes the colour of its own group and the two partners of that item, so one item
    // writes three values: Color4 gives text 4, shadow 5 and outline 6.
    for (const auto& text : texts)
    {
        const int i = Find(*theme, T::TYPE_SKIN_TEXT, text.tag);
        EXPECT_EQ(theme->GetTextColor(i), SchemeColor(text.text)) << text.tag;
        EXPECT_EQ(theme->GetShadowColor(i), SchemeColor(text.shadow)) << text.tag;
        EXPECT_EQ(theme->GetOutlineColor(i), SchemeColor(text.outline)) << text.tag;
    }

    const int statusBar = Find(*theme, T::TYPE_PATCH, "StatusBar_Background");
    const int standby = Find(*theme, T::TYPE_WALLPAPER, "StandbyScreen");
    const int highlight = Find(*theme, T::TYPE_PATCH, "ListBox_RowHighlight");
    for (const auto& [property, k] : {std::pair{statusBar, 1}, {standby, 1}, {highlight, 2}})
    {
        // The colouring has to set the flag together with the colour, because CreateColorImage
        // makes no image for a property whose flag is off.
        EXPECT_TRUE(theme->GetFlagUseColorIfNoImageIsImported(property));
        EXPECT_EQ(theme->GetColorToUseIfNoImageIsImported(property), SchemeColor(k));
    }
    EXPECT_EQ(counter.Total(), 0) << "the caller announces";
}

TEST_F(UtzThemeColorizerTest, JoinedTagsMatchExactly)
{
    // The two names of a property are joined with an underscore before the comparison, so property
    // 0 matches "StatusBar_Background". Properties 1 to 3 differ from listed tags in case only.
    // Property 4 has a listed tag, but a plain colour is not a kind this colorizer writes.
    std::unique_ptr<CTheme> theme = SmallTheme({
        {T::TYPE_PATCH, "StatusBar", "Background"},
        {T::TYPE_PATCH, "Statusbar", "Background"},
        {T::TYPE_SKIN_TEXT, "listbox", "TextClear"},
        {T::TYPE_WALLPAPER, "standbyscreen"},
        {T::TYPE_COLOR, "midColor"},
    });
    const ColourValues before = AllColours(*theme);
    CWholeListColorizer(theme.get()).ColorizeTheme(SixColors());

    const ColourValues after = AllColours(*theme);
    EXPECT_NE(after[0], before[0]);
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(after[i], before[i]) << "property " << i;
}

TEST_F(UtzThemeColorizerTest, ItemsWithoutAGroupPartnerOrColourChangeNothingTheyCannot)
{
    std::unique_ptr<CTheme> theme = SmallTheme({
        {T::TYPE_SKIN_TEXT, "ListBox", "TextDimmed"},
        {T::TYPE_COLOR_SCHEME, "midColor"},
    });
    const ColourValues before = AllColours(*theme);
    CWholeListColorizer colorizer(theme.get());
    // Each item fails for a different reason: the case of its name, an invalid colour, and the
    // closing name. The second matters most, since Color1's group does contain "midColor", yet an
    // invalid colour must not be written over it.
    colorizer.ColorizeTheme({{"color4", *wxRED}, {"Color1", wxColour()}, {"END_OF_ARRAY", *wxRED}});
    EXPECT_EQ(AllColours(*theme), before);

    // Colour 4 alone: the text takes it, shadow and outline have no partner and stay.
    colorizer.ColorizeTheme({{"Color4", *wxRED}});
    EXPECT_EQ(theme->GetTextColor(0), *wxRED);
    EXPECT_EQ(AllColours(*theme)[0][1], before[0][1]);
    EXPECT_EQ(AllColours(*theme)[0][2], before[0][2]);
}

TEST_F(UtzThemeColorizerTest, ResetRestoresEveryReachedValue)
{
    std::unique_ptr<CTheme> theme = NewTheme("Morvane Quirren");
    const int standby = Find(*theme, T::TYPE_WALLPAPER, "StandbyScreen");
    // The flag and the colour are both set by hand, so the reset has to bring back a flag that was
    // on with its own colour. Merely switching the flag off would fail here.
    theme->SetFlagUseColorIfNoImageIsImported(standby, true);
    theme->SetColorToUseIfNoImageIsImported(standby, wxColour(9, 8, 7));
    const ColourValues before = AllColours(*theme);
    CWholeListColorizer colorizer(theme.get());

    colorizer.SaveThemeColors();
    colorizer.ColorizeTheme(SixColors());
    ASSERT_NE(AllColours(*theme), before);
    colorizer.ResetThemeColors();
    EXPECT_EQ(AllColours(*theme), before);
}

TEST_F(UtzThemeColorizerTest, PropertiesSharingATagEachGetTheirOwnValueBack)
{
    std::unique_ptr<CTheme> theme = SmallTheme({
        {T::TYPE_WALLPAPER, "StandbyScreen"},
        {T::TYPE_WALLPAPER, "StandbyScreen"},
        {T::TYPE_SKIN_TEXT, "ListBox", "TextClear"},
        {T::TYPE_SKIN_TEXT, "ListBox", "TextClear"},
        {T::TYPE_COLOR_SCHEME, "midColor"},
        {T::TYPE_COLOR_SCHEME, "midColor"},
    });
    // The two wallpapers share a tag but now differ in their flag, so a value restored to the
    // wrong one shows up.
    theme->SetFlagUseColorIfNoImageIsImported(1, true);
    const ColourValues before = AllColours(*theme);
    CWholeListColorizer colorizer(theme.get());
    colorizer.SaveThemeColors();
    colorizer.ColorizeTheme(SixColors());
    colorizer.ResetThemeColors();
    EXPECT_EQ(AllColours(*theme), before);
}

TEST_F(UtzThemeColorizerTest, ResetWithoutSaveMakesColoursBlackAndFlagsOff)
{
    std::unique_ptr<CTheme> theme = SmallTheme({
        {T::TYPE_PATCH, "StatusBar", "Background"},
        {T::TYPE_SKIN_TEXT, "ListBox", "TextClear"},
        {T::TYPE_COLOR_SCHEME, "midColor"},
    });
    theme->SetFlagUseColorIfNoImageIsImported(0, true);
    CWholeListColorizer(theme.get()).ResetThemeColors();
    // A patch lists its flag and then its colour, a text its three colours and a scheme its two.
    // The flag was switched on above, so "off" shows that a reset with nothing saved writes
    // defaults rather than skipping the property.
    const ColourValues expected = {
        {"off", "#000000"}, {"#000000", "#000000", "#000000"}, {"#000000", "#000000"}};
    EXPECT_EQ(AllColours(*theme), expected);
}

TEST_F(UtzThemeColorizerTest, PermanentColouringTurnsPlainColoursIntoImagesAndSavesAsUtz)
{
    std::unique_ptr<CTheme> theme = NewTheme("Morvane Quirren");
    const int standby = Find(*theme, T::TYPE_WALLPAPER, "StandbyScreen");
    const int idle = Find(*theme, T::TYPE_WALLPAPER, "FCStandbyScreen");
    const int title = Find(*theme, T::TYPE_PATCH, "Dialog_Title");
    // Remembered for the check after the permanent step, which is expected to put back the plain
    // colour and flag as they were before the colouring.
    const wxColour standbyPlain = theme->GetColorToUseIfNoImageIsImported(standby);
    ASSERT_FALSE(theme->GetFlagUseColorIfNoImageIsImported(standby));
    const std::string own = PngBytes(240, 256, wxColour(1, 2, 3));
    const CMemoryFile ownFile("own.png", reinterpret_cast<const unsigned char*>(own.data()), own.size());
    const CImageFile* ownImage = theme->ImportImageFile(ownFile, wxDefaultSize);
    // Gives this wallpaper an image before anything is saved or coloured, to show that the
    // permanent step makes images only where there are none.
    theme->SetImageFile(idle, ownImage, false);
    const ColourValues idleBefore = {AllColours(*theme)[idle]};

    CWholeListColorizer colorizer(theme.get());
    colorizer.SaveThemeColors();
    colorizer.ColorizeTheme(SixColors());
    // Replaces the temporary plain colours by images filled with them, then returns flag and
    // colour to their saved values. Without the earlier SaveThemeColors there would be no saved
    // values to return to.
    colorizer.ApplyChangesPermanent();

    const CImageFile* made = theme->GetImageFile(standby);
    ASSERT_NE(made, nullptr);
    // The name is built from "TG_", the property's tag and ".png".
    EXPECT_EQ(made->GetName(), "TG_StandbyScreen.png");
    const wxImage picture = Decoded(made);
    ASSERT_TRUE(picture.IsOk());
    EXPECT_EQ(picture.GetSize(), theme->GetImageSize(standby));
    EXPECT_EQ(PixelColour(picture, 0, 0), SchemeColor(1));
    // The far corner of a 240 × 320 picture: together with the first pixel it shows that the fill
    // covers the whole area and not just its start.
    EXPECT_EQ(PixelColour(picture, 239, 319), SchemeColor(1));
    EXPECT_FALSE(theme->GetFlagUseColorIfNoImageIsImported(standby));
    EXPECT_EQ(theme->GetColorToUseIfNoImageIsImported(standby), standbyPlain);

    EXPECT_EQ(theme->GetImageFile(idle), ownImage) << "an image the wallpaper had stays";
    // The colouring changes the plain colour of this property too, so keeping the image is not
    // enough: its flag and colour must also be back at their earlier values.
    EXPECT_EQ(ColourValues{AllColours(*theme)[idle]}, idleBefore);

    ASSERT_NE(theme->GetImageFile(title), nullptr);
    EXPECT_EQ(PixelColour(Decoded(theme->GetImageFile(title)), 0, 0), SchemeColor(3));

    // The images go into the theme file.
    std::unique_ptr<CTheme> reread = NewTheme("Morvane Quirren");
    ReadTheme(*reread, WriteTheme(*theme));
    ASSERT_NE(reread->GetImageFile(standby), nullptr);
    EXPECT_EQ(PixelColour(Decoded(reread->GetImageFile(standby)), 120, 160), SchemeColor(1));
    // Colour schemes have no image to be turned into, so the permanent step leaves their new
    // colours in place and they are saved with the theme.
    const int midColor = Find(*reread, T::TYPE_COLOR_SCHEME, "midColor");
    EXPECT_EQ(reread->GetColorA(midColor), SchemeColor(1));
    EXPECT_EQ(reread->GetColorB(midColor), SchemeColor(4));
}

TEST_F(UtzThemeColorizerTest, ColourImagesOnlyForPlainColoursWithoutAnImage)
{
    std::unique_ptr<CTheme> theme = SmallTheme({
        {T::TYPE_WALLPAPER, "StandbyScreen"},
        {T::TYPE_WALLPAPER, "StandbyScreen"},
    });
    theme->SetFlagUseColorIfNoImageIsImported(0, true);
    theme->SetColorToUseIfNoImageIsImported(0, wxColour(50, 60, 70));
    CWholeListColorizer colorizer(theme.get());

    // Property 1 has neither an image nor an active flag, so the flag alone is what prevents the
    // image here.
    colorizer.CreateColorImage(1, "TG_off.png");
    EXPECT_EQ(theme->GetImageFile(1), nullptr) << "the plain colour is off";
    colorizer.CreateColorImage(0, "TG_on.png");
    const CImageFile* made = theme->GetImageFile(0);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetName(), "TG_on.png");
    // The image takes the size of its property, 6 × 4 in this small theme, which makes (5, 3) its
    // last pixel.
    EXPECT_EQ(Decoded(made).GetSize(), wxSize(6, 4));
    EXPECT_EQ(PixelColour(Decoded(made), 5, 3), wxColour(50, 60, 70));
    colorizer.CreateColorImage(0, "TG_again.png");
    // The same pointer means that the first image was kept and not replaced by an equal one under
    // the new name.
    EXPECT_EQ(theme->GetImageFile(0), made) << "a property with an image gets none";
}

TEST_F(UtzThemeColorizerTest, EveryOperationWaitsForAWorkerThatHoldsTheLock)
{
    std::unique_ptr<CTheme> theme = NewTheme("Morvane Quirren");
    const int midColor = Find(*theme, T::TYPE_COLOR_SCHEME, "midColor");
    CWholeListColorizer colorizer(theme.get());
    colorizer.SaveThemeColors();
    const wxColour before = theme->GetColorA(midColor);

    // One value is enough to watch: as long as it is unchanged, the colouring has not got past the
    // lock to write it. The check after the wait confirms that the same value is written once the
    // lock is free.
    EXPECT_TRUE(StaysUnchangedWhileLocked(
        *theme, [&] { colorizer.ColorizeTheme(SixColors()); },
        [&] { return theme->GetColorA(midColor) == before; }));
    EXPECT_EQ(theme->GetColorA(midColor), SchemeColor(1));
    EXPECT_EQ(theme->GetMutex().TryLock(), wxMUTEX_NO_ERROR);
    theme->GetMutex().Unlock();
}
