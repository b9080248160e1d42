#include "online/OAuthSigning.h"

#include "net/HttpTransfer.h"

#include <cstddef>
#include <cstdlib>

#include <oauth.h>

#include <memory>

namespace
{
struct CFree
{
    void operator()(char* text) const { std::free(text); }
};
using COwnedText = std::unique_ptr<char, CFree>;

std::string Take(char* text)
{
    const COwnedText owned(text);
    return owned ? std::string(owned.get()) : std::string();
}

const char* TokenOrNull(const std::string& token)
{
    return token.empty() ? nullptr : token.c_str();
}

// liboauth's parameter array, freed with it.
class CParameters
{
public:
    explicit CParameters(const std::string& address) { m_count = oauth_split_url_parameters(address.c_str(), &m_values); }
    ~CParameters() { oauth_free_array(&m_count, &m_values); }
    CParameters(const CParameters&) = delete;
    CParameters& operator=(const CParameters&) = delete;

    int m_count = 0;
    char** m_values = nullptr;
};
} // namespace

std::string OAuthSigning::SignPostBody(const std::string& address, const CCredentials& credentials,
                                       std::string* endpoint)
{
    char* body = nullptr;
    *endpoint =
        Take(oauth_sign_url2(HttpTransfer::AsSent(address).c_str(), &body, OA_HMAC, "POST",
                             credentials.consumerKey.c_str(), credentials.consumerSecret.c_str(),
                             TokenOrNull(credentials.tokenKey), TokenOrNull(credentials.tokenSecret)));
    std::string form = Take(body);
    if (endpoint->empty())
        form.clear();
    return form;
}

std::string OAuthSigning::SignUrl(const std::string& address, const CCredentials& credentials)
{
    return Take(oauth_sign_url2(HttpTransfer::AsSent(address).c_str(), nullptr, OA_HMAC, "GET",
                                credentials.consumerKey.c_str(), credentials.consumerSecret.c_str(),
                                TokenOrNull(credentials.tokenKey), TokenOrNull(credentials.tokenSecret)));
}

std::string OAuthSigning::SignHeader(const std::string& address, const char* method,
                                     const CCredentials& credentials, std::string* target)
{
    CParameters parameters(HttpTransfer::AsSent(address));
    if (parameters.m_count < 1)
        return std::string();
    oauth_sign_array2_process(&parameters.m_count, &parameters.m_values, nullptr, OA_HMAC, method,
                              credentials.consumerKey.c_str(), credentials.consumerSecret.c_str(),
                              TokenOrNull(credentials.tokenKey), TokenOrNull(credentials.tokenSecret));
    // 1: leave out the protocol parameters; 2: only those; 4: values in double quotes.
    static char query_separator[] = "&";
    static char header_separator[] = ", ";
    const std::string query = Take(oauth_serialize_url_sep(parameters.m_count, 1, parameters.m_values, query_separator, 1));
    *target = parameters.m_values[0] + (query.empty() ? std::string() : "?" + query);
    return Take(oauth_serialize_url_sep(parameters.m_count, 1, parameters.m_values, header_separator, 2 | 4));
}

std::string OAuthSigning::FormValue(const std::string& form, const std::string& name)
{
    // liboauth's own splitter drops the signature, which a caller may want to read.
    std::string value;
    const std::string prefix = name + "=";
    size_t start = 0;
    while (start <= form.size())
    {
        size_t end = form.find('&', start);
        if (end == std::string::npos)
            end = form.size();
        if (form.compare(start, prefix.size(), prefix) == 0 && end - start >= prefix.size())
            value = Take(oauth_url_unescape(form.substr(start + prefix.size(), end - start - prefix.size()).c_str(),
                                            nullptr));
        start = end + 1;
    }
    return value;
}

std::string OAuthSigning::Escape(const std::string& text)
{
    return Take(oauth_url_escape(text.c_str()));
}
