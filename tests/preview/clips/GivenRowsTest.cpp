// The rows the families of the 4.0 and 4.1 phones give, as their tables state them: every clip keeps the
// sheet position and rectangle the family gives it, the sheets fill the columns they give, and the tables
// begin and end with the rows they name.
#include <gtest/gtest.h>

#include "ClipSupport.h"
#include "SheetPacker.h"

namespace
{
// One expected row, filled by position in the table below, so the members' order is the order of
// its columns. Six of them are ints, so swapping two columns or two members would still compile
// and only show up as wrong comparisons. Rows are found by name, which leaves the order of the
// table free.
struct GivenRow
{
    // Key of the lookup and label of a failure, so it has to match the clip's name in the
    // program's data to the letter: sq40_calender_decor and sq41_calendar_decor are spelled
    // differently, and both stand.
    const char* name;
    // The first pair is the clip's top left corner on the sheet, the second its corner on the
    // phone's screen; width and height serve both. For sq40_common_softkey_image, x 0 and width
    // 128 span the 128 pixel screen and 142 + 18 = 160 reaches its bottom edge, while on the sheet
    // it covers 677 to 805 across and 42 to 60 down.
    int sheetX, sheetY, x, y, width, height;
};

// Every row whose sheet position and rectangle the families give in full.
const GivenRow g_given[] = {
    {"sq40_calender_decor", 0, 269, 2, 1, 124, 141},
    {"sq40_common_decor", 0, 410, 2, 1, 124, 11},
    {"sq40_common_softkey_image", 677, 42, 0, 142, 128, 18},
    {"sq40_common_softkey_image2", 677, 60, 0, 142, 128, 18},
    {"sq40_common_softkey_shadow", 5, 454, 4, 146, 33, 10},
    {"sq40_common_softkey_shadow2", 549, 444, 4, 146, 122, 10},
    {"sq40_common_softkey_shadow2_c", 195, 20, 17, 146, 93, 10},
    {"sq40_common_softkey_shadow_c", 5, 464, 17, 146, 33, 10},
    {"sq40_common_statusbar", 677, 78, 0, 0, 128, 14},
    {"sq40_desktop_decor", 0, 421, 2, 1, 124, 138},
    {"sq40_external_background", 109, 466, 0, 0, 80, 101},
    {"sq40_external_decor", 0, 31, 2, 3, 77, 11},
    {"sq40_external_operator", 109, 205, 5, 86, 69, 13},
    {"sq40_external_operator_outline", 109, 248, 4, 85, 71, 15},
    {"sq40_external_time", 45, 129, 11, 19, 55, 62},
    {"sq40_external_time_outline", 45, 264, 10, 18, 57, 64},
    {"sq40_homescreen_highlighted_icon_decor", 0, 0, 37, 26, 24, 15},
    {"sq40_homescreen_icons_decor", 0, 15, 18, 23, 66, 16},
    {"sq40_input1_decor", 0, 559, 2, 1, 124, 49},
    {"sq40_input1_image", 0, 142, 5, 15, 123, 127},
    {"sq40_input2_decor", 0, 608, 2, 1, 124, 84},
    {"sq40_input2_image", 0, 42, 6, 42, 118, 100},
    {"sq40_morelist_background", 310, 604, 7, 31, 119, 108},
    {"sq40_morelist_common_background", 933, 160, 0, 0, 128, 160},
    {"sq40_morelist_disabled_text", 45, 28, 12, 122, 44, 10},
    {"sq40_morelist_frame", 429, 524, 6, 30, 120, 110},
    {"sq40_morelist_frame_shadow", 429, 634, 7, 31, 120, 110},
    {"sq40_morelist_highlight_background", 195, 533, 7, 50, 113, 54},
    {"sq40_morelist_highlight_disabled_text", 5, 534, 12, 87, 35, 10},
    {"sq40_morelist_highlight_text", 5, 289, 12, 55, 19, 9},
    {"sq40_morelist_scrollbar_background", 0, 459, 120, 31, 5, 108},
    {"sq40_morelist_scrollbar_slider", 0, 63, 121, 34, 3, 49},
    {"sq40_morelist_text", 109, 341, 12, 37, 74, 77},
    {"sq40_navigation_decor", 0, 692, 2, 1, 124, 135},
    {"sq40_popup_background", 310, 385, 5, 24, 118, 110},
    {"sq40_popup_frame", 549, 0, 4, 23, 120, 111},
    {"sq40_popup_title_text", 45, 48, 38, 28, 49, 10},
    {"sq40_popup_title_text_shadow", 45, 58, 39, 29, 49, 10},
    {"sq40_progress_bar_fill", 195, 223, 11, 119, 106, 10},
    {"sq40_progress_bar_outline", 195, 250, 10, 118, 108, 12},
    {"sq40_progress_decor", 0, 827, 2, 1, 124, 79},
    {"sq40_rowtitle_decor", 0, 906, 2, 1, 124, 138},
    {"sq40_softkey_calls_left_background", 45, 595, 2, 144, 61, 15},
    {"sq40_softkey_calls_left_text", 5, 356, 2, 145, 25, 10},
    {"sq40_softkey_calls_left_text_c", 5, 366, 20, 145, 25, 10},
    {"sq40_softkey_cancel", 5, 594, 89, 146, 36, 10},
    {"sq40_softkey_cancel_c", 5, 604, 76, 145, 36, 10},
    {"sq40_softkey_cancel_shadow", 5, 554, 91, 147, 35, 10},
    {"sq40_softkey_cancel_shadow_c", 5, 564, 78, 146, 35, 10},
    {"sq40_softkey_more_right_background", 45, 610, 65, 144, 61, 15},
    {"sq40_softkey_more_right_text", 5, 410, 97, 146, 28, 9},
    {"sq40_softkey_more_right_text_c", 5, 419, 81, 146, 28, 9},
    {"sq40_softkey_select_left_background", 45, 625, 2, 144, 61, 15},
    {"sq40_softkey_select_left_text", 5, 484, 2, 145, 34, 10},
    {"sq40_softkey_select_left_text_c", 5, 494, 15, 145, 34, 10},
    {"sq40_standby_softkey_image", 1189, 160, 0, 142, 128, 18},
    {"sq40_standby_softkey_shadow", 549, 454, 4, 146, 122, 10},
    {"sq40_standby_softkey_shadow_c", 195, 10, 22, 146, 88, 10},
    {"sq40_tab_decor", 0, 1044, 2, 1, 124, 33},
    {"sq40_tab_title_text", 195, 0, 20, 35, 87, 10},
    {"sq40_tab_title_text_shadow", 109, 654, 22, 36, 86, 10},
    {"sq40_volumeinput_decor", 0, 1077, 2, 1, 124, 130},
    {"sq40_volumeinput_staples", 45, 68, 13, 100, 49, 30},
    {"sq40_volumeinput_staples_shadow", 195, 155, 13, 64, 105, 68},
    {"qc40_calender_decor", 0, 315, 1, 2, 173, 192},
    {"qc40_common_decor", 0, 507, 1, 2, 173, 14},
    {"qc40_common_softkey_image", 907, 0, 0, 194, 176, 26},
    {"qc40_common_softkey_shadow", 7, 844, 5, 201, 49, 14},
    {"qc40_common_softkey_shadow_c", 7, 858, 22, 201, 49, 14},
    {"qc40_desktop_decor", 0, 521, 1, 2, 173, 186},
    {"qc40_homescreen_highlight_icon_decor", 0, 0, 46, 36, 32, 20},
    {"qc40_homescreen_icon_decor", 0, 20, 19, 36, 91, 16},
    {"qc40_input1_decor", 0, 707, 1, 2, 173, 68},
    {"qc40_input1_image", 0, 171, 7, 50, 169, 144},
    {"qc40_input2_decor", 0, 775, 1, 2, 173, 106},
    {"qc40_input2_image", 0, 36, 9, 59, 161, 135},
    {"qc40_navigation_background", 1259, 0, 0, 0, 176, 194},
    {"qc40_navigation_disabled_text", 232, 293, 5, 124, 127, 18},
    {"qc40_navigation_highlight_background", 561, 205, 0, 93, 169, 78},
    {"qc40_navigation_highlight_disabled_text", 232, 280, 5, 148, 125, 13},
    {"qc40_navigation_highlight_text", 125, 224, 5, 102, 84, 13},
    {"qc40_navigation_scrollbar_background", 0, 736, 169, 47, 7, 147},
    {"qc40_navigation_scrollbar_slider", 0, 124, 170, 48, 5, 40},
    {"qc40_navigation_text", 7, 684, 5, 56, 39, 36},
    {"qc40_navigation_title_image", 1259, 194, 0, 18, 176, 34},
    {"qc40_navigation_title_text", 125, 546, 35, 25, 101, 14},
    {"qc40_navigation_title_text_shadow", 125, 560, 36, 26, 101, 14},
    {"qc40_progress_decor", 0, 881, 1, 3, 173, 94},
    {"qc40_rowtitle_decor", 0, 975, 1, 3, 173, 187},
    {"qc40_softkey_select_left_background", 125, 405, 3, 197, 84, 21},
    {"qc40_softkey_select_left_text", 56, 0, 3, 200, 50, 14},
    {"qc40_softkey_select_left_text_c", 56, 14, 20, 200, 50, 14},
    {"qc40_tab_decor", 0, 1162, 1, 2, 173, 159},
    {"qc40_volumeinput_decor", 0, 1321, 1, 3, 173, 175},
    {"sq41_activity_decor", 0, 349, 1, 1, 125, 125},
    {"sq41_activity_decor_highlight", 0, 0, 16, 24, 21, 20},
    {"sq41_activity_highlight_background", 145, 12, 5, 78, 113, 37},
    {"sq41_activity_scrollbar_slider", 0, 0, 119, 71, 3, 20},
    {"sq41_activity_small_decor", 0, 474, 1, 1, 125, 127},
    {"sq41_activity_small_highlight_background", 145, 49, 5, 78, 113, 54},
    {"sq41_activity_small_highlight_decor", 0, 20, 37, 26, 24, 15},
    {"sq41_activity_small_scrollbar_background", 0, 244, 118, 61, 5, 72},
    {"sq41_calendar_background", 265, 645, 0, 0, 128, 143},
    {"sq41_calendar_decor", 0, 601, 1, 1, 125, 141},
    {"sq41_calendar_title_text", 37, 680, 5, 19, 69, 26},
    {"sq41_calendar_title_text_shadow", 37, 658, 7, 20, 68, 9},
    {"sq41_common_background", 265, 825, 0, 0, 128, 142},
    {"sq41_common_decor", 0, 742, 1, 1, 125, 12},
    {"sq41_common_dim", 265, 967, 0, 14, 128, 128},
    {"sq41_common_inputimage", 0, 222, 5, 15, 123, 127},
    {"sq41_common_inputimage_small", 0, 122, 6, 42, 118, 100},
    {"sq41_common_softkey_shadow", 0, 1136, 4, 146, 33, 10},
    {"sq41_common_softkey_shadow2", 265, 496, 4, 146, 122, 10},
    {"sq41_common_statusbar", 265, 1223, 0, 0, 128, 14},
    {"sq41_desktop_decor", 0, 754, 1, 1, 125, 138},
    {"sq41_desktop_decor_highlight", 0, 35, 39, 51, 47, 44},
    {"sq41_desktop_highlight_image", 0, 79, 34, 53, 60, 43},
    {"sq41_expandmorelist_expand_frame", 37, 1067, 42, 59, 84, 42},
    {"sq41_expandmorelist_highlight_background", 145, 189, 7, 84, 113, 20},
    {"sq41_input1_decor", 0, 892, 1, 1, 125, 47},
    {"sq41_input2_decor", 0, 939, 1, 1, 125, 83},
    {"sq41_navigation_disabled_text", 37, 1109, 5, 107, 84, 10},
    {"sq41_navigation_highlight_background", 265, 538, 0, 35, 123, 54},
    {"sq41_navigation_highlight_disabled_text", 37, 304, 5, 73, 57, 10},
    {"sq41_navigation_highlight_text", 0, 1071, 5, 39, 27, 10},
    {"sq41_navigation_scrollbar_background", 0, 582, 123, 34, 5, 108},
    {"sq41_navigation_scrollbar_slider", 0, 127, 124, 36, 3, 33},
    {"sq41_navigation_text", 37, 1145, 5, 56, 86, 47},
    {"sq41_navigation_title_image", 393, 128, 0, 14, 128, 25},
    {"sq41_navigation_title_text", 37, 618, 31, 20, 67, 10},
    {"sq41_navigation_title_text_shadow", 37, 628, 32, 21, 67, 10},
    {"sq41_popup_background", 145, 1028, 5, 24, 118, 109},
    {"sq41_popup_decor", 0, 1022, 1, 1, 125, 109},
    {"sq41_popup_frame", 265, 261, 4, 23, 120, 111},
    {"sq41_popup_title_text", 37, 334, 33, 28, 58, 10},
    {"sq41_popup_title_text_shadow", 37, 314, 35, 29, 57, 10},
    {"sq41_progress_decor", 0, 1131, 1, 1, 125, 79},
    {"sq41_rowtitle_decor", 0, 1476, 0, 1, 126, 138},
    {"sq41_softkey_change_right_text", 37, 18, 84, 145, 41, 13},
    {"sq41_softkey_image", 393, 848, 0, 142, 128, 18},
    {"sq41_softkey_more_right_text", 0, 1099, 97, 146, 28, 9},
    {"sq41_softkey_select_left_text", 0, 1146, 2, 145, 34, 10},
    {"sq41_standby_background", 393, 866, 0, 0, 128, 160},
    {"sq41_tab_active", 0, 1304, 22, 14, 35, 20},
    {"sq41_tab_decor", 0, 1210, 1, 1, 125, 135},
    {"sq41_tab_other", 37, 1281, 2, 14, 100, 17},
    {"sq41_tab_title_background", 393, 1026, 0, 14, 128, 37},
    {"sq41_volumeinput_decor", 0, 1345, 1, 1, 125, 131},
    {"sq41_volumeinput_image", 393, 1205, 0, 14, 128, 128},
    {"sq41_volumeinput_staples", 37, 94, 13, 100, 49, 30},
    {"sq41_volumeinput_staples_shadow", 37, 1298, 13, 64, 105, 68},
    {"qc41_activity_common_background", 968, 170, 0, 0, 176, 194},
    {"qc41_activity_decor", 0, 1296, 2, 3, 172, 171},
    {"qc41_activity_decor_highlight", 0, 0, 29, 35, 23, 20},
    {"qc41_activity_disabled_text", 180, 466, 26, 162, 107, 13},
    {"qc41_activity_frame", 628, 482, 3, 32, 170, 154},
    {"qc41_activity_frame_shadow", 628, 636, 4, 33, 170, 154},
    {"qc41_activity_highlight_background", 299, 499, 4, 106, 161, 53},
    {"qc41_activity_highlight_text", 180, 492, 26, 116, 114, 36},
    {"qc41_activity_image", 460, 76, 4, 33, 168, 152},
    {"qc41_activity_scrollbar_background", 0, 590, 165, 85, 7, 100},
    {"qc41_activity_scrollbar_slider", 0, 71, 166, 86, 5, 35},
    {"qc41_activity_small_decor", 0, 1467, 2, 3, 172, 173},
    {"qc41_activity_small_disabled_text", 35, 249, 26, 140, 47, 14},
    {"qc41_activity_small_highlight_background", 299, 552, 4, 110, 161, 75},
    {"qc41_activity_small_highlight_decor", 0, 20, 46, 36, 32, 20},
    {"qc41_activity_small_highlight_disabled_text", 35, 236, 26, 164, 46, 13},
    {"qc41_activity_small_highlight_text", 35, 263, 26, 117, 47, 14},
    {"qc41_activity_small_tab_select", 35, 615, 33, 33, 60, 27},
    {"qc41_activity_small_tab_unselect", 180, 700, 4, 33, 118, 23},
    {"qc41_activity_small_text", 96, 257, 26, 94, 80, 14},
    {"qc41_activity_small_title_text", 96, 271, 48, 62, 80, 14},
    {"qc41_activity_small_title_text_shadow", 96, 243, 50, 63, 79, 14},
    {"qc41_activity_tab_color_mask", 460, 228, 4, 33, 168, 52},
    {"qc41_activity_tab_image_mask", 460, 280, 4, 33, 168, 57},
    {"qc41_activity_tab_select", 35, 642, 4, 33, 60, 27},
    {"qc41_activity_tab_unselect", 96, 285, 42, 33, 80, 23},
    {"qc41_activity_text", 180, 479, 26, 93, 108, 13},
    {"qc41_activity_title_text", 180, 44, 38, 63, 97, 13},
    {"qc41_activity_title_text_shadow", 180, 57, 39, 64, 97, 13},
    {"qc41_calender_decor", 0, 1640, 2, 3, 172, 191},
    {"qc41_common_decor", 0, 434, 2, 4, 171, 13},
    {"qc41_common_dim", 968, 618, 0, 18, 176, 176},
    {"qc41_common_inputimage", 0, 261, 7, 21, 169, 173},
    {"qc41_common_inputimage_small", 0, 126, 9, 59, 161, 135},
    {"qc41_common_softkey_image", 1144, 0, 0, 194, 176, 26},
    {"qc41_common_softkey_shadow", 35, 277, 5, 200, 49, 14},
    {"qc41_common_softkey_shadow_c", 35, 291, 22, 200, 49, 14},
    {"qc41_common_statusbar", 1144, 26, 0, 0, 176, 18},
    {"qc41_desktop_decor", 0, 447, 2, 3, 171, 185},
    {"qc41_desktop_decor_highlight", 0, 40, 62, 76, 54, 46},
    {"qc41_desktop_desktop", 1144, 44, 0, 0, 176, 194},
    {"qc41_desktop_highlight_image", 0, 86, 58, 83, 57, 40},
    {"qc41_input1_decor", 0, 632, 2, 3, 171, 40},
    {"qc41_input1_popup_cursor", 0, 0, 41, 96, 2, 20},
    {"qc41_input2_decor", 0, 672, 2, 3, 171, 105},
    {"qc41_navigation_background", 1496, 0, 0, 0, 176, 220},
    {"qc41_navigation_title_image", 1496, 220, 0, 18, 176, 34},
    {"qc41_popup_decor", 0, 777, 2, 3, 171, 150},
    {"qc41_popup_image", 1496, 448, 0, 33, 176, 161},
    {"qc41_progress_decor", 0, 1831, 2, 3, 172, 91},
    {"qc41_rowtitle_common_background", 1672, 378, 0, 0, 176, 18},
    {"qc41_rowtitle_decor", 0, 927, 2, 3, 171, 187},
    {"qc41_softkey_select_left_background", 96, 713, 3, 197, 84, 21},
    {"qc41_softkey_select_left_text", 35, 305, 3, 199, 50, 14},
    {"qc41_softkey_select_left_text_c", 35, 319, 20, 199, 50, 14},
    {"qc41_standby_background", 1672, 505, 0, 0, 176, 220},
    {"qc41_tab_decor", 0, 1114, 2, 3, 171, 182},
    {"qc41_volumeinput_decor", 0, 1922, 2, 3, 172, 175},
    {"qc41_volumeinput_softkeys_image", 1848, 616, 0, 194, 176, 26},
    {"qv41_activity_decor", 0, 150, 4, 3, 232, 226},
    {"qv41_activity_decor_highlight", 0, 0, 45, 44, 23, 29},
    {"qv41_activity_frame", 348, 1454, 13, 40, 214, 234},
    {"qv41_activity_image", 136, 1965, 14, 41, 212, 232},
    {"qv41_activity_small_decor", 0, 376, 4, 3, 232, 256},
    {"qv41_activity_small_highlight_decor", 0, 29, 71, 46, 42, 26},
    {"qv41_calender_decor", 0, 632, 4, 4, 232, 286},
    {"qv41_calender_title_text", 136, 865, 12, 35, 149, 20},
    {"qv41_calender_title_text_shadow", 136, 65, 40, 36, 122, 20},
    {"qv41_common_decor", 0, 918, 4, 4, 232, 18},
    {"qv41_common_dim", 802, 70, 0, 24, 240, 266},
    {"qv41_common_inputimage", 0, 2522, 6, 62, 234, 228},
    {"qv41_common_inputimage_small", 0, 2750, 6, 120, 234, 169},
    {"qv41_common_softkey_image", 562, 1249, 0, 290, 239, 30},
    {"qv41_common_softkey_shadow", 562, 929, 6, 0, 234, 320},
    {"qv41_common_softkey_shadow_c", 21, 301, 36, 297, 53, 16},
    {"qv41_common_statusbar", 802, 336, 0, 0, 240, 24},
    {"qv41_desktop_decor", 0, 936, 4, 4, 232, 277},
    {"qv41_desktop_decor_highlight", 0, 55, 85, 117, 73, 53},
    {"qv41_desktop_desktop", 802, 360, 0, 0, 240, 290},
    {"qv41_desktop_highlight_image", 0, 108, 76, 137, 87, 42},
    {"qv41_input1_decor", 0, 1213, 4, 4, 232, 47},
    {"qv41_input1_popup_cursor", 0, 0, 147, 95, 2, 24},
    {"qv41_input1_popup_scrollbar_background", 0, 570, 143, 123, 6, 72},
    {"qv41_input1_popup_scrollbar_slider", 0, 24, 144, 123, 4, 52},
    {"qv41_input2_decor", 0, 1260, 4, 4, 232, 133},
    {"qv41_navigation_background", 1042, 580, 0, 0, 240, 320},
    {"qv41_navigation_disabled_text", 136, 664, 8, 168, 139, 21},
    {"qv41_navigation_highlight_background", 562, 771, 0, 126, 233, 102},
    {"qv41_navigation_highlight_disabled_text", 136, 685, 8, 199, 139, 15},
    {"qv41_navigation_highlight_text", 21, 1306, 8, 139, 92, 15},
    {"qv41_navigation_scrollbar_background", 0, 1188, 233, 64, 7, 226},
    {"qv41_navigation_scrollbar_slider", 0, 278, 234, 65, 5, 48},
    {"qv41_navigation_text", 21, 134, 8, 79, 40, 45},
    {"qv41_navigation_title_image", 1042, 900, 0, 24, 240, 45},
    {"qv41_navigation_title_text", 21, 1859, 65, 35, 112, 15},
    {"qv41_navigation_title_text_shadow", 21, 1874, 66, 36, 112, 15},
    {"qv41_popup_background", 348, 990, 14, 41, 212, 232},
    {"qv41_popup_decor", 0, 1393, 4, 4, 232, 194},
    {"qv41_popup_frame", 562, 0, 13, 40, 214, 234},
    {"qv41_progress_decor", 0, 1587, 4, 4, 232, 132},
    {"qv41_rowtitle_decor", 0, 1719, 3, 4, 232, 273},
    {"qv41_softkey_ok_left_text", 0, 2058, 4, 296, 21, 16},
    {"qv41_softkey_select_left_background", 136, 25, 4, 293, 115, 25},
    {"qv41_softkey_select_left_text", 21, 347, 4, 296, 54, 16},
    {"qv41_softkey_select_left_text_c", 21, 363, 34, 296, 54, 16},
    {"qv41_standby_background", 1282, 395, 0, 0, 240, 320},
    {"qv41_standby_softkey_image", 1282, 715, 0, 290, 240, 30},
    {"qv41_standby_time_outline", 562, 713, 6, 264, 229, 22},
    {"qv41_standby_time_text", 562, 662, 7, 265, 227, 20},
    {"qv41_tab_decor", 0, 1992, 4, 4, 232, 269},
    {"qv41_volumeinput_decor", 0, 2261, 4, 4, 232, 261},
    {"qv41_volumeinput_softkey_image", 1282, 1661, 0, 290, 240, 30},
    {"qv41_volumeinput_softkey_shadow", 0, 2026, 7, 297, 19, 16},
};
} // namespace

// Sheet positions follow from the sizes of the other clips, so one edit can fail many rows here.
// In the column at 677, sq40_common_softkey_image is 18 high at y 42, sq40_common_softkey_image2
// starts at 60 and is 18 high too, and sq40_common_statusbar starts at 78. A first clip one pixel
// taller would push the other two to 61 and 79. When several names fail by the same offset, look
// for a changed size above them in their column.
TEST(GivenClipRows, KeepTheirSheetPositionsAndRectangles)
{
    for (const GivenRow& given : g_given)
    {
        // The given row names no sheet, and only the six numbers are compared. The screen sizes
        // and the order at the ends of the tables are the business of the tests further down.
        const ClipRow& row = ProgramRow(given.name);
        // Six numbers go into one comparison so that a failure prints both whole rows, which shows
        // at once whether a clip moved on the sheet or changed size. The round brackets around the
        // vectors are needed: the preprocessor splits macro arguments at commas, and braces do not
        // shield them. Both lists must keep the same order.
        EXPECT_EQ((std::vector<int>{row.sheetX, row.sheetY, row.x, row.y, row.width, row.height}),
                  (std::vector<int>{given.sheetX, given.sheetY, given.x, given.y, given.width, given.height}))
            << given.name;
    }
}

// Packs the rows afresh and compares the columns that result, instead of reading sheetX from the
// rows. The starts come out of the widths: on zir_v40_128x160_masks, sq40_morelist_background
// stands at 310 and is 119 wide, and the next column starts at 429; sq40_morelist_frame there is
// 120 wide, and the one after starts at 549. A clip that widens its column therefore moves the
// starts to the right of it, and one that goes to another column shows in the counts.
TEST(GivenClipRows, SheetsFillTheColumnsTheirFamiliesGive)
{
    const struct
    {
        const char* sheet;
        // Left edges of the columns, from left to right. The length matters as well as the values,
        // since vectors of different lengths are unequal: zir_v41_128x160_masks has to come out
        // with exactly five columns.
        std::vector<int> starts;
        // One number for each start, in the same order. Together they also fix how many rows are
        // packed, 42 + 63 + 21 + 20 + 13 = 159 for zir_v41_128x160_masks, so adding a clip to that
        // sheet means changing a count here even when no start moves.
        std::vector<int> counts; // empty where not given
    } given[] = {
        {"zir_v40_128x160_masks", {0, 5, 45, 109, 195, 310, 429, 549, 677, 805, 933, 1061, 1189}, {}},
        {"zir_v40_176x220_masks",
         {0, 7, 56, 125, 232, 393, 561, 731, 907, 1083, 1259, 1435},
         {13, 36, 21, 35, 29, 10, 12, 8, 7, 7, 7, 10}},
        {"zir_v41_128x160_masks", {0, 37, 145, 265, 393}, {42, 63, 21, 20, 13}},
        {"zir_v41_240x320_masks", {0, 21, 136, 348, 562, 802, 1042, 1282}, {22, 75, 46, 13, 16, 12, 9, 11}},
    };
    for (const auto& g : given)
    {
        const ClipSheet& sheet = ProgramSheet(g.sheet);
        // The sizes keep the order of the sheet's rows, and nothing but width and height goes to
        // the packer. The recorded sheet positions are left out, so they cannot make this test
        // pass by themselves.
        std::vector<PackedSize> sizes;
        for (const ClipRow& row : sheet.rows)
            sizes.push_back({row.width, row.height});
        // The column count is the sheet's own, not the length of the given starts. Passing the
        // expected length would hide a wrong columnCount in the data, because the packing would
        // use the right number whatever the sheet said.
        const SheetPacking packing = PackSheetInColumns(sizes, sheet.columnCount);
        EXPECT_EQ(packing.columnStarts, g.starts) << g.sheet;
        // An empty list means no expectation, not a sheet without columns. Compared outright, it
        // would fail for zir_v40_128x160_masks, whose starts are given but whose counts are not.
        if (!g.counts.empty())
        {
            // The braces are there for the macro: EXPECT_EQ expands to an if with an else, which
            // should not be left to pair up with a bare outer if.
            EXPECT_EQ(packing.columnCounts, g.counts) << g.sheet;
        }
    }
}

// The ends of a table are also the ends of its packing: sq40_homescreen_highlighted_icon_decor,
// first of its images, is given at (0, 0), and sq41_volumeinput_image, last of its masks, is given
// at x 393, where the last column starts. The order is not alphabetical. sq41_rowtitle_decor, 126
// wide at y 1476, stands below sq41_volumeinput_decor, 125 wide at y 1345, although its name sorts
// earlier.
TEST(GivenClipRows, TablesBeginAndEndWithTheRowsTheirFamiliesName)
{
    const struct
    {
        const char* sheet;
        // Goes into the comparison without a null check, unlike `last`, so a new entry has to name
        // its first row.
        const char* first;
        // The one entry that uses the null is zir_v40_176x220_masks.
        const char* last; // null where not named
    } given[] = {
        {"zir_v40_128x160_images", "sq40_homescreen_highlighted_icon_decor", "sq40_volumeinput_decor"},
        {"zir_v40_128x160_masks", "sq40_expandmorelist_scrollbar_slider",
         "sq40_volumeinput_title_background"},
        {"zir_v40_176x220_images", "qc40_homescreen_highlight_icon_decor", "qc40_volumeinput_decor"},
        {"zir_v40_176x220_masks", "qc40_input1_popup_scrollbar_slider", nullptr},
        {"zir_v41_128x160_images", "sq41_activity_decor_highlight", "sq41_rowtitle_decor"},
        {"zir_v41_128x160_masks", "sq41_activity_scrollbar_slider", "sq41_volumeinput_image"},
        {"zir_v41_176x220_images", "qc41_activity_decor_highlight", "qc41_volumeinput_decor"},
        {"zir_v41_176x220_masks", "qc41_input1_popup_cursor", "qc41_volumeinput_softkeys_image"},
        {"zir_v41_240x320_images", "qv41_activity_decor_highlight", "qv41_common_inputimage_small"},
        {"zir_v41_240x320_masks", "qv41_input1_popup_cursor", "qv41_volumeinput_softkey_image"},
    };
    for (const auto& g : given)
    {
        const ClipSheet& sheet = ProgramSheet(g.sheet);
        // front() and back() on an empty list are undefined, so this has to stop the test and not
        // merely note a failure. ASSERT_FALSE returns from the whole test function: the sheets
        // after an empty one are not looked at in that run.
        ASSERT_FALSE(sheet.rows.empty()) << g.sheet;
        EXPECT_EQ(sheet.rows.front().name, g.first) << g.sheet;
        // Comparing a string with a null char pointer is undefined, so this test must come before
        // the comparison.
        if (g.last)
        {
            EXPECT_EQ(sheet.rows.back().name, g.last) << g.sheet;
        }
    }
}

// The DUD 4.0 128x160 family's second display: its five mask rows and one image row belong to the 80 x 101
// screen, every other row of the family to the main screen.
TEST(GivenClipRows, TheSecondDisplaysRowsHaveItsScreen)
{
    int second = 0;
    // Just the two 128x160 sheets of the 4.0 family are walked. A clip of the second display that
    // moved to another sheet would not be seen here and would leave the count below six.
    for (const char* sheet : {"zir_v40_128x160_images", "zir_v40_128x160_masks"})
        for (const ClipRow& row : ProgramSheet(sheet).rows)
        {
            // rfind with a start of 0 can match only at index 0, so this is a plain begins-with
            // test that does not search the rest of the name. sq40_external_time gives 0 and is
            // external; sq40_common_decor gives npos and is not. The name alone decides which
            // screen is expected, so a clip for the second display must carry this prefix.
            const bool external = row.name.rfind("sq40_external_", 0) == 0;
            // true adds 1 and false 0, so the main screen's rows leave the count alone.
            second += external;
            // Width and height are checked apart, so a failure tells which of them is wrong. 80 by
            // 101 is also the size of sq40_external_background, which at (0, 0) covers the second
            // display whole.
            EXPECT_EQ(row.screenWidth, external ? 80 : 128) << row.name;
            EXPECT_EQ(row.screenHeight, external ? 101 : 160) << row.name;
        }
    // The loop judges only the rows it finds, so without this count the test would still pass if
    // the second display's rows were dropped altogether. Adding a clip to that display means
    // raising the number.
    EXPECT_EQ(second, 6);
}
