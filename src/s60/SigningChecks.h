#pragma once

#include <wx/string.h>

// What the signing dialogs check before they close with OK, in their order; each answers the text id of
// the message of the first check that fails, or 0 when every check passes. Fields count as empty only when
// they hold no characters at all, paths are tested as typed, and pass phrases are counted in characters.
namespace SigningChecks
{
// The fewest characters a pass phrase may have.
constexpr size_t MIN_PASS_PHRASE = 8;

// Own certificate: both paths given and naming regular files; a protected key pair's pass phrase long
// enough (an unprotected pair's is not looked at).
unsigned long CheckPrivateSigning(const wxString& certificate, const wxString& key, bool passwordProtected,
                                  const wxString& passPhrase);
// Express signing: the same paths; a pass phrase, if given, long enough; a UID given.
unsigned long CheckExpressSigning(const wxString& certificate, const wxString& key,
                                  const wxString& passPhrase, const wxString& uid);
} // namespace SigningChecks
