#include "net/LoopbackPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace
{
// An IPv4 socket address as the IPv4 table prints it: the address's 32 bits as the machine holds them, in
// hexadecimal, a colon and the port.
std::string Ipv4TableEndpoint(const sockaddr_in& address)
{
    char text[32];
    std::snprintf(text, sizeof text, "%08X:%04X", static_cast<unsigned>(address.sin_addr.s_addr),
                  static_cast<unsigned>(ntohs(address.sin_port)));
    return text;
}

// The same socket address as the IPv6 table prints its mapped form ::ffff:a.b.c.d: the address's four 32-bit
// words, each as the machine holds it.
std::string MappedTableEndpoint(const sockaddr_in& address)
{
    const unsigned char mark[4] = {0, 0, 0xff, 0xff};
    std::uint32_t markWord = 0;
    std::memcpy(&markWord, mark, sizeof markWord);
    char text[48];
    std::snprintf(text, sizeof text, "%08X%08X%08X%08X:%04X", 0u, 0u, static_cast<unsigned>(markWord),
                  static_cast<unsigned>(address.sin_addr.s_addr), static_cast<unsigned>(ntohs(address.sin_port)));
    return text;
}

std::string FileText(const char* path)
{
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}
} // namespace

long LoopbackPeer::OwnerIn(const std::string& table, const sockaddr_in& peer, const sockaddr_in& local)
{
    const std::string from[] = {Ipv4TableEndpoint(peer), MappedTableEndpoint(peer)};
    const std::string to[] = {Ipv4TableEndpoint(local), MappedTableEndpoint(local)};
    std::istringstream lines(table);
    std::string line;
    while (std::getline(lines, line))
    {
        // sl, local address, remote address, state, queues, timer, retransmits, uid, ...; the heading line
        // has no number where the uid stands.
        std::istringstream fields(line);
        std::string slot, localAddress, remoteAddress, state, queues, timer, retransmits;
        long uid = -1;
        if (!(fields >> slot >> localAddress >> remoteAddress >> state >> queues >> timer >> retransmits >> uid))
            continue;
        for (int form = 0; form < 2; ++form)
        {
            if (localAddress == from[form] && remoteAddress == to[form])
                return uid;
        }
    }
    return -1;
}

bool LoopbackPeer::IsOwnUsers(int connection)
{
    sockaddr_in peer{};
    sockaddr_in local{};
    socklen_t peerSize = sizeof peer;
    socklen_t localSize = sizeof local;
    if (getpeername(connection, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0 ||
        getsockname(connection, reinterpret_cast<sockaddr*>(&local), &localSize) != 0 ||
        peer.sin_family != AF_INET || local.sin_family != AF_INET)
        return false;
    if ((ntohl(peer.sin_addr.s_addr) >> 24) != 127)
        return false;
    const long user = static_cast<long>(geteuid());
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"})
    {
        const long owner = OwnerIn(FileText(table), peer, local);
        if (owner >= 0)
            return owner == user;
    }
    return false;
}
