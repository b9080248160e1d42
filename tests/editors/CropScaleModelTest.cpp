/*
 * Checks the arithmetic of a crop tool: a fixed rectangle in the middle of a 530 x 550 area, and a
 * picture that is zoomed, moved and turned beneath it. Each test makes its own model, gives it a
 * picture, applies operations and reads back the position, zoom or pixels. The zoom is an offset
 * from scale one, so the picture is shown at 1 + zoom: 0 is its own size and 1.0 is double. Two
 * rules run through the tests: the picture covers the whole crop rectangle, and the scale does not
 * exceed two.
 */
#include "editors/cropscale/CropScaleModel.h"
#include "theme/CropReplay.h"

#include <gtest/gtest.h>

#include <random>

namespace
{
// The literal positions in the tests follow from this size, such as 177 = (530 - 176) / 2 for a
// crop 176 wide, so changing it means working them out again.
const wxSize CROP_TOOL_SIZE(530, 550);

// A picture whose every pixel tells where it lies, so that any cut, turn or shift shows in its pixels.
wxImage MakeCoordinatePicture(int width, int height)
{
    wxImage picture(width, height);
    // Red and green hold the coordinates modulo 256, and blue holds how often each one wrapped:
    // pixel (300, 520) becomes 44, 8, 1 * 16 + 2 = 18. Colours stay unique up to 4096 pixels a
    // side; beyond that blue has no room for the count.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.SetRGB(x, y, x % 256, y % 256, (x / 256) * 16 + y / 256);
    return picture;
}

bool SamePixels(const wxImage& a, const wxImage& b)
{
    // The order matters: the data is read only once both images are valid and of equal size, since
    // std::equal takes the length from the first image alone. There are three bytes a pixel; an
    // alpha channel is not compared.
    return a.IsOk() && b.IsOk() && a.GetSize() == b.GetSize() &&
           std::equal(a.GetData(), a.GetData() + a.GetWidth() * a.GetHeight() * 3, b.GetData());
}

bool CoversCrop(const CropScaleModel& model)
{
    const wxRect shown(model.GetPicturePosition(), model.GetDisplayImage().GetSize());
    // Touching edges count as covering, so a picture exactly the size of the crop rectangle passes
    // when it lies right on it.
    return shown.Contains(model.GetCropRect());
}

bool IsCentred(const CropScaleModel& model)
{
    const wxSize shown = model.GetDisplayImage().GetSize();
    // Whole-number division cuts towards zero, also when the picture is larger than the tool: a
    // shown width of 533 gives x = -1, not -2. The model has to round the same way.
    return model.GetPicturePosition() ==
           wxPoint((CROP_TOOL_SIZE.x - shown.x) / 2, (CROP_TOOL_SIZE.y - shown.y) / 2);
}

// A point right of the tool, where the pointer is while the dialog's buttons are used.
const wxPoint OVER_BUTTONS(CROP_TOOL_SIZE.x + 50, 100);
} // namespace

TEST(CropScaleModel, CropRectangleIsCentredAndPictureShownCentredAtScaleOne)
{
    CropScaleModel model(CROP_TOOL_SIZE, wxSize(176, 220));
    EXPECT_EQ(model.GetCropRect(), wxRect(177, 165, 176, 220));
    EXPECT_FALSE(model.HasPicture());
    EXPECT_FALSE(model.GetCroppedImage().IsOk());

    model.SetPicture(MakeCoordinatePicture(400, 300));
    EXPECT_EQ(model.GetDisplayImage().GetSize(), wxSize(400, 300));
    // (530 - 400) / 2 = 65 and (550 - 300) / 2 = 125.
    EXPECT_EQ(model.GetPicturePosition(), wxPoint(65, 125));
    EXPECT_DOUBLE_EQ(model.GetZoom(), 0.0);
    // The navigator fits 100 x 100, 10 pixels from the right and 15 from the bottom.
    EXPECT_EQ(model.GetNavigatorBox(), wxRect(420, 460, 100, 75));
}

// The enlargement factor is the larger of the two ratios of crop to picture. For 100 x 50 under
// 200 x 150 these are 2 and 3, so the picture becomes 300 x 150; with 2 it would be only 100 high.
// The enlarged picture then serves as the source image, and GetFit keeps the factor.
TEST(CropScaleModel, PictureSmallerThanCropIsEnlargedOnceToCoverIt)
{
    struct Case
    {
        wxSize picture, crop, enlarged;
        double fit;
    };
    const Case cases[] = {
        {{100, 50}, {200, 150}, {300, 150}, 3.0},  // the height is the tighter direction
        {{400, 100}, {200, 150}, {600, 150}, 1.5}, // only the height is short
        {{100, 400}, {200, 150}, {200, 800}, 2.0}, // only the width is short
        {{200, 150}, {200, 150}, {200, 150}, 1.0}, // exactly the crop size: unchanged
    };
    for (const Case& c : cases)
    {
        CropScaleModel model(CROP_TOOL_SIZE, c.crop);
        model.SetPicture(MakeCoordinatePicture(c.picture.x, c.picture.y));
        EXPECT_EQ(model.GetSourceImage().GetSize(), c.enlarged) << c.picture.x << "x" << c.picture.y;
        EXPECT_DOUBLE_EQ(model.GetFit(), c.fit);
        EXPECT_TRUE(CoversCrop(model));

        // Reset does not undo the enlargement, and nothing enlarges again.
        model.Zoom(0.3, OVER_BUTTONS);
        model.Reset();
        EXPECT_EQ(model.GetSourceImage().GetSize(), c.enlarged);
        EXPECT_DOUBLE_EQ(model.GetFit(), c.fit);
    }
}

// Steps add to the zoom: 0.95 shows 200 x 160 at 1.95, which is 390 x 312. Another 0.1 would make
// 1.05 and is cut to exactly 1.0.
TEST(CropScaleModel, ZoomingInStopsAtScaleTwo)
{
    CropScaleModel model(CROP_TOOL_SIZE, wxSize(100, 100));
    model.SetPicture(MakeCoordinatePicture(200, 160));
    model.Zoom(0.95, OVER_BUTTONS);
    EXPECT_DOUBLE_EQ(model.GetZoom(), 0.95);
    EXPECT_EQ(model.GetDisplayImage().GetSize(), wxSize(390, 312));

    model.Zoom(0.1, OVER_BUTTONS);
    EXPECT_EQ(model.GetZoom(), 1.0);
    EXPECT_EQ(model.GetDisplayImage().GetSize(), wxSize(400, 320));
    const wxPoint position = model.GetPicturePosition();
    model.Zoom(0.1, OVER_BUTTONS);
    EXPECT_EQ(model.GetZoom(), 1.0);
    // A step that the limit swallows must not shift the picture either, or repeated clicks at full
    // zoom would make it creep.
    EXPECT_EQ(model.GetPicturePosition(), position);
}

TEST(CropScaleModel, ZoomingOutStopsAtTheSmallestCoveringScale)
{
    CropScaleModel model(CROP_TOOL_SIZE, wxSize(200, 200));
    model.SetPicture(MakeCoordinatePicture(400, 300));
    model.Zoom(-0.1, OVER_BUTTONS);
    EXPECT_DOUBLE_EQ(model.GetZoom(), -0.1);
    model.Zoom(-0.5, OVER_BUTTONS);
    // 200 / 300 covers both directions; 200 / 400 would leave the height short.
    EXPECT_DOUBLE_EQ(model.GetZoom(), 200.0 / 300.0 - 1.0);
    // 400 * 2 / 3 is 266.67 and the width is cut to 266, while the height comes out at exactly the
    // 200 needed.
    EXPECT_EQ(model.GetDisplayImage().GetSize(), wxSize(266, 200));
    EXPECT_TRUE(CoversCrop(model));

    const wxPoint position = model.GetPicturePosition();
    model.Zoom(-0.1, OVER_BUTTONS);
    EXPECT_DOUBLE_EQ(model.GetZoom(), 200.0 / 300.0 - 1.0);
    EXPECT_EQ(model.GetDisplayImage().GetSize(), wxSize(266, 200));
    EXPECT_EQ(model.GetPicturePosition(), position);
}

// With picture and crop of equal size the smallest covering scale is one, so the zoom out has no
// effect. The zoom and move that follow give FitIn something to undo.
TEST(CropScaleModel, PictureOfTheCropSizeCannotBeZoomedOutAndFittingItResets)
{
    CropScaleModel model(CROP_TOOL_SIZE, wxSize(300, 200));
    model.SetPicture(MakeCoordinatePicture(300, 200));
    model.Zoom(-0.2, OVER_BUTTONS);
    EXPECT_DOUBLE_EQ(model.GetZoom(), 0.0);
    EXPECT_EQ(model.GetDisplayImage().GetSize(), wxSize(300, 200));

    model.Zoom(0.5, OVER_BUTTONS);
    model.MoveBitmap(-20, -20);
    model.FitIn();
    EXPECT_DOUBLE_EQ(model.GetZoom(), 0.0);
    EXPECT_EQ(model.GetDisplayImage().GetSize(), wxSize(300, 200));
    EXPECT_TRUE(IsCentred(model));
}

// The picture point under the anchor is worked out before the zoom and must be there again
// afterwards. For the pointer at (200, 240) the picture starts at (15, 25), so the point is (185,
// 215); at scale 1.4 it lies 259 and 301 pixels in, which puts the picture at (-59, -61). A
// pointer outside the tool is replaced by the tool's centre, (265, 275).
TEST(CropScaleModel, ZoomKeepsThePointUnderThePointerOrUnderTheCentre)
{
    struct Case
    {
        const char* name;
        wxPoint pointer;
        wxPoint anchor; // the point of the tool whose picture point stays
    };
    const Case cases[] = {
        {"pointer in the tool", {200, 240}, {200, 240}},
        {"pointer right of the tool", OVER_BUTTONS, {265, 275}},
    };
    for (const Case& c : cases)
    {
        CropScaleModel model(CROP_TOOL_SIZE, wxSize(100, 100));
        model.SetPicture(MakeCoordinatePicture(500, 500));
        const wxPoint before = model.GetPicturePosition();
        const double pictureX = (c.anchor.x - before.x) / (1.0 + model.GetZoom());
        const double pictureY = (c.anchor.y - before.y) / (1.0 + model.GetZoom());
        model.Zoom(0.4, c.pointer);
        const wxPoint after = model.GetPicturePosition();
        // The position is in whole pixels, so the anchor may be off by up to one.
        EXPECT_NEAR(after.x + pictureX * 1.4, c.anchor.x, 1.0) << c.name;
        EXPECT_NEAR(after.y + pictureY * 1.4, c.anchor.y, 1.0) << c.name;
    }
}

TEST(CropScaleModel, MovingNeverUncoversTheCropRectangle)
{
    CropScaleModel model(CROP_TOOL_SIZE, wxSize(200, 100));
    model.SetPicture(MakeCoordinatePicture(500, 300));
    const wxRect crop = model.GetCropRect();
    struct Case
    {
        int dx, dy;
        wxPoint expected;
    };
    // The crop rectangle is (165, 225) with size 200 x 100. A large move stops where the picture's
    // edge meets the crop's: to the right at x = 165, to the left at 165 + 200 - 500 = -135.
    // GetRight and GetBottom give the last pixel inside, hence the + 1.
    const Case cases[] = {
        {1000, 0, {crop.x, 125}}, {-1000, 0, {crop.GetRight() + 1 - 500, 125}},
        {0, 1000, {15, crop.y}},  {0, -1000, {15, crop.GetBottom() + 1 - 300}},
        {3, -4, {18, 121}},
    };
    for (const Case& c : cases)
    {
        // Centring again makes each case start from the same place instead of where the last move
        // ended.
        model.CenterBitmap();
        ASSERT_EQ(model.GetPicturePosition(), wxPoint(15, 125));
        model.MoveBitmap(c.dx, c.dy);
        EXPECT_EQ(model.GetPicturePosition(), c.expected) << c.dx << ", " << c.dy;
    }
}

TEST(CropScaleModel, NoSequenceOfOperationsUncoversTheCropOrLeavesTheZoomRange)
{
    // The seed is fixed so that a failing walk can be run again; the message gives the sizes, the
    // step and the operation.
    std::mt19937 random(20261214);
    // The sizes include a crop that fills the tool, a picture equal to one of the crops, and
    // narrow or flat pictures that must be enlarged or that cover the crop in one direction only
    // until they are.
    const wxSize crops[] = {{176, 220}, {240, 320}, {530, 550}, {50, 400}};
    const wxSize pictures[] = {{640, 480}, {90, 700}, {176, 220}, {1000, 120}};
    for (const wxSize crop : crops)
        for (const wxSize picture : pictures)
        {
            CropScaleModel model(CROP_TOOL_SIZE, crop);
            model.SetPicture(MakeCoordinatePicture(picture.x, picture.y));
            for (int step = 0; step < 40; ++step)
            {
                const int choice = random() % 8;
                // The tool is 530 wide, so x values up to 699 also put the pointer to its right,
                // where zooming uses the centre.
                const wxPoint pointer(random() % 700, random() % 550);
                switch (choice)
                {
                case 0:
                    model.Zoom(0.1, pointer);
                    break;
                case 1:
                    model.Zoom(-0.1, pointer);
                    break;
                case 2:
                    model.Zoom(-0.01, OVER_BUTTONS);
                    break;
                case 3:
                    model.MoveBitmap(int(random() % 81) - 40, int(random() % 81) - 40);
                    break;
                case 4:
                    model.Rotate90(random() % 2 == 0);
                    break;
                case 5:
                    model.FitIn();
                    break;
                case 6:
                    model.Reset();
                    break;
                default:
                    model.Zoom(0.35, pointer);
                    break;
                }
                ASSERT_TRUE(CoversCrop(model)) << crop.x << "x" << crop.y << " on " << picture.x << "x"
                                               << picture.y << ", step " << step << ", choice " << choice;
                // Only the upper limit needs its own check: below the smallest covering scale the
                // check for cover above would fail.
                ASSERT_LE(model.GetZoom(), 1.0);
                ASSERT_EQ(model.GetCroppedImage().GetSize(), crop);
                ASSERT_EQ(model.GetRotationAngle() % 90, 0);
                ASSERT_LE(std::abs(model.GetRotationAngle()), 270);
            }
        }
}

TEST(CropScaleModel, FittingTwiceEqualsFittingOnce)
{
    const wxSize pictures[] = {{800, 600}, {600, 800}, {1200, 300}};
    for (const wxSize picture : pictures)
    {
        CropScaleModel model(CROP_TOOL_SIZE, wxSize(176, 220));
        model.SetPicture(MakeCoordinatePicture(picture.x, picture.y));
        model.Zoom(0.3, wxPoint(100, 100));
        model.MoveBitmap(-30, 12);
        model.FitIn();
        const double zoom = model.GetZoom();
        const wxPoint position = model.GetPicturePosition();
        const wxImage result = model.GetCroppedImage();
        // The tighter direction decides: for 800 x 600 the ratios are 0.22 and 0.367, so the zoom
        // is about -0.633. The earlier zoom and move leave no trace in it.
        EXPECT_DOUBLE_EQ(zoom, std::max(176.0 / picture.x, 220.0 / picture.y) - 1.0);
        EXPECT_TRUE(IsCentred(model));

        model.FitIn();
        EXPECT_DOUBLE_EQ(model.GetZoom(), zoom);
        EXPECT_EQ(model.GetPicturePosition(), position);
        EXPECT_TRUE(SamePixels(model.GetCroppedImage(), result));
    }
}

TEST(CropScaleModel, FourTurnsGoBackToTheStartingAngleAndPicture)
{
    for (const bool clockwise : {true, false})
    {
        CropScaleModel model(CROP_TOOL_SIZE, wxSize(200, 150));
        const wxImage picture = MakeCoordinatePicture(420, 310);
        model.SetPicture(picture);
        // Clockwise turns count downwards, and the fourth gives 0 rather than 360 or -360. Both
        // 420 x 310 and its turned form cover the crop, so no enlargement gets in the way of
        // comparing the pixels.
        const int expected[] = {clockwise ? -90 : 90, clockwise ? -180 : 180, clockwise ? -270 : 270, 0};
        for (const int angle : expected)
        {
            model.Rotate90(clockwise);
            EXPECT_EQ(model.GetRotationAngle(), angle);
        }
        EXPECT_TRUE(SamePixels(model.GetSourceImage(), picture));
    }
}

TEST(CropScaleModel, ResetUndoesTurnsZoomAndMoves)
{
    CropScaleModel model(CROP_TOOL_SIZE, wxSize(200, 150));
    const wxImage picture = MakeCoordinatePicture(420, 310);
    model.SetPicture(picture);
    const wxRect navigator = model.GetNavigatorBox();
    for (int turn = 0; turn < 3; ++turn)
        model.Rotate90(false);
    model.Zoom(0.5, wxPoint(10, 10));
    model.MoveBitmap(25, -14);
    ASSERT_EQ(model.GetRotationAngle(), 270);
    // Three turns leave the picture 310 x 420, so the navigator is 100 high and 310 * 100 / 420 =
    // 73 wide, cut from 73.8. This shows that the box really changed before Reset has to restore
    // it.
    ASSERT_EQ(model.GetNavigatorBox().GetSize(), wxSize(73, 100));

    model.Reset();
    EXPECT_EQ(model.GetRotationAngle(), 0);
    EXPECT_DOUBLE_EQ(model.GetZoom(), 0.0);
    EXPECT_TRUE(SamePixels(model.GetSourceImage(), picture));
    EXPECT_TRUE(SamePixels(model.GetDisplayImage(), picture));
    EXPECT_TRUE(IsCentred(model));
    EXPECT_EQ(model.GetNavigatorBox(), navigator);
}

TEST(CropScaleModel, TurningAZoomedOutPictureThatJustCoversShowsItAtScaleOne)
{
    // Turned, the picture is 300 x 150: exactly as tall as the crop rectangle.
    CropScaleModel model(CROP_TOOL_SIZE, wxSize(100, 150));
    model.SetPicture(MakeCoordinatePicture(150, 300));
    // Upright, the scale may go down to max(100 / 150, 150 / 300) = 0.667, so 0.7 is allowed.
    // After the turn the height needs 150 / 150 = 1, and the model has to raise the zoom from -0.3
    // to 0 to keep the crop covered.
    model.Zoom(-0.3, OVER_BUTTONS);
    ASSERT_LT(model.GetZoom(), 0.0);
    model.Rotate90(true);
    EXPECT_NEAR(model.GetZoom(), 0.0, 1e-9);
    EXPECT_EQ(model.GetDisplayImage().GetSize(), wxSize(300, 150));
    EXPECT_TRUE(CoversCrop(model));
    model.Zoom(0.1, OVER_BUTTONS);
    EXPECT_NEAR(model.GetZoom(), 0.1, 1e-9);
    EXPECT_TRUE(CoversCrop(model));
}

TEST(CropScaleModel, ResultIsThePictureUnderTheCropRectangle)
{
    struct Case
    {
        const char* name;
        wxSize crop;
        double zoom;
        int turns; // clockwise
        wxPoint move;
    };
    const Case cases[] = {
        {"as shown", {176, 220}, 0.0, 0, {0, 0}},
        {"moved", {176, 220}, 0.0, 0, {-37, 21}},
        {"zoomed and moved", {240, 320}, 0.45, 0, {60, -80}},
        {"turned", {200, 120}, 0.0, 1, {-15, 9}},
        // The navigator lies inside the crop rectangle here; it must not reach the result.
        {"crop as large as the tool", CROP_TOOL_SIZE, 0.2, 0, {-40, -40}},
    };
    for (const Case& c : cases)
    {
        CropScaleModel model(CROP_TOOL_SIZE, c.crop);
        model.SetPicture(MakeCoordinatePicture(700, 640));
        model.Zoom(c.zoom, OVER_BUTTONS);
        for (int turn = 0; turn < c.turns; ++turn)
            model.Rotate90(true);
        model.MoveBitmap(c.move.x, c.move.y);

        const wxImage result = model.GetCroppedImage();
        ASSERT_EQ(result.GetSize(), c.crop) << c.name;
        // The region is the crop rectangle seen from the picture's own corner. In the case "moved"
        // the picture lies at (-85 - 37, -45 + 21) = (-122, -24) and the crop at (177, 165), so
        // the cut starts at (299, 189).
        const wxRect region(model.GetCropRect().GetPosition() - model.GetPicturePosition(), c.crop);
        EXPECT_TRUE(SamePixels(result, model.GetDisplayImage().GetSubImage(region))) << c.name;
        // At scale one the shown pixels are those of the picture, so the result can also be
        // compared with a source built apart from the model. When zoomed, the pixels depend on how
        // the model scales.
        if (c.zoom == 0.0)
        {
            wxImage source = MakeCoordinatePicture(700, 640);
            for (int turn = 0; turn < c.turns; ++turn)
                source = source.Rotate90(true);
            EXPECT_TRUE(SamePixels(result, source.GetSubImage(region))) << c.name;
        }
    }
}

TEST(CropScaleModel, StateReplaysTheSameCropOnTheFullPicture)
{
    // Unzoomed, the replay on the picture itself must cut exactly the pixels the tool shows.
    const wxImage picture = MakeCoordinatePicture(480, 360);
    for (const bool clockwise : {true, false})
    {
        CropScaleModel model(CROP_TOOL_SIZE, wxSize(150, 200));
        model.SetPicture(picture);
        model.Rotate90(clockwise);
        model.MoveBitmap(-33, 17);
        // The replay gets the picture unturned, so both the turn and the shift must come from the
        // state.
        const wxImage replayed = ReplayCrop(picture, model.GetState(), wxSize(150, 200), 1, 1);
        EXPECT_TRUE(SamePixels(replayed, model.GetCroppedImage())) << clockwise;
    }
}
