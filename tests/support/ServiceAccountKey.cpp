/*
 * Generates an RSA key with OpenSSL, exports it in a PKCS#12 file and checks signatures against
 * the same key, so a test can load the file elsewhere and verify here what was signed with it. The
 * object owns the key from construction to destruction.
 */
#include "tests/support/ServiceAccountKey.h"

#include <fstream>
#include <stdexcept>
#include <vector>

#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

namespace TestSupport {

ServiceAccountKey::ServiceAccountKey() : _key(EVP_RSA_gen(2048)) {
    if (!_key) throw std::runtime_error("RSA key generation failed");
}

ServiceAccountKey::~ServiceAccountKey() { EVP_PKEY_free(_key); }

void ServiceAccountKey::WritePkcs12(const std::filesystem::path& file, const std::string& password) const {
    X509* cert = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    // The offsets are seconds from now, so the certificate is valid for one hour.
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, _key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("test-account"), -1,
                               -1, 0);
    // Using the subject as issuer makes it self-signed. Signing comes last because the signature
    // covers the fields set above.
    X509_set_issuer_name(cert, name);
    X509_sign(cert, _key, EVP_sha256());
    PKCS12* p12 = PKCS12_create(password.c_str(), "privatekey", _key, cert, nullptr, 0, 0, 0, 0, 0);
    X509_free(cert);
    if (!p12) throw std::runtime_error("PKCS12_create failed");
    // A null pointer makes i2d_PKCS12 allocate the buffer, which OPENSSL_free must release.
    unsigned char* der = nullptr;
    const int length = i2d_PKCS12(p12, &der);
    PKCS12_free(p12);
    if (length <= 0) throw std::runtime_error("i2d_PKCS12 failed");
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(der), length);
    OPENSSL_free(der);
}

bool ServiceAccountKey::VerifyRs256(const std::string& signedText, const std::string& signature) const {
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    // OpenSSL can report failure as 0 or a negative number, so only 1 counts as success.
    const bool ok = EVP_DigestVerifyInit(ctx, nullptr, EVP_sha256(), nullptr, _key) == 1 &&
                    EVP_DigestVerify(ctx, reinterpret_cast<const unsigned char*>(signature.data()), signature.size(),
                                     reinterpret_cast<const unsigned char*>(signedText.data()),
                                     signedText.size()) == 1;
    EVP_MD_CTX_free(ctx);
    return ok;
}

}  // namespace TestSupport
