#include "app/frame/BottomPanel.h"
#include "WindowTestSupport.h"
#include "net/RssPanel.h"
#include "net/ServiceSettings.h"
#include "support/FakeServer.h"
#include "support/GuiFixture.h"
#include "support/RealInput.h"

#include <chrono>

namespace
{
const std::string USER_AGENT = "Morvane Vellumo/5.0.6.10 ";

class BottomStrip : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        RegisterShellResources();
        m_pFrame->SetSize(wxSize(1039, 140));
    }

    // A strip whose developer site is the fake server's path: prefix, a key of its own, suffix.
    CBottomPanel* Strip(const std::string& prefix, const std::string& suffix = "")
    {
        m_site =
            prefix + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) + suffix;
        m_config.SetIn(ServiceSettings::SECTION, ServiceSettings::DEVELOPER_SITE_ADDRESS_KEY,
                       wxString::FromUTF8(FakeServer::Address("http", m_site)));
        auto* strip = new CBottomPanel(m_pFrame, wxID_ANY, wxNullBitmap, wxPoint(0, 20),
                                       wxSize(1039, CBottomPanel::DEFAULT_HEIGHT));
        strip->StartReading();
        return strip;
    }

    size_t Pings() const
    {
        size_t pings = 0;
        for (const auto& request : FakeServer::Requests(m_site + "/site/rss/news.xml"))
            pings += request.userAgent == USER_AGENT;
        return pings;
    }

    ScopedConfig m_config;
    CQuickTransfers m_quick;
    std::string m_site;
};
} // namespace

TEST_F(BottomStrip, PingsOnceAndNotAgainAfterASuccessAndARebuiltTickerIsShown)
{
    CBottomPanel* strip = Strip("/feeds/one-");
    ASSERT_TRUE(RealInput::RunUntil([&] { return strip->GetRssPanel()->IsShown() && Pings() == 1; }));
    SaveScreenshot(strip, wxS("bottom-strip"));
    const wxPoint first = strip->GetRssPanel()->GetPosition();
    strip->ShowRssPanel(false);
    EXPECT_FALSE(strip->GetRssPanel()->IsShown());
    strip->RefreshRssPanel();
    EXPECT_TRUE(strip->GetRssPanel()->IsShown());
    // The rebuilt ticker (after new proxy settings) stands where the first one stood: it does not jump.
    EXPECT_EQ(strip->GetRssPanel()->GetPosition(), first);
    EXPECT_EQ(first, wxPoint(379, 8));
    // A ping of the rebuild would go out beside the rebuilt ticker's read: wait until that has its news.
    EXPECT_TRUE(RealInput::RunUntil([&] { return strip->GetRssPanel()->FindWindow(CRssPanel::ID_TITLE); }));
    EXPECT_EQ(Pings(), 1u);
}

TEST_F(BottomStrip, AFailedPingIsSentAgainWhenTheTickerIsRebuilt)
{
    // The first two requests for the feed (the ping and the ticker's first attempt) get no answer.
    CBottomPanel* strip = Strip("/flaky/strip", "/2");
    ASSERT_TRUE(RealInput::RunUntil([&] { return strip->GetRssPanel()->IsShown(); }));
    EXPECT_EQ(Pings(), 1u);
    strip->RefreshRssPanel();
    EXPECT_TRUE(RealInput::RunUntil([&] { return Pings() == 2; }));
}
