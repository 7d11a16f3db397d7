/*
 * Converts between bytes and padded Base64 text through OpenSSL's block functions. Encoding sizes
 * the text beforehand; decoding first checks the shape, then decodes whole groups of four
 * characters and cuts off the bytes that stood for padding. The string forms reuse the byte forms,
 * so the same rules hold for both.
 */
#include "engine/crypto/Base64.h"

#include <openssl/evp.h>

namespace Engine::Crypto {
namespace {

bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// OpenSSL's block decoder accepts leading/trailing blanks and "=" in odd
// places and reports padding as zero bytes, so the shape is checked here and
// the padding length subtracted afterwards.
std::optional<std::size_t> CheckShape(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    // At most two "=" at the end count as padding. One anywhere else, as in "AA=A" or "====",
    // reaches the loop below and fails the alphabet test.
    if (!text.empty() && text.back() == '=') ++padding;
    if (text.size() >= 2 && text[text.size() - 2] == '=') ++padding;
    for (std::size_t i = 0; i < text.size() - padding; ++i) {
        if (!IsAlphabet(text[i])) return std::nullopt;
    }
    return padding;
}

}  // namespace

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
    // Every started group of three bytes takes four characters: 4 bytes give 4 * (6 / 3) = 8.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    if (bytes.empty()) return text;
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                        static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

std::string Base64Encode(std::string_view bytes) {
    return Base64Encode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text) {
    const auto padding = CheckShape(text);
    if (!padding) return std::nullopt;
    std::vector<std::uint8_t> bytes(3 * (text.size() / 4));
    if (text.empty()) return bytes;
    const int written = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size()));
    if (written < 0) return std::nullopt;
    // "TQ==" decodes to 3 bytes with a padding of 2, which leaves the single byte "M".
    bytes.resize(static_cast<std::size_t>(written) - *padding);
    return bytes;
}

std::optional<std::string> Base64DecodeToString(std::string_view text) {
    auto bytes = Base64Decode(text);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace Engine::Crypto
