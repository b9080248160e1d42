/*
 * Answers where each web service is and how to sign in to it, reading the configuration afresh at
 * every call. The getters go through ReadSetting, which supplies the default, and some then
 * normalise the end of the address so that paths can be appended. UseCertificateAuthorityFile is
 * the exception that changes state: it writes a setting into the transfer policy.
 */
#include "net/ServiceSettings.h"

#include "foundation/UserConfigFile.h"
#include "net/HttpTransfer.h"

#include <wx/confbase.h>
#include <wx/filename.h>

namespace
{
wxString ReadSetting(const wxString& key, const wxString& fallback)
{
    wxConfigBase* config = wxConfigBase::Get(true);
    // The configuration object is shared and its current path is part of its state, so the path is
    // put back for other code that reads relative keys.
    const wxString path = config->GetPath();
    config->SetPath(ServiceSettings::SECTION);
    const wxString value = config->Read(key, fallback);
    config->SetPath(path);
    // A key present with an empty value counts as unset, so a default cannot be overridden with
    // nothing.
    return value.empty() ? fallback : value;
}

// An address setting without the "/" at its end.
wxString ReadOrigin(const wxString& key, const wxString& fallback)
{
    wxString address = ReadSetting(key, fallback);
    // An address ending in "//" loses both slashes; the feed paths, which begin with "/", then
    // join with exactly one.
    while (address.EndsWith(wxS("/")))
        address.RemoveLast();
    return address;
}
} // namespace

bool ServiceSettings::IsSetUp(const wxString& address)
{
    const std::string text = HttpTransfer::ToCurlText(address);
    return !HttpTransfer::OriginOf(text).empty() && !HttpTransfer::NamesReservedHost(text);
}

wxString ServiceSettings::WhereSettingIs(const wxString& key)
{
    // The section name is written out here, not taken from SECTION, so the two must be changed
    // together.
    return wxString::Format(wxS("\"%s\" in the section [Services] of the settings file %s"), key, UserConfigFile());
}

wxString ServiceSettings::HowToSetUp(const wxString& key)
{
    return wxS("To set it up, write its address as ") + WhereSettingIs(key) +
           wxS(" while Vellumo is not running. The README tells more.");
}

wxString ServiceSettings::PhoneInfoAddress()
{
    wxString address = ReadSetting(PHONE_INFO_ADDRESS_KEY, DEFAULT_PHONE_INFO_ADDRESS);
    if (!address.EndsWith(wxS("/")))
        address += wxS("/");
    return address;
}

wxString ServiceSettings::PhoneInfoCredential()
{
    return ReadSetting(PHONE_INFO_CREDENTIAL_KEY, DEFAULT_PHONE_INFO_CREDENTIAL);
}

wxString ServiceSettings::DeveloperSiteAddress()
{
    return ReadOrigin(DEVELOPER_SITE_ADDRESS_KEY, DEFAULT_DEVELOPER_SITE_ADDRESS);
}

wxString ServiceSettings::NewsFeedAddress()
{
    return DeveloperSiteAddress() + wxS("/site/rss/news.xml");
}

wxString ServiceSettings::DocsFeedAddress()
{
    return DeveloperSiteAddress() + wxS("/site/rss/docs.xml");
}

bool ServiceSettings::IsUsagePingOn()
{
    // Just the exact text "0" turns the ping off; a missing or empty value reads as "1", and
    // "false" leaves it on.
    return ReadSetting(USAGE_PING_KEY, wxS("1")) != wxS("0");
}

wxString ServiceSettings::OnlinePasswordKey()
{
    return ReadSetting(ONLINE_PASSWORD_KEY_KEY, DEFAULT_ONLINE_PASSWORD_KEY);
}

wxString ServiceSettings::OnlineSignInAddress()
{
    return ReadOrigin(ONLINE_SIGN_IN_ADDRESS_KEY, DEFAULT_ONLINE_SIGN_IN_ADDRESS);
}

wxString ServiceSettings::OnlineCommunityAddress()
{
    return ReadSetting(ONLINE_COMMUNITY_ADDRESS_KEY, DEFAULT_ONLINE_COMMUNITY_ADDRESS);
}

wxString ServiceSettings::OnlineConsumerKey()
{
    return ReadSetting(ONLINE_CONSUMER_KEY_KEY, DEFAULT_ONLINE_CONSUMER_KEY);
}

wxString ServiceSettings::OnlineConsumerSecret()
{
    return ReadSetting(ONLINE_CONSUMER_SECRET_KEY, DEFAULT_ONLINE_CONSUMER_SECRET);
}

wxString ServiceSettings::OnlineTermsAddress()
{
    return ReadSetting(ONLINE_TERMS_ADDRESS_KEY, DEFAULT_ONLINE_TERMS_ADDRESS);
}

wxString ServiceSettings::OnlineGuidelinesAddress()
{
    return ReadSetting(ONLINE_GUIDELINES_ADDRESS_KEY, DEFAULT_ONLINE_GUIDELINES_ADDRESS);
}

wxString ServiceSettings::CertificateAuthorityFile()
{
    return ReadSetting(CERTIFICATE_AUTHORITY_FILE_KEY, wxString());
}

void ServiceSettings::UseCertificateAuthorityFile()
{
    const wxString file = CertificateAuthorityFile();
    if (file.empty() || !wxFileName::FileExists(file))
        return;
    // SetPolicy is given a whole policy, so the change starts from a copy of the current one to
    // keep its other limits.
    HttpTransfer::CPolicy policy = HttpTransfer::Policy();
    policy.caFile = std::string(file.fn_str());
    HttpTransfer::SetPolicy(policy);
}
