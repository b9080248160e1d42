// The Kelto 3.0 mask tables as their family gives them: the rows stated in full, the columns the sheets are
// packed in and the range of column heights that packs them so, the text outlines and the highlights that
// hold their texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ClipSupport.h"
#include "SheetPacker.h"

namespace
{
const char* const FELDAN = "kelto_v30_240x320_masks_feldan";
const char* const QUIRREN = "kelto_v30_240x320_masks_quirren";

struct StatedRow
{
    const char* name;
    int sheetX, sheetY, x, y, width, height;
};

std::vector<int> SheetAndRectangle(const ClipRow& row)
{
    return {row.sheetX, row.sheetY, row.x, row.y, row.width, row.height};
}

std::vector<PackedSize> Sizes(const ClipSheet& sheet)
{
    std::vector<PackedSize> sizes;
    for (const ClipRow& row : sheet.rows)
        sizes.push_back({row.width, row.height});
    return sizes;
}

// Whether packing at that column height puts every clip where its row says and gives the sheet's size.
bool Reproduces(const ClipSheet& sheet, int columnHeight)
{
    const SheetPacking packing = PackSheet(Sizes(sheet), columnHeight);
    for (size_t i = 0; i < sheet.rows.size(); ++i)
        if (packing.slots[i].x != sheet.rows[i].sheetX || packing.slots[i].y != sheet.rows[i].sheetY)
            return false;
    return packing.width == sheet.width && packing.height == sheet.height;
}

bool Inside(const ClipRow& inner, const ClipRow& outer)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}
} // namespace

TEST(KeltoMaskTables, KeepTheRowsTheirFamilyStates)
{
    const StatedRow stated[] = {
        {"feldan_mc_progressoverlap_txt", 0, 0, 116, 240, 6, 11},
        {"feldan_hs_status_bg", 1368, 186, 0, 0, 240, 19},
        {"feldan_al_title_bg", 1128, 320, 0, 19, 240, 53},
        {"feldan_hs_softkeys_bg", 1368, 158, 0, 292, 240, 28},
        {"feldan_hs_wallpaper_bg", 1368, 205, 0, 19, 240, 301},
        {"feldan_al_app_bg", 1128, 0, 0, 0, 240, 320},
        {"feldan_ca_grid", 1128, 638, 0, 72, 240, 133},
        {"feldan_hs_normal_txt", 295, 547, 7, 21, 177, 214},
        {"lunnor_hs_normal_txt", 139, 503, 80, 21, 156, 267},
        {"tarvel_hs_normal_txt", 661, 538, 5, 21, 231, 231},
        {"lunnor_more_rightsoftkey_txt", 29, 533, 180, 300, 39, 12},
        {"feldan_hs_time_txt_outline", 69, 534, 6, 222, 62, 14},
        {"quirren_mc_progressoverlap_txt", 0, 0, 121, 256, 7, 11},
        {"quirren_ca_highlight_txt", 0, 24, 160, 122, 12, 8},
        {"quirren_ca_today_txt", 0, 42, 98, 138, 14, 8},
        {"quirren_fchs_softkey_calls_txt", 29, 425, 15, 236, 35, 13},
        {"quirren_dl_dialog_txt", 294, 234, 9, 77, 173, 127},
        {"quirren_dl_dialog_txt_outline", 294, 559, 8, 76, 175, 217},
        {"quirren_al_app_bg", 679, 623, 0, 0, 240, 320},
        {"quirren_fchs_softkeys_bg", 1159, 56, 0, 228, 240, 28},
        {"quirren_fchs_statusbar_bg", 1159, 84, 0, 0, 240, 19},
        {"quirren_fchs_wallpaper", 1159, 103, 0, 19, 240, 209},
        {"quirren_hs_status", 1159, 312, 0, 301, 240, 19},
        {"quirren_hs_wallpaper", 1159, 331, 0, 0, 240, 301},
        {"quirren_tv_panel_bg", 1159, 632, 0, 45, 240, 257},
    };
    for (const StatedRow& s : stated)
    {
        const ClipRow& row = ProgramRow(s.name);
        EXPECT_EQ(SheetAndRectangle(row), (std::vector<int>{s.sheetX, s.sheetY, s.x, s.y, s.width, s.height})) << s.name;
        const bool closed = std::string(s.name).rfind("quirren_fchs_", 0) == 0;
        EXPECT_EQ((std::vector<int>{row.screenWidth, row.screenHeight}), (std::vector<int>{240, closed ? 256 : 320}))
            << s.name;
    }
    // rectangles stated without their sheet positions
    const StatedRow placed[] = {
        {"quirren_al_title_bg", 0, 0, 0, 0, 240, 53},     {"quirren_al_buttonbar_bg", 0, 0, 0, 273, 240, 28},
        {"quirren_dl_dialog_bg", 0, 0, 0, 0, 240, 301},   {"quirren_ca_todayhighlight_bg", 0, 0, 150, 117, 29, 15},
        {"quirren_ca_datehighlight_bg", 0, 0, 90, 133, 29, 15},
        {"quirren_hs_date_txt_outline", 0, 0, 168, 222, 70, 14},
        {"quirren_hs_operator_txt", 0, 0, 79, 3, 69, 16}, {"quirren_hs_operator_txt_outline", 0, 0, 78, 2, 72, 18},
        {"quirren_mc_progressoverlap_txt_outline", 0, 0, 120, 255, 8, 13},
    };
    for (const StatedRow& s : placed)
    {
        const ClipRow& row = ProgramRow(s.name);
        EXPECT_EQ((std::vector<int>{row.x, row.y, row.width, row.height}),
                  (std::vector<int>{s.x, s.y, s.width, s.height}))
            << s.name;
    }
    // rectangles stated without their sheet positions
    const ClipRow& normalOutline = ProgramRow("feldan_hs_normal_txt_outline");
    EXPECT_EQ((std::vector<int>{normalOutline.x, normalOutline.y, normalOutline.width, normalOutline.height}),
              (std::vector<int>{6, 20, 179, 216}));
    const ClipRow& overlapOutline = ProgramRow("feldan_mc_progressoverlap_txt_outline");
    EXPECT_EQ((std::vector<int>{overlapOutline.x, overlapOutline.y, overlapOutline.width, overlapOutline.height}),
              (std::vector<int>{115, 239, 8, 13}));
    const auto& rows = ProgramSheet(FELDAN).rows;
    EXPECT_EQ(rows.front().name, "feldan_mc_progressoverlap_txt");
    EXPECT_EQ(rows.back().name, "feldan_mp_menu_bg");
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const ClipRow& r) { return r.width == 240; }), 13);
}

TEST(KeltoMaskTables, FillTheColumnsTheirFamilyGives)
{
    const struct
    {
        const char* sheet;
        std::vector<int> starts, counts;
        int lowest, highest; // the column heights that pack the sheet so
    } given[] = {
        {FELDAN, {0, 29, 69, 139, 295, 472, 661, 892, 1128, 1368}, {22, 20, 34, 24, 6, 6, 11, 7, 5, 8}, 641, 646},
        {QUIRREN, {0, 29, 71, 149, 294, 469, 679, 919, 1159}, {31, 19, 43, 18, 7, 11, 11, 7, 8}, 732, 745},
    };
    for (const auto& g : given)
    {
        const ClipSheet& sheet = ProgramSheet(g.sheet);
        const SheetPacking packing = PackSheet(Sizes(sheet), sheet.columnHeight);
        EXPECT_EQ(packing.columnStarts, g.starts) << g.sheet;
        EXPECT_EQ(packing.columnCounts, g.counts) << g.sheet;
        for (int height = g.lowest; height <= g.highest; ++height)
            EXPECT_TRUE(Reproduces(sheet, height)) << g.sheet << " at " << height;
        EXPECT_FALSE(Reproduces(sheet, g.lowest - 1)) << g.sheet;
        EXPECT_FALSE(Reproduces(sheet, g.highest + 1)) << g.sheet;
    }
}

// Every text's outline is the text grown by a pixel on each side; three outlines of the shared table have no
// text of their own.
TEST(KeltoMaskTables, OutlinesRingTheirTexts)
{
    std::set<std::string> alone;
    int pairs = 0;
    for (const ClipRow& row : ProgramSheet(FELDAN).rows)
    {
        const std::string suffix = "_outline";
        if (row.name.size() <= suffix.size() ||
            row.name.compare(row.name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        const ClipRow* text = ProgramSheet(FELDAN).Find(row.name.substr(0, row.name.size() - suffix.size()));
        if (!text)
        {
            alone.insert(row.name);
            continue;
        }
        ++pairs;
        EXPECT_EQ((std::vector<int>{row.x, row.y, row.width, row.height}),
                  (std::vector<int>{text->x - 1, text->y - 1, text->width + 2, text->height + 2}))
            << row.name;
    }
    EXPECT_EQ(pairs, 46);
    EXPECT_EQ(alone, (std::set<std::string>{"feldan_hs_operator_txt_outline", "feldan_hs_time_txt_outline",
                                            "feldan_mc_title_txt_outline"}));
}

// Highlighted texts lie with their outlines inside their highlights; the shared table puts the today text in
// the today highlight and the highlighted day's text in the date highlight.
TEST(KeltoMaskTables, HighlightsHoldTheirTexts)
{
    const std::pair<const char*, const char*> held[] = {
        {"feldan_ca_today_txt_outline", "feldan_ca_todayhighlight_bg"},
        {"feldan_ca_highlight_txt_outline", "feldan_ca_datehighlight_bg"},
        {"feldan_lv_highlighted_txt_outline", "feldan_lv_highlight_bg"},
        {"feldan_mp_highlighted_txt_outline", "feldan_mp_highlight_bg"},
        {"feldan_hs_highlight_txt_outline", "feldan_hs_rowhighlight_bg"},
        {"feldan_mc_progressoverlap_txt", "feldan_mc_progress_bg"},
    };
    for (const auto& [inner, outer] : held)
        EXPECT_TRUE(Inside(ProgramRow(inner), ProgramRow(outer))) << inner << " in " << outer;
    EXPECT_FALSE(Inside(ProgramRow("feldan_ca_today_txt"), ProgramRow("feldan_ca_datehighlight_bg")));
}

// The Quirren model's table: its closed-flip screen is the one on the 240x256 canvas, its rows of equal width
// stand in name order, its outlines ring their texts but the four it states otherwise, and of the fifty
// element names it shares with the shared table four keep the shared table's rectangle.
TEST(KeltoMaskTables, TheQuirrenTableOwnsItsScreens)
{
    const ClipSheet& sheet = ProgramSheet(QUIRREN);
    int closed = 0, pairs = 0;
    for (size_t i = 0; i < sheet.rows.size(); ++i)
    {
        const ClipRow& row = sheet.rows[i];
        const bool flip = row.name.rfind("quirren_fchs_", 0) == 0;
        closed += flip;
        EXPECT_EQ(row.screenHeight, flip ? 256 : 320) << row.name;
        if (i > 0 && sheet.rows[i - 1].width == row.width)
        {
            EXPECT_LT(sheet.rows[i - 1].name, row.name);
        }
        const ClipRow* outline = sheet.Find(row.name + "_outline");
        if (!outline)
            continue;
        ++pairs;
        EXPECT_TRUE(Inside(row, *outline)) << row.name;
        const bool grown = outline->x == row.x - 1 && outline->y == row.y - 1 &&
                           outline->width == row.width + 2 && outline->height == row.height + 2;
        const std::set<std::string> otherwise = {"quirren_mc_progressoverlap_txt", "quirren_hs_date_txt",
                                                 "quirren_hs_operator_txt", "quirren_dl_dialog_txt"};
        EXPECT_NE(grown, otherwise.count(row.name) == 1) << row.name;
    }
    EXPECT_EQ(closed, 16);
    EXPECT_EQ(pairs, 44);
    EXPECT_EQ(sheet.rows.front().name, "quirren_mc_progressoverlap_txt");
    EXPECT_EQ(sheet.rows.back().name, "quirren_tv_panel_bg");

    std::set<std::string> shared, same;
    for (const ClipRow& row : sheet.rows)
        if (const ClipRow* twin = ProgramSheet(FELDAN).Find("feldan" + row.name.substr(7)))
        {
            shared.insert(row.name);
            if (row.x == twin->x && row.y == twin->y && row.width == twin->width && row.height == twin->height)
                same.insert(row.name.substr(8));
        }
    EXPECT_EQ(shared.size(), 50u);
    EXPECT_EQ(same, (std::set<std::string>{"al_app_bg", "hs_music_txt", "hs_music_txt_outline",
                                           "hs_time_txt_outline"}));
    EXPECT_TRUE(Inside(ProgramRow("quirren_ca_highlight_txt_outline"), ProgramRow("quirren_ca_todayhighlight_bg")));
    EXPECT_TRUE(Inside(ProgramRow("quirren_ca_today_txt_outline"), ProgramRow("quirren_ca_datehighlight_bg")));
}

// The control screen of the six models: the dialog's lines stand below the stand-in line their image sheets
// give, and the three button labels in the middle of the row of buttons their sheets draw, OK and No as far
// from its middle as each other.
TEST(KeltoMaskTables, TheControlScreenKeepsItsTextsClearAndCentred)
{
    const ClipRow& dialog = ProgramRow("feldan_mc_dialog_txt_outline");
    const ClipRow& ok = ProgramRow("feldan_mc_button_txt");
    const ClipRow& yes = ProgramRow("feldan_mc_buttonpressed_txt");
    const ClipRow& no = ProgramRow("feldan_mc_buttondimmed_txt");
    const auto middleX = [](const ClipRow& row) { return 2 * row.x + row.width; };
    const auto middleY = [](const ClipRow& row) { return 2 * row.y + row.height; };
    for (const char* model : {"feldan", "doviel"})
    {
        SCOPED_TRACE(model);
        const ClipRow& standIn = ProgramRow(std::string(model) + "_controlstandin_decor");
        EXPECT_LE(standIn.y + standIn.height, dialog.y);
        const ClipRow& buttons = ProgramRow(std::string(model) + "_buttons_decor");
        EXPECT_NEAR(middleX(yes), middleX(buttons), 2);
        EXPECT_NEAR(middleX(ok) + middleX(no), 2 * middleX(buttons), 2);
        for (const ClipRow* label : {&ok, &yes, &no})
            EXPECT_NEAR(middleY(*label), middleY(buttons), 2) << label->name;
    }
    EXPECT_LE(dialog.y + dialog.height, ProgramRow("feldan_mc_progress_txt_outline").y);
}

// The Wistra model's "Dialog Boxes" screen: the dialog's dark band stands right under the screen's title,
// with its question inside it, the message on the light band under it and the buttons below that, so no empty
// band is left between the title and the dialog.
TEST(KeltoMaskTables, TheWistraDialogStandsUnderItsTitle)
{
    const auto bottom = [](const ClipRow& row) { return row.y + row.height; };
    const ClipRow& title = ProgramRow("wistra_dialogbox_midcolor_text");
    const ClipRow& dark = ProgramRow("wistra_dialogbox_darkcolor_background");
    const ClipRow& light = ProgramRow("wistra_dialogbox_lightcolor_background");
    EXPECT_GE(dark.y, bottom(title));
    EXPECT_LE(dark.y, bottom(title) + 2);
    EXPECT_EQ(light.y, bottom(dark));
    const auto inside = [](const ClipRow& text, const ClipRow& band)
    { return text.y >= band.y && text.y + text.height <= band.y + band.height; };
    EXPECT_TRUE(inside(ProgramRow("wistra_dialogbox_lightcolor_text_outline"), dark));
    EXPECT_TRUE(inside(ProgramRow("wistra_dialogbox_darkcolor_text_outline"), light));
    EXPECT_GE(ProgramRow("wistra_dialogbox_lightcolor_buttontext").y, bottom(light));
}

// The dialog of the six models: its choice list stands right under the tab row, the entries right under the
// choice list, with no empty band left between the tabs and the first entry; the image sheets' own highlights of
// the choice list keep clear of the tab row too.
TEST(KeltoMaskTables, TheDialogsEntriesStandRightUnderItsTabs)
{
    const auto bottom = [](const ClipRow& row) { return row.y + row.height; };
    const ClipRow& tabs = ProgramRow("feldan_dl_tab_bg");
    const ClipRow& highlight = ProgramRow("feldan_dl_highlight_bg");
    EXPECT_EQ(bottom(ProgramRow("feldan_dl_seltab_bg")), bottom(tabs));
    EXPECT_GE(highlight.y, bottom(tabs));
    EXPECT_LE(highlight.y, bottom(tabs) + 2);
    EXPECT_TRUE(Inside(ProgramRow("feldan_dl_choicelist_txt_outline"), highlight));
    const ClipRow& entries = ProgramRow("feldan_dl_clear_txt_outline");
    EXPECT_GE(entries.y, bottom(highlight));
    EXPECT_LE(entries.y, bottom(highlight) + 8);
    EXPECT_GE(ProgramRow("feldan_dl_checkboxes_bg").y, bottom(highlight));
    EXPECT_GE(ProgramRow("feldan_dl_dimmed_txt").y, bottom(ProgramRow("feldan_dl_clear_txt")));
    for (const char* decor : {"feldan_dialoghighlight_decor", "doviel_dialoghighlight_decor"})
    {
        const ClipRow& drawn = ProgramRow(decor);
        EXPECT_GE(drawn.y, bottom(tabs)) << decor;
        EXPECT_LE(bottom(drawn), entries.y + 1) << decor;
    }
}
