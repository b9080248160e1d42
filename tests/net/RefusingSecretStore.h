#pragma once

#include "net/SecretStore.h"

// A secret store that keeps nothing, as the desktop's store does when it is locked or has no service behind
// its bus.
class CRefusingSecretStore : public CSecretStore
{
public:
    bool Load(const wxString&, wxString*) override { return false; }
    bool Save(const wxString&, const wxString&) override { return false; }
};
