// The phone database's models of these families draw only clips of their own two sheets, and draw them all.
#include <gtest/gtest.h>

#include "ClipSupport.h"
#include "preview/Resources.h"
#include "preview/clips/ClipTables.h"
#include "theme/PhoneDb.h"

#include <algorithm>
#include <map>
#include <set>

namespace
{
// Tells whether the named sheet's table has a row for the clip. A sheet name that finds no table
// gives false, so a misspelt or missing sheet shows up as a failed expectation in the caller
// instead of a null dereference.
bool InSheet(const std::string& sheet, const std::string& clip)
{
    // FindSheet's result may be null, and the return below tests it before touching the rows.
    const ClipSheet* table = FindSheet(ProgramSheets(), sheet);
    // The names must match exactly, case included. A table with no rows gives false, because
    // any_of over an empty range is false.
    return table && std::any_of(table->rows.begin(), table->rows.end(),
                                [&](const ClipRow& row) { return row.name == clip; });
}

// Two blended shadows that the database names for the 4.1 families have no clip: they draw nothing.
const std::set<std::string> g_absent = {"qc41_volumeinput_title_text_shadow", "qv41_activity_frame_shadow"};
} // namespace

// Walks the items through ForEachItem and asks two separate things of each clip: that the sheet
// handed over with the item lists it, and that CResources finds it as an image or a mask according
// to the item's kind. The names in g_absent take the opposite expectation.
TEST(PhoneItems, EveryItemOfTheseFamiliesNamesARegisteredClipOfTheSheetItsKindDrawsFrom)
{
    // Comes before the walk because the callback looks clips up in CResources while the walk is
    // running.
    InitAllPreviewResources();
    // Counts items rather than distinct clips, so a clip named by several items adds one each
    // time.
    int items = 0;
    std::set<std::string> absent;
    // The callback runs once per item, while the value returned is the number of models, which is
    // checked after the walk. The counters and the set are captured by reference, so they hold
    // their totals once ForEachItem returns.
    const int models = ForEachItem(
        [&](const Phones::CModel& model, const Phones::CPreviewItem& item, const std::string& sheet)
        {
            // Counted before the early return below, so the items whose clip is meant to be absent
            // are in the total too.
            ++items;
            const std::string clip = Narrow(item.clip);
            const wxString name = wxString::FromAscii(clip.c_str());
            // These clips are handled first and leave the callback early, since the sheet and
            // lookup expectations further down would fail for them by design.
            if (g_absent.count(clip))
            {
                // Records that the database really names this clip. The set drops repeats, so
                // several models may name the same one without upsetting the comparison after the
                // walk.
                absent.insert(clip);
                // Pins the kind as well as the name: an item of another kind that named one of
                // these clips would fail here instead of being excused.
                EXPECT_EQ(item.kind, 7u) << clip;
                EXPECT_EQ(CResources::GetMask(name), nullptr) << clip;
                return;
            }
            // Checks membership in this one sheet. A clip that is registered but listed in some
            // other sheet passes the lookup below and is caught here.
            EXPECT_TRUE(InSheet(sheet, clip)) << Narrow(model.name) << ": " << clip << " in " << sheet;
            // The kind decides which lookup must succeed, so a clip has to be found in the form
            // its item draws. The branches need no braces, because gtest's macros are written so
            // that they do not capture a following else.
            if (DrawsImageClip(item.kind))
                EXPECT_NE(CResources::GetImage(name), nullptr) << clip;
            else
                EXPECT_NE(CResources::GetMask(name), nullptr) << clip;
        });
    // An exact count, so it has to be changed along with the database when the walk takes in more
    // or fewer models.
    EXPECT_EQ(models, 129) << "every model names the sheets of its family";
    // Compares both ways. A name in g_absent that no item uses any more makes the test fail, so
    // the exceptions cannot outlive their reason.
    EXPECT_EQ(absent, g_absent);
    // Keeps the test from passing on an empty walk. With no items the comparison above fails too,
    // but it would stop doing so if g_absent were ever emptied.
    EXPECT_GT(items, 0);
}

// Works in three passes: collect the clip names drawn from each sheet, find the sheets that some
// model without items names, then compare the rows of the remaining sheets with the list of known
// exceptions. The order matters, as each pass reads what the one before it gathered.
TEST(PhoneItems, EveryClipIsDrawnBySomeModelOfItsFamilyButTheFewNoScreenShows)
{
    // A skin text draws its outline clip too. A sheet counts once every model that draws from it has items.
    std::map<std::string, std::set<std::string>> drawn;
    // Holds the names of the models for which the walk delivered at least one item. The pass over
    // the database below uses it to find the others.
    std::set<std::string> withPreviews;
    ForEachItem(
        [&](const Phones::CModel& model, const Phones::CPreviewItem& item, const std::string& sheet)
        {
            // The model's name is the key here and in the lookup below, so telling the models
            // apart depends on their names being distinct.
            withPreviews.insert(Narrow(model.name));
            // The subscript creates the sheet's entry on first use. A sheet without an entry
            // therefore had no item drawn from it, which the final loop relies on.
            drawn[sheet].insert(Narrow(item.clip));
            // a skin text draws its outline mask too
            if (item.kind == 17 && item.W(5).text && *item.W(5).text)
                drawn[sheet].insert(Narrow(item.W(5).text));
        });
    // A sheet is drawn whole only once every model that names it has its previews.
    std::set<std::string> waiting;
    // Goes through the database array itself, up to the entry with a null name, because a model
    // without items never reaches the callback. Such a model puts both its mask sheet and its
    // image sheet on the waiting list, even if other models draw from them.
    for (const Phones::CModel* model = Phones::models; model->name; ++model)
        if (!withPreviews.count(Narrow(model->name)))
            waiting.insert({Narrow(model->maskSheet), Narrow(model->imageSheet)});
    // The exceptions, held to in both directions: a listed clip must stay undrawn and an unlisted
    // one must be drawn. A change that makes a model draw one of these has to take its name out,
    // and a new clip that no item names has to be added. The names carry no sheet, and an entry
    // has effect only when a compared sheet has a row of that name.
    const std::set<std::string> undrawn = {"mini10_popup_title_text_shadow",
                                           "mini10_popup_title_text",
                                           "sqcif20_popup_title_text_shadow",
                                           "sqcif20_popup_title_text",
                                           "square30_standby_softkeys_shadow_c",
                                           "square30_standby_softkeys_text_c",
                                           "square30_standby_softkeys_background",
                                           "square30_tab_statusbar",
                                           "sqcif30_single_disabled_text",
                                           "qcif31_double_title",
                                           "qcif31_double_bubbles_high",
                                           "qcif31_double_bubbles_mid",
                                           "qcif31_double_bubbles_low",
                                           "qcif31_desktop_title_background",
                                           "sq40_minmorelist_background",
                                           "sq40_minmorelist_common_background",
                                           "sq40_minmorelist_frame",
                                           "sq40_minmorelist_frame_shadow",
                                           "sq40_minmorelist_highlight_background",
                                           "sq40_minmorelist_highlight_text",
                                           "sq40_minmorelist_text",
                                           "sq40_expandmorelist_decor",
                                           "sq40_standby_decor",
                                           "qc40_homescreen_title_shadow",
                                           "sq45_common_bg",
                                           "sq45_popup_decor",
                                           "sq45_input1_decor",
                                           "sq45_input2_decor",
                                           "sq45_progress_decor",
                                           "sq45_volumeinput_decor",
                                           "qcif45_bg",
                                           "qcif45_progress_background",
                                           "qc46_msk_save",
                                           "qc46_msk_calls",
                                           "qc46_msk_open",
                                           "qcif45_popup_decor",
                                           "qcif45_input1_decor",
                                           "qcif45_input2_decor",
                                           "qcif45_volumeinput_decor",
                                           "tq40_bg",
                                           "tq40_popup_decor",
                                           "tq40_input1_decor",
                                           "tq40_input2_decor",
                                           "tq40_progress_decor",
                                           "tq40_volumeinput_decor",
                                           "dovin_common_bg",
                                           "dovin_popup_decor",
                                           "dovin_input1_decor",
                                           "dovin_volumeinput_decor",
                                           "oxu_common_bg",
                                           "oxu_popup_decor",
                                           "oxu_input1_decor",
                                           "oxu_volumeinput_decor",
                                           "qvga49_media_decor",
                                           "qvga49_media_particle_alpha",
                                           "qvga49_media_text",
                                           "qvga49_media_highlight_text",
                                           "qvga49_media_line_color",
                                           "qvga49_popup_decor",
                                           "qvga49_input1_decor",
                                           "qvga49_input2_decor",
                                           "qvga49_progress_decor",
                                           "qvga49_volumeinput_decor",
                                           "wqvga_popup_decor",
                                           "wqvga_input1_decor",
                                           "wqvga_input2_decor",
                                           "wqvga_progress_decor",
                                           "wqvga_volumeinput_decor",
                                           "wqvga_msg1_decor",
                                           "wqvga_msg3_decor",
                                           "wqvga_msg4_decor",
                                           "pellor_bg_idle_status_unlimited",
                                           "pellor_bg_unlimited_270_480",
                                           "pellor_calendar_frame",
                                           "pellor_calendar_heading_frame",
                                           "pellor_calendar_highlighted_date_background",
                                           "pellor_calendar_preview_popup_frame",
                                           "pellor_calendar_side_frame",
                                           "pellor_contacts_list_highlight_background",
                                           "pellor_contacts_scrollbar_thumb_bottom",
                                           "pellor_contacts_scrollbar_thumb_middle",
                                           "pellor_contacts_scrollbar_thumb_top",
                                           "pellor_contacts_scrollbar_track_bottom",
                                           "pellor_contacts_scrollbar_track_middle",
                                           "pellor_contacts_scrollbar_track_top",
                                           "pellor_contacts_selected_tab_left",
                                           "pellor_contacts_selected_tab_middle",
                                           "pellor_contacts_selected_tab_right",
                                           "pellor_contacts_unselected_tab_left",
                                           "pellor_contacts_unselected_tab_middle",
                                           "pellor_contacts_unselected_tab_right",
                                           "pellor_desktop_app_background_select",
                                           "pellor_desktop_scrollbar_thumb",
                                           "pellor_desktop_scrollbar_track",
                                           "pellor_navigation_animated_list_highlight",
                                           "pellor_navigation_focused_list_frame",
                                           "pellor_navigation_slider_volume_glassy_mask",
                                           "pellor_popup_background",
                                           "pellor_popup_list_highlight",
                                           "pellor_popup_scrollbar_thumb_bottom",
                                           "pellor_popup_scrollbar_thumb_middle",
                                           "pellor_popup_scrollbar_thumb_top",
                                           "pellor_popup_scrollbar_track_bottom",
                                           "pellor_popup_scrollbar_track_middle",
                                           "pellor_popup_scrollbar_track_top",
                                           "pellor_popup_subpopup_list_highlight",
                                           "pellor_qwerty_mini_keyboard_input_context_cursor",
                                           "pellor_qwerty_mini_normal_function_button",
                                           "pellor_qwerty_mini_pressed_function_button",
                                           "pellor_settings_volume_list_highlight",
                                           "pellor_settings_volume_scrollbar_track",
                                           "pellor_softkey_background",
                                           "pellor_status_background",
                                           "pellor_bg_idle_status",
                                           "pellor_contacts_selected_tab_left_image",
                                           "pellor_contacts_selected_tab_middle_image",
                                           "pellor_contacts_selected_tab_right_image",
                                           "pellor_contacts_unselected_tab_left_image",
                                           "pellor_contacts_unselected_tab_middle_image",
                                           "pellor_contacts_unselected_tab_right_image",
                                           "pellor_navigation_slider_volume",
                                           "pellor_qwerty_mini_messaging_editor_line_image",
                                           "pellor_qwerty_mini_navi_pane_recipient_button_image",
                                           "tavren_dialogbox_lightcolor_text_outline",
                                           "lunnor_slider_horizontalmarks",
                                           "lunnor_titlebar_dropdowncue",
                                           "lunnor_slider_horizontalarrows",
                                           "lunnor_choicelist_arrows",
                                           "lunnor_listbox_checkbox",
                                           "lunnor_verticalscrollbar_thumbs",
                                           "lunnor_calendar_datehighlight",
                                           "lunnor_calendar_datenotcurrentmonth",
                                           "lunnor_calendar_datetoday",
                                           "lunnor_verticalscrollbar_arrows",
                                           "lunnor_calendar_dateheader",
                                           "lunnor_dialog_titlebackbutton",
                                           "lunnor_calendar_arrows",
                                           "lunnor_titlebar_titlebackbutton",
                                           "lunnor_verticalscrollbar_shafts",
                                           "lunnor_checkbox_backgrounds",
                                           "lunnor_optionbutton_backgrounds",
                                           "lunnor_menupane_adornments",
                                           "lunnor_listbox_gridhighlight",
                                           "lunnor_slider_horizontalbackgrounds",
                                           "lunnor_numbereditor_arrows",
                                           "lunnor_tabs_arrows",
                                           "lunnor_calendar_datecurrentmonth",
                                           "lunnor_tabs_selected",
                                           "lunnor_progressbar_indicators",
                                           "lunnor_button_backgrounds",
                                           "lunnor_progressbar_backgrounds",
                                           "lunnor_infoprint_background",
                                           "lunnor_tabs_background",
                                           "lunnor_controlstandin_emptybackground",
                                           "lunnor_menupane_separator",
                                           "lunnor_listbox_rowhighlight",
                                           "lunnor_dialog_title",
                                           "lunnor_menupane_highlightpressed",
                                           "lunnor_softkeys_horizontalbackgroundframes",
                                           "lunnor_applicationlauncher_background",
                                           "lunnor_buttonbar_background",
                                           "lunnor_dialog_background",
                                           "lunnor_dialog_tabbackground",
                                           "lunnor_menupane_onehandedbackground",
                                           "lunnor_softkeys_horizontalbackgrounds",
                                           "lunnor_statusbar_background",
                                           "lunnor_titlebar_background",
                                           "Copy_arvast_today_screen_default_background",
                                           "Copy_arvast_today_screen_navigation_bar",
                                           "brenn_today_screen_texts_and_icons",
                                           "brenn_start_screen_status",
                                           "stwater_240_400",
                                           "stwater_400_240",
                                           "brenn_stwater_400x240",
                                           "brenn_contacts_screen_scrollbar_arrow",
                                           "brenn_contacts_screen_scrollbar",
                                           "brenn_contacts_screen_scrollbar_background",
                                           "brenn_contacts_screen_scrollbar_arrow_background",
                                           "brenn_contacts_screen_scrollbar_arrow_outline",
                                           "brenn_today_screen_start_text",
                                           "brenn_start_screen_alert_title_bar_text",
                                           "brenn_contacts_screen_menu_text",
                                           "brenn_contacts_screen_menu_selected",
                                           "brenn_start_screen_alert_text",
                                           "brenn_today_screen_softkey_text",
                                           "brenn_start_screen_alert_title_bar",
                                           "brenn_start_screen_alert_title_bar_outline",
                                           "brenn_contacts_screen_contact_selected",
                                           "brenn_common_status_bar",
                                           "brenn_contacts_screen_contact_selected_border",
                                           "brenn_contacts_screen_menu_outline",
                                           "brenn_contacts_screen_menu_background",
                                           "brenn_contacts_screen_menu_arrow_up",
                                           "brenn_contacts_screen_menu_text_selected",
                                           "brenn_contacts_screen_menu_arrow_down",
                                           "brenn_contacts_screen_search_box_background",
                                           "brenn_contacts_screen_search_box_outline",
                                           "feldan_verticalscrollbar_shafts",
                                           "feldan_hs_operator_txt_outline",
                                           "feldan_hs_time_txt_outline",
                                           "feldan_mc_title_txt_outline",
                                           "feldan_mc_progressoverlap_txt",
                                           "feldan_mc_progressoverlap_txt_outline",
                                           "quirren_mc_progressoverlap_txt",
                                           "quirren_mc_progressoverlap_txt_outline",
                                           "quirren_tv_activitybar_bg",
                                           "quirren_tv_activitybar_decor",
                                           "quirren_dl_numberarrows",
                                           "quirren_dl_numbereditorarrows_decor",
                                           "doviel_tabarrows_decor",
                                           "feldan_dl_numbereditarrows_bg",
                                           "feldan_numberarrows_decor",
                                           "doviel_numberarrows_decor"};
    // Counts the sheets really compared, so that the skip below cannot quietly empty the test.
    int sheets = 0;
    // Goes through the program's tables rather than the keys of drawn, because the rows are what
    // must be accounted for, including those that no item names.
    for (const ClipSheet& sheet : ProgramSheets())
    {
        // Leaves out a sheet that no item draws from, and one named by a model that has no items
        // yet. Without the first condition such a sheet would get an empty set from the subscript
        // below, and each of its rows missing from the exceptions would be reported.
        if (!drawn.count(sheet.name) || waiting.count(sheet.name))
            continue;
        // Placed after the skip, so a sheet left out does not count towards the expected total.
        ++sheets;
        // The two sides must differ: "not drawn" against "not in the exceptions". For
        // qcif31_double_title, which is listed, an undrawn clip gives true against false and
        // passes. If a model began to draw it, both would be false and the row would fail. In a
        // failure, two trues mean an undrawn clip that is not listed, and two falses a listed clip
        // that is drawn.
        for (const ClipRow& row : sheet.rows)
            EXPECT_NE(drawn[sheet.name].count(row.name) == 0, undrawn.count(row.name) == 0) << row.name;
    }
    // Goes up when the last model that kept a drawn sheet waiting gets its items. The rows of that
    // sheet are then compared for the first time and may need new exceptions.
    EXPECT_EQ(sheets, 62);
}

// The 4.5 128x160 family's own list shows twelve desktop icons behind its own highlight; the 4.6 class lists
// show nine icons of the first class word behind a highlight of the second, and no icon of the family's.
TEST(PhoneItems, TheFamilyAndClassListsDrawTheirOwnDesktops)
{
    // Collects the distinct clips of the items of kind 23 on the screen with text id 86, for the
    // model at the given position in the database.
    const auto desktop = [](int index)
    {
        // Being a set, it counts an icon once however many items draw it, so the numbers expected
        // below are of different clips.
        std::set<std::string> clips;
        // The arrays carry no length: a text id of 0 ends the screens and a kind of 0 ends the
        // items. Only the first preview of the screen is read.
        for (const Phones::CScreen* screen = Phones::models[index].previews; screen->textId; ++screen)
            if (screen->textId == 86)
                for (const Phones::CPreviewItem* item = screen->previews[0].items; item->kind; ++item)
                    if (item->kind == 23)
                        clips.insert(Narrow(item->clip));
        // If no screen matches, the set is empty. The expectations of 12 and 9 icons then fail,
        // while those of 0 would still hold by themselves.
        return clips;
    };
    // These are positions in Phones::models, not identifiers, so a model inserted or removed
    // before them shifts both and the numbers must follow.
    const std::set<std::string> family = desktop(62), classes = desktop(91);
    // Counts the clips that begin with the prefix.
    const auto count = [](const std::set<std::string>& clips, const std::string& prefix)
    {
        // Searching backwards from position 0 can match only at the very start, so rfind gives 0
        // for a name with the prefix and npos for the rest, without scanning the whole name.
        return std::count_if(clips.begin(), clips.end(),
                             [&](const std::string& clip) { return clip.rfind(prefix, 0) == 0; });
    };
    // The trailing underscore and the word icon keep the highlight clip, which also begins with
    // sq45_desktop_, out of the twelve.
    EXPECT_EQ(count(family, "sq45_desktop_icon_"), 12);
    EXPECT_TRUE(family.count("sq45_desktop_highlight_image"));
    // The short prefix covers the clips of both class words, sq46a and sq46b, at once.
    EXPECT_EQ(count(family, "sq46"), 0);
    EXPECT_EQ(count(classes, "sq46a_desktop_icon_"), 9);
    EXPECT_TRUE(classes.count("sq46b_desktop_highlight_decor"));
    // Rules out the family's icons alone; another clip beginning with sq45_ among these items
    // would not fail it.
    EXPECT_EQ(count(classes, "sq45_desktop_icon_"), 0);
}

// The three lists of the 4.5 176x220 family: the list of the models without Flash content names exactly the
// clips of the family's list; the class list trades 36 of the family's masks for 16 of its own, and names the
// desktop's middle label shadow, once, by a clip of its own. Of the family's 203 clips the lists leave four
// pictures undrawn (the Popup's, the two inputs' and the volume scale's decor).
TEST(PhoneItems, The45QcifListsNameTheirFamilysClips)
{
    // Gathers the clip of each item on each screen's first preview, whatever its kind. It takes
    // the item's own clip alone: the outline clip that a skin text names in its text field, which
    // the test of undrawn clips adds, is not counted here.
    const auto clips = [](int index)
    {
        // A multiset keeps repeats, which the check that one clip is named exactly once needs; the
        // other checks reduce it to distinct names first.
        std::multiset<std::string> names;
        for (const Phones::CScreen* screen = Phones::models[index].previews; screen->textId; ++screen)
            for (const Phones::CPreviewItem* item = screen->previews[0].items; item->kind; ++item)
                names.insert(Narrow(item->clip));
        return names;
    };
    // Drops the repeats, so that sizes and comparisons speak of different clips and not of how
    // often each is drawn.
    const auto distinct = [](const std::multiset<std::string>& names)
    { return std::set<std::string>(names.begin(), names.end()); };
    const auto count = [](const std::set<std::string>& names, const std::string& prefix)
    {
        return std::count_if(names.begin(), names.end(),
                             [&](const std::string& name) { return name.rfind(prefix, 0) == 0; });
    };
    // The indexes here and below are positions in the database array and move if models are
    // inserted before them.
    const std::set<std::string> family = distinct(clips(55)), noFlash = distinct(clips(53));
    // Kept with its repeats as well as in distinct form, since a set could not tell one use of a
    // clip from several.
    const std::multiset<std::string> classItems = clips(81);
    const std::set<std::string> classes = distinct(classItems);
    // Equal as sets: neither list names a clip that the other lacks, though they may repeat or
    // order them differently.
    EXPECT_EQ(noFlash, family);
    // 203 clips less the 4 undrawn pictures makes 199. The sum is left written out so that each
    // part can be changed by itself, and it is unsigned to match size().
    EXPECT_EQ(family.size(), 203u - 4u);
    EXPECT_EQ(count(family, "qc46_"), 0);
    EXPECT_EQ(count(classes, "qc46_"), 16);
    // 199 less the 36 masks given up is 163, and the 16 new ones bring it to 179. Together with
    // the count above, this means that 163 of the class list's clips do not begin with qc46_.
    EXPECT_EQ(classes.size(), 203u - 4u - 36u + 16u);
    // Asked of the multiset, so a second item naming this clip on any of the screens read would
    // make it 2 and fail.
    EXPECT_EQ(classItems.count("qc46_msk_select"), 1u);
    // One of the trades followed by name: the family's clock clip must be gone and, in the next
    // check, the class's own must be there. The totals alone would not notice if a different clip
    // had been swapped.
    EXPECT_FALSE(classes.count("qcif45_common_statusbar_clock"));
    EXPECT_TRUE(classes.count("qc46_statusbar_clock"));
}
