#include "net/StatisticReporter.h"

#include "net/HttpTransfer.h"
#include "net/ProxyPassword.h"
#include "net/ServiceSettings.h"

const char* const StatisticReporter::USER_AGENT_LINE = "User-Agent: Morvane Vellumo/5.0.6.10 ";

StatisticReporter::StatisticReporter(const std::string& url, Flag success)
    : m_url(url), m_success(std::move(success)), m_proxy(CHttpProxySettings::Instance()->Refresh()->Choice())
{
}

bool StatisticReporter::Send(const wxString& url, Flag success)
{
    if (!ServiceSettings::IsUsagePingOn())
        return false;
    const std::string location = HttpTransfer::ToCurlText(url);
    const std::string site =
        HttpTransfer::OriginOf(HttpTransfer::ToCurlText(ServiceSettings::DeveloperSiteAddress()));
    if (site.empty() || HttpTransfer::OriginOf(location) != site || HttpTransfer::NamesReservedHost(location))
        return false;
    auto reporter = std::make_shared<StatisticReporter>(location, std::move(success));
    return HttpTransfer::RunWorker([reporter] { reporter->Entry(); });
}

size_t StatisticReporter::Writer(char*, size_t size, size_t count, void* body)
{
    return body ? size * count : 0;
}

int StatisticReporter::OnProgress(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return HttpTransfer::IsShuttingDown() ? 1 : 0;
}

void StatisticReporter::Entry()
{
    bool sent = false;
    while (!ProxyPassword::IsDeclined(m_proxy))
    {
        HttpTransfer::CHandle handle = HttpTransfer::NewHandle();
        if (!handle)
            break;
        CURL* h = handle.get();
        HttpTransfer::CHeaderList headers;
        headers.Add(USER_AGENT_LINE);
        int discarded = 0;
        curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.Get());
        curl_easy_setopt(h, CURLOPT_URL, m_url.c_str());
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &StatisticReporter::Writer);
        curl_easy_setopt(h, CURLOPT_WRITEDATA, &discarded);
        curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &StatisticReporter::OnProgress);
        m_proxy.Apply(h);
        sent = HttpTransfer::Perform(h) == CURLE_OK;
        // Sent again once the user gives the proxy what it asks for.
        if (!ProxyPassword::Refused(h, m_proxy) || !ProxyPassword::Renew(&m_proxy, nullptr))
            break;
    }
    if (m_success)
        *m_success = sent;
}
