/*
 * Decodes UTF-8 into code points tagged with their byte offsets, and encodes single code points
 * back. The decoder reads a length from the lead byte, gathers the continuation bytes, then checks
 * the result before accepting it.
 */
#include "engine/text/Utf8.h"

namespace Engine::Typesetting {

std::vector<DecodedCodepoint> DecodeUtf8(std::string_view text) {
    std::vector<DecodedCodepoint> out;
    // Each step consumes at least one byte, so there cannot be more code points than bytes.
    out.reserve(text.size());
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        int length = 0;
        char32_t cp = 0;
        // Smallest value that needs this length. It rejects overlong forms: C0 80 decodes to 0,
        // which is below 0x80.
        char32_t min = 0;
        if (c < 0x80) {
            length = 1;
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            length = 2;
            cp = c & 0x1F;
            min = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3;
            cp = c & 0x0F;
            min = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4;
            cp = c & 0x07;
            min = 0x10000;
        }
        // Length is still 0 for a stray continuation byte or an invalid lead byte.
        bool ok = length > 0 && i + length <= n;
        for (int k = 1; ok && k < length; ++k) {
            if ((s[i + k] & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        if (ok && (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
        if (!ok) {
            cp = 0xFFFD;
            // Only the lead byte is skipped, so decoding can resume at the next one: E2 82 41
            // gives U+FFFD, U+FFFD, 'A'.
            length = 1;
        }
        out.push_back({cp, static_cast<std::uint32_t>(i)});
        i += length;
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+20AC becomes E2 82 AC: its top 4 bits, then two groups of 6.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace Engine::Typesetting
