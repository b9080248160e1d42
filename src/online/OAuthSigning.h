#pragma once

#include <string>

// OAuth 1.0a request signing with HMAC-SHA1 on liboauth, opened on the first call (every answer below is
// empty while it cannot be). The address carries the request's own parameters in its query; liboauth adds
// the protocol parameters (consumer key, token when one is given, a fresh nonce and timestamp unless the
// address names them, signature method, version "1.0") and the signature. What is signed, and given back to
// be requested, is the address as libcurl sends it (HttpTransfer::AsSent): a path with dot segments would
// otherwise be signed as written and sent without them.
namespace OAuthSigning
{
struct CCredentials
{
    std::string consumerKey;
    std::string consumerSecret;
    std::string tokenKey; // empty: no token
    std::string tokenSecret;
};

// A POST whose body holds every parameter: the bare endpoint goes in *endpoint, the form-encoded body is
// returned. Empty when liboauth fails.
std::string SignPostBody(const std::string& address, const CCredentials& credentials, std::string* endpoint);

// A GET whose query holds every parameter, the address's own and the protocol ones, sorted, with the
// signature last: the address to request. Empty when liboauth fails.
std::string SignUrl(const std::string& address, const CCredentials& credentials);

// A request of that method with the protocol parameters in an "Authorization: OAuth" header: the header's
// value after "OAuth " is returned (quoted pairs joined by ", "), the address to request (with the request's
// own parameters, without the protocol ones) goes in *target. Empty when liboauth fails.
std::string SignHeader(const std::string& address, const char* method, const CCredentials& credentials,
                       std::string* target);

// The value of the parameter in a form-encoded text ("a=1&b=2"), decoded; empty when absent.
std::string FormValue(const std::string& form, const std::string& name);
// Percent-encoding of everything outside the unreserved characters.
std::string Escape(const std::string& text);
} // namespace OAuthSigning
