#pragma once
// The signed JSON Web Token of the OAuth 2.0 JWT-bearer grant: header and
// claim set as base64url JSON, signed with RS256 (RSA PKCS#1 v1.5 over
// SHA-256) by the service account's private key from its PKCS#12 file.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

using EVP_PKEY = struct evp_pkey_st;

namespace TARN::GoogleSpreadsheetImporter::Editor {

struct JWTHeader {
    std::string alg = "RS256";
    std::string typ = "JWT";
};

struct JWTClaimSet {
    std::string iss;    // the service account's e-mail address
    std::string scope;  // the scopes asked for, space-separated
    std::string aud;    // the token endpoint's address
    std::int32_t iat = 0;  // Unix seconds
    std::int32_t exp = 0;
};

// Standard Base64 with "=" removed, "/" → "_" and "+" → "-".
std::string Base64UrlEncode(std::string_view bytes);

struct PrivateKeyDeleter {
    void operator()(EVP_PKEY* key) const;
};
using PrivateKey = std::unique_ptr<EVP_PKEY, PrivateKeyDeleter>;

// The private key of a PKCS#12 file; null with `error` filled when the
// file cannot be read, the password is wrong or it holds no key.
PrivateKey ReadPkcs12PrivateKey(const std::filesystem::path& file, const std::string& password, std::string& error);

// header.claims.signature; empty with `error` filled when signing fails.
std::string SignJwt(const JWTHeader& header, const JWTClaimSet& claims, EVP_PKEY* key, std::string& error);

}  // namespace TARN::GoogleSpreadsheetImporter::Editor
