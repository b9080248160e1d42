// Every preview screen of every model, in the model's own colours, in a user's coloured theme and in the
// colour scheme a new theme gets, traced (ScreenAnalysis.h) and checked for what a person sees first
// (ScreenSight.h): a text outside the window or off the bar it belongs to, a selection that cannot be told
// from its neighbours, a highlight short of its list, a month grid off the middle of its window, days heavier
// than the phone's list entries. A fault is allowed only by a row of the tables below: held by a value the
// phone's published tables give, which the row names; left to mend by the issue that asked for these checks,
// in its words; or found by them beyond that list and not yet mended. One trace of a colouring's
// screens serves every check; a row that no longer finds its fault fails, so that the tables only ever
// shrink. The earlier rows of the screens the issue names, drawn again here, show that the checks find what
// it found.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "ClipSupport.h"
#include "HandMadeScreen.h"
#include "ScreenSight.h"
#include "TextRaster.h"
#include "color/scheme/NewThemeScheme.h"

namespace
{
const std::set<Colouring> EVERY_COLOURING = {Colouring::Own, Colouring::Coloured, Colouring::Scheme};

// A fault a table allows: the check, the clip, the models and colourings it holds for, and why.
struct Allowance
{
    Sight check;
    const char* clip;
    std::set<int> models;
    std::set<Colouring> colourings;
    const char* why;
};

std::set<int> Models(int first, int last)
{
    std::set<int> models;
    for (int model = first; model <= last; ++model)
        models.insert(model);
    return models;
}

const std::set<Colouring> OWN = {Colouring::Own};
const std::set<Colouring> SCHEME = {Colouring::Scheme};
const std::set<Colouring> COLOURED = {Colouring::Coloured};
const std::set<Colouring> OWN_AND_COLOURED = {Colouring::Own, Colouring::Coloured};

// The models of the 240x320 DUD 4.5 mask sheet, whose month view one layout draws.
const std::set<int> DOVIN_MODELS = {51,  52,  61,  65,  69,  70,  71,  75,  76,  84,  86,  89,
                                    93,  94,  95,  96,  100, 101, 102, 103, 104, 105, 106, 107,
                                    109, 110, 111, 112, 113, 114, 115, 117, 120, 121, 122, 123};

// Faults that published values give: the table and the row that give them.
const std::vector<Allowance> HELD_BY_PUBLISHED_VALUES = {
    {Sight::SelectionApart, "mini10_popup_popup_highlight", Models(0, 5), OWN,
     "the F1 family's published colours: record 21 (Popup_highlight 0xff5a5a5a) on record 18 "
     "(Popup_background "
     "0xff9b9b9b), 2.48:1"},
    {Sight::TextInItsOwner, "mini10_popup_popup_title_text", Models(0, 5), SCHEME,
     "the scheme's colour groups put 'Popup_frame', 'Popup_title' and 'Title' in group Color3: the pop-up's "
     "frame (F1 "
     "record 34; its published mask: 95 x 69 at 3, 5) and title band (record 17) lie on the screen's title "
     "band "
     "(record 12; 101 x 14 at 0, 0) in one colour"},
    {Sight::TextInItsOwner, "sqcif20_popup_morelist_title_text", Models(10, 17), SCHEME,
     "the scheme's colour groups put 'Popup_frame' and 'Title' in group Color3: the published pop-up frame "
     "(120 x 111 "
     "at 4, 25) lies on the screen's title band (128 x 23 at 0, 14) in the band's colour"},
    {Sight::MonthGridCentred, "sqcif20_calendar_text", Models(10, 17), EVERY_COLOURING,
     "the sqcif20 published masks: calendar_text (74 x 100 at 3, 41) holds the days, 25 columns left of the "
     "screen's middle"},
    {Sight::MonthGridCentred,
     "qv41_calender_text",
     {41},
     EVERY_COLOURING,
     "the qv41 published masks: calender_highlight_background (98, 92, 26, 24) is one day cell, which the "
     "grid's columns "
     "keep"},
    {Sight::MonthGridCentred,
     "oxu_calendar_text",
     {64, 72, 83},
     EVERY_COLOURING,
     "the oxu published masks, row 21: oxu_calendar_highlight_background (98, 92, 26 x 24) is one day cell, "
     "which the "
     "grid's columns keep"},
    {Sight::MonthGridCentred,
     "tq40_calender_text",
     {85, 87, 88},
     EVERY_COLOURING,
     "the tq40 published masks, row 44: tq40_calender_highlight_background (72, 72, 59 x 14) lies under the "
     "highlighted "
     "day, which the grid's columns keep"},
    {Sight::MonthGridCentred,
     "qvga49_calendar_text",
     {118, 127, 128},
     EVERY_COLOURING,
     "the qvga49 published masks, row 19: qvga49_calendar_highlight_background (98, 92, 26 x 24) is one day "
     "cell, which the "
     "grid's columns keep"},
    {Sight::MonthGridCentred,
     "wqvga_calendar_text",
     {119},
     EVERY_COLOURING,
     "the 240x432 family's published masks: its calendar_highlight_background has the x, y, width and height "
     "of "
     "qvgal_calendar_highlight_background (98, 92, 26 x 24), one day cell, which the grid's columns keep"},
    {Sight::MonthGridCentred,
     "quirren_ca_currentmonth_txt",
     {42},
     OWN_AND_COLOURED,
     "the Quirren's published masks: quirren_ca_datehighlight_bg (90, 133; 29x15) and "
     "quirren_ca_todayhighlight_bg (150, 117; "
     "29x15) are day cells 60 columns apart, so a grid of 29-wide cells 30 apart starts at column 0 or 30: "
     "15 off the screen's middle either way"},
    {Sight::MonthGridCentred, "square20_calendar_text", Models(47, 50), EVERY_COLOURING,
     "the square20 published masks: calendar_text (74 x 100 at 3, 27) holds the days, 24 columns left of the "
     "screen's middle"},
    {Sight::MonthGridCentred, "dovin_calendar_text", DOVIN_MODELS, EVERY_COLOURING,
     "the dovin published masks, row 23: dovin_calendar_highlight_background (98, 92, 26 x 24) is one day "
     "cell, which the "
     "grid's columns keep: 9 columns left of the screen's middle at the nearest"},
    {Sight::HighlightSpansList,
     "qc41_rowtitle_highlight",
     {39, 40, 58},
     EVERY_COLOURING,
     "the qc41 published mask table stands in order of width, then name, its fifth column (sheet x 180) "
     "holds "
     "28 rows, and row 21 (activity_disabled_text, 107 wide) stands at sheet y 466, below the Row Title "
     "highlight and its shadow in that column: neither is wider than 106 of the list's 169 columns"},
    {Sight::SelectionApart,
     "dovin_activity_tab_select",
     {70, 75, 76, 84, 86, 93, 100},
     SCHEME,
     "the scheme's colour groups put 'Home_screen_tab' and 'Home_screen_tab_selected', the H450 family's "
     "other and chosen "
     "tabs, in group Color3"},
    {Sight::SelectionApart,
     "dovin_activity_small_tab_select",
     {70, 75, 76, 84, 86, 93, 100},
     SCHEME,
     "the scheme's colour groups put 'Home_screen_tab' and 'Home_screen_tab_selected', the H450 family's "
     "other and chosen "
     "tabs, in group Color3"},
};

// Faults the issue that asked for these checks lists as left for a later change, in its words: each row goes
// once its screens are mended.
const std::vector<Allowance> STILL_TO_MEND = {};

// Faults these checks found beyond the list, on rows of ours, not yet mended: each row goes once its
// screens are.
const std::vector<Allowance> FOUND_STILL_TO_MEND = {
    // the 4.0 and 4.1 phones' dark More lists, sub-lists and pop-ups lie on the soft-key bars' "Morelist"
    // colour,
    // which a user's theme paints as a bar, under the highlight's colour
    {Sight::SelectionApart, "qc40_morelist_highlight_background", Models(33, 36), COLOURED,
     "dark list on a bar colour"},
    {Sight::SelectionApart, "qc40_expandmorelist_highlight_background", Models(33, 36), COLOURED,
     "dark list on a bar colour"},
    {Sight::SelectionApart, "qc40_expandmorelist_expand_highlight_background", Models(33, 36), COLOURED,
     "dark list on a bar colour"},
    {Sight::SelectionApart, "qc40_minmorelist_highlight_background", Models(33, 36), COLOURED,
     "dark list on a bar colour"},
    {Sight::SelectionApart,
     "qc41_morelist_highlight_background",
     {39, 40, 58},
     COLOURED,
     "dark list on a bar colour"},
    {Sight::SelectionApart,
     "qc41_expandmorelist_highlight_background",
     {39, 40, 58},
     COLOURED,
     "dark list on a bar colour"},
    {Sight::SelectionApart,
     "qc41_expandmorelist_expand_highlight_background",
     {39, 40, 58},
     COLOURED,
     "dark list on a bar colour"},
    {Sight::SelectionApart,
     "qc41_minmorelist_highlight_background",
     {39, 40, 58},
     COLOURED,
     "dark list on a bar colour"},
    {Sight::SelectionApart,
     "qc41_popup_highlight_background",
     {39, 40, 58},
     COLOURED,
     "dark pop-up on a bar colour"},
    {Sight::SelectionApart,
     "qc41_input1_popup_highlight_background",
     {39, 40, 58},
     COLOURED,
     "dark pop-up on a bar colour"},
    {Sight::SelectionApart,
     "sq41_morelist_highlight_background",
     {43, 44, 45, 46, 63},
     COLOURED,
     "dark list on a bar colour"},
    {Sight::SelectionApart,
     "sq41_expandmorelist_highlight_background",
     {43, 44, 45, 46, 63},
     COLOURED,
     "dark list on a bar colour"},
    {Sight::SelectionApart,
     "sq41_expandmorelist_expand_highlight_background",
     {43, 44, 45, 46, 63},
     COLOURED,
     "dark list on a bar colour"},
    {Sight::SelectionApart,
     "sq41_minmorelist_highlight_background",
     {43, 44, 45, 46, 63},
     COLOURED,
     "dark list on a bar colour"},
    // the Kelto 3.0 240x320 month view's highlighted day in a mid tone of the skin, under 3:1 from the deep
    // cells around it
    {Sight::SelectionApart, "feldan_ca_datehighlight_bg", {60, 97}, OWN, "Kelto highlight tones"},
    // the S60 month view's chosen date and the Sobrint's chosen application, in the grid colour
    {Sight::SelectionApart,
     "pellor_calendar_selected_date_background_image",
     {125, 126},
     OWN,
     "the grid colour on the month's pane"},
    {Sight::SelectionApart,
     "pellor_desktop_app_background_select_image",
     {126},
     OWN,
     "the grid colour on the desktop"},
    // tabs whose chosen and other colours the scheme groups alike: the G405 family holds no tab colour
    // outside group Color2
    {Sight::SelectionApart, "dovin_tab_active", {61}, SCHEME, "tab colours of one scheme group"},
    {Sight::SelectionApart, "dovin_activity_tab_select", {61}, SCHEME, "tab colours of one scheme group"},
    {Sight::SelectionApart,
     "dovin_activity_small_tab_select",
     {61},
     SCHEME,
     "tab colours of one scheme group"},
    // month grids off the middle of their window: the S60 grid and the Kelto 3.0 240x320 grid
    {Sight::MonthGridCentred,
     "pellor_calendar_active_date_text_color",
     {125, 126},
     EVERY_COLOURING,
     "grid off the middle"},
    {Sight::MonthGridCentred,
     "feldan_ca_currentmonth_txt",
     {59, 74},
     OWN_AND_COLOURED,
     "grid off the middle"},
};

// Every fault the checks find on every preview screen of every model in the colouring: one trace of the
// screens serves every check.
std::vector<SightFault> FaultsIn(Colouring colouring)
{
    UseScreenServices();
    std::vector<SightFault> faults;
    DayWeights weights;
    ForEachScreenTrace(colouring,
                       [&](const ScreenTrace& screen)
                       {
                           CheckTextsInsideTheirOwners(screen, faults);
                           CheckSelectionsStandApart(screen, faults);
                           CheckHighlightsSpanTheirLists(screen, faults);
                           CheckMonthGridsCentred(screen, faults);
                           weights.Add(screen);
                       });
    const std::vector<SightFault> heavy = weights.Faults();
    faults.insert(faults.end(), heavy.begin(), heavy.end());
    return faults;
}

bool Allows(const Allowance& row, Colouring colouring, const SightFault& fault)
{
    return row.check == fault.check && fault.clip == row.clip && row.models.count(fault.model) &&
           row.colourings.count(colouring);
}

// The base colours of the scheme a new theme gets (the new theme's default colour rule from
// RGB(112,201,87)): (112,201,87), (69,124,54), (188,201,87) and (116,124,54), no two of which stand 3:1 apart
// (2.78:1 at most). A selection and its neighbours that the scheme paints in two different ones of them stand
// as far apart as the scheme lets them, short of filling a selection with a text colour; one colour for both
// is ours to avoid.
bool HeldByTheSchemesBaseColours(Colouring colouring, const SightFault& fault)
{
    if (colouring != Colouring::Scheme || !fault.colours)
        return false;
    const ColorScheme scheme = NewThemeSchemeColors(0);
    const auto base = [&](const Rgb& colour)
    {
        for (int i = 0; i < 4; ++i)
            if (std::abs(colour.red - scheme[i].Red()) <= 3 &&
                std::abs(colour.green - scheme[i].Green()) <= 3 &&
                std::abs(colour.blue - scheme[i].Blue()) <= 3)
                return i;
        return -1;
    };
    const int one = base(fault.colours->first), other = base(fault.colours->second);
    return one >= 0 && other >= 0 && one != other;
}

// Fails for each fault the checks find in the colouring that no row of the tables allows, and for each row of
// the colouring that allows none: a mended screen takes its row out.
void FailUnallowedIn(Colouring colouring)
{
    std::vector<std::string> failed;
    std::set<const Allowance*> used;
    const auto tables = {&HELD_BY_PUBLISHED_VALUES, &STILL_TO_MEND, &FOUND_STILL_TO_MEND};
    for (const SightFault& fault : FaultsIn(colouring))
    {
        bool allowed = HeldByTheSchemesBaseColours(colouring, fault);
        for (const auto* table : tables)
            for (const Allowance& row : *table)
                if (Allows(row, colouring, fault))
                {
                    allowed = true;
                    used.insert(&row);
                }
        if (!allowed)
            failed.push_back(std::string(SightName(fault.check)) + ": " + fault.message);
    }
    for (const auto* table : tables)
        for (const Allowance& row : *table)
            if (row.colourings.count(colouring) && !used.count(&row))
                failed.push_back(std::string(SightName(row.check)) + ": the row of " + row.clip + " (" +
                                 row.why + ") allows nothing any more: take it out");
    FailEach(failed);
}

// The findings of the check on the model's screens that name the clip, in the colouring.
std::vector<std::string> FoundOn(const std::vector<SightFault>& faults, Sight check, const std::string& clip)
{
    std::vector<std::string> found;
    for (const SightFault& fault : faults)
        if (fault.check == check && fault.clip == clip)
            found.push_back(fault.message);
    return found;
}

// The property of the theme that holds the colour of the tag.
int PropertyOfTag(const CTheme& theme, const char* tag)
{
    for (int i = 0; i < theme.GetMaxProperty(); ++i)
        if (static_cast<int>(theme.GetPropertyType(i)) == 3 && theme.GetColorTag(i) == tag)
            return i;
    ADD_FAILURE() << "no colour tagged " << tag;
    return -1;
}

// The faults the check finds on the model's preview screen of that name, in the theme's colours.
std::vector<SightFault> FaultsOnScreen(CTheme& theme, int model, const std::string& name,
                                       void (*check)(const ScreenTrace&, std::vector<SightFault>&))
{
    std::vector<SightFault> faults;
    bool seen = false;
    for (const ScreenTrace& screen : TraceScreens(theme, model))
        if (screen.screenName == name)
        {
            seen = true;
            check(screen, faults);
        }
    EXPECT_TRUE(seen) << "model " << model << " has no screen " << name;
    return faults;
}

// The G525's Popup screen (the 176x220 Li2 4.5 phones'), hand made from its clips in the order of its rows:
// the window's face over the screen, its frame, its title band and its title.
class PopUpOfTheG525 : public HandMadeScreen
{
protected:
    int Model() const override { return 85; }

    void Face() { Paint("tq40_common_dim", FACE); }
    void Frame() { Paint("tq40_popup_frame", FRAME); }
    void TitleBand() { Paint("tq40_popup_title_image", FACE); }
    void Title() { Paint("tq40_popup_title_text", BLACK); }

    std::vector<SightFault> Faults()
    {
        std::vector<SightFault> faults;
        CheckTextsInsideTheirOwners(Trace(), faults);
        return faults;
    }

    static constexpr Rgb FACE{219, 235, 232};
    static constexpr Rgb FRAME{12, 60, 55};
};
} // namespace

// In a new theme's own colours, every text stands inside its window and on its bar, every selection apart
// from its neighbours, every highlight across its list, every month grid in the middle of its window, and no
// month's days heavier than the phone's list entries.
TEST(WhatAPersonSees, EveryScreenInTheModelsOwnColours)
{
    FailUnallowedIn(Colouring::Own);
}

// The same in the colours a user's theme might give.
TEST(WhatAPersonSees, EveryScreenInAUsersColouredTheme)
{
    FailUnallowedIn(Colouring::Coloured);
}

// The same in the colour scheme the basic editor gives a new theme.
TEST(WhatAPersonSees, EveryScreenInTheSchemeANewThemeGets)
{
    FailUnallowedIn(Colouring::Scheme);
}

// The G525's pop-up as its rows drew it before: the title band, in the window's face, laid over the frame's
// sides beside the title, which then stood under a line across the screen, outside the box below. The title
// band under the frame leaves the frame whole around the title.
TEST_F(PopUpOfTheG525, ATitleBandOverTheFramesSidesLeavesTheTitleOutsideTheWindow)
{
    Face();
    Frame();
    TitleBand();
    Title();
    const std::vector<SightFault> before = Faults();
    ASSERT_EQ(FoundOn(before, Sight::TextInItsOwner, "tq40_popup_title_text").size(), 1u);
    EXPECT_NE(before.front().message.find("whose frame does not show beside 15 of its glyph rows"),
              std::string::npos)
        << before.front().message;
}

TEST_F(PopUpOfTheG525, AFrameOverTheTitleBandHoldsTheTitle)
{
    Face();
    TitleBand();
    Frame();
    Title();
    EXPECT_TRUE(Faults().empty());
}

// The H450 family's Tabs in the colours they showed before: the other tabs in the lists' pale tint, the
// chosen one in a lilac 1.33:1 from it.
TEST(WhatAPersonSeesEarlierRows, TheH450sChosenTabInLilacAmongPaleTabsCannotBeToldApart)
{
    UseScreenServices();
    const int model = 70;
    const auto theme = PhoneTheme(model, Colouring::Own);
    theme->SetColor(PropertyOfTag(*theme, "Home_screen_tab"), wxColour(0xe6, 0xe6, 0xf4));
    theme->SetColor(PropertyOfTag(*theme, "Home_screen_tab_selected"), wxColour(0xc4, 0xc8, 0xe4));
    const auto faults = FoundOn(FaultsOnScreen(*theme, model, "Tabs", CheckSelectionsStandApart),
                                Sight::SelectionApart, "dovin_tab_active");
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults.front().find("1.33:1"), std::string::npos) << faults.front();
}

// The Pellor's Tones tabs in the colours they showed before: the other tab in the bar's deep purple, the
// chosen one in a purple 1.83:1 from it.
TEST(WhatAPersonSeesEarlierRows, ThePellorsChosenTabInPurpleBesideADeepPurpleTabCannotBeToldApart)
{
    UseScreenServices();
    const int model = 125;
    const auto theme = PhoneTheme(model, Colouring::Own);
    theme->SetColor(PropertyOfTag(*theme, "qsn_fr_popup_color"), wxColour(0x4a, 0x35, 0x66));
    const auto faults = FoundOn(FaultsOnScreen(*theme, model, "Navigation", CheckSelectionsStandApart),
                                Sight::SelectionApart, "pellor_contacts_selected_tab_image");
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults.front().find("1.83:1"), std::string::npos) << faults.front();
}

// The L695's month in the bold face its days had before, as large as its list entries: heavier than them.
TEST(WhatAPersonSeesEarlierRows, TheL695sBoldDaysAreHeavierThanItsListEntries)
{
    UseScreenServices();
    const int model = 119;
    const auto theme = PhoneTheme(model, Colouring::Own);
    DayWeights now, before;
    for (ScreenTrace& screen : TraceScreens(*theme, model))
    {
        now.Add(screen);
        for (ItemTrace& item : screen.items)
            if (item.clip == "wqvga_calendar_text")
                item.text->glyphs = RasterLine("28 29 30 31", 18, true);
        before.Add(screen);
    }
    EXPECT_TRUE(now.Faults().empty());
    const std::vector<SightFault> heavy = before.Faults();
    ASSERT_EQ(heavy.size(), 1u);
    EXPECT_EQ(heavy.front().clip, "wqvga_calendar_text");
}
