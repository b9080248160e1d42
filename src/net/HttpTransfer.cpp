#include "net/HttpTransfer.h"

#include <curl/curl.h>

#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

namespace
{
std::mutex g_policyLock;

std::mutex g_workerLock;
std::condition_variable g_workersDone;
int g_nWorkers = 0;
bool g_bShuttingDown = false;

HttpTransfer::CPolicy& CurrentPolicy()
{
    static HttpTransfer::CPolicy policy;
    return policy;
}

std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The scheme, host and port of an address, or false when it is no absolute http or https address.
bool SplitAddress(const std::string& url, std::string* scheme, std::string* host, std::string* port)
{
    CURLU* parsed = curl_url();
    if (!parsed)
        return false;
    bool ok = curl_url_set(parsed, CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK;
    char* parts[3] = {};
    const CURLUPart names[3] = {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT};
    for (int i = 0; ok && i < 3; ++i)
        ok = curl_url_get(parsed, names[i], &parts[i], CURLU_DEFAULT_PORT) == CURLUE_OK;
    if (ok)
    {
        *scheme = Lower(parts[0]);
        *host = Lower(parts[1]);
        *port = parts[2];
        ok = *scheme == "http" || *scheme == "https";
    }
    for (char* part : parts)
        curl_free(part);
    curl_url_cleanup(parsed);
    return ok;
}
} // namespace

size_t HttpTransfer::AppendBody(char* data, size_t size, size_t count, void* body)
{
    auto* text = static_cast<std::string*>(body);
    const size_t bytes = size * count;
    if (!text || text->size() + bytes > Policy().maxBodyBytes)
        return 0;
    text->append(data, bytes);
    return bytes;
}

HttpTransfer::CPolicy HttpTransfer::Policy()
{
    std::lock_guard<std::mutex> lock(g_policyLock);
    return CurrentPolicy();
}

void HttpTransfer::SetPolicy(const CPolicy& policy)
{
    std::lock_guard<std::mutex> lock(g_policyLock);
    CurrentPolicy() = policy;
}

HttpTransfer::CLibrary::CLibrary()
{
    curl_global_init(CURL_GLOBAL_ALL);
}

HttpTransfer::CLibrary::~CLibrary()
{
    {
        std::unique_lock<std::mutex> lock(g_workerLock);
        g_bShuttingDown = true;
        g_workersDone.wait(lock, [] { return g_nWorkers == 0; });
        g_bShuttingDown = false;
    }
    curl_global_cleanup();
}

bool HttpTransfer::RunWorker(std::function<void()> work)
{
    {
        std::lock_guard<std::mutex> lock(g_workerLock);
        ++g_nWorkers;
    }
    auto run = [work = std::move(work)]() mutable
    {
        work();
        work = nullptr;
        std::lock_guard<std::mutex> lock(g_workerLock);
        if (--g_nWorkers == 0)
            g_workersDone.notify_all();
    };
    try
    {
        std::thread(std::move(run)).detach();
        return true;
    }
    catch (const std::system_error&)
    {
        std::lock_guard<std::mutex> lock(g_workerLock);
        if (--g_nWorkers == 0)
            g_workersDone.notify_all();
        return false;
    }
}

bool HttpTransfer::IsShuttingDown()
{
    std::lock_guard<std::mutex> lock(g_workerLock);
    return g_bShuttingDown;
}

std::string HttpTransfer::ToCurlText(const wxString& text)
{
    std::string ascii;
    ascii.reserve(text.length());
    for (wxUniChar c : text)
        ascii += c.GetValue() < 128 ? static_cast<char>(c.GetValue()) : '_';
    return ascii;
}

std::string HttpTransfer::OriginOf(const std::string& url)
{
    std::string scheme, host, port;
    if (!SplitAddress(url, &scheme, &host, &port))
        return std::string();
    return scheme + "://" + host + ":" + port;
}

std::string HttpTransfer::AsSent(const std::string& url)
{
    CURLU* parsed = curl_url();
    if (!parsed)
        return url;
    std::string sent = url;
    char* text = nullptr;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_URL, &text, 0) == CURLUE_OK)
        sent = text;
    curl_free(text);
    curl_url_cleanup(parsed);
    return sent;
}

bool HttpTransfer::NamesReservedHost(const std::string& url)
{
    std::string scheme, host, port;
    if (!SplitAddress(url, &scheme, &host, &port))
        return false;
    if (!host.empty() && host.back() == '.')
        host.pop_back();
    const std::string reserved = "invalid";
    return host == reserved ||
           (host.size() > reserved.size() &&
            host.compare(host.size() - reserved.size() - 1, std::string::npos, "." + reserved) == 0);
}

void HttpTransfer::CHandleDeleter::operator()(CURL* handle) const
{
    curl_easy_cleanup(handle);
}

HttpTransfer::CHeaderList::~CHeaderList()
{
    curl_slist_free_all(m_list);
}

void HttpTransfer::CHeaderList::Add(const std::string& line)
{
    m_list = curl_slist_append(m_list, line.c_str());
}

HttpTransfer::CHandle HttpTransfer::NewHandle()
{
    CHandle handle(curl_easy_init());
    if (!handle)
        return handle;
    const CPolicy policy = Policy();
    CURL* h = handle.get();
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(h, CURLOPT_PROXY_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_PROXY_SSL_VERIFYHOST, 2L);
    // Authorities of a file of the user's own come on top of the system's: libcurl's certificate folder
    // stays in use.
    if (!policy.caFile.empty())
        curl_easy_setopt(h, CURLOPT_CAINFO, policy.caFile.c_str());
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, policy.connectSeconds);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, policy.lowSpeedSeconds);
    return handle;
}
