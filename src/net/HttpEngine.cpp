/*
 * Fetches a list of links, one worker per link, and collects the resources in link order. GetAll
 * makes a CHttpBatch that the engine and its CHttpThread workers share; each worker runs Fetch,
 * with its retries and proxy questions, and reports exactly once. The last report ends the batch,
 * which a synchronous engine waits for and an asynchronous one shows through IsDone. A new GetAll
 * or the engine's end stops the old batch without waiting, and shared ownership keeps it alive for
 * workers still running.
 */
#include "net/HttpEngine.h"

#include "foundation/OutsideText.h"
#include "net/CurlLibrary.h"
#include "net/HttpTransfer.h"
#include "net/ProxyPassword.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace
{
constexpr int FAILED_TO_STOP = CURLE_ABORTED_BY_CALLBACK;
// The proxy refused the request and the user gave it nothing new.
constexpr int PROXY_REFUSED = CURLE_PROXY;
} // namespace

// What a batch's requests report to, shared by the engine and their workers: it lives until the last of
// them is done with it.
struct CHttpBatch
{
    // Both vectors get their full size here and never grow, so references to the results and the
    // stops stay valid while workers run.
    explicit CHttpBatch(size_t links) : results(links), stops(links) {}

    // Cuts every request, also one that has not begun its transfer yet.
    void Stop()
    {
        // The flag goes up before the transfers are cut, so a request whose transfer fails for
        // that reason finds it set and does not try again.
        stopping = true;
        for (const std::unique_ptr<HttpTransfer::CStop>& stop : stops)
            if (stop)
                stop->Stop();
    }
    // A request's report (code 0: success).
    void Report(int id, int code, std::unique_ptr<CHttpResource> resource)
    {
        std::lock_guard<std::mutex> guard(lock);
        // One failure marks the whole batch, yet the other requests go on and their results are
        // kept; the failed link's slot stays null.
        if (code != 0)
            allSucceeded = false;
        else if (id >= 0 && static_cast<size_t>(id) < results.size())
            results[id] = std::move(resource);
        if (--pending == 0)
        {
            // Set after the last result is stored, so whoever reads done as true may read the
            // results without the lock.
            done = true;
            reported.notify_all();
        }
    }

    std::mutex lock;
    std::condition_variable reported; // on the lock: the last report has arrived
    int pending = 0;
    CHttpEngine::Results results;
    // Made before any request runs and not changed after: each request's stop.
    std::vector<std::unique_ptr<HttpTransfer::CStop>> stops;
    std::atomic<bool> done{false};
    std::atomic<bool> allSucceeded{true};
    std::atomic<bool> stopping{false};
};

// Runs on the thread that calls GetAll, which is therefore where the proxy choice is read. The
// address is kept in standard strings, from which the worker later builds its own link.
CHttpThread::CHttpThread(const CLink& link, int id, std::string credentialSite, std::string credential,
                         std::shared_ptr<CHttpBatch> batch)
    : m_href(link.GetHref().ToStdWstring()), m_bCacheable(link.IsCacheable()),
      m_url(HttpTransfer::ToCurlText(link.GetHref())), m_credentialSite(std::move(credentialSite)),
      m_credential(std::move(credential)), m_nId(id), m_pBatch(std::move(batch)), m_proxy(CProxyChoice::Read())
{
}

bool CHttpThread::StopAsked() const
{
    return m_pBatch->stopping;
}

void CHttpThread::Run()
{
    const int code = Fetch();
    if (code != CURLE_OK || StopAsked())
        m_pResource.reset();
    // A stop that arrives after a successful fetch still counts as a failure, so a stopped request
    // does not pass for a success. Report drops the resource when the code is not 0.
    m_pBatch->Report(m_nId, StopAsked() && code == CURLE_OK ? FAILED_TO_STOP : code, std::move(m_pResource));
}

int CHttpThread::Fetch()
{
    if (HttpTransfer::NamesReservedHost(m_url))
        return CURLE_COULDNT_RESOLVE_HOST;
    // The credential goes out only to the origin it was set for; a link to another host in the
    // same batch is fetched without it.
    if (!CHttpEngine::IsOnSite(m_url, m_credentialSite))
        m_credential.clear();
    const HttpTransfer::CPolicy policy = HttpTransfer::Policy();
    // Two limits end the retries: their number and this deadline. With 2 retries, attempts 0, 1
    // and 2 make three transfers at most, fewer when the time runs out first. The deadline is
    // checked between attempts and does not cut a running one.
    auto giveUp = std::chrono::steady_clock::now() + policy.giveUpAfter;
    std::string body;
    int code = CURLE_FAILED_INIT;
    for (int attempt = 0;; ++attempt)
    {
        if (StopAsked())
            return FAILED_TO_STOP;
        if (ProxyPassword::IsDeclined(m_proxy))
            return PROXY_REFUSED;
        HttpTransfer::CHandle handle = HttpTransfer::NewHandle();
        if (!handle)
            return HttpTransfer::NoHandleResult();
        code = Attempt(handle.get(), &body);
        if (ProxyPassword::Refused(handle.get(), m_proxy))
        {
            if (!ProxyPassword::Renew(&m_proxy, [this] { return StopAsked(); }))
                return PROXY_REFUSED;
            // The time the user took to answer is not the service's.
            giveUp = std::chrono::steady_clock::now() + policy.giveUpAfter;
            // The loop's increment turns this into 0, so the new proxy password gets the full
            // number of retries.
            attempt = -1;
            continue;
        }
        if (code == CURLE_OK)
        {
            char* type = nullptr;
            // The text belongs to the handle, so it is copied while the handle lives; it stays
            // null when the server sent no content type.
            CurlLibrary::Opened().easy_getinfo(handle.get(), CURLINFO_CONTENT_TYPE, &type);
            if (StopAsked())
                return FAILED_TO_STOP;
            m_pResource = CreateResource(CLink(m_href, m_bCacheable), body,
                                         type ? OutsideText::Readable(std::string(type)) : wxString());
            return code;
        }
        if (attempt >= policy.retries || std::chrono::steady_clock::now() >= giveUp ||
            !Pause(policy.retryPause))
            return code;
    }
}

int CHttpThread::Attempt(CURL* handle, std::string* body)
{
    // A failed attempt may have left part of a body, which the next one would otherwise append to.
    body->clear();
    const CCurl& curl = CurlLibrary::Opened();
    curl.easy_setopt(handle, CURLOPT_URL, m_url.c_str());
    curl.easy_setopt(handle, CURLOPT_WRITEFUNCTION, &HttpTransfer::AppendBody);
    curl.easy_setopt(handle, CURLOPT_WRITEDATA, body);
    if (!m_credential.empty())
    {
        curl.easy_setopt(handle, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
        curl.easy_setopt(handle, CURLOPT_USERPWD, m_credential.c_str());
    }
    m_proxy.Apply(handle);
    if (StopAsked())
        return FAILED_TO_STOP;
    return HttpTransfer::Perform(handle, m_pBatch->stops[m_nId].get());
}

bool CHttpThread::Pause(std::chrono::milliseconds pause)
{
    return HttpTransfer::Pause(pause, [this] { return StopAsked(); });
}

CHttpEngine::CHttpEngine(bool synchronous) : m_bSynchronous(synchronous)
{
}

CHttpEngine::~CHttpEngine()
{
    // Does not wait: workers still running hold the batch themselves and report into it after the
    // engine has gone.
    Abort();
}

void CHttpEngine::SetCredential(const std::string& site, const std::string& credential)
{
    // Each request copies these when GetAll creates it, so a change affects later batches, not the
    // running one.
    m_credentialSite = site;
    m_credential = credential;
}

bool CHttpEngine::IsOnSite(const std::string& url, const std::string& site)
{
    const std::string origin = HttpTransfer::OriginOf(url);
    // An address without a readable origin matches no site; otherwise two unreadable ones would
    // compare equal as empty strings.
    return !origin.empty() && origin == HttpTransfer::OriginOf(site);
}

const CHttpEngine::Results& CHttpEngine::GetAll(const std::vector<CLink>& links)
{
    // The batch before, if it still runs, is nobody's any more: its requests are cut and end on their own.
    Abort();
    auto batch = std::make_shared<CHttpBatch>(links.size());
    m_pBatch = batch;
    std::vector<std::unique_ptr<CHttpThread>> requests;
    for (size_t i = 0; i < links.size(); ++i)
    {
        batch->stops[i] = std::make_unique<HttpTransfer::CStop>();
        requests.push_back(std::make_unique<CHttpThread>(links[i], static_cast<int>(i), m_credentialSite,
                                                         m_credential, batch));
    }
    {
        // No report of the batch comes before every request has started.
        std::lock_guard<std::mutex> guard(batch->lock);
        for (std::unique_ptr<CHttpThread>& request : requests)
        {
            // The lambda shares ownership of the request, which therefore outlives this loop and
            // lasts as long as the worker keeps the lambda.
            std::shared_ptr<CHttpThread> run(std::move(request));
            if (HttpTransfer::RunWorker([run] { run->Run(); }))
                ++batch->pending;
            else
                batch->allSucceeded = false;
        }
        if (batch->pending == 0)
        {
            // Nothing runs that could end the batch.
            batch->allSucceeded = batch->allSucceeded && links.empty();
            // Nobody can be waiting yet, so no notification is needed. An empty list ends as a
            // success, a list for which no worker could start as a failure.
            batch->done = true;
            return batch->results;
        }
    }
    if (m_bSynchronous)
    {
        std::unique_lock<std::mutex> lock(batch->lock);
        batch->reported.wait(lock, [&batch] { return batch->pending == 0; });
    }
    // The reference points into the batch, which the next GetAll replaces. On an asynchronous
    // engine, read the results only once IsDone answers true.
    return batch->results;
}

CHttpResource* CHttpEngine::Get(const CLink& link)
{
    const Results& results = GetAll({link});
    // The resource stays owned by the batch, so the pointer is good until the next request. Null
    // means a failure or an asynchronous engine, whose result comes through GetResults.
    return m_bSynchronous && !results.empty() ? results[0].get() : nullptr;
}

bool CHttpEngine::Abort()
{
    // Only asks the requests to stop; IsDone turns true later, when the last of them has reported.
    if (m_pBatch)
        m_pBatch->Stop();
    return true;
}

bool CHttpEngine::IsDone() const
{
    return m_pBatch && m_pBatch->done;
}

bool CHttpEngine::AllSucceeded() const
{
    // Starts as true and falls with the first failure, so the answer is final only once IsDone is
    // true.
    return !m_pBatch || m_pBatch->allSucceeded;
}

const CHttpEngine::Results& CHttpEngine::GetResults() const
{
    static const Results none;
    return m_pBatch ? m_pBatch->results : none;
}
