/*
 * Signs web requests by handing address, keys and token to liboauth and turning the C strings it
 * returns into std::string. Each public function first asks Library for the function table, which
 * is filled once and then shared, and gives an empty result without it. The three signing
 * functions differ in where the signed parameters end up: in a body, in the address or in a
 * header. FormValue and Escape serve callers that read answers or build addresses.
 */
#include "online/OAuthSigning.h"

#include "foundation/LibraryFunction.h"
#include "net/HttpTransfer.h"

#include <cstddef>
#include <cstdlib>

#include <dlfcn.h>
#include <oauth.h>

#include <memory>
#include <mutex>

namespace
{
// liboauth is opened on the first signing rather than linked: it brings a second HTTP library and two TLS
// libraries whose set-up would otherwise run at every start of the program. Its functions, null while it
// cannot be opened (then every signing gives its empty answer).
struct CLibrary
{
    decltype(&oauth_sign_url2) signUrl = nullptr;
    decltype(&oauth_sign_array2_process) signArray = nullptr;
    decltype(&oauth_split_url_parameters) split = nullptr;
    decltype(&oauth_free_array) freeArray = nullptr;
    decltype(&oauth_serialize_url_sep) serialize = nullptr;
    decltype(&oauth_url_escape) escape = nullptr;
    decltype(&oauth_url_unescape) unescape = nullptr;
};

// Gives the function table, or null when the library or one of its functions was not found. The
// outcome of the first call stands for the rest of the run: a failed opening is not tried again.
// call_once makes other threads wait until the table is complete.
const CLibrary* Library()
{
    static CLibrary library;
    static bool opened = false;
    static std::once_flag once;
    std::call_once(once,
                   []
                   {
                       // RTLD_NOW makes unresolved symbols fail here rather than at a later call,
                       // and RTLD_LOCAL keeps the library's symbols from being used to resolve
                       // those of libraries loaded afterwards. The handle stays open because the
                       // table points into the library.
                       void* handle = dlopen(VELLUMO_OAUTH_LIBRARY, RTLD_NOW | RTLD_LOCAL);
                       CLibrary found;
                       opened = handle && FindLibraryFunction(handle, "oauth_sign_url2", found.signUrl) &&
                                FindLibraryFunction(handle, "oauth_sign_array2_process", found.signArray) &&
                                FindLibraryFunction(handle, "oauth_split_url_parameters", found.split) &&
                                FindLibraryFunction(handle, "oauth_free_array", found.freeArray) &&
                                FindLibraryFunction(handle, "oauth_serialize_url_sep", found.serialize) &&
                                FindLibraryFunction(handle, "oauth_url_escape", found.escape) &&
                                FindLibraryFunction(handle, "oauth_url_unescape", found.unescape);
                       // The table is copied only when every lookup succeeded, so a caller that
                       // gets it need not test single functions.
                       if (opened)
                           library = found;
                   });
    return opened ? &library : nullptr;
}

struct CFree
{
    // liboauth allocates its strings with malloc, so they must go back through free, not delete.
    void operator()(char* text) const { std::free(text); }
};
using COwnedText = std::unique_ptr<char, CFree>;

// Takes ownership of a string from liboauth and frees it after copying; null becomes the empty
// string.
std::string Take(char* text)
{
    const COwnedText owned(text);
    return owned ? std::string(owned.get()) : std::string();
}

// A null token makes liboauth leave the token out, where an empty string would still be given as
// one. The pointer is good only as long as the string passed in.
const char* TokenOrNull(const std::string& token)
{
    return token.empty() ? nullptr : token.c_str();
}

// liboauth's parameter array, freed with it.
class CParameters
{
public:
    CParameters(const CLibrary& library, const std::string& address) : m_library(library)
    {
        // Entry 0 becomes the address without its query, and the parameters follow from entry 1.
        m_count = m_library.split(address.c_str(), &m_values);
    }
    ~CParameters() { m_library.freeArray(&m_count, &m_values); }
    // A copy would free the same array a second time.
    CParameters(const CParameters&) = delete;
    CParameters& operator=(const CParameters&) = delete;

    const CLibrary& m_library;
    int m_count = 0;
    char** m_values = nullptr;
};
} // namespace

std::string OAuthSigning::SignPostBody(const std::string& address, const CCredentials& credentials,
                                       std::string* endpoint)
{
    const CLibrary* library = Library();
    endpoint->clear();
    if (!library)
        return std::string();
    // A second output for signUrl: given this pointer, it returns the bare address and puts the
    // parameters here. Null at the start, so a failure that leaves it alone reads as an empty
    // form.
    char* body = nullptr;
    *endpoint =
        Take(library->signUrl(HttpTransfer::AsSent(address).c_str(), &body, OA_HMAC, "POST",
                              credentials.consumerKey.c_str(), credentials.consumerSecret.c_str(),
                              TokenOrNull(credentials.tokenKey), TokenOrNull(credentials.tokenSecret)));
    std::string form = Take(body);
    // Endpoint and form count only together; callers can therefore test the returned form alone.
    if (endpoint->empty())
        form.clear();
    return form;
}

std::string OAuthSigning::SignUrl(const std::string& address, const CCredentials& credentials)
{
    const CLibrary* library = Library();
    if (!library)
        return std::string();
    // With null in place of the body pointer the parameters stay in the returned address.
    return Take(library->signUrl(HttpTransfer::AsSent(address).c_str(), nullptr, OA_HMAC, "GET",
                                 credentials.consumerKey.c_str(), credentials.consumerSecret.c_str(),
                                 TokenOrNull(credentials.tokenKey), TokenOrNull(credentials.tokenSecret)));
}

// The early returns leave *target as it was, so the caller must look at the returned value before
// using it.
std::string OAuthSigning::SignHeader(const std::string& address, const char* method,
                                     const CCredentials& credentials, std::string* target)
{
    const CLibrary* library = Library();
    if (!library)
        return std::string();
    CParameters parameters(*library, HttpTransfer::AsSent(address));
    if (parameters.m_count < 1)
        return std::string();
    // Adds the protocol parameters and the signature to the array and updates the count, so both
    // serialize calls below work on the enlarged array.
    library->signArray(&parameters.m_count, &parameters.m_values, nullptr, OA_HMAC, method,
                       credentials.consumerKey.c_str(), credentials.consumerSecret.c_str(),
                       TokenOrNull(credentials.tokenKey), TokenOrNull(credentials.tokenSecret));
    // 1: leave out the protocol parameters; 2: only those; 4: values in double quotes.
    static char query_separator[] = "&";
    // Writable arrays, because liboauth takes its separator as a plain char*.
    static char header_separator[] = ", ";
    const std::string query =
        Take(library->serialize(parameters.m_count, 1, parameters.m_values, query_separator, 1));
    *target = parameters.m_values[0] + (query.empty() ? std::string() : "?" + query);
    return Take(library->serialize(parameters.m_count, 1, parameters.m_values, header_separator, 2 | 4));
}

// In "a=1&b=2" the name "b" fails on the segment from 0 to 3, then matches at 4 and yields "2".
// When a name occurs more than once, the last one counts.
std::string OAuthSigning::FormValue(const std::string& form, const std::string& name)
{
    // liboauth's own splitter drops the signature, which a caller may want to read.
    const CLibrary* library = Library();
    std::string value;
    const std::string prefix = name + "=";
    size_t start = 0;
    // start may equal the size, where compare is still allowed; past it compare would throw.
    while (start <= form.size())
    {
        size_t end = form.find('&', start);
        if (end == std::string::npos)
            end = form.size();
        // The length test stops a name that holds "&" itself from matching across two segments,
        // which would make the length given to substr wrap round.
        if (library && form.compare(start, prefix.size(), prefix) == 0 && end - start >= prefix.size())
            value = Take(library->unescape(
                form.substr(start + prefix.size(), end - start - prefix.size()).c_str(), nullptr));
        start = end + 1;
    }
    return value;
}

std::string OAuthSigning::Escape(const std::string& text)
{
    const CLibrary* library = Library();
    // "a b/c" becomes "a%20b%2Fc".
    return library ? Take(library->escape(text.c_str())) : std::string();
}
