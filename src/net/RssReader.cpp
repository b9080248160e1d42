/*
 * Reads a feed on a worker thread and hands the outcome to its owner as queued events. Start ties
 * a reader to a shared link, and the worker runs Entry, which fetches the body with libcurl,
 * parses it and posts either the items or a failure. The link's mutex guards the owner pointer and
 * both flags. Stopping is cooperative: transfer, pause and parse each ask the link whether to go
 * on.
 */
#include "net/RssReader.h"

#include "net/CurlLibrary.h"
#include "net/HttpTransfer.h"
#include "net/ProxyPassword.h"
#include "net/RssParser.h"

#include <algorithm>

void CRssReaderLink::Stop()
{
    {
        // Taking the lock waits out a Post already under way; every later Post then finds the flag
        // set.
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
    // QueueEvent takes ownership of a heap event, hence the clone. The lock is held across the
    // call so that Stop cannot withdraw the owner between the check and the queuing.
    m_pOwner->QueueEvent(event.Clone());
    return true;
}

bool CRssReaderLink::Wait(std::chrono::milliseconds pause)
{
    // In slices, so that the program's end is noticed too.
    const auto until = std::chrono::steady_clock::now() + pause;
    std::unique_lock<std::mutex> lock(m_lock);
    // A pause of 250 ms is waited in slices of 100, 100 and 50 ms. The loop also absorbs the
    // spurious wake-ups a condition variable permits.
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
    // Runs when the last reference to the reader goes, so the link is marked finished whichever
    // way Entry returned.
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

namespace
{
// Where a feed's answer goes: the body, up to the policy's size for a feed.
struct CFeedBody
{
    std::string* text;
    size_t limit;
    bool tooLarge = false;
};

size_t AppendFeed(char* data, size_t size, size_t count, void* target)
{
    auto* body = static_cast<CFeedBody*>(target);
    const size_t bytes = size * count;
    // With a limit of 1000 and 900 bytes held, a block of 100 is kept and one of 200 is refused
    // whole. Returning fewer bytes than were offered makes libcurl fail the transfer; the flag
    // tells Fetch why.
    if (body->text->size() + bytes > body->limit)
    {
        body->tooLarge = true;
        return 0;
    }
    body->text->append(data, bytes);
    return bytes;
}

long MillisecondsUntil(std::chrono::steady_clock::time_point end)
{
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
    // libcurl takes a timeout of 0 as no limit, so a deadline already past, or less than a
    // millisecond off, becomes 1.
    return static_cast<long>(std::max<long long>(left, 1));
}
} // namespace

int CRssReader::OnProgress(void* link, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<CRssReaderLink*>(link)->IsStopped() ? 1 : 0;
}

int CRssReader::Fetch(std::string* body)
{
    if (!CurlLibrary::Open())
        return FAILED_NO_LIBRARY;
    if (HttpTransfer::OriginOf(m_url).empty() || HttpTransfer::NamesReservedHost(m_url))
        return FAILED_NOT_SET_UP;
    const HttpTransfer::CPolicy policy = HttpTransfer::Policy();
    std::chrono::steady_clock::time_point giveUp;
    std::chrono::steady_clock::time_point timeLimit;
    const auto startClock = [&]
    {
        const auto now = std::chrono::steady_clock::now();
        giveUp = now + policy.giveUpAfter;
        timeLimit = now + policy.feedTimeLimit;
    };
    startClock();
    for (int attempt = 0;; ++attempt)
    {
        if (m_link->IsStopped())
            return FAILED_NO_ANSWER;
        if (ProxyPassword::IsDeclined(m_proxy))
            return FAILED_PROXY_REFUSED;
        HttpTransfer::CHandle handle = HttpTransfer::NewHandle();
        if (!handle)
            return FAILED_NO_ANSWER;
        // A failed attempt may have left part of an answer, which would count against the limit
        // and precede the new text.
        body->clear();
        CFeedBody target{body, policy.maxFeedBytes};
        CURL* h = handle.get();
        const CCurl& curl = CurlLibrary::Opened();
        curl.easy_setopt(h, CURLOPT_URL, m_url.c_str());
        curl.easy_setopt(h, CURLOPT_WRITEFUNCTION, &AppendFeed);
        curl.easy_setopt(h, CURLOPT_WRITEDATA, &target);
        // Without this libcurl does not call OnProgress, and a stop would not cut a running
        // transfer.
        curl.easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
        curl.easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &CRssReader::OnProgress);
        curl.easy_setopt(h, CURLOPT_XFERINFODATA, m_link.get());
        curl.easy_setopt(h, CURLOPT_TIMEOUT_MS, MillisecondsUntil(timeLimit));
        m_proxy.Apply(h);
        const auto result = static_cast<CURLcode>(HttpTransfer::Perform(h));
        // Tested before the result, because a 407 to a plain HTTP request is a completed transfer
        // for libcurl and would end below as FAILED_STATUS.
        if (ProxyPassword::Refused(h, m_proxy))
        {
            if (!ProxyPassword::Renew(&m_proxy, [this] { return m_link->IsStopped(); }))
                return FAILED_PROXY_REFUSED;
            // The time the user took to answer is not the site's.
            startClock();
            // The loop's increment makes this 0, so the full number of retries is available again:
            // with retries at 2, up to three requests.
            attempt = -1;
            continue;
        }
        if (result == CURLE_OK)
        {
            curl.easy_getinfo(h, CURLINFO_RESPONSE_CODE, &m_status);
            return m_status >= 200 && m_status < 300 ? 0 : FAILED_STATUS;
        }
        if (target.tooLarge)
            return FAILED_TOO_LARGE;
        // libcurl's clock may end the attempt a little before ours reaches the limit: an attempt that timed
        // out with no room left for another was too slow.
        const auto now = std::chrono::steady_clock::now();
        if (result == CURLE_OPERATION_TIMEDOUT && now + policy.feedRetryPause >= timeLimit)
            return FAILED_TOO_SLOW;
        if (attempt >= policy.retries || now >= giveUp || now + policy.feedRetryPause >= timeLimit)
            return FAILED_NO_ANSWER;
        if (!m_link->Wait(policy.feedRetryPause))
            return FAILED_NO_ANSWER;
    }
}

void CRssReader::Entry()
{
    std::string body;
    const int failure = Fetch(&body);
    if (m_link->IsStopped())
        return;
    if (failure != 0)
    {
        PostFailure(failure);
        return;
    }
    CRssDocument document;
    {
        CRssParser parser(&document);
        parser.SetStopCheck([this] { return m_link->IsStopped(); });
        // The status is ignored because items completed before a syntax error are still posted. A
        // parse ended by a stop also leaves a partial document, which the next check discards.
        parser.Parse(body);
    }
    if (m_link->IsStopped())
        return;
    if (document.IsEmpty())
        PostFailure(FAILED_NO_ITEMS);
    else
        m_link->Post(CRssUpdateEvent(document));
}

void CRssReader::PostFailure(int reason)
{
    wxCommandEvent failed(wxEVT_RSS_FAILED, -1);
    failed.SetInt(reason);
    // Stays 0 when no attempt brought a complete answer; with FAILED_NO_ITEMS it is a success
    // status such as 200.
    failed.SetExtraLong(m_status);
    m_link->Post(failed);
}
