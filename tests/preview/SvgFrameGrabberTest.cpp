/*
 * Plays SVG documents through the frame grabber and checks the pixels, sizes and failure messages
 * that come back. A fixture registers the SVG player around each test, and its helper turns a name
 * and bytes into a source whose frame has arrived. Frames come some time after a size is forced,
 * so the order is to force a size, wait for the picture, then read the image. Tests of refused
 * documents mostly go through a manager instead, which hands out a failure message once and then
 * forgets it. The small builders at the top make nested pictures, many-scan JPEGs and the expected
 * checkerboard.
 */
#include "preview/svg/SvgFrameGrabber.h"
#include "SvgTestSupport.h"
#include "preview/AutoFrameGrabber.h"
#include "foundation/PictureDecoding.h"
#include "preview/FrameGrabberManager.h"
#include "support/JpegBuilder.h"
#include "support/PngBuilder.h"
#include "support/PreviewTestSupport.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace
{
// The rectangle covers the whole drawing area, so any frame pixel that is not opaque blue belongs
// to the margin.
const std::string BLUE_SQUARE = SvgDocument("<rect width=\"10\" height=\"10\" fill=\"#0000ff\"/>");

// Every SVG file plays through the real SVG source.
class SvgSourceTest : public ::testing::Test
{
protected:
    // The registration is made through static calls and outlives a single test, so it is set
    // before each one and replaced by null afterwards. Without the reset, later tests in the same
    // process would still get the real player.
    void SetUp() override { RegisterSvgFrameSource(); }
    void TearDown() override { AutoFrameGrabber::RegisterPlayer(CImageFile::IMAGE_SVG, nullptr); }

    // The file's source forced to the size, its frame come; the file stays alive with the test.
    std::unique_ptr<FrameGrabber> Source(const std::string& name, const std::string& bytes, VL::Size size)
    {
        // The file is stored before the grabber is made, because the grabber gets only a raw
        // pointer. The vector may move its elements as it grows, but the files they point at stay
        // where they are.
        m_files.push_back(MakeImageFile(name, bytes));
        auto source = std::make_unique<AutoFrameGrabber>(m_files.back().get(), nullptr);
        source->ForceImageSize(size);
        // Without this wait a caller could ask for the image before the frame for the forced size
        // is there.
        source->WaitForPicture();
        return source;
    }

    // Owns the files that sources point at. The fixture is destroyed after the test body, so
    // sources held in local variables are gone before their files.
    std::vector<std::unique_ptr<CImageFile>> m_files;
};

// One row of the fit test. The content rectangle is left, top, width and height in frame pixels:
// {50, 0, 100, 100} covers columns 50 to 149.
struct FitCase
{
    const char* what;
    std::string document;
    VL::Size forced;
    wxRect content; // where the document is drawn; the rest is margin
};

// An SVG picture shown in an SVG picture, depth times, a red square at the bottom.
std::string NestedPictures(int depth)
{
    // Depth 0 returns this bare red square. Each pass makes the document so far a picture inside a
    // new one, so depth 4 gives an outer document with four SVG pictures inside one another.
    std::string document = SvgDocument("<rect width=\"10\" height=\"10\" fill=\"#ff0000\"/>");
    for (int level = 0; level < depth; ++level)
        document = Showing(DataHref("image/svg+xml", document));
    return document;
}

// A blue progressive JPEG of side x side in that many scans, its last one repeated.
std::string JpegOfScans(int side, int scans)
{
    // A progressive JPEG already spreads its data over several scans, so the encoder's own ones
    // have to be counted first.
    const std::string jpeg = JpegOf(SolidImage(side, side, 0, 0, 255), EJpegKind::Progressive);
    int held = 0;
    // Each scan starts with the marker bytes FF DA. Inside compressed data an FF byte is followed
    // by 00 or a restart marker, so pixel data adds no false hits. The search goes on two bytes
    // later, just past the marker found.
    for (size_t at = jpeg.find("\xFF\xDA"); at != std::string::npos; at = jpeg.find("\xFF\xDA", at + 2))
        ++held;
    // Only the missing scans are added: with 10 held and 100 wanted, the last one is repeated 90
    // times. The wanted number must not be below what the encoder wrote, or the count turns
    // negative.
    return WithLastScanRepeated(jpeg, scans - held);
}

// Expected grey of the checkerboard in squares of 10 pixels, counted from the frame's top left
// corner and not from the content's. (0, 0) gives 200, (10, 0) gives 255 and (10, 10) gives 200
// again.
int GridLevel(int x, int y)
{
    return (x / 10 + y / 10) % 2 == 0 ? 200 : 255;
}
} // namespace

TEST_F(SvgSourceTest, ContentKeepsItsAspectRatioCentredBetweenMargins)
{
    // The smaller of the two scales wins and the spare room is halved. For 40 x 20 in 100 x 100
    // the scales are 2.5 and 5, so 2.5 gives 100 x 50 with 25 rows above and below. In 201 x 100
    // there are 101 spare columns: 50 go left and 51 right.
    const FitCase cases[] = {
        {"square in 200 x 100", BLUE_SQUARE, {200, 100}, {50, 0, 100, 100}},
        {"square in 201 x 100: the odd column goes right", BLUE_SQUARE, {201, 100}, {50, 0, 100, 100}},
        {"2:1 by width and height in 100 x 100",
         SvgDocument("<rect width=\"40\" height=\"20\" fill=\"#0000ff\"/>", "width=\"40\" height=\"20\""),
         {100, 100},
         {0, 25, 100, 50}},
        {"no size of its own: fills the area",
         SvgDocument("<rect width=\"100%\" height=\"100%\" fill=\"#0000ff\"/>", ""),
         {30, 70},
         {0, 0, 30, 70}},
    };
    for (const FitCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        const auto source = Source("fit.svg", c.document, c.forced);
        const wxImage frame = source->GetImage();
        const wxImage grid = source->GetImageWithTranspGrid();
        // These checks end the test on failure, because the pixel loops below read both images up
        // to the forced size and need an alpha channel.
        ASSERT_EQ(frame.GetSize(), wxSize(c.forced.width, c.forced.height));
        ASSERT_EQ(grid.GetSize(), frame.GetSize());
        ASSERT_TRUE(frame.HasAlpha());
        // Mismatches are summed and compared once, so a broken layout gives one failure with a
        // count instead of thousands of messages. A pixel can count twice, once for each image.
        int wrong = 0;
        for (int y = 0; y < c.forced.height; ++y)
        {
            for (int x = 0; x < c.forced.width; ++x)
            {
                if (c.content.Contains(x, y))
                {
                    wrong += Rgb(frame, x, y) != std::vector<int>{0, 0, 255} || AlphaAt(frame, x, y) != 255;
                    wrong += Rgb(grid, x, y) != std::vector<int>{0, 0, 255} || AlphaAt(grid, x, y) != 255;
                }
                else
                {
                    // In the margin the plain frame is judged by its alpha alone, as the colour of
                    // an invisible pixel has no meaning. The grid image must be opaque there and
                    // show the checkerboard.
                    const int level = GridLevel(x, y);
                    wrong += AlphaAt(frame, x, y) != 0;
                    wrong += Rgb(grid, x, y) != std::vector<int>{level, level, level} ||
                             AlphaAt(grid, x, y) != 255;
                }
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(SvgSourceTest, TransparencyOfTheDrawingBecomesAlpha)
{
    // Ten drawing units become 100 pixels, so a sample point divided by ten gives its place in the
    // drawing: (20, 50) lies in the red half, (70, 20) in the half-transparent green and (70, 70)
    // in the empty corner.
    const auto source = Source("alpha.svg",
                               SvgDocument("<rect width=\"5\" height=\"10\" fill=\"#ff0000\"/>"
                                           "<rect x=\"5\" width=\"5\" height=\"5\" fill=\"#00ff00\" "
                                           "fill-opacity=\"0.5\"/>"),
                               {100, 100});
    const wxImage frame = source->GetImage();
    EXPECT_EQ(Rgb(frame, 20, 50), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(AlphaAt(frame, 20, 50), 255);
    // Premultiplied colour would read about 0, 128, 0 here; wxImage keeps colour and alpha in
    // separate buffers, so full green is expected.
    EXPECT_EQ(Rgb(frame, 70, 20), (std::vector<int>{0, 255, 0})) << "colour kept apart from its alpha";
    // Half of 255 is 127.5, so the tolerance accepts rounding either way.
    EXPECT_NEAR(AlphaAt(frame, 70, 20), 128, 1);
    EXPECT_EQ(AlphaAt(frame, 70, 70), 0) << "nothing drawn";

    const wxImage grid = source->GetImageWithTranspGrid();
    EXPECT_NEAR(AlphaAt(grid, 70, 20), 128, 1) << "the content keeps its alpha over the checkerboard";
    // The drawing fills this square frame and leaves no margin. The checkerboard belongs to the
    // margins only, so an undrawn point inside the content stays transparent even in the grid
    // image.
    EXPECT_EQ(AlphaAt(grid, 70, 70), 0);
}

TEST_F(SvgSourceTest, CompressedDocumentShowsLikeThePlainOne)
{
    const wxImage plain = Source("plain.svg", BLUE_SQUARE, {60, 40})->GetImage();
    // The svgz ending matters: the same packed bytes under a plain svg name are expected to fail
    // in BadDocumentIsToldOnceAndShowsNothing.
    const wxImage compressed = Source("packed.svgz", Gzip(BLUE_SQUARE), {60, 40})->GetImage();
    ASSERT_TRUE(compressed.IsOk());
    ASSERT_EQ(compressed.GetSize(), plain.GetSize());
    // The equal sizes asserted above make these lengths valid for both images: three colour bytes
    // for each pixel, and one alpha byte in a buffer of its own.
    EXPECT_EQ(0, memcmp(compressed.GetData(), plain.GetData(), 60 * 40 * 3));
    EXPECT_EQ(0, memcmp(compressed.GetAlpha(), plain.GetAlpha(), 60 * 40));
}

TEST_F(SvgSourceTest, EmbeddedDataPictureIsDrawn)
{
    const std::string document = SvgDocument("<image width=\"10\" height=\"10\" preserveAspectRatio=\"none\" "
                                             "xlink:href=\"" +
                                             PngDataHref(SolidImage(4, 4, 255, 0, 0)) + "\"/>");
    const wxImage frame = Source("embedded.svg", document, {40, 40})->GetImage();
    EXPECT_EQ(Rgb(frame, 20, 20), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(AlphaAt(frame, 20, 20), 255);
}

TEST_F(SvgSourceTest, ReferencesOutsideTheDocumentAreNeverRead)
{
    // Everything the references name exists on disk and would draw red.
    TempDir dir;
    WriteFileBytes(dir / "red.png", PngBytes(SolidImage(4, 4, 255, 0, 0)));
    // If this sheet were applied, its rule would override the blue fill attribute of the rectangle
    // in the style sheet case, so red would betray the read.
    WriteFileBytes(dir / "red.css", "rect { fill: #ff0000 !important; }");
    WriteFileBytes(dir / "other.svg",
                   SvgDocument("<rect id=\"r\" width=\"10\" height=\"10\" fill=\"#ff0000\"/>"));
    // A bare element rather than a full document, since the entity reference is replaced by this
    // text inside the svg element.
    WriteFileBytes(dir / "part.xml", "<rect width=\"10\" height=\"10\" fill=\"#ff0000\"/>");
    const std::string url = "file://" + dir.Path();
    const struct
    {
        const char* what;
        std::string document;
        bool loads; // false: the document is refused, which reads nothing either
    } cases[] = {
        {"picture by file address",
         SvgDocument("<image width=\"10\" height=\"10\" xlink:href=\"" + url + "/red.png\"/>"), true},
        {"picture by path",
         SvgDocument("<image width=\"10\" height=\"10\" xlink:href=\"" + dir.Path() + "/red.png\"/>"), true},
        {"element of another document", SvgDocument("<use xlink:href=\"" + url + "/other.svg#r\"/>"), true},
        {"imported style sheet",
         SvgDocument("<style>@import url(\"" + url +
                     "/red.css\");</style><rect width=\"10\" height=\"10\" fill=\"#0000ff\"/>"),
         true},
        {"external entity",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE svg [<!ENTITY part SYSTEM \"" + url +
             "/part.xml\">]>\n<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\">&part;</svg>\n",
         false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<FrameGrabber> source = Source("outside.svg", c.document, {20, 20});
        // An empty failure means the document was loaded. A refused one has no frame to examine,
        // so its case ends here once the refusal is known to be expected.
        if (!source->TakeDrawingFailure().empty())
        {
            EXPECT_FALSE(c.loads) << "refused";
            continue;
        }
        EXPECT_TRUE(c.loads) << "loaded";
        const wxImage frame = source->GetImage();
        ASSERT_TRUE(frame.IsOk());
        // Counts visible pure red pixels, the colour that each of the outside files would bring
        // in. A frame that is blue or empty passes.
        int red = 0;
        for (int y = 0; y < 20; ++y)
        {
            for (int x = 0; x < 20; ++x)
                red += AlphaAt(frame, x, y) > 0 && Rgb(frame, x, y) == std::vector<int>{255, 0, 0};
        }
        EXPECT_EQ(red, 0);
    }
}

TEST_F(SvgSourceTest, BadDocumentIsToldOnceAndShowsNothing)
{
    // Well-formed past the player's limit: comments of a size the parser takes one by one.
    std::string padding;
    // Nine comments of 4 MiB make 36 MiB, past the 32 MB named in the message below, while the
    // repeated letter packs into a small file.
    for (int i = 0; i < 9; ++i)
        padding += "<!--" + std::string(4 * 1024 * 1024, 'c') + "-->";
    const std::string oversized = SvgDocument("<rect width=\"10\" height=\"10\"/>" + padding);
    std::string cut = Gzip(BLUE_SQUARE);
    // Half of the stream keeps the gzip header but ends in the middle of the data, so the failure
    // comes while inflating.
    cut.resize(cut.size() / 2);
    const struct
    {
        const char* name;
        std::string bytes;
        // Rows that give only a name and bytes take this general message; the oversized document
        // has a message of its own.
        const char* message = "Error loading SVG animation";
    } cases[] = {
        {"text.svg", "this is no SVG"},
        {"empty.svg", ""},
        {"not-svg.svg", "<?xml version=\"1.0\"?><html/>"},
        {"packed-but-plain.svg", Gzip(BLUE_SQUARE)},
        {"cut.svgz", cut},
        // Inflated as it is read: what is past the cap is never inflated.
        {"inflates-past-the-limit.svgz", Gzip(oversized),
         "Error loading SVG animation: 'inflates-past-the-limit.svgz' is 32 MB or more of SVG, more than Vellumo "
         "reads"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto file = MakeImageFile(c.name, c.bytes);
        // The file counts as SVG whatever its bytes hold, so the failures below come from the
        // player and not from a file of unknown type.
        ASSERT_EQ(file->GetImageType(), CImageFile::IMAGE_SVG);
        // A fresh manager for each case, so no failure kept from an earlier one can be taken by
        // mistake.
        FrameGrabberManager manager;
        const auto source = manager.GetFrameGrabberAndForceFrameSize(file.get(), {20, 20}, false);
        source->WaitForPicture();
        EXPECT_EQ(manager.TakeFailure(file.get()).ToStdString(), c.message);
        // Taking the failure clears it, so a second caller gets an empty text and the user is not
        // told twice.
        EXPECT_EQ(manager.TakeFailure(file.get()).ToStdString(), "") << "once";
        // A failed document must stop being pending, or whoever waits for its picture would go on
        // waiting. Its image stays invalid and its size zero.
        EXPECT_FALSE(source->IsPicturePending());
        EXPECT_FALSE(source->GetImage().IsOk());
        EXPECT_EQ(source->GetFrameSize(), VL::Size{});
    }
}

TEST_F(SvgSourceTest, EveryFrameFollowsTheLatestForcedSize)
{
    const auto source = Source("resized.svg", BLUE_SQUARE, {50, 50});
    EXPECT_EQ(source->GetImage().GetSize(), wxSize(50, 50));
    // A still document has no clock that would make a new frame due.
    source->UpdateTime(50);
    source->ForceImageSize({80, 40});
    // The size answers at once with the latest forced value, while the image for it is still on
    // its way.
    EXPECT_EQ(source->GetFrameSize(), (VL::Size{80, 40})) << "before its frame comes";
    source->WaitForPicture();
    const wxImage frame = source->GetImage();
    ASSERT_EQ(frame.GetSize(), wxSize(80, 40));
    // In 80 x 40 the square is 40 pixels wide with 20 columns of margin on each side, so column 10
    // is margin and column 40 is content. A frame left over from 50 x 50 would fail the size check
    // before this.
    EXPECT_EQ(AlphaAt(frame, 10, 20), 0);
    EXPECT_EQ(AlphaAt(frame, 40, 20), 255);
    EXPECT_EQ(source->GetFrameSize(), (VL::Size{80, 40}));
    EXPECT_EQ(source->GetImageWithTranspGrid().GetSize(), wxSize(80, 40));
}

TEST_F(SvgSourceTest, NoFrameWithoutAUsableForcedSize)
{
    // Built by hand because the fixture's helper forces a size straight away, and the state before
    // that is what is tested first.
    m_files.push_back(MakeImageFile("unsized.svg", BLUE_SQUARE));
    AutoFrameGrabber source(m_files.back().get(), nullptr);
    EXPECT_FALSE(source.GetImage().IsOk()) << "no size forced yet";
    EXPECT_EQ(source.GetFrameSize(), VL::Size{});
    EXPECT_FALSE(source.GetImageWithTranspGrid().IsOk());
    EXPECT_FALSE(source.NaturalSizeDiffer());

    // The three ways a size can be unusable: a zero side, a negative side and a side one pixel
    // past the maximum.
    for (const VL::Size size :
         {VL::Size{0, 10}, VL::Size{10, -1}, VL::Size{SvgFrameGrabber::MAX_FRAME_SIDE + 1, 10}})
    {
        source.ForceImageSize(size);
        EXPECT_FALSE(source.GetImage().IsOk()) << size.width << " x " << size.height;
    }
    // Refused sizes must not spoil the source: the next usable one still brings a frame.
    source.ForceImageSize({10, 10});
    source.WaitForPicture();
    EXPECT_TRUE(source.GetImage().IsOk());
}

TEST_F(SvgSourceTest, StillDocumentKeepsTimeZero)
{
    m_files.push_back(MakeImageFile("still.svg", BLUE_SQUARE));
    // The SVG grabber is used directly, since the animation time is asked of it and not of the
    // wrapper.
    SvgFrameGrabber source(m_files.back().get());
    for (int tick = 0; tick < 3; ++tick)
        source.UpdateTime(50);
    // Three ticks of 50 would have added up to 150 if a still document had a running clock.
    EXPECT_EQ(source.GetAnimationTime(), 0u);
    EXPECT_EQ(source.GetImageFile(), m_files.back().get());
}

TEST_F(SvgSourceTest, EmbeddedPicturesPastTheirLimitsAreRefusedNamingTheFileAndTheCause)
{
    InitImageHandlers(); // the program's, which bound what a picture may hold besides its pixels
    // Each picture must fit the drawing program's memory: one whose header declares more is not decoded.
    const auto Large = [](const std::string& size)
    {
        // The text names the plain file; the loop below swaps in the packed name where needed.
        return "Error loading SVG animation: 'big.svg' embeds a picture of " + size +
               " pixels, more than Vellumo can take (9 million pixels at most)";
    };
    // The image inside the GIF stays tiny. Only the screen size given to the builder is large, so
    // the refusal must come from the declared screen.
    GifImage dot;
    // The limit is 9 million pixels, for one picture and for different pictures together. 4096 x
    // 4096 is about 16.8 million and fails alone, while 3000 x 3000 is exactly 9 million and fails
    // only with the 4 million of 2000 x 2000 beside it. The 40 texts of 7,900,000 bytes add up to
    // the 316 MB in their label.
    const struct
    {
        const char* what;
        std::string document;
        wxString message;
    } cases[] = {
        {"PNG that declares 20000 x 20000", Showing(DataHref("image/png", PngDeclaring(20000, 20000))),
         Large("20000 x 20000")},
        {"PNG that declares 65535 x 65535", Showing(DataHref("image/png", PngDeclaring(65535, 65535))),
         Large("65535 x 65535")},
        {"JPEG whose frame header says 20000 x 20000",
         Showing(DataHref("image/jpeg", WithFrameSize(JpegOf(SolidImage(8, 8, 0, 0, 255)), {20000, 20000}))),
         Large("20000 x 20000")},
        {"GIF of one pixel on a screen of 20000 x 20000",
         Showing(DataHref("image/gif", GifBuilder(20000, 20000).Image(dot).Bytes())), Large("20000 x 20000")},
        {"SVG picture of 20000 x 20000",
         Showing(DataHref("image/svg+xml", SvgDocument("<rect width=\"1\" height=\"1\"/>",
                                                       "width=\"20000\" height=\"20000\""))),
         Large("20000 x 20000")},
        {"SVG picture of 200 inches square",
         Showing(DataHref("image/svg+xml", SvgDocument("", "width=\"200in\" height=\"200in\""))),
         Large("18000 x 18000")}, // librsvg reckons 90 pixels an inch
        {"PNG with a header and no pixels", Showing(DataHref("image/png", PngDeclaring(10, 10))),
         "Error loading SVG animation: 'big.svg' embeds a picture that Vellumo cannot read as PNG, JPEG or GIF"},
        {"PNG whose texts take 316 MB once inflated", Showing(DataHref("image/png", WithTexts(OneBitPng(8, 8), "zTXt", 40,
                                                                                          7900000))),
         "Error loading SVG animation: 'big.svg' embeds a picture that Vellumo cannot read as PNG, JPEG or GIF"},
        {"SVG picture of neither size nor view box whose square reaches 30000 x 30000",
         Showing(DataHref("image/svg+xml", std::string("<svg xmlns=\"http://www.w3.org/2000/svg\"><rect width=\"30000\" "
                                                       "height=\"30000\"/></svg>"))),
         Large("30000 x 30000")},
        {"progressive JPEG of 4096 x 4096 in 100 scans, each decoded over the whole picture",
         Showing(DataHref("image/jpeg", JpegOfScans(4096, 100))), Large("4096 x 4096")},
        {"PNG of 4096 x 4096", Showing(DataHref("image/png", OneBitPng(4096, 4096))), Large("4096 x 4096")},
        {"pictures of 9 and 4 million pixels",
         SvgDocument("<image width=\"5\" height=\"5\" xlink:href=\"" + DataHref("image/png", OneBitPng(3000, 3000)) +
                     "\"/><image width=\"5\" height=\"5\" xlink:href=\"" +
                     DataHref("image/png", OneBitPng(2000, 2000)) + "\"/>"),
         "Error loading SVG animation: 'big.svg' embeds pictures of 13 million pixels together, more than Vellumo "
         "can take (9 million pixels at most)"},
        {"SVG pictures five deep", NestedPictures(5),
         "Error loading SVG animation: 'big.svg' holds SVG pictures inside SVG pictures more than 4 deep"},
        {"a pattern", SvgDocument("<pattern id=\"p\" width=\"2\" height=\"2\"/>"),
         "Error loading SVG animation: 'big.svg' uses the element <pattern>, which Vellumo's SVG player does not draw"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each document is tried plain and packed, as the limits and their messages must hold on
        // both reading paths.
        for (const char* name : {"big.svg", "big.svgz"})
        {
            const bool packed = std::string(name) == "big.svgz";
            const auto file = MakeImageFile(name, packed ? Gzip(c.document) : c.document);
            FrameGrabberManager manager;
            manager.GetFrameGrabberAndForceFrameSize(file.get(), {20, 20}, false)->WaitForPicture();
            wxString expected = c.message;
            // The quotes are part of the search text, so exactly the quoted file name is replaced.
            if (packed)
                expected.Replace("'big.svg'", "'big.svgz'");
            EXPECT_EQ(manager.TakeFailure(file.get()).ToStdString(), expected.ToStdString())
                << name << ": kept for whoever reports it";
            EXPECT_EQ(manager.TakeFailure(file.get()).ToStdString(), "") << "once";
        }
    }
}

TEST_F(SvgSourceTest, EmbeddedPicturesWithinTheLimitsAreDrawn)
{
    // 3000 x 3000 is exactly 9 million pixels, the most that is accepted. Were the repeated
    // picture counted for each use, the sum would be 18 million and the document refused.
    const std::string nine = DataHref("image/png", OneBitPng(3000, 3000));
    const std::string twice =
        SvgDocument("<image width=\"5\" height=\"5\" xlink:href=\"" + nine + "\"/><image x=\"5\" width=\"5\" "
                    "height=\"5\" xlink:href=\"" + nine + "\"/>");
    EXPECT_TRUE(Source("twice.svg", twice, {10, 10})->GetImage().IsOk()) << "one picture shown twice counts once";

    // The embedded SVG has neither size nor view box, so its extent comes from its 10 x 10
    // rectangle. The same rule makes the 30000 x 30000 rectangle in the test above too large.
    const wxImage unsized = Source("unsized.svg",
                                   Showing(DataHref("image/svg+xml", std::string("<svg xmlns=\"http://www.w3.org/2000/svg\">"
                                                                                 "<rect width=\"10\" height=\"10\" "
                                                                                 "fill=\"#ff0000\"/></svg>"))),
                                   {10, 10})
                                ->GetImage();
    ASSERT_TRUE(unsized.IsOk());
    EXPECT_EQ(Rgb(unsized, 5, 5), (std::vector<int>{255, 0, 0})) << "an SVG picture without a size, at its drawing's";
    // The same 100 scans as in the refused 4096 x 4096 case, but over 64 x 64 pixels, which shows
    // that many scans alone are no reason to refuse.
    const wxImage scans = Source("scans.svg", Showing(DataHref("image/jpeg", JpegOfScans(64, 100))), {10, 10})
                              ->GetImage();
    ASSERT_TRUE(scans.IsOk()) << "a small JPEG of many scans";
    // JPEG is lossy, so the blue is held to a threshold instead of exactly 255.
    EXPECT_GT(Rgb(scans, 5, 5)[2], 240);

    // Four is the deepest nesting accepted; five is refused in the test above.
    const wxImage frame = Source("nested.svg", NestedPictures(4), {20, 20})->GetImage();
    ASSERT_TRUE(frame.IsOk());
    EXPECT_EQ(Rgb(frame, 10, 10), (std::vector<int>{255, 0, 0})) << "the innermost picture";
    EXPECT_EQ(AlphaAt(frame, 10, 10), 255);
}

TEST_F(SvgSourceTest, AnIdNamesItsFirstElementAndAnXmlIdNamesNone)
{
    // Ends just after the # of the colour, so each use adds the six digits and the closing quote.
    const std::string square = " width=\"10\" height=\"10\" fill=\"#";
    // Elements inside defs are not drawn by themselves, so the pixel comes from the use element
    // alone. Blue means the first of the two equal ids was taken; red would mean the later one
    // replaced it.
    const wxImage first = Source("first.svg",
                                 SvgDocument("<defs><rect id=\"a\"" + square + "0000ff\"/><rect id=\"a\"" + square +
                                             "ff0000\"/></defs><use xlink:href=\"#a\"/>"),
                                 {10, 10})
                              ->GetImage();
    ASSERT_TRUE(first.IsOk());
    EXPECT_EQ(Rgb(first, 5, 5), (std::vector<int>{0, 0, 255}));

    const wxImage xmlId =
        Source("xmlid.svg", SvgDocument("<defs><rect xml:id=\"b\"" + square + "ff0000\"/></defs><use xlink:href=\"#b\"/>"),
               {10, 10})
            ->GetImage();
    // A reference that finds no element does not make the document fail: a valid frame still
    // comes, with nothing drawn in it.
    ASSERT_TRUE(xmlId.IsOk());
    EXPECT_EQ(AlphaAt(xmlId, 5, 5), 0) << "nothing drawn";
}
