#include "net/HttpTransfer.h"

#include <curl/curl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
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

namespace
{
// A server on 127.0.0.1 that takes one request and never answers it.
class CSilentServer
{
public:
    CSilentServer()
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof(address);
        if (bind(m_listener, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
            listen(m_listener, 1) == 0 &&
            getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) == 0)
            m_port = ntohs(address.sin_port);
    }
    ~CSilentServer()
    {
        if (m_client >= 0)
            close(m_client);
        close(m_listener);
    }
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/feed.xml"; }

    // Returns once the request has come in whole: the transfer then waits for the answer.
    bool TakeRequest()
    {
        m_client = accept(m_listener, nullptr, nullptr);
        std::string request;
        char buffer[512];
        for (ssize_t got; request.find("\r\n\r\n") == std::string::npos &&
                          (got = read(m_client, buffer, sizeof(buffer))) > 0;)
            request.append(buffer, static_cast<size_t>(got));
        return request.find("\r\n\r\n") != std::string::npos;
    }

private:
    int m_listener = socket(AF_INET, SOCK_STREAM, 0);
    int m_client = -1;
    int m_port = 0;
};
} // namespace

// The program's end does not wait for a worker whose server keeps it waiting: dropping the set-up ends the
// transfer at once, though nothing of its own (no progress callback, no time-out it could reach by then)
// would end it.
TEST(HttpTransfer, DroppingTheLibrarySetUpEndsATransferThatWaitsForItsServer)
{
    CSilentServer server;
    std::atomic<int> result{-1};
    {
        const HttpTransfer::CLibrary library;
        const std::string url = server.Address();
        ASSERT_TRUE(HttpTransfer::RunWorker(
            [&result, url]
            {
                HttpTransfer::CHandle handle = HttpTransfer::NewHandle();
                curl_easy_setopt(handle.get(), CURLOPT_URL, url.c_str());
                curl_easy_setopt(handle.get(), CURLOPT_NOPROGRESS, 1L);
                result = HttpTransfer::Perform(handle.get());
            }));
        ASSERT_TRUE(server.TakeRequest());
    }
    EXPECT_EQ(result, CURLE_ABORTED_BY_CALLBACK);
}

// A transfer begun while the set-up is being dropped does not start.
TEST(HttpTransfer, ATransferBegunAfterTheShutDownBeganEndsAtOnce)
{
    CSilentServer server;
    std::atomic<int> result{-1};
    std::atomic<bool> begun{false};
    {
        const HttpTransfer::CLibrary library;
        const std::string url = server.Address();
        ASSERT_TRUE(HttpTransfer::RunWorker(
            [&]
            {
                begun = true;
                while (!HttpTransfer::IsShuttingDown())
                    std::this_thread::yield();
                HttpTransfer::CHandle handle = HttpTransfer::NewHandle();
                curl_easy_setopt(handle.get(), CURLOPT_URL, url.c_str());
                result = HttpTransfer::Perform(handle.get());
            }));
        while (!begun)
            std::this_thread::yield();
    }
    EXPECT_EQ(result, CURLE_ABORTED_BY_CALLBACK);
}
