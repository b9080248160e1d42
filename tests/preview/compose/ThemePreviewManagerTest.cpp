// The preview cache: what it holds after binding, when it renders again, and rendering on worker threads.
#include "preview/ThemePreviewManager.h"
#include "support/ComposeTestSupport.h"
#include "support/PreviewTestSupport.h"
#include "theme/ThemeEventHandler.h"

#include <gtest/gtest.h>
#include <wx/thread.h>
#include <wx/utils.h>

#include <atomic>

using E = CTheme::CPreview;
using P = CTheme::CProperty;

namespace
{
// Small enough to compare every pixel, and not square, so a swapped width and height would show.
const wxSize SCREEN(8, 6);
// What the clip t_box is expected to leave: columns 2 to 4 and rows 1 to 2 of the screen.
// Everything around it stays unpainted, so a picture of this screen cannot be mistaken for one of
// the fully painted screen.
const wxRect CACHE_BOX(2, 1, 3, 2);

// Two screens are painted from one colour property, so a single SetColour() makes every cached
// picture out of date. Which colour a picture then shows tells when it was rendered.
class PreviewCacheTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestModel::Load();
        SetThemeServices(std::make_unique<ComposeServices>());
        m_colour = m_builder.AddColor(Quad(10, 20, 30));
        // SetColour() writes through this pointer long after Build(), so the property has to stay
        // at this address for the life of the theme.
        m_value = &m_builder.Value<P::CColor>(m_colour);
        // The order of the clips fixes the screen numbers used throughout: 0 is painted in the
        // box, 1 all over. Each step points straight at the property's colour, so a rendering
        // picks up a change without the theme being built again.
        for (const char* clip : {"t_box", "t_full"})
            m_builder.AddStep<E::CSkinColor>(m_builder.AddScreen(), E::ELEMENT_SKIN_COLOR, clip, m_colour)
                .m_pColor = &m_value->m_color;
        m_theme = m_builder.Build();
    }
    void TearDown() override
    {
        // The cache was given a bare pointer to the theme, so it lets go before the theme is
        // destroyed. The services go last, after everything that was built under them.
        m_cache.CleanUp();
        m_theme.reset();
        SetThemeServices(nullptr);
    }

    // Changes the colour as the colorizer does: under the theme's mutex.
    void SetColour(unsigned char red, unsigned char green, unsigned char blue)
    {
        // In the worker test other threads render from this colour while it is written.
        wxMutexLocker lock(m_theme->GetMutex());
        m_value->m_color = Quad(red, green, blue);
    }

    // Asks without a fresh rendering, so after the first request this shows what was rendered
    // last, not what the colour is now.
    std::string Cached(int i) { return Pixels(m_cache.GetBitmap(i, false).ConvertToImage()); }

    static std::string Box(unsigned char red, unsigned char green, unsigned char blue)
    {
        return Pixels(Expected(SCREEN, {{CACHE_BOX, red, green, blue}}));
    }

    ThemeBuilder m_builder;
    int m_colour = -1;
    P::CColor* m_value = nullptr;
    std::unique_ptr<CTheme> m_theme;
    CThemePreviewManager m_cache;
};
} // namespace

TEST_F(PreviewCacheTest, ScreensOutsideTheCacheGiveNullBitmaps)
{
    EXPECT_FALSE(m_cache.GetBitmap(0, false).IsOk()) << "before a theme";
    m_cache.SetTheme(m_theme.get());
    EXPECT_FALSE(m_cache.GetBitmap(-1, false).IsOk());
    // With two screens, 2 is the first number past the end, and asking for a fresh rendering does
    // not make it valid.
    EXPECT_FALSE(m_cache.GetBitmap(2, true).IsOk());
    EXPECT_TRUE(m_cache.GetBitmap(1, false).IsOk());
}

// A new theme is recoloured by the editors before they show it: its screens are rendered once, when the
// first picture is asked for.
TEST_F(PreviewCacheTest, TheFirstRequestAfterBindingRendersEveryScreen)
{
    m_cache.SetTheme(m_theme.get());
    SetColour(40, 50, 60);
    EXPECT_EQ(Cached(0), Box(40, 50, 60));
    // The colour is put back before screen 1 is read. Had the first request rendered screen 0
    // alone, screen 1 would now come out as 10, 20, 30 instead of 40, 50, 60.
    SetColour(10, 20, 30);
    EXPECT_EQ(Cached(1), Pixels(Expected(SCREEN, {{wxRect(SCREEN), 40, 50, 60}})));
}

// What the program's preview refresh asks before it renders everything again: nothing is rendered from
// binding until every screen is, by a full rendering or the first picture asked for; a fresh rendering of
// one screen is not all of them.
TEST_F(PreviewCacheTest, TheThemeCountsAsRenderedOnceEveryScreenIs)
{
    m_cache.SetTheme(m_theme.get());
    EXPECT_FALSE(m_cache.IsRendered());
    m_cache.GetBitmap(0, true);
    EXPECT_FALSE(m_cache.IsRendered());
    m_cache.UpdateAll();
    EXPECT_TRUE(m_cache.IsRendered());
    // Binding the same theme again also starts from nothing rendered.
    m_cache.SetTheme(m_theme.get());
    EXPECT_FALSE(m_cache.IsRendered());
    EXPECT_EQ(Cached(1), Pixels(Expected(SCREEN, {{wxRect(SCREEN), 10, 20, 30}})));
    EXPECT_TRUE(m_cache.IsRendered());
}

TEST_F(PreviewCacheTest, AnnouncedChangesWaitForAnExplicitRendering)
{
    m_cache.SetTheme(m_theme.get());
    m_cache.UpdateAll();
    SetColour(200, 0, 0);
    CThemeEventHandler::NotifyPropertyChanged(m_colour, nullptr);
    // Neither the notice for this property nor the one with -1 makes the cache render: the next
    // check still finds the old colour.
    CThemeEventHandler::NotifyPropertyChanged(-1, nullptr);
    EXPECT_EQ(Cached(0), Box(10, 20, 30));

    // The fresh picture is also stored, as the next line shows, but only for the screen asked for:
    // screen 1 keeps the old colour until UpdateAll().
    EXPECT_EQ(Pixels(m_cache.GetBitmap(0, true).ConvertToImage()), Box(200, 0, 0));
    EXPECT_EQ(Cached(0), Box(200, 0, 0));
    EXPECT_EQ(Cached(1), Pixels(Expected(SCREEN, {{wxRect(SCREEN), 10, 20, 30}})));
    m_cache.UpdateAll(false);
    EXPECT_EQ(Cached(1), Pixels(Expected(SCREEN, {{wxRect(SCREEN), 200, 0, 0}})));
}

TEST_F(PreviewCacheTest, UpdateIfDirtyRendersOnlyWhenTheFlagIsSetAndClearsIt)
{
    m_cache.SetTheme(m_theme.get());
    m_cache.UpdateAll();
    SetColour(0, 90, 0);
    // The colour has changed, but the flag is not set, so this call leaves the old picture in
    // place.
    m_cache.UpdateIfDirty();
    EXPECT_EQ(Cached(0), Box(10, 20, 30));

    m_cache.m_bDirty = true;
    m_cache.UpdateIfDirty();
    EXPECT_FALSE(m_cache.m_bDirty);
    EXPECT_EQ(Cached(0), Box(0, 90, 0));
}

namespace
{
// Asks the cache for a fresh rendering once it has been asked to stop.
class StoppedWorker : public wxThread
{
public:
    // Joinable, so the object can live on the test's stack and its result can be read after the
    // thread has ended.
    explicit StoppedWorker(CThemePreviewManager& cache) : wxThread(wxTHREAD_JOINABLE), m_cache(cache) {}
    // Starts as true, so a worker that never got as far as its request fails the test.
    bool m_gotBitmap = true;

protected:
    ExitCode Entry() override
    {
        // TestDestroy() turns true once Delete() has been called, which puts the request below
        // after the stop in every run.
        while (!TestDestroy())
            wxMilliSleep(1);
        m_gotBitmap = m_cache.GetBitmap(0, true).IsOk();
        return nullptr;
    }

private:
    CThemePreviewManager& m_cache;
};
} // namespace

TEST_F(PreviewCacheTest, AStoppedWorkerGetsANullBitmapAndTheCacheKeepsItsPicture)
{
    m_cache.SetTheme(m_theme.get());
    m_cache.UpdateAll();
    SetColour(1, 1, 1);
    StoppedWorker worker(m_cache);
    ASSERT_EQ(worker.Run(), wxTHREAD_NO_ERROR);
    // Asks the thread to stop and waits until it has ended, so the result is read without a lock.
    worker.Delete(nullptr, wxTHREAD_WAIT_BLOCK);
    EXPECT_FALSE(worker.m_gotBitmap);
    // The colour is 1, 1, 1 by now, so the old colour proves that the abandoned rendering stored
    // nothing.
    EXPECT_EQ(Cached(0), Box(10, 20, 30));
}

namespace
{
// Renders fresh pictures of both screens and reads the cached ones, a bounded number of times.
class BusyWorker : public wxThread
{
public:
    // The workers only count what went wrong in a shared atomic; the test's own thread checks the
    // sum after they have ended.
    BusyWorker(CThemePreviewManager& cache, std::atomic<int>& failures)
        : wxThread(wxTHREAD_JOINABLE), m_cache(cache), m_failures(failures)
    {
    }

protected:
    ExitCode Entry() override
    {
        for (int i = 0; i < 1000; ++i)
        {
            // The two requests of a pass go to different screens: for i = 3 it renders screen 1
            // and reads screen 0, which another thread may be replacing just then.
            const wxBitmap fresh = m_cache.GetBitmap(i % 2, true);
            const wxBitmap cached = m_cache.GetBitmap((i + 1) % 2, false);
            if (!fresh.IsOk() || !cached.IsOk() || fresh.GetWidth() != 8 || cached.GetHeight() != 6)
                ++m_failures;
        }
        return nullptr;
    }

private:
    CThemePreviewManager& m_cache;
    std::atomic<int>& m_failures;
};
} // namespace

TEST_F(PreviewCacheTest, WorkersRenderingWhileTheMainThreadRendersEverythingAgain)
{
    m_cache.SetTheme(m_theme.get());
    // Fills the cache first, so the workers' requests for cached pictures find one from the start.
    m_cache.UpdateAll();
    std::atomic<int> failures{0};
    std::vector<std::unique_ptr<BusyWorker>> workers;
    for (int i = 0; i < 3; ++i)
    {
        workers.push_back(std::make_unique<BusyWorker>(m_cache, failures));
        ASSERT_EQ(workers.back()->Run(), wxTHREAD_NO_ERROR);
    }
    for (int round = 0; round < 300; ++round)
    {
        // The red value wraps after 255, so round 256 is 0 again; the contest needs a changing
        // colour, not a distinct one.
        SetColour(static_cast<unsigned char>(round), 0, 0);
        m_cache.UpdateAll(true);
    }
    // All workers must have ended before the counter is read and before their objects are
    // destroyed.
    for (auto& worker : workers)
        worker->Wait(wxTHREAD_WAIT_BLOCK);
    EXPECT_EQ(failures.load(), 0);

    // With no other thread left to store a picture, the last rendering has to be the one that
    // stays.
    SetColour(7, 7, 7);
    m_cache.UpdateAll(true);
    EXPECT_EQ(Cached(0), Box(7, 7, 7));
}

// Every screen rendered at once, the screens shared among the processors, is each its own screen.
TEST(PreviewCache, RenderingEveryScreenGivesEachItsOwnPicture)
{
    TestModel::Load();
    SetThemeServices(std::make_unique<ComposeServices>());
    ThemeBuilder builder;
    // 13 is prime, so it cannot be split evenly among 2 to 12 processors.
    const int screens = 13;
    std::vector<int> colours;
    // All colours exist before the loop below takes the first pointer to one, so no pointer
    // depends on what a later AddColor() does. Red runs from 0 to 120 in steps of 10, a different
    // value for each screen.
    for (int i = 0; i < screens; ++i)
        colours.push_back(builder.AddColor(Quad(static_cast<unsigned char>(10 * i), 7, 200)));
    for (int i = 0; i < screens; ++i)
        builder.AddStep<E::CSkinColor>(builder.AddScreen(), E::ELEMENT_SKIN_COLOR, i % 2 ? "t_box" : "t_full",
                                       colours[i])
            .m_pColor = &builder.Value<P::CColor>(colours[i]).m_color;
    std::unique_ptr<CTheme> theme = builder.Build();
    CThemePreviewManager cache;
    cache.SetTheme(theme.get());
    cache.UpdateAll();
    for (int i = 0; i < screens; ++i)
    {
        // Has to follow the same parity as the clips above: odd screens are boxed, even ones full.
        // A picture stored under its neighbour's number would differ in both shape and red.
        const wxRect painted = i % 2 ? CACHE_BOX : wxRect(SCREEN);
        EXPECT_EQ(Pixels(cache.GetBitmap(i, false).ConvertToImage()),
                  Pixels(Expected(SCREEN, {{painted, static_cast<unsigned char>(10 * i), 7, 200}})))
            << "screen " << i;
    }
    cache.CleanUp();
    theme.reset();
    SetThemeServices(nullptr);
}
