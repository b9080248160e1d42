#pragma once

#include "net/HttpProxySettings.h"

#include <curl/system.h>
#include <wx/string.h>

#include <atomic>
#include <memory>
#include <string>

// The usage ping: one GET of a page of the maker's developer web site, with a User-Agent line naming the
// product, on a background worker (HttpTransfer::RunWorker); the page is discarded. Its one result is the
// caller's success flag. The setting ServiceSettings::USAGE_PING_KEY turns it off. It sends nothing but
// the request line and that header (no credential of any service), and only to the developer site's
// origin.
class StatisticReporter
{
public:
    using Flag = std::shared_ptr<std::atomic<bool>>;

    static const char* const USER_AGENT_LINE; // ends in a space

    // Starts a ping of url unless pings are off; answers whether its worker was started. The worker sends
    // it only when url is on the developer site's origin (the addresses are read there, where opening
    // libcurl keeps no window waiting). success (may be null) becomes true when the transfer completed,
    // whatever the HTTP status, and false when it failed; it is left alone when nothing is sent.
    static bool Send(const wxString& url, Flag success);

    // The libcurl write callback: takes and drops the bytes; 0 when there is no body.
    static size_t Writer(char* data, size_t size, size_t count, void* body);

    // Reads the proxy choice on the caller's thread.
    StatisticReporter(const std::string& url, Flag success);

    // The worker's body: the one request.
    void Entry();

private:
    static int OnProgress(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t);
    // Whether the address is on the developer site's origin, which is set up.
    bool IsOnSite() const;

    std::string m_url;
    std::string m_site; // the developer site's address when the ping was asked for
    Flag m_success;
    CProxyChoice m_proxy;
};
