/*
 * Checks how the bytes of an animated GIF become full-canvas pictures and how time picks among
 * them. The tests build a GIF in memory and open it through Play; those that depend on timing pass
 * a FakeClock, so nothing has to wait. FrameAt steps a new grabber to one frame, whose pixels the
 * compositing tests then compare. Two counts matter in the damage and limit cases: the frames
 * found by walking the file's blocks, and the frames composed, which can be fewer.
 */
#include "preview/AnimGifFrameGrabber.h"
#include "preview/AutoFrameGrabber.h"
#include "preview/FrameGrabberUtils.h"
#include "support/DecoderTripwire.h"
#include "support/PreviewTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// A clock the test moves by hand.
struct FakeClock
{
    int64_t now = 1000;
    // The returned function reads this object through its address, so the clock must outlive the
    // grabber that holds the function and must not be moved meanwhile. Tests therefore declare the
    // clock before the Played.
    TimeSource Source()
    {
        return [this] { return now; };
    }
};

// The grabber is given a raw pointer to the file. Members are destroyed in reverse order, so
// declaring the file first keeps it alive until the grabber is gone.
struct Played
{
    std::unique_ptr<CImageFile> file;
    std::unique_ptr<AnimGifFrameGrabber> source;
};

Played Play(const std::string& bytes, TimeSource now = MonotonicMilliseconds)
{
    Played played;
    played.file = MakeImageFile("anim.gif", bytes);
    played.source = std::make_unique<AnimGifFrameGrabber>(played.file.get(), std::move(now));
    return played;
}

// The colour and alpha of a composed pixel: {red, green, blue, alpha}.
std::vector<int> Pixel(const wxImage& image, int x, int y)
{
    // An image without an alpha channel counts as opaque, so one expected colour fits both kinds
    // of image.
    return {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y),
            image.HasAlpha() ? image.GetAlpha(x, y) : 255};
}

const std::vector<int> RED{255, 0, 0, 255};
const std::vector<int> GREEN{0, 255, 0, 255};
const std::vector<int> BLUE{0, 0, 255, 255};
const std::vector<int> CLEAR{0, 0, 0, 0};

// Frame i of a source, by stepping its clock far enough each time.
wxImage FrameAt(const std::string& bytes, int frame)
{
    FakeClock clock;
    Played played = Play(bytes, clock.Source());
    for (int i = 0; i < frame; ++i)
    {
        // Ten seconds is longer than the delays these tests use, and one update moves one frame at
        // most, so each pass advances by exactly one. The 0 passed to UpdateTime does no harm
        // because the grabber goes by its clock.
        clock.now += 10000;
        played.source->UpdateTime(0);
    }
    // Catches a frame number past the end, where playing would have wrapped round to an earlier
    // frame.
    EXPECT_EQ(played.source->GetCurrentFrame(), frame);
    return played.source->GetImage();
}

// The three-frame GIF with the second frame's picture data made undecodable (its blocks stay whole).
std::string Garbled(std::string gif)
{
    // The header and screen descriptor take 13 bytes, the four-colour table 12 and the graphic
    // control extension 8, so the first image separator is at offset 33. Searching from 34 passes
    // over it and finds the second frame's.
    const size_t second = gif.find('\x2C', 13 + 12 + 8 + 1);
    // The 10-byte image descriptor, the code size byte and the sub-block's length byte come first,
    // so the picture data starts 12 bytes after the separator. The length byte stays intact, and a
    // walk over the blocks still finds the third frame.
    for (size_t i = second + 12; i < second + 20; ++i)
        gif[i] = '\x07'; // codes past the end of the table
    return gif;
}

// A 10 x 10 image at (5, 5): green with a transparent (white) left half.
GifImage HalfTransparentSquare(int disposal = 1)
{
    GifImage square;
    square.left = 5;
    square.top = 5;
    square.width = 10;
    square.height = 10;
    square.transparent = 3;
    square.disposal = disposal;
    // Indices go row by row. On the canvas the square covers 5 to 14 both ways: columns 5 to 9 are
    // transparent and columns 10 to 14 are green.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            square.indices.push_back(x < 5 ? 3 : 1);
    return square;
}
} // namespace

// Damaged files give a shortened picture or none, and never reach the toolkit's decoder: neither in the
// animated source, nor in the source a theme makes of the file (the still source for one frame), nor in
// the size the editors ask.
TEST(AnimGifFrameGrabber, CountsGraphicBlocksOfTheWalk)
{
    CGifTripwire tripwire;
    // Makes a frame whose claimed size or LZW code size can be wrong while its blocks stay well
    // formed, so a case fails for that one reason.
    const auto frame = [](int width, int height, int codeSize = 2)
    {
        GifImage image;
        image.width = width;
        image.height = height;
        image.codeSize = codeSize;
        image.indices = {1}; // the data of one pixel, whatever the size claims
        return image;
    };
    // The cuts below count from this layout: 25 bytes up to the first frame, 31 for each frame and
    // 1 for the trailer. Taking off 1 + 31 + 5 bytes, for example, removes the whole third frame
    // and the end of the second.
    const std::string three = GifBuilder(4, 4).Fill(0).Fill(1).Fill(2).Bytes();
    // A cut frame or an impossible code size ends the count, so sound frames after it are not
    // counted either. Undecodable data or a frame larger than the screen leaves the count alone
    // but stops the composing there: the garbled file has 3 frames and 1 composed.
    const struct
    {
        const char* what;
        std::string bytes;
        int frames;
        int composed;
    } cases[] = {
        {"three frames", three, 3, 3},
        {"no global colour table", GifBuilder(4, 4, false).Fill(0).Fill(1).Bytes(), 2, 2},
        {"still picture", GifBuilder(4, 4).Fill(0).Bytes(), 1, 1},
        {"extensions between frames",
         GifBuilder(4, 4).Application().Fill(0).Comment("made by a test").Fill(1).Bytes(), 2, 2},
        {"plain text block between images", GifBuilder(4, 4).Fill(0).PlainText().Fill(2).Bytes(), 3, 3},
        {"no trailer", GifBuilder(4, 4).Fill(0).Fill(1).Bytes(false), 2, 2},
        {"cut inside the third frame's data", three.substr(0, three.size() - 6), 2, 2},
        {"cut before the end of the second frame", three.substr(0, three.size() - 1 - 31 - 5), 1, 1},
        {"undecodable picture data", Garbled(three), 3, 1},
        {"header only", three.substr(0, 13 + 12), 0, 0},
        {"not a GIF", "PNG is not a GIF at all", 0, 0},
        {"empty", "", 0, 0},
        {"LZW code size 0 on the second frame",
         GifBuilder(4, 4).Fill(0).Image(frame(4, 4, 0)).Fill(2).Bytes(), 1, 1},
        {"LZW code size 12 on the second frame", GifBuilder(4, 4).Fill(0).Image(frame(4, 4, 12)).Bytes(), 1,
         1},
        {"LZW code size 255 on the first frame", GifBuilder(4, 4).Image(frame(4, 4, 255)).Fill(1).Bytes(), 0,
         0},
        {"a second frame larger than the screen", GifBuilder(4, 4).Fill(0).Image(frame(9, 3)).Fill(1).Bytes(),
         3, 1},
        {"a second frame of 65535 x 65535", GifBuilder(4, 4).Fill(0).Image(frame(65535, 65535)).Bytes(), 2,
         1},
        {"sub-blocks cut in the second frame", three.substr(0, 13 + 12 + 31 + 8 + 10 + 1 + 5), 1, 1},
    };
    for (const auto& c : cases)
    {
        Played played = Play(c.bytes);
        EXPECT_EQ(played.source->GetNbrOfFrames(), c.frames) << c.what;
        EXPECT_EQ(played.source->GetNbrOfComposedFrames(), c.composed) << c.what;
        EXPECT_EQ(played.source->GetImage().IsOk(), c.composed > 0) << c.what;
        // The same bytes go through the other two ways in, which must agree with the grabber on
        // whether there is a picture at all.
        const auto file = MakeImageFile("damaged.gif", c.bytes);
        AutoFrameGrabber themes(file.get(), nullptr);
        EXPECT_EQ(themes.GetImage().IsOk(), c.composed > 0) << c.what;
        EXPECT_EQ(FrameGrabberUtils::GetImageSize(*file).x > 0, c.composed > 0) << c.what;
    }
}

TEST(AnimGifFrameGrabber, FramesAreComposedFromOneDecoding)
{
    const std::string gif = GifBuilder(4, 3).Fill(0).Fill(1).Fill(2).Bytes();
    const std::vector<int> expected[] = {RED, GREEN, BLUE};
    for (int frame = 0; frame < 3; ++frame)
    {
        // Each pass plays the file from its start with a new grabber. The pixel checked is the
        // last one of the 4 x 3 canvas, so a frame filled only in part would show.
        const wxImage image = FrameAt(gif, frame);
        ASSERT_TRUE(image.IsOk());
        EXPECT_EQ(image.GetSize(), wxSize(4, 3));
        EXPECT_FALSE(image.HasAlpha()) << "opaque frames need no alpha channel";
        EXPECT_EQ(Pixel(image, 3, 2), expected[frame]) << frame;
    }
}

TEST(AnimGifFrameGrabber, PlainTextBlockHoldsTheCanvasAndKeepsLaterFramesInStep)
{
    // The text block takes a place of its own as frame 1 and repeats the red canvas. If it were
    // not counted, blue would already come up as frame 1.
    const std::string gif = GifBuilder(4, 4).Fill(0).PlainText(30).Fill(2).Bytes();
    EXPECT_EQ(Pixel(FrameAt(gif, 1), 0, 0), RED);
    EXPECT_EQ(Pixel(FrameAt(gif, 2), 0, 0), BLUE);
}

TEST(AnimGifFrameGrabber, StepsByEachFrameDelayOnTheClock)
{
    FakeClock clock;
    // Delays 0, 5 and 20 hundredths: shown for 100, 50 and 200 ms.
    Played played = Play(GifBuilder(2, 2).Fill(0, 0).Fill(1, 5).Fill(2, 20).Bytes(), clock.Source());
    // Each advance adds to the time since the last change. 50 + 49 = 99 ms still shows frame 0,
    // and 1 ms more reaches its 100 ms. Frame 2 ends at 199 + 1 = 200 ms and playing wraps to
    // frame 0, which again lasts 100 ms.
    const struct
    {
        int advance;
        int frame;
    } steps[] = {{50, 0}, {49, 0}, {1, 1}, {49, 1}, {1, 2}, {199, 2}, {1, 0}, {100, 1}};
    for (const auto& step : steps)
    {
        clock.now += step.advance;
        played.source->UpdateTime(step.advance);
        EXPECT_EQ(played.source->GetCurrentFrame(), step.frame) << "after " << step.advance << " ms";
    }
}

TEST(AnimGifFrameGrabber, ALateTickMovesOneFrameOnly)
{
    FakeClock clock;
    Played played = Play(GifBuilder(2, 2).Fill(0, 1).Fill(1, 1).Fill(2, 1).Bytes(), clock.Source());
    // Five seconds would cover many 10 ms delays, yet the missed frames are not caught up. The
    // next delay counts from the moment of the change, so a second update at the same time changes
    // nothing.
    clock.now += 5000;
    played.source->UpdateTime(5000);
    EXPECT_EQ(played.source->GetCurrentFrame(), 1);
    played.source->UpdateTime(0);
    EXPECT_EQ(played.source->GetCurrentFrame(), 1) << "the change restarted the delay";
}

TEST(AnimGifFrameGrabber, SmallFrameTakesTheRestFromTheFrameBefore)
{
    // Frame 0 fills the 40 x 40 canvas red; frame 1 is a 10 x 10 square at (5, 5).
    const struct
    {
        int disposal;
        std::vector<int> outside;     // (0, 0), outside the square
        std::vector<int> transparent; // (6, 6), a transparent pixel of the square
    } cases[] = {
        {0, RED, RED},
        {1, RED, RED},
        {2, CLEAR, CLEAR},            // frame 0's rectangle is cleared before frame 1
        {3, CLEAR, CLEAR},            // back to the canvas before frame 0: empty
        {4, RED, {255, 255, 255, 0}}, // undefined disposals leave holes in the new frame
        {7, RED, {255, 255, 255, 0}},
    };
    for (const auto& c : cases)
    {
        // The disposal under test belongs to frame 0, since it decides what canvas frame 1 is
        // drawn on. The square keeps its default disposal.
        const std::string gif =
            GifBuilder(40, 40).Fill(0, 0, c.disposal).Image(HalfTransparentSquare()).Bytes();
        const wxImage frame = FrameAt(gif, 1);
        ASSERT_TRUE(frame.IsOk()) << c.disposal;
        EXPECT_EQ(Pixel(frame, 0, 0), c.outside) << "disposal " << c.disposal;
        EXPECT_EQ(Pixel(frame, 39, 39), c.outside) << "disposal " << c.disposal;
        EXPECT_EQ(Pixel(frame, 6, 6), c.transparent) << "disposal " << c.disposal;
        // (14, 14) is the square's last pixel and (15, 15) the first one beyond it, so a rectangle
        // that is off by one fails here.
        EXPECT_EQ(Pixel(frame, 14, 14), GREEN) << "disposal " << c.disposal;
        EXPECT_EQ(Pixel(frame, 15, 15), c.outside) << "disposal " << c.disposal;
    }
}

TEST(AnimGifFrameGrabber, RestoreToPreviousStepsBackOverFrames)
{
    GifImage dot; // one blue pixel at (1, 1)
    dot.left = 1;
    dot.top = 1;
    dot.indices = {2};
    // Frame 1 asks for the canvas as it was before it, which is frame 0 kept by disposal 1. In the
    // second file frame 0 asks for the same, so stepping back goes on to the empty canvas.
    const std::string onFrame1 = GifBuilder(3, 3).Fill(0, 0, 1).Fill(1, 0, 3).Image(dot).Bytes();
    const wxImage composed = FrameAt(onFrame1, 2);
    EXPECT_EQ(Pixel(composed, 0, 0), RED) << "frame 2 lies on frame 0";
    EXPECT_EQ(Pixel(composed, 1, 1), BLUE);

    const std::string onBoth = GifBuilder(3, 3).Fill(0, 0, 3).Fill(1, 0, 3).Image(dot).Bytes();
    const wxImage empty = FrameAt(onBoth, 2);
    EXPECT_EQ(Pixel(empty, 0, 0), CLEAR) << "frame 2 lies on the empty canvas";
    EXPECT_EQ(Pixel(empty, 1, 1), BLUE);
}

TEST(AnimGifFrameGrabber, DisposalToBackgroundClearsOnlyTheFrameRectangle)
{
    GifImage square = HalfTransparentSquare(2);
    GifImage dot;
    dot.left = 30;
    dot.top = 30;
    dot.indices = {2};
    const std::string gif = GifBuilder(40, 40).Fill(0, 0, 1).Image(square).Image(dot).Bytes();
    const wxImage frame = FrameAt(gif, 2);
    // This pixel was green in frame 1 and red in frame 0. Clearing makes it transparent and does
    // not bring the red back.
    EXPECT_EQ(Pixel(frame, 10, 10), CLEAR) << "the square's rectangle is cleared";
    EXPECT_EQ(Pixel(frame, 0, 0), RED) << "the rest of the canvas stays";
    EXPECT_EQ(Pixel(frame, 30, 30), BLUE);
}

TEST(AnimGifFrameGrabber, CanvasAndTotalOfFramesAreCapped)
{
    GifImage dot;
    // The limit is on the canvas, not on the frame drawn: each of these files holds a single small
    // dot. 4096 x 4096 is 16,777,216 pixels, and one more column is already too much. The blocks
    // are counted either way.
    const struct
    {
        int width;
        int height;
        int composed;
    } cases[] = {
        {4096, 4096, 1}, // the largest picture
        {4097, 4096, 0},
        {8192, 4096, 0}, // within the budget of all frames, but twice the largest picture
        {8000, 8000, 0},
    };
    for (const auto& c : cases)
    {
        Played played = Play(GifBuilder(c.width, c.height).Image(dot).Bytes());
        EXPECT_EQ(played.source->GetNbrOfFrames(), 1) << c.width << " x " << c.height;
        EXPECT_EQ(played.source->GetNbrOfComposedFrames(), c.composed) << c.width << " x " << c.height;
        EXPECT_EQ(played.source->GetImage().IsOk(), c.composed > 0) << c.width << " x " << c.height;
        played.source->UpdateTime(50); // nothing to step through when nothing was composed
    }

    // 2000 x 2000 pixels: 8 frames fit in the budget, the rest are not composed.
    std::string many;
    {
        GifBuilder builder(2000, 2000);
        // Every composed frame costs the whole canvas, 4,000,000 pixels, however small its dot.
        // Eight take 32,000,000, and a ninth would bring the total to 36,000,000, over the budget.
        for (int i = 0; i < 12; ++i)
            builder.Image(dot);
        many = builder.Bytes();
    }
    Played capped = Play(many);
    EXPECT_EQ(capped.source->GetNbrOfFrames(), 12);
    EXPECT_EQ(capped.source->GetNbrOfComposedFrames(), 8);
}

TEST(AnimGifFrameGrabber, CheckerboardIsCachedPerFrameAtTheSizeForcedThen)
{
    FakeClock clock;
    Played played = Play(GifBuilder(40, 30).Fill(0).Fill(1).Bytes(), clock.Source());
    AnimGifFrameGrabber& source = *played.source;
    // This first call builds and caches frame 0's picture at the canvas size. Forcing a size
    // afterwards does not drop it, so the order of these calls matters; frame 1 is first asked for
    // after the forcing and takes 20 x 20.
    EXPECT_EQ(source.GetImageWithTranspGrid().GetSize(), wxSize(40, 30));
    source.ForceImageSize({20, 20});
    EXPECT_EQ(source.GetImageWithTranspGrid().GetSize(), wxSize(40, 30)) << "frame 0 was cached before";
    clock.now += 1000;
    source.UpdateTime(0);
    EXPECT_EQ(source.GetImageWithTranspGrid().GetSize(), wxSize(20, 20));
    EXPECT_EQ(Rgb(source.GetImageWithTranspGrid(), 0, 0), (std::vector<int>{0, 255, 0}));
}

TEST(AnimGifFrameGrabber, NaturalSizeDiffersUntilTheCanvasSizeIsForced)
{
    Played played = Play(GifBuilder(40, 30).Fill(0).Fill(1).Bytes());
    // With no size forced yet the answer is true. After that both dimensions must match the
    // canvas, so 40 x 31 differs by its one extra row.
    EXPECT_TRUE(played.source->NaturalSizeDiffer());
    played.source->ForceImageSize({40, 30});
    EXPECT_FALSE(played.source->NaturalSizeDiffer());
    played.source->ForceImageSize({40, 31});
    EXPECT_TRUE(played.source->NaturalSizeDiffer());
    // Forcing a size leaves the frame size at that of the canvas.
    EXPECT_EQ(played.source->GetFrameSize(), (VL::Size{40, 30}));
}
