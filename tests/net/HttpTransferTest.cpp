#include "net/HttpTransfer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

TEST(HttpTransfer, TextForLibcurlTurnsEveryCharacterFrom128IntoAnUnderscore)
{
    EXPECT_EQ(HttpTransfer::ToCurlText(wxString::FromUTF8("pr\xC3\xB6xy.h\xE2\x82\xAC:80")), "pr_xy.h_:80");
}

TEST(HttpTransfer, OriginsAreSchemeHostAndPortOfHttpAddressesOnly)
{
    const struct
    {
        const char* url;
        const char* origin;
    } cases[] = {
        {"http://Example.COM/a/b", "http://example.com:80"},
        {"https://example.com/", "https://example.com:443"},
        {"http://127.0.0.1:8080/x?y", "http://127.0.0.1:8080"},
        {"http://user:pw@example.com/", "http://example.com:80"},
        {"ftp://example.com/", ""},
        {"file:///etc/passwd", ""},
        {"not an address", ""},
        {"", ""},
    };
    for (const auto& test : cases)
        EXPECT_EQ(HttpTransfer::OriginOf(test.url), test.origin) << test.url;
}

TEST(HttpTransfer, OnlyTheReservedDomainInvalidIsKnownNeverToResolve)
{
    EXPECT_TRUE(HttpTransfer::NamesReservedHost("http://phoneinfo.morvane.invalid/x"));
    EXPECT_TRUE(HttpTransfer::NamesReservedHost("https://INVALID./"));
    EXPECT_FALSE(HttpTransfer::NamesReservedHost("http://invalid.example.com/"));
    EXPECT_FALSE(HttpTransfer::NamesReservedHost("http://notinvalid/"));
    EXPECT_FALSE(HttpTransfer::NamesReservedHost("http://127.0.0.1:80/"));
}

namespace
{
std::atomic<bool> g_workerCleanedUp{false};

// Stands for what a library leaves on a worker's thread, cleaned up only as the thread ends (after the
// work has returned), slowly.
struct CThreadCleanUp
{
    void Touch() {}
    ~CThreadCleanUp()
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        g_workerCleanedUp = true;
    }
};
} // namespace

TEST(HttpTransfer, DroppingTheLibrarySetUpWaitsUntilEveryWorkersThreadHasEnded)
{
    {
        const HttpTransfer::CLibrary library;
        ASSERT_TRUE(HttpTransfer::RunWorker(
            []
            {
                static thread_local CThreadCleanUp cleanUp;
                cleanUp.Touch();
            }));
    }
    EXPECT_TRUE(g_workerCleanedUp) << "the worker's thread was still ending";
}
