#include "s60/SigningChecks.h"

#include <wx/filename.h>

namespace
{
unsigned long CheckKeyPair(const wxString& certificate, const wxString& key)
{
    if (certificate.empty())
        return SigningChecks::CERTIFICATE_MISSING;
    if (key.empty())
        return SigningChecks::KEY_MISSING;
    if (!wxFileName::FileExists(certificate))
        return SigningChecks::CERTIFICATE_NOT_FOUND;
    if (!wxFileName::FileExists(key))
        return SigningChecks::KEY_NOT_FOUND;
    return 0;
}
} // namespace

unsigned long SigningChecks::CheckPrivateSigning(const wxString& certificate, const wxString& key,
                                                 bool passwordProtected, const wxString& passPhrase)
{
    if (const unsigned long failed = CheckKeyPair(certificate, key))
        return failed;
    if (passwordProtected && passPhrase.length() < MIN_PASS_PHRASE)
        return PASS_PHRASE_TOO_SHORT;
    return 0;
}

unsigned long SigningChecks::CheckExpressSigning(const wxString& certificate, const wxString& key,
                                                 const wxString& passPhrase, const wxString& uid)
{
    if (const unsigned long failed = CheckKeyPair(certificate, key))
        return failed;
    if (!passPhrase.empty() && passPhrase.length() < MIN_PASS_PHRASE)
        return PASS_PHRASE_TOO_SHORT;
    if (uid.empty())
        return UID_MISSING;
    return 0;
}
