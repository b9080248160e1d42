#pragma once

// A phone on a pseudo-terminal for the phone link's tests: it answers "AT+CPROT=0" and then speaks OBEX
// like a phone's folder-browsing service (CONNECT, SETPATH, PUT, GET of files and of folder listings,
// DISCONNECT, ABORT) over a folder tree of its own, and can be told to misbehave. It serves on a thread of
// its own from construction to destruction; the port to open is "/dev/" + PortName().

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

class FakePhone
{
public:
    enum class Fault
    {
        None,
        Silence,       // the replies are never sent
        Short,         // half of each reply is sent, its length says the whole
        Oversized,     // each reply is followed by bytes that belong to no packet
        BadHeader,     // the first header of each reply claims more bytes than the packet has
        Split,         // each reply comes in pieces of 7 bytes, 2 ms apart, so that the client reads a reply in pieces
        RefusePut,     // the first packet of a PUT is answered Forbidden
        RefuseLastPut, // the last packet of a PUT is answered Forbidden
        BadListing,    // folder listings are not well-formed XML
        Endless,       // GETs are answered Continue without a body, ENDLESS_ROUNDS times, then not at all
        HangUp,        // once the first packet of a PUT is answered, the phone closes its end of the line for good,
                       // as a phone pulled away mid-upload
        HangUpFetch,   // once the first part of a file it sends has gone, the phone closes its end of the line for
                       // good, as a phone pulled away mid-fetch
    };
    static constexpr int ENDLESS_ROUNDS = 100;

    struct Options
    {
        Fault fault = Fault::None;
        // The request whose replies the fault hits (its opcode with the final bit: 0x80 CONNECT, 0x83 GET,
        // 0x85 SETPATH, 0x82 PUT...; "AT" counts as 0); -1 for every request.
        int faultOn = -1;
        // The largest packet the phone takes, as its CONNECT reply says.
        int maxPacket = 0x2000;
        // The most body bytes in one GET reply; 0 for as many as the client's packets allow.
        int bodyChunk = 0;
        // Continue replies of a file GET carry a Length header before the Body.
        bool lengthBeforeBody = true;
        // The folder listings give each file's size.
        bool sizeInListing = true;
    };

    explicit FakePhone(const Options& options);
    FakePhone() : FakePhone(Options()) {}
    ~FakePhone();
    FakePhone(const FakePhone&) = delete;
    FakePhone& operator=(const FakePhone&) = delete;

    // The terminal's path below /dev ("pts/7").
    std::string PortName() const { return m_portName; }
    // A file of the phone, by its path from the root ("Pictures/Summer/sun.png"); its folders come with it.
    void AddFile(const std::string& path, const std::string& content);
    void AddFolder(const std::string& path);
    // Takes a file away, as when the phone's owner deletes it while it is listed.
    void RemoveFile(const std::string& path);
    // Has withheld run, on the phone's thread, each time the phone keeps (the rest of) an answer back: a
    // test lets its client's wait time out then instead of waiting for the time to pass.
    void WhenWithheld(std::function<void()> withheld);
    // Has partSent run, on the phone's thread, after each part of a file it sends, with the bytes sent so
    // far: a test holds the phone there to look at the client's windows between two parts.
    void WhenPartSent(std::function<void(size_t sent)> partSent);

    // What the phone was asked, one line per request: "AT", "CONNECT 4096", "SETPATH /", "SETPATH Pictures",
    // "LIST", "GET sun.png", "PUT theme.thm 1234", "BODY 8186", "LAST 12", "DISCONNECT", "ABORT".
    std::vector<std::string> Requests() const;
    // The files the phone received, by path from the root.
    std::map<std::string, std::string> Received() const;
    // The Continue replies without a body that the endless phone sent.
    int EmptyRounds() const;

private:
    struct Transfer
    {
        std::string data;
        size_t sent = 0;
        bool listing = false;
        bool lengthSent = false;
    };

    void Serve();
    // Handles the complete requests at the front of the input; false while the next one is incomplete.
    bool HandleNext(std::string& input);
    void HandlePacket(const std::string& packet);
    void Reply(int request, std::string reply);
    void Withhold();
    void SendRaw(const std::string& bytes);
    void HangUpLine();
    void Log(const std::string& line);
    std::string Listing() const;
    std::string CurrentPath(const std::string& name) const;
    void Connect(const std::string& packet);
    void SetPath(const std::string& packet);
    void Put(const std::string& packet);
    void Get(const std::string& packet);
    void ContinueGet(int request);

    Options m_options;
    int m_master = -1;
    int m_slave = -1;
    std::string m_portName;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;

    mutable std::mutex m_lock;
    std::map<std::string, std::string> m_files;
    std::set<std::string> m_folders;
    std::vector<std::string> m_requests;
    std::map<std::string, std::string> m_received;
    int m_emptyRounds = 0;
    // Held while a test's action runs, so that it is never replaced half way.
    std::mutex m_withheldLock;
    std::function<void()> m_withheld;
    std::function<void(size_t)> m_partSent;

    // Serving state, on the phone's thread only.
    std::string m_current; // the current folder, "" for the root
    int m_clientMaxPacket = 255;
    Transfer m_get;
    bool m_getPending = false;
    std::string m_putName;
    std::string m_putData;
    bool m_putPending = false;
};
