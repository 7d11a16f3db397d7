/*
 * Turns marked-up UTF-8 into parallel arrays of code points, source byte offsets and style
 * indices. ParseRichText scans the decoded text and hands what stands between '<' and '>' to
 * ApplyTag, which updates a StyleState. After each accepted tag the resulting style is looked up
 * in, or added to, the style table, and later code points carry its index. Anything ApplyTag does
 * not accept stays in the text as written.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string>

#include "engine/text/Utf8.h"

namespace Engine::Typesetting {
namespace {

std::optional<Color> ParseHexColor(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    if (v.empty() || v.front() != '#') return std::nullopt;
    v.remove_prefix(1);
    if (v.size() != 6 && v.size() != 8) return std::nullopt;
    // Six digits leave alpha at 255: "#FF8000" gives 1, 0.502, 0 and 1.
    unsigned channels[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < v.size() / 2; ++i) {
        const auto* first = v.data() + i * 2;
        auto [end, ec] = std::from_chars(first, first + 2, channels[i], 16);
        if (ec != std::errc() || end != first + 2) return std::nullopt;
    }
    return Color{channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f, channels[3] / 255.0f};
}

std::optional<float> ParseSize(std::string_view v) {
    if (v.size() > 2 && v.substr(v.size() - 2) == "px") v.remove_suffix(2);
    float size = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), size);
    // The whole text must be a number, so "24px" gives 24 but "24pt" fails. The form !(size > 0)
    // also rejects NaN.
    if (ec != std::errc() || end != v.data() + v.size() || !(size > 0) || size > 10000) return std::nullopt;
    return size;
}

// Bold and italic count their open tags, while colours and sizes are stacks whose last entry
// applies. Each is kept apart, so tags may close in any order: in "<b><i>x</b>y", y is still
// italic.
struct StyleState {
    int bold = 0;
    int italic = 0;
    std::vector<Color> colors;
    std::vector<float> sizes;

    CharStyle Current() const {
        CharStyle s;
        s.bold = bold > 0;
        s.italic = italic > 0;
        s.hasColor = !colors.empty();
        if (s.hasColor) s.color = colors.back();
        if (!sizes.empty()) s.size = sizes.back();
        return s;
    }
};

enum class TagResult { NotATag, Style, LineBreak };

// Applies the tag `body` (between the brackets) to the state.
TagResult ApplyTag(std::string_view body, StyleState& state) {
    std::string lower(body);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    const bool closing = !lower.empty() && lower.front() == '/';
    const std::string_view name = closing ? std::string_view(lower).substr(1) : std::string_view(lower);
    if (!closing) {
        if (name == "b") return ++state.bold, TagResult::Style;
        if (name == "i") return ++state.italic, TagResult::Style;
        if (name == "br" || name == "br/" || name == "br /") return TagResult::LineBreak;
        if (name.starts_with("color=")) {
            auto c = ParseHexColor(std::string_view(body).substr(6));
            if (!c) return TagResult::NotATag;
            state.colors.push_back(*c);
            return TagResult::Style;
        }
        if (name.starts_with("size=")) {
            auto s = ParseSize(name.substr(5));
            if (!s) return TagResult::NotATag;
            state.sizes.push_back(*s);
            return TagResult::Style;
        }
        return TagResult::NotATag;
    }
    // A closing tag without its opening one still counts as markup and does nothing.
    if (name == "b") return state.bold = std::max(0, state.bold - 1), TagResult::Style;
    if (name == "i") return state.italic = std::max(0, state.italic - 1), TagResult::Style;
    if (name == "color") {
        if (!state.colors.empty()) state.colors.pop_back();
        return TagResult::Style;
    }
    if (name == "size") {
        if (!state.sizes.empty()) state.sizes.pop_back();
        return TagResult::Style;
    }
    return TagResult::NotATag;
}

}  // namespace

StyledText ParseRichText(std::string_view source, bool richText) {
    StyledText out;
    // Style 0 is the default style, which text before any tag uses, so the table is never empty.
    out.styles.push_back({});
    StyleState state;
    std::uint16_t current = 0;
    auto push = [&](char32_t cp, std::uint32_t at) {
        out.codepoints.push_back(cp);
        out.sourceIndex.push_back(at);
        out.style.push_back(current);
    };
    const auto decoded = DecodeUtf8(source);
    for (std::size_t i = 0; i < decoded.size(); ++i) {
        const auto [cp, at] = decoded[i];
        if (richText && cp == '<') {
            // The tag ends at the next '>' before any other '<'.
            std::size_t j = i + 1;
            while (j < decoded.size() && decoded[j].codepoint != '>' && decoded[j].codepoint != '<') ++j;
            // Stopping at another '<' keeps a stray one from swallowing a real tag: in "<<b>" the
            // first is text and "<b>" still applies.
            if (j < decoded.size() && decoded[j].codepoint == '>') {
                // Offsets are bytes of `source`. In "a<b>c", '<' is at 1 and '>' at 3, so the body
                // is substr(2, 1), "b".
                const std::string_view body = source.substr(at + 1, decoded[j].byteOffset - at - 1);
                const TagResult r = ApplyTag(body, state);
                if (r != TagResult::NotATag) {
                    const CharStyle s = state.Current();
                    auto found = std::find(out.styles.begin(), out.styles.end(), s);
                    // Reuses an equal style, so returning to plain text gives index 0 again. The
                    // insert may move the table, hence the iterator is taken from its result.
                    if (found == out.styles.end()) found = out.styles.insert(out.styles.end(), s);
                    current = static_cast<std::uint16_t>(found - out.styles.begin());
                    // The break maps back to the '<' of its tag in the source.
                    if (r == TagResult::LineBreak) push('\n', at);
                    // The loop's own increment then steps past the '>'.
                    i = j;
                    continue;
                }
            }
        }
        push(cp, at);
    }
    return out;
}

}  // namespace Engine::Typesetting
