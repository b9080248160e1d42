#pragma once

#include <wx/string.h>

#include <map>
#include <memory>
#include <mutex>

class wxConfigBase;

// Where the program keeps a secret (the proxy password) out of its configuration file: the desktop's
// secret service when one runs, otherwise the memory of this session only.
class CSecretStore
{
public:
    virtual ~CSecretStore() = default;

    // The secret stored under name; false when there is none.
    virtual bool Load(const wxString& name, wxString* secret) = 0;
    // Replaces the secret under name; an empty secret removes it. False when it could not be kept.
    virtual bool Save(const wxString& name, const wxString& secret) = 0;
};

// Secrets kept in memory until the program ends. Transfer threads read the online service's token while the
// main thread may save another secret, so the map is locked.
class CSessionSecretStore : public CSecretStore
{
public:
    bool Load(const wxString& name, wxString* secret) override;
    bool Save(const wxString& name, const wxString& secret) override;

private:
    std::mutex m_lock;
    std::map<wxString, wxString> m_secrets;
};

namespace SecretStore
{
// The store in use: the desktop's secret service when it answers, else a session store.
CSecretStore& Get();
// Replaces the store in use; null goes back to choosing it as above.
void Set(std::unique_ptr<CSecretStore> store);
// Saves the secret in the store in use. When that store cannot keep it, a session store takes over for
// the rest of the session and keeps it: a secret is never dropped, and never falls back to a file.
void Keep(const wxString& name, const wxString& secret);
// A secret that an older configuration holds in the current path under key moves to the store (unless
// the store has one already) and leaves the configuration, which is written at once.
void MoveOutOfConfiguration(wxConfigBase& config, const wxString& key);
} // namespace SecretStore
