#include "net/HttpEngine.h"

#include "foundation/OutsideText.h"
#include "net/HttpTransfer.h"
#include "net/ProxyPassword.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>

namespace
{
constexpr int FAILED_TO_STOP = CURLE_ABORTED_BY_CALLBACK;
// The proxy refused the request and the user gave it nothing new.
constexpr int PROXY_REFUSED = CURLE_PROXY;
} // namespace

CHttpThread::CHttpThread(const CLink& link, int id, CHttpEngine* engine)
    : wxThread(wxTHREAD_JOINABLE), m_href(link.GetHref().ToStdWstring()), m_bCacheable(link.IsCacheable()),
      m_url(HttpTransfer::ToCurlText(link.GetHref())), m_credential(engine->CredentialFor(m_url)), m_nId(id),
      m_pEngine(engine), m_proxy(CProxyChoice::Read())
{
}


bool CHttpThread::StopAsked() const
{
    return m_pEngine->IsStopping();
}

int CHttpThread::OnProgress(void* thread, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<CHttpThread*>(thread)->StopAsked() ? 1 : 0;
}

wxThread::ExitCode CHttpThread::Entry()
{
    const int code = Fetch();
    if (code != CURLE_OK || StopAsked())
        m_pResource.reset();
    m_pEngine->SendEvent(StopAsked() && code == CURLE_OK ? FAILED_TO_STOP : code, this);
    return nullptr;
}

int CHttpThread::Fetch()
{
    if (HttpTransfer::NamesReservedHost(m_url))
        return CURLE_COULDNT_RESOLVE_HOST;
    const HttpTransfer::CPolicy policy = HttpTransfer::Policy();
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
            return CURLE_FAILED_INIT;
        code = Attempt(handle.get(), &body);
        if (ProxyPassword::Refused(handle.get(), m_proxy))
        {
            if (!ProxyPassword::Renew(&m_proxy, [this] { return StopAsked(); }))
                return PROXY_REFUSED;
            // The time the user took to answer is not the service's.
            giveUp = std::chrono::steady_clock::now() + policy.giveUpAfter;
            attempt = -1;
            continue;
        }
        if (code == CURLE_OK)
        {
            char* type = nullptr;
            curl_easy_getinfo(handle.get(), CURLINFO_CONTENT_TYPE, &type);
            if (StopAsked())
                return FAILED_TO_STOP;
            m_pResource = CreateResource(GetLink(), body,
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
    body->clear();
    curl_easy_setopt(handle, CURLOPT_URL, m_url.c_str());
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &HttpTransfer::AppendBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, body);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &CHttpThread::OnProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, this);
    if (!m_credential.empty())
    {
        curl_easy_setopt(handle, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
        curl_easy_setopt(handle, CURLOPT_USERPWD, m_credential.c_str());
    }
    m_proxy.Apply(handle);
    if (StopAsked())
        return FAILED_TO_STOP;
    return curl_easy_perform(handle);
}

bool CHttpThread::Pause(std::chrono::milliseconds pause)
{
    return HttpTransfer::Pause(pause, [this] { return StopAsked(); });
}

CHttpEngine::CHttpEngine(bool synchronous) : m_condition(m_reportLock), m_bSynchronous(synchronous)
{
}

CHttpEngine::~CHttpEngine()
{
    Abort();
    wxMutexLocker batch(m_batchLock);
    JoinAll();
}

void CHttpEngine::JoinAll()
{
    for (const std::unique_ptr<CHttpThread>& thread : m_threads)
        thread->Wait();
    m_threads.clear();
}

void CHttpEngine::SetCredential(const std::string& origin, const std::string& credential)
{
    m_credentialOrigin = origin;
    m_credential = credential;
}

std::string CHttpEngine::CredentialFor(const std::string& url) const
{
    const std::string origin = HttpTransfer::OriginOf(url);
    if (origin.empty() || origin != m_credentialOrigin)
        return std::string();
    return m_credential;
}

const CHttpEngine::Results& CHttpEngine::GetAll(const std::vector<CLink>& links)
{
    wxMutexLocker batch(m_batchLock);
    // A stopped batch may still have threads on their way out; their reports belong to it.
    JoinAll();
    m_bStopping = false;
    m_bDone = false;
    m_bAllSucceeded = true;
    wxMutexLocker report(m_reportLock);
    m_results.clear();
    m_results.resize(links.size());
    m_nPending = 0;
    for (size_t i = 0; i < links.size(); ++i)
    {
        auto thread = std::make_unique<CHttpThread>(links[i], static_cast<int>(i), this);
        if (thread->Create() != wxTHREAD_NO_ERROR)
        {
            m_bAllSucceeded = false;
            continue;
        }
        ++m_nPending;
        thread->Run();
        m_threads.push_back(std::move(thread));
    }
    if (m_nPending == 0)
    {
        // Nothing runs that could end the batch.
        m_bAllSucceeded = m_bAllSucceeded && links.empty();
        m_bDone = true;
        return m_results;
    }
    if (m_bSynchronous)
    {
        while (m_nPending > 0)
            m_condition.Wait();
    }
    return m_results;
}

CHttpResource* CHttpEngine::Get(const CLink& link)
{
    const Results& results = GetAll({link});
    return m_bSynchronous && !results.empty() ? results[0].get() : nullptr;
}

bool CHttpEngine::Abort()
{
    m_bStopping = true;
    return true;
}

void CHttpEngine::SendEvent(int code, CHttpThread* thread)
{
    wxMutexLocker lock(m_reportLock);
    if (code != 0)
        m_bAllSucceeded = false;
    else
    {
        const int id = thread->GetId();
        if (id >= 0 && static_cast<size_t>(id) < m_results.size())
            m_results[id] = thread->TakeResource();
    }
    if (--m_nPending == 0)
    {
        m_bDone = true;
        m_condition.Broadcast();
    }
}
