/*
 * Computes SHA-256 digests as lower-case hex over OpenSSL's digest context. The one-shot functions
 * and the file reader all feed the incremental class, so each ends in the same finishing step.
 */
#include "engine/crypto/Sha256.h"

#include <openssl/evp.h>

#include <array>
#include <fstream>
#include <stdexcept>

namespace Engine::Crypto {
namespace {

std::string ToLowerHex(const unsigned char* digest, unsigned int length) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // The high half comes first: byte 0xAF becomes "af".
        text.push_back(kDigits[digest[i] >> 4]);
        text.push_back(kDigits[digest[i] & 0x0f]);
    }
    return text;
}

}  // namespace

// Owns the context, so it is freed even when the Sha256 constructor throws.
struct Sha256::State {
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    ~State() { EVP_MD_CTX_free(ctx); }
};

Sha256::Sha256() : _state(std::make_unique<State>()) {
    if (!_state->ctx || EVP_DigestInit_ex(_state->ctx, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("SHA-256 is not available from OpenSSL");
    }
}

// Defaulted here because the unique_ptr needs the complete State to delete it.
Sha256::~Sha256() = default;

void Sha256::Update(std::span<const std::uint8_t> bytes) {
    if (!bytes.empty()) EVP_DigestUpdate(_state->ctx, bytes.data(), bytes.size());
}

void Sha256::Update(std::string_view bytes) {
    if (!bytes.empty()) EVP_DigestUpdate(_state->ctx, bytes.data(), bytes.size());
}

std::string Sha256::FinishHex() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(_state->ctx, digest, &length);
    // A finished context takes no more data until it is initialised again; this is what lets the
    // object be reused.
    EVP_DigestInit_ex(_state->ctx, EVP_sha256(), nullptr);
    return ToLowerHex(digest, length);
}

std::string Sha256Hex(std::span<const std::uint8_t> bytes) {
    Sha256 sha;
    sha.Update(bytes);
    return sha.FinishHex();
}

std::string Sha256Hex(std::string_view bytes) {
    Sha256 sha;
    sha.Update(bytes);
    return sha.FinishHex();
}

std::optional<std::string> Sha256HexOfFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    Sha256 sha;
    std::array<char, 64 * 1024> block;
    while (in) {
        // The last read usually comes up short and sets both eofbit and failbit; gcount still
        // tells how many bytes to hash, possibly none.
        in.read(block.data(), block.size());
        sha.Update(std::string_view(block.data(), static_cast<std::size_t>(in.gcount())));
    }
    // eof is the only good way out; badbit means the read itself failed.
    if (in.bad() || !in.eof()) return std::nullopt;
    return sha.FinishHex();
}

}  // namespace Engine::Crypto
