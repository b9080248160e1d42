// A head as the loopback relay of the sign-in page reads it: a client's request, checked and rewritten into the
// request to the proxy, and the proxy's answer, whose status decides what the relay does next; and the reading
// of a head from the socket, bounded in size and by its deadline however the bytes come.
#include "FuzzSupport.h"
#include "net/HttpProxySettings.h"
#include "net/RelaySocket.h"
#include "net/RelayedRequest.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

namespace
{
constexpr size_t MAX_HEAD = 8 * 1024; // the relay's bound of a request head

// The bytes as a client sends them (as much as a socket holds), then its close: what the reading gives must be
// a head within the bound and the bytes after it, in their order.
void ReadFromSocket(const std::string& bytes)
{
    int pair[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0)
        return;
    fcntl(pair[0], F_SETFL, O_NONBLOCK);
    fcntl(pair[1], F_SETFL, O_NONBLOCK);
    const ssize_t sent = send(pair[1], bytes.data(), bytes.size(), MSG_NOSIGNAL);
    close(pair[1]);
    const std::string given = sent > 0 ? bytes.substr(0, static_cast<size_t>(sent)) : std::string();
    RelaySocket::CWaits waits;
    waits.idle = std::chrono::milliseconds(0);
    // The deadline is up at once: what has come is all the head may have.
    waits.deadline = std::chrono::steady_clock::now();
    std::string head, rest;
    bool tooLong = false;
    if (RelaySocket::ReadHead(pair[0], MAX_HEAD, waits, &head, &rest, &tooLong))
    {
        const bool ended = head.size() >= 4 && head.compare(head.size() - 4, 4, "\r\n\r\n") == 0;
        if (!ended || head.size() > MAX_HEAD || tooLong || given.compare(0, head.size() + rest.size(), head + rest) != 0 ||
            head.find("\r\n\r\n") != head.size() - 4)
            __builtin_trap();
    }
    else if (tooLong && given.size() < MAX_HEAD)
        __builtin_trap();
    close(pair[0]);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Start();
    const std::string head(reinterpret_cast<const char*>(data), size);
    CRelayedRequest request;
    if (CRelayedRequest::Parse(head, &request))
    {
        CProxyChoice choice;
        choice.enabled = true;
        choice.user = "proxy-user";
        choice.password = "proxy-secret";
        CRelayedRequest again;
        // What goes to the proxy reads as a request again.
        if (!CRelayedRequest::Parse(request.ProxyHead(choice), &again))
            __builtin_trap();
    }
    CRelayedRequest::ResponseStatus(head);
    ReadFromSocket(head);
    return 0;
}
