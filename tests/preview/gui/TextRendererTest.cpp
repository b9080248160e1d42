/*
 * Checks how TextRenderer draws, clips and measures text, and how its fonts, extents and bitmaps
 * are kept in the static FontCache and BitmapCache. Those caches outlive a renderer, so the
 * fixture empties them around each test and the counts start from zero. Draw sends a text through
 * a renderer into a Frame filled with a sentinel and can hand back the clip rectangle as DrawText
 * left it. The tests then compare pixels with the cached coverage, with a larger reference picture
 * or with an untouched frame.
 */
#include "preview/flash/TextRenderer.h"
#include "preview/flash/BitmapCache.h"
#include "preview/flash/FontCache.h"

#include <gtest/gtest.h>
#include <wx/font.h>

#include <vector>

namespace
{
constexpr uint32_t SENTINEL = 0x11223344; // alpha 0x11: an untouched pixel keeps it
constexpr unsigned long WHITE = 0xFFFFFF;

struct Frame
{
    Frame(int w, int h, uint32_t fill = SENTINEL)
        : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill)
    {
    }
    // There is no range check, so callers keep x and y inside the frame.
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    int width;
    int height;
    std::vector<uint32_t> pixels;
};

// Reaches far beyond the frames used here, so that only the edges of the buffer cut the text.
VL::Rect Everything()
{
    return VL::Rect{-10000, -10000, 10000, 10000};
}

class TextRendererTest : public ::testing::Test
{
protected:
    TextRendererTest()
    {
        FontCache::Clear();
        BitmapCache::Clear();
    }
    ~TextRendererTest() override
    {
        FontCache::Clear();
        BitmapCache::Clear();
    }

    // Draws into a fresh frame and returns it with the clip rectangle as it came back.
    Frame Draw(TextRenderer& renderer, const wxString& text, int x, int y, VL::Rect clip,
               VL::Rect* drawn = nullptr, int w = 80, int h = 50, unsigned long colour = WHITE)
    {
        // The renderer receives only a pointer, so the frame must hold at least as many pixels as
        // the renderer's own size, and its width must match for At to find the right pixel.
        Frame frame(w, h);
        renderer.DrawText(text, x, y, colour, clip, frame.pixels.data());
        if (drawn)
            *drawn = clip;
        return frame;
    }
};
} // namespace

TEST_F(TextRendererTest, FontKeysPackSizeBoldAndItalic)
{
    // The key is the size times four, plus 2 for bold and 1 for italic: 12 bold gives 48 + 2 = 50.
    // Size 268 gives 48, the same key as a plain 12.
    EXPECT_EQ(TextRenderer::GetFontData(12, true, false), 50u);
    EXPECT_EQ(TextRenderer::GetFontData(12, false, true), 49u);
    EXPECT_EQ(TextRenderer::GetFontData(10, false, false), 40u);
    EXPECT_EQ(TextRenderer::GetFontData(12, true, true), 51u);
    EXPECT_EQ(TextRenderer::GetFontData(256 + 12, false, false), 48u);
}

TEST_F(TextRendererTest, FontsAreFetchedOnceAndMetricsFollowTheCurrentSize)
{
    TextRenderer renderer(40, 40);
    // Size 0 stands for the current font; as none is set yet, the extent is empty.
    EXPECT_EQ(renderer.GetTextExtent("no font yet", 0), wxSize(0, 0));
    renderer.SetFont(12, true, false);
    renderer.SetFont(12, true, false);
    EXPECT_EQ(FontCache::GetFontCount(), 1);
    // The argument is not a size: 1 and 7 both yield the figures of the current font, and 0 yields
    // 0. For 12 pixels the split is 9 and 3.
    EXPECT_EQ(renderer.GetFontAscent(1), 9);
    EXPECT_EQ(renderer.GetFontDescent(1), 3);

    renderer.GetTextExtent("abc", 10); // makes the plain 10-pixel font current
    EXPECT_EQ(FontCache::GetFontCount(), 2);
    EXPECT_EQ(renderer.GetFontAscent(1), 8);
    EXPECT_EQ(renderer.GetFontDescent(7), 2);
    EXPECT_EQ(renderer.GetFontAscent(0), 0);
    EXPECT_EQ(renderer.GetFontDescent(0), 0);

    renderer.SetFont(10, false, false); // already current
    EXPECT_EQ(FontCache::GetFontCount(), 2);
}

TEST_F(TextRendererTest, ExtentsAreMeasuredOncePerTextAndFont)
{
    TextRenderer renderer(40, 40);
    const wxSize small = renderer.GetTextExtent("Hello", 12);
    EXPECT_GT(small.GetWidth(), 0);
    EXPECT_GT(small.GetHeight(), 0);
    EXPECT_EQ(FontCache::GetTextCount(), 1);
    // The call with 12 made that font current, so size 0 finds the same cache entry.
    EXPECT_EQ(renderer.GetTextExtent("Hello", 0), small);
    EXPECT_EQ(renderer.GetTextExtent("Hello", 12), small);
    EXPECT_EQ(FontCache::GetTextCount(), 1);

    const wxSize large = renderer.GetTextExtent("Hello", 24);
    EXPECT_EQ(FontCache::GetTextCount(), 2);
    EXPECT_GT(large.GetWidth(), small.GetWidth());
    renderer.SetFont(24, true, false);
    renderer.GetTextExtent("Hello", 0);
    // Bold at 24 pixels is a different font key, so the same word gets a third entry.
    EXPECT_EQ(FontCache::GetTextCount(), 3);
    EXPECT_EQ(renderer.GetCharWidth(L'W', 12), renderer.GetTextExtent("W", 12).GetWidth());
}

TEST_F(TextRendererTest, CachesAreEmptiedWholeWhenAStoreFindsThemFull)
{
    TextRenderer renderer(40, 40);
    renderer.SetFont(12, false, false);
    // A store empties the map only if it already holds more than 100 entries. The 101 texts
    // therefore all stay, and the next one is left alone in the map.
    for (int i = 0; i < 101; ++i)
        renderer.GetTextExtent(wxString::Format("text %d", i), 0);
    EXPECT_EQ(FontCache::GetTextCount(), 101);
    renderer.GetTextExtent("one more", 0);
    EXPECT_EQ(FontCache::GetTextCount(), 1);

    // A font handed out before the font map is emptied stays usable.
    FontCache::Clear();
    const std::shared_ptr<const wxFont> kept =
        FontCache::GetFont(TextRenderer::GetFontData(20, false, false));
    // The plain 20 and a hundred bold italic sizes have different keys, which makes 101 fonts. The
    // plain 200 then triggers the emptying.
    for (int size = 1; size <= 100; ++size)
        FontCache::GetFont(TextRenderer::GetFontData(size, true, true));
    EXPECT_EQ(FontCache::GetFontCount(), 101);
    FontCache::GetFont(TextRenderer::GetFontData(200, false, false));
    EXPECT_EQ(FontCache::GetFontCount(), 1);
    // The shared pointer keeps the font alive after the cache has dropped its own reference.
    EXPECT_TRUE(kept->IsOk());

    // Only the counts matter here: the 40 by 40 renderer fills just part of the default 80 by 50
    // frame.
    for (int i = 0; i < 101; ++i)
        Draw(renderer, wxString::Format("t%d", i), 0, 20, Everything());
    EXPECT_EQ(BitmapCache::GetCount(), 101);
    Draw(renderer, "the 102nd", 0, 20, Everything());
    EXPECT_EQ(BitmapCache::GetCount(), 1);
}

TEST_F(TextRendererTest, TextIsRasterisedOncePerFontAndColour)
{
    TextRenderer renderer(80, 50);
    renderer.SetFont(16, false, false);
    const Frame first = Draw(renderer, "Abc", 2, 20, Everything());
    const Frame again = Draw(renderer, "Abc", 2, 20, Everything());
    EXPECT_EQ(BitmapCache::GetCount(), 1);
    EXPECT_EQ(first.pixels, again.pixels);
    // Rules out that the two equal frames are merely both untouched.
    EXPECT_NE(first.pixels, Frame(80, 50).pixels);

    Draw(renderer, "Abc", 2, 20, Everything(), nullptr, 80, 50, 0x0000FF);
    EXPECT_EQ(BitmapCache::GetCount(), 2);
    renderer.SetFont(16, true, false);
    Draw(renderer, "Abc", 2, 20, Everything());
    EXPECT_EQ(BitmapCache::GetCount(), 3);
}

TEST_F(TextRendererTest, CoverageBlendsTheTextColourOverThePixel)
{
    TextRenderer renderer(80, 50);
    renderer.SetFont(30, false, false);
    const unsigned long colour = 0x4080C0; // red 0xC0, green 0x80, blue 0x40
    const Frame frame = Draw(renderer, "Wg", 3, 30, Everything(), nullptr, 80, 50, colour);
    // Font, text and colour must be the same as in the draw above to get the bitmap it used.
    const auto bitmap = BitmapCache::GetBitmap(TextRenderer::GetFontData(30, false, false), "Wg", colour);
    ASSERT_TRUE(bitmap);
    // The y passed to DrawText is the baseline, so the bitmap's first row lies one ascent above
    // it.
    const int top = 30 - renderer.GetFontAscent(1);
    int full = 0;
    int partial = 0;
    // The bitmap may reach past the frame, so both loops also stop at its edges.
    for (int j = 0; j < bitmap->GetHeight() && top + j < 50; ++j)
    {
        for (int i = 0; i < bitmap->GetWidth() && 3 + i < 80; ++i)
        {
            const unsigned a = bitmap->GetCoverage()[j * bitmap->GetWidth() + i];
            const uint32_t pixel = frame.At(3 + i, top + j);
            if (a == 0)
            {
                EXPECT_EQ(pixel, SENTINEL);
            }
            else if (a == 255)
            {
                EXPECT_EQ(pixel, 0xFFC08040u);
                ++full;
            }
            else
            {
                // Even faint coverage makes the pixel opaque; only zero coverage keeps the
                // sentinel's alpha.
                EXPECT_EQ(pixel >> 24, 0xFFu);
                ++partial;
            }
        }
    }
    // Both kinds of pixel must occur, or the checks in the loop would have proved nothing.
    EXPECT_GT(full, 0);
    EXPECT_GT(partial, 0);
}

TEST_F(TextRendererTest, EdgesBlendInProportionToCoverage)
{
    // White on black reproduces the coverage, black on white its complement: a pixel half covered is
    // half the text colour, not a quarter.
    TextRenderer renderer(80, 50);
    renderer.SetFont(30, false, false);
    Frame onBlack(80, 50, 0xFF000000);
    Frame onWhite(80, 50, 0xFFFFFFFF);
    VL::Rect clip = Everything();
    renderer.DrawText("Wg", 3, 30, WHITE, clip, onBlack.pixels.data());
    // The first call may have narrowed the rectangle, so it is reset before the second.
    clip = Everything();
    renderer.DrawText("Wg", 3, 30, 0x000000, clip, onWhite.pixels.data());
    const auto bitmap = BitmapCache::GetBitmap(TextRenderer::GetFontData(30, false, false), "Wg", WHITE);
    ASSERT_TRUE(bitmap);
    const int top = 30 - renderer.GetFontAscent(1);
    for (int j = 0; j < bitmap->GetHeight() && top + j < 50; ++j)
    {
        for (int i = 0; i < bitmap->GetWidth() && 3 + i < 80; ++i)
        {
            const uint32_t a = bitmap->GetCoverage()[j * bitmap->GetWidth() + i];
            // A coverage of 128 gives grey 0x808080: white on black must show exactly that, and
            // black on white the complement 0x7F7F7F.
            const uint32_t grey = a << 16 | a << 8 | a;
            ASSERT_EQ(onBlack.At(3 + i, top + j), 0xFF000000 | grey);
            ASSERT_EQ(onWhite.At(3 + i, top + j), 0xFF000000 | (0xFFFFFF - grey));
        }
    }
}

TEST_F(TextRendererTest, TextIsCutAtTheBufferAndTheClipRectangle)
{
    TextRenderer reference(200, 100);
    reference.SetFont(24, false, false);
    const int ascent = reference.GetFontAscent(1);
    // The whole text at (40, 40 + ascent): its box starts at (40, 40).
    const Frame whole = Draw(reference, "Wide", 40, 40 + ascent, Everything(), nullptr, 200, 100);
    const wxSize box = reference.GetTextExtent("Wide", 0);

    // Here top is the upper edge of the text box, and the ascent is added when drawing. The
    // expected rectangle is both what DrawText hands back and the only area where text may appear.
    struct Case
    {
        const char* what;
        int x;
        int top;
        VL::Rect clip;
        VL::Rect expected;
    };
    const int w = 60;
    const int h = 40;
    // The first two cases need the word to fit the 60 by 40 buffer on the uncut sides. In the last
    // one the left edge 65 lies beyond the right edge 60: the rectangle comes back inverted and
    // contains no pixel.
    const Case cases[] = {
        {"left of the buffer", -5, 5, Everything(), {0, 5, box.x - 5, 5 + box.y}},
        {"above the buffer", 5, -3, Everything(), {5, 0, 5 + box.x, box.y - 3}},
        {"past the right and bottom", w - 7, h - 6, Everything(), {w - 7, h - 6, w, h}},
        {"clip rectangle", 2, 2, {10, 10, 20, 20}, {10, 10, 20, 20}},
        {"outside", w + 5, 5, Everything(), {w + 5, 5, w, 5 + box.y}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TextRenderer renderer(w, h);
        renderer.SetFont(24, false, false);
        VL::Rect drawn;
        const Frame frame = Draw(renderer, "Wide", c.x, c.top + ascent, c.clip, &drawn, w, h);
        EXPECT_EQ(drawn, c.expected);
        for (int y = 0; y < h; ++y)
        {
            for (int x = 0; x < w; ++x)
            {
                const bool inside = x >= c.expected.left && x < c.expected.right && y >= c.expected.top &&
                                    y < c.expected.bottom;
                // Shifts a buffer position to the reference, where the box starts at (40, 40).
                // With x = -5, buffer column 0 maps to column 45, so the first five columns of the
                // text are cut off.
                const uint32_t expected = inside ? whole.At(x - c.x + 40, y - c.top + 40) : SENTINEL;
                ASSERT_EQ(frame.At(x, y), expected) << x << "," << y;
            }
        }
    }
}

TEST_F(TextRendererTest, NothingToDrawLeavesTheBufferAlone)
{
    TextRenderer fresh(30, 30);
    VL::Rect drawn;
    EXPECT_EQ(Draw(fresh, "no font", 0, 10, Everything(), &drawn, 30, 30).pixels, Frame(30, 30).pixels);
    fresh.SetFont(12, false, false);
    EXPECT_EQ(Draw(fresh, "", 0, 10, Everything(), &drawn, 30, 30).pixels, Frame(30, 30).pixels);
    VL::Rect clip = Everything();
    // There is nothing to compare here: the call only has to return without touching the null
    // buffer.
    fresh.DrawText("no buffer", 0, 10, WHITE, clip, nullptr);
}
