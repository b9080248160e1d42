// Theme.xml of three phone models of different families, compared byte for byte with descriptions written
// by hand from the phone database's defaults.
#include "ThmTestSupport.h"

#include "formats/ThmFile.h"
#include "formats/ThmWriter.h"
#include "foundation/XmlElement.h"

#include <wx/colour.h>

namespace
{
// Morvane A100 (no theme version): authors with the characters XML escapes, two pictures, one colour set.
const char* const A100_XML = R"(<?xml version="1.0"?>
<!-- Created with Morvane Vellumo -->
<Morvane_theme>
  <Author_firstname value="Zo)"
                             "\xC3\xAB"
                             R"( &amp; &quot;Ann&quot; &lt;x&gt;&#39;s"/>
  <Author_email value="ann@example.org"/>
  <Background_image Source="Back.png"/>
  <Title_image_small Source="title+AF8-small.png"/>
  <Desktop_background Color="0xffffff"/>
  <Title Color="0x555555"/>
  <Background Color="0xffffff"/>
  <Prompt Color="0x000000"/>
  <Cursor Color="0x1234ab"/>
  <Highlight Color="0x000000"/>
  <Popup_title Color="0x555555"/>
  <Popup_background Color="0x9b9b9b"/>
  <Popup_Prompt Color="0x000000"/>
  <Popup_Cursor Color="0x000000"/>
  <Popup_highlight Color="0x5a5a5a"/>
  <Calendar_weekend_text Color="0x000000"/>
  <Wapbrowser_underline Color="0x555555"/>
  <Wapbrowser_tableborder Color="0x000000"/>
  <Standby_operatorname Color="0xffffff"/>
  <Standby_operatorname_outline Color="0x000000"/>
  <Standby_time Color="0xffffff"/>
  <Standby_time_outline Color="0x000000"/>
  <Desktop_title Color="0x000000"/>
  <Desktop_title_outline Color="0xffffff"/>
  <Title_text Color="0xffffff"/>
  <Title_text_shadow Color="0x000000"/>
  <Text Color="0x151515"/>
  <Disabled_text Color="0x999999"/>
  <Highlight_text Color="0xffffff"/>
  <Highlight_disabled_text Color="0xb4b4b4"/>
  <Popup_title_text Color="0xffffff"/>
  <Popup_title_text_shadow Color="0x000000"/>
  <Popup_text Color="0x1b1b1b"/>
  <Popup_disabled_text Color="0x828282"/>
  <Popup_highlight_text Color="0xffffff"/>
  <Popup_highlight_disabled_text Color="0xb4b4b4"/>
  <Popup_frame Color="0x585858"/>
  <Popup_shadow Color="0x000000"/>
  <Notes_text Color="0x1b1b1b"/>
  <Notes_background Color="0x9b9b9b"/>
  <Calendar_weekend_highlight_text Color="0xffffff"/>
  <Calendar_weekend_highlight Color="0x000000"/>
</Morvane_theme>
)";

// Morvane Sobrint (".tdf", empty theme version): the active wallpaper comes before the idle-screen image
// property, so the idle screen's element carries the wallpaper and the property's own picture is not written.
// Slave colours write the master's colour under the slave tag.
const char* const SOBRINT_XML = R"(<?xml version="1.0"?>
<!-- Created with Morvane Vellumo -->
<Morvane_theme version="">
  <active_wallpaper Source="Wall.png"/>
  <qsn_bg_screen_idle Source="Wall.png"/>
  <active_wallpaper_color Color="0xffffff"/>
  <S60_2_6_qsn_fr_grid Source="grid.png"/>
  <S60_2_6_qsn_fr_grid_color Color="0xaa82d7"/>
  <S60_2_6_qsn_fr_list_color Color="0x88739d"/>
  <icon13 Color="0xd4c5e9"/>
  <icon16 Color="0xdde7eb"/>
  <icon2 Color="0xb0d1e1"/>
  <icon30 Color="0xb0d1e1"/>
  <icon4 Color="0xb0d1e1"/>
  <icon5 Color="0xb0d1e1"/>
  <icon8 Color="0xb0d1e1"/>
  <icon9 Color="0xb0d1e1"/>
  <line1 Color="0x789cb8"/>
  <line2 Color="0xb0d1e1"/>
  <qgn_graf_tab_active_color Color="0x7854aa"/>
  <qgn_graf_tab_passive_color Color="0x25475a"/>
  <qgn_indi_submenu Color="0xb0d1e1"/>
  <qsn_bg_area_control_layer1_color Color="0x4a3566"/>
  <qsn_bg_area_status_idle_layer1_color Color="0x25475a"/>
  <qsn_bg_area_status_layer1_color Color="0x4a3566"/>
  <qsn_bg_screen_color Color="0xf5f3f8"/>
  <qsn_bg_screen_idle_color Color="0xf0f5f7"/>
  <qsn_cp_scroll_bg_bottom_color Color="0xb0d1e1"/>
  <qsn_cp_scroll_bg_bottom_pressed_color Color="0x8fcceb"/>
  <qsn_cp_scroll_bg_middle_color Color="0xd4c5e9"/>
  <qsn_cp_scroll_bg_middle_pressed_color Color="0x8fcceb"/>
  <qsn_cp_scroll_bg_top_color Color="0xb0d1e1"/>
  <qsn_cp_scroll_bg_top_pressed_color Color="0x8fcceb"/>
  <qsn_cp_scroll_handle_bottom_color Color="0x7b929d"/>
  <qsn_cp_scroll_handle_bottom_pressed_color Color="0x8fcceb"/>
  <qsn_cp_scroll_handle_middle_color Color="0x9489a3"/>
  <qsn_cp_scroll_handle_middle_pressed_color Color="0x8fcceb"/>
  <qsn_cp_scroll_handle_top_color Color="0x7b929d"/>
  <qsn_cp_scroll_handle_top_pressed_color Color="0x8fcceb"/>
  <qsn_fr_cale_color Color="0xd4c5e9"/>
  <qsn_fr_cale_heading_color Color="0xc6b0e0"/>
  <qsn_fr_cale_side_color Color="0xb8a0d4"/>
  <qsn_fr_function_button_inactive_color Color="0x8fcceb"/>
  <qsn_fr_function_button_normal_color Color="0xd4c5e9"/>
  <qsn_fr_function_button_pressed_color Color="0xd1b9f3"/>
  <qsn_fr_popup_color Color="0xeae5f0"/>
  <qsn_fr_popup_preview_color Color="0xe0e8ed"/>
  <qsn_fr_popup_sub_color Color="0xeae5f0"/>
  <qsn_fr_set_opt_foc_color Color="0x9b76c4"/>
  <text1 Color="0xf8f3f5"/>
  <text10 Color="0x000000"/>
  <text11 Color="0x0f1e26"/>
  <text12 Color="0x0f1e26"/>
  <text13 Color="0x0f1e26"/>
  <text14 Color="0x0f1e26"/>
  <text19 Color="0x0f1e26"/>
  <text2 Color="0x0f1e26"/>
  <text20 Color="0x0f1e26"/>
  <text21 Color="0x0f1e26"/>
  <text22 Color="0x0f1e26"/>
  <text23 Color="0x0f1e26"/>
  <text3 Color="0x4f6c7b"/>
  <text6 Color="0x000000"/>
  <text60 Color="0x0f1e26"/>
  <text65 Color="0x0f1e26"/>
  <text68 Color="0x0f1e26"/>
  <text69 Color="0x0f1e26"/>
  <text7 Color="0x0f1e26"/>
  <text8 Color="0x0f1e26"/>
  <text9 Color="0x0f1e26"/>
  <dummy1 Color="0x7f4d2a"/>
  <icon20 Color="0x88739d"/>
  <dummy2 Color="0xd8d8d8"/>
  <text39 Color="0xffffff"/>
  <dummy3 Color="0x7f7f7f"/>
  <text40 Color="0xd4c5e9"/>
  <SoundMessageAlert Source="alert.mp3"/>
  <extra mode="a&amp;b" Source="logo.png"/>
</Morvane_theme>
)";

// Morvane G410 (version 4.5) with only its desktop icons and one colour enabled: icons share their tag and
// carry their id before the source.
const char* const G410_XML = R"(<?xml version="1.0"?>
<!-- Created with Morvane Vellumo -->
<Morvane_theme version="4.5">
  <Desktop_icon_image ID="Calls" Source="calls.png"/>
  <Desktop_icon_selected_image ID="Calls" Source="calls+AF8-on.png"/>
  <Desktop_icon_image ID="Camera" Source="camera.gif"/>
  <Background Color="0x00ff80"/>
</Morvane_theme>
)";

// A GIF picture of one black pixel.
std::string GifBytes()
{
    static const unsigned char gif[] = {'G', 'I', 'F', '8', '9',  'a',  1,    0,    1, 0, 0x80, 0,
                                        0,   0,   0,   0,   0xFF, 0xFF, 0xFF, ',',  0, 0, 0,    0,
                                        1,   0,   1,   0,   0,    2,    2,    0x44, 1, 0, ';'};
    // The length comes from sizeof because the data holds zero bytes, and a string built from the
    // bare pointer would end at the first of them.
    return std::string(reinterpret_cast<const char*>(gif), sizeof gif);
}
} // namespace

// Adds to the bench a way to get the description alone, so that the whole text can be compared
// with one of the literals above.
class ThmGoldenTest : public ThmTest
{
protected:
    // Builds the description straight from the theme, without writing an archive. Each call uses a
    // fresh writer, so no text is carried over from an earlier theme.
    static std::string XmlOf(const CTheme& theme)
    {
        CThmWriter writer;
        writer.Create(theme);
        return writer.GetText();
    }
};

// The title picture is set before the background, yet A100_XML has the background first: elements
// follow the order of the model's properties, not the order in which a test fills them. Authors
// that were given no value, such as Author_lastname, leave no element behind, while colours nobody
// set are written with their defaults.
TEST_F(ThmGoldenTest, ModelWithoutVersionWritesAuthorsPicturesAndEveryColour)
{
    auto theme = NewTheme("Morvane A100");
    // The value holds each character that needs escaping: & becomes &amp;, the double quotes
    // &quot;, the angle brackets &lt; and &gt;, and the apostrophe &#39;. The two bytes C3 AB are
    // one letter in UTF-8 and come out unescaped, as the same two bytes.
    theme->SetAuthorValue(FindProperty(*theme, CTheme::TYPE_AUTHOR, "Author_firstname"),
                          wxString::FromUTF8("Zo\xC3\xAB & \"Ann\" <x>'s"));
    theme->SetAuthorValue(FindProperty(*theme, CTheme::TYPE_AUTHOR, "Author_email"), "ann@example.org");
    // The underscore matters here: the description gives file names in UTF-7, where it becomes
    // +AF8-, so title_small.png is expected as title+AF8-small.png. Back.png has no such character
    // and stays as it is.
    SetImage(*theme, FindProperty(*theme, CTheme::TYPE_IMAGE, "Title_image_small"), "title_small.png",
             PngBytes(101, 20));
    SetImage(*theme, FindProperty(*theme, CTheme::TYPE_IMAGE, "Background_image"), "Back.png",
             PngBytes(101, 80));
    // 18, 52 and 171 are 12, 34 and ab in hexadecimal, giving 0x1234ab with red first. Three
    // different channels make a swapped order show up.
    theme->SetColor(FindProperty(*theme, CTheme::TYPE_COLOR, "Cursor"), wxColour(18, 52, 171));

    // The writer ends its lines with a carriage return and a line feed, while the literal has bare
    // line feeds, so the expected text goes through Crlf before the comparison.
    EXPECT_EQ(XmlOf(*theme), Crlf(A100_XML));
}

// Covers, in one text, the wallpaper written under two tags, a picture element placed before the
// colour of the same part, a sound, and an element kept from elsewhere that no property stands
// for.
TEST_F(ThmGoldenTest, TdfModelWritesTheIdleScreenFromTheActiveWallpaper)
{
    auto theme = NewTheme("Morvane Sobrint");
    SetImage(*theme, FindProperty(*theme, CTheme::TYPE_ACTIVE_WALLPAPER, "active_wallpaper"), "Wall.png",
             PngBytes(360, 640));
    // This picture is set so that a writer using the property's own file would be caught: idle.png
    // appears nowhere in SOBRINT_XML, and the idle element names Wall.png.
    SetImage(*theme, FindProperty(*theme, CTheme::TYPE_IMAGE, "qsn_bg_screen_idle"), "idle.png",
             PngBytes(4, 4));
    SetImage(*theme, FindProperty(*theme, CTheme::TYPE_IMAGE, "S60_2_6_qsn_fr_grid"), "grid.png",
             PngBytes(262, 48));
    // Three bytes are enough for a sound here, because the description mentions the file's name
    // and nothing of its content.
    SetSound(*theme, FindProperty(*theme, CTheme::TYPE_SOUND, "SoundMessageAlert"), "alert.mp3", "ID3");
    // Attribute names and values alternate, and the null pointer ends the list; without it the
    // reader of the array would not know where to stop.
    const char* kept[] = {"mode", "a&b", "Source", "logo.png", nullptr};
    // The kept element is expected after the last property, just before the closing tag, with its
    // attributes in the order given and a&b escaped again as a&amp;b.
    theme->ReplaceUnmappedElements({new VL::XmlElement("extra", kept)});

    EXPECT_EQ(XmlOf(*theme), Crlf(SOBRINT_XML));
}

// Icons of different ids share the same two tags, so the ID attribute is what tells them apart in
// the description, and its place before Source is part of the byte-for-byte comparison.
TEST_F(ThmGoldenTest, IconsCarryTheirIdBeforeTheirSource)
{
    auto theme = NewTheme("Morvane G410");
    // Enabled colours are written with their defaults, so they are switched off to keep the
    // expected text short. Icons and authors can stay enabled, since those without a picture or a
    // value write nothing.
    for (int i = 0; i < theme->GetMaxProperty(); ++i)
        if (theme->GetPropertyType(i) != CTheme::TYPE_ICON &&
            theme->GetPropertyType(i) != CTheme::TYPE_AUTHOR)
            theme->SetPropertyEnabled(false, i);
    // The kind has to be given as this model declares it: FindProperty skips a property of another
    // kind even when its tag is the same, and the Cursor of the first test is a plain TYPE_COLOR.
    const int background = FindProperty(*theme, CTheme::TYPE_CON_CON_COLOR, "Background");
    // The loop above has just disabled this property along with the others, so it must be enabled
    // again or its element would be missing.
    theme->SetPropertyEnabled(true, background);
    // 0, 255 and 128 are written as 0x00ff80, which also shows that a channel below 16 keeps its
    // leading zero.
    theme->SetColor(background, wxColour(0, 255, 128));
    // Icon properties come in pairs per id: the image, then the selected image.
    const int calls = FindProperty(*theme, CTheme::TYPE_ICON, "Desktop_icon_image");
    // The shared tag makes FindProperty return the first icon of the model, whichever id that has.
    // The indices below count from it, so the test stops here if it is not the expected one.
    ASSERT_EQ(theme->GetIconID(calls), "Calls");
    SetImage(*theme, calls, "calls.png", PngBytes(30, 22));
    // Next to the image of the same id is its selected image. Its name is expected as
    // calls+AF8-on.png, again because of the underscore.
    SetImage(*theme, calls + 1, "calls_on.png", PngBytes(30, 22));
    // Two steps on begins the next id's pair. The selected image of that pair, at calls + 3, is
    // given no picture, and G410_XML accordingly has no element for it.
    ASSERT_EQ(theme->GetIconID(calls + 2), "Camera");
    // A GIF among the PNG pictures shows that the name and its extension go into the description
    // as they are.
    SetImage(*theme, calls + 2, "camera.gif", GifBytes());

    EXPECT_EQ(XmlOf(*theme), Crlf(G410_XML));
}
