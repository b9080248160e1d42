#pragma once

#include <wx/string.h>

// Where the vendor's web services are and how the program signs in to them: settings in the section
// "/Services" of the configuration. The defaults name hosts of the reserved domain "invalid", which never
// resolve, so that nothing leaves the machine until the user (or a test) points a service elsewhere.
namespace ServiceSettings
{
inline const wxString SECTION = wxS("/Services");
inline const wxString PHONE_INFO_ADDRESS_KEY = wxS("Phone Information Address");
inline const wxString PHONE_INFO_CREDENTIAL_KEY = wxS("Phone Information Credential");
inline const wxString DEVELOPER_SITE_ADDRESS_KEY = wxS("Developer Site Address");
// 0 turns the usage ping off: then no request is made at all.
inline const wxString USAGE_PING_KEY = wxS("Send Usage Ping");

inline const wxString DEFAULT_DEVELOPER_SITE_ADDRESS = wxS("http://developer.morvane.invalid");
inline const wxString DEFAULT_PHONE_INFO_ADDRESS =
    wxS("http://phoneinfo.morvane.invalid/restful-server-webapp/");
// The phone-information service's basic-authentication pair ("user:password") built into earlier versions.
inline const wxString DEFAULT_PHONE_INFO_CREDENTIAL = wxS("Qm7TrW2kLd9XpZa4Hn6VcE8sBf3Yg5Jt1Ru0:");

inline const wxString ONLINE_SIGN_IN_ADDRESS_KEY = wxS("Online Sign-In Address");
inline const wxString ONLINE_COMMUNITY_ADDRESS_KEY = wxS("Online Community Address");
inline const wxString ONLINE_CONSUMER_KEY_KEY = wxS("Online Consumer Key");
inline const wxString ONLINE_CONSUMER_SECRET_KEY = wxS("Online Consumer Secret");
inline const wxString ONLINE_PASSWORD_KEY_KEY = wxS("Online Password Key");
// The text that, after the user name, keys the online service's password scrambler in earlier versions.
inline const wxString DEFAULT_ONLINE_PASSWORD_KEY = wxS("vR4_nT8q_Lw2Hx_6Zk");

// The online service: the origin of its sign-in host (the paths of its endpoints are fixed), the base of
// the community lists, and the program's OAuth consumer key and secret of earlier versions.
inline const wxString DEFAULT_ONLINE_SIGN_IN_ADDRESS = wxS("https://signin.vorn.invalid");
inline const wxString DEFAULT_ONLINE_COMMUNITY_ADDRESS = wxS("https://community.vorn.invalid/community");
inline const wxString DEFAULT_ONLINE_CONSUMER_KEY = wxS("xR7pW");
inline const wxString DEFAULT_ONLINE_CONSUMER_SECRET = wxS("Kt8VqLw3NbYe6HrD2sXg");

// A file of certificate authorities (PEM) that HTTPS transfers trust besides the system's own: for a service
// whose certificate an authority of its own signed, trusted without changing the system's store.
inline const wxString CERTIFICATE_AUTHORITY_FILE_KEY = wxS("Certificate Authority File");

// The pages the publish form links to: the service's terms of use and the community's guidelines.
inline const wxString ONLINE_TERMS_ADDRESS_KEY = wxS("Online Terms Address");
inline const wxString ONLINE_GUIDELINES_ADDRESS_KEY = wxS("Online Guidelines Address");
inline const wxString DEFAULT_ONLINE_TERMS_ADDRESS =
    wxS("https://www.morvane.invalid/cws/common/legal/termsofuse?lc=en&cc=gb");
inline const wxString DEFAULT_ONLINE_GUIDELINES_ADDRESS = wxS("https://community.vorn.invalid/faq#guidelines");

// Whether the address names a service at all: an http or https address off the reserved domain "invalid".
// A service whose address does not is not set up.
bool IsSetUp(const wxString& address);
// Where the setting of that key is: "\"KEY\" in the section [Services] of the settings file FILE".
wxString WhereSettingIs(const wxString& key);
// What to tell a user whose service is not set up: which setting to write in which file.
wxString HowToSetUp(const wxString& key);

// The phone-information service's base address, ending in "/".
wxString PhoneInfoAddress();
wxString PhoneInfoCredential();
// The maker's developer web site, without a trailing "/", and its news and documentation feeds.
wxString DeveloperSiteAddress();
wxString NewsFeedAddress();
wxString DocsFeedAddress();
bool IsUsagePingOn();
wxString OnlinePasswordKey();
// The sign-in origin, without a "/" at its end.
wxString OnlineSignInAddress();
wxString OnlineCommunityAddress();
wxString OnlineConsumerKey();
wxString OnlineConsumerSecret();
wxString OnlineTermsAddress();
wxString CertificateAuthorityFile();
// Makes every later transfer trust the authorities of the settings' file too, when the file is there; the
// program calls it once at its start.
void UseCertificateAuthorityFile();
wxString OnlineGuidelinesAddress();
} // namespace ServiceSettings
