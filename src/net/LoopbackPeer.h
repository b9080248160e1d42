#pragma once

#include <string>
#include <vector>

struct sockaddr_in;

// Who is at the other end of a TCP connection on the loopback: the kernel's tables of TCP sockets
// (/proc/net/tcp and /proc/net/tcp6) name the user and the inode of every socket, and on the loopback the
// connecting socket is listed there too; the processes' descriptor folders tell which process holds it.
namespace LoopbackPeer
{
// The user id of the socket listed in the table (the text of /proc/net/tcp or /proc/net/tcp6) with the
// local address peer and the remote address local: the far end of a connection accepted at local from peer.
// An IPv6 table lists an IPv4 socket address in its mapped form. -1 when the table lists no such socket.
long OwnerIn(const std::string& table, const sockaddr_in& peer, const sockaddr_in& local);
// The same socket's inode, which names it among the descriptors of the processes (/proc/PID/fd links to
// "socket:[INODE]"); 0 when the table lists no such socket.
unsigned long InodeIn(const std::string& table, const sockaddr_in& peer, const sockaddr_in& local);

// Whether the connection accepted on the socket comes from the loopback and from a socket of this process's
// user. False when that cannot be told.
bool IsOwnUsers(int connection);

// Whether the far end of that connection is held by this process or by a process it started, directly or
// not (the browser engine's processes are): any other program, of this user too, is refused. False when
// that cannot be told.
bool IsFromThisProgram(int connection);

// Whether the process holds the socket of that inode among its descriptors.
bool HoldsSocket(long pid, unsigned long inode);
// The process and every process that descends from it, as the kernel lists them now (/proc/PID/stat).
std::vector<long> ProcessTree(long root);
} // namespace LoopbackPeer
