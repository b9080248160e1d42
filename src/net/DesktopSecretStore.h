#pragma once

#include "net/SecretStore.h"

// The desktop's secret service (through libsecret), which keeps secrets in the user's keyring.
class CDesktopSecretStore : public CSecretStore
{
public:
    // Whether a secret service answers on the session's message bus: a session bus alone is not enough.
    static bool IsAvailable();

    bool Load(const wxString& name, wxString* secret) override;
    bool Save(const wxString& name, const wxString& secret) override;
};
