#include "net/PeerCertificate.h"

#include "net/CurlLibrary.h"
#include "net/HttpTransfer.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstring>
#include <memory>

namespace
{
struct CX509Deleter
{
    void operator()(X509* certificate) const { X509_free(certificate); }
};
using CX509 = std::unique_ptr<X509, CX509Deleter>;

// The host of the address as it is compared with a certificate's names: an IPv6 literal without its brackets;
// empty when the address has none.
std::string ComparedHost(const std::string& url)
{
    const std::string host = HttpTransfer::HostOf(url);
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        return host.substr(1, host.size() - 2);
    return host;
}

// The peer's own certificate, the first of those kept; null when none was.
CX509 LeafCertificate(CURL* handle)
{
    curl_certinfo* chain = nullptr;
    if (CurlLibrary::Opened().easy_getinfo(handle, CURLINFO_CERTINFO, &chain) != CURLE_OK || !chain || chain->num_of_certs < 1)
        return nullptr;
    static const char prefix[] = "Cert:";
    for (const curl_slist* field = chain->certinfo[0]; field; field = field->next)
    {
        if (std::strncmp(field->data, prefix, sizeof prefix - 1) != 0)
            continue;
        const char* pem = field->data + sizeof prefix - 1;
        BIO* bytes = BIO_new_mem_buf(pem, -1);
        if (!bytes)
            return nullptr;
        CX509 certificate(PEM_read_bio_X509(bytes, nullptr, nullptr, nullptr));
        BIO_free(bytes);
        return certificate;
    }
    return nullptr;
}
} // namespace

void PeerCertificate::Keep(CURL* handle)
{
    CurlLibrary::Opened().easy_setopt(handle, CURLOPT_CERTINFO, 1L);
}

bool PeerCertificate::IsOfOtherHost(CURL* handle, const std::string& url)
{
    const CX509 certificate = LeafCertificate(handle);
    const std::string host = ComparedHost(url);
    if (!certificate || host.empty())
        return false;
    // An address literal is matched against the certificate's addresses, a name against its names.
    const int matched = X509_check_ip_asc(certificate.get(), host.c_str(), 0);
    if (matched >= 0)
        return matched == 0;
    return X509_check_host(certificate.get(), host.c_str(), host.size(), 0, nullptr) != 1;
}
