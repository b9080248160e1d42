// Themes built from the phone database: every model, the oldest model in detail, and the model tables.
#include "ThemeTestSupport.h"
#include "foundation/ArchiveFile.h"
#include "foundation/TextIds.h"
#include "host/ProgressTracker.h"
#include "theme/PhoneDb.h"
#include "theme/PhoneModels.h"
#include "theme/ThemeFactory.h"
#include "theme/ThemeFile.h"

#include <wx/arrstr.h>

#include <algorithm>

namespace
{
// Keeps each progress report as one string, the position, a space and the text, so that a test can
// compare a whole run of reports, order included, with one expected list.
class RecordingTracker : public CProgressTracker
{
public:
    bool UpdateProgress(int position, const wxString& text) override
    {
        m_steps.push_back(std::to_string(position) + " " + text.ToStdString());
        return true;
    }
    std::vector<std::string> m_steps;
};

class NewThemeTest : public ThemeTest
{
protected:
    // Builds with a null tracker, so tests that look at progress call NewTheme themselves. The
    // caller owns the theme, and an empty id list hides nothing.
    std::unique_ptr<CTheme> Theme(int model, ArrayTextId hidden = ArrayTextId())
    {
        return m_models.NewTheme(model, hidden, nullptr);
    }
    static ArrayTextId Hidden(int id)
    {
        ArrayTextId hidden;
        hidden.Add(id);
        return hidden;
    }

    CPhoneModels m_models;
};

// The list has to end with a null pointer, which is not counted: {a, b, null} gives 2. The list
// itself must not be null.
int CountList(const Phones::CProperty* const* list)
{
    int n = 0;
    while (list[n])
        ++n;
    return n;
}

// The text ids of the preview screens that the screen array yields, in order.
std::vector<int> PreviewIds(const Phones::CScreen* screens)
{
    // Three end marks steer the walk: a screen with text id 0, a null preview array, and an entry
    // with null items. An entry whose first item has kind 0 draws nothing and yields no id. An
    // entry's own text id wins over that of its screen, so one screen can yield several
    // differently named previews.
    std::vector<int> ids;
    for (const Phones::CScreen* s = screens; s->textId; ++s)
        for (const Phones::CPreviewEntry* e = s->previews; e && e->items; ++e)
            if (e->items[0].kind)
                ids.push_back(static_cast<int>(e->textId ? e->textId : s->textId));
    return ids;
}
} // namespace

TEST_F(NewThemeTest, EveryModelBuildsWithoutInconsistenciesAndMatchesItsRecords)
{
    for (int model = 0; model < m_models.GetMaxModel(); ++model)
    {
        const Phones::CModel& m = Phones::models[model];
        // Created anew for each model, so that an error is reported against the model that caused
        // it.
        LogCapture capture;
        const auto theme = Theme(model);
        // The streamed message is evaluated only when the expectation fails, so front() is not
        // called on an empty list.
        EXPECT_TRUE(capture.Errors().empty()) << "model " << model << ": " << capture.Errors().front();

        const int n = CountList(m.properties);
        // An assertion that stops the test, because the loop below uses n as the bound for
        // indexing both the theme and the records.
        ASSERT_EQ(theme->GetMaxProperty(), n) << model;
        for (int i = 0; i < n; ++i)
        {
            // Property i of the theme comes from record i of the model, and the kind numbers of
            // the records are the theme's type values. Reordering either side breaks the lookups
            // by fixed index in these tests.
            EXPECT_EQ(static_cast<uint32_t>(theme->GetPropertyType(i)), m.properties[i]->kind);
            EXPECT_EQ(theme->GetPropertyName(i), GetTextString(m.properties[i]->nameId));
        }
        int screens = 0;
        while (m.screens[screens].textId)
            ++screens;
        EXPECT_EQ(theme->GetMaxScreen(), screens);

        // A model with a preview array of its own takes its previews from there. For the others
        // they hang off the editor screens.
        const std::vector<int> previews = PreviewIds(m.previews ? m.previews : m.screens);
        ASSERT_EQ(theme->GetMaxPreviewScreen(), static_cast<int>(previews.size()));
        for (size_t p = 0; p < previews.size(); ++p)
            EXPECT_EQ(theme->GetPreviewName(static_cast<int>(p)), GetTextString(previews[p]));

        EXPECT_EQ(theme->GetName(), m_models.GetName(model));
        EXPECT_EQ(theme->GetExtension(), m.fileType->name);
        EXPECT_NE(theme->GetFormatFile(), nullptr);
        EXPECT_EQ(theme->GetThemeVer(), m.version);
        EXPECT_EQ(theme->GetFlags(), m.flags);
        // What a theme file of the model may unpack to: enough for any real theme, and no more than an
        // archive may hold by default, which keeps reading it within a few hundred MB of memory.
        const uint64_t limit = CThemeFile::GetSizeLimit(*theme);
        EXPECT_GE(limit, CThemeFile::MIN_SIZE_LIMIT) << model;
        EXPECT_LE(limit, CArchiveFile::DEFAULT_SIZE_LIMIT) << model;
    }
}

TEST_F(NewThemeTest, OldestModelHasItsPropertiesScreensAndSteps)
{
    RecordingTracker tracker;
    // Calls NewTheme directly because the helper Theme passes no tracker.
    const auto theme = m_models.NewTheme(0, ArrayTextId(), &tracker);
    // Valid indices are thus 0 to 36. The screens below use 31 of them; 14, 15, 19, 20, 23 and 24
    // stand on no screen, so a property need not be reachable through one.
    ASSERT_EQ(theme->GetMaxProperty(), 37);
    EXPECT_EQ(theme->GetAuthorTag(0), "Author_firstname");
    EXPECT_EQ(theme->GetColor(11), *wxWHITE);
    EXPECT_EQ(theme->GetColorTagB(27), "Desktop_title_outline");
    EXPECT_EQ(theme->GetImageSize(5), wxSize(101, 80));
    EXPECT_TRUE(theme->GetCheckImageSize(5));
    // The image at 5 names the colour property that goes with it, and the same image is the
    // model's main image below.
    EXPECT_EQ(theme->GetImageColorProperty(5), 13);
    EXPECT_EQ(theme->GetImageFilter(5), CPhoneModels::GetFilterString(0x1));
    EXPECT_EQ(theme->GetMainImgID(), 5);
    EXPECT_EQ(theme->GetMaxScreenSize(), wxSize(101, 80));

    // Screen records of the first editor screen array, with their slots.
    const struct
    {
        int textId;
        // Property indices in slot order. The order is part of the check and does not follow the
        // numbers: the first screen lists 25 and 26 before 5.
        std::vector<int> slots;
    } screens[] = {{353, {25, 26, 5}},
                   {86, {11, 27, 6}},
                   {246, {12, 28, 13, 29, 16, 30, 8, 7, 9, 10}},
                   {284, {17, 31, 18, 32, 21, 33, 34}},
                   {256, {35}},
                   {38, {36, 22}},
                   {28, {0, 1, 2, 3, 4}}};
    ASSERT_EQ(theme->GetMaxScreen(), 7);
    for (int s = 0; s < 7; ++s)
    {
        EXPECT_EQ(theme->GetScreenName(s), GetTextString(screens[s].textId));
        // The overload with a screen index counts the slots of that screen, while the one without
        // arguments counts the whole theme. GetPropertyIndex then turns screen and slot into a
        // theme-wide index: screen 1, slot 1 gives 27.
        ASSERT_EQ(theme->GetMaxProperty(s), static_cast<int>(screens[s].slots.size()));
        for (size_t slot = 0; slot < screens[s].slots.size(); ++slot)
            EXPECT_EQ(theme->GetPropertyIndex(s, static_cast<int>(slot)), screens[s].slots[slot]);
    }

    // One preparation step, then one per preview screen.
    std::vector<std::string> expected = {"1 Prepare theme"};
    // Preview p reports position p + 2, since position 1 went to the preparation. With the six
    // previews of this model the positions run from 1 to 7.
    for (int p = 0; p < theme->GetMaxPreviewScreen(); ++p)
        expected.push_back(std::to_string(p + 2) + " Loading resources...");
    EXPECT_EQ(tracker.m_steps, expected);
    // The number of steps asked for in advance has to equal the number reported, here 7, or a
    // progress display sized by it would stop short or overrun.
    EXPECT_EQ(static_cast<int>(tracker.m_steps.size()), m_models.GetNbrProgressSteps(0, ArrayTextId()));
    EXPECT_NE(std::find(Log().begin(), Log().end(), "sheets zir_v10_101x80_masks zir_v10_101x80_images"),
              Log().end());
}

TEST_F(NewThemeTest, ModelTables)
{
    // Joins the texts in the order given, with nothing between them, so the separators of the
    // filter have to be part of the texts. The order of the ids matters: two of the filters below
    // hold 235 and 242 in opposite order.
    const auto texts = [](std::initializer_list<unsigned long> ids)
    {
        wxString text;
        for (unsigned long id : ids)
            text << GetTextString(id);
        return text;
    };
    const wxString s1 = "MIDI Files (*.mid)|*.mid;*.midi|All Files (*.*)|*.*";
    const wxString s2 = texts({350, 444, 242, 235, 172, 109, 306, 352, 16});
    const wxString s4 = texts({351, 444, 235, 242});
    const wxString s5 =
        texts({1074, 242, 1075, 1076, 1077, 1078, 1079, 1080, 235, 1081, 1082, 444, 172, 1083, 16});
    // The theme stores its sound filter without one trailing bar, which is why the cases cut the
    // last character of s4. This makes sure that the character cut there really is a bar.
    ASSERT_TRUE(s4.EndsWith("|"));
    const struct
    {
        int model;
        wxString soundFilter;
        // Index of the first property that counts as coming from the family; everything before it
        // is the model's own. The differences in the table are plain indices: 197 - 17 is 180 and
        // 195 - 28 is 167.
        int familyStart;
        wxSize maxScreen;
        int flash;
    } cases[] = {
        {0, "", 37, {101, 80}, 0},
        {10, s1, 46, {128, 160}, 0},
        {20, s2, 65, {128, 160}, 0}, // a second screen of 96 x 64
        {25, s4.Left(s4.length() - 1), 54, {208, 320}, 0},
        {42, s4.Left(s4.length() - 1), 197 - 17, {240, 320}, 0},
        {59, s4.Left(s4.length() - 1), 195 - 28, {240, 320}, 0},
        {61, s2, 145, {240, 320}, 0x20},
        {70, s2, 156, {240, 320}, 0x40},
        {89, s2, 155, {240, 320}, 0x80},
        {118, s2, 171, {320, 320}, 0x100},
        {119, s2, 171, {432, 432}, 0x100},
        {126, s5, 132, {270, 480}, 0x100},
    };
    for (const auto& c : cases)
    {
        const auto theme = Theme(c.model);
        EXPECT_EQ(theme->GetSoundFilter(), c.soundFilter) << c.model;
        // Checks the last index before the boundary, so familyStart has to be at least 1.
        EXPECT_FALSE(theme->GetPropertyIsFromFamily(c.familyStart - 1)) << c.model;
        // A model without family properties has the boundary at its property count. Model 0 has 37
        // properties and a start of 37, so asking for index 37 would be out of range.
        if (c.familyStart < theme->GetMaxProperty())
        {
            EXPECT_TRUE(theme->GetPropertyIsFromFamily(c.familyStart)) << c.model;
        }
        EXPECT_EQ(theme->GetMaxScreenSize(), c.maxScreen) << c.model;
        EXPECT_EQ(theme->GetFlashPlayerVersion(), c.flash) << c.model;
    }
}

TEST_F(NewThemeTest, ScreensOfTheSecondSizeAnswerIt)
{
    const auto theme = Theme(20);
    // Without this flag the test would also pass if no screen of the model used the second size.
    bool sawSecond = false;
    for (int s = 0; s < theme->GetMaxScreen(); ++s)
    {
        // A selector of 1 picks the second size, and the other values met here the first.
        const bool second = Phones::models[20].screens[s].sizeSelector == 1;
        sawSecond = sawSecond || second;
        EXPECT_EQ(theme->GetScreenSize(s), second ? wxSize(96, 64) : wxSize(128, 160)) << s;
    }
    EXPECT_TRUE(sawSecond);
}

TEST_F(NewThemeTest, HiddenFeaturesDisableTheirProperties)
{
    const std::vector<int> media = {9, 10, 89, 143, 146, 147, 148, 149, 150};
    for (int model : {81, 82})
    {
        // The same model is built with and without the hidden id, so a property that is disabled
        // for another reason shows up in the first check.
        const auto shown = Theme(model);
        const auto hidden = Theme(model, Hidden(678));
        for (int i : media)
        {
            EXPECT_TRUE(shown->GetPropertyIsEnabled(i)) << model << " " << i;
            EXPECT_FALSE(hidden->GetPropertyIsEnabled(i)) << model << " " << i;
        }
        // Counting over the whole theme shows that hiding reaches no further than the nine indices
        // in media.
        int disabled = 0;
        for (int i = 0; i < hidden->GetMaxProperty(); ++i)
            disabled += hidden->GetPropertyIsEnabled(i) ? 0 : 1;
        EXPECT_EQ(disabled, 9) << model;
    }

    // A hidden editor screen is still built; its properties are disabled.
    const auto theme = Theme(51, Hidden(89));
    // Stays at -1 if no screen carries the name. The two assertions after the search keep the last
    // loop from passing with nothing to check.
    int desktopIcons = -1;
    for (int s = 0; s < theme->GetMaxScreen(); ++s)
        if (theme->GetScreenName(s) == GetTextString(TextId::DESKTOP_ICONS))
            desktopIcons = s;
    ASSERT_GE(desktopIcons, 0);
    ASSERT_GT(theme->GetMaxProperty(desktopIcons), 0);
    for (int slot = 0; slot < theme->GetMaxProperty(desktopIcons); ++slot)
        EXPECT_FALSE(theme->GetPropertyIsEnabled(theme->GetPropertyIndex(desktopIcons, slot)));
}

TEST_F(NewThemeTest, ScreensWithoutPropertiesAndModelsWithoutMainImage)
{
    const auto windowsMobile = Theme(124);
    int empty = 0;
    for (int s = 0; s < windowsMobile->GetMaxScreen(); ++s)
        if (windowsMobile->GetMaxProperty(s) == 0)
            ++empty;
    EXPECT_EQ(empty, 3) << "Start, Contacts and Menu list no properties";

    for (int model : {125, 126})
        EXPECT_EQ(Theme(model)->GetMainImgID(), 0) << model;
}

TEST_F(NewThemeTest, PanelPreviewsNameBuiltPreviewScreens)
{
    for (int model : {0, 42, 108, 124, 125})
    {
        const auto theme = Theme(model);
        int panels = 0;
        // The id list may be null and otherwise ends with 0. The panel index advances with the id,
        // so entry k of the list answers to panel k.
        for (const unsigned long* id = Phones::models[model].panelPreviews; id && *id; ++id, ++panels)
        {
            int expected = -1;
            // Runs from the last preview to the first, so that the lowest index wins when several
            // previews share a name. An id with no preview of that name leaves -1.
            for (int p = theme->GetMaxPreviewScreen() - 1; p >= 0; --p)
                if (theme->GetPreviewName(p) == GetTextString(*id))
                    expected = p;
            EXPECT_EQ(theme->GetPanelPreviewIndex(panels), expected) << model;
        }
        // Ids that led to -1 are counted too, so the panel indices stay in step with the model's
        // list.
        EXPECT_EQ(theme->GetNbrPanelPreviews(), panels);
    }
}

TEST_F(NewThemeTest, ThemeKeepsItsOwnNameAndWorksWithoutTheLayersAbove)
{
    std::unique_ptr<CTheme> theme;
    {
        // The inner block destroys this object before the theme is read. A theme that merely
        // pointed at the name held here would be left with a dangling pointer.
        CPhoneModels models;
        theme = models.NewTheme(3, ArrayTextId(), nullptr);
    }
    EXPECT_EQ(theme->GetName(), CPhoneModels::GetPhoneNames()[3]) << "the view that held the name is gone";

    // Has to come before the next theme is built, as that one is expected to have neither a format
    // object nor a frame grabber manager.
    RemoveLayersAbove();
    const auto bare = Theme(0);
    EXPECT_EQ(bare->GetFormatFile(), nullptr);
    EXPECT_EQ(bare->GetFrameGrabberManager(), nullptr);
    EXPECT_EQ(bare->GetNextUniqueFileName(0), "img000000.png");
    // With no format object to hold the file, the import answers null although the picture exists.
    EXPECT_EQ(bare->ImportImageFile(Png("a.png", 1, 1), wxDefaultSize), nullptr);
    // Both calls have to cope with a missing format object; the test passes if they simply return.
    bare->clear();
    bare->FlushUnreferencedFiles();
}

// A new theme of any model, every colour at its default, passes the contrast check the save runs: no
// colour too close to one it must stay apart from.
TEST_F(NewThemeTest, DefaultColoursAreNeverTooSimilar)
{
    for (int model = 0; model < m_models.GetMaxModel(); ++model)
    {
        const auto theme = Theme(model);
        // Setting each default through the theme runs each colour's checks.
        CThemeFactory::ClearTheme(theme.get());
        // An empty text means that no colour is flagged. Any conflict would give a heading and a
        // line for each colour concerned.
        EXPECT_EQ(theme->GetConInfo(), "") << "model " << model << " " << m_models.GetName(model);
    }
}

// The colour scheme paints a theme's background and its pop-up with one colour (both belong to its first
// colour): no model asks the phone to tell those two apart, so the program's own new theme passes its check.
TEST_F(NewThemeTest, ABackgroundAndPopupOfOneSchemeColourAreNotTooSimilar)
{
    for (int model = 0; model < m_models.GetMaxModel(); ++model)
    {
        const auto theme = Theme(model);
        // Puts every property at its default first, so that the scheme colour set below is the one
        // difference from a new theme.
        CThemeFactory::ClearTheme(theme.get());
        for (int i = 0; i < theme->GetMaxProperty(); ++i)
        {
            const int kind = theme->GetPropertyType(i);
            // The kinds that hold a single colour, with no, one or two partners. GetColorTag is
            // asked after the kind has matched, because the typed accessors assert on a property
            // of another kind.
            if ((kind == CTheme::TYPE_COLOR || kind == CTheme::TYPE_CON_COLOR ||
                 kind == CTheme::TYPE_CON_CON_COLOR) &&
                (theme->GetColorTag(i) == "Background" || theme->GetColorTag(i) == "Popup"))
                theme->SetColor(i, wxColour(0x57, 0xc9, 0x70));
        }
        // Index compares whole lines, so a longer name that merely contains the word is not taken
        // for a hit.
        const wxArrayString lines = wxSplit(theme->GetConInfo(), '\n');
        EXPECT_EQ(lines.Index("Popup"), wxNOT_FOUND) << "model " << model << " " << m_models.GetName(model);
    }
}
