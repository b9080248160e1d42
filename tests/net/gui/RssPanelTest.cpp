/*
 * Drives a real CRssPanel in a test frame against feeds from a fake server. Each test names a
 * feed, waits until the panel has read it and shown itself, then checks labels, arrow states,
 * opened addresses or animation frames, and some tests click its controls with simulated input.
 * The feed address goes into the configuration before a panel is built. A browser hook records
 * addresses in the fixture, and pings are checked through the requests the server has logged.
 */
#include "net/RssPanel.h"
#include "net/HtmlBrowserLauncher.h"
#include "net/ServiceSettings.h"
#include "resources/Resources.h"
#include "support/DialogRunning.h"
#include "support/FakeServer.h"
#include "support/GuiFixture.h"
#include "support/OnScreen.h"
#include "support/RealInput.h"
#include "support/ScopedConfig.h"
#include "widgets/Button.h"
#include "widgets/ScreenCapture.h"
#include "widgets/StaticText.h"

#include <wx/xrc/xmlres.h>

namespace
{
class NewsTicker : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        // SetUp runs before each test, while the resource handlers and images belong to the whole
        // process, so the static flag has them set up only once.
        static bool registered = false;
        if (!registered)
        {
            wxXmlResource::Get()->InitAllHandlers();
            InitGuiImages();
            registered = true;
        }
        m_pFrame->SetSize(wxSize(700, 120));
        m_pFrame->SetBackgroundColour(wxColour(88, 120, 129));
        // The hook captures this fixture, so it must not outlive it: TearDown takes it out again.
        // Returning true reports the address as opened.
        CHtmlBrowserLauncher::SetBrowser(
            [this](const wxString& url)
            {
                m_opened.push_back(url);
                return true;
            });
    }

    void TearDown() override
    {
        CHtmlBrowserLauncher::SetBrowser(nullptr);
        GuiTest::TearDown();
    }

    // A ticker reading the fake server's news feed of that name, shown once the news has arrived.
    CRssPanel* Ticker(const std::string& feed)
    {
        m_config.SetIn(ServiceSettings::SECTION, ServiceSettings::DEVELOPER_SITE_ADDRESS_KEY,
                       wxString::FromUTF8(FakeServer::Address("http", "/feeds/" + feed)));
        auto* panel =
            new CRssPanel(m_pFrame, wxID_ANY, wxString(), wxString(), wxPoint(20, 20), wxSize(630, 46));
        // The panel starts hidden and shows itself once it has news, so its visibility serves as
        // the signal to wait for. These checks are EXPECT because ASSERT cannot be used in a
        // function that returns a value.
        EXPECT_FALSE(panel->IsShown());
        EXPECT_TRUE(RealInput::RunUntil([panel] { return panel->IsShown(); }));
        EXPECT_TRUE(OnScreen::Painted(ShownControls(panel)));
        return panel;
    }

    static std::vector<wxWindow*> ShownControls(CRssPanel* panel)
    {
        std::vector<wxWindow*> shown;
        for (wxWindow* child : panel->GetChildren())
            if (child->IsShown())
                shown.push_back(child);
        return shown;
    }

    // The cast is unchecked, so the id must belong to a CButton. An id that is not found gives
    // null.
    static CButton* Button(CRssPanel* panel, int id) { return static_cast<CButton*>(panel->FindWindow(id)); }

    // Takes the first CStaticText among the direct children, or null if there is none; the tests
    // use the result without checking it.
    static CStaticText* Description(CRssPanel* panel)
    {
        for (wxWindow* child : panel->GetChildren())
            if (auto* text = dynamic_cast<CStaticText*>(child))
                return text;
        return nullptr;
    }

    // Clicks the control as a person does; the program has answered when this returns.
    static void Click(wxWindow* control) { RealInput::ClickAt(RealInput::Middle(control)); }

    // Sums up both arrows in one string: "- down" on the first of several items, "up -" on the
    // last, "- -" when there is only one.
    static std::string Arrows(CRssPanel* panel)
    {
        return std::string(Button(panel, CRssPanel::ID_UP)->IsEnabled() ? "up" : "-") + " " +
               (Button(panel, CRssPanel::ID_DOWN)->IsEnabled() ? "down" : "-");
    }

    ScopedConfig m_config;
    CQuickTransfers m_quick;
    RealInput::NoDoubleClicks m_clicksStaySingle;
    std::vector<wxString> m_opened;
};
} // namespace

TEST_F(NewsTicker, OneItemShowsItsTitleAndDescriptionWithBothArrowsOff)
{
    CRssPanel* panel = Ticker("one");
    ASSERT_TRUE(Button(panel, CRssPanel::ID_TITLE));
    EXPECT_EQ(Button(panel, CRssPanel::ID_TITLE)->GetLabel(), wxS("Themes for the new phones"));
    EXPECT_EQ(Description(panel)->GetLabel(), wxS("Three new models can now be themed."));
    EXPECT_EQ(Arrows(panel), "- -");
}

TEST_F(NewsTicker, TheArrowsStepThroughThreeItemsAndEachTitleClickOpensAndPingsOnce)
{
    CRssPanel* panel = Ticker("three");
    EXPECT_EQ(Arrows(panel), "- down");
    Click(Button(panel, CRssPanel::ID_DOWN));
    EXPECT_EQ(Arrows(panel), "up down");
    Click(Button(panel, CRssPanel::ID_DOWN));
    EXPECT_EQ(Button(panel, CRssPanel::ID_TITLE)->GetLabel(), wxS("Third news"));
    EXPECT_EQ(Arrows(panel), "up -");
    Click(Button(panel, CRssPanel::ID_UP));
    // The index counts from zero: two steps down went from 0 to 2, and one step up leads back to
    // 1.
    EXPECT_EQ(panel->GetCurrentIndex(), 1);
    EXPECT_EQ(Description(panel)->GetLabel(), wxS("The second of three news items."));
    EXPECT_EQ(Arrows(panel), "up down");
    ScreenCapture::Grab(panel->GetScreenRect().Inflate(10))
        .SaveFile(wxS("news-ticker.png"), wxBITMAP_TYPE_PNG);

    // Pings are compared with a count taken beforehand, so earlier requests for the same item do
    // not matter. The blank after n2 ends the path, so that a longer one such as /ping/news/n20 is
    // not counted.
    const size_t before = FakeServer::Requests("/ping/news/n2 ").size();
    Click(Button(panel, CRssPanel::ID_TITLE));
    ASSERT_EQ(m_opened.size(), 1u);
    EXPECT_TRUE(m_opened[0].EndsWith(wxS("/ping/news/n2"))) << m_opened[0];
    EXPECT_TRUE(
        RealInput::RunUntil([&] { return FakeServer::Requests("/ping/news/n2 ").size() == before + 1; }));
    // A second ping of that click would have gone before the next item's.
    const size_t nextBefore = FakeServer::Requests("/ping/news/n3 ").size();
    Click(Button(panel, CRssPanel::ID_DOWN));
    Click(Button(panel, CRssPanel::ID_TITLE));
    EXPECT_TRUE(
        RealInput::RunUntil([&] { return FakeServer::Requests("/ping/news/n3 ").size() == nextBefore + 1; }));
    EXPECT_EQ(FakeServer::Requests("/ping/news/n2 ").size(), before + 1);
}

// A feed's markup is not shown as text: the ticker shows what it says.
TEST_F(NewsTicker, MarkupAndEntitiesOfTheFeedShowAsTheirText)
{
    CRssPanel* panel = Ticker("markup");
    EXPECT_EQ(Button(panel, CRssPanel::ID_TITLE)->GetLabel(), wxS("Tips & tricks"));
    EXPECT_EQ(Description(panel)->GetLabel(), wxS("Bold news & more "));
    SaveScreenshot(panel, wxS("news-ticker-markup"));
}

TEST_F(NewsTicker, ALeadingBlankIsDroppedAndLineBreaksBecomeSpaces)
{
    CRssPanel* panel = Ticker("multiline");
    EXPECT_EQ(Description(panel)->GetLabel(), wxS("first line second line third line"));
}

TEST_F(NewsTicker, TheAnimationLoopsItsFirstPartTenTimesThenEndsOnTheLastFrame)
{
    CRssPanel* panel = Ticker("one");
    EXPECT_TRUE(panel->IsAnimating());
    std::vector<int> frames{panel->GetShownFrame()};
    // The limit ends the test if the animation never stops. Ten passes over frames 0 to 28 and the
    // 12 closing frames make 302, well below 400.
    while (panel->IsAnimating() && frames.size() < 400)
    {
        panel->Flick();
        frames.push_back(panel->GetShownFrame());
    }
    EXPECT_FALSE(panel->IsAnimating());
    // The tail is cut 12 entries before the end, which would reach before the start of a shorter
    // vector.
    ASSERT_GE(frames.size(), 12u);
    const std::vector<int> tail(frames.end() - 12, frames.end());
    const std::vector<int> ending{29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40};
    EXPECT_EQ(tail, ending);
    int loops = 0;
    for (size_t i = 0; i + 12 < frames.size(); ++i)
    {
        EXPECT_LE(frames[i], 28);
        if (i > 0)
        {
            // Within the loop each frame follows its predecessor by one, and 28 wraps to 0. The
            // first recorded frame has no predecessor and may be any up to 28.
            EXPECT_EQ(frames[i], frames[i - 1] == 28 ? 0 : frames[i - 1] + 1);
        }
        loops += frames[i] == 28;
    }
    // An upper bound, since passes may already have played before the first frame was recorded.
    EXPECT_LE(loops, 10);
}

TEST_F(NewsTicker, APanelDeletedWhileItsReaderRetriesGetsNoUpdate)
{
    // The time in milliseconds makes the path unique to this run, so that the exact count at the
    // end includes no older requests.
    const std::string key = "/flaky/deleted" + std::to_string(wxGetUTCTimeMillis().GetValue()) + "/";
    m_config.SetIn(ServiceSettings::SECTION, ServiceSettings::DEVELOPER_SITE_ADDRESS_KEY,
                   wxString::FromUTF8(FakeServer::Address("http", key + "2")));
    auto* panel = new CRssPanel(m_pFrame, wxID_ANY, wxString(), wxString(), wxPoint(20, 20), wxSize(630, 46));
    // Waiting for the first request puts the deletion after the reader's first attempt.
    ASSERT_TRUE(RealInput::RunUntil([&] { return !FakeServer::Requests(key).empty(); }));
    delete panel;
    // A ticker started after it retries after the same pause: once it has, the deleted one would have too.
    const std::string later = "/flaky/later" + std::to_string(wxGetUTCTimeMillis().GetValue()) + "/";
    m_config.SetIn(ServiceSettings::SECTION, ServiceSettings::DEVELOPER_SITE_ADDRESS_KEY,
                   wxString::FromUTF8(FakeServer::Address("http", later + "2")));
    // The frame, as parent, owns this panel and deletes it, so no pointer is kept.
    new CRssPanel(m_pFrame, wxID_ANY, wxString(), wxString(), wxPoint(20, 20), wxSize(630, 46));
    ASSERT_TRUE(RealInput::RunUntil([&] { return FakeServer::Requests(later).size() >= 2; }));
    // The one request is the attempt made before the deletion; a second would be a retry for the
    // deleted panel.
    EXPECT_EQ(FakeServer::Requests(key).size(), 1u);
}
