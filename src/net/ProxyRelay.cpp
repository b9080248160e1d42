/*
 * Runs a small HTTP proxy on a loopback port that passes its clients' requests on to the proxy of
 * the settings, adding what that proxy needs to the request head. Start() opens the listener and a
 * thread running Accept, which gives each accepted connection a thread of its own running Serve.
 * When the proxy answers 407, Serve has ProxyPassword ask the user and repeats the request with
 * the new choice. All threads watch the read end of one wake pipe, through which the destructor
 * stops them before it joins them and closes the descriptors.
 */
#include "net/ProxyRelay.h"

#include "net/HttpProxySettings.h"
#include "net/HttpTransfer.h"
#include "net/LoopbackPeer.h"
#include "net/ProxyPassword.h"
#include "net/RelayedRequest.h"
#include "net/RelaySocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

using RelaySocket::CSocket;

namespace
{
// Longer than any head a browser sends; a proxy's answer to a request of the relay may carry a site's
// cookies.
constexpr size_t MAX_REQUEST_HEAD = 8 * 1024;
constexpr size_t MAX_ANSWER_HEAD = 16 * 1024;
constexpr int PROXY_AUTHENTICATION_REQUIRED_STATUS = 407;
// While the system has no descriptor left for a connection, the relay tries again this often.
constexpr int NO_DESCRIPTOR_PAUSE_MS = 100;

// The relay's own answers.
std::string Answer(const char* status, const char* extra = "")
{
    // extra stands directly before Content-Length, so it must be empty or whole header lines
    // ending in "\r\n". Answer("400 Bad Request") gives that status line, a zero length,
    // Connection: close and the blank line.
    return std::string("HTTP/1.1 ") + status + "\r\n" + extra + "Content-Length: 0\r\nConnection: close\r\n\r\n";
}
// The proxy refused and the user gave nothing new: the client hears a proxy that wants credentials, and the
// relay takes none from it.
const std::string REFUSED_ANSWER =
    Answer("407 Proxy Authentication Required", "Proxy-Authenticate: Basic realm=\"proxy\"\r\n");
const std::string MALFORMED_ANSWER = Answer("400 Bad Request");
const std::string TOO_SLOW_ANSWER = Answer("408 Request Timeout");
// Sent when the proxy is switched off, cannot be reached, or gives no readable answer head.
const std::string NO_PROXY_ANSWER = Answer("502 Bad Gateway");
} // namespace

std::unique_ptr<CProxyRelay> CProxyRelay::Start(const COptions& options)
{
    std::unique_ptr<CProxyRelay> relay(new CProxyRelay(options));
    // On failure the relay is destroyed here, and its destructor closes whatever Listen had opened
    // by then.
    if (!relay->Listen())
        return nullptr;
    return relay;
}

std::unique_ptr<CProxyRelay> CProxyRelay::Start()
{
    return Start(COptions());
}

bool CProxyRelay::Listen()
{
    if (pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    m_listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_listener < 0)
        return false;
    // The port stays zero, so bind picks a free one; getsockname then reads it back into address
    // for Address() to report.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(m_listener, SOMAXCONN) != 0 ||
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        return false;
    m_port = ntohs(address.sin_port);
    try
    {
        // Started last, because Accept uses the listener and the wake pipe from its first poll.
        m_acceptor = std::thread([this] { Accept(); });
    }
    catch (const std::system_error&)
    {
        return false;
    }
    return true;
}

CProxyRelay::~CProxyRelay()
{
    // The order matters: the acceptor is joined first because it alone changes m_connections while
    // it runs; then the connection threads; and the descriptors are closed last, since those
    // threads still wait on them.
    m_stopping = true;
    if (m_wake[1] >= 0)
    {
        const char stop = 's';
        // Accept polls the pipe without reading it, so one byte is enough: it stays there and
        // keeps the read end ready.
        while (write(m_wake[1], &stop, 1) < 0 && errno == EINTR)
        {
        }
    }
    if (m_acceptor.joinable())
        m_acceptor.join();
    for (const auto& connection : m_connections)
        connection->thread.join();
    for (int descriptor : {m_listener, m_wake[0], m_wake[1]})
    {
        if (descriptor >= 0)
            close(descriptor);
    }
}

std::string CProxyRelay::Address() const
{
    return "http://127.0.0.1:" + std::to_string(m_port);
}

// Runs on the acceptor thread. A connection sets ended as its thread's last step, so the join
// hardly waits; running connections are passed over.
void CProxyRelay::JoinEnded()
{
    for (auto connection = m_connections.begin(); connection != m_connections.end();)
    {
        if (!(*connection)->ended)
        {
            ++connection;
            continue;
        }
        (*connection)->thread.join();
        connection = m_connections.erase(connection);
    }
}

void CProxyRelay::Accept()
{
    pollfd waits[2] = {{m_listener, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
    while (!m_stopping)
    {
        // An interrupted poll falls through to accept4, which on the non-blocking listener fails
        // at once when no client waits, and the loop polls again.
        if (poll(waits, 2, -1) < 0 && errno != EINTR)
            return;
        if (waits[1].revents != 0)
            return;
        const int client = accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (client < 0)
        {
            // The client stays queued and would wake the main poll at once, spinning the loop.
            // This pause watches only the wake pipe, so a stop still cuts it short.
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM)
                poll(&waits[1], 1, NO_DESCRIPTOR_PAUSE_MS);
            continue;
        }
        // Ended connections are removed before the count, so they take no slot from the new
        // client.
        JoinEnded();
        if (m_connections.size() >= m_options.maxConnections)
        {
            close(client);
            continue;
        }
        auto connection = std::make_unique<CConnection>();
        // The object stays where it is when the unique_ptr moves into m_connections, so the thread
        // can keep this pointer.
        CConnection* own = connection.get();
        try
        {
            connection->thread = std::thread(
                [this, own, client]
                {
                    Serve(client);
                    own->ended = true;
                });
        }
        catch (const std::system_error&)
        {
            // Serve did not run, so the descriptor is still this thread's to close.
            close(client);
            continue;
        }
        m_connections.push_back(std::move(connection));
    }
}

void CProxyRelay::Serve(int descriptor)
{
    const CSocket client(descriptor);
    const RelaySocket::CWaits waits{m_wake[0], m_options.idleLimit};
    // A peer that fails either check is dropped without an answer, before anything is read from
    // it.
    if (!LoopbackPeer::IsOwnUsers(client.Get()) || !LoopbackPeer::IsFromThisProgram(client.Get()))
        return;
    std::string head, rest;
    bool tooLong = false;
    CRelayedRequest request;
    // However the client trickles its head, it has this long for all of it: a slot is never held for long.
    RelaySocket::CWaits headWaits = waits;
    // The idle limit alone would let a client that sends a byte now and then go on; the deadline
    // bounds the whole head. Later steps use waits, which has no such deadline.
    headWaits.deadline = std::chrono::steady_clock::now() + m_options.headLimit;
    if (!RelaySocket::ReadHead(client.Get(), MAX_REQUEST_HEAD, headWaits, &head, &rest, &tooLong))
    {
        // A client that left early, or a stopping relay, gets no answer.
        if (tooLong)
            RelaySocket::SendAll(client.Get(), MALFORMED_ANSWER, waits);
        else if (std::chrono::steady_clock::now() >= headWaits.deadline)
            RelaySocket::SendAll(client.Get(), TOO_SLOW_ANSWER, waits);
        return;
    }
    if (!CRelayedRequest::Parse(head, &request))
    {
        RelaySocket::SendAll(client.Get(), MALFORMED_ANSWER, waits);
        return;
    }
    // A plain request's body follows its head at once: it goes with the head, once, and the proxy's answer
    // reaches the client as it is.
    const bool once = !request.tunnel && request.hasBody;
    // What the client sent after a CONNECT belongs in the tunnel, after the proxy opened it.
    const std::string withHead = request.tunnel ? std::string() : rest;
    // Held back until the proxy has answered, and kept across retries, so a 407 does not lose
    // these bytes.
    const std::string inTunnel = request.tunnel ? rest : std::string();
    // The proxy is given the time the program's own requests give it.
    const HttpTransfer::CPolicy policy = HttpTransfer::Policy();
    const std::chrono::milliseconds connectWithin(policy.connectSeconds * 1000);
    const RelaySocket::CWaits answerWaits{m_wake[0], std::chrono::milliseconds(policy.lowSpeedSeconds * 1000)};
    CProxyChoice choice = CHttpProxySettings::Instance()->Choice();
    // Each pass makes a new proxy connection and sends the kept head again; a further pass happens
    // only after Renew has put different settings into choice.
    for (;;)
    {
        // Checked in each pass, because the settings Renew returns may have the proxy switched
        // off.
        if (!choice.enabled)
        {
            RelaySocket::SendAll(client.Get(), NO_PROXY_ANSWER, waits);
            return;
        }
        if (ProxyPassword::IsDeclined(choice))
        {
            RelaySocket::SendAll(client.Get(), REFUSED_ANSWER, waits);
            return;
        }
        const CSocket proxy = RelaySocket::Connect(choice.host, choice.port, connectWithin, waits);
        if (!proxy || !RelaySocket::SendAll(proxy.Get(), request.ProxyHead(choice) + withHead, waits))
        {
            RelaySocket::SendAll(client.Get(), NO_PROXY_ANSWER, waits);
            return;
        }
        // Copy streams the rest of the body without keeping it, so the request could not be
        // repeated; even a 407 goes to the client here.
        if (once)
        {
            RelaySocket::Copy(client.Get(), proxy.Get(), waits);
            return;
        }
        std::string answer, answerRest;
        if (!RelaySocket::ReadHead(proxy.Get(), MAX_ANSWER_HEAD, answerWaits, &answer, &answerRest, &tooLong) ||
            CRelayedRequest::ResponseStatus(answer) == 0)
        {
            RelaySocket::SendAll(client.Get(), NO_PROXY_ANSWER, waits);
            return;
        }
        if (CRelayedRequest::ResponseStatus(answer) != PROXY_AUTHENTICATION_REQUIRED_STATUS)
        {
            // answerRest was read along with the head and would be lost if not sent on. The
            // client's early tunnel bytes follow, then Copy carries both directions; for a plain
            // request inTunnel is empty.
            if (RelaySocket::SendAll(client.Get(), answer + answerRest, waits) &&
                RelaySocket::SendAll(proxy.Get(), inTunnel, waits))
                RelaySocket::Copy(client.Get(), proxy.Get(), waits);
            return;
        }
        // Blocks this thread until the user has answered. Renew does not watch the wake pipe but
        // calls the lambda about every 100 ms, which lets the destructor's join finish while a
        // question is open.
        if (!ProxyPassword::Renew(&choice, [this] { return m_stopping.load(); }))
        {
            RelaySocket::SendAll(client.Get(), REFUSED_ANSWER, waits);
            return;
        }
    }
}
