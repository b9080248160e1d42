// The Flash frame source against the test build of the stand-in players: which player it starts, how
// the clock paces the content, the frames it hands out, input, heap usage and players that fail.
#include "preview/flash/FlashFrameGrabber.h"
#include "foundation/TextIds.h"

#include "foundation/Texts.h"
#include "preview/AutoFrameGrabber.h"
#include "preview/FrameGrabberManager.h"
#include "preview/ThemeAnimationTimer.h"
#include "support/FlashTestSupport.h"
#include "support/PreviewTestSupport.h"
#include "support/TempDir.h"
#include "theme/FrameSourceTheme.h"

#include <gtest/gtest.h>
#include <wx/timer.h>

#include <cstring>
#include <iterator>

namespace
{
// Red, green and blue from the high byte down. The three bytes differ, so a picture with swapped
// channels is noticed.
constexpr uint32_t BACKGROUND = 0x336699;
const VL::Size SIZE{40, 30};
// Flash Lite 2.0 unless a test says otherwise.
constexpr int INDEX_2_0 = 1;

// Members are built in the order they are declared: the movie's bytes before the image file made
// from them, and the library folder before the library. The tests drive a source from above and
// read from the library's record what reached the player.
class FlashSourceTest : public ::testing::Test
{
protected:
    FlashSourceTest() : m_folder(TestLibraryFolder()), m_library(INDEX_2_0) { m_library.SetDrawsText(false); }

    std::unique_ptr<FlashFrameGrabber>
    Start(FlashFrameGrabber::PlayerVersion version = FlashFrameGrabber::PLAYER_2_0)
    {
        auto source = std::make_unique<FlashFrameGrabber>(m_file.get(), version);
        // Without a forced size a source renders nothing, so a test that is not about sizes gets
        // one here.
        source->ForceImageSize(SIZE);
        return source;
    }
    // Counts how often the player was asked to play. Comparing it before and after a request tells
    // a new rendering from a frame handed out again.
    int Steps() const { return m_library.Record().playCalls; }

    std::string m_movie = MakeSwf(BACKGROUND, 8);
    std::unique_ptr<CImageFile> m_file = MakeImageFile("screensaver.swf", m_movie);
    ScopedLibraryFolder m_folder;
    TestLibrary m_library;
    ErrorCollector m_errors;
};

// A theme of a Flash Lite 2.0 phone.
class FlashTheme : public CFrameSourceTheme
{
public:
    explicit FlashTheme(std::vector<const CImageFile*> animated = {}) : m_animated(std::move(animated))
    {
        // The manager needs its theme before the first source is asked of it, so this is done
        // while the theme is constructed.
        m_manager.SetData(this);
    }
    FrameGrabberManager* GetFrameGrabberManager() override { return &m_manager; }
    std::vector<const CImageFile*> GetAnimatedImageFiles() const override { return m_animated; }
    // Has to select the same player as INDEX_2_0, since the tests read the record of that library.
    int GetFlashPlayerVersion() const override { return 0x40; }

private:
    // Not owned: the image files have to outlive the theme's use of them.
    std::vector<const CImageFile*> m_animated;
    FrameGrabberManager m_manager;
};

// Two null images do not count as the same, so a source that renders nothing cannot pass as one
// that stands still. Sizes are compared first because the byte count is taken from the first image
// alone: 40 by 30 pixels are 3600 bytes.
bool SameImage(const wxImage& a, const wxImage& b)
{
    return a.IsOk() && b.IsOk() && a.GetSize() == b.GetSize() &&
           std::memcmp(a.GetData(), b.GetData(), static_cast<size_t>(a.GetWidth()) * a.GetHeight() * 3) == 0;
}
} // namespace

TEST(FlashSourcePlayers, EachVersionStartsItsOwnPlayerWithTheWholeFile)
{
    const struct
    {
        FlashFrameGrabber::PlayerVersion version;
        int index;
    } cases[] = {{FlashFrameGrabber::PLAYER_1_1, 0},
                 {FlashFrameGrabber::PLAYER_2_0, 1},
                 {FlashFrameGrabber::PLAYER_2_1, 2},
                 {FlashFrameGrabber::PLAYER_3_1_5, 3}};
    ScopedLibraryFolder folder(TestLibraryFolder());
    ErrorCollector errors;
    const std::string movie = MakeSwf(BACKGROUND, 2);
    const auto file = MakeImageFile("menu.swf", movie);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.index);
        // Watches the library of this version alone. If the source started another version's
        // player, the count of created players here would stay 0.
        TestLibrary library(c.index);
        library.SetDrawsText(false);
        // Constructing the source already creates the player and hands it the movie: the checks
        // that follow run before a size is set or a frame asked for.
        FlashFrameGrabber source(file.get(), c.version);
        const FLT_Record& record = library.Record();
        EXPECT_EQ(record.created, 1);
        EXPECT_EQ(record.poolSize, FlashLitePlayer::MAX_FILE_SIZE[c.index]);
        EXPECT_EQ(record.swfCalls, 1);
        EXPECT_EQ(record.swfSize, movie.size());
        EXPECT_EQ(record.swfData, file->GetData()) << "played in place";
        EXPECT_EQ(record.swfFlag, 1);
        // The 1.1 player is given no address with its content, so there is none to check for index
        // 0.
        if (c.index > 0)
        {
            EXPECT_TRUE(std::string(record.url).find("/bogus.swf") != std::string::npos) << record.url;
        }

        source.ForceImageSize(SIZE);
        // The frame buffer's size and the play call reach the player only with this first request.
        ASSERT_TRUE(source.GetImage().IsOk());
        EXPECT_EQ(record.playMode, 1);
        EXPECT_EQ(record.frameWidth, SIZE.width);
        EXPECT_EQ(record.frameHeight, SIZE.height);
    }
    EXPECT_TRUE(errors.messages.empty());
}

TEST_F(FlashSourceTest, FramesAreRgbPicturesOfThePlayersBufferAtTheForcedSize)
{
    auto source = Start();
    const wxImage frame = source->GetImage();
    ASSERT_TRUE(frame.IsOk());
    EXPECT_EQ(frame.GetSize(), wxSize(SIZE.width, SIZE.height));
    EXPECT_FALSE(frame.HasAlpha());
    EXPECT_FALSE(frame.HasMask());
    // The last pixel, at 39, 29, shows that the picture is filled to its far corner, in red,
    // green, blue order.
    EXPECT_EQ(Rgb(frame, SIZE.width - 1, SIZE.height - 1), (std::vector<int>{0x33, 0x66, 0x99}));
    // The marker, white on this dark background, starts in the top left corner.
    EXPECT_EQ(Rgb(frame, 0, 0), (std::vector<int>{255, 255, 255}));
    EXPECT_FALSE(source->NaturalSizeDiffer());
    EXPECT_TRUE(m_errors.messages.empty());
}

TEST_F(FlashSourceTest, RequestsBetweenTwoTicksRenderOnce)
{
    auto source = Start();
    // The first step is due without any tick.
    const wxImage first = source->GetImage();
    EXPECT_TRUE(SameImage(source->GetImage(), first));
    EXPECT_TRUE(SameImage(source->GetImage(), first));
    EXPECT_EQ(Steps(), 1) << "without a tick the content stands still";

    // A tick only makes a step due; the next request carries it out and later ones get the same
    // frame again.
    source->UpdateTime(50);
    const wxImage second = source->GetImage();
    EXPECT_EQ(Steps(), 2);
    EXPECT_FALSE(SameImage(second, first)) << "the marker moved";
    EXPECT_TRUE(SameImage(source->GetImage(), second));
    EXPECT_EQ(Steps(), 2);

    // Ticks do not add up, and neither does the time they carry: after 5100 in all the content
    // still moves on by one step.
    source->UpdateTime(50);
    source->UpdateTime(50);
    source->UpdateTime(5000);
    source->GetImage();
    EXPECT_EQ(Steps(), 3) << "three ticks, one request: one step";
}

TEST_F(FlashSourceTest, AHandedOutFrameDoesNotChangeWithLaterSteps)
{
    auto source = Start();
    wxImage kept = source->GetImage();
    // A deep copy is needed. A plain assignment would share its pixels with the kept frame and
    // change along with it, and the comparison would hold whatever the source did.
    const wxImage copy = kept.Copy();
    source->UpdateTime(50);
    source->GetImage();
    EXPECT_TRUE(SameImage(kept, copy));
}

TEST_F(FlashSourceTest, OneStepPerClockTickWhileSomeoneAsksForFrames)
{
    // The registration holds for the whole process, so the end of the test takes it back.
    RegisterFlashFrameSource();
    int64_t now = 1000;
    // The clock reads the test's own variable, so time passes only when a tick moves it and no run
    // depends on real time.
    CThemeAnimationTimer clock([&now] { return now; });
    FlashTheme theme({m_file.get()});
    clock.m_pTheme = &theme;
    auto tick = [&]
    {
        // Time moves one full interval before the event is delivered, as it would with a running
        // timer. Calling OnTimer() directly needs no event loop.
        now += CThemeAnimationTimer::TIMER_INTERVAL;
        wxTimer timer(&clock, CThemeAnimationTimer::TIMER_ID); // never started: it only names the event
        wxTimerEvent event(timer);
        clock.OnTimer(event);
    };
    // Goes through the manager each time, as a preview would. It has to return the same source for
    // the same file, or the count of created players would rise above 1.
    auto frame = [&]
    {
        return theme.GetFrameGrabberManager()
            ->GetFrameGrabberAndForceFrameSize(m_file.get(), SIZE, true)
            ->GetImage();
    };

    tick(); // the first tick only starts the clock
    EXPECT_TRUE(frame().IsOk());
    EXPECT_EQ(m_library.Record().created, 1);
    EXPECT_EQ(Steps(), 1);
    // Four rounds of one tick and two requests take the count from 1 to 5: the second request of a
    // round adds no step.
    for (int expected = 2; expected <= 5; ++expected)
    {
        tick();
        frame();
        frame();
        EXPECT_EQ(Steps(), expected);
    }
    tick();
    tick();
    EXPECT_EQ(Steps(), 5) << "content nobody looks at stands still";
    // Two ticks went by unasked, yet this request makes one step, not two.
    frame();
    EXPECT_EQ(Steps(), 6);

    // The clock was declared before the theme and so outlives it; the pointer is cleared while the
    // theme still exists.
    clock.m_pTheme = nullptr;
    AutoFrameGrabber::RegisterPlayer(CImageFile::IMAGE_FLASH, nullptr);
}

TEST_F(FlashSourceTest, ANewSizeShowsWithTheNextStep)
{
    auto source = Start();
    // No frame has been rendered yet, so this replaces the size set by Start() and already holds
    // for the first step.
    source->ForceImageSize({100, 80});
    EXPECT_EQ(source->GetImage().GetSize(), wxSize(100, 80));
    source->ForceImageSize({120, 160});
    EXPECT_FALSE(source->NaturalSizeDiffer());
    EXPECT_EQ(source->GetImage().GetSize(), wxSize(100, 80)) << "forcing a size makes no step due";
    source->UpdateTime(50);
    EXPECT_EQ(source->GetImage().GetSize(), wxSize(120, 160));
    EXPECT_EQ(m_library.Record().frameWidth, 120);
    EXPECT_EQ(m_library.Record().frameHeight, 160);
}

TEST_F(FlashSourceTest, NothingRendersBeforeASizeIsForced)
{
    // Built directly, because Start() would force a size.
    FlashFrameGrabber source(m_file.get(), FlashFrameGrabber::PLAYER_2_0);
    EXPECT_FALSE(source.GetImage().IsOk());
    EXPECT_EQ(Steps(), 0);
    source.ForceImageSize(SIZE);
    EXPECT_TRUE(source.GetImage().IsOk()) << "the first step is still due";
    EXPECT_EQ(Steps(), 1);
}

TEST_F(FlashSourceTest, AFailedStepGivesNoFrameUntilAStepSucceeds)
{
    auto source = Start();
    // The first play call fails with 2, the second succeeds with 1.
    m_library.SetPlayResults({2, 1});
    EXPECT_FALSE(source->GetImage().IsOk());
    EXPECT_EQ(source->GetFrameSize(), VL::Size{});
    // A second try here would take the result 1 and give a picture. The failed step therefore
    // counts as done, and only the tick below makes the next one due.
    EXPECT_FALSE(source->GetBitmap().IsOk());
    source->UpdateTime(50);
    EXPECT_TRUE(source->GetImage().IsOk());
    EXPECT_TRUE(m_errors.messages.empty());
}

TEST_F(FlashSourceTest, WithoutAPlayerTheSourceIsEmptyAndSilent)
{
    // None of these values selects a player, so the source stays empty through every call.
    for (int version : {0, 3, 16})
    {
        SCOPED_TRACE(version);
        FlashFrameGrabber source(m_file.get(), static_cast<FlashFrameGrabber::PlayerVersion>(version));
        source.ForceImageSize(SIZE);
        EXPECT_FALSE(source.GetImage().IsOk());
        EXPECT_FALSE(source.GetBitmap().IsOk());
        EXPECT_FALSE(source.OfferKeyEvent('a'));
        EXPECT_FALSE(source.OfferMouseEvent(wxMouseEvent(wxEVT_LEFT_DOWN)));
        // -1 tells a source without a player from one whose player uses no memory, which would be
        // 0.
        EXPECT_EQ(source.GetHeapUsage(), -1);
    }
    EXPECT_EQ(m_library.Record().created, 0);
    EXPECT_TRUE(m_errors.messages.empty());
}

TEST_F(FlashSourceTest, KeysTheContentKnowsReachThePlayerTranslated)
{
    auto source = Start();
    // Space and '~' are the two ends of printable ASCII and pass unchanged, while WXK_DELETE, one
    // past '~' at 127, is translated. WXK_LEFT and the plain code 28 both arrive as 1.
    const struct
    {
        int key;
        int flashKey;
    } passed[] = {{WXK_LEFT, 1}, {28, 1},    {WXK_NUMPAD_ENTER, 13}, {'a', 'a'},
                  {' ', ' '},    {'~', '~'}, {WXK_DELETE, 6}};
    for (const auto& c : passed)
    {
        EXPECT_TRUE(source->OfferKeyEvent(c.key)) << c.key;
        EXPECT_EQ(m_library.Record().key, c.flashKey) << c.key;
    }
    const int calls = m_library.Record().keyCalls;
    EXPECT_EQ(calls, static_cast<int>(std::size(passed)));
    // Refused keys return false and leave the call count alone, so the caller can use them for
    // something else.
    for (int key : {static_cast<int>(WXK_TAB), static_cast<int>(WXK_ESCAPE), static_cast<int>(WXK_F1)})
        EXPECT_FALSE(source->OfferKeyEvent(key)) << key;
    EXPECT_EQ(m_library.Record().keyCalls, calls);
}

TEST_F(FlashSourceTest, LeftButtonAndMotionReachThePlayerWithTheirCodes)
{
    auto source = Start();
    // The x of 70000 does not fit 16 bits: it arrives as 70000 - 65536 = 4464.
    const struct
    {
        wxEventType type;
        int x;
        int y;
        int code;
    } passed[] = {{wxEVT_LEFT_DOWN, 5, 7, 32}, {wxEVT_LEFT_UP, 6, 8, 33}, {wxEVT_MOTION, 70000, 9, 34}};
    for (const auto& c : passed)
    {
        wxMouseEvent event(c.type);
        event.m_x = c.x;
        event.m_y = c.y;
        EXPECT_TRUE(source->OfferMouseEvent(event));
        EXPECT_EQ(m_library.Record().mouseCode, c.code);
        EXPECT_EQ(m_library.Record().mouseX, c.x & 0xFFFF) << "positions pass as their low 16 bits";
        EXPECT_EQ(m_library.Record().mouseY, c.y);
    }
    // The return value says that a player exists, not that it got the event.
    EXPECT_TRUE(source->OfferMouseEvent(wxMouseEvent(wxEVT_RIGHT_DOWN))) << "there is a player";
    EXPECT_EQ(m_library.Record().mouseCalls, 3) << "a right button is not passed on";
}

TEST_F(FlashSourceTest, HeapUsageIsThePlayersLiveUsage)
{
    auto source = Start();
    const int loaded = source->GetHeapUsage();
    EXPECT_GT(loaded, 0) << "the player works in host memory";
    // Calls the functions the player was given by its host, as the player itself would when it
    // needs memory.
    HostCalls host(INDEX_2_0, m_library);
    void* block = host.Malloc(2);
    ASSERT_NE(block, nullptr);
    // Two blocks and one 8-byte header: 65536 + 8 = 65544 bytes more than before.
    EXPECT_EQ(source->GetHeapUsage(), loaded + 2 * 32768 + 8);
    host.Free(block);
    EXPECT_EQ(source->GetHeapUsage(), loaded);
}

TEST_F(FlashSourceTest, ThePlayersBytesOutliveTheImageFile)
{
    auto source = Start();
    const void* played = m_library.Record().swfData;
    // The player reads the movie in place, so the source has to keep these bytes alive by itself
    // once the file is gone. The test's own string serves for comparison.
    m_file.reset();
    EXPECT_EQ(std::memcmp(played, m_movie.data(), m_movie.size()), 0);
    source->UpdateTime(50);
    EXPECT_TRUE(source->GetImage().IsOk());
}

// A player that cannot start is reported once, by its binding, and leaves the file an empty source.
class FlashSourceFailureTest : public FlashSourceTest
{
protected:
    // The manager finds the Flash source only through this registration, which is global and
    // therefore removed after each test.
    void SetUp() override { RegisterFlashFrameSource(); }
    void TearDown() override { AutoFrameGrabber::RegisterPlayer(CImageFile::IMAGE_FLASH, nullptr); }

    // Asks the manager for the file's frames as the previews and the clock would, a few times over.
    void PlayAWhile(const CImageFile* file)
    {
        for (int i = 0; i < 3; ++i)
        {
            // Asks the manager anew in each round. If it built another source for a file that had
            // failed, the error would be reported three times.
            auto source = m_theme.GetFrameGrabberManager()->GetFrameGrabberAndForceFrameSize(file, SIZE, true);
            EXPECT_FALSE(source->GetImage().IsOk());
            EXPECT_FALSE(source->GetBitmap().IsOk());
            // Makes a step due, so the next round is a real new attempt to render.
            source->UpdateTime(50);
        }
    }

    FlashTheme m_theme;
};

TEST_F(FlashSourceFailureTest, AMissingLibraryIsReportedOnce)
{
    TempDir empty;
    // Takes the place of the fixture's folder until the test ends. It has to be set before the
    // first request, which is when the library is looked for.
    ScopedLibraryFolder folder(empty.Path());
    PlayAWhile(m_file.get());
    ASSERT_EQ(m_errors.messages.size(), 1u);
    const wxString expected =
        wxString::Format(GetTextString(TextId::LIBRARY_NOT_LOADED), empty.Path() + "/libFlashLite-2.0.so");
    EXPECT_EQ(m_errors.messages[0], expected);
}

TEST_F(FlashSourceFailureTest, CorruptContentIsReportedOnce)
{
    // Starts with the signature of an uncompressed movie and the version byte 6, followed by no
    // valid content. The escape ends before the g, which is not a hex digit.
    const std::string broken = "FWS\x06garbage";
    const auto file = MakeImageFile("broken.swf", broken);
    PlayAWhile(file.get());
    ASSERT_EQ(m_errors.messages.size(), 1u);
    EXPECT_EQ(m_errors.messages[0], wxString::Format(GetTextString(TextId::FLASH_CORRUPT), "broken.swf"));
    // The library loads and its player is created before the content is refused. Three rounds of
    // requests still make just this one player.
    EXPECT_EQ(m_library.Record().created, 1);
    EXPECT_EQ(m_library.Record().destroyed, 1) << "the failed player was shut down";
}
