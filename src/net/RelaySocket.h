#pragma once

#include <chrono>
#include <string>

// The socket work of the loopback relay (CProxyRelay) on non-blocking sockets. Every wait ends when the
// relay's stop descriptor turns readable, or when nothing moved for the idle limit.
namespace RelaySocket
{
// A socket descriptor, closed with its holder.
class CSocket
{
public:
    explicit CSocket(int descriptor = -1) : m_descriptor(descriptor) {}
    ~CSocket();
    CSocket(CSocket&& other) noexcept : m_descriptor(other.m_descriptor) { other.m_descriptor = -1; }
    CSocket& operator=(CSocket&& other) noexcept;
    CSocket(const CSocket&) = delete;
    CSocket& operator=(const CSocket&) = delete;

    int Get() const { return m_descriptor; }
    explicit operator bool() const { return m_descriptor >= 0; }

private:
    int m_descriptor;
};

// What ends a wait: the stop descriptor, readable once the relay stops, the idle limit, and the deadline of
// the whole exchange (none by default), whichever comes first.
struct CWaits
{
    int stop = -1;
    std::chrono::milliseconds idle{0};
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();

    // How long the next wait may last.
    std::chrono::milliseconds Within() const;
};

bool SendAll(int socket, const std::string& bytes, const CWaits& waits);
bool SendBytes(int socket, const char* bytes, size_t size, const CWaits& waits);

// Reads up to and with the empty line that ends a head, into head; the bytes read after it go to rest. False
// when the peer closes or waits too long first (past the idle limit or the deadline, however it trickles), or
// the head grows past limit bytes without its end (*tooLong is then true).
bool ReadHead(int socket, size_t limit, const CWaits& waits, std::string* head, std::string* rest,
              bool* tooLong);

// A connection to host:port (a name or an address), made within the time given; an empty holder when
// none could be made.
CSocket Connect(const std::string& host, const std::string& port, std::chrono::milliseconds within,
                const CWaits& waits);

// Passes the bytes each socket sends on to the other, unread, until one of them closes or fails.
void Copy(int one, int other, const CWaits& waits);
} // namespace RelaySocket
