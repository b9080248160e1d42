#include "net/DesktopSecretStore.h"

#include <wx/utils.h>

#include <libsecret/secret.h>

namespace
{
// Each secret is one item of the program's schema, found by its setting name.
const SecretSchema* Schema()
{
    static const SecretSchema schema = {
        "org.morvane.Vellumo.Setting",
        SECRET_SCHEMA_NONE,
        {{"setting", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr};
    return &schema;
}

// A setting name that no secret has, looked up to see whether the service answers.
const char* const PROBE_SETTING = "Vellumo availability probe";

// Takes the error, when there is one, and tells whether there was none.
bool Succeeded(GError* error)
{
    if (!error)
        return true;
    g_error_free(error);
    return false;
}
} // namespace

bool CDesktopSecretStore::IsAvailable()
{
    // Without a session bus libsecret would try to start one; the session store serves then.
    wxString address;
    if (!wxGetEnv(wxS("DBUS_SESSION_BUS_ADDRESS"), &address) || address.empty())
        return false;
    // Reaching the bus proves nothing: only a search that the service itself answers does. It finds
    // nothing and so asks for no unlocking.
    GError* error = nullptr;
    gchar* found = secret_password_lookup_sync(Schema(), nullptr, &error, "setting", PROBE_SETTING, nullptr);
    secret_password_free(found);
    return Succeeded(error);
}

bool CDesktopSecretStore::Load(const wxString& name, wxString* secret)
{
    GError* error = nullptr;
    gchar* found = secret_password_lookup_sync(Schema(), nullptr, &error, "setting",
                                               static_cast<const char*>(name.utf8_str()), nullptr);
    if (!Succeeded(error) || !found)
        return false;
    *secret = wxString::FromUTF8(found);
    secret_password_free(found);
    return true;
}

bool CDesktopSecretStore::Save(const wxString& name, const wxString& secret)
{
    GError* error = nullptr;
    const wxScopedCharBuffer key = name.utf8_str();
    if (secret.empty())
    {
        secret_password_clear_sync(Schema(), nullptr, &error, "setting", key.data(), nullptr);
        return Succeeded(error);
    }
    const wxString label = wxS("Vellumo: ") + name;
    const gboolean stored =
        secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, label.utf8_str(), secret.utf8_str(),
                                   nullptr, &error, "setting", key.data(), nullptr);
    return Succeeded(error) && stored;
}
