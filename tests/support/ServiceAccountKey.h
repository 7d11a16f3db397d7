#pragma once
// A throw-away RSA service-account key made in the test: the private key in
// a password-protected PKCS#12 file (as the service hands them out) and the
// public key a fake token endpoint verifies signatures with.
#include <filesystem>
#include <memory>
#include <string>

using EVP_PKEY = struct evp_pkey_st;

namespace TestSupport {

class ServiceAccountKey {
public:
    ServiceAccountKey();  // a fresh 2048-bit key pair
    ~ServiceAccountKey();
    ServiceAccountKey(const ServiceAccountKey&) = delete;
    ServiceAccountKey& operator=(const ServiceAccountKey&) = delete;

    // Writes the key and a self-signed certificate as PKCS#12 (DER).
    void WritePkcs12(const std::filesystem::path& file, const std::string& password) const;

    EVP_PKEY* Key() const { return _key; }
    // True when `signature` is this key's RS256 signature of `signedText`.
    bool VerifyRs256(const std::string& signedText, const std::string& signature) const;

private:
    EVP_PKEY* _key = nullptr;
};

}  // namespace TestSupport
