#include "net/HttpTransfer.h"

#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "net/CurlLibrary.h"

#include <glib.h>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace
{
std::mutex g_policyLock;

// The background workers. A worker's thread is joined, not detached: only a join waits for the end of
// the thread's own clean-up (libcurl's and the TLS library's), which would otherwise still run while the
// library set-up is dropped and the program ends. Ended workers are joined when the next one starts and
// when the set-up is dropped. Never destroyed: the set-up may be dropped while the program's statics go.
struct CWorkers
{
    std::mutex lock;
    std::condition_variable allEnded;
    std::map<std::thread::id, std::thread> running;
    std::vector<std::thread> ended;
    // The transfers of Perform under way, woken when the set-up is dropped.
    std::vector<CURLM*> transfers;
    bool shuttingDown = false;
    int setUps = 0; // the CLibrary objects: libcurl is cleaned up with the last
};

CWorkers& Workers()
{
    static CWorkers* const workers = new CWorkers;
    return *workers;
}

void JoinEndedWorkers()
{
    std::vector<std::thread> ended;
    {
        std::lock_guard<std::mutex> lock(Workers().lock);
        ended.swap(Workers().ended);
    }
    for (std::thread& thread : ended)
        thread.join();
}

// A worker's last step: it moves its thread from the running to the ended ones.
void EndWorker()
{
    CWorkers& workers = Workers();
    std::lock_guard<std::mutex> lock(workers.lock);
    const auto own = workers.running.find(std::this_thread::get_id());
    workers.ended.push_back(std::move(own->second));
    workers.running.erase(own);
    if (workers.running.empty())
        workers.allEnded.notify_all();
}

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
    const CCurl* curl = CurlLibrary::Open();
    CURLU* parsed = curl ? curl->url() : nullptr;
    if (!parsed)
        return false;
    bool ok = curl->url_set(parsed, CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK;
    char* parts[3] = {};
    const CURLUPart names[3] = {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT};
    for (int i = 0; ok && i < 3; ++i)
        ok = curl->url_get(parsed, names[i], &parts[i], CURLU_DEFAULT_PORT) == CURLUE_OK;
    if (ok)
    {
        *scheme = Lower(parts[0]);
        *host = Lower(parts[1]);
        *port = parts[2];
        ok = *scheme == "http" || *scheme == "https";
    }
    for (char* part : parts)
        curl->free(part);
    curl->url_cleanup(parsed);
    return ok;
}

// The address as libcurl writes it after reading base and then, when given, location against it; false
// when it cannot read them.
bool ParseAddress(const std::string& base, const std::string* location, std::string* result)
{
    const CCurl* curl = CurlLibrary::Open();
    CURLU* parsed = curl ? curl->url() : nullptr;
    if (!parsed)
        return false;
    char* text = nullptr;
    const bool ok = curl->url_set(parsed, CURLUPART_URL, base.c_str(), 0) == CURLUE_OK &&
                    (!location || curl->url_set(parsed, CURLUPART_URL, location->c_str(), 0) == CURLUE_OK) &&
                    curl->url_get(parsed, CURLUPART_URL, &text, 0) == CURLUE_OK;
    if (ok)
        *result = text;
    curl->free(text);
    curl->url_cleanup(parsed);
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
    std::lock_guard<std::mutex> lock(Workers().lock);
    ++Workers().setUps;
}

HttpTransfer::CLibrary::~CLibrary()
{
    CWorkers& workers = Workers();
    bool last = false;
    {
        std::unique_lock<std::mutex> lock(workers.lock);
        workers.shuttingDown = true;
        // Only an opened library has transfers under way.
        for (CURLM* transfer : workers.transfers)
            CurlLibrary::Opened().multi_wakeup(transfer);
        workers.allEnded.wait(lock, [&workers] { return workers.running.empty(); });
        workers.shuttingDown = false;
        last = --workers.setUps == 0;
    }
    JoinEndedWorkers();
    if (last)
        CurlLibrary::CleanUp();
}

bool HttpTransfer::RunWorker(std::function<void()> work)
{
    JoinEndedWorkers();
    auto run = [work = std::move(work)]() mutable
    {
        work();
        work = nullptr;
        EndWorker();
    };
    // Held until the new thread is filed as running, which its last step needs.
    std::lock_guard<std::mutex> lock(Workers().lock);
    try
    {
        std::thread thread(std::move(run));
        const std::thread::id id = thread.get_id();
        Workers().running.emplace(id, std::move(thread));
        return true;
    }
    catch (const std::system_error&)
    {
        return false;
    }
}

namespace
{
// Files the transfer among those a shut-down wakes; false when the shut-down has begun already.
bool FileTransfer(CURLM* transfer)
{
    std::lock_guard<std::mutex> lock(Workers().lock);
    if (Workers().shuttingDown)
        return false;
    Workers().transfers.push_back(transfer);
    return true;
}

void UnfileTransfer(CURLM* transfer)
{
    std::lock_guard<std::mutex> lock(Workers().lock);
    auto& transfers = Workers().transfers;
    transfers.erase(std::remove(transfers.begin(), transfers.end(), transfer), transfers.end());
}

// Drives the transfer until it is done, or until a shut-down or its stop wakes its wait.
CURLcode RunTransfer(const CCurl& curl, CURLM* transfer, const HttpTransfer::CStop* stop)
{
    // A wait ends at least this often; a shut-down wakes it at once.
    constexpr int WAIT_MS = 1000;
    for (;;)
    {
        int running = 0;
        if (curl.multi_perform(transfer, &running) != CURLM_OK)
            return CURLE_FAILED_INIT;
        if (running == 0)
        {
            int left = 0;
            const CURLMsg* message = curl.multi_info_read(transfer, &left);
            return message && message->msg == CURLMSG_DONE ? message->data.result : CURLE_FAILED_INIT;
        }
        if (curl.multi_poll(transfer, nullptr, 0, WAIT_MS, nullptr) != CURLM_OK)
            return CURLE_FAILED_INIT;
        if (HttpTransfer::IsShuttingDown() || (stop && stop->IsStopped()))
            return CURLE_ABORTED_BY_CALLBACK;
    }
}
} // namespace

void HttpTransfer::CStop::Stop()
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_bStopped = true;
    if (m_transfer)
        CurlLibrary::Opened().multi_wakeup(static_cast<CURLM*>(m_transfer));
}

bool HttpTransfer::CStop::IsStopped() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_bStopped;
}

bool HttpTransfer::CStop::Watch(void* transfer)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_transfer = m_bStopped ? nullptr : transfer;
    return !m_bStopped;
}

int HttpTransfer::Perform(CURL* handle, CStop* stop)
{
    const CCurl& curl = CurlLibrary::Opened();
    CURLM* transfer = curl.multi_init();
    if (!transfer)
        return CURLE_OUT_OF_MEMORY;
    CURLcode result = CURLE_ABORTED_BY_CALLBACK;
    if ((!stop || stop->Watch(transfer)) && FileTransfer(transfer))
    {
        result = curl.multi_add_handle(transfer, handle) == CURLM_OK ? RunTransfer(curl, transfer, stop)
                                                                     : CURLE_FAILED_INIT;
        curl.multi_remove_handle(transfer, handle);
        UnfileTransfer(transfer);
    }
    if (stop)
        stop->Watch(nullptr);
    curl.multi_cleanup(transfer);
    return result;
}

bool HttpTransfer::IsShuttingDown()
{
    std::lock_guard<std::mutex> lock(Workers().lock);
    return Workers().shuttingDown;
}

bool HttpTransfer::Pause(std::chrono::milliseconds pause, const std::function<bool()>& stop)
{
    constexpr std::chrono::milliseconds SLICE{50};
    const auto until = std::chrono::steady_clock::now() + pause;
    for (auto now = std::chrono::steady_clock::now(); now < until; now = std::chrono::steady_clock::now())
    {
        if (stop() || IsShuttingDown())
            return false;
        std::this_thread::sleep_for(
            std::min<std::chrono::steady_clock::duration>(SLICE, until - now));
    }
    return !stop() && !IsShuttingDown();
}

std::string HttpTransfer::ToCurlText(const wxString& text)
{
    std::string ascii;
    ascii.reserve(text.length());
    for (wxUniChar c : text)
        ascii += c.GetValue() < 128 ? static_cast<char>(c.GetValue()) : '_';
    return ascii;
}

std::string HttpTransfer::Escape(const std::string& text)
{
    // Allowing no reserved character and no UTF-8 leaves the unreserved characters of RFC 3986 alone.
    gchar* escaped = g_uri_escape_string(text.c_str(), nullptr, FALSE);
    std::string result = escaped ? escaped : "";
    g_free(escaped);
    return result;
}

std::string HttpTransfer::OriginOf(const std::string& url)
{
    std::string scheme, host, port;
    if (!SplitAddress(url, &scheme, &host, &port))
        return std::string();
    return scheme + "://" + host + ":" + port;
}

std::string HttpTransfer::HostOf(const std::string& url)
{
    std::string scheme, host, port;
    return SplitAddress(url, &scheme, &host, &port) ? host : std::string();
}

std::string HttpTransfer::AsSent(const std::string& url)
{
    std::string sent;
    return ParseAddress(url, nullptr, &sent) ? sent : url;
}

std::string HttpTransfer::Resolve(const std::string& base, const std::string& location)
{
    std::string resolved;
    return ParseAddress(base, &location, &resolved) ? resolved : std::string();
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
    CurlLibrary::Opened().easy_cleanup(handle);
}

HttpTransfer::CHeaderList::~CHeaderList()
{
    if (m_list)
        CurlLibrary::Opened().slist_free_all(m_list);
}

void HttpTransfer::CHeaderList::Add(const std::string& line)
{
    if (const CCurl* curl = CurlLibrary::Open())
        m_list = curl->slist_append(m_list, line.c_str());
}

HttpTransfer::CHandle HttpTransfer::NewHandle()
{
    const CCurl* curl = CurlLibrary::Open();
    CHandle handle(curl ? curl->easy_init() : nullptr);
    if (!handle)
        return handle;
    const CPolicy policy = Policy();
    CURL* h = handle.get();
    curl->easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl->easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl->easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl->easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl->easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    curl->easy_setopt(h, CURLOPT_PROXY_SSL_VERIFYPEER, 1L);
    curl->easy_setopt(h, CURLOPT_PROXY_SSL_VERIFYHOST, 2L);
    // Authorities of a file of the user's own come on top of the system's: libcurl's certificate folder
    // stays in use.
    if (!policy.caFile.empty())
        curl->easy_setopt(h, CURLOPT_CAINFO, policy.caFile.c_str());
    curl->easy_setopt(h, CURLOPT_CONNECTTIMEOUT, policy.connectSeconds);
    curl->easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl->easy_setopt(h, CURLOPT_LOW_SPEED_TIME, policy.lowSpeedSeconds);
    return handle;
}

wxString HttpTransfer::LibraryMissingText()
{
    return wxString::Format(GetTextString(TextId::HTTP_LIBRARY_MISSING), CurlLibrary::Name()) + wxS(" ") +
           GetTextString(TextId::HTTP_LIBRARY_INSTALL);
}

int HttpTransfer::NoHandleResult()
{
    return CurlLibrary::IsMissing() ? CurlLibrary::NOT_LOADED : CURLE_FAILED_INIT;
}
