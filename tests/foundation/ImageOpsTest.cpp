/*
 * Checks picture operations against pixels whose origin or value can be worked out by hand. The
 * nine-slice tests stretch small sources from MakeCoded, where the position is written into the
 * colour, and ask SamePixel which source pixel landed where. The overlay tests pin an integer
 * formula that changes at 127, then go the other way and ask whether one picture is a recolouring
 * of another, and with which colour. The halved nine-slice is compared byte by byte with a
 * reference built at twice the size and scaled down. No state passes from one test to the next.
 */
#include "foundation/ImageOps.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// Every pixel a distinct colour, so a copied pixel shows where it came from.
wxImage MakeCoded(int width, int height, bool withAlpha)
{
    wxImage image(width, height, false);
    // The alpha channel has to exist before single alpha values can be set in the loop.
    if (withAlpha)
        image.SetAlpha();
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            // Pixel (2, 3) becomes (20, 30, 100) with alpha 2 * 16 + 3 = 35. Red and green hold up
            // to coordinate 25 and alpha stays unique up to 15, so larger pictures would repeat
            // codes.
            image.SetRGB(x, y, x * 10, y * 10, 100);
            if (withAlpha)
                image.SetAlpha(x, y, static_cast<unsigned char>(x * 16 + y));
        }
    }
    return image;
}

bool SamePixel(const wxImage& a, int ax, int ay, const wxImage& b, int bx, int by)
{
    // Alpha counts only when the first picture has it, and then the second must have it too. An
    // opaque first picture matches on colour alone, so tests that care about alpha assert HasAlpha
    // or pass sources with alpha.
    return a.GetRed(ax, ay) == b.GetRed(bx, by) && a.GetGreen(ax, ay) == b.GetGreen(bx, by) &&
           a.GetBlue(ax, ay) == b.GetBlue(bx, by) &&
           (!a.HasAlpha() || a.GetAlpha(ax, ay) == b.GetAlpha(bx, by));
}
} // namespace

TEST(ImageOpsNineSlice, SameSizeIsTheIdentity)
{
    const wxImage source = MakeCoded(9, 7, true);
    const wxImage result = ImageOps::CreateNineSlice(source, wxSize(9, 7), VK::Rect{2, 3, 1, 2});
    ASSERT_TRUE(result.IsOk());
    ASSERT_TRUE(result.HasAlpha());
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x)
            EXPECT_TRUE(SamePixel(result, x, y, source, x, y)) << x << "," << y;
}

TEST(ImageOpsNineSlice, KeepsCornersAndStretchesTheRest)
{
    const wxImage source = MakeCoded(8, 6, true);
    // The order is left, top, right, bottom. Of the 8 x 6 source that leaves a 3 x 3 middle,
    // columns 2 to 4 and rows 1 to 3, which has to fill 25 x 17 pixels of the target, columns 2 to
    // 26 and rows 1 to 17.
    const VK::Rect margins{2, 1, 3, 2};
    const wxImage result = ImageOps::CreateNineSlice(source, wxSize(30, 20), margins);
    ASSERT_EQ(result.GetSize(), wxSize(30, 20));

    // The four corners, pixel for pixel.
    for (int y = 0; y < 1; ++y)
        for (int x = 0; x < 2; ++x)
            EXPECT_TRUE(SamePixel(result, x, y, source, x, y));
    // The right margin starts at column 30 - 3 = 27 in the target and at 8 - 3 = 5 in the source.
    for (int y = 0; y < 1; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_TRUE(SamePixel(result, 27 + x, y, source, 5 + x, y));
    // The bottom margin starts at row 20 - 2 = 18 in the target and at 6 - 2 = 4 in the source.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            EXPECT_TRUE(SamePixel(result, x, 18 + y, source, x, 4 + y));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_TRUE(SamePixel(result, 27 + x, 18 + y, source, 5 + x, 4 + y));

    // Edges stretch along their length only: the top edge keeps row 0, the left edge columns 0 and 1.
    for (int x = 2; x < 27; ++x)
    {
        EXPECT_EQ(result.GetGreen(x, 0), 0);
        // Red is ten times the source column, so 20 to 40 means columns 2 to 4: nothing of either
        // corner leaks into the edge.
        EXPECT_GE(result.GetRed(x, 0), 20);
        EXPECT_LE(result.GetRed(x, 0), 40);
    }
    // The stretch takes the nearest pixel by integer division: row 1 reads source row 1, and row
    // 17 reads 1 + 16 * 3 / 17 = 3, the last row above the bottom margin. The centre check below
    // follows the same rule on both axes, so (15, 10) reads source (3, 2).
    for (int y = 1; y < 18; ++y)
        EXPECT_TRUE(SamePixel(result, 1, y, source, 1, 1 + (y - 1) * 3 / 17));
    // The centre comes from the source's centre.
    EXPECT_TRUE(SamePixel(result, 15, 10, source, 2 + 13 * 3 / 25, 1 + 9 * 3 / 17));
}

TEST(ImageOpsNineSlice, APartIsThatPartOfTheWhole)
{
    const wxImage source = MakeCoded(8, 6, true);
    const VK::Rect margins{2, 1, 3, 2};
    const wxSize size(30, 200);
    const wxImage whole = ImageOps::CreateNineSlice(source, size, margins);
    struct Case
    {
        wxRect part;
        wxRect expected; // what of it lies in the whole
    };
    const Case cases[] = {
        {{0, 0, 30, 200}, {0, 0, 30, 200}},   // all of it
        {{0, 90, 30, 40}, {0, 90, 30, 40}},   // a band in the middle
        {{5, 190, 20, 10}, {5, 190, 20, 10}}, // the bottom edge and corners
        {{-4, 180, 50, 60}, {0, 180, 30, 20}} // reaching out: cut to the whole
    };
    for (const Case& c : cases)
    {
        // A part must hold the same pixels as that area of the whole, so the stretch is computed
        // from the full size and not from the size of the part.
        const wxImage part = ImageOps::CreateNineSlice(source, size, margins, c.part);
        ASSERT_TRUE(part.IsOk());
        // The last case starts at column -4 and ends at row 240. Cut to the whole it is 30 x 20 at
        // (0, 180), and pixel (0, 0) of the part is then the whole's (0, 180).
        ASSERT_EQ(part.GetSize(), c.expected.GetSize());
        ASSERT_TRUE(part.HasAlpha());
        for (int y = 0; y < part.GetHeight(); ++y)
            for (int x = 0; x < part.GetWidth(); ++x)
                ASSERT_TRUE(SamePixel(part, x, y, whole, c.expected.x + x, c.expected.y + y))
                    << c.part.y << ": " << x << "," << y;
    }
    // Row 200 is one past the last row, 199, so the intersection is empty and an invalid image
    // comes back.
    EXPECT_FALSE(ImageOps::CreateNineSlice(source, size, margins, wxRect(0, 200, 30, 10)).IsOk())
        << "nothing of the part in the whole";
}

TEST(ImageOpsNineSlice, NullMarginsScaleTheWholePicture)
{
    const wxImage source = MakeCoded(4, 4, false);
    // Without margins the whole source is middle. Doubling turns each source pixel into a 2 x 2
    // block without interpolation: (5, 3) reads (2, 1).
    const wxImage result = ImageOps::CreateNineSlice(source, wxSize(8, 8), VK::NullRect);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_TRUE(SamePixel(result, x, y, source, x / 2, y / 2)) << x << "," << y;
}

TEST(ImageOpsNineSlice, MarginsLargerThanTheTargetAreCut)
{
    const wxImage source = MakeCoded(10, 10, false);
    // The margins overlap in the source as well, 8 + 8 against 10 pixels, and still the corner is
    // copied unscaled.
    const wxImage result = ImageOps::CreateNineSlice(source, wxSize(4, 3), VK::Rect{8, 8, 8, 8});
    ASSERT_EQ(result.GetSize(), wxSize(4, 3));
    // The left and top margins take all the room: the upper-left corner is copied as far as it fits.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_TRUE(SamePixel(result, x, y, source, x, y));
}

TEST(ImageOpsNineSlice, SourceWithoutMiddleRepeatsTheEdge)
{
    const wxImage source = MakeCoded(4, 4, false);
    // Left and right margins use up all 4 source columns, leaving none to stretch over target
    // columns 2 to 7. Column 5 therefore repeats column 1, the last of the left margin, while
    // column 9 is still the right margin's last.
    const wxImage result = ImageOps::CreateNineSlice(source, wxSize(10, 4), VK::Rect{2, 0, 2, 0});
    ASSERT_TRUE(result.IsOk());
    EXPECT_TRUE(SamePixel(result, 5, 0, source, 1, 0));
    EXPECT_TRUE(SamePixel(result, 9, 0, source, 3, 0));
}

TEST(ImageOpsNineSlice, KeepsTheMaskColour)
{
    wxImage source = MakeCoded(5, 5, false);
    // This is the code of pixel (0, 0), which the upper-left corner carries over unchanged. The
    // result must bring the mask along for that pixel to stay transparent.
    source.SetMaskColour(0, 0, 100);
    const wxImage result = ImageOps::CreateNineSlice(source, wxSize(12, 12), VK::Rect{1, 1, 1, 1});
    ASSERT_TRUE(result.HasMask());
    EXPECT_EQ(result.GetMaskBlue(), 100);
    EXPECT_TRUE(result.IsTransparent(0, 0));
}

TEST(ImageOpsNineSlice, InvalidInputGivesAnInvalidImage)
{
    EXPECT_FALSE(ImageOps::CreateNineSlice(wxImage(), wxSize(4, 4), VK::NullRect).IsOk());
    // A target with one side of zero is refused just like an invalid source.
    EXPECT_FALSE(ImageOps::CreateNineSlice(MakeCoded(4, 4, false), wxSize(0, 4), VK::NullRect).IsOk());
}

TEST(ImageOpsOverlay, BlendsEachChannel)
{
    struct Case
    {
        int pixel, colour, expected;
    };
    // The values follow two integer formulas that truncate. Up to 127 the result is pixel * colour
    // / 127: 100 over 200 gives 20000 / 127 = 157. From 128 on it is 255 - (255 - pixel) * (255 -
    // colour) / 127: 200 over 100 gives 255 - 8525 / 127 = 188. The pairs at 127 and 128 guard the
    // switch between them.
    const Case cases[] = {
        {0, 255, 0},     {127, 255, 255}, {127, 0, 0},     {64, 127, 64},   {100, 200, 157}, {128, 0, 0},
        {128, 255, 255}, {255, 0, 255},   {200, 100, 188}, {128, 127, 127}, {254, 10, 254},  {1, 1, 0},
    };
    for (const Case& c : cases)
    {
        wxImage image(1, 1, false);
        image.SetRGB(0, 0, c.pixel, c.pixel, c.pixel);
        ImageOps::ApplyOverlayBlending(image, wxColour(c.colour, c.colour, c.colour));
        EXPECT_EQ(image.GetRed(0, 0), c.expected) << c.pixel << " over " << c.colour;
        EXPECT_EQ(image.GetBlue(0, 0), c.expected);
    }
}

TEST(ImageOpsOverlay, UsesEachChannelOfTheColour)
{
    wxImage image(1, 1, false);
    image.SetRGB(0, 0, 100, 100, 200);
    // Each channel takes its own branch and its own tint: green is 100 * 255 / 127 = 200, while
    // blue, above 127, is 255 - 88 = 167.
    ImageOps::ApplyOverlayBlending(image, wxColour(0, 255, 50));
    EXPECT_EQ(image.GetRed(0, 0), 0);
    EXPECT_EQ(image.GetGreen(0, 0), 200);
    EXPECT_EQ(image.GetBlue(0, 0), 255 - 55 * 205 / 127);
}

TEST(ImageOpsOverlay, LeavesTransparentAndMaskPixels)
{
    wxImage withAlpha(2, 1, false);
    withAlpha.SetRGB(wxRect(0, 0, 2, 1), 100, 100, 100);
    withAlpha.SetAlpha();
    // Only alpha 0 exempts a pixel. The neighbour with alpha 1 is blended to black, and its alpha
    // stays as it was.
    withAlpha.SetAlpha(0, 0, 0);
    withAlpha.SetAlpha(1, 0, 1);
    ImageOps::ApplyOverlayBlending(withAlpha, wxColour(0, 0, 0));
    EXPECT_EQ(withAlpha.GetRed(0, 0), 100);
    EXPECT_EQ(withAlpha.GetRed(1, 0), 0);
    EXPECT_EQ(withAlpha.GetAlpha(1, 0), 1);

    wxImage masked(2, 1, false);
    masked.SetRGB(0, 0, 255, 0, 255);
    // One step of blue away from the mask colour is enough to be blended: 254 under black becomes
    // 255 - 1 * 255 / 127 = 253.
    masked.SetRGB(1, 0, 255, 0, 254);
    masked.SetMaskColour(255, 0, 255);
    ImageOps::ApplyOverlayBlending(masked, wxColour(0, 0, 0));
    EXPECT_EQ(masked.GetRed(0, 0), 255);
    EXPECT_EQ(masked.GetBlue(0, 0), 255);
    EXPECT_EQ(masked.GetBlue(1, 0), 253);
}

TEST(ImageOpsOverlay, TellsAPictureRecolouredFromAnother)
{
    const wxImage source = MakeCoded(6, 5, true);
    wxImage blended = source.Copy();
    ImageOps::ApplyOverlayBlending(blended, wxColour(200, 40, 127));
    EXPECT_TRUE(ImageOps::IsOverlayBlendOf(source, source)) << "unchanged: no colour at all";
    EXPECT_TRUE(ImageOps::IsOverlayBlendOf(blended, source));

    wxImage onePixel = blended.Copy();
    // Red at (3, 2) drops from 30 * 200 / 127 = 47 to 46. The other pixels of column 3 have the
    // same source red and still show 47, so no single colour explains them all.
    onePixel.SetRGB(3, 2, onePixel.GetRed(3, 2) ^ 1, onePixel.GetGreen(3, 2), onePixel.GetBlue(3, 2));
    wxImage otherAlpha = blended.Copy();
    otherAlpha.SetAlpha(1, 1, 3);
    // Only row 4 takes the second tint, which differs in red alone: column 5 shows 50 * 20 / 127 =
    // 7 there and 78 in the rows above.
    wxImage twoColours = blended.Copy();
    wxImage otherColour = source.Copy();
    ImageOps::ApplyOverlayBlending(otherColour, wxColour(20, 40, 127));
    for (int x = 0; x < 6; ++x)
        twoColours.SetRGB(x, 4, otherColour.GetRed(x, 4), otherColour.GetGreen(x, 4),
                          otherColour.GetBlue(x, 4));
    // Each picture breaks one condition of a match. The rotated one is 6 x 5 again, so its size
    // cannot give it away and its pixels must.
    const struct
    {
        const char* what;
        wxImage picture;
    } others[] = {{"a pixel another colour", onePixel},
                  {"another alpha", otherAlpha},
                  {"rows recoloured with two colours", twoColours},
                  {"another size", blended.GetSubImage(wxRect(0, 0, 6, 4))},
                  {"another picture", MakeCoded(5, 6, true).Rotate90()}};
    for (const auto& other : others)
        EXPECT_FALSE(ImageOps::IsOverlayBlendOf(other.picture, source)) << other.what;
}

// The colour a picture was recoloured with comes back from the picture and the one it was made from.
TEST(ImageOpsOverlay, FindsTheColourAPictureWasRecolouredWith)
{
    // Every grey from black to white: each colour recolours it differently.
    wxImage ramp(256, 1, false);
    // Grey 127 alone settles a channel, since 127 * c / 127 gives c back exactly.
    for (int x = 0; x < 256; ++x)
        ramp.SetRGB(x, 0, x, x, x);
    for (const wxColour& tint : {wxColour(200, 40, 127), wxColour(255, 255, 255), wxColour(0, 0, 0),
                                 wxColour(17, 10, 12)})
    {
        wxImage blended = ramp.Copy();
        ImageOps::ApplyOverlayBlending(blended, tint);
        wxColour found;
        EXPECT_TRUE(ImageOps::FindOverlayColour(blended, ramp, found)) << tint.GetAsString();
        EXPECT_EQ(found, tint);
    }
    // Starting from a valid colour shows that the call itself resets it: an unchanged picture is
    // reported as a match with an invalid colour.
    wxColour found(1, 2, 3);
    EXPECT_TRUE(ImageOps::FindOverlayColour(ramp, ramp, found));
    EXPECT_FALSE(found.IsOk()) << "unchanged: no colour";
    wxImage other = ramp.Copy();
    // No tint reaches this: even black only darkens 200 to 255 - 55 * 255 / 127 = 145.
    other.SetRGB(200, 0, 1, 2, 3);
    EXPECT_FALSE(ImageOps::FindOverlayColour(other, ramp, found)) << "no blend of it";

    // A picture of few greys tells a colour only within a run of values: the end of the scale it reaches,
    // else its middle.
    wxImage light(1, 1, false);
    // Every tint from 230 to 255 turns 250 into 255, because 5 * 25 / 127 is still 0. The run
    // touches the top of the scale, so 255 is the answer.
    light.SetRGB(0, 0, 250, 250, 250);
    wxImage blended = light.Copy();
    ImageOps::ApplyOverlayBlending(blended, wxColour(255, 255, 255));
    EXPECT_TRUE(ImageOps::FindOverlayColour(blended, light, found));
    EXPECT_EQ(found, wxColour(255, 255, 255));
}

TEST(ImageOpsCopyAlpha, CopiesIntoTheRectangle)
{
    wxImage target(6, 5, true);
    const wxImage source = MakeCoded(3, 2, true);
    // The target has no alpha yet. The call must add it, and pixels outside the rectangle must
    // come out opaque.
    ImageOps::CopyAlpha(target, wxRect(2, 1, 3, 2), source);
    ASSERT_TRUE(target.HasAlpha());
    for (int y = 0; y < 5; ++y)
    {
        for (int x = 0; x < 6; ++x)
        {
            const bool inside = x >= 2 && x < 5 && y >= 1 && y < 3;
            EXPECT_EQ(target.GetAlpha(x, y), inside ? source.GetAlpha(x - 2, y - 1) : 255) << x << "," << y;
        }
    }
}

TEST(ImageOpsCopyAlpha, ClipsToRectangleSourceAndTarget)
{
    struct Case
    {
        wxRect rect;
        // The smallest of the rectangle, the source and the room left in the target, on each axis.
        // At (4, 3) in a 6 x 4 target that is 2 x 1.
        int copiedWidth, copiedHeight;
    };
    const Case cases[] = {
        {wxRect(0, 0, 2, 1), 2, 1}, // the rectangle is smaller than the source
        {wxRect(0, 0, 9, 9), 3, 2}, // the source is smaller than the rectangle
        {wxRect(4, 3, 3, 2), 2, 1}, // cut at the target's right and bottom edges
    };
    const wxImage source = MakeCoded(3, 2, true);
    for (const Case& c : cases)
    {
        wxImage target(6, 4, true);
        ImageOps::CopyAlpha(target, c.rect, source);
        for (int y = 0; y < 4; ++y)
        {
            for (int x = 0; x < 6; ++x)
            {
                const int sx = x - c.rect.x;
                const int sy = y - c.rect.y;
                const bool copied = sx >= 0 && sy >= 0 && sx < c.copiedWidth && sy < c.copiedHeight;
                EXPECT_EQ(target.GetAlpha(x, y), copied ? source.GetAlpha(sx, sy) : 255)
                    << "rect " << c.rect.x << "," << c.rect.y << " pixel " << x << "," << y;
            }
        }
    }
}

TEST(ImageOpsCopyAlpha, SourceWithoutAlphaGivesOpaque)
{
    wxImage target(3, 3, true);
    target.SetAlpha();
    std::fill_n(target.GetAlpha(), 9, 7);
    // Shifted by -1, the 3 x 3 area covers only target columns and rows 0 and 1. Those become 255,
    // as a source without alpha counts as opaque, and (2, 2) keeps its 7.
    ImageOps::CopyAlpha(target, -1, -1, 3, 3, MakeCoded(3, 3, false));
    EXPECT_EQ(target.GetAlpha(0, 0), 255);
    EXPECT_EQ(target.GetAlpha(1, 1), 255);
    EXPECT_EQ(target.GetAlpha(2, 2), 7);
}

TEST(ImageOpsShapes, RoundedRectangleCutsOnlyTheCorners)
{
    EXPECT_FALSE(ImageOps::IsInsideRoundedRect(0, 0, 40, 30, 10));
    EXPECT_FALSE(ImageOps::IsInsideRoundedRect(39, 29, 40, 30, 10));
    EXPECT_TRUE(ImageOps::IsInsideRoundedRect(10, 0, 40, 30, 10));
    EXPECT_TRUE(ImageOps::IsInsideRoundedRect(0, 10, 40, 30, 10));
    // The corner's circle of radius 10 is centred near (10, 10). (3, 3) lies within it, 49 + 49 =
    // 98 against 100, whereas (0, 0) at 200 does not.
    EXPECT_TRUE(ImageOps::IsInsideRoundedRect(3, 3, 40, 30, 10));
    EXPECT_TRUE(ImageOps::IsInsideRoundedRect(20, 15, 40, 30, 10));
    // Column 40 is one past the last, 39, so it is outside whatever the radius.
    EXPECT_FALSE(ImageOps::IsInsideRoundedRect(40, 15, 40, 30, 10));
    EXPECT_TRUE(ImageOps::IsInsideRoundedRect(0, 0, 40, 30, 0));
}

TEST(ImageOpsNineSlice, TheHalvedPictureIsTheLargeOneHalved)
{
    // Pictures of noise, some of them partly or wholly transparent, with and without a mask colour.
    const struct
    {
        wxSize source;
        // The size of the finished halved picture; the reference is first built at twice this.
        wxSize size;
        VK::Rect margins;
        bool alpha;
        bool mask;
    } cases[] = {
        {{48, 28}, {240, 50}, {12, 10, 12, 10}, true, false},
        {{64, 64}, {224, 200}, {20, 20, 20, 20}, true, false},
        {{16, 40}, {8, 20}, {4, 4, 4, 4}, true, false},
        {{9, 7}, {13, 5}, VK::NullRect, false, false},
        {{5, 5}, {3, 2}, {3, 3, 3, 3}, true, false},
        {{20, 12}, {31, 17}, {6, 2, 5, 3}, true, true},
        {{20, 12}, {31, 17}, {6, 2, 5, 3}, false, true},
    };
    // A fixed start makes the noise the same on each run, and unsigned arithmetic lets the
    // generator wrap around without undefined behaviour.
    unsigned seed = 7;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.source.x << "x" << c.source.y << " to " << c.size.x << "x"
                                        << c.size.y << (c.alpha ? " alpha" : "") << (c.mask ? " mask" : ""));
        wxImage source(c.source, false);
        unsigned char* data = source.GetData();
        // Bits 16 to 23 are used because the low bits of such a generator repeat after a short
        // period.
        for (int i = 0; i < 3 * c.source.x * c.source.y; ++i)
            data[i] = static_cast<unsigned char>((seed = seed * 1103515245 + 12345) >> 16);
        if (c.alpha)
        {
            source.SetAlpha();
            for (int i = 0; i < c.source.x * c.source.y; ++i)
            {
                seed = seed * 1103515245 + 12345;
                // A third fully transparent, a third opaque, the rest between.
                const unsigned kind = (seed >> 16) % 3;
                source.GetAlpha()[i] = kind == 0   ? 0
                                       : kind == 1 ? 255
                                                   : static_cast<unsigned char>(seed >> 24);
            }
        }
        if (c.mask)
        {
            // Painted after the noise, which would otherwise overwrite it: a block two rows high
            // over the left half, so masked and unmasked pixels meet in the averaged area.
            source.SetRGB(wxRect(0, 0, c.source.x / 2, 2), 1, 2, 3);
            source.SetMaskColour(1, 2, 3);
        }
        // Both calls get the same margins, measured in pixels of the doubled picture: a margin of
        // 12 takes up 6 pixels after halving.
        const wxImage expected =
            ImageOps::CreateNineSlice(source, wxSize(2 * c.size.x, 2 * c.size.y), c.margins)
                .Scale(c.size.x, c.size.y);
        const wxImage halved = ImageOps::CreateHalvedNineSlice(source, c.size, c.margins);
        ASSERT_TRUE(halved.IsOk());
        // Size, alpha and mask must agree before the raw buffers are compared, since the
        // comparison trusts one pixel count for both pictures.
        ASSERT_EQ(halved.GetSize(), expected.GetSize());
        ASSERT_EQ(halved.HasAlpha(), expected.HasAlpha());
        ASSERT_EQ(halved.HasMask(), expected.HasMask());
        const size_t pixels = static_cast<size_t>(c.size.x) * c.size.y;
        EXPECT_TRUE(std::equal(halved.GetData(), halved.GetData() + 3 * pixels, expected.GetData()));
        if (expected.HasAlpha())
        {
            EXPECT_TRUE(std::equal(halved.GetAlpha(), halved.GetAlpha() + pixels, expected.GetAlpha()));
        }
    }
    EXPECT_FALSE(ImageOps::CreateHalvedNineSlice(wxImage(), wxSize(4, 4), VK::NullRect).IsOk());
    EXPECT_FALSE(ImageOps::CreateHalvedNineSlice(wxImage(4, 4), wxSize(0, 4), VK::NullRect).IsOk());
}
