#include "app/SplashScreen.h"
#include "WindowTestSupport.h"
#include "support/OnScreen.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/stopwatch.h>
#include <wx/weakref.h>
#include <wx/xrc/xmlres.h>

#include <vector>

namespace
{
const wxColour WHITE(255, 255, 255);
constexpr int BAR_Y = 235; // a row inside the bar

wxBitmap WhitePicture()
{
    wxImage image(500, 280);
    image.SetRGB(wxRect(0, 0, 500, 280), 255, 255, 255);
    return wxBitmap(image);
}

// A splash that stays until the test destroys it.
class Splash
{
public:
    explicit Splash(int steps, const wxString& firstText = wxString())
        : m_pSplash(new CSplashScreen(WhitePicture(), wxS("Version 1"), firstText, 600000, steps, wxNullFont))
    {
    }
    ~Splash() { m_pSplash->Destroy(); }
    CSplashScreen* operator->() const { return m_pSplash; }
    wxColour Pixel(int x, int y) const
    {
        const wxImage image = m_pSplash->GetPicture().ConvertToImage();
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    }

private:
    CSplashScreen* m_pSplash;
};

TEST(SplashScreen, TenStepsAre44PixelsEachAndTheBarEndsAt440)
{
    Splash splash(10);
    EXPECT_EQ(splash->GetMaxSteps(), 10);
    EXPECT_EQ(splash->GetStepWidth(), 44);
    EXPECT_TRUE(splash->UpdateProgress(10, wxString()));
    EXPECT_EQ(splash->GetCurrentStep(), 10);
    // The gradient runs from light grey at the left end to green at the right end, 440 pixels on.
    EXPECT_EQ(splash.Pixel(30, BAR_Y), wxColour(210, 210, 210));
    EXPECT_EQ(splash.Pixel(30 + 440, BAR_Y), wxColour(50, 137, 50));
    EXPECT_EQ(splash.Pixel(30 + 441, BAR_Y), WHITE);
    EXPECT_EQ(splash.Pixel(29, BAR_Y), WHITE);
    // Ten rows high, from y 230.
    EXPECT_NE(splash.Pixel(200, 230), WHITE);
    EXPECT_NE(splash.Pixel(200, 239), WHITE);
    EXPECT_EQ(splash.Pixel(200, 241), WHITE);
}

TEST(SplashScreen, ACountAlreadyShownOrBeyondTheLastStepIsIgnored)
{
    Splash splash(10);
    EXPECT_TRUE(splash->UpdateProgress(3, wxString()));
    EXPECT_FALSE(splash->UpdateProgress(3, wxString()));
    EXPECT_FALSE(splash->UpdateProgress(2, wxS("back")));
    EXPECT_FALSE(splash->UpdateProgress(11, wxString()));
    EXPECT_EQ(splash->GetCurrentStep(), 3);
    // The bar still ends at three steps.
    EXPECT_NE(splash.Pixel(30 + 3 * 44, BAR_Y), WHITE);
    EXPECT_EQ(splash.Pixel(30 + 3 * 44 + 1, BAR_Y), WHITE);
    // Through the tracker, which passes on its running total.
    EXPECT_FALSE(splash->Step(2, wxString()));
    EXPECT_TRUE(splash->Step(2, wxString()));
    EXPECT_EQ(splash->GetCurrentStep(), 4);
}

TEST(SplashScreen, AJumpGrowsTheBarAStepAtATimeWithAPauseBetweenSteps)
{
    Splash splash(10);
    EXPECT_TRUE(splash->UpdateProgress(2, wxString()));
    const int pausesBefore = splash->GetPauses();
    wxStopWatch clock;
    EXPECT_TRUE(splash->UpdateProgress(5, wxString()));
    // Steps 3, 4 and 5, with a pause between each two.
    EXPECT_GE(clock.Time(), 2 * CSplashScreen::STEP_PAUSE_MS);
    EXPECT_EQ(splash->GetPauses() - pausesBefore, 2);
    EXPECT_NE(splash.Pixel(30 + 5 * 44, BAR_Y), WHITE);
    EXPECT_EQ(splash.Pixel(30 + 5 * 44 + 1, BAR_Y), WHITE);
}

// The first steps of a start-up come one at a time: the bar of no length and the first step are drawn
// together, without a pause, and so is every later single step.
TEST(SplashScreen, StepsOneAtATimeFromTheStartNeverPause)
{
    Splash splash(10);
    for (int step = 1; step <= 4; ++step)
        EXPECT_TRUE(splash->Step(1, wxString())) << step;
    EXPECT_EQ(splash->GetPauses(), 0);
    EXPECT_NE(splash.Pixel(30 + 4 * 44, BAR_Y), WHITE);
    EXPECT_EQ(splash.Pixel(30 + 4 * 44 + 1, BAR_Y), WHITE);
}

// Steps that come quicker than the screen is drawn are drawn together: the screen at most once a frame,
// and the text of a stage once, however many of its steps bring it.
TEST(SplashScreen, StepsOfAStageDrawTheScreenAtMostOnceAFrame)
{
    static int64_t now = 1000000;
    ProgressClock::Set([] { return now; });
    Splash splash(10, wxS("Preparing"));
    // Once it is on the screen and has drawn all it had to.
    wxWindow* window = splash->GetSplashWindow();
    OnScreen::PaintCounter counter(window);
    while (!window->IsShownOnScreen() || counter.OwnPaints() == 0)
        OnScreen::Pump(5);
    for (int quiet = 0; quiet < 3;)
    {
        const int before = counter.OwnPaints();
        OnScreen::Pump(5);
        quiet = before == counter.OwnPaints() ? quiet + 1 : 0;
    }
    int paints = 0;
    window->Bind(wxEVT_PAINT, [&paints](wxPaintEvent& event) {
        ++paints;
        event.Skip();
    });
    EXPECT_TRUE(splash->Step(1, wxS("Loading")));
    EXPECT_EQ(1, paints) << "a new text is drawn at once, with the first step";
    for (int step = 2; step <= 4; ++step)
        EXPECT_TRUE(splash->Step(1, wxS("Loading"))) << step;
    EXPECT_EQ(1, paints) << "within the frame, the bar waits";
    now += CSplashScreen::FRAME_MS;
    EXPECT_TRUE(splash->Step(1, wxS("Loading")));
    EXPECT_EQ(2, paints);
    // The bar's picture has every step, drawn or not.
    EXPECT_NE(splash.Pixel(30 + 5 * 44, BAR_Y), WHITE);
    EXPECT_EQ(splash.Pixel(30 + 5 * 44 + 1, BAR_Y), WHITE);
    ProgressClock::Set(nullptr);
}

TEST(SplashScreen, NoStepsCountAsOne)
{
    for (int steps : {0, -4})
    {
        Splash splash(steps);
        EXPECT_EQ(splash->GetMaxSteps(), 1) << steps;
        EXPECT_EQ(splash->GetStepWidth(), 440) << steps;
        EXPECT_TRUE(splash->UpdateProgress(1, wxString())) << steps;
        EXPECT_EQ(splash.Pixel(470, BAR_Y), wxColour(50, 137, 50)) << steps;
    }
}

TEST(SplashScreen, ANewTextLeavesNothingOfALongerOne)
{
    Splash splash(10, wxS("Preparing resources and a good deal more"));
    EXPECT_NE(splash.Pixel(0, 0), wxColour(0, 0, 0));
    auto inkIn = [&](int fromX, int toX)
    {
        const wxImage image = splash->GetPicture().ConvertToImage();
        int ink = 0;
        for (int y = 210; y < 230; ++y)
            for (int x = fromX; x < toX; ++x)
                ink += image.GetRed(x, y) < 128;
        return ink;
    };
    EXPECT_GT(inkIn(150, 300), 0);
    EXPECT_TRUE(splash->UpdateProgress(1, wxS("x")));
    EXPECT_EQ(inkIn(60, 470), 0);
    EXPECT_GT(inkIn(30, 45), 0);
    // An empty text moves only the bar.
    EXPECT_TRUE(splash->UpdateProgress(2, wxString()));
    EXPECT_GT(inkIn(30, 45), 0);
}

TEST(SplashScreen, GradientFillDrawsEveryColumnFromOneColourToTheOther)
{
    wxImage white(20, 4);
    white.SetRGB(wxRect(0, 0, 20, 4), 255, 255, 255);
    wxBitmap bitmap(white);
    {
        wxMemoryDC dc(bitmap);
        CSplashScreen::DoGradientFillLinear(dc, wxRect(0, 0, 10, 3), wxColour(0, 0, 0),
                                            wxColour(200, 100, 250));
        CSplashScreen::DoGradientFillLinear(dc, wxRect(15, 0, 0, 3), wxColour(7, 8, 9),
                                            wxColour(200, 100, 250));
        CSplashScreen::DoGradientFillLinear(dc, wxRect(17, 0, -1, 3), wxColour(7, 8, 9),
                                            wxColour(200, 100, 250));
    }
    const wxImage image = bitmap.ConvertToImage();
    auto at = [&](int x)
    {
        return wxColour(image.GetRed(x, 1), image.GetGreen(x, 1), image.GetBlue(x, 1))
            .GetAsString(wxC2S_HTML_SYNTAX);
    };
    EXPECT_EQ(at(0), "#000000");
    EXPECT_EQ(at(5), "#64327D");
    EXPECT_EQ(at(10), "#C864FA");
    EXPECT_EQ(at(11), "#FFFFFF");
    // A width of 0 draws one column in the first colour; a negative width draws nothing.
    EXPECT_EQ(at(15), "#070809");
    EXPECT_EQ(at(16), "#FFFFFF");
    EXPECT_EQ(at(17), "#FFFFFF");
}

// How many pixels of each row of a corner square the shape leaves out.
std::vector<int> CutPerRow(const wxRegion& shape, const wxPoint& corner)
{
    std::vector<int> cut;
    for (int y = 0; y < CSplashScreen::CORNER_SIZE; ++y)
    {
        int count = 0;
        for (int x = 0; x < CSplashScreen::CORNER_SIZE; ++x)
            count += shape.Contains(corner.x + x, corner.y + y) == wxOutRegion;
        cut.push_back(count);
    }
    return cut;
}

TEST(SplashScreen, TheCornersAreRoundedByTheirMasks)
{
    RegisterShellResources();
    wxImage masks[4];
    const char* const names[] = {"splash_upper_left_corner", "splash_upper_right_corner",
                                 "splash_lower_left_corner", "splash_lower_right_corner"};
    for (int c = 0; c < 4; ++c)
        masks[c] = wxXmlResource::Get()->LoadBitmap(names[c]).ConvertToImage();
    const wxRegion shape = CSplashScreen::MakeShape(wxSize(500, 280), masks);
    EXPECT_EQ(CutPerRow(shape, {0, 0}), (std::vector<int>{6, 4, 3, 2, 1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(CutPerRow(shape, {490, 0}), (std::vector<int>{5, 3, 2, 1, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(CutPerRow(shape, {0, 270}), (std::vector<int>{0, 0, 0, 0, 1, 1, 2, 3, 4, 6}));
    EXPECT_EQ(CutPerRow(shape, {490, 270}), (std::vector<int>{0, 0, 0, 0, 0, 0, 1, 2, 3, 5}));
    // The cut pixels lie at the outer edge.
    EXPECT_EQ(shape.Contains(5, 0), wxOutRegion);
    EXPECT_EQ(shape.Contains(6, 0), wxInRegion);
    EXPECT_EQ(shape.Contains(499, 0), wxOutRegion);
    EXPECT_EQ(shape.Contains(494, 0), wxInRegion);
    EXPECT_EQ(shape.Contains(250, 140), wxInRegion);

    // A missing mask leaves its whole corner square cut away.
    masks[3] = wxImage();
    EXPECT_EQ(CutPerRow(CSplashScreen::MakeShape(wxSize(500, 280), masks), {490, 270}),
              std::vector<int>(10, 10));
}

TEST(SplashScreen, LooksAsTheUserSeesIt)
{
    RegisterShellResources();
    const wxBitmap picture = wxXmlResource::Get()->LoadBitmap(wxS("gui_splash_screen_color"));
    ASSERT_TRUE(picture.IsOk());
    auto* splash = new CSplashScreen(picture, wxS("Version 4.16.2.6"), wxS("Preparing resources"), 600000, 10,
                                     wxNullFont);
    splash->TrimCorners();
    splash->UpdateProgress(6, wxS("Creating the theme"));
    EXPECT_TRUE(SaveScreenshot(splash, wxS("splash")));
    splash->Destroy();
}

TEST(SplashScreen, AClosedSplashStaysUntilReleased)
{
    auto* splash = new CSplashScreen(WhitePicture(), wxString(), wxString(), 600000, 10, wxNullFont);
    wxWeakRef<wxWindow> alive(splash);
    LetTheToolkitRun(splash);
    splash->Close(true);
    // Top-level windows that close go at idle time.
    wxTheApp->ProcessIdle();
    ASSERT_TRUE(alive);
    EXPECT_FALSE(splash->IsShown());
    EXPECT_TRUE(splash->UpdateProgress(5, wxS("still counting")));
    splash->Release();
    // A top-level window goes at idle time.
    EXPECT_TRUE(!alive || wxTheApp->IsScheduledForDestruction(splash));
}

// The program ends when its last top-level window goes: a splash within its display time must not outlive the
// main frame (a user who quits at once would otherwise leave the program running, still answering a second
// start, until the splash's time runs out).
TEST(SplashScreen, GoesWithTheMainFrame)
{
    auto* splash = new CSplashScreen(WhitePicture(), wxString(), wxString(), 600000, 10, wxNullFont);
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("main"));
    wxWeakRef<wxWindow> alive(splash);
    splash->Release();
    splash->EndWith(*frame);
    LetTheToolkitRun(splash);
    frame->Destroy();
    wxTheApp->ProcessIdle();
    EXPECT_TRUE(!alive || wxTheApp->IsScheduledForDestruction(splash));
}
} // namespace
