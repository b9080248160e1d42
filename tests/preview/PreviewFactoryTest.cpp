/*
 * Pins down the pixel arithmetic of the drawing primitives by painting into small buffers and
 * comparing exact channel values. The fixture registers two hand-made sheets and cuts named clips
 * from them once for the suite; its tests then paint through those clips into buffers of their
 * own. The expected numbers rely on integer division that drops the fraction. The last two tests
 * need no clips, as they work on whole images.
 */
#include "preview/PreviewFactory.h"
#include "preview/Resources.h"
#include "support/PreviewTestSupport.h"

#include <gtest/gtest.h>
#include <wx/colour.h>

namespace
{
// A preview buffer of width x height pixels, all one grey level.
struct Buffer
{
    int width;
    int height;
    std::vector<tagwxRGBTRIP> pixels;
    Buffer(int w, int h, unsigned char level = 0)
        : width(w), height(h), pixels(static_cast<size_t>(w) * h, tagwxRGBTRIP{level, level, level})
    {
    }
    tagwxRGBTRIP* Data() { return pixels.data(); }
    std::vector<int> At(int x, int y) const
    {
        const tagwxRGBTRIP& p = pixels[static_cast<size_t>(y) * width + x];
        return {p.red, p.green, p.blue};
    }
    // The pixels that differ from the grey level, in row order.
    std::vector<std::pair<int, int>> Changed(unsigned char level) const
    {
        // The scan goes row by row, so the result compares directly with a list in that order. A
        // pixel painted with the level itself does not count as changed.
        std::vector<std::pair<int, int>> changed;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (At(x, y) != std::vector<int>{level, level, level})
                    changed.emplace_back(x, y);
        return changed;
    }
};

std::vector<int> Grey(int level)
{
    return {level, level, level};
}

tagwxRGBQUAD MakeQuad(unsigned char red, unsigned char green, unsigned char blue, unsigned char alpha = 255)
{
    return tagwxRGBQUAD{blue, green, red, alpha};
}

// The sheets of these tests. Mask sheet 200 x 12: a white 4 x 4 square at (0, 0); at (4, 0) a 4 x 4
// square with only (5, 1) and (6, 2) white; rows 4 to 11 white across. Image sheet 4 x 2, alpha 255 in
// row 0: black, white, grey 128, (100, 0, 255); row 1: alpha 0, then (200, 200, 200) at alpha 128.
class PrimitivesTest : public ::testing::Test
{
protected:
    // Runs once, before the first fixture object exists, because the members below look the clips
    // up by name while each fixture is constructed.
    static void SetUpTestSuite()
    {
        wxImage masks = SolidImage(200, 12, 0, 0, 0);
        masks.SetRGB(wxRect(0, 0, 4, 4), 255, 255, 255);
        masks.SetRGB(5, 1, 255, 255, 255);
        masks.SetRGB(6, 2, 255, 255, 255);
        masks.SetRGB(wxRect(0, 4, 200, 8), 255, 255, 255);
        RegisterEmbeddedBitmap("prim_masks", masks);

        // The opaque alpha given here creates the alpha channel that the SetAlpha calls below
        // need.
        wxImage images = SolidImage(4, 2, 0, 0, 0, 255);
        images.SetRGB(1, 0, 255, 255, 255);
        images.SetRGB(2, 0, 128, 128, 128);
        images.SetRGB(3, 0, 100, 0, 255);
        images.SetAlpha(0, 1, 0);
        images.SetRGB(1, 1, 200, 200, 200);
        images.SetAlpha(1, 1, 128);
        RegisterEmbeddedBitmap("prim_images", images);

        CResources::AddClip("prim_full", 0, 0, 4, 4, 0, 0, 4, 4, CResources::MASK_CLIP, "prim_masks");
        // The clip starts at sheet column 4, so the white sheet pixels (5, 1) and (6, 2) become
        // clip pixels (1, 1) and (2, 2), the positions in DIAGONAL.
        CResources::AddClip("prim_shape", 4, 0, 4, 4, 0, 0, 4, 4, CResources::MASK_CLIP, "prim_masks");
        CResources::AddClip("prim_wide", 0, 4, 176, 8, 0, 0, 176, 8, CResources::MASK_CLIP, "prim_masks");
        CResources::AddClip("prim_row", 0, 0, 4, 4, 0, 0, 4, 1, CResources::IMAGE_CLIP, "prim_images");
        CResources::AddClip("prim_alpha", 0, 1, 4, 4, 0, 0, 2, 1, CResources::IMAGE_CLIP, "prim_images");
    }
    // The member pointers were already fetched during construction, so the tests count on them
    // staying valid through these loads and giving the loaded pixels.
    void SetUp() override
    {
        CResources::LoadMaskResource("prim_masks");
        CResources::LoadImageResource("prim_images");
    }

    const CResourceMask* m_full = CResources::GetMask("prim_full");
    const CResourceMask* m_shape = CResources::GetMask("prim_shape");
    const CResourceMask* m_wide = CResources::GetMask("prim_wide");
    const CResourceImage* m_row = CResources::GetImage("prim_row");
    const CResourceImage* m_alpha = CResources::GetImage("prim_alpha");
};

const std::vector<std::pair<int, int>> DIAGONAL{{1, 1}, {2, 2}};
} // namespace

TEST_F(PrimitivesTest, DrawColorFillsTheMaskBlendedByAlpha)
{
    Buffer buffer(4, 4);
    const tagwxRGBQUAD halfRed = MakeQuad(255, 0, 0, 128);
    PreviewFactory::DrawColor(buffer.Data(), m_shape, &halfRed, 4, 4, 0, 0);
    EXPECT_EQ(buffer.Changed(0), DIAGONAL);
    EXPECT_EQ(buffer.At(1, 1), (std::vector<int>{128, 0, 0}));

    // Alpha 51 is a fifth of 255, so each channel moves a fifth of the way from 100 to the colour:
    // red 100 + 100 / 5 = 120, green 100 - 100 / 5 = 80, blue 100 - 50 / 5 = 90.
    Buffer grey(1, 1, 100);
    CResources::AddClip("prim_one", 0, 0, 1, 1, 0, 0, 1, 1, CResources::MASK_CLIP, "prim_masks");
    const tagwxRGBQUAD colour = MakeQuad(200, 0, 50, 51);
    PreviewFactory::DrawColor(grey.Data(), CResources::GetMask("prim_one"), &colour, 1, 1, 0, 0);
    EXPECT_EQ(grey.At(0, 0), (std::vector<int>{120, 80, 90}));

    Buffer untouched(4, 4);
    const tagwxRGBQUAD clear = MakeQuad(255, 255, 255, 0);
    const tagwxRGBQUAD white = MakeQuad(255, 255, 255);
    PreviewFactory::DrawColor(untouched.Data(), m_full, &clear, 4, 4, 0, 0);
    PreviewFactory::DrawColor(untouched.Data(), nullptr, &white, 4, 4, 0, 0);
    PreviewFactory::DrawColor(untouched.Data(), m_full, nullptr, 4, 4, 0, 0);
    EXPECT_TRUE(untouched.Changed(0).empty());
}

TEST_F(PrimitivesTest, DrawColorShiftsThePaintAndStaysInsideTheBuffer)
{
    const tagwxRGBQUAD white = MakeQuad(255, 255, 255);
    Buffer shifted(4, 4);
    // Mask pixel (x, y) paints buffer pixel (x + 1, y + 1), so only 3 x 3 pixels fit. Unchecked,
    // column 4 would wrap into the next row.
    PreviewFactory::DrawColor(shifted.Data(), m_full, &white, 4, 4, 1, 1);
    std::vector<std::pair<int, int>> expected;
    for (int y = 1; y < 4; ++y)
        for (int x = 1; x < 4; ++x)
            expected.emplace_back(x, y);
    EXPECT_EQ(shifted.Changed(0), expected) << "the mask's last row and column would land outside";

    Buffer back(4, 4);
    PreviewFactory::DrawColor(back.Data(), m_shape, &white, 4, 4, -1, -1);
    EXPECT_EQ(back.Changed(0), (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}}));
}

// The range is half open: line i of n takes first + (last - first) * i / n with i at most n - 1,
// so the second colour itself is not painted. For n = 4 from black to white that gives 0, 63, 127,
// 191. Both colours have alpha 0 and still paint in full.
TEST_F(PrimitivesTest, DrawFadedColorNeverReachesTheLastColour)
{
    const tagwxRGBQUAD black = MakeQuad(0, 0, 0, 0);
    const tagwxRGBQUAD white = MakeQuad(255, 255, 255, 0);
    Buffer rows(4, 4, 9);
    PreviewFactory::DrawFadedColor(rows.Data(), m_full, &black, &white, 4, 4, 0, 4, false);
    for (int y = 0; y < 4; ++y)
        EXPECT_EQ(rows.At(3, y), Grey(std::vector<int>{0, 63, 127, 191}[y])) << "row " << y;

    // The last argument turns the fade sideways. The range from 1 to 3 holds two columns, 0 and
    // 255 / 2 = 127; columns 0 and 3 keep level 9.
    Buffer columns(4, 4, 9);
    PreviewFactory::DrawFadedColor(columns.Data(), m_full, &black, &white, 4, 4, 1, 3, true);
    EXPECT_EQ(columns.At(0, 2), Grey(9));
    EXPECT_EQ(columns.At(1, 2), Grey(0));
    EXPECT_EQ(columns.At(2, 2), Grey(127));
    EXPECT_EQ(columns.At(3, 2), Grey(9));

    Buffer shape(4, 4, 9);
    PreviewFactory::DrawFadedColor(shape.Data(), m_shape, &black, &white, 4, 4, 0, 4, false);
    EXPECT_EQ(shape.Changed(9), DIAGONAL);

    // The range runs past the buffer, yet the step is worked out from its full length of 38 lines;
    // only rows 2 and 3 exist to be painted.
    Buffer beyond(4, 4, 9);
    PreviewFactory::DrawFadedColor(beyond.Data(), m_full, &black, &white, 4, 4, 2, 40, false);
    EXPECT_EQ(beyond.At(0, 1), Grey(9));
    EXPECT_EQ(beyond.At(0, 3), Grey(6)) << "line 1 of 38: 255 x 1 / 38";
    // Start equals end, so the length to divide by is 0. White would replace the 6 if a line were
    // painted.
    PreviewFactory::DrawFadedColor(beyond.Data(), m_full, &white, &white, 4, 4, 3, 3, false);
    EXPECT_EQ(beyond.At(0, 3), Grey(6)) << "an empty range paints nothing";
}

// The clip's channels act as weights: buffer * (255 - clip) / 255 + colour * clip / 255. The black
// used first has alpha 0 and still tints fully.
TEST_F(PrimitivesTest, BlendColorTintsThroughTheImageClip)
{
    Buffer buffer(4, 2, 255);
    const tagwxRGBQUAD black = MakeQuad(0, 0, 0, 0);
    PreviewFactory::BlendColor(buffer.Data(), m_row, &black, 4, 2);
    EXPECT_EQ(buffer.At(0, 0), Grey(255)) << "black clip keeps the buffer";
    EXPECT_EQ(buffer.At(1, 0), Grey(0)) << "white clip gives the colour";
    EXPECT_EQ(buffer.At(2, 0), Grey(127)) << "d255(127 x 255)";
    EXPECT_EQ(buffer.At(1, 1), Grey(255)) << "outside the clip";

    Buffer coloured(4, 1, 0);
    const tagwxRGBQUAD colour = MakeQuad(10, 20, 30);
    PreviewFactory::BlendColor(coloured.Data(), m_row, &colour, 4, 1);
    EXPECT_EQ(coloured.At(1, 0), (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(coloured.At(3, 0), (std::vector<int>{3, 0, 30})) << "per channel: (100, 0, 255) of the clip";
}

// The clip is the base of an overlay with the colour. A dark base doubles the product, 2 * 100 *
// 255 / 255 = 200; a light one doubles the inverse, 255 - 2 * 55 * 255 / 255 = 145 for 200 with
// black. The result then covers the buffer by the clip's alpha.
TEST_F(PrimitivesTest, ColorizeMaskOverlaysTheColourByTheClipsAlpha)
{
    Buffer buffer(4, 1, 50);
    const tagwxRGBQUAD white = MakeQuad(255, 255, 255);
    PreviewFactory::ColorizeMask(buffer.Data(), m_row, &white, 4, 1);
    EXPECT_EQ(buffer.At(0, 0), Grey(0)) << "ov(0, c) = 0";
    EXPECT_EQ(buffer.At(1, 0), Grey(255)) << "ov(255, c) = 255";
    EXPECT_EQ(buffer.At(2, 0), Grey(255));
    EXPECT_EQ(buffer.At(3, 0), (std::vector<int>{200, 0, 255})) << "ov(100, 255) = 200";

    Buffer dark(4, 1, 50);
    const tagwxRGBQUAD black = MakeQuad(0, 0, 0);
    PreviewFactory::ColorizeMask(dark.Data(), m_row, &black, 4, 1);
    EXPECT_EQ(dark.At(1, 0), Grey(255));
    EXPECT_EQ(dark.At(2, 0), Grey(0)) << "ov(128, 0) = 0";

    // The clip's second pixel has alpha 128, so the overlay result 145 lands on black as 145 * 128
    // / 255 = 72. The call without a clip must leave that value.
    Buffer faint(2, 1, 0);
    PreviewFactory::ColorizeMask(faint.Data(), m_alpha, &black, 2, 1);
    EXPECT_EQ(faint.At(0, 0), Grey(0)) << "alpha 0 leaves the buffer";
    EXPECT_EQ(faint.At(1, 0), Grey(72)) << "ov(200, 0) = 145 at alpha 128";
    PreviewFactory::ColorizeMask(faint.Data(), nullptr, &black, 2, 1);
    EXPECT_EQ(faint.At(1, 0), Grey(72));
}

TEST_F(PrimitivesTest, DrawImagePlacesThePictureByTheAlignmentRules)
{
    const wxImage bar = SolidImage(40, 1, 9, 9, 9);
    // Right-aligned, element 50 wide, 40-pixel picture, 176-pixel screen, position 10: x 126.
    Buffer right(176, 8);
    PreviewFactory::DrawImage(right.Data(), m_wide, bar, 176, 8, wxSize(50, 1), wxPoint(10, 0),
                              PreviewFactory::ALIGN_RIGHT, false);
    // The position counts from the right edge: 176 - 10 - 40 = 126, and the 40 pixels end at 126 +
    // 39 = 165.
    const auto changed = right.Changed(0);
    ASSERT_EQ(changed.size(), 40u);
    EXPECT_EQ(changed.front(), std::make_pair(126, 0));
    EXPECT_EQ(changed.back(), std::make_pair(165, 0));

    // With centring, the position is the picture's middle. Right alignment alone would start it at
    // 176 - 10 - 6 = 160.
    Buffer centred(176, 8);
    PreviewFactory::DrawImage(centred.Data(), m_wide, SolidImage(6, 1, 9, 9, 9), 176, 8, wxSize(6, 1),
                              wxPoint(10, 0), PreviewFactory::ALIGN_HCENTER | PreviewFactory::ALIGN_RIGHT,
                              false);
    EXPECT_EQ(centred.Changed(0).front(), std::make_pair(7, 0)) << "centre wins: 10 - 6 / 2";

    // Bottom-aligned in a screen lower than the picture: rows 6 to 9 of the picture land on rows 4 to 7.
    wxImage tall(2, 10);
    for (int y = 0; y < 10; ++y)
        tall.SetRGB(wxRect(0, y, 2, 1), static_cast<unsigned char>(10 * y), 0, 0);
    Buffer bottom(176, 8);
    PreviewFactory::DrawImage(bottom.Data(), m_wide, tall, 176, 8, wxSize(2, 4), wxPoint(0, 0),
                              PreviewFactory::ALIGN_BOTTOM, false);
    // Row 3 would be red 50, from picture row 5, if more than the element's four rows were
    // painted.
    EXPECT_EQ(bottom.At(0, 3), Grey(0));
    EXPECT_EQ(bottom.At(0, 4), (std::vector<int>{60, 0, 0}));
    EXPECT_EQ(bottom.At(1, 7), (std::vector<int>{90, 0, 0}));
}

TEST_F(PrimitivesTest, DrawImageIsCutToTheElementOrTheScreen)
{
    const wxImage big = SolidImage(10, 3, 9, 9, 9);
    Buffer clipped(176, 8);
    PreviewFactory::DrawImage(clipped.Data(), m_wide, big, 176, 8, wxSize(4, 2), wxPoint(0, 0), 0, true);
    EXPECT_EQ(clipped.Changed(0).size(), 8u) << "never more than the element's 4 x 2";

    // Six columns (176 - 170) and two rows (8 - 6) are left inside the screen; the third picture
    // row falls below it.
    Buffer edge(176, 8);
    PreviewFactory::DrawImage(edge.Data(), m_wide, big, 176, 8, wxSize(10, 3), wxPoint(170, 6), 0, false);
    const auto changed = edge.Changed(0);
    ASSERT_EQ(changed.size(), 12u) << "columns 170 to 175 of rows 6 and 7";
    EXPECT_EQ(changed.back(), std::make_pair(175, 7));

    Buffer shaped(4, 4);
    PreviewFactory::DrawImage(shaped.Data(), m_shape, big, 4, 4, wxSize(4, 4), wxPoint(0, 0), 0, false);
    EXPECT_EQ(shaped.Changed(0), DIAGONAL) << "only where the mask is set";

    Buffer none(4, 4);
    PreviewFactory::DrawImage(none.Data(), nullptr, big, 4, 4, wxSize(4, 4), wxPoint(0, 0), 0, false);
    PreviewFactory::DrawImage(none.Data(), m_full, wxImage(), 4, 4, wxSize(4, 4), wxPoint(0, 0), 0, false);
    EXPECT_TRUE(none.Changed(0).empty());
}

TEST_F(PrimitivesTest, DrawImageCompositesAlphaAndMaskColour)
{
    Buffer clear(4, 4, 40);
    PreviewFactory::DrawImage(clear.Data(), m_full, SolidImage(4, 4, 200, 200, 200, 0), 4, 4, wxSize(4, 4),
                              wxPoint(0, 0), 0, false);
    EXPECT_TRUE(clear.Changed(40).empty());

    Buffer half(4, 4, 40);
    PreviewFactory::DrawImage(half.Data(), m_full, SolidImage(4, 4, 200, 200, 200, 128), 4, 4, wxSize(4, 4),
                              wxPoint(0, 0), 0, false);
    EXPECT_EQ(half.At(3, 3), Grey(40 + 128 * 160 / 255));

    // The picture's mask colour makes a hole at (2, 2). Compared against 200, the one pixel that
    // differs is that hole, which keeps the buffer's 40.
    wxImage masked = SolidImage(4, 4, 200, 200, 200);
    masked.SetRGB(2, 2, 1, 2, 3);
    masked.SetMaskColour(1, 2, 3);
    Buffer holes(4, 4, 40);
    PreviewFactory::DrawImage(holes.Data(), m_full, masked, 4, 4, wxSize(4, 4), wxPoint(0, 0), 0, false);
    EXPECT_EQ(holes.Changed(200).size(), 1u);
    EXPECT_EQ(holes.At(2, 2), Grey(40));

    Buffer tinted(4, 4, 40);
    // Each channel takes a different way through the overlay: 100 with 255 doubles to 200, while 0
    // stays 0 and 255 stays 255 whatever the tint, so its 77 and 0 leave no trace.
    wxImage picture = SolidImage(4, 4, 100, 0, 255);
    picture.SetRGB(0, 0, 1, 2, 3);
    picture.SetMaskColour(1, 2, 3);
    PreviewFactory::DrawImageWithColorization(tinted.Data(), m_full, picture, wxColour(255, 77, 0), 4, 4,
                                              wxSize(4, 4), wxPoint(0, 0), 0, false);
    EXPECT_EQ(tinted.At(3, 3), (std::vector<int>{200, 0, 255}));
    EXPECT_EQ(tinted.At(0, 0), Grey(40)) << "the mask colour is skipped";
}

TEST(PreviewFactory, ImageDrawImageCompositesWithinTheDestination)
{
    // Placed at column 200, the source has room for only 40 of its 100 columns; the later checks
    // probe just outside the painted area.
    wxImage destination = SolidImage(240, 400, 10, 10, 10, 128);
    PreviewFactory::ImageDrawImage(destination, SolidImage(100, 150, 90, 91, 92), 200, 0);
    EXPECT_EQ(Rgb(destination, 200, 0), (std::vector<int>{90, 91, 92})) << "opaque: copied exactly";
    EXPECT_EQ(destination.GetAlpha(239, 149), 255);
    EXPECT_EQ(Rgb(destination, 199, 0), (std::vector<int>{10, 10, 10}));
    EXPECT_EQ(Rgb(destination, 239, 150), (std::vector<int>{10, 10, 10}));

    PreviewFactory::ImageDrawImage(destination, SolidImage(10, 10, 255, 255, 255, 0), 0, 0);
    EXPECT_EQ(Rgb(destination, 5, 5), (std::vector<int>{10, 10, 10})) << "alpha 0: unchanged";
    EXPECT_EQ(destination.GetAlpha(5, 5), 128);

    // At (-2, -2) source pixel (3, 3) lands on (1, 1), where 100 + 100 * 128 / 255 = 150.
    wxImage opaque = SolidImage(2, 2, 100, 100, 100);
    PreviewFactory::ImageDrawImage(opaque, SolidImage(4, 4, 200, 200, 200, 128), -2, -2);
    EXPECT_EQ(Rgb(opaque, 1, 1), (std::vector<int>{150, 150, 150})) << "cut at the top left, half blended";

    // With both alphas 0 the combined alpha is 0 too, so neither colour has any weight; black is
    // expected rather than 50 or 70.
    wxImage empty = SolidImage(1, 1, 50, 50, 50, 0);
    PreviewFactory::ImageDrawImage(empty, SolidImage(1, 1, 70, 70, 70, 0), 0, 0);
    EXPECT_EQ(Rgb(empty, 0, 0), (std::vector<int>{0, 0, 0})) << "nothing covers it: black";
    EXPECT_EQ(empty.GetAlpha(0, 0), 0);
}

TEST(PreviewFactory, AlphaFromAMaskPictureIsTheMeanOfItsChannels)
{
    wxImage mask(3, 1);
    mask.SetRGB(0, 0, 255, 0, 0);
    mask.SetRGB(1, 0, 255, 255, 255);
    mask.SetRGB(2, 0, 0, 0, 0);
    EXPECT_EQ(CreateAlphaChannelFromMaskImage(mask), (std::vector<unsigned char>{85, 255, 0}));
    EXPECT_TRUE(CreateAlphaChannelFromMaskImage(wxImage()).empty());
}
