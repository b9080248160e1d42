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

inline const wxString DEFAULT_PHONE_INFO_ADDRESS =
    wxS("http://phoneinfo.morvane.invalid/restful-server-webapp/");
// The phone-information service's basic-authentication pair ("user:password") built into earlier versions.
inline const wxString DEFAULT_PHONE_INFO_CREDENTIAL = wxS("Qm7TrW2kLd9XpZa4Hn6VcE8sBf3Yg5Jt1Ru0:");

inline const wxString ONLINE_PASSWORD_KEY_KEY = wxS("Online Password Key");
// The text that, after the user name, keys the online service's password scrambler in earlier versions.
inline const wxString DEFAULT_ONLINE_PASSWORD_KEY = wxS("vR4_nT8q_Lw2Hx_6Zk");

// The phone-information service's base address, ending in "/".
wxString PhoneInfoAddress();
wxString PhoneInfoCredential();
wxString OnlinePasswordKey();
} // namespace ServiceSettings
