#pragma once

#include <string>

struct sockaddr_in;

// Who is at the other end of a TCP connection on the loopback: the kernel's tables of TCP sockets
// (/proc/net/tcp and /proc/net/tcp6) name the user of every socket, and on the loopback the connecting
// socket is listed there too.
namespace LoopbackPeer
{
// The user id of the socket listed in the table (the text of /proc/net/tcp or /proc/net/tcp6) with the
// local address peer and the remote address local: the far end of a connection accepted at local from peer.
// An IPv6 table lists an IPv4 socket address in its mapped form. -1 when the table lists no such socket.
long OwnerIn(const std::string& table, const sockaddr_in& peer, const sockaddr_in& local);

// Whether the connection accepted on the socket comes from the loopback and from a socket of this process's
// user. False when that cannot be told.
bool IsOwnUsers(int connection);
} // namespace LoopbackPeer
