#include "SchemeGuiFixture.h"

#include "color/scheme/ui/PreviewHolder.h"
#include "editors/preview/PreviewCreatedEvent.h"
#include "editors/preview/PreviewPanel.h"
#include "support/ManualClock.h"
#include "support/PreviewTestTheme.h"

#include <wx/stopwatch.h>
#include <wx/timer.h>

#include <memory>

namespace
{
// One background rendering as the fake renderer saw it.
struct Rendering
{
    int index;
    int64_t start;
    bool together; // the other rendering of its pair had started before it ended
    bool stopped;  // ended because its thread was asked to stop
};

// What the fake renderings of a strip saw; it outlives the strip.
class RenderLog
{
public:
    // Notes a rendering's start; answers how many had started before it.
    int Start()
    {
        wxMutexLocker lock(m_mutex);
        return m_started++;
    }
    int Started()
    {
        wxMutexLocker lock(m_mutex);
        return m_started;
    }
    void Add(const Rendering& rendering)
    {
        wxMutexLocker lock(m_mutex);
        m_renderings.push_back(rendering);
    }
    std::vector<Rendering> Renderings()
    {
        wxMutexLocker lock(m_mutex);
        return m_renderings;
    }

private:
    wxMutex m_mutex;
    int m_started = 0;
    std::vector<Rendering> m_renderings;
};

// A strip whose background renderings only take time: a quick one lasts until the other rendering of its pair
// has started, a slow one until its thread is asked to stop (each for 30 s at most).
class FakeRendererHolder : public PreviewHolder
{
public:
    enum Speed
    {
        QUICK,
        SLOW
    };
    FakeRendererHolder(wxWindow* parent, CTheme* theme, Speed speed, std::shared_ptr<RenderLog> log)
        : PreviewHolder(parent, wxID_ANY, theme, wxPoint(0, 0), wxSize(584, 400)), m_speed(speed),
          m_log(std::move(log))
    {
    }
    ~FakeRendererHolder() override { StopThread(); }

protected:
    void RenderPreview(int index) override
    {
        const int64_t start = MonotonicMillis();
        const int pairStarted = (m_log->Start() / 2 + 1) * 2;
        bool together = false;
        bool stopped = false;
        wxStopWatch watch;
        while (!together && !stopped && watch.Time() < 30000)
        {
            if (m_speed == SLOW)
                stopped = wxThread::This()->TestDestroy();
            else
                together = m_log->Started() >= pairStarted;
            wxMilliSleep(2);
        }
        m_log->Add({index, start, together, stopped});
    }

private:
    Speed m_speed;
    std::shared_ptr<RenderLog> m_log;
};

class PreviewHolderTest : public SchemeGuiTest
{
protected:
    PreviewTestTheme m_theme{{wxSize(120, 160), wxSize(120, 160), wxSize(120, 160), wxSize(120, 160)}};

    // The width of a preview window of the test theme, caption included.
    int PreviewWidth()
    {
        auto* probe = new CPreviewPanel(m_pReceiver, m_theme.Get(), 0);
        const int width = probe->GetSize().x;
        probe->Destroy();
        return width;
    }
    // Ticks the slide timer once, without waiting for it.
    static void Tick(PreviewHolder* holder)
    {
        wxTimer timer;
        wxTimerEvent tick(timer);
        holder->GetEventHandler()->ProcessEvent(tick);
    }
};
} // namespace

TEST_F(PreviewHolderTest, TwoPreviewsAreCentredInTheStrip)
{
    const int w0 = PreviewWidth();
    struct Case
    {
        int extra; // strip width beyond two previews and their gap
        int first;
        int second;
        int step;
    };
    for (const Case& c : {Case{0, 0, w0 + 8, w0}, Case{40, 10, 10 + w0 + 28, w0 + 20}})
    {
        auto* holder = new PreviewHolder(m_pReceiver, wxID_ANY, m_theme.Get(), wxPoint(0, 0),
                                         wxSize(2 * w0 + 8 + c.extra, 400));
        ASSERT_EQ(holder->GetCount(), 4);
        EXPECT_EQ(holder->GetPreview(0)->GetPosition().x, c.first) << c.extra;
        EXPECT_EQ(holder->GetPreview(1)->GetPosition().x, c.second) << c.extra;
        EXPECT_EQ(holder->GetStep(), c.step);
        // Centred vertically, and the strip ends at the previews' bottom.
        const int height = holder->GetPreview(0)->GetSize().y;
        EXPECT_EQ(holder->GetPreview(0)->GetPosition().y, (400 - height) / 2);
        EXPECT_EQ(holder->GetSize(), wxSize(2 * w0 + 8 + c.extra, (400 - height) / 2 + height));
        holder->Destroy();
    }
}

TEST_F(PreviewHolderTest, SlideMovesEightyPixelsATickThenStops)
{
    auto* holder = new PreviewHolder(m_pReceiver, wxID_ANY, m_theme.Get(), wxPoint(0, 0), wxSize(584, 400));
    const int start = holder->GetPreview(0)->GetPosition().x;
    const int distance = holder->GetStep() + 8;
    EXPECT_EQ(holder->MoveRight(), 1);
    EXPECT_TRUE(holder->m_bMoving);
    EXPECT_EQ(holder->GetFirst(), 1);
    int moved = 0;
    while (moved < distance)
    {
        Tick(holder);
        const int delta = start - holder->GetPreview(0)->GetPosition().x - moved;
        EXPECT_EQ(delta, std::min(80, distance - moved));
        moved += delta;
        ASSERT_GT(delta, 0);
    }
    EXPECT_TRUE(holder->m_bMoving);
    Tick(holder);
    EXPECT_FALSE(holder->m_bMoving);
    EXPECT_EQ(holder->GetPreview(0)->GetPosition().x, start - distance);
    EXPECT_EQ(holder->MoveRight(), 0);
    EXPECT_EQ(holder->MoveLeft(), 1);
    // The real timer brings the slides to an end.
    EXPECT_TRUE(RunUntil([holder] { return !holder->m_bMoving; }));
}

TEST_F(PreviewHolderTest, QueueHoldsTheUnionOfTheVisiblePairs)
{
    auto* holder = new PreviewHolder(m_pReceiver, wxID_ANY, m_theme.Get(), wxPoint(0, 0), wxSize(584, 400));
    ASSERT_TRUE(holder->IsRunning());
    holder->StartUpdatePreviews();
    holder->StartUpdatePreviews();
    EXPECT_EQ(holder->GetQueue(), (std::set<int>{0, 1}));
    holder->MoveRight();
    holder->StartUpdatePreviews();
    EXPECT_EQ(holder->GetQueue(), (std::set<int>{0, 1, 2}));
    holder->StopUpdatePreviews();
    EXPECT_TRUE(holder->GetQueue().empty());
}

// The strip's clock stands still unless the test moves it: a cycle starts only once the clock has reached 200 ms
// after the start of the one before.
TEST_F(PreviewHolderTest, BackgroundCyclesRenderTheVisiblePairAtMostFiveTimesASecond)
{
    ManualClock clock;
    auto log = std::make_shared<RenderLog>();
    auto* holder = new FakeRendererHolder(m_pReceiver, m_theme.Get(), FakeRendererHolder::QUICK, log);
    holder->StartUpdatePreviews();
    clock.Advance(200);
    ASSERT_TRUE(RunUntil([&] { return log->Renderings().size() == 2; }));
    const int64_t first = log->Renderings()[0].start;
    for (int cycle = 1; cycle <= 2; ++cycle)
    {
        clock.Advance(199);
        // Nothing tells when the strip's thread has looked at the clock again: it gets a while to start a
        // cycle too early. A busy machine can only hide such a fault, never fail a right strip.
        RunFor(300);
        EXPECT_EQ(log->Started(), 2 * cycle) << "cycle " << cycle << " before its time";
        clock.Advance(1);
        ASSERT_TRUE(RunUntil([&] { return log->Renderings().size() == 2u * (cycle + 1); })) << "cycle " << cycle;
    }
    holder->StopUpdatePreviews();
    // Each cycle renders previews 0 and 1 side by side, on threads of their own.
    const std::vector<Rendering> renderings = log->Renderings();
    for (size_t i = 0; i + 1 < renderings.size(); i += 2)
    {
        const Rendering& a = renderings[i];
        const Rendering& b = renderings[i + 1];
        EXPECT_EQ(std::set<int>({a.index, b.index}), (std::set<int>{0, 1}));
        EXPECT_TRUE(a.together && b.together) << "the pair overlaps in time";
        const int64_t cycleStart = first + static_cast<int64_t>(i / 2) * 200;
        EXPECT_EQ(a.start, cycleStart);
        EXPECT_EQ(b.start, cycleStart);
    }
    holder->Destroy();
}

TEST_F(PreviewHolderTest, StopCancelsTheRenderingsUnderWayAndLaterCyclesRenderNothing)
{
    auto log = std::make_shared<RenderLog>();
    auto* holder = new FakeRendererHolder(m_pReceiver, m_theme.Get(), FakeRendererHolder::SLOW, log);
    holder->StartUpdatePreviews();
    ASSERT_TRUE(RunUntil([&] { return log->Started() == 2; }));
    holder->StopUpdatePreviews();
    // The stop returns once the cancelled renderings have ended.
    const std::vector<Rendering> renderings = log->Renderings();
    ASSERT_EQ(renderings.size(), 2u);
    for (const Rendering& rendering : renderings)
        EXPECT_TRUE(rendering.stopped);
    // A cycle with nothing queued leaves no trace to wait for: the strip gets a few cycles' time to render
    // something it should not. A busy machine can only hide such a fault, never fail a right strip.
    RunFor(500);
    EXPECT_EQ(log->Started(), 2);
    EXPECT_TRUE(holder->GetQueue().empty());
}

TEST_F(PreviewHolderTest, DestroyingTheStripWhileItRendersWaitsForTheCycleOnly)
{
    auto log = std::make_shared<RenderLog>();
    auto* holder = new FakeRendererHolder(m_pReceiver, m_theme.Get(), FakeRendererHolder::SLOW, log);
    holder->StartUpdatePreviews();
    ASSERT_TRUE(RunUntil([&] { return log->Started() == 2; }));
    delete holder;
    // The renderings under way were stopped, not waited for.
    const std::vector<Rendering> renderings = log->Renderings();
    ASSERT_EQ(renderings.size(), 2u);
    for (const Rendering& rendering : renderings)
        EXPECT_TRUE(rendering.stopped);
}

TEST_F(PreviewHolderTest, BackgroundRenderingsReachThePreviewWindows)
{
    auto* holder = new PreviewHolder(m_pReceiver, wxID_ANY, m_theme.Get(), wxPoint(0, 0), wxSize(584, 400));
    holder->StartUpdatePreviews();
    EXPECT_TRUE(RunUntil([holder]
                         { return holder->GetPreview(0)->GetBitmap().IsOk() && holder->GetPreview(1)->GetBitmap().IsOk(); }));
    holder->StopUpdatePreviews();
    EXPECT_TRUE(holder->GetPreview(0)->GetBitmap().IsOk());
    EXPECT_TRUE(holder->GetPreview(1)->GetBitmap().IsOk());
    EXPECT_EQ(holder->GetPreview(0)->GetBitmap().GetSize(), wxSize(120, 160));
}

TEST_F(PreviewHolderTest, RenderingsNotShownBeforeTheStopAreDropped)
{
    auto* holder = new PreviewHolder(m_pReceiver, wxID_ANY, m_theme.Get(), wxPoint(0, 0), wxSize(584, 400));
    holder->UpdatePreviews(true);
    const wxObjectRefData* const drawnHere = holder->GetPreview(0)->GetBitmap().GetRefData();
    holder->StartUpdatePreviews();
    // A worker's rendering has reached the window.
    ASSERT_TRUE(RunUntil([&] { return holder->GetPreview(0)->GetBitmap().GetRefData() != drawnHere; }));
    // A worker's rendering of the colours before the stop, still on its way to the window.
    const wxBitmap stale(SolidImage(120, 160, wxColour(255, 0, 0)));
    wxQueueEvent(holder->GetPreview(0), new CPreviewCreatedEvent(0, stale));
    holder->StopUpdatePreviews();
    DeliverQueued();
    const wxImage shown = holder->GetPreview(0)->GetBitmap().ConvertToImage();
    EXPECT_NE(PixelAt(shown, 5, 5), wxColour(255, 0, 0));
}
