// The link's server on a real socket file, served by the toolkit's event loop as in the program, with peers
// that keep to the rules (a later start of the program) and peers that do not.
#include "app/DdeLink.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/stopwatch.h>
#include <wx/unix/evtloop.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <future>
#include <string>
#include <vector>

namespace
{
using SingleInstanceLink::Request;

constexpr long WAIT_LIMIT_MS = 20000;

// A peer that speaks to the socket directly, byte by byte as the test says.
class CRawPeer
{
public:
    explicit CRawPeer(const wxString& service) : m_fd(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, service.fn_str(), sizeof address.sun_path - 1);
        m_bConnected = ::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~CRawPeer() { ::close(m_fd); }

    bool IsConnected() const { return m_bConnected; }
    void Send(const std::string& bytes) { ASSERT_EQ(::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL), ssize_t(bytes.size())); }
    // Whether the server has closed the connection; what it sent before goes to Received.
    bool IsClosed()
    {
        pollfd ready{m_fd, POLLIN, 0};
        while (!m_bClosed && ::poll(&ready, 1, 0) > 0)
        {
            char block[256];
            const ssize_t count = ::recv(m_fd, block, sizeof block, 0);
            if (count <= 0)
                m_bClosed = true;
            else
                m_received.append(block, size_t(count));
        }
        return m_bClosed;
    }
    const std::string& Received() const { return m_received; }

private:
    int m_fd;
    bool m_bConnected = false;
    bool m_bClosed = false;
    std::string m_received;
};

class LinkServer : public ::testing::Test
{
protected:
    // A server of the time limit in the test's link folder, answering into m_answers.
    std::unique_ptr<CDdeServer> OpenServer(int timeLimitMs, int* port)
    {
        auto server = std::make_unique<CDdeServer>(
            [this](Request request, const wxString& file)
            { m_answers.push_back(request == Request::RAISE ? std::string("raise") : "open " + std::string(file.utf8_str())); },
            timeLimitMs);
        *port = SingleInstanceLink::OpenServer(*server, Folder());
        return server;
    }
    wxString Folder() { return SingleInstanceLink::LinkFolder(m_config.Path()); }
    wxString Service(int port) { return SingleInstanceLink::Service(Folder(), port); }

    // Runs the toolkit's events, as the program's loop does, until done or the wait limit. Without a display
    // the sockets are followed by the toolkit's loop of programs without windows.
    static bool RunUntil(const std::function<bool()>& done)
    {
        wxConsoleEventLoop loop;
        wxEventLoopActivator active(&loop);
        wxStopWatch clock;
        while (!done())
        {
            if (clock.Time() > WAIT_LIMIT_MS)
                return false;
            loop.DispatchTimeout(10);
            wxTheApp->ProcessPendingEvents();
        }
        return true;
    }

    // A later start's request, sent on a thread of its own while the events run here.
    bool SendRequest(const wxString& service, const wxString& file)
    {
        std::future<bool> sent = std::async(std::launch::async, [service, file]
                                            { return SingleInstanceLink::SendRequest(service, file); });
        const size_t before = m_answers.size();
        RunUntil([&] { return sent.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        const bool result = sent.get();
        if (result)
            RunUntil([&] { return m_answers.size() > before; });
        return result;
    }

    TempDir m_config;
    std::vector<std::string> m_answers;
};

TEST_F(LinkServer, AnswersALaterStartsRequests)
{
    int port = 0;
    const auto server = OpenServer(CDdeServer::TIME_LIMIT_MS, &port);
    ASSERT_EQ(port, SingleInstanceLink::FIRST_PORT);
    EXPECT_TRUE(SendRequest(Service(port), wxS("/home/u/a theme.thm")));
    EXPECT_TRUE(SendRequest(Service(port), wxString()));
    EXPECT_EQ(m_answers, (std::vector<std::string>{"open /home/u/a theme.thm", "raise"}));
}

// A peer that declares a length past the bound loses its connection at once, one that stalls loses it at
// the time limit; meanwhile a later start is served as ever, and nothing of theirs is answered.
TEST_F(LinkServer, APeerThatBreaksTheBoundOrStallsLosesItsConnectionAndTheOthersAreServed)
{
    int port = 0;
    // A minute: only the bound can close the first peer's connection within the wait.
    const auto patient = OpenServer(60000, &port);
    CRawPeer oversized(Service(port));
    CRawPeer stalled(Service(port));
    ASSERT_TRUE(oversized.IsConnected() && stalled.IsConnected());
    oversized.Send("\x0a\xf0\xff\xff\xff");
    stalled.Send(std::string("\x0a\x07\x00", 3));
    EXPECT_TRUE(RunUntil([&] { return oversized.IsClosed(); }));
    EXPECT_EQ(oversized.Received(), "");
    EXPECT_TRUE(SendRequest(Service(port), wxS("/t/x.thm")));
    EXPECT_FALSE(stalled.IsClosed()) << "within its time";
    EXPECT_EQ(m_answers, std::vector<std::string>{"open /t/x.thm"});

    // With a short time limit the stalled peer's connection goes by itself.
    TempDir other;
    const wxString folder = SingleInstanceLink::LinkFolder(other.Path());
    CDdeServer hurried([](Request, const wxString&) { FAIL() << "nothing to answer"; }, 200);
    ASSERT_EQ(SingleInstanceLink::OpenServer(hurried, folder), SingleInstanceLink::FIRST_PORT);
    CRawPeer slow(SingleInstanceLink::Service(folder, SingleInstanceLink::FIRST_PORT));
    slow.Send(SingleInstanceLink::EncodeConnect(SingleInstanceLink::TOPIC) + "\x01\x11");
    EXPECT_TRUE(RunUntil([&] { return slow.IsClosed(); }));
    EXPECT_EQ(slow.Received(), "\x0a") << "connected, then closed for want of the rest";
}

TEST_F(LinkServer, TakesThePlaceOfAStaleSocketFileAndRemovesItsOwn)
{
    // A file left where the first socket goes is replaced; a folder there moves the server to the next port.
    WriteFileBytes(std::string(Service(SingleInstanceLink::FIRST_PORT).fn_str()), "left behind");
    int port = 0;
    {
        const auto server = OpenServer(CDdeServer::TIME_LIMIT_MS, &port);
        EXPECT_EQ(port, SingleInstanceLink::FIRST_PORT);
        struct stat info;
        ASSERT_EQ(::lstat(Service(port).fn_str(), &info), 0);
        EXPECT_TRUE(S_ISSOCK(info.st_mode));
        EXPECT_EQ(info.st_mode & 077, 0u) << "only its user may talk to it";
    }
    EXPECT_NE(::access(Service(port).fn_str(), F_OK), 0) << "the socket file goes with the server";

    ASSERT_EQ(::mkdir(Service(SingleInstanceLink::FIRST_PORT).fn_str(), 0700), 0);
    const auto server = OpenServer(CDdeServer::TIME_LIMIT_MS, &port);
    EXPECT_EQ(port, SingleInstanceLink::FIRST_PORT + 1);
    EXPECT_TRUE(SendRequest(Service(port), wxString()));
}

TEST_F(LinkServer, ALaterStartFindingNoServerGivesUp)
{
    EXPECT_FALSE(SingleInstanceLink::SendRequest(Service(SingleInstanceLink::FIRST_PORT), wxString()));
    EXPECT_FALSE(SingleInstanceLink::BringToFront(wxString(), SingleInstanceLink::FIRST_PORT, wxString()));
}
} // namespace
