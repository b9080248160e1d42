#include "net/LoopbackPeer.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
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

namespace
{
struct CTableRow
{
    long uid = -1;
    unsigned long inode = 0;
};

// The row of the socket with the local address peer and the remote address local; uid -1 when none.
CTableRow FindRow(const std::string& table, const sockaddr_in& peer, const sockaddr_in& local)
{
    const std::string from[] = {Ipv4TableEndpoint(peer), MappedTableEndpoint(peer)};
    const std::string to[] = {Ipv4TableEndpoint(local), MappedTableEndpoint(local)};
    std::istringstream lines(table);
    std::string line;
    while (std::getline(lines, line))
    {
        // sl, local address, remote address, state, queues, timer, retransmits, uid, timeout, inode, ...; the
        // heading line has no number where the uid stands.
        std::istringstream fields(line);
        std::string slot, localAddress, remoteAddress, state, queues, timer, retransmits;
        CTableRow row;
        long timeout = 0;
        if (!(fields >> slot >> localAddress >> remoteAddress >> state >> queues >> timer >> retransmits >> row.uid))
            continue;
        if (!(fields >> timeout >> row.inode))
            row.inode = 0;
        for (int form = 0; form < 2; ++form)
        {
            if (localAddress == from[form] && remoteAddress == to[form])
                return row;
        }
    }
    return CTableRow();
}

// The row of the far end of the connection in the kernel's tables; uid -1 when it cannot be told, or when
// the far end is not on the loopback.
CTableRow PeerRow(int connection)
{
    sockaddr_in peer{};
    sockaddr_in local{};
    socklen_t peerSize = sizeof peer;
    socklen_t localSize = sizeof local;
    if (getpeername(connection, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0 ||
        getsockname(connection, reinterpret_cast<sockaddr*>(&local), &localSize) != 0 ||
        peer.sin_family != AF_INET || local.sin_family != AF_INET)
        return CTableRow();
    if ((ntohl(peer.sin_addr.s_addr) >> 24) != 127)
        return CTableRow();
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"})
    {
        const CTableRow row = FindRow(FileText(table), peer, local);
        if (row.uid >= 0)
            return row;
    }
    return CTableRow();
}

// The parent of the process; -1 when it cannot be read.
long ParentOf(const std::string& pid)
{
    const std::string stat = FileText(("/proc/" + pid + "/stat").c_str());
    // "PID (NAME) STATE PPID ...": the name may hold blanks and parentheses.
    const size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos)
        return -1;
    std::istringstream fields(stat.substr(nameEnd + 1));
    std::string state;
    long parent = -1;
    fields >> state >> parent;
    return parent;
}
} // namespace

long LoopbackPeer::OwnerIn(const std::string& table, const sockaddr_in& peer, const sockaddr_in& local)
{
    return FindRow(table, peer, local).uid;
}

unsigned long LoopbackPeer::InodeIn(const std::string& table, const sockaddr_in& peer, const sockaddr_in& local)
{
    return FindRow(table, peer, local).inode;
}

bool LoopbackPeer::IsOwnUsers(int connection)
{
    const CTableRow row = PeerRow(connection);
    return row.uid >= 0 && row.uid == static_cast<long>(geteuid());
}

std::vector<long> LoopbackPeer::ProcessTree(long root)
{
    std::map<long, std::vector<long>> children;
    if (DIR* processes = opendir("/proc"))
    {
        while (const dirent* entry = readdir(processes))
        {
            const std::string name = entry->d_name;
            if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos)
                continue;
            children[ParentOf(name)].push_back(std::stol(name));
        }
        closedir(processes);
    }
    std::vector<long> tree{root};
    for (size_t next = 0; next < tree.size(); ++next)
    {
        const auto found = children.find(tree[next]);
        if (found != children.end())
            tree.insert(tree.end(), found->second.begin(), found->second.end());
    }
    return tree;
}

bool LoopbackPeer::HoldsSocket(long pid, unsigned long inode)
{
    const std::string folder = "/proc/" + std::to_string(pid) + "/fd";
    const std::string wanted = "socket:[" + std::to_string(inode) + "]";
    DIR* descriptors = opendir(folder.c_str());
    if (!descriptors)
        return false;
    bool held = false;
    while (const dirent* entry = readdir(descriptors))
    {
        char target[64];
        const std::string link = folder + "/" + entry->d_name;
        const ssize_t length = readlink(link.c_str(), target, sizeof target - 1);
        if (length > 0 && std::string(target, static_cast<size_t>(length)) == wanted)
        {
            held = true;
            break;
        }
    }
    closedir(descriptors);
    return held;
}

bool LoopbackPeer::IsFromThisProgram(int connection)
{
    const CTableRow row = PeerRow(connection);
    if (row.uid < 0 || row.inode == 0)
        return false;
    for (long pid : ProcessTree(static_cast<long>(getpid())))
    {
        if (HoldsSocket(pid, row.inode))
            return true;
    }
    return false;
}
