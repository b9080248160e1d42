#pragma once

#include <string>
#include <vector>

struct CProxyChoice;

// A client's request to the loopback relay (CProxyRelay) as it goes on to the user's proxy: a tunnel's CONNECT
// or a plain request for an absolute http address, with the proxy's credentials added to the request to the
// proxy alone and the client's own proxy and connection headers left out.
struct CRelayedRequest
{
    bool tunnel = false; // a CONNECT: the proxy opens a tunnel to the target
    std::string method;
    std::string target;  // "host:port" of a tunnel, the absolute http address of a plain request
    std::string version; // "HTTP/1.0" or "HTTP/1.1"
    std::vector<std::string> headers; // the client's header lines that go on, "Name: value"
    bool hasBody = false;             // a plain request that sends a body after its head

    // Reads a request head: the request line and the header lines, each ended by CRLF, then the empty line.
    // False for anything else: a control character, a folded or nameless header, a target that is no
    // "host:port" for CONNECT nor an absolute http address for another method, an unknown version.
    static bool Parse(const std::string& head, CRelayedRequest* request);

    // The head sent to the proxy: with the basic credentials of the choice where it has a user name, and for
    // a plain request "Connection: close", so that the connection carries this one request.
    std::string ProxyHead(const CProxyChoice& choice) const;

    // The status of a response head ("HTTP/1.1 407 ..."); 0 when its first line is no status line.
    static int ResponseStatus(const std::string& head);
};
