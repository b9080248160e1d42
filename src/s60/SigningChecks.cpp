/*
 * Tests the certificate and key pair with one shared helper, then adds the rules of the signing
 * way, stopping at the first failure.
 */
#include "s60/SigningChecks.h"

#include "foundation/TextIds.h"

#include <wx/filename.h>

namespace
{
// Both fields are tested for content before either file is looked up, so an empty key is told
// before a wrong certificate path.
unsigned long CheckKeyPair(const wxString& certificate, const wxString& key)
{
    if (certificate.empty())
        return TextId::CERTIFICATE_MISSING;
    if (key.empty())
        return TextId::KEY_MISSING;
    if (!wxFileName::FileExists(certificate))
        return TextId::CERTIFICATE_NOT_FOUND;
    if (!wxFileName::FileExists(key))
        return TextId::KEY_NOT_FOUND;
    return 0;
}
} // namespace

unsigned long SigningChecks::CheckPrivateSigning(const wxString& certificate, const wxString& key,
                                                 bool passwordProtected, const wxString& passPhrase)
{
    if (const unsigned long failed = CheckKeyPair(certificate, key))
        return failed;
    // An empty phrase has length 0 and fails here too, as do 7 characters; 8 pass.
    if (passwordProtected && passPhrase.length() < MIN_PASS_PHRASE)
        return TextId::PASS_PHRASE_TOO_SHORT;
    return 0;
}

unsigned long SigningChecks::CheckExpressSigning(const wxString& certificate, const wxString& key,
                                                 const wxString& passPhrase, const wxString& uid)
{
    if (const unsigned long failed = CheckKeyPair(certificate, key))
        return failed;
    if (!passPhrase.empty() && passPhrase.length() < MIN_PASS_PHRASE)
        return TextId::PASS_PHRASE_TOO_SHORT;
    if (uid.empty())
        return TextId::UID_MISSING;
    return 0;
}
