// signsis: signs an installation package, or checks a signed one.
//
//     signsis [--passphrase-stdin] <package.sis> <signed.sis> <certificate> <key>
//     signsis --verify <signed.sis>
//
// The certificate is read in PEM or DER form, the private key in PEM form; with --passphrase-stdin the
// key's pass phrase is read from the first line of standard input (it never appears on the command
// line). Signing fails when the key cannot be read (a wrong or missing pass phrase), when it does not
// belong to the certificate, or when the input is no unsigned package. Checking fails unless the
// package carries a signature that its certificate's key made over the package. Exit status 0 on
// success; 1 with a message on standard error, and no output written, otherwise.

#include "SisContainer.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

namespace
{
using Bio = std::unique_ptr<BIO, decltype(&BIO_free)>;
using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;
using DigestContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

int Fail(const std::string& message)
{
    std::fprintf(stderr, "signsis: %s\n", message.c_str());
    return 1;
}

Certificate ReadCertificate(const std::string& bytes)
{
    Bio in(BIO_new_mem_buf(bytes.data(), static_cast<int>(bytes.size())), BIO_free);
    X509* certificate = PEM_read_bio_X509(in.get(), nullptr, nullptr, nullptr);
    if (!certificate)
    {
        const unsigned char* der = reinterpret_cast<const unsigned char*>(bytes.data());
        certificate = d2i_X509(nullptr, &der, static_cast<long>(bytes.size()));
    }
    ERR_clear_error();
    return Certificate(certificate, X509_free);
}

// Hands the pass phrase to OpenSSL; without one an encrypted key does not open.
int PassPhraseCallback(char* buffer, int size, int, void* data)
{
    const std::string* passPhrase = static_cast<const std::string*>(data);
    if (!passPhrase || passPhrase->empty() || passPhrase->size() > static_cast<size_t>(size))
        return 0;
    std::memcpy(buffer, passPhrase->data(), passPhrase->size());
    return static_cast<int>(passPhrase->size());
}

std::string CertificateDer(X509* certificate)
{
    unsigned char* der = nullptr;
    const int size = i2d_X509(certificate, &der);
    if (size <= 0)
        return std::string();
    std::string bytes(reinterpret_cast<char*>(der), static_cast<size_t>(size));
    OPENSSL_free(der);
    return bytes;
}

int Sign(const std::string& input, const std::string& output, const std::string& certificatePath,
         const std::string& keyPath, const std::string* passPhrase)
{
    std::string unsignedBytes, certificateBytes, keyBytes;
    if (!sis::ReadWholeFile(input, unsignedBytes))
        return Fail("cannot read " + input);
    sis::Package package;
    std::string error;
    if (!sis::Read(unsignedBytes, package, error))
        return Fail(input + ": " + error);
    if (!sis::ReadWholeFile(certificatePath, certificateBytes))
        return Fail("cannot read the certificate " + certificatePath);
    if (!sis::ReadWholeFile(keyPath, keyBytes))
        return Fail("cannot read the key " + keyPath);

    const Certificate certificate = ReadCertificate(certificateBytes);
    if (!certificate)
        return Fail(certificatePath + " holds no certificate");
    Bio keyIn(BIO_new_mem_buf(keyBytes.data(), static_cast<int>(keyBytes.size())), BIO_free);
    const Key key(PEM_read_bio_PrivateKey(keyIn.get(), nullptr, PassPhraseCallback,
                                          const_cast<std::string*>(passPhrase)),
                  EVP_PKEY_free);
    ERR_clear_error();
    if (!key)
        return Fail("cannot open the key " + keyPath + " (wrong pass phrase?)");
    if (X509_check_private_key(certificate.get(), key.get()) != 1)
        return Fail("the key does not belong to the certificate");

    DigestContext context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    size_t size = 0;
    if (!context || EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1 ||
        EVP_DigestSign(context.get(), nullptr, &size, reinterpret_cast<const unsigned char*>(unsignedBytes.data()),
                       unsignedBytes.size()) != 1)
        return Fail("signing failed");
    std::string signature(size, '\0');
    if (EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &size,
                       reinterpret_cast<const unsigned char*>(unsignedBytes.data()), unsignedBytes.size()) != 1)
        return Fail("signing failed");
    signature.resize(size);

    const std::string signedBytes =
        sis::AppendSignature(unsignedBytes, sis::Signature{CertificateDer(certificate.get()), signature});
    if (!sis::WriteWholeFile(output, signedBytes, error))
        return Fail("cannot write " + output + ": " + error);
    return 0;
}

int Verify(const std::string& path)
{
    std::string bytes, unsignedBytes, error;
    sis::Signature signature;
    sis::Package package;
    if (!sis::ReadWholeFile(path, bytes))
        return Fail("cannot read " + path);
    if (!sis::SplitSignature(bytes, unsignedBytes, signature))
        return Fail(path + " is not signed");
    if (!sis::Read(unsignedBytes, package, error))
        return Fail(path + ": " + error);
    const Certificate certificate = ReadCertificate(signature.certificate);
    const Key key(certificate ? X509_get_pubkey(certificate.get()) : nullptr, EVP_PKEY_free);
    DigestContext context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    const bool good =
        key && context && EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) == 1 &&
        EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.signature.data()),
                         signature.signature.size(), reinterpret_cast<const unsigned char*>(unsignedBytes.data()),
                         unsignedBytes.size()) == 1;
    ERR_clear_error();
    if (!good)
        return Fail(path + ": the signature does not match");
    std::printf("%s: signed package \"%s\", %zu files\n", path.c_str(), package.name.c_str(),
                package.files.size());
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--verify")
        return Verify(argv[2]);
    const bool fromInput = argc == 6 && std::string(argv[1]) == "--passphrase-stdin";
    if (argc != 5 && !fromInput)
    {
        std::fprintf(stderr, "usage: signsis [--passphrase-stdin] <package.sis> <signed.sis> <certificate> <key>\n"
                             "       signsis --verify <signed.sis>\n");
        return 1;
    }
    char** paths = argv + (fromInput ? 2 : 1);
    std::string passPhrase;
    if (fromInput)
    {
        std::getline(std::cin, passPhrase);
        if (!passPhrase.empty() && passPhrase.back() == '\r')
            passPhrase.pop_back();
    }
    return Sign(paths[0], paths[1], paths[2], paths[3], fromInput ? &passPhrase : nullptr);
}
