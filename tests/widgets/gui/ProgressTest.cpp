#include "support/GuiFixture.h"

#include "widgets/BackgroundPanel.h"
#include "widgets/DialogButton.h"
#include "widgets/ProgressBar.h"
#include "widgets/ProgressFrame.h"
#include "widgets/StaticText.h"

namespace
{
class ProgressBarTest : public GuiTest
{
protected:
    // On a panel of its own: a frame stretches its only child over its client area when it is resized.
    CProgressBar* Make(int range, int width = 100)
    {
        return new CProgressBar(new wxPanel(m_pFrame), wxID_ANY, range, wxPoint(0, 0), wxSize(width, 12));
    }

    // The bar's gradient drawn over white.
    static wxImage Gradient(CProgressBar* bar)
    {
        return Render(bar->GetClientSize(), [&](wxMemoryDC& dc) { bar->DoGradientFillLinear(dc); });
    }

    // How many columns from the left are not white.
    static int FilledColumns(const wxImage& image)
    {
        int x = 0;
        while (x < image.GetWidth() && PixelAt(image, x, 6) != *wxWHITE)
            ++x;
        return x;
    }
};
} // namespace

TEST_F(ProgressBarTest, GradientColumnsRunFromStartTowardsEnd)
{
    CProgressBar* bar = Make(10);
    bar->SetProgress(5);
    const wxImage image = Gradient(bar);
    EXPECT_EQ(FilledColumns(image), 50);
    EXPECT_EQ(PixelAt(image, 0, 0), CProgressBar::START_COLOR);
    EXPECT_EQ(PixelAt(image, 0, 11), CProgressBar::START_COLOR) << "columns run the whole height";
    // Each column steps by (100 - 200) / 50 = -2: the last is one step short of END_COLOR.
    EXPECT_EQ(PixelAt(image, 1, 6), wxColour(198, 198, 198));
    EXPECT_EQ(PixelAt(image, 25, 6), wxColour(150, 150, 150));
    EXPECT_EQ(PixelAt(image, 49, 6), wxColour(102, 102, 102));
}

TEST_F(ProgressBarTest, FilledWidthFollowsProgressAndRange)
{
    struct Case
    {
        int range;
        int progress;
        int filled;
        const char* what;
    };
    const Case cases[] = {
        {10, 10, 100, "progress at the range fills the bar"},
        {10, 0, 0, "no progress draws no gradient"},
        {10, -3, 0, "a negative progress is taken and draws nothing"},
        {0, 0, 100, "a range of 0 is always full"},
        {-5, -7, 100, "so is a negative range"},
        {100, 1, 1, "one column"},
        {2000000000, 1000000000, 50, "large ranges do not overflow"},
    };
    for (const Case& c : cases)
    {
        CProgressBar* bar = Make(c.range);
        bar->SetProgress(c.progress);
        EXPECT_EQ(bar->GetProgress(), c.progress) << c.what;
        const wxImage image = Gradient(bar);
        EXPECT_EQ(FilledColumns(image), c.filled) << c.what;
        if (c.filled == 1)
        {
            EXPECT_EQ(PixelAt(image, 0, 6), CProgressBar::START_COLOR) << c.what;
        }
    }
}

// On the white window the trough shows the bar's whole length, with no progress too, inside its edge; the
// filled part lies in it.
TEST_F(ProgressBarTest, TheTroughShowsTheWholeBar)
{
    for (int progress : {0, 5, 10})
    {
        CProgressBar* bar = Make(10);
        bar->SetProgress(progress);
        const wxImage image = Render(bar->GetClientSize(), [&](wxMemoryDC& dc) { bar->DrawBar(dc); });
        for (int x = 0; x < 100; ++x)
        {
            EXPECT_EQ(PixelAt(image, x, 0), CProgressBar::TROUGH_EDGE_COLOR) << progress << " top at " << x;
            EXPECT_EQ(PixelAt(image, x, 11), CProgressBar::TROUGH_EDGE_COLOR) << progress << " bottom at " << x;
        }
        for (int x : {0, 99})
            EXPECT_EQ(PixelAt(image, x, 6), CProgressBar::TROUGH_EDGE_COLOR) << progress << " side at " << x;
        for (int x = 1; x < 99; ++x)
        {
            const bool filled = x < progress * 10;
            EXPECT_EQ(PixelAt(image, x, 6) == CProgressBar::TROUGH_COLOR, !filled) << progress << " at " << x;
        }
    }
}

TEST_F(ProgressBarTest, ProgressAboveTheRangeIsIgnored)
{
    CProgressBar* bar = Make(10);
    bar->SetProgress(4);
    bar->SetProgress(11);
    EXPECT_EQ(bar->GetProgress(), 4);
    EXPECT_EQ(FilledColumns(Gradient(bar)), 40);
}

TEST_F(GuiTest, ProgressFrameLayoutIgnoresPositionAndSize)
{
    CProgressFrame frame(m_pFrame, "Reducing colours", 20, wxPoint(300, 300), wxSize(700, 500));
    EXPECT_FALSE(frame.IsShown()) << "the caller shows it";
    EXPECT_EQ(frame.GetClientSize(), wxSize(350, 80));
    EXPECT_EQ(frame.GetMessage()->GetPosition(), wxPoint(20, 20));
    EXPECT_EQ(frame.GetMessage()->GetLabel(), "Reducing colours");
    EXPECT_EQ(frame.GetBar()->GetRect(), wxRect(20, 48, 310, 12));
    EXPECT_EQ(frame.GetBar()->GetRange(), 20);
    EXPECT_NE(dynamic_cast<CBackgroundPanel*>(frame.GetBar()->GetParent()), nullptr);
}

TEST_F(GuiTest, ProgressFrameReportsKeepTheMessageUnlessGivenOne)
{
    CProgressFrame frame(m_pFrame, "Building the theme", 10);
    frame.Centre(wxBOTH);
    frame.Show();
    EXPECT_TRUE(frame.Step(3, ""));
    EXPECT_EQ(frame.GetMessage()->GetLabel(), "Building the theme");
    EXPECT_EQ(frame.GetBar()->GetProgress(), 3);
    frame.UpdateProgress(7, "Loading previews");
    EXPECT_EQ(frame.GetMessage()->GetLabel(), "Loading previews");
    EXPECT_EQ(frame.GetBar()->GetProgress(), 7);
    frame.Hide();
}

// Work that the running event loop follows (a download polled at idle time) is shown without a loop of the
// window's own: nothing queued is handled by the report, as it is by a report of work that holds the loop.
TEST_F(GuiTest, ProgressFrameShowsAReportWithoutHandlingEvents)
{
    CProgressFrame frame(m_pFrame, "Downloading theme data, please wait...", 100);
    frame.Centre(wxBOTH);
    frame.Show();
    bool handled = false;
    m_pFrame->CallAfter([&handled] { handled = true; });
    frame.ShowProgress(40, "Downloading theme file, please wait...");
    EXPECT_EQ(frame.GetMessage()->GetLabel(), "Downloading theme file, please wait...");
    EXPECT_EQ(frame.GetBar()->GetProgress(), 40);
    frame.ShowProgress(60, "");
    EXPECT_EQ(frame.GetMessage()->GetLabel(), "Downloading theme file, please wait...") << "kept";
    EXPECT_EQ(frame.GetBar()->GetProgress(), 60);
    EXPECT_FALSE(handled);
    frame.UpdateProgress(70, "");
    EXPECT_TRUE(handled);
    frame.Hide();
}

namespace
{
int64_t g_now = 0;
int64_t TestClock()
{
    return g_now;
}
} // namespace

// Work of many small steps (a phone change makes dozens) repaints at its first report, then only once the
// interval has passed since the last repaint; the bar follows every report all the same.
TEST_F(GuiTest, ProgressFrameReportsInQuickSuccessionHandleEventsOncePerInterval)
{
    g_now = 5000;
    ProgressClock::Set(TestClock);
    struct SteadyAgain
    {
        ~SteadyAgain() { ProgressClock::Set(nullptr); }
    } steadyAgain;
    CProgressFrame frame(m_pFrame, "Vellumo", 10);
    frame.Centre(wxBOTH);
    frame.Show();
    int handled = 0;
    const auto report = [&](int position)
    {
        m_pFrame->CallAfter([&handled] { ++handled; });
        frame.UpdateProgress(position, "");
        EXPECT_EQ(frame.GetBar()->GetProgress(), position);
    };
    report(1);
    EXPECT_EQ(handled, 1) << "the first report repaints";
    report(2);
    g_now += CProgressFrame::YIELD_INTERVAL_MS - 1;
    report(3);
    EXPECT_EQ(handled, 1) << "too soon";
    g_now += 1;
    report(4);
    EXPECT_EQ(handled, 4) << "what waited is handled with the next repaint";
    report(5);
    EXPECT_EQ(handled, 4);
    frame.Hide();
}

// Work on a worker thread offers Cancel: the button stands beside the bar, inside the window and clear of the
// bar, and it (or Escape) asks to cancel once; the window's modal run lasts until the work is done.
TEST_F(GuiTest, ProgressFrameOffersCancelBesideTheBarAndRunsUntilDone)
{
    CProgressFrame frame(m_pFrame, "Sending t.thm to the phone...", 100);
    int cancels = 0;
    frame.OfferCancel([&cancels] { ++cancels; });
    CDialogButton* cancel = frame.GetCancelButton();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->GetLabel(), "Cancel");
    EXPECT_EQ(frame.GetClientSize(), CProgressFrame::SIZE);
    const wxRect bar = frame.GetBar()->GetRect();
    const wxRect button = cancel->GetRect();
    EXPECT_TRUE(wxRect(frame.GetClientSize()).Contains(button));
    EXPECT_LT(bar.GetRight(), button.GetLeft());
    EXPECT_EQ(button.GetRight(), 350 - 20 - 1) << "the button ends where the bar ended";
    EXPECT_FALSE(button.Intersects(frame.GetMessage()->GetRect()));

    frame.Centre(wxBOTH);
    frame.Show();
    wxKeyEvent escape(wxEVT_CHAR_HOOK);
    escape.m_keyCode = WXK_ESCAPE;
    frame.GetEventHandler()->ProcessEvent(escape);
    EXPECT_EQ(cancels, 1);
    SendMouse(wxEVT_LEFT_DOWN, cancel);
    SendMouse(wxEVT_LEFT_UP, cancel);
    EXPECT_EQ(cancels, 1) << "cancelled once";
    EXPECT_FALSE(cancel->IsEnabled());

    frame.CallAfter([&frame] {
        EXPECT_TRUE(frame.IsModal());
        frame.UpdateProgress(40, "");
        frame.Done();
    });
    frame.RunUntilDone();
    EXPECT_FALSE(frame.IsModal());
    EXPECT_EQ(frame.GetBar()->GetProgress(), 40);
    frame.RunUntilDone(); // done already: returns at once
    frame.Hide();
}
