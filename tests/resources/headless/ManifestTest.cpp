/*
 * Checks the reader of the tab-separated art manifest, then the manifest the program ships. The
 * first group passes short texts to ParseArtManifest with a small list of set names and looks at
 * the entries or at the text of the ManifestError. The second group goes through Manifest and
 * ManifestEntry, which read the real file once and share the result between tests. No picture is
 * registered or decoded here, so sizes and formats are those the manifest states.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "resources/ResourceTestSupport.h"

namespace
{
// The set names the parser is told to accept in the tests on short texts; a line naming another
// set must be refused.
const std::vector<std::string> sets = {"GuiImages", "VornGui"};

// Returns the parser's complaint, or an empty string when it accepts the text. A wrongly accepted
// line therefore fails the caller's search for a message. Exceptions of other types pass through
// and fail the test.
std::string ErrorOf(const std::string& text)
{
    try
    {
        ParseArtManifest(text, "m.tsv", sets);
    }
    catch (const ManifestError& e)
    {
        return e.what();
    }
    return "";
}

// Keeps the manifest's order, which the tests below check, and gives an empty list for a set that
// has no entries.
std::vector<std::string> NamesOf(const std::string& set)
{
    std::vector<std::string> names;
    for (const ArtEntry& e : Manifest())
        if (e.set == set)
            names.push_back(e.name);
    return names;
}
} // namespace

TEST(ArtManifest, ReadsFieldsAndParameters)
{
    const auto entries =
        ParseArtManifest("# comment\n\nGuiImages\ta_b\tpng\t30x29\t1\tbutton\ttone=dark glyph=play\r\n"
                         "VornGui\tstrip\tpng\t51x1581\t31\tstrip\n",
                         "m.tsv", sets);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].set, "GuiImages");
    EXPECT_EQ(entries[0].width, 30);
    EXPECT_EQ(entries[0].height, 29);
    EXPECT_EQ(entries[0].Param("glyph"), "play");
    EXPECT_EQ(entries[0].Param("tone"), "dark");
    EXPECT_EQ(entries[0].line, 3);
    EXPECT_EQ(entries[1].frames, 31);
    EXPECT_TRUE(entries[1].params.empty());
}

TEST(ArtManifest, RejectsMalformedLinesWithTheirLineNumber)
{
    // Each text breaks one rule. A height of 10 leaves a remainder of 1 over 3 frames, 99999999 is
    // all digits but too large, and the last text uses one name in two different sets, which shows
    // that names are unique across the whole manifest.
    const struct
    {
        const char* text;
        const char* message;
    } cases[] = {
        {"GuiImages\ta\tpng\t3x3\t1", "expected 6 or 7"},
        {"Nowhere\ta\tpng\t3x3\t1\tpanel", "unknown resource set 'Nowhere'"},
        {"GuiImages\ta/b\tpng\t3x3\t1\tpanel", "not a resource name"},
        {"GuiImages\ta\tgif\t3x3\t1\tpanel", "unknown format 'gif'"},
        {"GuiImages\ta\tpng\t0x3\t1\tpanel", "is not WIDTHxHEIGHT"},
        {"GuiImages\ta\tpng\t3by3\t1\tpanel", "is not WIDTHxHEIGHT"},
        {"GuiImages\ta\tpng\t99999999x3\t1\tpanel", "is not WIDTHxHEIGHT"},
        {"GuiImages\ta\tpng\t3x10\t3\tpanel", "does not split into 3 frames"},
        {"GuiImages\ta\tpng\t3x3\t1\tpanel\tfill", "is not key=value"},
        {"GuiImages\ta\tpng\t3x3\t1\tpanel\nVornGui\ta\tpng\t3x3\t1\tpanel", "'a' is named twice"},
    };
    for (const auto& c : cases)
    {
        const std::string error = ErrorOf(c.text);
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " gave: " << error;
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // message begins with the file name.
        EXPECT_EQ(error.rfind("m.tsv:", 0), 0u) << error;
    }
    EXPECT_NE(ErrorOf("\n\nGuiImages\ta\tpng\t3x3\t1").find("m.tsv:3:"), std::string::npos);
}

TEST(ArtManifest, MissingFileIsAnError)
{
    EXPECT_THROW(ReadArtManifest("/nonexistent/manifest.tsv", sets), ManifestError);
}

TEST(ArtManifest, MemoryNamesFollowTheResourceCompilersScheme)
{
    // Only the set, name and format are filled in. The two halves differ in that Splash goes
    // without ".cpp" in its path, and "png-rgb" is stored with the plain extension "png".
    ArtEntry entry;
    entry.set = "VornGui";
    entry.name = "vorn_dialog";
    entry.format = "png";
    EXPECT_EQ(MemoryFileName(entry), "XRC_resource/VornGui.cpp$.._.._Resources_VornGui_vorn_dialog.png");
    EXPECT_EQ(MemoryXrcName("VornGui"), "XRC_resource/VornGui.cpp$.._Resources_Generated_VornGui.xrc");
    entry.set = "Splash";
    entry.name = "gui_splash_screen_color";
    entry.format = "png-rgb";
    EXPECT_EQ(MemoryFileName(entry),
              "XRC_resource/Splash$.._.._Resources_Splash_gui_splash_screen_color.png");
    EXPECT_EQ(MemoryXrcName("Splash"), "XRC_resource/Splash$.._Resources_Generated_Splash.xrc");
}

// The program's own manifest: the sets whose contents and order the windows rely on.
TEST(ProgramManifest, ServiceSetHasItsEightySevenImagesInOrder)
{
    const auto names = NamesOf("VornGui");
    // Must stop the test on a wrong count, because the checks below read fixed positions.
    ASSERT_EQ(names.size(), 87u);
    EXPECT_EQ(names.front(), "gui_publish_button_disabled");
    EXPECT_EQ(names[29], "vorn_dialog");
    EXPECT_EQ(names.back(), "vorn_transparent_normal");
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
}

TEST(ProgramManifest, SplashAndS60SetsInTheirRegistrationOrder)
{
    EXPECT_EQ(NamesOf("Splash"),
              (std::vector<std::string>{"gui_splash_screen_color", "splash_lower_left_corner",
                                        "splash_lower_right_corner", "splash_upper_left_corner",
                                        "splash_upper_right_corner"}));
    // This set is not in alphabetical order: its last name starts with "S", which sorts before the
    // "q" of its first. The order has to be kept as written.
    const auto s60 = NamesOf("S60_5th_360x640");
    ASSERT_EQ(s60.size(), 32u);
    EXPECT_EQ(s60.front(), "qgn_graf_tab_active");
    EXPECT_EQ(s60[5], "qsn_bg_screen");
    EXPECT_EQ(s60.back(), "S60_2_6_qsn_fr_list");
    EXPECT_EQ(ManifestEntry("qsn_bg_screen").format, "bmp");
    EXPECT_EQ(ManifestEntry("qsn_bg_screen_idle").format, "bmp");
    EXPECT_EQ(ManifestEntry("gui_splash_screen_color").format, "png-rgb");
    EXPECT_EQ(ManifestEntry("Copy_stwater_480_800").format, "jpg");
}

TEST(ProgramManifest, StripsHoldSquareFrames)
{
    const std::map<std::string, int> strips = {
        {"vorn_progress_wheel", 31}, {"vorn_image_progress", 17}, {"vorn_image_throbber", 31}};
    for (const auto& [name, frames] : strips)
    {
        // Frames are stacked downwards, so a strip of square frames is as high as its width times
        // their number: 51 wide with 31 frames gives 1581.
        const ArtEntry& e = ManifestEntry(name);
        EXPECT_EQ(e.frames, frames) << name;
        EXPECT_EQ(e.height, e.width * frames) << name;
    }
    // Only the frame height is fixed for this strip; its frames need not be square.
    EXPECT_EQ(ManifestEntry("rss_viewer_slide").height / ManifestEntry("rss_viewer_slide").frames, 46);
}

// Every nine-slice margin set the windows use on these skins leaves a middle band in both directions.
TEST(ProgramManifest, SkinsAreLargerThanTheirNineSliceMargins)
{
    const struct
    {
        const char* name;
        int left, top, right, bottom;
    } margins[] = {
        {"gui_tab_button_normal", 4, 0, 4, 0},
        {"gui_caption_panel", 92, 0, 54, 41},
        {"gui_buttonpanel_background", 1, 0, 4, 44},
        {"gui_dialog_button_normal", 6, 0, 13, 22},
        {"gui_dialog_button_over", 6, 6, 6, 6},
        {"gui_editor_list_background", 1, 1, 3, 147},
        {"gui_control_button_normal", 6, 2, 62, 24},
        {"gui_control_button_disabled", 6, 2, 62, 24},
        {"gui_hints_panel", 11, 0, 11, 11},
        {"gui_select_normal", 4, 4, 28, 4},
        {"gui_toolbar_phone_selection_background_normal", 4, 4, 28, 4},
        {"gui_button_tab_normal", 3, 3, 3, 0},
        {"gui_list_bg", 1, 1, 1, 1},
        {"gui_panel_background", 1, 0, 1, 2},
        {"gui_main_panel", 2, 0, 2, 0},
        {"gui_scroll_slider_normal", 1, 3, 1, 3},
        {"cs_item_background_light_transparent", 2, 2, 2, 2},
        {"gui_menu_separator", 2, 3, 2, 0},
        {"gui_bottom_panel_strip", 3, 0, 3, 0},
        {"gui_red_close_button_normal", 0, 16, 16, 0},
        {"gui_color_browse_button_normal", 0, 18, 17, 0},
        {"cs_button_import_ase_normal", 11, 11, 11, 11},
        {"gui_dialog_background", 12, 42, 12, 12},
    };
    for (const auto& m : margins)
    {
        const ArtEntry& e = ManifestEntry(m.name);
        // Strictly less, so at least one column is left to stretch. The margins 92 and 54 of
        // gui_caption_panel need a width of 147 or more.
        EXPECT_LT(m.left + m.right, e.width) << m.name;
        EXPECT_LT(m.top + m.bottom, e.height) << m.name;
    }
}

TEST(ProgramManifest, EveryButtonSkinHasItsThreeStates)
{
    const std::vector<std::string> buttonStyles = {"button", "select",     "check",       "radio",
                                                   "tab",    "linkbutton", "swatchframe", "brand",
                                                   "row",    "highlight"};
    for (const ArtEntry& e : Manifest())
    {
        // The name must end in "_normal", which has 7 characters: in "gui_select_normal" it starts
        // at 10 and the length is 17. The test for npos comes first because npos + 7 wraps round
        // to 6 and would match a name of six characters.
        const auto at = e.name.rfind("_normal");
        if (e.set != "GuiImages" || at == std::string::npos || at + 7 != e.name.size() ||
            std::find(buttonStyles.begin(), buttonStyles.end(), e.style) == buttonStyles.end())
            continue;
        const std::string base = e.name.substr(0, at);
        // ManifestEntry throws for a missing name; catching that here reports each missing state
        // and lets the loop go on.
        EXPECT_NO_THROW(ManifestEntry(base + "_over")) << base;
        EXPECT_NO_THROW(ManifestEntry(base + "_disabled")) << base;
    }
}
