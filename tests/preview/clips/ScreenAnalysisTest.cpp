// The screen analysis the phone-screen checks stand on: what it measures of a text's glyphs and what lay
// under them, which items the finished screen still shows, and what it calls each item and text.
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "ClipSupport.h"
#include "HandMadeScreen.h"
#include "ScreenAnalysis.h"
#include "preview/Resources.h"
#include "theme/PreviewElements.h"

using E = CTheme::CPreview;

namespace
{
const char BACKGROUND[] = "mini10_menu_background";
const char TEXT[] = "mini10_menu_text";
const char WINDOW[] = "mini10_popup_popup_background";
} // namespace

TEST(Contrast, FollowsTheRelativeLuminanceOfBothColours)
{
    EXPECT_DOUBLE_EQ(ContrastRatio(Rgb{0, 0, 0}, Rgb{255, 255, 255}), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(Rgb{255, 255, 255}, Rgb{0, 0, 0}), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(Rgb{20, 95, 120}, Rgb{20, 95, 120}), 1.0);
    // the grey that just misses 4.5:1 on white, and the one that just makes it
    EXPECT_NEAR(ContrastRatio(Rgb{119, 119, 119}, Rgb{255, 255, 255}), 4.48, 0.005);
    EXPECT_NEAR(ContrastRatio(Rgb{118, 118, 118}, Rgb{255, 255, 255}), 4.54, 0.005);
}

// The glyphs against what lay under them when they were drawn; the text's own shadow under its glyphs (here
// right under them) is read as what it covered, and a shadow drawn through a text's clip is no text.
TEST_F(HandMadeScreen, MeasuresTheGlyphsAgainstWhatLayUnderThem)
{
    Paint(BACKGROUND, WHITE);
    Shadow(TEXT, BLACK, 0, 0);
    Paint(TEXT, GREY);
    const ScreenTrace trace = Trace();
    ASSERT_EQ(trace.items.size(), 3u);
    const ItemTrace& shadow = trace.items[1];
    EXPECT_EQ(shadow.role, ItemRole::Shadow);
    EXPECT_FALSE(shadow.text);
    EXPECT_EQ(shadow.marked, Pixels(TEXT));
    EXPECT_EQ(shadow.shown, 0);
    const ItemTrace& item = trace.items[2];
    ASSERT_TRUE(item.text);
    const TextTrace& text = *item.text;
    EXPECT_EQ(item.role, ItemRole::Text);
    EXPECT_EQ(text.kind, TextKind::ListRow);
    EXPECT_EQ(text.glyphCount, Pixels(TEXT));
    EXPECT_EQ(text.ink, GREY);
    EXPECT_EQ(text.backdrop, WHITE);
    EXPECT_NEAR(text.contrast, 4.48, 0.005);
    EXPECT_EQ(text.glyphsMarked, text.glyphCount);
    EXPECT_EQ(text.glyphsShown, text.glyphCount);
}

// A text with two shadows under its glyphs (a drop shadow and an offset one laid over it) is measured against
// what lay under the first, not against the first shadow.
TEST_F(HandMadeScreen, MeasuresATextWithTwoShadowsAgainstWhatLayUnderBoth)
{
    Paint(BACKGROUND, WHITE);
    Shadow(TEXT, BLACK, 0, 0);
    Shadow(TEXT, Rgb{60, 60, 60}, 0, 0);
    Paint(TEXT, GREY);
    const ScreenTrace trace = Trace();
    ASSERT_EQ(trace.items.size(), 4u);
    ASSERT_TRUE(trace.items[3].text);
    EXPECT_EQ(trace.items[3].text->backdrop, WHITE);
}

// A text drawn faded by a blend step left on its glyphs, with no text over them, is measured like any text.
TEST_F(HandMadeScreen, MeasuresATextDrawnByABlendStepLeftInPlace)
{
    Paint(BACKGROUND, WHITE);
    Shadow(TEXT, GREY, 0, 0);
    const ScreenTrace trace = Trace();
    ASSERT_EQ(trace.items.size(), 2u);
    const ItemTrace& faded = trace.items[1];
    EXPECT_EQ(faded.role, ItemRole::Text);
    ASSERT_TRUE(faded.text);
    EXPECT_EQ(faded.text->ink, GREY);
    EXPECT_NEAR(faded.text->contrast, 4.48, 0.005);
}

// A text in exactly its backdrop's colour changes nothing; a window over it hides what it covers, and an
// area drawn over all of it leaves nothing of it.
TEST_F(HandMadeScreen, TellsWhatLaterItemsCover)
{
    Paint(BACKGROUND, TEAL);
    Paint(TEXT, TEAL);
    Paint(TEXT, WHITE);
    Paint(WINDOW, BLACK);
    const ScreenTrace partly = Trace();
    ASSERT_EQ(partly.items.size(), 4u);
    const ItemTrace& unseen = partly.items[1];
    EXPECT_EQ(unseen.marked, 0);
    EXPECT_EQ(unseen.text->glyphsMarked, 0);
    EXPECT_DOUBLE_EQ(unseen.text->contrast, 1.0);
    const ItemTrace& text = partly.items[2];
    EXPECT_EQ(text.text->glyphsMarked, Pixels(TEXT));
    EXPECT_GT(text.text->glyphsShown, 0);
    EXPECT_LT(text.text->glyphsShown, text.text->glyphsMarked);
    EXPECT_EQ(text.shown, text.text->glyphsShown);
    const ItemTrace& window = partly.items[3];
    EXPECT_EQ(window.role, ItemRole::PopupWindow);
    EXPECT_EQ(window.shown, Pixels(WINDOW));
    EXPECT_EQ(partly.items[0].shown + text.shown + window.shown, Pixels(BACKGROUND));

    Paint(BACKGROUND, GREY);
    const ScreenTrace wholly = Trace();
    EXPECT_EQ(wholly.items[2].shown, 0);
    EXPECT_EQ(wholly.items[2].text->glyphsShown, 0);
    EXPECT_EQ(wholly.items[3].shown, 0);
    EXPECT_EQ(wholly.items[4].shown, Pixels(BACKGROUND));
}

// A step that paints far beyond its clip is traced all the same.
TEST_F(HandMadeScreen, FollowsAShadowCastFarFromItsClip)
{
    Paint(BACKGROUND, WHITE);
    Shadow(TEXT, BLACK, 12, -20);
    const ScreenTrace trace = Trace();
    const ItemTrace& shadow = trace.items[1];
    const CResourceMask* mask = CResources::GetMask(TEXT);
    int cast = 0;
    for (int y = mask->GetTop(); y < mask->GetTop() + mask->GetHeight(); ++y)
        for (int x = mask->GetLeft(); x < mask->GetLeft() + mask->GetWidth(); ++x)
            cast += mask->Unmasked(x, y) && shadow.mark.At(x + 12, y - 20) ? 1 : 0;
    EXPECT_EQ(cast, Pixels(TEXT));
    EXPECT_EQ(shadow.marked, cast);
    EXPECT_EQ(shadow.shown, cast);
}

// A text in its backdrop's colour that an outline rings reads against the outline.
TEST_F(HandMadeScreen, ReadsTheOutlineAroundAText)
{
    Paint("mini10_standby_background", WHITE);
    Paint("mini10_standby_operator_text", WHITE);
    Paint("mini10_standby_operator_outline", BLACK);
    const ScreenTrace trace = Trace();
    const TextTrace& text = *trace.items[1].text;
    EXPECT_EQ(trace.items[2].role, ItemRole::Shadow);
    EXPECT_DOUBLE_EQ(text.contrast, 1.0);
    ASSERT_TRUE(text.halo);
    EXPECT_EQ(*text.halo, BLACK);
    EXPECT_DOUBLE_EQ(text.haloContrast, 21.0);
}

// Texts are told apart by their element words; titles, clocks and times by the height of their lines too.
TEST(ScreenRoles, TellTextsApart)
{
    const struct
    {
        const char* clip;
        TextKind kind;
    } cases[] = {
        {"mini10_menu_text", TextKind::ListRow},
        {"mini10_menu_highlight_text", TextKind::HighlightedRow},
        {"mini10_menu_disabled_text", TextKind::Disabled},
        {"mini10_menu_highlight_disabled_text", TextKind::Disabled},
        {"mini10_menu_title_text", TextKind::Title},
        {"mini10_popup_popup_text", TextKind::Popup},
        {"mini10_popup_popup_highlight_text", TextKind::HighlightedRow},
        {"mini10_notes_text", TextKind::Notes},
        {"mini10_calendar_text", TextKind::CalendarDay},
        {"mini10_standby_operator_text", TextKind::Other},
        {"qvgam_softkey_back_right", TextKind::SoftKey},
        {"dovin_standby_time_text", TextKind::LargeTitle},
        {"dovin_navigation_title_text", TextKind::LargeTitle},
        {"sq40_input1_text", TextKind::Input},
        {"sq40_input1_popup_text", TextKind::Popup},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.clip);
        const ClipRow& row = ProgramRow(test.clip);
        const ClipSheet* sheet = nullptr;
        for (const ClipSheet& candidate : ProgramSheets())
            if (candidate.Find(test.clip) == &row)
                sheet = &candidate;
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(TextKindOf(*sheet, row), test.kind) << TextKindName(TextKindOf(*sheet, row));
    }
}

TEST(ScreenRoles, TellItemsApart)
{
    const struct
    {
        int type;
        const char* element;
        bool textForm;
        ItemRole role;
    } cases[] = {
        {E::ELEMENT_COLOR, "menu_text", true, ItemRole::Text},
        {E::ELEMENT_BLEND_SHADOW, "menu_text", true, ItemRole::Shadow},
        {E::ELEMENT_COLOR, "standby_time_outline", false, ItemRole::Shadow},
        {E::ELEMENT_COLOR, "menu_highlight", false, ItemRole::Highlight},
        {E::ELEMENT_COLOR, "lv_highlight_bg", false, ItemRole::Highlight},
        {E::ELEMENT_COLOR, "navigation_title_background", false, ItemRole::TitleBar},
        {E::ELEMENT_COLOR, "common_softkeys_background", false, ItemRole::SoftKeyBar},
        {E::ELEMENT_COLOR, "popup_popup_frame", false, ItemRole::PopupWindow},
        {E::ELEMENT_COLOR, "input1_popup_background", false, ItemRole::PopupWindow},
        {E::ELEMENT_COLOR, "calendar_meetmark", false, ItemRole::CalendarGrid},
        {E::ELEMENT_DECOR, "popup_decor", false, ItemRole::Decor},
        {E::ELEMENT_DECOR, "desktop_icon_camera", false, ItemRole::Icon},
        {E::ELEMENT_COLOR, "menu_background", false, ItemRole::Background},
        {E::ELEMENT_IMAGE, "menu_background", false, ItemRole::Background},
        {E::ELEMENT_IMAGE, "common_statusbar", false, ItemRole::Picture},
    };
    for (const auto& test : cases)
        EXPECT_EQ(RoleOf(test.type, ElementWords(test.element), test.textForm), test.role)
            << test.element << ": " << RoleName(RoleOf(test.type, ElementWords(test.element), test.textForm));
}
