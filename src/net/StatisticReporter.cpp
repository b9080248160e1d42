/*
 * Makes one web request on a worker thread and reports through a shared flag whether the transfer
 * completed. Send builds the reporter on the caller's thread, where the constructor reads the site
 * address and the proxy choice, then hands Entry to the worker. Entry checks the origin, sets up a
 * libcurl handle with the two callbacks and repeats the request while the proxy's refusal can be
 * answered with renewed details.
 */
#include "net/StatisticReporter.h"

#include "net/CurlLibrary.h"
#include "net/HttpTransfer.h"
#include "net/ProxyPassword.h"
#include "net/ServiceSettings.h"

const char* const StatisticReporter::USER_AGENT_LINE = "User-Agent: Morvane Vellumo/5.0.6.10 ";

StatisticReporter::StatisticReporter(const std::string& url, Flag success)
    : m_url(url), m_site(HttpTransfer::ToCurlText(ServiceSettings::DeveloperSiteAddress())),
      m_success(std::move(success)), m_proxy(CHttpProxySettings::Instance()->Refresh()->Choice())
{
}

bool StatisticReporter::Send(const wxString& url, Flag success)
{
    if (!ServiceSettings::IsUsagePingOn())
        return false;
    auto reporter = std::make_shared<StatisticReporter>(HttpTransfer::ToCurlText(url), std::move(success));
    // The lambda holds a share of the reporter, which keeps it alive for the worker after Send has
    // returned.
    return HttpTransfer::RunWorker([reporter] { reporter->Entry(); });
}

bool StatisticReporter::IsOnSite() const
{
    const std::string site = HttpTransfer::OriginOf(m_site);
    return !site.empty() && HttpTransfer::OriginOf(m_url) == site && !HttpTransfer::NamesReservedHost(m_url);
}

size_t StatisticReporter::Writer(char*, size_t size, size_t count, void* body)
{
    return body ? size * count : 0;
}

int StatisticReporter::OnProgress(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // Anything but 0 makes libcurl abort the transfer, so a shutdown does not wait for the answer.
    return HttpTransfer::IsShuttingDown() ? 1 : 0;
}

void StatisticReporter::Entry()
{
    // Off the event thread: reading the addresses opens libcurl.
    if (!IsOnSite())
        return;
    bool sent = false;
    while (!ProxyPassword::IsDeclined(m_proxy))
    {
        HttpTransfer::CHandle handle = HttpTransfer::NewHandle();
        if (!handle)
            break;
        CURL* h = handle.get();
        HttpTransfer::CHeaderList headers;
        headers.Add(USER_AGENT_LINE);
        // Its address gives Writer a body that is not null; nothing is stored in it.
        int discarded = 0;
        const CCurl& curl = CurlLibrary::Opened();
        curl.easy_setopt(h, CURLOPT_HTTPHEADER, headers.Get());
        curl.easy_setopt(h, CURLOPT_URL, m_url.c_str());
        curl.easy_setopt(h, CURLOPT_WRITEFUNCTION, &StatisticReporter::Writer);
        curl.easy_setopt(h, CURLOPT_WRITEDATA, &discarded);
        // libcurl calls OnProgress only while NOPROGRESS is 0.
        curl.easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
        curl.easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &StatisticReporter::OnProgress);
        m_proxy.Apply(h);
        sent = HttpTransfer::Perform(h) == CURLE_OK;
        // Sent again once the user gives the proxy what it asks for.
        if (!ProxyPassword::Refused(h, m_proxy) || !ProxyPassword::Renew(&m_proxy, nullptr))
            break;
    }
    if (m_success)
        *m_success = sent;
}
