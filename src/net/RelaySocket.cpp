/*
 * Carries the relay's bytes over non-blocking sockets: connects, reads heads, sends, and copies
 * between two peers. Reading and sending try the system call first and poll only when it would
 * block, while Copy, which has two sources, polls first. The polls also watch the stop descriptor,
 * and nothing here reads from it, so it stays readable and ends the waits of every thread that
 * shares it.
 */
#include "net/RelaySocket.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace
{
constexpr size_t RELAY_CHUNK = 64 * 1024;

enum class EWait
{
    Ready,
    Ended, // the relay stops, the time passed or the wait failed
};

// Waits until the socket is ready for the events (or has failed: the next call says so).
EWait WaitFor(int socket, short events, int stop, std::chrono::milliseconds within)
{
    // Poll skips a negative descriptor, so the default stop of -1 never ends a wait.
    pollfd waits[2] = {{socket, events, 0}, {stop, POLLIN, 0}};
    // The end is fixed before the loop, so that a signal interrupting poll does not start the
    // whole time again.
    const auto end = std::chrono::steady_clock::now() + within;
    for (;;)
    {
        // Rounded up, since 0.4 ms cut down to 0 would end the wait early. The floor of 0 matters
        // too: a negative timeout makes poll wait without limit.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        const int ready = poll(waits, 2, static_cast<int>(std::max<long long>(left.count(), 0)));
        if (ready < 0 && errno == EINTR)
            continue;
        // The stop wins even when the socket is ready as well.
        if (ready <= 0 || waits[1].revents != 0)
            return EWait::Ended;
        return EWait::Ready;
    }
}

bool WouldBlock()
{
    // An interrupted call counts too: it moved nothing and can simply be made again.
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
}

// The bytes a socket has for us: their count, 0 when it closed, -1 when it failed or nothing came in time.
ssize_t Receive(int socket, char* buffer, size_t size, const RelaySocket::CWaits& waits)
{
    for (;;)
    {
        const ssize_t got = recv(socket, buffer, size, 0);
        if (got >= 0 || !WouldBlock())
            return got;
        // Readiness is only a hint, so after the wait recv is called again and may send us back
        // here.
        if (WaitFor(socket, POLLIN, waits.stop, waits.Within()) != EWait::Ready)
            return -1;
    }
}

// A connection to one address, or -1.
int ConnectTo(const addrinfo& address, std::chrono::milliseconds within, int stop)
{
    const int socket =
        ::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol);
    if (socket < 0)
        return -1;
    if (connect(socket, address.ai_addr, address.ai_addrlen) == 0)
        return socket;
    int error = errno;
    // A non-blocking connect goes on in the background, and the socket turns writable when it has
    // finished, whether it succeeded or not.
    if (error == EINPROGRESS && WaitFor(socket, POLLOUT, stop, within) == EWait::Ready)
    {
        // SO_ERROR holds the outcome of the finished connect: 0 when the connection stands.
        socklen_t size = sizeof error;
        if (getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) != 0)
            error = errno;
        if (error == 0)
            return socket;
    }
    close(socket);
    return -1;
}
} // namespace

std::chrono::milliseconds RelaySocket::CWaits::Within() const
{
    if (deadline == std::chrono::steady_clock::time_point::max())
        return idle;
    // Rounded up: a wait that ends passes the deadline.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // With an idle limit of 120000 ms and 3000 ms left to the deadline this gives 3000. Once the
    // deadline has passed it gives 0, and the next poll only looks without waiting.
    return std::max(std::chrono::milliseconds(0), std::min(idle, left));
}

RelaySocket::CSocket::~CSocket()
{
    if (m_descriptor >= 0)
        close(m_descriptor);
}

RelaySocket::CSocket& RelaySocket::CSocket::operator=(CSocket&& other) noexcept
{
    // Moving a holder onto itself would otherwise close the descriptor it has to keep.
    if (this != &other)
    {
        if (m_descriptor >= 0)
            close(m_descriptor);
        m_descriptor = other.m_descriptor;
        other.m_descriptor = -1;
    }
    return *this;
}

bool RelaySocket::SendAll(int socket, const std::string& bytes, const CWaits& waits)
{
    return SendBytes(socket, bytes.data(), bytes.size(), waits);
}

bool RelaySocket::SendBytes(int socket, const char* bytes, size_t size, const CWaits& waits)
{
    for (size_t sent = 0; sent < size;)
    {
        // Send may take only a part, so the loop goes on from there. MSG_NOSIGNAL turns a closed
        // peer into an error return; the SIGPIPE sent otherwise ends the process by default.
        const ssize_t put = send(socket, bytes + sent, size - sent, MSG_NOSIGNAL);
        if (put > 0)
            sent += static_cast<size_t>(put);
        else if (put < 0 && !WouldBlock())
            return false;
        else if (WaitFor(socket, POLLOUT, waits.stop, waits.Within()) != EWait::Ready)
            return false;
    }
    return true;
}

bool RelaySocket::ReadHead(int socket, size_t limit, const CWaits& waits, std::string* head, std::string* rest,
                           bool* tooLong)
{
    const std::string end = "\r\n\r\n";
    std::string read;
    *tooLong = false;
    char buffer[4096];
    for (;;)
    {
        const ssize_t got = Receive(socket, buffer, sizeof buffer, waits);
        if (got <= 0)
            return false;
        // The search steps back three bytes, because the four-byte end may be split between two
        // reads: with 10 bytes already read it starts at 7.
        const size_t searchFrom = read.size() >= end.size() - 1 ? read.size() - (end.size() - 1) : 0;
        read.append(buffer, static_cast<size_t>(got));
        const size_t found = read.find(end, searchFrom);
        // The limit covers the head with its empty line, not the bytes that came after it in the
        // same read.
        if (found != std::string::npos && found + end.size() <= limit)
        {
            *head = read.substr(0, found + end.size());
            *rest = read.substr(found + end.size());
            return true;
        }
        // An end found beyond the limit lands here too: with a limit of 100 and a head of 104
        // bytes, at least 104 have been read.
        if (read.size() >= limit)
        {
            *tooLong = true;
            return false;
        }
    }
}

RelaySocket::CSocket RelaySocket::Connect(const std::string& host, const std::string& port,
                                          std::chrono::milliseconds within, const CWaits& waits)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (host.empty() || getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0)
        return CSocket();
    int socket = -1;
    // The addresses are tried in the resolver's order until one connects. If none does, the socket
    // is still -1 and the holder returned is empty.
    for (const addrinfo* address = found; address && socket < 0; address = address->ai_next)
        socket = ConnectTo(*address, within, waits.stop);
    freeaddrinfo(found);
    return CSocket(socket);
}

void RelaySocket::Copy(int one, int other, const CWaits& waits)
{
    std::string buffer(RELAY_CHUNK, '\0');
    pollfd sockets[3] = {{one, POLLIN, 0}, {other, POLLIN, 0}, {waits.stop, POLLIN, 0}};
    for (;;)
    {
        // The idle time starts afresh on each pass, so traffic in one direction keeps the quiet
        // one open as well.
        const int ready = poll(sockets, 3, static_cast<int>(waits.idle.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0 || sockets[2].revents != 0)
            return;
        for (int from = 0; from < 2; ++from)
        {
            if (sockets[from].revents == 0)
                continue;
            // A hang-up or an error also sets revents; recv then reports it as 0 or -1.
            const ssize_t got = recv(sockets[from].fd, &buffer[0], buffer.size(), 0);
            if (got < 0 && WouldBlock())
                continue;
            // Everything received is sent before more is read, so one buffer serves both
            // directions and a slow receiver holds its sender back.
            if (got <= 0 || !SendBytes(sockets[1 - from].fd, buffer.data(), static_cast<size_t>(got), waits))
                return;
        }
    }
}
