/*
 * Holds the one current secret store and moves secrets into it. The first Get chooses the store,
 * and that choice stands until Set replaces it, either from outside or from Keep after a refused
 * save.
 */
#include "net/SecretStore.h"

#include "net/DesktopSecretStore.h"

#include <wx/confbase.h>

namespace
{
std::unique_ptr<CSecretStore>& CurrentStore()
{
    static std::unique_ptr<CSecretStore> store;
    return store;
}
} // namespace

bool CSessionSecretStore::Load(const wxString& name, wxString* secret)
{
    std::lock_guard<std::mutex> lock(m_lock);
    const auto found = m_secrets.find(name);
    if (found == m_secrets.end())
        return false;
    *secret = found->second;
    return true;
}

bool CSessionSecretStore::Save(const wxString& name, const wxString& secret)
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (secret.empty())
        m_secrets.erase(name);
    else
        m_secrets[name] = secret;
    return true;
}

CSecretStore& SecretStore::Get()
{
    std::unique_ptr<CSecretStore>& store = CurrentStore();
    if (!store)
    {
        if (CDesktopSecretStore::IsAvailable())
            store = std::make_unique<CDesktopSecretStore>();
        else
            store = std::make_unique<CSessionSecretStore>();
    }
    return *store;
}

void SecretStore::Set(std::unique_ptr<CSecretStore> store)
{
    CurrentStore() = std::move(store);
}

void SecretStore::Keep(const wxString& name, const wxString& secret)
{
    if (Get().Save(name, secret))
        return;
    // The desktop's store refused it (locked, or no service behind the bus after all).
    Set(std::make_unique<CSessionSecretStore>());
    // Get is called afresh because Set has destroyed the former store, and with it the target of
    // any reference taken earlier.
    Get().Save(name, secret);
}

void SecretStore::MoveOutOfConfiguration(wxConfigBase& config, const wxString& key)
{
    wxString secret;
    if (!config.Read(key, &secret))
        return;
    wxString kept;
    if (!secret.empty() && !Get().Load(key, &kept))
        Keep(key, secret);
    // The entry goes even when it was empty or the store already had a secret, which then wins.
    // The false keeps the group although it may now be empty.
    config.DeleteEntry(key, false);
    config.Flush();
}
