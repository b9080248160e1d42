#pragma once

#include <wx/string.h>

#include <chrono>
#include <memory>
#include <string>

typedef void CURL;

// What every transfer of the program shares: libcurl's process-wide set-up, the text it is handed, and the
// options that keep a transfer safe and bounded.
namespace HttpTransfer
{
// How long a transfer may take and whom it trusts. The program keeps the defaults; tests shorten them and
// trust a certificate authority of their own.
struct CPolicy
{
    long connectSeconds = 15;  // to reach the server (or the proxy)
    long lowSpeedSeconds = 30; // an answer that stalls below one byte a second this long fails
    std::string caFile;        // the authorities trusted for HTTPS; empty: the system's store
    std::chrono::milliseconds retryPause{500};
    int retries = 10;                     // attempts after the first
    std::chrono::seconds giveUpAfter{60}; // no attempt starts later than this after the first
    size_t maxBodyBytes = 16 * 1024 * 1024;
};

CPolicy Policy();
void SetPolicy(const CPolicy& policy);

// libcurl's global set-up; the program makes one before its first transfer and drops it after its last.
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

// "scheme://host:port" of an absolute http or https address, in lower case with the default port filled in;
// empty for anything else.
std::string OriginOf(const std::string& url);

// Whether the address names a host of the reserved domain "invalid", which never resolves: such a request
// fails at once without asking the name service.
bool NamesReservedHost(const std::string& url);

struct CHandleDeleter
{
    void operator()(CURL* handle) const;
};
using CHandle = std::unique_ptr<CURL, CHandleDeleter>;

// A new easy handle with the options every transfer gets: only http and https, also on redirects (which
// are not followed unless the caller asks); the peer's certificate and name verified against the
// authorities of the policy; the connect and low-speed time-outs; no signals. Null when libcurl cannot make
// one.
CHandle NewHandle();
} // namespace HttpTransfer
