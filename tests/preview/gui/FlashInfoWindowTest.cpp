// The Flash information window: its four lines, how it sizes itself and how it closes.
#include "preview/gui/FlashInfoWindow.h"

#include "foundation/ImageFile.h"
#include "widgets/Button.h"
#include "widgets/StaticText.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>

#include <string>
#include <vector>

namespace
{
// Receives the window's close command as the main frame would.
class MainFrame : public wxFrame
{
public:
    MainFrame() : wxFrame(nullptr, wxID_ANY, "main")
    {
        // Bound without an id, so that a command with a wrong id would be recorded too and fail
        // the comparison. The event is gone after the call, hence the copies.
        Bind(wxEVT_MENU,
             [this](wxCommandEvent& event)
             {
                 commands.push_back(event.GetId());
                 ticked = event.IsChecked();
                 sender = event.GetEventObject();
             });
    }
    std::vector<int> commands;
    // Starts as true, so that false can come only from the event.
    bool ticked = true;
    wxObject* sender = nullptr;
};

class FlashInfoWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both windows are left to wx, which deletes a child together with its parent, so the test
        // must not delete them.
        m_pMain = new MainFrame;
        m_pWindow = new FlashInfoWindow(m_pMain);
    }
    void TearDown() override
    {
        m_pMain->Destroy(); // takes the window with it
        // Runs what is still queued, so that no event of this test is left for the next one.
        while (wxTheApp->HasPendingEvents())
            wxTheApp->ProcessPendingEvents();
    }

    // The four lines as shown, top to bottom.
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        for (wxWindow* child : m_pWindow->GetPanel()->GetChildren())
        {
            // The panel may hold other children than text lines, and the cast skips those.
            if (auto* line = dynamic_cast<CStaticText*>(child))
                lines.push_back(line->GetLabel().utf8_string());
        }
        return lines;
    }
    // A missing line makes at() throw, which fails the test instead of reading past the end.
    std::string Line(size_t index) const { return Lines().at(index); }
    // Measures the controls as they are laid out now, so it has to be called again after each
    // change of text.
    int WidestLine() const
    {
        int widest = 0;
        for (wxWindow* child : m_pWindow->GetPanel()->GetChildren())
        {
            if (auto* line = dynamic_cast<CStaticText*>(child))
                widest = std::max(widest, line->GetSize().x);
        }
        return widest;
    }

    MainFrame* m_pMain = nullptr;
    FlashInfoWindow* m_pWindow = nullptr;
};

// Makes a file of the given size. Its bytes are no movie, since the window is checked for the name
// and the size alone.
std::unique_ptr<CImageFile> FlashFile(const wxString& name, size_t size)
{
    const std::vector<unsigned char> bytes(size, 'F');
    auto file = std::make_unique<CImageFile>(name, bytes.data(), static_cast<unsigned long>(bytes.size()));
    return file;
}
} // namespace

TEST_F(FlashInfoWindowTest, ANewWindowShowsNotAvailableForEveryValue)
{
    EXPECT_EQ(m_pWindow->GetTitle(), "Adobe Flash Lite player info");
    EXPECT_FALSE(m_pWindow->IsShown());
    // A missing value replaces just the number; the unit and the brackets stay.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"File name: n/a", "Player version: n/a",
                                                 "File size (ideal max.): n/a KB (n/a KB)",
                                                 "Heap usage (max.): n/a KB (n/a KB)"}));
}

TEST_F(FlashInfoWindowTest, ThePlayerVersionSetsItsNameAndBothMaxima)
{
    // The rows run on one window in this order, so the last one also shows that NO_PLAYER clears
    // the values set by index 3. The maxima are the player constants in kilobytes: 131072 / 1024 =
    // 128.
    const struct
    {
        int index;
        const char* version;
        const char* size;
        const char* heap;
    } cases[] = {
        {0, "Player version: 1.1", "File size (ideal max.): n/a KB (128 KB)",
         "Heap usage (max.): n/a KB (1024 KB)"},
        {1, "Player version: 2.0", "File size (ideal max.): n/a KB (256 KB)",
         "Heap usage (max.): n/a KB (2048 KB)"},
        {2, "Player version: 2.1", "File size (ideal max.): n/a KB (256 KB)",
         "Heap usage (max.): n/a KB (2048 KB)"},
        {3, "Player version: 3.1.5", "File size (ideal max.): n/a KB (256 KB)",
         "Heap usage (max.): n/a KB (2048 KB)"},
        {FlashInfoWindow::NO_PLAYER, "Player version: n/a", "File size (ideal max.): n/a KB (n/a KB)",
         "Heap usage (max.): n/a KB (n/a KB)"},
    };
    for (const auto& c : cases)
    {
        m_pWindow->SetPlayerVersion(c.index);
        EXPECT_EQ(Line(1), c.version);
        EXPECT_EQ(Line(2), c.size);
        EXPECT_EQ(Line(3), c.heap);
    }
}

TEST_F(FlashInfoWindowTest, SizesShowInWholeKilobytesRoundedDown)
{
    m_pWindow->SetPlayerVersion(2);
    // 1500 / 1024 is about 1.46 and shows as 1.
    const auto large = FlashFile("wallpaper.swf", 1500);
    m_pWindow->SetFileInfo(large.get());
    EXPECT_EQ(Line(0), "File name: wallpaper.swf");
    EXPECT_EQ(Line(2), "File size (ideal max.): 1 KB (256 KB)");
    // One byte short of a kilobyte shows as 0, which is a known size and differs from n/a.
    const auto small = FlashFile("menu.swf", 1023);
    m_pWindow->SetFileInfo(small.get());
    EXPECT_EQ(Line(2), "File size (ideal max.): 0 KB (256 KB)");

    // 2047 is one byte short of 2 KB and shows as 1.
    m_pWindow->SetHeapUsage(2047);
    EXPECT_EQ(Line(3), "Heap usage (max.): 1 KB (2048 KB)");
    // A negative usage means that the value is not known.
    m_pWindow->SetHeapUsage(-1);
    EXPECT_EQ(Line(3), "Heap usage (max.): n/a KB (2048 KB)");
}

TEST_F(FlashInfoWindowTest, AFileLeavesTheHeapLineAndNoFileClearsItToo)
{
    m_pWindow->SetPlayerVersion(1);
    m_pWindow->SetHeapUsage(600 * 1024);
    const auto file = FlashFile("screensaver.swf", 4096);
    m_pWindow->SetFileInfo(file.get());
    EXPECT_EQ(Line(3), "Heap usage (max.): 600 KB (2048 KB)");

    // Without a file the heap usage has lost its meaning and goes back to n/a, while the player
    // version and both maxima stay.
    m_pWindow->SetFileInfo(nullptr);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"File name: n/a", "Player version: 2.0",
                                                 "File size (ideal max.): n/a KB (256 KB)",
                                                 "Heap usage (max.): n/a KB (2048 KB)"}));
}

TEST_F(FlashInfoWindowTest, TheWidthFollowsTheWidestLineButNeverNarrowsPastTheCaption)
{
    // The smallest width allowed: the caption text plus 70 pixels.
    const int captionFloor = m_pWindow->GetTitleLabel()->GetSize().x + 70;
    m_pWindow->SetPlayerVersion(0);
    // Taken after the version is set and before a file is, so the later check compares the same
    // window with other texts.
    const int height = m_pWindow->GetClientSize().y;
    EXPECT_GE(m_pWindow->GetClientSize().x, captionFloor);

    const auto longName =
        FlashFile("a-screensaver-with-a-very-long-name-that-no-caption-could-match.swf", 10);
    m_pWindow->SetFileInfo(longName.get());
    // Makes sure the name is long enough for the line to decide the width; otherwise the next
    // check would test the caption's limit instead.
    EXPECT_GT(WidestLine() + 20, captionFloor);
    EXPECT_EQ(m_pWindow->GetClientSize().x, WidestLine() + 20);
    EXPECT_EQ(m_pWindow->GetClientSize().y, height) << "the height never changes";

    const auto shortName = FlashFile("a.swf", 10);
    m_pWindow->SetFileInfo(shortName.get());
    // WidestLine() now measures the short texts. The caption may keep the window wider than they
    // need, so the bound leaves 100 pixels of slack and the next line checks the lower limit.
    EXPECT_LT(m_pWindow->GetClientSize().x, WidestLine() + 20 + 100) << "narrowed again";
    EXPECT_GE(m_pWindow->GetClientSize().x, captionFloor);
}

TEST_F(FlashInfoWindowTest, TheCloseButtonAsksTheMainFrameToUntickItsCommand)
{
    m_pWindow->Show();
    CButton* close = m_pWindow->GetCloseButton();
    ASSERT_NE(close, nullptr);
    // A click is a press and a release, handed straight to the button's handler, so no real
    // pointer has to be over it.
    wxMouseEvent down(wxEVT_LEFT_DOWN);
    wxMouseEvent up(wxEVT_LEFT_UP);
    close->GetEventHandler()->ProcessEvent(down);
    close->GetEventHandler()->ProcessEvent(up);
    // The command waits in the queue, so the button has finished with the click before the main
    // frame reacts.
    EXPECT_TRUE(m_pMain->commands.empty()) << "posted, not sent";

    while (wxTheApp->HasPendingEvents())
        wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(m_pMain->commands, std::vector<int>{FlashInfoWindow::ID_SHOW_FLASH_INFO});
    // The event arrives unticked, so a handler can take the new state from IsChecked() without
    // asking the window.
    EXPECT_FALSE(m_pMain->ticked);
    EXPECT_EQ(m_pMain->sender, m_pWindow);
    // This MainFrame just records the command, so the window must still be on screen.
    EXPECT_TRUE(m_pWindow->IsShown()) << "the main frame hides it; nothing is destroyed";
}
