// The main window's bottom strip and its two commands as a person meets them, with real pointer input and
// the developer site at the fake server: the start-up check's question about version 4.17, the news ticker
// and its arrows, the tools-and-settings items that hide the ticker and check for a newer version.
#include "DriverTest.h"
#include "support/FakeServer.h"

#include <chrono>
#include <regex>
#include <string>
#include <vector>

namespace
{
const std::string kAdvancedEditor = "[Default]\nPhoneID=0\nStartupMode=2\n";
const std::string kPingAgent = "Morvane Vellumo/5.0.6.10 ";

size_t Pings(const std::string& marker)
{
    size_t pings = 0;
    for (const auto& request : FakeServer::Requests(marker))
        pings += request.userAgent == kPingAgent;
    return pings;
}

class NewsAsAPerson : public DriverTest
{
protected:
    void SetUp() override { RunTool("mkdir -p screenshots"); }
};
} // namespace

TEST_F(NewsAsAPerson, TheBottomStripShowsTheNewsAndTheToolsMenuHidesItAndChecksForANewerVersion)
{
    const std::string site =
        "/feeds/three-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
    WriteConfig(kAdvancedEditor + "[Services]\nDeveloper Site Address=" + FakeServer::Address("http", site) +
                "\n");
    // The ticker's down arrow is clicked again as soon as the next item shows.
    KeepClicksSingle();
    const std::string transcript = Drive({"person",
                                          "timelimit 90",
                                          "wait dialog Morvane Vellumo",
                                          Shot("version-question"),
                                          "click label No",
                                          "wait frame",
                                          "wait text First news",
                                          Shot("news-ticker-first"),
                                          "click news down",
                                          "wait text Second news",
                                          "click news down",
                                          "wait text Third news",
                                          Shot("news-ticker-third"),
                                          "click tool settings",
                                          "wait dropdown",
                                          Shot("news-menu"),
                                          "click row Show latest RSS news",
                                          "wait frame",
                                          "wait notext Third news",
                                          Shot("news-ticker-hidden"),
                                          "click tool settings",
                                          "wait dropdown",
                                          "click row Check for newer version",
                                          "wait dialog Morvane Vellumo",
                                          "click label No",
                                          "wait frame",
                                          "quit"});
    ExpectEveryStepReached(transcript);
    EXPECT_EQ(FakeServer::Requests(site + "/site/rss/docs.xml").size(), 2u) << transcript;
    // The ticker read the news once; the strip pinged once, with the product's User-Agent line.
    EXPECT_EQ(FakeServer::Requests(site + "/site/rss/news.xml").size(), 2u) << transcript;
    EXPECT_EQ(Pings(site + "/site/rss/news.xml"), 1u) << transcript;
}

// "Check for newer version" asked by hand of a site that answers one byte at a time: once the bound is
// reached (five seconds here) the person is told that the check failed and why; the start-up check before it
// failed the same way without a word.
TEST_F(NewsAsAPerson, CheckingByHandAgainstASiteThatTricklesSaysItFailedOnceTheBoundIsReached)
{
    WriteConfig(kAdvancedEditor + "[Services]\nSend Usage Ping=0\nDeveloper Site Address=" +
                FakeServer::Address("http", "/trickle/by-hand") + "\n");
    const std::string transcript =
        Drive({"person", "timelimit 90", "feedlimit 5", "wait frame", "click tool settings", "wait dropdown",
               "click row Check for newer version", "wait dialog Morvane Vellumo",
               Shot("version-check-failed"), "read", "click label OK", "wait frame", "quit"});
    ExpectEveryStepReached(transcript);
    const std::string told = LineAfter(transcript, "read [Morvane Vellumo] ");
    EXPECT_TRUE(Contains(told, "Vellumo could not check for a newer version.")) << transcript;
    EXPECT_TRUE(Contains(told, "did not answer within 5 seconds")) << transcript;
    // Told once: the start-up check's failure went unsaid.
    EXPECT_EQ(transcript.find("read [Morvane Vellumo]", transcript.find("read [Morvane Vellumo]") + 1),
              std::string::npos)
        << transcript;
}

// "Check for newer version" asked by hand always ends with an answer: a site that has no documentation feed
// (404) and a feed that announces no version say that the check could not be made and why, where the
// start-up check before them said nothing.
TEST_F(NewsAsAPerson, CheckingByHandSaysWhyItCouldNotCheckWhenTheSiteHasNoAnnouncement)
{
    const struct
    {
        const char* site;
        const char* why;
        const char* shot;
    } cases[] = {
        {"/missing", "answered with the HTTP status 404", "version-check-not-found"},
        {"/versions/none", "announces no version of Vellumo", "version-check-no-announcement"},
        {"/versions/empty", "announces no version of Vellumo", "version-check-empty-feed"},
    };
    for (const auto& c : cases)
    {
        WriteConfig(kAdvancedEditor + "[Services]\nSend Usage Ping=0\nDeveloper Site Address=" +
                    FakeServer::Address("http", c.site) + "\n");
        const std::string transcript =
            Drive({"person", "timelimit 60", "wait frame", "click tool settings", "wait dropdown",
                   "click row Check for newer version", "wait dialog Morvane Vellumo", Shot(c.shot), "read",
                   "click label OK", "wait frame", "quit"});
        ExpectEveryStepReached(transcript);
        // The message box breaks its lines where it likes: the words count, not the spaces between them.
        const std::string told =
            std::regex_replace(LineAfter(transcript, "read [Morvane Vellumo] "), std::regex(" +"), " ");
        EXPECT_TRUE(Contains(told, "Vellumo could not check for a newer version.")) << c.site << "\n"
                                                                                    << transcript;
        EXPECT_TRUE(Contains(told, c.why)) << c.site << "\n" << transcript;
        EXPECT_EQ(transcript.find("read [Morvane Vellumo]", transcript.find("read [Morvane Vellumo]") + 1),
                  std::string::npos)
            << transcript;
    }
}
