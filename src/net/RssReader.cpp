#include "net/RssReader.h"

#include "net/HttpTransfer.h"
#include "net/RssParser.h"

#include <curl/curl.h>

void CRssReaderLink::Stop()
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_bStopped = true;
        m_pOwner = nullptr;
    }
    m_stopped.notify_all();
}

bool CRssReaderLink::IsStopped() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_bStopped || HttpTransfer::IsShuttingDown();
}

bool CRssReaderLink::IsFinished() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_bFinished;
}

bool CRssReaderLink::Post(const wxEvent& event)
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_bStopped || !m_pOwner)
        return false;
    m_pOwner->QueueEvent(event.Clone());
    return true;
}

bool CRssReaderLink::Wait(std::chrono::milliseconds pause)
{
    // In slices, so that the program's end is noticed too.
    const auto until = std::chrono::steady_clock::now() + pause;
    std::unique_lock<std::mutex> lock(m_lock);
    while (!m_bStopped && std::chrono::steady_clock::now() < until)
    {
        lock.unlock();
        if (HttpTransfer::IsShuttingDown())
            return false;
        lock.lock();
        m_stopped.wait_until(
            lock, std::min(until, std::chrono::steady_clock::now() + std::chrono::milliseconds(100)));
    }
    return !m_bStopped;
}

void CRssReaderLink::Finish()
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_bFinished = true;
}

CRssReader::CRssReader(std::shared_ptr<CRssReaderLink> link, const wxString& url)
    : m_link(std::move(link)), m_url(HttpTransfer::ToCurlText(url)),
      m_proxy(CHttpProxySettings::Instance()->Refresh()->Choice())
{
}

CRssReader::~CRssReader()
{
    m_link->Finish();
}

std::shared_ptr<CRssReaderLink> CRssReader::Start(wxEvtHandler* owner, const wxString& url)
{
    auto link = std::make_shared<CRssReaderLink>(owner);
    auto reader = std::make_shared<CRssReader>(link, url);
    if (!HttpTransfer::RunWorker([reader] { reader->Entry(); }))
        return nullptr;
    return link;
}


int CRssReader::OnProgress(void* link, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<CRssReaderLink*>(link)->IsStopped() ? 1 : 0;
}

bool CRssReader::Fetch(std::string* body)
{
    if (HttpTransfer::NamesReservedHost(m_url))
        return false;
    const HttpTransfer::CPolicy policy = HttpTransfer::Policy();
    const auto giveUp = std::chrono::steady_clock::now() + policy.giveUpAfter;
    for (int attempt = 0;; ++attempt)
    {
        if (m_link->IsStopped())
            return false;
        HttpTransfer::CHandle handle = HttpTransfer::NewHandle();
        if (!handle)
            return false;
        body->clear();
        CURL* h = handle.get();
        curl_easy_setopt(h, CURLOPT_URL, m_url.c_str());
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &HttpTransfer::AppendBody);
        curl_easy_setopt(h, CURLOPT_WRITEDATA, body);
        curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &CRssReader::OnProgress);
        curl_easy_setopt(h, CURLOPT_XFERINFODATA, m_link.get());
        m_proxy.Apply(h);
        if (curl_easy_perform(h) == CURLE_OK)
            return true;
        if (attempt >= policy.retries || std::chrono::steady_clock::now() >= giveUp ||
            !m_link->Wait(policy.feedRetryPause))
            return false;
    }
}

void CRssReader::Entry()
{
    std::string body;
    if (!Fetch(&body) || m_link->IsStopped())
        return;
    CRssDocument document;
    {
        CRssParser parser(&document);
        parser.Parse(body);
    }
    if (!document.IsEmpty())
        m_link->Post(CRssUpdateEvent(document));
}
