/*
 * Checks the colouring of a theme from six named colours, where a name selects a group of tags and
 * the properties with those tags take the colour. Most tests follow one path: make a theme, note
 * its values, call ColorizeTheme with the colours and an index (-1 applies the whole list), then
 * compare the values and count the announcements. SaveThemeColors has to run before the colouring
 * if ResetThemeColors is to bring the old values back. Other tests hold the theme's mutex from
 * another thread, write the theme and read it back, or ask the colorizer which scheme colour the
 * theme shows.
 */
#include "color/scheme/ThmThemeColorizer.h"
#include "ColorizerFixtures.h"
#include "color/ColorRuleManager.h"
#include "color/ColorRules.h"
#include "color/scheme/NewThemeScheme.h"
#include "theme/PhoneModels.h"
#include "theme/ThemeEventHandler.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
using T = CTheme;
using Group = ThmThemeColorizer::PropertyGroup;

class ThmThemeColorizerTest : public ColorizerTest
{
};
} // namespace

TEST(ThmThemeColorizerGroups, SixGroupsWithTheirTagCountsAndAClosingEntry)
{
    const struct
    {
        const char* name;
        int count;
        const char* first;
        const char* last;
    } expected[] = {
        {"Color1", 74, "Background", "qsn_bg_screen_color"},
        {"Color2", 50, "Highlight", "S60_2_6_qsn_fr_grid_color"},
        {"Color3", 65, "Home_screen_tab", "qgn_graf_tab_active_color"},
        {"Color4", 36, "Wapbrowser_underline", "qsn_fr_function_button_inactive_color"},
        {"Color5", 59, "Home_screen_text", "text69"},
        {"Color6", 36, "Softkey_text_left_pressed", "text11"},
    };
    for (int g = 0; g < 6; ++g)
    {
        const Group& group = ThmThemeColorizer::properties_color[g];
        EXPECT_EQ(group.m_name, expected[g].name);
        const int count = CountTags<ThmThemeColorizer>(group.m_properties);
        EXPECT_EQ(count, expected[g].count) << expected[g].name;
        EXPECT_EQ(group.m_properties[0], expected[g].first);
        EXPECT_EQ(group.m_properties[count - 1], expected[g].last);
        // Compares addresses: the lookup returns the table's own entry, not a copy of it.
        EXPECT_EQ(ThmThemeColorizer::FindGroup(expected[g].name), &group);
    }
    // The seventh entry has a name but a null tag list, which marks the end for code that walks
    // the table. FindGroup must not return it even when asked for its name, because a caller would
    // then go through a null list. The lookup also compares case, so "color1" finds nothing.
    EXPECT_EQ(ThmThemeColorizer::properties_color[6].m_name, "END_OF_ARRAY");
    EXPECT_EQ(ThmThemeColorizer::properties_color[6].m_properties, nullptr);
    for (const char* name : {"color1", "COLOR2", "Color7", "END_OF_ARRAY", ""})
        EXPECT_EQ(ThmThemeColorizer::FindGroup(name), nullptr) << name;
}

TEST_F(ThmThemeColorizerTest, AllSixColoursRecolourARealThemeAndAnnounceEachColourWritten)
{
    std::unique_ptr<CTheme> theme = NewTheme("Morvane A100");
    ASSERT_TRUE(theme);
    const int background = Find(*theme, T::TYPE_CON_CON_COLOR, "Background");
    const int backgroundImage = Find(*theme, T::TYPE_IMAGE, "Background_image");
    const int operatorName = Find(*theme, T::TYPE_CON_COLOR_PAIR, "Standby_operatorname");
    const int underline = Find(*theme, T::TYPE_COLOR, "Wapbrowser_underline");
    const int tableBorder = Find(*theme, T::TYPE_COLOR, "Wapbrowser_tableborder");
    const int popupFrame = Find(*theme, T::TYPE_COLOR_PAIR, "Popup_frame");
    const int highlightText = Find(*theme, T::TYPE_CON_COLOR_PAIR, "Highlight_text");
    const int cursor = Find(*theme, T::TYPE_COLOR, "Cursor");

    // Created after the lookups and just before the colouring, so that the counts below belong to
    // the colouring alone.
    CChangeCounter counter;
    ThmThemeColorizer(theme.get()).ColorizeTheme(SixColors(), -1);

    EXPECT_EQ(theme->GetColor(background), SchemeColor(1));
    EXPECT_EQ(theme->GetImageColorizationColor(backgroundImage), SchemeColor(1));
    // Items are applied in list order, so a tag in two groups ends with the later colour. Here A
    // is written by Color5 alone, while B is first written by Color1 and then overwritten by
    // Color6. Reordering the items would change the result.
    EXPECT_EQ(theme->GetColorA(operatorName), SchemeColor(5));
    EXPECT_EQ(theme->GetColorB(operatorName), SchemeColor(6))
        << "listed by Color1 and Color6: the later wins";
    EXPECT_EQ(theme->GetColor(underline), SchemeColor(4)) << "listed by Color2 and Color4";
    EXPECT_EQ(theme->GetColor(tableBorder), SchemeColor(3));
    EXPECT_EQ(theme->GetColorA(popupFrame), SchemeColor(3));
    EXPECT_EQ(theme->GetColorB(popupFrame), SchemeColor(4));
    EXPECT_EQ(theme->GetColorA(highlightText), SchemeColor(6));
    EXPECT_EQ(theme->GetColorB(highlightText), SchemeColor(6));
    EXPECT_EQ(theme->GetColor(cursor), SchemeColor(6));

    EXPECT_EQ(counter.Of(background), 1);
    EXPECT_EQ(counter.Of(backgroundImage), 0) << "image colours are not announced";
    // Announcements follow writes, not properties or final values: one write of A and two of B
    // make 3, although the property ends with just two colours.
    EXPECT_EQ(counter.Of(operatorName), 3) << "A once, B by two groups";
    EXPECT_EQ(counter.Of(underline), 2);
    EXPECT_EQ(counter.Of(tableBorder), 2) << "listed twice in one group";
    EXPECT_EQ(counter.Of(highlightText), 2) << "one announcement per colour of the pair";
}

TEST_F(ThmThemeColorizerTest, OneIndexAppliesOnlyThatItem)
{
    std::unique_ptr<CTheme> theme = NewTheme("Morvane A100");
    const int operatorName = Find(*theme, T::TYPE_CON_COLOR_PAIR, "Standby_operatorname");
    const int underline = Find(*theme, T::TYPE_COLOR, "Wapbrowser_underline");
    const wxColour operatorNameA = theme->GetColorA(operatorName);
    const wxColour underlineBefore = theme->GetColor(underline);

    // Index 0 is Color1, which reaches B of the operator name. A belongs to Color5 and the
    // underline to Color2 and Color4, so both must keep the colours read before the call.
    ThmThemeColorizer(theme.get()).ColorizeTheme(SixColors(), 0);

    EXPECT_EQ(theme->GetColorB(operatorName), SchemeColor(1));
    EXPECT_EQ(theme->GetColorA(operatorName), operatorNameA);
    EXPECT_EQ(theme->GetColor(underline), underlineBefore);
}

TEST_F(ThmThemeColorizerTest, ItemsThatMatchNoGroupOrPositionChangeNothing)
{
    std::unique_ptr<CTheme> theme = NewTheme("Morvane A100");
    const auto before = AllColours(*theme);
    CChangeCounter counter;
    ThmThemeColorizer colorizer(theme.get());

    // Names are compared with case, and the closing entry's name is no group either, so none of
    // these items finds tags to colour.
    const SmallColorItemArray strangers = {
        {"color1", *wxRED}, {"COLOR5", *wxRED}, {"END_OF_ARRAY", *wxRED}, {"Color7", *wxRED}, {"", *wxRED}};
    colorizer.ColorizeTheme(strangers, -1);
    // The six items have positions 0 to 5, so 6 is the first one past the end. A position outside
    // the list is ignored rather than treated like -1.
    colorizer.ColorizeTheme(SixColors(), 6);
    colorizer.ColorizeTheme(SixColors(), 42);
    colorizer.ColorizeTheme(SmallColorItemArray(), -1);

    EXPECT_EQ(AllColours(*theme), before);
    EXPECT_EQ(counter.Total(), 0);
    EXPECT_EQ(theme->GetMutex().TryLock(), wxMUTEX_NO_ERROR) << "the lock was released";
    theme->GetMutex().Unlock();
}

TEST_F(ThmThemeColorizerTest, ColourTagsMatchExactlyImageTagsIgnoringCase)
{
    // Properties 0 and 1 differ only in the case of a colour tag, and just the second is reached.
    // The image tags at 2 and 3 are reached in spite of their case. Property 4 has a listed tag
    // but is a colour scheme, a kind left untouched here.
    std::unique_ptr<CTheme> theme = SmallTheme({
        {T::TYPE_COLOR, "background"},
        {T::TYPE_COLOR, "Background"},
        {T::TYPE_IMAGE, "BACKGROUND_image"},
        {T::TYPE_ACTIVE_WALLPAPER, "active_wallpaper"},
        {T::TYPE_COLOR_SCHEME, "Background"},
        {T::TYPE_ILLUMINATION_COLOR, "Illumination"},
        {T::TYPE_CON_COLOR_PAIR, "Popup_frame", "Popup_shadow"},
        {T::TYPE_COLOR_PAIR, "Highlight", "highlight"},
    });
    const wxColour lowerCase = theme->GetColor(0);
    const wxColour schemeA = theme->GetColorA(4);
    const wxColour pairB = theme->GetColorB(7);
    CChangeCounter counter;

    ThmThemeColorizer(theme.get()).ColorizeTheme(SixColors(), -1);

    EXPECT_EQ(theme->GetColor(0), lowerCase);
    EXPECT_EQ(theme->GetColor(1), SchemeColor(1));
    EXPECT_EQ(theme->GetImageColorizationColor(2), SchemeColor(1));
    EXPECT_EQ(theme->GetImageColorizationColor(3), SchemeColor(1));
    EXPECT_EQ(theme->GetColorA(4), schemeA) << "colour schemes are not this colorizer's";
    EXPECT_EQ(theme->GetColor(5), SchemeColor(4));
    EXPECT_EQ(theme->GetColorA(6), SchemeColor(3));
    EXPECT_EQ(theme->GetColorB(6), SchemeColor(4));
    EXPECT_EQ(theme->GetColorA(7), SchemeColor(2));
    EXPECT_EQ(theme->GetColorB(7), pairB);
    // One each for properties 1 and 5, two for both halves of property 6 and one for A of property
    // 7 make 5. The images at 2 and 3 are coloured without an announcement.
    EXPECT_EQ(counter.Total(), 5);
}

TEST_F(ThmThemeColorizerTest, NothingIsAnnouncedWhileTheHubIsSuspended)
{
    std::unique_ptr<CTheme> theme = NewTheme("Morvane A100");
    const int background = Find(*theme, T::TYPE_CON_CON_COLOR, "Background");
    CChangeCounter counter;
    // The flag is static and so outlives this test: unless it is put back to false, later tests in
    // the same process would miss their announcements. Suspending silences the announcements but
    // does not hold back the writes.
    CThemeEventHandler::m_suspended = true;
    ThmThemeColorizer(theme.get()).ColorizeTheme(SixColors(), -1);
    CThemeEventHandler::m_suspended = false;

    EXPECT_EQ(theme->GetColor(background), SchemeColor(1));
    EXPECT_EQ(counter.Total(), 0);
}

TEST_F(ThmThemeColorizerTest, TheLockIsHeldWhileAnnouncingAndMayBeTakenAgainOnTheSameThread)
{
    std::unique_ptr<CTheme> theme = NewTheme("Morvane A100");
    CChangeCounter counter;
    int heldElsewhere = 0;
    // Runs inside each announcement, so it sees the lock in the state that subscribers meet.
    counter.m_onChange = [&](int)
    {
        // A preview worker finds the lock taken...
        std::thread worker(
            [&]
            {
                // The attempt has to come from a second thread, since the thread that holds the
                // lock would be let in again and the result would say nothing.
                if (theme->GetMutex().TryLock() == wxMUTEX_BUSY)
                    ++heldElsewhere;
                else
                    theme->GetMutex().Unlock();
            });
        // Joining before the callback goes on means that the worker has finished with
        // heldElsewhere before this thread or the next worker touches it, so the plain int needs
        // no lock of its own.
        worker.join();
        // ...while a subscriber on this thread may take it again, as the hover preview does.
        wxMutexLocker again(theme->GetMutex());
    };
    ThmThemeColorizer colorizer(theme.get());
    colorizer.SaveThemeColors();
    colorizer.ColorizeTheme(SixColors(), -1);
    colorizer.ResetThemeColors();

    EXPECT_GT(counter.Total(), 0);
    // Equal counts show that each announcement, from the colouring as well as from the reset, was
    // made with the lock held.
    EXPECT_EQ(heldElsewhere, counter.Total());
}

TEST_F(ThmThemeColorizerTest, ColouringWaitsForAWorkerThatHoldsTheLock)
{
    std::unique_ptr<CTheme> theme = NewTheme("Morvane A100");
    const int background = Find(*theme, T::TYPE_CON_CON_COLOR, "Background");
    const wxColour before = theme->GetColor(background);
    // The first function is the work that should have to wait, the second the condition that must
    // hold meanwhile. Once the helper returns, the colouring has gone through, so the next check
    // expects the new colour.
    EXPECT_TRUE(StaysUnchangedWhileLocked(
        *theme, [&] { ThmThemeColorizer(theme.get()).ColorizeTheme(SixColors(), -1); },
        [&] { return theme->GetColor(background) == before; }));
    EXPECT_EQ(theme->GetColor(background), SchemeColor(1));
}

TEST_F(ThmThemeColorizerTest, ResetRestoresEveryReachedValueAndAnnouncesIt)
{
    std::unique_ptr<CTheme> theme = NewTheme("Morvane A100");
    const int backgroundImage = Find(*theme, T::TYPE_IMAGE, "Background_image");
    // Gives the image a valid colour of its own, so that a reset which merely cleared image
    // colours would be noticed.
    theme->SetImageColorizationColor(backgroundImage, wxColour(1, 2, 3));
    const auto before = AllColours(*theme);
    ThmThemeColorizer colorizer(theme.get());

    colorizer.SaveThemeColors();
    colorizer.ColorizeTheme(SixColors(), -1);
    // Without a visible change here, the comparison after the reset would pass even if neither
    // call did anything.
    ASSERT_NE(AllColours(*theme), before);
    // Made only now, so that the total counts the announcements of the reset and not those of the
    // colouring.
    CChangeCounter counter;
    colorizer.ResetThemeColors();

    EXPECT_EQ(AllColours(*theme), before);
    EXPECT_GT(counter.Total(), 0);
    EXPECT_EQ(counter.Of(backgroundImage), 0);
}

TEST_F(ThmThemeColorizerTest, PropertiesSharingATagEachGetTheirOwnValueBack)
{
    // Tags repeat across properties 0 and 1, within the pair at 2, and across the images at 3 and
    // 4, whose tags differ in case only. Saved values therefore have to be kept per property and
    // per half of a pair; a store keyed by tag could give one of them another's colour.
    std::unique_ptr<CTheme> theme = SmallTheme({
        {T::TYPE_COLOR, "Background"},
        {T::TYPE_CON_CON_COLOR, "Background"},
        {T::TYPE_COLOR_PAIR, "Highlight", "Highlight"},
        {T::TYPE_IMAGE, "Background_image"},
        {T::TYPE_IMAGE, "background_IMAGE"},
    });
    const auto before = AllColours(*theme);
    ThmThemeColorizer colorizer(theme.get());
    colorizer.SaveThemeColors();
    colorizer.ColorizeTheme(SixColors(), -1);
    colorizer.ResetThemeColors();
    EXPECT_EQ(AllColours(*theme), before);
}

TEST_F(ThmThemeColorizerTest, ResetWithoutSaveMakesReachedColoursBlack)
{
    std::unique_ptr<CTheme> theme = SmallTheme({
        {T::TYPE_COLOR, "Background"},
        {T::TYPE_COLOR_PAIR, "Popup_frame", "Popup_shadow"},
        {T::TYPE_IMAGE, "Background_image"},
        {T::TYPE_COLOR, "Not_a_scheme_tag"},
    });
    const wxColour untouched = theme->GetColor(3);
    // With nothing saved, the reset still writes to the properties its groups reach: black for
    // colours and an invalid colour for images. Calling it without SaveThemeColors therefore loses
    // the theme's own colours, except for tags that no group lists, such as property 3.
    ThmThemeColorizer(theme.get()).ResetThemeColors();

    EXPECT_EQ(theme->GetColor(0), *wxBLACK);
    EXPECT_EQ(theme->GetColorA(1), *wxBLACK);
    EXPECT_EQ(theme->GetColorB(1), *wxBLACK);
    EXPECT_FALSE(theme->GetImageColorizationColor(2).IsOk()) << "an image keeps no colour";
    EXPECT_EQ(theme->GetColor(3), untouched);
}

TEST_F(ThmThemeColorizerTest, ColouredThemeIsSavedAndResetThemeSavesAsBefore)
{
    std::unique_ptr<CTheme> theme = NewTheme("Morvane A100");
    const std::string original = WriteTheme(*theme);
    ThmThemeColorizer colorizer(theme.get());
    colorizer.SaveThemeColors();
    colorizer.ColorizeTheme(SixColors(), -1);
    const std::string coloured = WriteTheme(*theme);
    ASSERT_NE(coloured, original);

    // The file keeps colours; image colorization colours only recolour images when they are written.
    auto coloursOnly = [](const CTheme& of)
    {
        // Entries are emptied, not erased, so that an index into the values remains the property
        // index and both themes compare row by row.
        ColourValues values = AllColours(of);
        for (int i = 0; i < of.GetMaxProperty(); ++i)
            if (of.GetPropertyType(i) == T::TYPE_IMAGE || of.GetPropertyType(i) == T::TYPE_ACTIVE_WALLPAPER)
                values[i].clear();
        return values;
    };
    std::unique_ptr<CTheme> reread = NewTheme("Morvane A100");
    ReadTheme(*reread, coloured);
    EXPECT_EQ(coloursOnly(*reread), coloursOnly(*theme));
    EXPECT_EQ(reread->GetColor(Find(*reread, T::TYPE_CON_CON_COLOR, "Background")), SchemeColor(1));

    colorizer.ResetThemeColors();
    // Compares the complete output rather than the colours alone, so the reset may leave nothing
    // behind that the writer would save. This relies on two writes of an unchanged theme giving
    // the same bytes.
    EXPECT_EQ(WriteTheme(*theme), original);
}

TEST_F(ThmThemeColorizerTest, ImagesToBeRecolouredAreSavedInTheirSchemeColour)
{
    std::unique_ptr<CTheme> theme = NewTheme("Morvane A100");
    const int background = Find(*theme, T::TYPE_IMAGE, "Background_image");
    // Grey has three equal channels, so a clear difference between them in the result can only
    // come from the recolouring. The margin of 40 used below is too wide for a rounding effect.
    const std::string grey = PngBytes(101, 80, wxColour(128, 128, 128));
    const CMemoryFile file("back.png", reinterpret_cast<const unsigned char*>(grey.data()), grey.size());
    theme->SetImageFile(background, theme->ImportImageFile(file, wxDefaultSize), true);

    ThmThemeColorizer(theme.get()).ColorizeTheme(SixColors(), -1);
    // Recolouring takes place while the theme is written, so the result is looked for in a reread
    // theme and not in the picture held by the coloured one.
    std::unique_ptr<CTheme> reread = NewTheme("Morvane A100");
    ReadTheme(*reread, WriteTheme(*theme));

    const CImageFile* saved = reread->GetImageFile(background);
    ASSERT_NE(saved, nullptr);
    const wxImage picture = Decoded(saved);
    ASSERT_TRUE(picture.IsOk());
    // Colour 1 is a strong red: the grey picture comes out reddish.
    EXPECT_GT(picture.GetRed(50, 40), picture.GetBlue(50, 40) + 40);
    EXPECT_GT(picture.GetRed(50, 40), picture.GetGreen(50, 40) + 40);
}

// A theme read from a file tells its scheme back: each scheme colour is the colour most of its group's colours
// have, so a colour changed by hand afterwards does not displace it; a tag that a later group colours, the
// images and the kinds this colorizer leaves alone do not count.
TEST_F(ThmThemeColorizerTest, TheThemeTellsTheSchemeColourMostOfItsGroupHas)
{
    std::unique_ptr<CTheme> theme = SmallTheme({
        {T::TYPE_COLOR, "Background"},
        {T::TYPE_CON_CON_COLOR, "Desktop"},
        {T::TYPE_COLOR_PAIR, "Popup", "Standby_operatorname_outline"},
        {T::TYPE_IMAGE, "Background_image"},
        {T::TYPE_COLOR_SCHEME, "Home_screen"},
        {T::TYPE_COLOR, "Highlight"},
    });
    ThmThemeColorizer colorizer(theme.get());
    colorizer.ColorizeTheme(SixColors(), -1);
    for (int k = 1; k <= 6; ++k)
    {
        // Color1 keeps Background, Desktop and the first half of the pair, Color2 has Highlight,
        // and Color6 has the pair's second half. For Color3 to Color5 nothing here counts, so an
        // invalid colour is expected.
        const wxColour expected = k == 1 || k == 2 || k == 6 ? SchemeColor(k) : wxColour();
        EXPECT_EQ(colorizer.GetThemeColor(wxString::Format("Color%d", k)), expected) << k;
    }

    // Color1 now has one red against two of its scheme colour, Desktop and Popup. If the red image
    // set next counted too, it would be two against two and the scheme colour would no longer
    // lead.
    theme->SetColor(0, *wxRED);
    theme->SetImageColorizationColor(3, *wxRED);
    EXPECT_EQ(colorizer.GetThemeColor("Color1"), SchemeColor(1)) << "two of three colours";
    // Red, blue and the scheme colour now occur once each. Background is the first tag of the
    // group, so its red decides.
    theme->SetColor(1, *wxBLUE);
    EXPECT_EQ(colorizer.GetThemeColor("Color1"), *wxRED) << "a tie: the first tag's colour";
    EXPECT_EQ(colorizer.GetThemeColor("Color6"), SchemeColor(6)) << "the outline is Color6's";
    for (const char* name : {"Color7", "color1", ""})
        EXPECT_FALSE(colorizer.GetThemeColor(name).IsOk()) << name;
}

// A scheme colour that reaches pictures alone (a ".cab" theme's) is the colour most of them were coloured with,
// as reading the theme back gives them; pictures without one do not count.
TEST_F(ThmThemeColorizerTest, AGroupOfPicturesAloneTellsTheColourTheyWereColouredWith)
{
    std::unique_ptr<CTheme> theme = SmallTheme({
        {T::TYPE_IMAGE, "SoftKeyBarThemeImage"},
        {T::TYPE_IMAGE, "TaskBarThemeImage"},
        {T::TYPE_IMAGE, "MessageBoxCaptionThemeImage"},
        {T::TYPE_IMAGE, "MenuUpArrowBackgroundThemeImage"},
    });
    // As a new theme's pictures, none holds a colour.
    for (int i = 0; i < theme->GetMaxProperty(); ++i)
        theme->SetImageColorizationColor(i, wxColour());
    ThmThemeColorizer colorizer(theme.get());
    EXPECT_FALSE(colorizer.GetThemeColor("Color1").IsOk()) << "no picture holds a colour";
    // Property 0 stays without a colour and has no vote, which leaves one blue against two reds.
    theme->SetImageColorizationColor(1, *wxBLUE);
    theme->SetImageColorizationColor(2, *wxRED);
    theme->SetImageColorizationColor(3, *wxRED);
    EXPECT_EQ(colorizer.GetThemeColor("Color1"), *wxRED);
    colorizer.ColorizeTheme(SixColors(), -1);
    EXPECT_EQ(colorizer.GetThemeColor("Color1"), SchemeColor(1));
}

// The scheme a new theme gets, and one the wheel derives from magenta, never make a model's theme fail its own
// contrast check: no two colours that a phone must tell apart are coloured by one scheme colour.
TEST_F(ThmThemeColorizerTest, TheWheelsSchemesPassEveryModelsContrastCheck)
{
    ColorScheme magenta;
    CColorRuleManager::Instance()->GetDefaultRule()->GetColors(wxColour(255, 0, 255), magenta);
    const CPhoneModels models;
    for (int model = 0; model < models.GetMaxModel(); ++model)
    {
        // One theme per model serves both schemes: the second colouring writes over the first, so
        // the check after it sees magenta's colours.
        const std::unique_ptr<CTheme> theme = models.NewTheme(model, ArrayTextId(), nullptr);
        for (const ColorScheme& scheme : {NewThemeSchemeColors(theme->GetFlags()), magenta})
        {
            SmallColorItemArray items;
            // The name, not the position, ties a colour to its group, so the counting from 1
            // matters: scheme[0] has to become "Color1".
            for (size_t i = 0; i < scheme.size(); ++i)
                items.emplace_back(wxString::Format("Color%zu", i + 1), scheme[i]);
            ThmThemeColorizer(theme.get()).ColorizeTheme(items, -1);
            EXPECT_EQ(theme->GetConInfo().ToStdString(), "") << model << " " << models.GetName(model);
        }
    }
}
