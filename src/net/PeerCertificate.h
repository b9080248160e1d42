#pragma once

#include <string>

typedef void CURL;

// Why a transfer's peer was refused: libcurl gives one error for a certificate that no trusted authority
// signed and for one made out to another host. These tell the second apart, for a message that names the
// right cause.
namespace PeerCertificate
{
// Keeps the certificates the peer showed on the transfer (before it is performed).
void Keep(CURL* handle);

// After a transfer that kept its peer's certificates and failed verifying the peer: whether the certificate
// was trusted but names another host than the address's. libcurl hands the certificates on only once their
// authority verified them, so none kept means an untrusted one.
bool IsOfOtherHost(CURL* handle, const std::string& url);
} // namespace PeerCertificate
