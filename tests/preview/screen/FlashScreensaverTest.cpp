// The Flash frame source in a running program: heap-usage events and error messages raised on preview
// threads reach the main frame on the main thread, and a screensaver plays on a simulated phone screen
// beside the information window.
#include "foundation/Events.h"
#include "foundation/ImageFile.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "preview/AutoFrameGrabber.h"
#include "preview/FrameGrabberManager.h"
#include "preview/ThemeAnimationTimer.h"
#include "preview/flash/FlashFrameGrabber.h"
#include "preview/gui/FlashInfoWindow.h"
#include "support/FlashTestSupport.h"
#include "support/Pixels.h"
#include "support/ScriptedHost.h"
#include "theme/FrameSourceTheme.h"
#include "widgets/ScreenCapture.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcbuffer.h>
#include <wx/frame.h>
#include <wx/stopwatch.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <functional>
#include <thread>

namespace
{
const VL::Size SCREEN{176, 208};
constexpr uint32_t BACKGROUND = 0x1E5A8C;

std::unique_ptr<CImageFile> FlashFile(const wxString& name, const std::string& bytes)
{
    CMemoryFile source(name, Bytes(bytes), static_cast<unsigned long>(bytes.size()));
    auto file = std::make_unique<CImageFile>();
    file->Load(source, wxSize(), 0);
    return file;
}

// A theme of a Flash Lite 2.0 phone whose one animated picture is the given file.
class FlashTheme : public CFrameSourceTheme
{
public:
    explicit FlashTheme(const CImageFile* file) : m_file(file) { m_manager.SetData(this); }
    FrameGrabberManager* GetFrameGrabberManager() override { return &m_manager; }
    std::vector<const CImageFile*> GetAnimatedImageFiles() const override { return {m_file}; }
    int GetFlashPlayerVersion() const override { return 0x40; }

private:
    const CImageFile* m_file;
    FrameGrabberManager m_manager;
};

// The program's main frame as far as Flash is concerned: it receives the heap-usage events.
class MainFrame : public wxFrame
{
public:
    MainFrame() : wxFrame(nullptr, wxID_ANY, "Vellumo", wxPoint(20, 20))
    {
        Bind(wxEVT_FLASH_PLAYER_HEAP_USAGE_CHANGED,
             [this](DataNotifyEvent& event)
             {
                 ++heapEvents;
                 lastData = event.GetData();
                 lastThread = std::this_thread::get_id();
                 if (onHeapUsage)
                     onHeapUsage();
             });
        wxTheApp->SetTopWindow(this);
    }

    int heapEvents = 0;
    const void* lastData = nullptr;
    std::thread::id lastThread;
    std::function<void()> onHeapUsage;
};

void DeliverQueued()
{
    while (wxTheApp->HasPendingEvents())
        wxTheApp->ProcessPendingEvents();
}

class FlashInProgramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterFlashFrameSource();
        m_host.AnswerMessagesWith(
            [this](const CScriptedHost::ShownMessage& shown)
            {
                m_errors.emplace_back(shown.text, std::this_thread::get_id());
                return EMessageAnswer::Ok;
            });
        m_pMain = new MainFrame;
    }
    void TearDown() override
    {
        AutoFrameGrabber::RegisterPlayer(CImageFile::IMAGE_FLASH, nullptr);
        m_pMain->Destroy();
        DeliverQueued();
    }

    MainFrame* m_pMain = nullptr;
    // The messages shown, with the thread that showed each.
    CScriptedHost m_host;
    std::vector<std::pair<wxString, std::thread::id>> m_errors;
};
// How many pixels of the frame the shot shows unchanged at the given place.
int CountMatching(const wxImage& shot, const wxPoint& at, const wxImage& frame)
{
    int matching = 0;
    for (int y = 0; y < frame.GetHeight(); ++y)
        for (int x = 0; x < frame.GetWidth(); ++x)
            matching += shot.GetRed(at.x + x, at.y + y) == frame.GetRed(x, y) &&
                        shot.GetGreen(at.x + x, at.y + y) == frame.GetGreen(x, y) &&
                        shot.GetBlue(at.x + x, at.y + y) == frame.GetBlue(x, y);
    return matching;
}
} // namespace

TEST_F(FlashInProgramTest, HeapEventsOfAPlayerOnAPreviewThreadReachTheMainFrameOnTheMainThread)
{
    ScopedLibraryFolder folder(TestLibraryFolder());
    TestLibrary library(1);
    library.SetDrawsText(false);
    const auto file = FlashFile("screensaver.swf", MakeSwf(BACKGROUND, 4));
    FlashTheme theme(file.get());
    FrameGrabberManager& manager = *theme.GetFrameGrabberManager();

    // A preview thread draws with the file's source; meanwhile the file leaves the theme.
    std::shared_ptr<FrameGrabber> held;
    std::thread([&] { held = manager.GetFrameGrabberAndForceFrameSize(file.get(), {40, 30}, true); }).join();
    manager.RemoveImageFile(file.get());
    bool played = false;
    std::thread(
        [&]
        {
            held->UpdateTime(50);
            played = held->GetImage().IsOk();
            held.reset(); // the last user: the player shuts down here, giving back its memory
        })
        .join();
    EXPECT_TRUE(played) << "a source in use outlives its removal";
    EXPECT_EQ(library.Record().destroyed, 1);
    EXPECT_EQ(m_pMain->heapEvents, 0) << "nothing reaches a window from the preview thread";

    DeliverQueued();
    EXPECT_GT(m_pMain->heapEvents, 0);
    EXPECT_EQ(m_pMain->lastThread, std::this_thread::get_id());
    EXPECT_EQ(m_pMain->lastData, file.get());

    // On the main thread the event arrives before the player's request returns.
    m_pMain->heapEvents = 0;
    manager.GetFrameGrabberAndForceFrameSize(file.get(), {40, 30}, false)->GetImage();
    manager.Clear();
    EXPECT_GT(m_pMain->heapEvents, 0);
}

TEST_F(FlashInProgramTest, AnErrorOfAPlayerOnAPreviewThreadIsShownOnTheMainThread)
{
    ScopedLibraryFolder folder(TestLibraryFolder());
    const auto file = FlashFile("broken.swf", "FWS\x06garbage");
    FlashTheme theme(file.get());

    std::thread([&] { theme.GetFrameGrabberManager()->GetFrameGrabber(file.get(), true)->GetImage(); }).join();
    EXPECT_TRUE(m_errors.empty());
    DeliverQueued();
    ASSERT_EQ(m_errors.size(), 1u);
    EXPECT_EQ(m_errors[0].first, wxString::Format(GetTextString(TextId::FLASH_CORRUPT), "broken.swf"));
    EXPECT_EQ(m_errors[0].second, std::this_thread::get_id());
}

namespace
{
// A simulated phone screen: shows the frame of its picture and redraws on every clock tick.
class PhoneScreen : public wxWindow
{
public:
    PhoneScreen(wxWindow* parent, FlashTheme& theme, const CImageFile* picture)
        : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxSize(SCREEN.width, SCREEN.height)), m_theme(theme),
          m_pPicture(picture)
    {
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT, &PhoneScreen::OnPaint, this);
        Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Refresh(false); });
    }

private:
    void OnPaint(wxPaintEvent&)
    {
        wxAutoBufferedPaintDC dc(this);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        const wxBitmap frame = m_theme.GetFrameGrabberManager()
                                   ->GetFrameGrabberAndForceFrameSize(m_pPicture, SCREEN, false)
                                   ->GetBitmap();
        if (frame.IsOk())
            dc.DrawBitmap(frame, 0, 0);
    }

    FlashTheme& m_theme;
    const CImageFile* m_pPicture;
};

// Lets the toolkit run until the condition holds, for at most half a minute; answers the condition.
bool LetTheToolkitRunUntil(const std::function<bool()>& condition)
{
    wxStopWatch watch;
    while (!condition() && watch.Time() < 30000)
    {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
    return condition();
}

// What the screen shows of a rectangle: a window's own drawing cannot be read back on this platform.
wxImage Screenshot(const wxRect& rect)
{
    return ScreenCapture::Grab(rect).ConvertToImage();
}

} // namespace

TEST_F(FlashInProgramTest, AScreensaverPlaysBesideTheInformationWindow)
{
    ScopedLibraryFolder folder(ReleaseLibraryFolder());
    const std::string movie = MakeSwf(BACKGROUND, 24);
    const auto file = FlashFile("screensaver.swf", movie);
    FlashTheme theme(file.get());

    auto* screen = new PhoneScreen(m_pMain, theme, file.get());
    m_pMain->SetClientSize(screen->GetSize());
    auto* info = new FlashInfoWindow(m_pMain);
    info->SetPlayerVersion(1);
    info->SetFileInfo(file.get());
    // As the main frame does: the heap line follows the player.
    auto heapUsage = [&]
    { return theme.GetFrameGrabberManager()->GetFrameGrabber(file.get(), false)->GetHeapUsage(); };
    info->SetHeapUsage(heapUsage());
    m_pMain->onHeapUsage = [&] { info->SetHeapUsage(heapUsage()); };
    // Unhooked before the theme goes: its sources report their last heap usage as they shut down.
    struct Unhook
    {
        MainFrame* frame;
        ~Unhook() { frame->onHeapUsage = nullptr; }
    } unhook{m_pMain};
    m_pMain->Show();
    info->Move(m_pMain->GetScreenRect().GetRight() + 12, m_pMain->GetScreenPosition().y);
    info->Show();

    CThemeAnimationTimer clock;
    clock.m_pTheme = &theme;
    clock.Subscribe(screen);
    // The movie plays until the marker that started in the top left corner has moved on.
    const auto current = [&]
    { return theme.GetFrameGrabberManager()->GetFrameGrabber(file.get(), false)->GetImage(); };
    EXPECT_TRUE(LetTheToolkitRunUntil([&] { return current().IsOk() && current().GetRed(1, 1) != 255; }))
        << "the marker moved over the ticks";
    clock.Unsubscribe(screen);
    clock.m_pTheme = nullptr;

    // The phone screen shows the source's current frame: the movie's background and the moved marker. A
    // loaded display server may show the last paint late, so the screen is read until it shows the frame.
    const wxImage frame = current();
    ASSERT_TRUE(frame.IsOk());
    const wxRect screenRect = screen->GetScreenRect();
    const wxRect all = screenRect.Union(info->GetScreenRect()).Inflate(10);
    const wxRect onShot(screenRect.GetPosition() - all.GetPosition(), screenRect.GetSize());
    wxImage shot;
    int matching = 0;
    LetTheToolkitRunUntil(
        [&]
        {
            screen->Refresh();
            screen->Update();
            shot = Screenshot(all);
            matching = CountMatching(shot, onShot.GetPosition(), frame);
            return matching == SCREEN.width * SCREEN.height;
        });
    ASSERT_TRUE(shot.SaveFile("flash-screensaver.png", wxBITMAP_TYPE_PNG));
    EXPECT_GT(CountColour(shot,
                          wxColour((BACKGROUND >> 16) & 0xFF, (BACKGROUND >> 8) & 0xFF, BACKGROUND & 0xFF),
                          onShot),
              SCREEN.width * SCREEN.height / 2);
    EXPECT_NE(frame.GetRed(1, 1), 255) << "the marker moved over the ticks";
    EXPECT_EQ(matching, SCREEN.width * SCREEN.height);
    EXPECT_TRUE(m_errors.empty());
}
