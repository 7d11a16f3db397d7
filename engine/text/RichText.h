#pragma once
// The small markup texts may carry: <b>, <i>, <color=#RRGGBB> or
// <color=#RRGGBBAA>, <size=N> (pixels) with their closing tags, and <br>.
// Tag names ignore case; anything else in angle brackets, a malformed value
// included, is ordinary text. With markup off every character is text, so a
// name typed by a player shows its brackets instead of changing the look.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/kernel/Color.h"

namespace Engine::Typesetting {

struct CharStyle {
    bool bold = false;
    bool italic = false;
    bool hasColor = false;  // false: the text's own colour
    Color color;
    float size = 0;  // pixels; 0: the text's own size

    friend bool operator==(const CharStyle&, const CharStyle&) = default;
};

// The text to shape: code points, each with its byte offset in the source
// and its style. Line breaks (from '\n' or <br>) are U+000A.
struct StyledText {
    std::vector<char32_t> codepoints;
    std::vector<std::uint32_t> sourceIndex;
    std::vector<std::uint16_t> style;  // index into styles
    std::vector<CharStyle> styles;     // styles[0] is the plain style
};

StyledText ParseRichText(std::string_view source, bool richText);

}  // namespace Engine::Typesetting
