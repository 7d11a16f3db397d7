#pragma once
// UTF-8 decoding that keeps where each code point came from, so laid-out
// characters can name their place in the source text. Malformed bytes decode
// as U+FFFD one byte at a time instead of stopping the text.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Typesetting {

struct DecodedCodepoint {
    char32_t codepoint = 0;
    std::uint32_t byteOffset = 0;  // of its first byte in the source
};

std::vector<DecodedCodepoint> DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t codepoint);

}  // namespace Engine::Typesetting
