/*
 * Compares the versions announced in a news feed with the running program's own and tells the user
 * the outcome. Check starts a CRssReader, whose result comes back as an event to OnRssUpdate or
 * OnRssFailed. Both handlers let go of m_reader first, which ends the pending state, and then use
 * m_kind to decide whether an outcome without a newer version is worth a message.
 */
#include "net/VersionChecker.h"

#include "foundation/Constants.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "host/UserMessages.h"
#include "net/HtmlBrowserLauncher.h"
#include "net/HttpTransfer.h"
#include "net/ProxyPassword.h"
#include "net/RssReader.h"
#include "net/ServiceSettings.h"

const wchar_t* const CVersionChecker::sm_pszApplicationNameLegacy = L"Morvane Vellumo tool version ";
const wchar_t* const CVersionChecker::sm_pszPlatformName = L"OS X";

namespace
{
const wxString CAPTION = wxS("Morvane Vellumo");

bool IsAnnouncement(const CRssItem& item)
{
    return item.title.StartsWith(CVersionChecker::sm_pszApplicationNameLegacy) &&
           item.title.Contains(CVersionChecker::sm_pszPlatformName) && item.title.Contains(wxS("."));
}
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(CVersionChecker, wxEvtHandler)
    EVT_RSS_UPDATE(CVersionChecker::OnRssUpdate)
    EVT_COMMAND(wxID_ANY, wxEVT_RSS_FAILED, CVersionChecker::OnRssFailed)
wxEND_EVENT_TABLE()
// clang-format on

CVersionChecker::CVersionChecker() = default;

CVersionChecker::~CVersionChecker()
{
    if (m_reader)
        m_reader->Stop();
}

bool CVersionChecker::IsPending() const
{
    return m_reader && !m_reader->IsFinished();
}

void CVersionChecker::Check(ECheck kind)
{
    if (IsPending())
    {
        // A pending check can be raised from StartUp to Asked but not lowered: a start-up check
        // requested meanwhile leaves m_kind alone, so the user still gets the answer.
        if (kind == ECheck::Asked)
            m_kind = kind;
        return;
    }
    m_kind = kind;
    m_reader = CRssReader::Start(this, ServiceSettings::DocsFeedAddress());
}

CVersionChecker::Version CVersionChecker::ParseVersion(const wxString& text, size_t start)
{
    Version version{};
    size_t at = start;
    for (size_t part = 0; part < version.size(); ++part)
    {
        if (part > 0)
        {
            // A stop counts as a separator only with a digit right behind it, so the full stop
            // that ends a sentence is not taken as the start of another part. The length test
            // comes first and keeps both index reads inside the text.
            if (at + 1 >= text.length() || text[at] != '.' || !wxIsdigit(text[at + 1]))
                break;
            ++at;
        }
        long number = 0;
        bool digits = false;
        for (; at < text.length() && wxIsdigit(text[at]); ++at)
        {
            digits = true;
            // Capping at 99999 after each digit keeps the product small, at most 999999 before the
            // cap, so a long run of digits cannot overflow. The run is still consumed to its end.
            number = std::min(number * 10 + (text[at].GetValue() - '0'), 99999L);
        }
        if (!digits)
            break;
        version[part] = static_cast<int>(number);
    }
    return version;
}

CVersionChecker::Version CVersionChecker::InstalledVersion()
{
    return ParseVersion(gDisplayVersion, 0);
}

void CVersionChecker::OnRssUpdate(CRssUpdateEvent& event)
{
    // An event that comes in when no reader is held belongs to a check already dealt with and is
    // ignored.
    if (!m_reader)
        return;
    // Done before a message is shown, so IsPending answers false while the user reads it.
    m_reader.reset();
    const size_t prefixLength = wxString(sm_pszApplicationNameLegacy).length();
    const Version installed = InstalledVersion();
    const CRssItem* newest = nullptr;
    Version newestVersion = installed;
    bool announced = false;
    for (const CRssItem& item : event.document.Items())
    {
        if (!IsAnnouncement(item))
            continue;
        // Remembers that the feed named some version, which separates "you have the latest" from
        // "the feed announces none".
        announced = true;
        const Version version = ParseVersion(item.title, prefixLength);
        // Arrays compare part by part from the left: {5, 0, 10, 0} is above {5, 0, 6, 10} because
        // 10 > 6 in the third part. Starting from the installed version leaves newest null when
        // nothing is above it, and of equal versions the first item is kept.
        if (version > newestVersion)
        {
            newest = &item;
            newestVersion = version;
        }
    }
    if (newest)
    {
        if (Host::Ask(GetTextString(TextId::NEWER_VERSION_AVAILABLE), CAPTION, wxYES_NO) ==
            EMessageAnswer::Yes)
            CHtmlBrowserLauncher::OpenUrl(newest->link);
    }
    else if (announced && m_kind == ECheck::Asked)
        Host::Ask(GetTextString(TextId::LATEST_VERSION), CAPTION, wxOK);
    else if (m_kind == ECheck::Asked)
        Host::Ask(FailureText(CRssReader::FAILED_NO_ITEMS), CAPTION, wxOK | wxICON_ERROR);
}

void CVersionChecker::OnRssFailed(wxCommandEvent& event)
{
    if (!m_reader)
        return;
    m_reader.reset();
    if (m_kind == ECheck::Asked)
        Host::Ask(FailureText(event.GetInt(), event.GetExtraLong()), CAPTION, wxOK | wxICON_ERROR);
}

wxString CVersionChecker::FailureText(int reason, long status)
{
    const wxString failed = wxS("Vellumo could not check for a newer version.\n\n");
    switch (reason)
    {
    case CRssReader::FAILED_NOT_SET_UP:
        return wxS("Vellumo cannot check for a newer version: the developer site is not set up.\n\n") +
               ServiceSettings::HowToSetUp(ServiceSettings::DEVELOPER_SITE_ADDRESS_KEY);
    case CRssReader::FAILED_TOO_SLOW:
        // The count is divided by 1000 and the fraction dropped: 30500 is shown as 30 seconds.
        return failed +
               wxString::Format(wxS("The developer site did not answer within %d seconds."),
                                static_cast<int>(HttpTransfer::Policy().feedTimeLimit.count() / 1000));
    case CRssReader::FAILED_TOO_LARGE:
        return failed + wxS("The developer site's answer was too large to be a news feed.");
    case CRssReader::FAILED_STATUS:
        return failed + wxString::Format(wxS("The developer site answered with the HTTP status %ld for %s."),
                                         status, ServiceSettings::DocsFeedAddress());
    case CRssReader::FAILED_NO_LIBRARY:
        return failed + HttpTransfer::LibraryMissingText();
    case CRssReader::FAILED_PROXY_REFUSED:
        return failed + ProxyPassword::RefusalText(CHttpProxySettings::Instance()->Choice());
    case CRssReader::FAILED_NO_ITEMS:
        return failed + wxString::Format(wxS("The developer site's documentation feed, %s, announces no "
                                             "version of Vellumo."),
                                         ServiceSettings::DocsFeedAddress());
    default:
        return failed + wxS("The developer site could not be reached. Check the network connection and the "
                            "proxy settings.");
    }
}
