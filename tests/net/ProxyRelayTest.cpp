// The relay on the loopback that the sign-in page's browser engine takes as its proxy: it alone holds the
// proxy's credentials and puts them on its requests to the proxy (the fake "proxy_auth"), never on what goes
// through to the sites; it serves this user's processes only and closes what it cannot read.
#include "net/HttpProxySettings.h"
#include "net/HttpTransfer.h"
#include "net/LoopbackPeer.h"
#include "net/ProxyPassword.h"
#include "net/ProxyRelay.h"
#include "net/RelayedRequest.h"
#include "net/SecretStore.h"
#include "support/FakeServer.h"
#include "support/ScopedConfig.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <wx/base64.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <mutex>
#include <thread>

// Its own namespace: the suite's files are compiled together.
namespace proxy_relay_tests
{
const std::string RIGHT_CREDENTIALS = "Basic cHJveHktdXNlcjpwcm94eS1zZWNyZXQ="; // "proxy-user:proxy-secret"
constexpr int WAIT_MS = 30000;

std::string Basic(const std::string& pair)
{
    return "Basic " + wxBase64Encode(pair.data(), pair.size()).ToStdString();
}

int ConnectToLoopback(int port)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
    {
        close(socket);
        return -1;
    }
    return socket;
}

// Reads what the socket or pipe has within the time: the bytes, empty when it closed, false when it failed
// or nothing came.
bool ReadSome(int descriptor, int milliseconds, std::string* got)
{
    pollfd wait{descriptor, POLLIN, 0};
    if (poll(&wait, 1, milliseconds) <= 0)
        return false;
    char buffer[4096];
    const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
    if (count < 0)
        return false;
    got->assign(buffer, static_cast<size_t>(count));
    return true;
}

// In a child process (system calls only: the parent's threads are not in it): sends the request to the relay
// and writes what it said first into the pipe, or "closed" when it closed without a word (the request it left
// unread may turn the close into a reset); exits 0 once told.
[[noreturn]] void AskRelayAndExit(int port, const std::string& request, int pipe)
{
    const int socket = ConnectToLoopback(port);
    send(socket, request.data(), request.size(), MSG_NOSIGNAL);
    pollfd wait{socket, POLLIN, 0};
    char buffer[256];
    if (poll(&wait, 1, WAIT_MS) <= 0)
        _exit(3);
    const ssize_t read = recv(socket, buffer, sizeof buffer, 0);
    const bool closed = read == 0 || (read < 0 && errno == ECONNRESET);
    const bool told = closed ? write(pipe, "closed", 6) == 6
                             : read > 0 && write(pipe, buffer, static_cast<size_t>(read)) == read;
    _exit(told ? 0 : 4);
}

// What a child told through the pipe, read to its end; the pipe is closed.
std::string HeardFrom(int pipe)
{
    std::string heard, got;
    while (ReadSome(pipe, WAIT_MS, &got) && !got.empty())
        heard += got;
    close(pipe);
    return heard;
}

// A client of the relay on a socket of its own, as the browser engine is.
class CClient
{
public:
    explicit CClient(int port) : m_socket(ConnectToLoopback(port)) {}
    ~CClient()
    {
        if (m_socket >= 0)
            close(m_socket);
    }
    CClient(const CClient&) = delete;
    CClient& operator=(const CClient&) = delete;

    void Send(const std::string& bytes) const
    {
        ASSERT_EQ(send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
    }

    // What came until it holds the text (or the connection closed, or a long wait passed).
    std::string ReadUntil(const std::string& text) const
    {
        std::string all, got;
        while (all.find(text) == std::string::npos && ReadSome(m_socket, WAIT_MS, &got) && !got.empty())
            all += got;
        return all;
    }

    int Socket() const { return m_socket; }
    // Whether the relay closes the connection within a long wait; what it said first goes to said.
    bool Closes(std::string* said = nullptr) const
    {
        std::string all, got;
        while (ReadSome(m_socket, WAIT_MS, &got))
        {
            if (got.empty())
            {
                if (said)
                    *said = all;
                return true;
            }
            all += got;
        }
        return false;
    }

private:
    int m_socket;
};

// A site behind the proxy that sends back every byte it receives, and keeps them.
class CEchoSite
{
public:
    CEchoSite()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(m_listener, 4);
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size);
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { Serve(); });
    }
    ~CEchoSite()
    {
        shutdown(m_listener, SHUT_RDWR);
        m_thread.join();
        close(m_listener);
    }
    CEchoSite(const CEchoSite&) = delete;
    CEchoSite& operator=(const CEchoSite&) = delete;

    int Port() const { return m_port; }
    std::string Received()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_received;
    }

private:
    void Serve()
    {
        pollfd wait{m_listener, POLLIN, 0};
        if (poll(&wait, 1, WAIT_MS) <= 0)
            return;
        const int connection = accept(m_listener, nullptr, nullptr);
        if (connection < 0)
            return;
        std::string got;
        while (ReadSome(connection, WAIT_MS, &got) && !got.empty())
        {
            {
                std::lock_guard<std::mutex> lock(m_lock);
                m_received += got;
            }
            send(connection, got.data(), got.size(), MSG_NOSIGNAL);
        }
        close(connection);
    }

    int m_listener = -1;
    int m_port = 0;
    std::thread m_thread;
    std::mutex m_lock;
    std::string m_received;
};

size_t AppendTo(char* data, size_t size, size_t count, void* body)
{
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

class ProxyRelayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SecretStore::Set(std::make_unique<CSessionSecretStore>());
        m_config.Set(wxS("Use Proxy"), 1L);
        m_config.Set(wxS("Proxy Host"), wxS("127.0.0.1"));
        m_config.Set(wxS("Proxy Port"), wxString::Format(wxS("%d"), FakeServer::Port("proxy_auth")));
        m_config.Set(wxS("Proxy Username"), wxS("proxy-user"));
        SecretStore::Keep(wxS("Proxy Password"), wxS("proxy-secret"));
        CHttpProxySettings::Instance()->Refresh();
        ProxyPassword::Forget();
        m_relay = CProxyRelay::Start();
        ASSERT_NE(m_relay, nullptr);
    }
    void TearDown() override
    {
        m_relay.reset();
        SecretStore::Set(nullptr);
    }

    ScopedConfig m_config;
    CQuickTransfers m_transfers;
    std::unique_ptr<CProxyRelay> m_relay;
};

TEST_F(ProxyRelayTest, ATunnelIsOpenedWithTheProxysCredentialsAloneAndCarriesTheBytesUnread)
{
    CEchoSite site;
    const std::string target = "127.0.0.1:" + std::to_string(site.Port());
    CClient client(m_relay->Port());
    // Credentials the client offers are not the relay's to pass on.
    client.Send("CONNECT " + target + " HTTP/1.1\r\nHost: " + target + "\r\nProxy-Authorization: " +
                Basic("intruder:guess") + "\r\nProxy-Connection: keep-alive\r\nUser-Agent: engine\r\n\r\n");
    EXPECT_EQ(client.ReadUntil("\r\n\r\n").substr(0, 12), "HTTP/1.1 200");
    // What goes through the tunnel is the client's business, whatever it looks like.
    const std::string inside = "GET / HTTP/1.1\r\nProxy-Authorization: Basic aW5zaWRl\r\n\r\n\x01\xff";
    client.Send(inside);
    EXPECT_EQ(client.ReadUntil(inside), inside);
    EXPECT_EQ(site.Received(), inside);
    const auto tunnels = FakeServer::Requests("CONNECT " + target);
    ASSERT_EQ(tunnels.size(), 1u);
    EXPECT_EQ(tunnels[0].server, "proxy_auth");
    const std::vector<std::pair<std::string, std::string>> sent = {
        {"Host", target}, {"User-Agent", "engine"}, {"Proxy-Authorization", RIGHT_CREDENTIALS}};
    EXPECT_EQ(tunnels[0].headers, sent);
    // The relay's end closes its tunnels at once.
    m_relay.reset();
    EXPECT_TRUE(client.Closes());
}

// libcurl as a client that has no credentials: a plain request and one over TLS through the relay reach the
// sites, and neither site sees the proxy's credentials.
TEST_F(ProxyRelayTest, RequestsOfAClientWithoutCredentialsComeThroughAndTheSitesSeeNone)
{
    const struct
    {
        const char* server;
        const char* path;
    } cases[] = {{"http", "/ping/relay-plain"}, {"https_proxied", "/ping/relay-tunnel"}};
    for (const auto& c : cases)
    {
        const HttpTransfer::CHandle handle = HttpTransfer::NewHandle();
        const std::string address = FakeServer::Address(c.server, c.path);
        std::string body;
        curl_easy_setopt(handle.get(), CURLOPT_URL, address.c_str());
        curl_easy_setopt(handle.get(), CURLOPT_PROXY, m_relay->Address().c_str());
        curl_easy_setopt(handle.get(), CURLOPT_WRITEFUNCTION, AppendTo);
        curl_easy_setopt(handle.get(), CURLOPT_WRITEDATA, &body);
        ASSERT_EQ(curl_easy_perform(handle.get()), CURLE_OK) << c.server;
        long status = 0;
        curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
        EXPECT_EQ(status, 200) << c.server;
        EXPECT_EQ(body, "<html><body>counted</body></html>") << c.server;
        const auto reached = FakeServer::Requests("GET " + std::string(c.path));
        ASSERT_EQ(reached.size(), 1u) << c.server;
        EXPECT_EQ(reached[0].server, c.server);
        EXPECT_EQ(FakeServer::ProxySecretsIn(reached[0]), std::vector<std::string>()) << c.server;
    }
    // The plain request went to the proxy with the credentials, for this one request.
    const auto plain = FakeServer::Requests("GET " + FakeServer::Address("http", "/ping/relay-plain"));
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].server, "proxy_auth");
    EXPECT_EQ(plain[0].proxyAuthorization, RIGHT_CREDENTIALS);
    bool closes = false;
    for (const auto& header : plain[0].headers)
        closes = closes || (header.first == "Connection" && header.second == "close");
    EXPECT_TRUE(closes);
}

TEST_F(ProxyRelayTest, AMalformedOrOverlongRequestIsAnsweredAsBadAndClosedAndNothingGoesToTheProxy)
{
    const std::string plain = "GET http://127.0.0.1/relay-malformed HTTP/1.1\r\n";
    const struct
    {
        const char* name;
        std::string request;
    } cases[] = {
        {"no version", "CONNECT relay-malformed:443\r\n\r\n"},
        {"unknown version", "CONNECT relay-malformed:443 HTTP/2\r\n\r\n"},
        {"tunnel without a port", "CONNECT relay-malformed HTTP/1.1\r\n\r\n"},
        {"port out of range", "CONNECT relay-malformed:65536 HTTP/1.1\r\n\r\n"},
        {"tunnel to a path", "CONNECT relay-malformed:443/x HTTP/1.1\r\n\r\n"},
        {"address of another scheme", "GET https://relay-malformed/ HTTP/1.1\r\n\r\n"},
        {"path without an address", "GET /relay-malformed HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"},
        {"folded header", plain + "Host: 127.0.0.1\r\n folded\r\n\r\n"},
        {"nameless header", plain + ": value\r\n\r\n"},
        {"control character", plain + "X-Note: a\x01z\r\n\r\n"},
        {"bare line feed", "GET http://127.0.0.1/relay-malformed HTTP/1.1\nHost: 127.0.0.1\r\n\r\n"},
        {"length no number", plain + "Content-Length: -1\r\n\r\n"},
        // All of it is read: the answer is not lost to a reset.
        {"head past its bound", plain + "X-Long: " + std::string(8192 - plain.size() - 8, 'a')},
    };
    for (const auto& c : cases)
    {
        CClient client(m_relay->Port());
        client.Send(c.request);
        std::string said;
        EXPECT_TRUE(client.Closes(&said)) << c.name;
        EXPECT_EQ(said.substr(0, 12), "HTTP/1.1 400") << c.name;
    }
    EXPECT_TRUE(FakeServer::Requests("relay-malformed").empty());
}

TEST_F(ProxyRelayTest, AConnectionThatCarriesNothingForTheIdleLimitIsClosed)
{
    CProxyRelay::COptions options;
    options.idleLimit = std::chrono::milliseconds(50);
    const auto relay = CProxyRelay::Start(options);
    ASSERT_NE(relay, nullptr);
    CEchoSite site;
    const std::string target = "127.0.0.1:" + std::to_string(site.Port());
    const std::string beginnings[] = {"", "CONNECT relay-idle:443 HTTP/1.1\r\n",
                                      "CONNECT " + target + " HTTP/1.1\r\n\r\n"};
    for (const std::string& beginning : beginnings)
    {
        CClient client(relay->Port());
        if (!beginning.empty())
            client.Send(beginning);
        std::string said;
        EXPECT_TRUE(client.Closes(&said)) << beginning;
        // An opened tunnel is closed when it goes quiet; the rest close without a word.
        EXPECT_EQ(said.substr(0, 12), beginning.find(target) != std::string::npos ? "HTTP/1.1 200" : "")
            << beginning;
    }
}

// A client that trickles its head a byte at a time never rests long enough for the idle limit, yet has only
// the head's time for all of it: then it hears 408 and its slot is free for the next client.
TEST_F(ProxyRelayTest, AHeadThatTricklesIsCutOffAtItsDeadlineAndFreesItsSlot)
{
    CProxyRelay::COptions options;
    options.headLimit = std::chrono::milliseconds(300);
    options.maxConnections = 1;
    const auto relay = CProxyRelay::Start(options);
    ASSERT_NE(relay, nullptr);
    {
        CClient trickling(relay->Port());
        trickling.Send("CONNECT relay-trickle");
        std::string said;
        bool closed = false;
        for (int byte = 0; byte < WAIT_MS / 20 && !closed; ++byte)
        {
            // A byte that comes after the relay's answer may turn its close into a reset.
            send(trickling.Socket(), "x", 1, MSG_NOSIGNAL);
            pollfd wait{trickling.Socket(), POLLIN, 0};
            while (!closed && poll(&wait, 1, 20) > 0)
            {
                char buffer[256];
                const ssize_t got = recv(trickling.Socket(), buffer, sizeof buffer, 0);
                closed = got == 0 || (got < 0 && errno == ECONNRESET);
                if (got > 0)
                    said.append(buffer, static_cast<size_t>(got));
            }
        }
        ASSERT_TRUE(closed) << "a trickled head is cut off";
        EXPECT_EQ(said.substr(0, 12), "HTTP/1.1 408");
    }
    // The one slot serves again once the relay has let the trickling client go.
    CEchoSite site;
    const std::string request = "CONNECT 127.0.0.1:" + std::to_string(site.Port()) + " HTTP/1.1\r\n\r\n";
    std::string answer;
    for (int tries = 0; tries < WAIT_MS / 10 && answer.empty(); ++tries)
    {
        CClient next(relay->Port());
        next.Send(request);
        answer = next.ReadUntil("\r\n\r\n");
        if (answer.empty())
            poll(nullptr, 0, 10);
    }
    EXPECT_EQ(answer.substr(0, 12), "HTTP/1.1 200");
    EXPECT_TRUE(FakeServer::Requests("relay-trickle").empty());
}

// Another program of the same user cannot use the relay, and so the proxy's credentials, while the sign-in
// page shows: a process this one did not start (a grandchild whose parent has gone, so that it belongs to
// another tree of processes) is closed unanswered; a child of this process, as the browser engine's network
// process is, is served.
TEST_F(ProxyRelayTest, AConnectionFromAProgramThisOneDidNotStartIsClosedUnanswered)
{
    CEchoSite site;
    const std::string target = "127.0.0.1:" + std::to_string(site.Port());
    const std::string request = "CONNECT " + target + " HTTP/1.1\r\n\r\n";
    const int port = m_relay->Port();
    for (const bool detached : {true, false})
    {
        int answer[2];
        ASSERT_EQ(pipe(answer), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            // Only system calls from here on: the parent's threads are not in the child.
            close(answer[0]);
            if (detached)
            {
                const pid_t parent = getpid();
                const pid_t grandchild = fork();
                if (grandchild != 0)
                    _exit(grandchild > 0 ? 0 : 2);
                // Once its parent has gone it no longer descends from the test's process.
                while (getppid() == parent)
                    poll(nullptr, 0, 5);
            }
            AskRelayAndExit(port, request, answer[1]);
        }
        close(answer[1]);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        const std::string heard = HeardFrom(answer[0]);
        if (detached)
            EXPECT_EQ(heard, "closed");
        else
            EXPECT_EQ(heard.substr(0, 12), "HTTP/1.1 200") << "a process this one started";
    }
    EXPECT_EQ(FakeServer::Requests("CONNECT " + target).size(), 1u) << "only the child's tunnel reached the proxy";
}

// Another user of the machine cannot use the relay, and so the user's proxy credentials: as root, a child
// process that becomes "nobody" tries.
TEST_F(ProxyRelayTest, AConnectionFromAnotherUsersProcessIsClosedUnanswered)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can be another user here";
    CEchoSite site;
    const std::string target = "127.0.0.1:" + std::to_string(site.Port());
    const std::string request = "CONNECT " + target + " HTTP/1.1\r\n\r\n";
    int answer[2];
    ASSERT_EQ(pipe(answer), 0);
    const int port = m_relay->Port();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        // Only system calls from here on: the parent's threads are not in the child.
        close(answer[0]);
        const uid_t nobody = 65534;
        if (setgid(nobody) != 0 || setuid(nobody) != 0)
            _exit(2);
        AskRelayAndExit(port, request, answer[1]);
    }
    close(answer[1]);
    const std::string heard = HeardFrom(answer[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    ASSERT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(heard, "closed");
    EXPECT_TRUE(FakeServer::Requests("CONNECT " + target).empty());
    // This user's own client is served.
    CClient own(port);
    own.Send(request);
    EXPECT_EQ(own.ReadUntil("\r\n\r\n").substr(0, 12), "HTTP/1.1 200");
}

sockaddr_in Loopback(const char* address, int port)
{
    sockaddr_in socket{};
    socket.sin_family = AF_INET;
    socket.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, address, &socket.sin_addr);
    return socket;
}

// The kernel's tables as this machine (little-endian) prints them: 127.0.0.1 is 0100007F, the ports 0xA1B2
// (the client's) and 0x1F90 (the relay's).
TEST(LoopbackPeer, TheOwnerIsTheUserOfTheSocketAtTheClientsEndOfTheConnection)
{
    const std::string heading =
        "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode\n";
    const std::string ipv4 =
        heading +
        "   0: 0100007F:1F90 00000000:0000 0A 00000000:00000000 00:00000000 00000000  1000        0 101 1\n"
        "   1: 0100007F:1F90 0100007F:A1B2 01 00000000:00000000 00:00000000 00000000  1000        0 102 1\n"
        "   2: 0100007F:A1B2 0100007F:1F90 01 00000000:00000000 00:00000000 00000000  1001        0 103 1\n"
        "   3: 0200007F:A1B2 0100007F:1F90 01 00000000:00000000 00:00000000 00000000  1002        0 104 1\n";
    const std::string ipv6 =
        heading + "   0: 0000000000000000FFFF00000100007F:A1B2 0000000000000000FFFF00000100007F:1F90 01 "
                  "00000000:00000000 00:00000000 00000000  1003        0 105 1\n";
    const sockaddr_in relay = Loopback("127.0.0.1", 0x1F90);
    const struct
    {
        const char* name;
        const std::string& table;
        sockaddr_in peer;
        long owner;
    } cases[] = {
        // Not the relay's own end of the connection (1000), nor the listener's.
        {"client's end", ipv4, Loopback("127.0.0.1", 0xA1B2), 1001},
        {"client of another address", ipv4, Loopback("127.0.0.2", 0xA1B2), 1002},
        {"mapped client", ipv6, Loopback("127.0.0.1", 0xA1B2), 1003},
        {"no such connection", ipv4, Loopback("127.0.0.1", 0xA1B3), -1},
        {"empty table", heading, Loopback("127.0.0.1", 0xA1B2), -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LoopbackPeer::OwnerIn(c.table, c.peer, relay), c.owner) << c.name;
    // The inode names the client's socket among the descriptors of the processes.
    EXPECT_EQ(LoopbackPeer::InodeIn(ipv4, Loopback("127.0.0.1", 0xA1B2), relay), 103u);
    EXPECT_EQ(LoopbackPeer::InodeIn(ipv6, Loopback("127.0.0.1", 0xA1B2), relay), 105u);
    EXPECT_EQ(LoopbackPeer::InodeIn(ipv4, Loopback("127.0.0.1", 0xA1B3), relay), 0u);
}

// The processes that hold a socket: this one holds both ends of a pair of its own, a child it started is in
// its tree, and a socket nobody holds is held by none of them.
TEST(LoopbackPeer, TheProcessTreeAndTheSocketsItsProcessesHold)
{
    int pair[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair), 0);
    struct stat about{};
    ASSERT_EQ(fstat(pair[1], &about), 0);
    EXPECT_TRUE(LoopbackPeer::HoldsSocket(getpid(), about.st_ino));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        // Keeps the one end, and lives until the parent closes the other.
        close(pair[0]);
        char byte = 0;
        const ssize_t got = read(pair[1], &byte, 1);
        _exit(got == 0 ? 0 : 1);
    }
    const std::vector<long> tree = LoopbackPeer::ProcessTree(getpid());
    ASSERT_FALSE(tree.empty());
    EXPECT_EQ(tree.front(), static_cast<long>(getpid()));
    EXPECT_NE(std::find(tree.begin(), tree.end(), static_cast<long>(child)), tree.end());
    EXPECT_EQ(std::find(tree.begin(), tree.end(), 1L), tree.end()) << "init is no descendant";
    EXPECT_TRUE(LoopbackPeer::HoldsSocket(child, about.st_ino)) << "the child inherited it";
    close(pair[0]);
    close(pair[1]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_FALSE(LoopbackPeer::HoldsSocket(getpid(), about.st_ino));
}

TEST(RelayedRequest, WhatGoesToTheProxyHasItsCredentialsAndNotTheClientsProxyHeaders)
{
    CProxyChoice choice;
    choice.enabled = true;
    choice.user = "proxy-user";
    choice.password = "proxy-secret";
    CRelayedRequest request;
    ASSERT_TRUE(CRelayedRequest::Parse("POST http://127.0.0.1:8080/form HTTP/1.1\r\nHost: 127.0.0.1:8080\r\n"
                                       "Proxy-Authorization: Basic eDp5\r\nConnection: keep-alive\r\nKeep-Alive: 5\r\n"
                                       "Proxy-Connection: keep-alive\r\nContent-Length: 3\r\nCookie:  a=b \r\n\r\n",
                                       &request));
    EXPECT_FALSE(request.tunnel);
    EXPECT_TRUE(request.hasBody);
    EXPECT_EQ(request.ProxyHead(choice),
              "POST http://127.0.0.1:8080/form HTTP/1.1\r\nHost: 127.0.0.1:8080\r\nContent-Length: 3\r\n"
              "Cookie: a=b\r\nProxy-Authorization: " + RIGHT_CREDENTIALS + "\r\nConnection: close\r\n\r\n");
    // Without a user name, no credentials; a tunnel's CONNECT carries the client's name and no more.
    choice.user.clear();
    ASSERT_TRUE(CRelayedRequest::Parse("CONNECT [::1]:443 HTTP/1.1\r\nHost: [::1]:443\r\nUser-Agent: engine\r\n"
                                       "Cookie: a=b\r\n\r\n",
                                       &request));
    EXPECT_TRUE(request.tunnel);
    EXPECT_EQ(request.ProxyHead(choice), "CONNECT [::1]:443 HTTP/1.1\r\nHost: [::1]:443\r\nUser-Agent: engine\r\n\r\n");
    for (const char* bodiless : {"Content-Length: 0\r\n", "", "Content-Length: 00\r\n"})
    {
        ASSERT_TRUE(CRelayedRequest::Parse("GET http://a/ HTTP/1.0\r\n" + std::string(bodiless) + "\r\n", &request));
        EXPECT_FALSE(request.hasBody) << bodiless;
    }
    ASSERT_TRUE(CRelayedRequest::Parse("PUT http://a/ HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", &request));
    EXPECT_TRUE(request.hasBody);
}

TEST(RelayedRequest, TheStatusOfAProxysAnswer)
{
    const struct
    {
        const char* head;
        int status;
    } cases[] = {
        {"HTTP/1.1 407 Proxy Authentication Required\r\n\r\n", 407},
        {"HTTP/1.0 200\r\n\r\n", 200},
        {"HTTP/1.1 2000 Long\r\n\r\n", 0},
        {"HTTP/1.1 20x Odd\r\n\r\n", 0},
        {"SSH-2.0-server\r\n\r\n", 0},
        {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CRelayedRequest::ResponseStatus(c.head), c.status) << c.head;
}
} // namespace proxy_relay_tests
