/*
 * Checks that the manager hands out one frame source per image file, either as itself or behind a
 * synchronizing wrapper, and how long that source lives. The tests compare the shared pointers,
 * sizes and pictures that come back from requests, removals and clearing. For the SVG file a test
 * can register a player that fails or calls back into the manager. That player registry outlives a
 * test, so the fixture empties the SVG entry again. The last test drives one manager from nine
 * threads at once.
 */
#include "preview/FrameGrabberManager.h"
#include "preview/AutoFrameGrabber.h"
#include "support/PreviewTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

namespace
{
class FailedStart : public FrameGrabber::init_failed
{
public:
    wxString GetErrorMessage() const override { return "cannot start"; }
};

// A source that shows a fixed 3 x 3 picture.
class FixedSource : public FrameGrabber
{
public:
    // Its 3 x 3 size tells a finished source from the placeholder, whose size is 0 x 0.
    explicit FixedSource(const CImageFile* file) : FrameGrabber(file) {}
    wxImage GetImage() override { return SolidImage(3, 3, 1, 2, 3); }
    bool NaturalSizeDiffer() const override { return false; }
};

// Lets each test decide what the SVG player does.
class ManagerTest : public ::testing::Test
{
protected:
    // Players capture locals of their test by reference, so none may stay registered after it.
    void TearDown() override { AutoFrameGrabber::RegisterPlayer(CImageFile::IMAGE_SVG, nullptr); }

    void SetSvgPlayer(std::function<std::unique_ptr<FrameGrabber>(const CImageFile*)> make)
    {
        AutoFrameGrabber::RegisterPlayer(CImageFile::IMAGE_SVG,
                                         [make](const CImageFile* file, int) { return make(file); });
    }

    FrameGrabberManager m_manager;
    std::unique_ptr<CImageFile> m_png = MakeImageFile("still.png", PngBytes(SolidImage(30, 20, 0, 0, 0)));
    std::unique_ptr<CImageFile> m_svg = MakeImageFile("vector.svg", "<svg/>");
};
} // namespace

TEST_F(ManagerTest, PlainAndSynchronizedRequestsShareOneSource)
{
    const auto plain = m_manager.GetFrameGrabber(m_png.get(), false);
    const auto wrapped = m_manager.GetFrameGrabber(m_png.get(), true);
    EXPECT_NE(plain, wrapped);
    EXPECT_EQ(m_manager.GetFrameGrabber(m_png.get(), false), plain);
    EXPECT_EQ(m_manager.GetFrameGrabber(m_png.get(), true), wrapped) << "one wrapper per file";
    EXPECT_EQ(wrapped->GetImageFile(), plain->GetImageFile());
    EXPECT_EQ(wrapped->GetImageFile(), m_png.get());

    // A source without a forced size reports true, so false from the wrapper proves that it sees
    // the size forced on the plain source.
    plain->ForceImageSize({30, 20});
    EXPECT_FALSE(wrapped->NaturalSizeDiffer()) << "the wrapper forwards to the same source";
}

TEST_F(ManagerTest, ForcingThroughEitherPathReachesTheSharedSource)
{
    m_manager.GetFrameGrabberAndForceFrameSize(m_png.get(), {30, 20}, true);
    EXPECT_FALSE(m_manager.GetFrameGrabber(m_png.get(), false)->NaturalSizeDiffer());
    // One pixel more than the picture's width of 30 turns the shared answer back to true: the last
    // forced size counts.
    const auto plain = m_manager.GetFrameGrabberAndForceFrameSize(m_png.get(), {31, 20}, false);
    EXPECT_EQ(plain, m_manager.GetFrameGrabber(m_png.get(), false));
    EXPECT_TRUE(plain->NaturalSizeDiffer());
}

TEST_F(ManagerTest, RemovedFileGetsAFreshSourceAndHoldersKeepTheOldOne)
{
    EXPECT_FALSE(m_manager.HasImageFile(m_png.get()));
    m_manager.RemoveImageFile(m_png.get()); // never asked for: nothing happens
    EXPECT_FALSE(m_manager.HasImageFile(m_png.get()));

    // Held to the end of the test, so the new source cannot get the same address and pass for the
    // old one below.
    const auto held = m_manager.GetFrameGrabberAndForceFrameSize(m_png.get(), {30, 20}, true);
    EXPECT_TRUE(m_manager.HasImageFile(m_png.get()));
    m_manager.RemoveImageFile(m_png.get());
    EXPECT_FALSE(m_manager.HasImageFile(m_png.get()));
    EXPECT_EQ(held->GetImage().GetSize(), wxSize(30, 20)) << "a preview thread's source outlives removal";

    const auto fresh = m_manager.GetFrameGrabber(m_png.get(), true);
    EXPECT_NE(fresh, held);
    EXPECT_TRUE(fresh->NaturalSizeDiffer()) << "no forced size on the new source";
}

TEST_F(ManagerTest, ClearDropsEverySourceAndLaterRequestsRebuild)
{
    const auto png = m_manager.GetFrameGrabber(m_png.get(), true);
    m_manager.GetFrameGrabber(m_svg.get(), false);
    m_manager.Clear();
    EXPECT_FALSE(m_manager.HasImageFile(m_png.get()));
    EXPECT_FALSE(m_manager.HasImageFile(m_svg.get()));
    EXPECT_NE(m_manager.GetFrameGrabber(m_png.get(), true), png);
    EXPECT_EQ(m_manager.GetFrameGrabber(m_png.get(), false)->GetFrameWidth(), 30);
}

TEST_F(ManagerTest, SourceThatCannotStartThrowsOnceAndLeavesAnEmptySource)
{
    int starts = 0;
    SetSvgPlayer(
        [&starts](const CImageFile*) -> std::unique_ptr<FrameGrabber>
        {
            ++starts;
            throw FailedStart();
        });
    try
    {
        m_manager.GetFrameGrabber(m_svg.get(), true);
        ADD_FAILURE() << "the first request reports the failure";
    }
    catch (const FrameGrabber::init_failed& failure)
    {
        EXPECT_EQ(failure.GetErrorMessage(), "cannot start");
    }
    // The file stays known although the request threw, and this entry is what keeps later requests
    // from starting the player again.
    EXPECT_TRUE(m_manager.HasImageFile(m_svg.get()));
    for (bool synchronized : {false, true})
    {
        std::shared_ptr<FrameGrabber> placeholder;
        EXPECT_NO_THROW(placeholder = m_manager.GetFrameGrabber(m_svg.get(), synchronized));
        ASSERT_TRUE(placeholder);
        EXPECT_FALSE(placeholder->GetImage().IsOk());
        EXPECT_EQ(placeholder->GetFrameSize(), (VL::Size{0, 0}));
    }
    EXPECT_EQ(starts, 1) << "no second attempt";

    // Removal drops the placeholder with the entry, so the player runs a second time and its
    // exception comes through again, here on the plain path.
    m_manager.RemoveImageFile(m_svg.get());
    EXPECT_THROW(m_manager.GetFrameGrabber(m_svg.get(), false), FrameGrabber::init_failed);
    EXPECT_EQ(starts, 2) << "a removed file is tried again";
}

TEST_F(ManagerTest, RequestMadeWhileTheSourceIsBuiltGetsThePlaceholderOnly)
{
    std::shared_ptr<FrameGrabber> duringConstruction;
    SetSvgPlayer(
        [this, &duringConstruction](const CImageFile* file)
        {
            // An error box's event loop lets the animation clock ask again on this thread.
            duringConstruction = m_manager.GetFrameGrabber(file, true);
            return std::make_unique<FixedSource>(file);
        });
    // Building runs the player, which asks for the same file before this call returns. The manager
    // cannot hold a non-recursive lock meanwhile, as the inner request comes from the same thread.
    const auto source = m_manager.GetFrameGrabber(m_svg.get(), false);
    ASSERT_TRUE(duringConstruction);
    EXPECT_FALSE(duringConstruction->GetImage().IsOk()) << "the placeholder";
    // The wrapper made during construction covers the placeholder, so it must not be kept for
    // later requests.
    const auto wrapper = m_manager.GetFrameGrabber(m_svg.get(), true);
    EXPECT_NE(wrapper, duringConstruction);
    EXPECT_EQ(wrapper->GetFrameSize(), (VL::Size{3, 3})) << "the wrapper wraps the finished source";
}

TEST_F(ManagerTest, EightThreadsDrawThroughTheWrappersWhileFilesComeAndGo)
{
    // All files are 24 x 16, the size forced below, so NaturalSizeDiffer is false whichever file a
    // thread draws.
    const std::string gifBytes = GifBuilder(24, 16).Fill(0, 1).Fill(1, 1).Fill(2, 1).Bytes();
    std::vector<std::unique_ptr<CImageFile>> files;
    files.push_back(MakeImageFile("a.gif", gifBytes));
    files.push_back(MakeImageFile("b.gif", gifBytes));
    files.push_back(MakeImageFile("c.png", PngBytes(SolidImage(24, 16, 9, 9, 9))));
    std::atomic<int> badFrames{0};
    std::atomic<bool> drawing{true};

    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
    {
        threads.emplace_back(
            [&, t]
            {
                for (int i = 0; i < 300; ++i)
                {
                    const CImageFile* file = files[(t + i) % files.size()].get();
                    // The ticker creates sources with no forced size, so each draw forces it
                    // again. The shared pointer keeps the source alive when another thread removes
                    // the file during the draw.
                    const auto source = m_manager.GetFrameGrabberAndForceFrameSize(file, {24, 16}, true);
                    const wxImage frame = source->GetImage();
                    if (!frame.IsOk() || frame.GetSize() != wxSize(24, 16) || source->NaturalSizeDiffer())
                        ++badFrames;
                    source->UpdateTime(50);
                    // Thread 0 removes 12 times, at i = 0, 25, 50 and so on, which takes the three
                    // files in turn since 25 leaves 1 when divided by 3. Thread 1 clears
                    // everything at i = 99, 199 and 299.
                    if (t == 0 && i % 25 == 0)
                        m_manager.RemoveImageFile(file);
                    if (t == 1 && i % 100 == 99)
                        m_manager.Clear();
                }
            });
    }
    // A ninth thread steps the animations meanwhile, as the clock does on the main thread.
    std::thread ticker(
        [&]
        {
            while (drawing)
            {
                for (const auto& file : files)
                    m_manager.GetFrameGrabber(file.get(), true)->UpdateTime(50);
            }
        });
    // The drawing threads end by themselves, but the ticker loops until the flag falls, so joining
    // it before that would never return.
    for (std::thread& thread : threads)
        thread.join();
    drawing = false;
    ticker.join();
    EXPECT_EQ(badFrames, 0);
}
