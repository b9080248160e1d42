/*
 * Carries the user's proxy choice from the configuration and the secret store to a libcurl handle.
 * A reading is a plain value that can be applied without touching the configuration again. The
 * process-wide record keeps one such reading under a lock: Update writes the settings and then
 * refreshes it, and Get applies a copy of it.
 */
#include "net/HttpProxySettings.h"

#include "foundation/Constants.h"
#include "net/CurlLibrary.h"
#include "net/HttpTransfer.h"
#include "net/ProxyPassword.h"
#include "net/SecretStore.h"

#include <wx/confbase.h>

namespace
{
const wxString SECTION = wxS("/Default");

wxConfigBase* ProxyConfig()
{
    wxConfigBase* config = wxConfigBase::Get(true);
    // The keys are read and written relative to this path, so each access goes through here in
    // case other code has moved the shared object's path.
    config->SetPath(SECTION);
    return config;
}
} // namespace

CProxyChoice CProxyChoice::Read()
{
    CProxyChoice choice;
    wxConfigBase* config = ProxyConfig();
    if (config->ReadLong(USE_PROXY, 0) != 1)
        return choice;
    choice.enabled = true;
    choice.host = HttpTransfer::ToCurlText(config->Read(PROXY_HOST, wxString()));
    choice.port = HttpTransfer::ToCurlText(config->Read(PROXY_PORT, wxString()));
    choice.user = HttpTransfer::ToCurlText(config->Read(PROXY_USERNAME, wxString()));
    choice.password = HttpTransfer::ToCurlText(CHttpProxySettings::LoadPassword());
    return choice;
}

void CProxyChoice::Apply(CURL* handle) const
{
    if (!enabled)
        return;
    const CCurl& curl = CurlLibrary::Opened();
    curl.easy_setopt(handle, CURLOPT_PROXYTYPE, static_cast<long>(CURLPROXY_HTTP));
    // Host "proxy.lan" and port "8080" become "proxy.lan:8080". The joined text is a temporary,
    // which is enough because libcurl copies string options.
    curl.easy_setopt(handle, CURLOPT_PROXY, (host + ":" + port).c_str());
    if (user.empty())
        return;
    curl.easy_setopt(handle, CURLOPT_PROXYUSERNAME, user.c_str());
    curl.easy_setopt(handle, CURLOPT_PROXYPASSWORD, password.c_str());
}

CHttpProxySettings* CHttpProxySettings::Instance()
{
    static CHttpProxySettings* instance = []
    {
        auto* settings = new CHttpProxySettings;
        settings->Refresh();
        return settings;
    }();
    return instance;
}

CHttpProxySettings* CHttpProxySettings::Refresh()
{
    // Read before the lock is taken, so threads asking for the record don't wait for the
    // configuration or the secret store.
    const CProxyChoice read = CProxyChoice::Read();
    std::lock_guard<std::mutex> lock(m_lock);
    m_bEnabled = read.enabled;
    if (read.enabled)
        m_choice = read;
    return this;
}

void CHttpProxySettings::Get(CURL* handle)
{
    // Choice returns a copy, so the lock is already released while the handle is being set up.
    Choice().Apply(handle);
}

CHttpProxySettings* CHttpProxySettings::Update(bool useProxy, const wxString& host, const wxString& port,
                                               const wxString& user, const wxString& password)
{
    wxConfigBase* config = ProxyConfig();
    config->Write(PROXY_HOST, host);
    config->Write(PROXY_PORT, port);
    config->Write(PROXY_USERNAME, user);
    SecretStore::Keep(PROXY_PASSWORD, password);
    config->Write(USE_PROXY, useProxy ? 1L : 0L);
    ProxyPassword::Forget();
    return Refresh();
}

bool CHttpProxySettings::IsEnabled() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_bEnabled;
}

CProxyChoice CHttpProxySettings::Choice() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    CProxyChoice choice = m_choice;
    // After the proxy is switched off, m_choice still holds the last enabled reading with its own
    // flag true; m_bEnabled has the current state and must override it.
    choice.enabled = m_bEnabled;
    return choice;
}

wxString CHttpProxySettings::LoadPassword()
{
    SecretStore::MoveOutOfConfiguration(*ProxyConfig(), PROXY_PASSWORD);
    wxString password;
    SecretStore::Get().Load(PROXY_PASSWORD, &password);
    return password;
}
