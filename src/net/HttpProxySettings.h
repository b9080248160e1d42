#pragma once

#include <wx/string.h>

#include <mutex>
#include <string>

typedef void CURL;

// One reading of the user's proxy choice, in the form libcurl takes it, so that it may travel to a worker
// thread.
struct CProxyChoice
{
    bool enabled = false;
    std::string host;
    std::string port;
    std::string user;
    std::string password;

    // Reads the keys of "/Default" ("Use Proxy" exactly 1 turns the proxy on) and the password from the
    // secret store; with the proxy off the texts stay empty.
    static CProxyChoice Read();

    // Sends the transfer through the proxy when it is on: an HTTP proxy at host:port, with credentials
    // when a user name is set. TLS verification is left as it is: on.
    void Apply(CURL* handle) const;
};

// The process-wide record of the user's proxy choice, read from the configuration and applied to a transfer
// just before it starts.
class CHttpProxySettings
{
public:
    static CHttpProxySettings* Instance();

    // Reads the keys again; with "Use Proxy" other than 1 the proxy is off and the old texts stay.
    CHttpProxySettings* Refresh();
    // Applies the record to the handle (see CProxyChoice::Apply).
    void Get(CURL* handle);
    // Writes the five settings (the password into the secret store) and reads them again; credentials the
    // proxy refused before may be tried again.
    CHttpProxySettings* Update(bool useProxy, const wxString& host, const wxString& port,
                               const wxString& user, const wxString& password);

    bool IsEnabled() const;
    CProxyChoice Choice() const;

    // The proxy password, from the secret store; a password an older configuration holds moves there first.
    static wxString LoadPassword();

private:
    CHttpProxySettings() = default;

    mutable std::mutex m_lock;
    bool m_bEnabled = false;
    CProxyChoice m_choice; // the texts of the last reading with the proxy on
};
