// The text host functions of the player bindings, against the test build of each library: what the
// player asks for is drawn and measured by the binding's text renderer.
#include "preview/flash/TextRenderer.h"
#include "support/FlashTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
// The frame of the player and the renderers that compute expected pictures share this size, so two
// frames can be compared element by element.
constexpr int TEXT_W = 120;
constexpr int TEXT_H = 40;

// A binding with a sized, cleared frame buffer and no content: the test library draws nothing.
struct Bound
{
    explicit Bound(int index)
        : folder(TestLibraryFolder()), library(index), player(CreateBinding(index, "t.swf"))
    {
        // Drawing by the library is switched off before the first step, so the pixels found in the
        // frame later come from the host's text functions.
        library.SetDrawsText(false);
        player->DoPlay(1, VL::Size{TEXT_W, TEXT_H});
    }
    // Copies the pixels, so a result stays as it was when more is drawn. It reads TEXT_W * TEXT_H
    // pixels without a null check, which relies on the constructor's step having set up a buffer
    // of that size.
    std::vector<uint32_t> Frame() const
    {
        return std::vector<uint32_t>(player->GetFrameBuffer(), player->GetFrameBuffer() + TEXT_W * TEXT_H);
    }

    // Members are built in this order and destroyed in reverse: the folder is set before the
    // library and the binding are created, and the player goes first.
    ScopedLibraryFolder folder;
    TestLibrary library;
    std::unique_ptr<FlashLitePlayer> player;
};

// What a renderer of its own draws for a text in a font, on a cleared buffer.
std::vector<uint32_t> Expected(const wxString& text, int size, bool bold, bool italic, int x, int y,
                               unsigned long colour)
{
    TextRenderer renderer(TEXT_W, TEXT_H);
    renderer.SetFont(size, bold, italic);
    std::vector<uint32_t> frame(TEXT_W * TEXT_H, 0);
    // DrawText takes the rectangle by reference and may narrow it, so it needs a variable of its
    // own. This one covers the whole buffer.
    VL::Rect clip{0, 0, TEXT_W, TEXT_H};
    renderer.DrawText(text, x, y, colour, clip, frame.data());
    return frame;
}

// The result points into the string's own storage, so the string must outlive it; a temporary
// would leave it dangling. The length counts UTF-16 units, not bytes.
FI_Text Utf16(const std::u16string& text)
{
    return FI_Text{text.data(), FI_TEXT_UTF16, static_cast<uint32_t>(text.size())};
}
} // namespace

TEST(FlashTextHost_1_1, LabelIdsAreDrawnAsTheirDisplayText)
{
    Bound bound(0);
    // Index 0 is the binding with the BI_ function table. The test calls the table itself, as the
    // library would, on the player that the binding created.
    const auto* bi = static_cast<const BI_Fncs*>(bound.library.LastHostFunctions());
    auto* player = static_cast<FlashPlayer*>(bound.library.LastPlayer());
    const char* label = "MENU_CALLS_TXT";
    // After the text and its length come the size 14, the position 2, 30, the clip limits as left,
    // right, top, bottom, and the colour as red, green, blue.
    const FI_TextInfo_1_1 info{label, static_cast<uint16_t>(strlen(label)), 14, 2, 30, 0, TEXT_W, 0, TEXT_H, 0xFF, 0x80,
                               0x00};
    EXPECT_EQ(bi->BI_DeviceTextOut(player, &info), 1);
    const std::vector<uint32_t> expected =
        Expected("Calls", 14, false, false, 2, 30, VL::RGB(0xFF, 0x80, 0x00));
    EXPECT_EQ(bound.Frame(), expected);
    // Without this check, two empty frames would also pass as equal.
    EXPECT_NE(expected, std::vector<uint32_t>(TEXT_W * TEXT_H, 0));
}

TEST(FlashTextHost_1_1, MetricsSplitTheSizeAndWidthsUseTheCurrentFont)
{
    Bound bound(0);
    const auto* bi = static_cast<const BI_Fncs*>(bound.library.LastHostFunctions());
    auto* player = static_cast<FlashPlayer*>(bound.library.LastPlayer());
    TextRenderer reference(TEXT_W, TEXT_H);
    int ascent = 0, descent = 0, space = 0;
    // The expected values fit a descent of a quarter of the size, rounded down, with the ascent as
    // the rest: 10 gives 2 and 8, while 3 gives 0 and 3.
    bi->BI_GetFontMetrics(player, 10, &ascent, &descent, &space);
    EXPECT_EQ(ascent, 8);
    EXPECT_EQ(descent, 2);
    EXPECT_EQ(space, reference.GetCharWidth(L' ', 10));
    EXPECT_GT(space, 0);
    bi->BI_GetFontMetrics(player, 3, &ascent, &descent, &space);
    EXPECT_EQ(ascent, 3);
    EXPECT_EQ(descent, 0);

    // The current font is now the 3-pixel one, whatever size the width is asked for.
    bi->BI_GetFontMetrics(player, 20, &ascent, &descent, &space);
    int small = -1, large = -1;
    // The sizes 8 and 40 have no effect: both widths are those of the 20-pixel font that the
    // metrics call just before made current.
    EXPECT_EQ(bi->BI_GetTextWidth(player, 8, "MENU_CAMI_TXT", 13, &small), 1);
    EXPECT_EQ(bi->BI_GetTextWidth(player, 40, "MENU_CAMI_TXT", 13, &large), 1);
    EXPECT_EQ(small, large);
    EXPECT_EQ(small, reference.GetTextExtent("Camera", 20).GetWidth());
}

TEST(FlashTextHost, SelectedFontDrawsLabelIdsAsTheirDisplayText)
{
    for (int index : {1, 2, 3})
    {
        SCOPED_TRACE(index);
        Bound bound(index);
        const auto* si = static_cast<const SI_Fncs*>(bound.library.LastHostFunctions());
        auto* player = static_cast<MM_Object*>(bound.library.LastPlayer());
        const SI_TextRenderingFncs& t = *si->textRenderingFncs;

        // Size 16, not bold, italic.
        const FI_FontInfo italic{nullptr, 16, 0, 1};
        void* font = nullptr;
        ASSERT_EQ(t.SI_CreateFont(player, &italic, &font), 1);
        EXPECT_EQ(t.SI_SelectFont(player, font), 1);

        const std::u16string label = u"MENU_SETTINGS_TXT";
        const FI_Text text = Utf16(label);
        const FI_TextInfo info{3, 25, 0, TEXT_W, 0, TEXT_H, 0x20, 0xC0, 0xFF};
        // The function must match the library: index 3 takes three more pointers, null here. The
        // 99 leaves no trace in the picture, which is expected in the selected 16-pixel italic.
        const int drawn = index == 3 ? t.deviceTextOut.SI_DeviceTextOut_3_1_5(player, 99, &text, &info,
                                                                              nullptr, nullptr, nullptr)
                                     : t.deviceTextOut.SI_DeviceTextOut(player, 99, &text, &info);
        EXPECT_EQ(drawn, 1);
        const unsigned long colour = VL::RGB(0x20, 0xC0, 0xFF);
        EXPECT_EQ(bound.Frame(), Expected("Settings", 16, false, true, 3, 25, colour));
        // Bold in place of italic must look different, or the check above could not tell the two
        // flags apart.
        EXPECT_NE(bound.Frame(), Expected("Settings", 16, true, false, 3, 25, colour));

        int width = -1;
        // Here the requested size does count, unlike with the BI_ table: the width is that of a
        // plain 18-pixel font, although the italic 16 was selected.
        EXPECT_EQ(t.SI_GetTextWidth(player, 18, &text, &width), 1);
        EXPECT_EQ(width, TextRenderer(TEXT_W, TEXT_H).GetTextExtent("Settings", 18).GetWidth());

        // Ascent and descent come from the current font (the plain 18 now), the width from a space.
        int ascent = 0, descent = 0, space = 0;
        t.SI_GetFontMetrics(player, 30, &ascent, &descent, &space);
        EXPECT_EQ(ascent, 14);
        EXPECT_EQ(descent, 4);
        EXPECT_EQ(space, TextRenderer(TEXT_W, TEXT_H).GetCharWidth(L' ', 30));
        EXPECT_EQ(t.SI_DestroyFont(player, font), 1);
    }
}
