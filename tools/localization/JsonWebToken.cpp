/*
 * Reads an RSA private key from a PKCS#12 file and signs a header and claim set with it into a
 * compact token. The key comes back in an owning PrivateKey, while SignJwt only borrows the raw
 * pointer, so the owner must stay alive during the call. Failures give an empty result and a text
 * in `error`; after a failed OpenSSL call that text also carries the library's reason, if it
 * queued one.
 */
#include "tools/localization/JsonWebToken.h"

#include <nlohmann/json.hpp>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include "engine/crypto/Base64.h"
#include "tools/localization/AtomicFile.h"

namespace TARN::GoogleSpreadsheetImporter::Editor {

// The bytes FB FF are "+/8=" in standard Base64 and come out as "-_8".
std::string Base64UrlEncode(std::string_view bytes) {
    std::string text = Engine::Crypto::Base64Encode(bytes);
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '=') continue;
        out += c == '/' ? '_' : c == '+' ? '-' : c;
    }
    return out;
}

void PrivateKeyDeleter::operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }

namespace {

std::string OpenSslError(const std::string& what) {
    // Takes the oldest queued error and drops the rest, so a later failure is not reported with a
    // stale reason.
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (!code) return what;
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    return what + ": " + text;
}

}  // namespace

PrivateKey ReadPkcs12PrivateKey(const std::filesystem::path& file, const std::string& password, std::string& error) {
    std::string bytes;
    if (!TARN::Localization::ReadWholeFile(file, bytes, error)) return nullptr;
    // d2i_PKCS12 moves the pointer it is given past the parsed data, so it gets a local one.
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    PKCS12* p12 = d2i_PKCS12(nullptr, &data, static_cast<long>(bytes.size()));
    if (!p12) {
        error = OpenSslError("The key file " + file.string() + " is not a PKCS#12 file");
        return nullptr;
    }
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
    STACK_OF(X509)* chain = nullptr;
    const int ok = PKCS12_parse(p12, password.c_str(), &key, &cert, &chain);
    // The parsed key, certificate and chain are objects of their own, so the container can go
    // first. Only the key is kept; the free functions accept null for absent parts.
    PKCS12_free(p12);
    X509_free(cert);
    sk_X509_pop_free(chain, X509_free);
    if (!ok) {
        error = OpenSslError("The key file " + file.string() + " cannot be opened (wrong password?)");
        return nullptr;
    }
    if (!key || EVP_PKEY_base_id(key) != EVP_PKEY_RSA) {
        EVP_PKEY_free(key);
        error = "The key file " + file.string() + " holds no RSA private key";
        return nullptr;
    }
    return PrivateKey(key);
}

std::string SignJwt(const JWTHeader& header, const JWTClaimSet& claims, EVP_PKEY* key, std::string& error) {
    // ordered_json keeps the fields in their listed order.
    nlohmann::ordered_json h = {{"alg", header.alg}, {"typ", header.typ}};
    nlohmann::ordered_json c = {
        {"iss", claims.iss}, {"scope", claims.scope}, {"aud", claims.aud}, {"iat", claims.iat}, {"exp", claims.exp}};
    const std::string signingInput = Base64UrlEncode(h.dump()) + "." + Base64UrlEncode(c.dump());

    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    std::string signature;
    std::size_t length = 0;
    bool ok = ctx && EVP_DigestSignInit(ctx, nullptr, EVP_sha256(), nullptr, key) == 1 &&
              EVP_DigestSignUpdate(ctx, signingInput.data(), signingInput.size()) == 1 &&
              EVP_DigestSignFinal(ctx, nullptr, &length) == 1;
    if (ok) {
        // The Final call with a null buffer gave only the maximum size. The next one writes the
        // signature and sets its real length, hence the second resize. A 2048-bit key gives 256
        // bytes, or 342 characters once encoded.
        signature.resize(length);
        ok = EVP_DigestSignFinal(ctx, reinterpret_cast<unsigned char*>(signature.data()), &length) == 1;
        signature.resize(length);
    }
    EVP_MD_CTX_free(ctx);
    if (!ok) {
        error = OpenSslError("Signing the token failed");
        return {};
    }
    return signingInput + "." + Base64UrlEncode(signature);
}

}  // namespace TARN::GoogleSpreadsheetImporter::Editor
