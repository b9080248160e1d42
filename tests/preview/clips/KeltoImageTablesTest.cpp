// The Kelto 3.0 models' image tables: the rows their families give (canvas included), the element sets of
// the Kestra and Lunnor skins and how their pictures compare, and the screen bands of the Quirren model.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "ClipSupport.h"

namespace
{
// A row's numbers in table order: sheet position, canvas, placement, size.
std::vector<int> Numbers(const ClipRow& row)
{
    // The order here must match the literals in the tests, since vectors compare position by
    // position; swapping two fields would fail rows whose numbers are right.
    return {row.sheetX, row.sheetY, row.screenWidth, row.screenHeight, row.x, row.y, row.width, row.height};
}

// Canvas, placement and size.
std::vector<int> Picture(const ClipRow& row)
{
    // The last six of the eight numbers above. Leaving out the sheet position lets clips from
    // different sheets, or from different places on a sheet, compare equal.
    return {row.screenWidth, row.screenHeight, row.x, row.y, row.width, row.height};
}

// A sheet missing from this list drops out of the name counts in NamesStayWithTheirModels, the one
// test that walks the list; the other tests ask for their sheets by name.
const char* const g_sheets[] = {"kelto_v30_240x320_images_tarvel", "kelto_v30_240x320_images_ombris",
                                "kelto_v30_240x320_images_feldan", "kelto_v30_240x320_images_kestra",
                                "kelto_v30_240x320_images_quirren", "kelto_v30_240x320_images_doviel",
                                "kelto_v30_240x320_images_lunnor"};

// The element names of a table's rows (the name without the model word and its underscore).
std::map<std::string, const ClipRow*> Elements(const std::string& model)
{
    // The values point at rows of the sheet and copy nothing, so they hold only while the sheet
    // behind ProgramSheet stays in place with its rows unmoved.
    std::map<std::string, const ClipRow*> elements;
    // rfind with position 0 can match only at the start, so this is a prefix test. A row with
    // another model's word is passed over, and "feldan_al_icons" is filed under "al_icons". If a
    // name stood twice, the later row would win.
    for (const ClipRow& row : ProgramSheet("kelto_v30_240x320_images_" + model).rows)
        if (row.name.rfind(model + "_", 0) == 0)
            elements[row.name.substr(model.size() + 1)] = &row;
    return elements;
}
} // namespace

// Checks in two ways: chosen rows of five models are looked up by name, while the tarvel and
// ombris tables are compared whole. In this test, therefore, an added, dropped or reordered row
// shows up only in those two tables.
TEST(KeltoImageTables, GivenRowsKeepEveryNumber)
{
    const struct
    {
        const char* name;
        // Left and top count from the canvas corner, and the canvas need not be the whole screen:
        // kestra_slider_horizontalmarks has a 4x26 canvas whose visible part is 12 rows high and
        // starts at row 5.
        std::vector<int> numbers; // sheet x, y, canvas w, h, left, top, width, height
    } given[] = {
        {"feldan_dialogcheckboxes_decor", {0, 0, 240, 320, 9, 171, 13, 37}},
        {"feldan_verticalscrollbar_shafts", {14, 0, 14, 222, 0, 0, 14, 222}},
        {"feldan_controlstandin_decor", {90, 192, 240, 320, 16, 158, 209, 1}},
        {"feldan_al_icons", {307, 248, 240, 320, 2, 0, 238, 268}},
        {"feldan_appbackground_decor", {783, 0, 240, 320, 0, 0, 240, 320}},
        {"feldan_calendarback_decor", {783, 348, 240, 320, 0, 72, 240, 133}},
        {"feldan_statusbar_decor", {1263, 374, 240, 320, 0, 0, 240, 19}},
        {"feldan_wallpaper_decor", {1503, 0, 240, 320, 0, 19, 240, 301}},
        {"kestra_wallpaper2", {1503, 301, 240, 320, 0, 5, 240, 301}},
        {"doviel_dialogcheckboxes_decor", {0, 0, 240, 320, 9, 171, 13, 37}},
        {"doviel_scrollbarshaft_decor", {0, 480, 240, 320, 225, 70, 15, 223}},
        {"doviel_controlstandin_decor", {76, 194, 240, 320, 16, 158, 209, 1}},
        {"doviel_al_icons", {76, 654, 240, 320, 2, 0, 238, 268}},
        {"doviel_appbackground_decor", {314, 606, 240, 320, 0, 0, 240, 320}},
        {"doviel_dialogback_decor", {554, 160, 240, 320, 0, 19, 240, 274}},
        {"doviel_statusbar_decor", {794, 181, 240, 320, 0, 0, 240, 19}},
        {"doviel_wallpaper_decor", {794, 279, 240, 320, 0, 0, 240, 320}},
        {"kestra_slider_horizontalmarks", {0, 0, 4, 26, 0, 5, 4, 12}},
        {"kestra_calendar_datecurrentmonth", {0, 97, 27, 16, 0, 0, 27, 16}},
        {"kestra_verticalscrollbar_shafts", {0, 338, 42, 222, 0, 0, 42, 222}},
        {"kestra_controlstandin_emptybackground", {132, 219, 216, 26, 4, 21, 209, 1}},
        {"kestra_menupane_separator", {132, 220, 212, 2, 0, 1, 212, 1}},
        {"kestra_al_icons", {132, 330, 240, 320, 2, 0, 238, 268}},
        {"kestra_applicationbackground_background", {608, 83, 240, 320, 0, 0, 240, 320}},
        {"kestra_dialog_background", {608, 403, 240, 300, 0, 0, 240, 300}},
        {"kestra_wallpaper", {848, 337, 240, 320, 0, 5, 240, 301}},
        {"quirren_dl_checkboxes_decor", {0, 0, 240, 320, 12, 168, 14, 36}},
        {"quirren_lv_scrollarrows_decor", {0, 54, 240, 320, 226, 53, 14, 222}},
        {"quirren_lv_scrollshaft_decor", {0, 276, 240, 320, 226, 53, 14, 222}},
        {"quirren_dl_choicelistarrrow_decor", {0, 590, 240, 320, 212, 145, 16, 11}},
        {"quirren_fchs_gridhighlight_decor", {16, 196, 240, 256, 144, 109, 48, 47}},
        {"quirren_mc_controlstandin_decor", {203, 368, 240, 320, 17, 146, 209, 1}},
        {"quirren_al_icons", {428, 424, 240, 320, 2, 6, 238, 313}},
        {"quirren_al_applicationbackground_decor", {904, 0, 240, 320, 0, 0, 240, 320}},
        {"quirren_hs_statusbar_decor", {1384, 312, 240, 320, 0, 301, 240, 19}},
        {"quirren_tv_panelcontainer_decor", {1624, 320, 240, 320, 0, 45, 240, 257}},
        {"lunnor_slider_horizontalmarks", {0, 0, 4, 26, 0, 7, 4, 8}},
        {"lunnor_checkbox_backgrounds", {0, 532, 45, 45, 0, 1, 43, 43}},
        {"lunnor_calendar_datecurrentmonth", {43, 352, 90, 53, 0, 0, 90, 53}},
        {"lunnor_controlstandin_emptybackground", {248, 32, 216, 26, 4, 21, 209, 1}},
        {"lunnor_listbox_rowhighlight", {248, 34, 230, 54, 0, 0, 230, 54}},
        {"lunnor_applicationlauncher_background", {483, 81, 240, 320, 0, 0, 240, 320}},
        {"lunnor_dialog_background", {483, 429, 240, 320, 0, 0, 240, 320}},
        {"lunnor_wallpaper", {963, 281, 240, 320, 0, 0, 240, 320}},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports every wrong row, and the
    // streamed name tells which it was.
    for (const auto& g : given)
        EXPECT_EQ(Numbers(ProgramRow(g.name)), g.numbers) << g.name;
    // The seven clips stand in one column, so each sheet y is the sum of the heights before it: 0,
    // 62, 62 + 16 = 78, 78 + 63 = 141, 141 + 288 = 429, 429 + 266 = 695, 695 + 98 = 793. Changing
    // one height therefore means changing the sheet y of every row below it.
    const std::vector<std::vector<int>> tarvel = {
        {0, 0, 240, 320, 2, 1, 235, 62},    {0, 62, 240, 320, 2, 1, 235, 16},  {0, 78, 240, 320, 2, 1, 235, 63},
        {0, 141, 240, 320, 0, 1, 237, 288}, {0, 429, 240, 320, 2, 0, 238, 266}, {0, 695, 240, 320, 0, 0, 240, 98},
        {0, 793, 240, 320, 0, 19, 240, 301}};
    // One expected table serves both models because Numbers leaves out the name, the only part of
    // the rows that tells their models apart here.
    for (const char* model : {"tarvel", "ombris"})
    {
        // Gathered in table order without sorting, so the comparison covers the number of rows and
        // their order as well as their values.
        std::vector<std::vector<int>> rows;
        for (const ClipRow& row : ProgramSheet(std::string("kelto_v30_240x320_images_") + model).rows)
            rows.push_back(Numbers(row));
        EXPECT_EQ(rows, tarvel) << model;
    }
}

// Rectangles the families give without a sheet position; the packer places them.
TEST(KeltoImageTables, GivenPicturesStandWhereThePackerPutsThem)
{
    const struct
    {
        const char* name;
        // Without a sheet position, a change of packing that moves these clips about the sheet
        // still passes, while a changed canvas or trim fails. In lunnor_listbox_gridhighlight the
        // trim is two pixels on each side: 2 + 60 + 2 = 64.
        std::vector<int> picture; // canvas w, h, left, top, width, height
    } given[] = {
        {"feldan_currmonth_decor", {240, 320, 30, 88, 210, 79}},
        {"doviel_currmonth_decor", {240, 320, 0, 72, 240, 132}},
        {"feldan_dialogback_decor", {240, 320, 0, 49, 240, 244}},
        {"kestra_listbox_gridhighlight", {64, 63, 0, 0, 64, 63}},
        {"lunnor_listbox_gridhighlight", {64, 64, 2, 2, 60, 60}},
        {"kestra_listbox_rowhighlight", {230, 27, 0, 0, 230, 27}},
        {"kestra_menupane_onehandedbackground", {90, 90, 0, 0, 90, 90}},
        {"lunnor_menupane_onehandedbackground", {240, 320, 0, 0, 240, 320}},
        {"quirren_al_title_decor", {240, 320, 0, 0, 240, 53}},
        {"quirren_al_buttonbar_decor", {240, 320, 0, 273, 240, 28}},
        {"quirren_dl_dialogbackground_decor", {240, 320, 0, 0, 240, 301}},
        {"quirren_dl_dialogtitle_decor", {240, 320, 0, 0, 240, 30}},
        {"quirren_dl_tabbackground_decor", {240, 320, 0, 30, 240, 26}},
        {"quirren_ca_calendarbackground_decor", {240, 320, 0, 53, 240, 133}},
        {"quirren_ca_headers_decor", {240, 320, 0, 54, 240, 110}},
        {"quirren_ca_icons", {240, 320, 0, 4, 240, 315}},
        {"quirren_fchs_statusbar_decor", {240, 256, 0, 0, 240, 18}},
        {"quirren_fchs_wallpaper_decor", {240, 256, 0, 18, 240, 209}},
        {"quirren_fchs_softkeys_decor", {240, 256, 0, 227, 240, 29}},
    };
    for (const auto& g : given)
        EXPECT_EQ(Picture(ProgramRow(g.name)), g.picture) << g.name;
}

// Each table holds the names of its own model, and the elements of one table alone have no clip under another
// model's word.
TEST(KeltoImageTables, NamesStayWithTheirModels)
{
    std::map<std::string, int> prefixes;
    // The word before the first underscore is the key. A name with no underscore would be counted
    // whole, because find then gives npos and substr takes everything, and would fail the
    // comparison below as a key of its own.
    for (const char* name : g_sheets)
        for (const ClipRow& row : ProgramSheet(name).rows)
            ++prefixes[row.name.substr(0, row.name.find('_'))];
    // The counts run over all seven sheets together, not sheet by sheet. Kestra's 53 are the 52 of
    // its own element set, 49 shared with Lunnor and 3 not, and kestra_wallpaper2, which stands on
    // the Feldan sheet. Comparing the whole map also catches a model word that is not expected at
    // all.
    EXPECT_EQ(prefixes, (std::map<std::string, int>{{"tarvel", 7},
                                                     {"ombris", 7},
                                                     {"feldan", 57},
                                                     {"kestra", 53},
                                                     {"quirren", 66},
                                                     {"doviel", 56},
                                                     {"lunnor", 50}}));
    const auto feldan = Elements("feldan"), doviel = Elements("doviel");
    std::set<std::string> feldanOnly, dovielOnly;
    // The difference is taken in both directions, as either loop alone would miss names that only
    // the other table has. The results agree with the counts above: 57 - 2 and 56 - 1 both leave
    // 55 shared elements.
    for (const auto& [element, row] : feldan)
        if (!doviel.count(element))
            feldanOnly.insert(element);
    for (const auto& [element, row] : doviel)
        if (!feldan.count(element))
            dovielOnly.insert(element);
    // The scroll bar shaft is in both tables but under different names and on different canvases:
    // Feldan's fills a 14x222 canvas of its own, while Doviel's is placed at 225, 70 on the full
    // 240x320 screen.
    EXPECT_EQ(feldanOnly, (std::set<std::string>{"calendarback_decor", "verticalscrollbar_shafts"}));
    EXPECT_EQ(dovielOnly, std::set<std::string>{"scrollbarshaft_decor"});
    // The same kind of layer goes by "wallpaper" in one table and "wallpaper_decor" in another, so
    // a clip name can't be built by putting another model's word before a known element.
    EXPECT_EQ(Elements("tarvel").count("wallpaper"), 1u);
    EXPECT_EQ(Elements("tarvel").count("wallpaper_decor"), 0u);
    EXPECT_EQ(feldan.count("wallpaper"), 0u);
    // The key is spelled with three r's, and GivenRowsKeepEveryNumber looks the row up by that
    // same spelling, so a change to the name has to be made in the table and in both tests
    // together.
    EXPECT_EQ(Elements("quirren").count("dl_choicelistarrrow_decor"), 1u);
    EXPECT_EQ(Elements("quirren").count("dl_choicelistarrow_decor"), 0u);
}

// The Kestra model's previews draw the Feldan sheet's icon layers and its own second wallpaper: they are the
// Kestra element set's layers of the same canvas, placement and size.
TEST(KeltoImageTables, TheKestraLayersOfTheFeldanSheetMatchItsElementSet)
{
    // Only the geometry is compared, not the pixels. The al_icons layers sit at 307, 248 on one
    // sheet and at 132, 330 on the other, yet both give 240, 320, 2, 0, 238, 268 and so match.
    for (const char* icons : {"al_icons", "ca_icons", "dl_icons", "hs_icons", "lv_icons", "mp_icons"})
        EXPECT_EQ(Picture(ProgramRow(std::string("feldan_") + icons)),
                  Picture(ProgramRow(std::string("kestra_") + icons)))
            << icons;
    // Both wallpapers show 301 rows starting at row 5 of the 240x320 canvas, although they lie at
    // different sheet positions.
    EXPECT_EQ(Picture(ProgramRow("kestra_wallpaper2")), Picture(ProgramRow("kestra_wallpaper")));
}

// The Kestra and Lunnor element sets name the same 49 skin elements and one or three of their own; 23
// pictures are alike in both, 21 keep the canvas but not the visible part, 5 have another size.
TEST(KeltoImageTables, TheKestraAndLunnorElementSetsCompareAsTheirSkinsDo)
{
    const auto kestra = Elements("kestra"), lunnor = Elements("lunnor");
    // Each Kestra element lands in exactly one of the first four sets; the last is filled by a
    // separate loop over Lunnor's elements.
    std::set<std::string> alike, sameCanvas, otherCanvas, kestraOnly, lunnorOnly;
    for (const auto& [element, row] : kestra)
    {
        const auto other = lunnor.find(element);
        // The order of the branches matters. The missing case comes first because the later ones
        // read other->second, and full equality comes before the canvas test because equal
        // pictures also share a canvas. For example, controlstandin_emptybackground is alike,
        // slider_horizontalmarks keeps its 4x26 canvas but shows rows 5 to 16 against 7 to 14, and
        // calendar_datecurrentmonth goes from 27x16 to 90x53.
        if (other == lunnor.end())
            kestraOnly.insert(element);
        else if (Picture(*row) == Picture(*other->second))
            alike.insert(element);
        else if (row->screenWidth == other->second->screenWidth &&
                 row->screenHeight == other->second->screenHeight)
            sameCanvas.insert(element);
        else
            otherCanvas.insert(element);
    }
    // The loop above visits Kestra's names only, so an element found in Lunnor's table alone needs
    // this second pass.
    for (const auto& [element, row] : lunnor)
        if (!kestra.count(element))
            lunnorOnly.insert(element);
    EXPECT_EQ(alike,
              (std::set<std::string>{
                  "button_backgrounds", "calendar_arrows", "calendar_dateheader", "calendar_datehighlight",
                  "calendar_datenotcurrentmonth", "calendar_datetoday", "checkbox_backgrounds",
                  "controlstandin_emptybackground", "dialog_tabbackground", "dialog_titlebackbutton",
                  "infoprint_background", "menupane_adornments", "menupane_highlightpressed",
                  "menupane_separator", "optionbutton_backgrounds", "progressbar_backgrounds",
                  "progressbar_indicators", "slider_horizontalbackgrounds", "softkeys_horizontalbackgrounds",
                  "statusbar_background", "tabs_selected", "titlebar_background", "verticalscrollbar_shafts"}));
    // Only the number is checked here, so a failure doesn't name the element. One that moves to
    // another group also shows up by name in that group's full list.
    EXPECT_EQ(sameCanvas.size(), 21u);
    // The canvas counts as different if either side differs: listbox_gridhighlight is 64x63
    // against 64x64, and dialog_background is 240x300 against 240x320.
    EXPECT_EQ(otherCanvas, (std::set<std::string>{"calendar_datecurrentmonth", "listbox_gridhighlight",
                                                  "listbox_rowhighlight", "menupane_onehandedbackground",
                                                  "dialog_background"}));
    EXPECT_EQ(kestraOnly, (std::set<std::string>{"applicationbackground_background", "homescreen_listboxhighlight",
                                                 "homescreen_standbypanelmusichighlight"}));
    EXPECT_EQ(lunnorOnly, std::set<std::string>{"applicationlauncher_background"});
    // Of the 49 shared elements only the first row of both tables shares its sheet position.
    int samePosition = 0;
    // The count check must come first, since at throws for a name that Lunnor's table lacks. Each
    // comparison adds 0 or 1, and the one match is slider_horizontalmarks, at 0, 0 on both sheets.
    for (const auto& [element, row] : kestra)
        if (lunnor.count(element))
            samePosition += row->sheetX == lunnor.at(element)->sheetX && row->sheetY == lunnor.at(element)->sheetY;
    EXPECT_EQ(samePosition, 1);
}

// The Quirren model's full-width layers lie on the bands of its screens; the three bands of the flip-closed
// screen fill its 256 rows.
TEST(KeltoImageTables, TheQuirrenFullWidthLayersLieOnItsScreenBands)
{
    // Neighbouring bands meet without a gap: the button bar ends at 273 + 28 = 301, where the
    // status bar starts and runs to 320. On the flip-closed screen 18 + 209 = 227 and 227 + 29 =
    // 256.
    const std::map<std::string, std::vector<int>> bands = {
        {"al_applicationbackground_decor", {240, 320, 0, 0, 240, 320}},
        {"hs_wallpaper_decor", {240, 320, 0, 0, 240, 320}},
        {"mn_icons", {240, 320, 0, 0, 240, 320}},
        {"al_title_decor", {240, 320, 0, 0, 240, 53}},
        {"al_buttonbar_decor", {240, 320, 0, 273, 240, 28}},
        {"hs_statusbar_decor", {240, 320, 0, 301, 240, 19}},
        {"dl_dialogbackground_decor", {240, 320, 0, 0, 240, 301}},
        {"dl_dialogtitle_decor", {240, 320, 0, 0, 240, 30}},
        {"dl_tabbackground_decor", {240, 320, 0, 30, 240, 26}},
        {"ca_calendarbackground_decor", {240, 320, 0, 53, 240, 133}},
        {"ca_headers_decor", {240, 320, 0, 54, 240, 110}},
        {"ca_icons", {240, 320, 0, 4, 240, 315}},
        {"tv_panelcontainer_decor", {240, 320, 0, 45, 240, 257}},
        {"fchs_statusbar_decor", {240, 256, 0, 0, 240, 18}},
        {"fchs_wallpaper_decor", {240, 256, 0, 18, 240, 209}},
        {"fchs_softkeys_decor", {240, 256, 0, 227, 240, 29}},
    };
    std::map<std::string, std::vector<int>> fullWidth;
    int flipClosed = 0;
    for (const auto& [element, row] : Elements("quirren"))
    {
        // The visible width decides, not the canvas width: al_icons has a 240 wide canvas but
        // shows 238 columns, so it is left out. As the whole maps are compared, a new layer of
        // full width must be added to the bands too.
        if (row->width == 240)
            fullWidth[element] = Picture(*row);
        // Counted outside the width test, so that narrower layers of the flip-closed screen are
        // included.
        flipClosed += row->screenHeight == 256;
    }
    EXPECT_EQ(fullWidth, bands);
    // Three of the five are the full-width bands above; fchs_gridhighlight_decor, 48 wide, is one
    // of the two narrower ones.
    EXPECT_EQ(flipClosed, 5);
}
