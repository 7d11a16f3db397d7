#pragma once
// Standard Base64 (RFC 4648 alphabet with "+" and "/", "=" padding).
// Decoding is strict: text that is not padded Base64 without blanks yields none
// rather than a best guess, so a damaged secret is noticed, not half used.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Crypto {

std::string Base64Encode(std::span<const std::uint8_t> bytes);
std::string Base64Encode(std::string_view bytes);

std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);
// The same, with the bytes handed back as a string (JSON, tokens).
std::optional<std::string> Base64DecodeToString(std::string_view text);

}  // namespace Engine::Crypto
