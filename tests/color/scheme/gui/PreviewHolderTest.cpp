#include "SchemeGuiFixture.h"

#include "color/scheme/ui/PreviewHolder.h"
#include "editors/preview/PreviewCreatedEvent.h"
#include "editors/preview/PreviewPanel.h"
#include "support/PreviewTestTheme.h"
#include "widgets/Clock.h"

#include <wx/timer.h>

#include <memory>

namespace
{
// One background rendering as the fake renderer saw it.
struct Rendering
{
    int index;
    int64_t start;
    int64_t end;
    bool stopped; // ended because its thread was asked to stop
};

// A strip whose background renderings only take time: quick ones a fixed while, slow ones until their
// thread is asked to stop.
class FakeRendererHolder : public PreviewHolder
{
public:
    FakeRendererHolder(wxWindow* parent, CTheme* theme, int renderMillis)
        : PreviewHolder(parent, wxID_ANY, theme, wxPoint(0, 0), wxSize(584, 400)),
          m_renderMillis(renderMillis)
    {
    }
    ~FakeRendererHolder() override { StopThread(); }

    std::vector<Rendering> Renderings()
    {
        wxMutexLocker lock(m_mutex);
        return m_renderings;
    }
    static constexpr int SLOW = -1;

protected:
    void RenderPreview(int index) override
    {
        const int64_t start = MonotonicMillis();
        bool stopped = false;
        if (m_renderMillis == SLOW)
        {
            while (!stopped && MonotonicMillis() - start < 5000)
            {
                stopped = wxThread::This()->TestDestroy();
                wxMilliSleep(2);
            }
        }
        else
        {
            wxMilliSleep(m_renderMillis);
        }
        wxMutexLocker lock(m_mutex);
        m_renderings.push_back({index, start, MonotonicMillis(), stopped});
    }

private:
    int m_renderMillis;
    wxMutex m_mutex;
    std::vector<Rendering> m_renderings;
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

TEST_F(PreviewHolderTest, BackgroundCyclesRenderTheVisiblePairAtMostFiveTimesASecond)
{
    auto* holder = new FakeRendererHolder(m_pReceiver, m_theme.Get(), 30);
    holder->StartUpdatePreviews();
    RunFor(1100);
    holder->StopUpdatePreviews();
    const std::vector<Rendering> renderings = holder->Renderings();
    // Each cycle renders previews 0 and 1 side by side, on threads of their own.
    ASSERT_GE(renderings.size(), 8u);
    ASSERT_LE(renderings.size(), 12u);
    for (size_t i = 0; i + 1 < renderings.size(); i += 2)
    {
        const Rendering& a = renderings[i];
        const Rendering& b = renderings[i + 1];
        EXPECT_EQ(std::set<int>({a.index, b.index}), (std::set<int>{0, 1}));
        EXPECT_LT(std::max(a.start, b.start), std::min(a.end, b.end)) << "the pair overlaps in time";
        // Cycles follow the 200 ms clock; a busy machine starts a thread some tens of milliseconds late.
        const int64_t first = std::min(renderings[0].start, renderings[1].start);
        const int64_t cycle = static_cast<int64_t>(i / 2);
        EXPECT_GE(std::min(a.start, b.start) - first, cycle * 200 - 60) << "cycle " << cycle;
    }
    holder->Destroy();
}

TEST_F(PreviewHolderTest, StopCancelsTheRenderingsUnderWayAndLaterCyclesRenderNothing)
{
    auto* holder = new FakeRendererHolder(m_pReceiver, m_theme.Get(), FakeRendererHolder::SLOW);
    holder->StartUpdatePreviews();
    RunFor(100);
    const int64_t stop = MonotonicMillis();
    holder->StopUpdatePreviews();
    // The stop returns once the cancelled renderings have ended.
    const std::vector<Rendering> renderings = holder->Renderings();
    ASSERT_EQ(renderings.size(), 2u);
    for (const Rendering& rendering : renderings)
    {
        EXPECT_TRUE(rendering.stopped);
        EXPECT_LT(rendering.end - stop, 150);
    }
    RunFor(500);
    EXPECT_EQ(holder->Renderings().size(), 2u);
    EXPECT_TRUE(holder->GetQueue().empty());
}

TEST_F(PreviewHolderTest, DestroyingTheStripWhileItRendersWaitsForTheCycleOnly)
{
    auto* holder = new FakeRendererHolder(m_pReceiver, m_theme.Get(), FakeRendererHolder::SLOW);
    holder->StartUpdatePreviews();
    RunFor(100);
    const int64_t start = MonotonicMillis();
    delete holder;
    EXPECT_LT(MonotonicMillis() - start, 1000);
}

TEST_F(PreviewHolderTest, BackgroundRenderingsReachThePreviewWindows)
{
    auto* holder = new PreviewHolder(m_pReceiver, wxID_ANY, m_theme.Get(), wxPoint(0, 0), wxSize(584, 400));
    holder->StartUpdatePreviews();
    RunFor(450);
    holder->StopUpdatePreviews();
    RunFor(50);
    EXPECT_TRUE(holder->GetPreview(0)->GetBitmap().IsOk());
    EXPECT_TRUE(holder->GetPreview(1)->GetBitmap().IsOk());
    EXPECT_EQ(holder->GetPreview(0)->GetBitmap().GetSize(), wxSize(120, 160));
}

TEST_F(PreviewHolderTest, RenderingsNotShownBeforeTheStopAreDropped)
{
    auto* holder = new PreviewHolder(m_pReceiver, wxID_ANY, m_theme.Get(), wxPoint(0, 0), wxSize(584, 400));
    holder->UpdatePreviews(true);
    holder->StartUpdatePreviews();
    RunFor(250);
    // A worker's rendering of the colours before the stop, still on its way to the window.
    const wxBitmap stale(SolidImage(120, 160, wxColour(255, 0, 0)));
    wxQueueEvent(holder->GetPreview(0), new CPreviewCreatedEvent(0, stale));
    holder->StopUpdatePreviews();
    DeliverQueued();
    const wxImage shown = holder->GetPreview(0)->GetBitmap().ConvertToImage();
    EXPECT_NE(PixelAt(shown, 5, 5), wxColour(255, 0, 0));
}
