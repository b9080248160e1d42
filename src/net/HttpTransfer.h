#pragma once

#include <wx/string.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

typedef void CURL;
struct curl_slist;

// What every transfer of the program shares: libcurl's process-wide set-up, the text it is handed, and the
// options that keep a transfer safe and bounded. libcurl itself is reached through CurlLibrary, which opens
// it on first use: the address functions below open it too, and give their answer for an unreadable
// address while it cannot be opened.
namespace HttpTransfer
{
// How long a transfer may take and whom it trusts. The program keeps the defaults; tests shorten them and
// trust a certificate authority of their own.
struct CPolicy
{
    long connectSeconds = 15;  // to reach the server (or the proxy)
    long lowSpeedSeconds = 30; // an answer that stalls below one byte a second this long fails
    std::string caFile;        // authorities trusted for HTTPS besides the system's store; empty: none
    std::chrono::milliseconds retryPause{500};
    // Before the second try of an online service's download; each later pause is twice the one before.
    std::chrono::milliseconds downloadRetryPause{250};
    std::chrono::milliseconds feedRetryPause{1000}; // between attempts to read a news or version feed
    int retries = 10;                               // attempts after the first
    std::chrono::seconds giveUpAfter{60};           // no attempt starts later than this after the first
    // Reading a feed, its attempts and their pauses together, ends by this time after it began.
    std::chrono::milliseconds feedTimeLimit{30000};
    size_t maxBodyBytes = 16 * 1024 * 1024;
    size_t maxFeedBytes = 2 * 1024 * 1024; // a feed's answer
};

CPolicy Policy();
void SetPolicy(const CPolicy& policy);

// The libcurl write callback: appends the bytes to the body (a std::string), up to the policy's limit; a
// body past the limit ends the transfer.
size_t AppendBody(char* data, size_t size, size_t count, void* body);

// The program's time online; the program makes one before its first transfer and drops it after its last.
// Making it opens nothing: libcurl's global set-up is made when the library is opened (CurlLibrary::Open).
// Dropping it cuts the transfers of the background workers still running and waits until they have ended;
// dropping the last one cleans libcurl up when it was opened.
class CLibrary
{
public:
    CLibrary();
    ~CLibrary();
    CLibrary(const CLibrary&) = delete;
    CLibrary& operator=(const CLibrary&) = delete;
};

// The text as libcurl gets it: characters from 128 up become "_".
std::string ToCurlText(const wxString& text);

// The text percent-encoded as one part of an address: every byte but letters, digits and "-._~" as "%XX".
// Needs no libcurl, so that addresses are made on the event thread before it is opened.
std::string Escape(const std::string& text);

// "scheme://host:port" of an absolute http or https address, in lower case with the default port filled in;
// empty for anything else.
std::string OriginOf(const std::string& url);

// The host of an absolute http or https address, in lower case (an IPv6 literal in its brackets); empty for
// anything else.
std::string HostOf(const std::string& url);

// The address as libcurl sends it: its path without dot segments ("a/b/../c" is "a/c"). A request signed for
// an address signs this form. The address itself when libcurl cannot read it.
std::string AsSent(const std::string& url);

// What the user is told when libcurl could not be opened: which library, and what to do.
wxString LibraryMissingText();

// The address location leads to from base (a redirect's Location against the address that answered it), as
// libcurl sends it; empty when libcurl cannot read them.
std::string Resolve(const std::string& base, const std::string& location);

// Whether the address names a host of the reserved domain "invalid", which never resolves: such a request
// fails at once without asking the name service.
bool NamesReservedHost(const std::string& url);

// Runs work on a thread of its own that the library knows of: it is waited for and joined when the library
// set-up is dropped, and IsShuttingDown() tells it to end at once. The toolkit's detached threads are not
// used for this: one that ends while the program ends can crash the toolkit's clean-up. False when no
// thread could be started (the work is then dropped).
bool RunWorker(std::function<void()> work);
bool IsShuttingDown();
// Waits for the pause on a worker thread, in short slices so that a stop is seen at once: false as soon as
// stop answers true or the library set-up is being dropped, true once the pause has passed.
bool Pause(std::chrono::milliseconds pause, const std::function<bool()>& stop);

// Lets its owner cut a transfer of Perform from any thread, at once, whatever it waits for. Once stopped it
// stays stopped: a transfer begun with it later ends at once too.
class CStop
{
public:
    CStop() = default;
    CStop(const CStop&) = delete;
    CStop& operator=(const CStop&) = delete;

    void Stop();
    bool IsStopped() const;

private:
    friend int Perform(CURL* handle, CStop* stop);
    // Files the transfer under way that Stop wakes; false when stopped already.
    bool Watch(void* transfer);

    mutable std::mutex m_lock;
    bool m_bStopped = false;
    void* m_transfer = nullptr; // the multi handle of the transfer under way
};

// Runs a background worker's transfer as curl_easy_perform does and answers its CURLcode, except that
// dropping the library set-up ends it at once, whatever it waits for (a server that does not answer, a
// connection being made), with CURLE_ABORTED_BY_CALLBACK; so does a transfer begun while it is dropped, and
// one whose stop (when given) is stopped.
int Perform(CURL* handle, CStop* stop = nullptr);

struct CHandleDeleter
{
    void operator()(CURL* handle) const;
};
using CHandle = std::unique_ptr<CURL, CHandleDeleter>;

// A list of request header lines for libcurl, freed with it.
class CHeaderList
{
public:
    CHeaderList() = default;
    ~CHeaderList();
    CHeaderList(const CHeaderList&) = delete;
    CHeaderList& operator=(const CHeaderList&) = delete;
    void Add(const std::string& line);
    curl_slist* Get() const { return m_list; }

private:
    curl_slist* m_list = nullptr;
};

// A new easy handle with the options every transfer gets: only http and https, also on redirects (which
// are not followed unless the caller asks); the peer's certificate and name verified against the
// authorities of the policy; the connect and low-speed time-outs; no signals. Null when libcurl cannot be
// opened or cannot make one.
CHandle NewHandle();

// The result of a transfer that got no handle from NewHandle: CurlLibrary::NOT_LOADED when libcurl could not
// be opened, else CURLE_FAILED_INIT.
int NoHandleResult();
} // namespace HttpTransfer
