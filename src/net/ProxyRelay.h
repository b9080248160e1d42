#pragma once

#include <atomic>
#include <chrono>
#include <list>
#include <memory>
#include <string>
#include <thread>

// A proxy of the program's own on the loopback, for a client that must not hold the user's proxy credentials:
// the sign-in page's browser engine, which would send them inside its tunnels to the sites as well. The relay
// opens each tunnel (CONNECT) and forwards each plain http request at the user's proxy with the credentials on
// that request alone, answers the client with the proxy's answer, then passes the bytes both ways unread.
// Where the proxy refuses the credentials (407), the user is asked (ProxyPassword::Renew) and the request is
// made again; what stays refused is answered with a 407 of the relay's own. It serves only connections of this
// program: of this user (LoopbackPeer::IsOwnUsers) and held by this process or one it started, as the browser
// engine's network process is (LoopbackPeer::IsFromThisProgram); another program of the same user is closed
// unanswered. It bounds every head it reads in size and in time (a client that trickles its request is
// answered 408 once the head's time is up) and every connection's idle time, and answers a malformed request
// with 400 and closes. Its threads touch no window.
class CProxyRelay
{
public:
    struct COptions
    {
        std::chrono::milliseconds idleLimit{120000}; // a connection that carries nothing this long is closed
        std::chrono::milliseconds headLimit{5000};   // the time a client has for its whole request head
        size_t maxConnections = 64;                  // connections beyond are closed at once
    };

    // Listens on 127.0.0.1 at a port the system picks; null when it cannot.
    static std::unique_ptr<CProxyRelay> Start(const COptions& options);
    static std::unique_ptr<CProxyRelay> Start();
    // Closes every connection at once and waits for their threads.
    ~CProxyRelay();
    CProxyRelay(const CProxyRelay&) = delete;
    CProxyRelay& operator=(const CProxyRelay&) = delete;

    int Port() const { return m_port; }
    // "http://127.0.0.1:PORT": the address a client takes as its proxy.
    std::string Address() const;

private:
    struct CConnection
    {
        std::thread thread;
        std::atomic<bool> ended{false};
    };

    explicit CProxyRelay(const COptions& options) : m_options(options) {}
    bool Listen();
    void Accept();
    void JoinEnded();
    void Serve(int client);

    const COptions m_options;
    int m_listener = -1;
    int m_wake[2] = {-1, -1}; // written once to stop: every wait of the relay watches its reading end
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::thread m_acceptor;
    std::list<std::unique_ptr<CConnection>> m_connections; // the acceptor's, and the destructor's after it
};
