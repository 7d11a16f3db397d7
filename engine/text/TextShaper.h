#pragma once
// Turns styled code points into positioned glyphs. The text is cut into
// paragraphs at line breaks, each paragraph into runs of one script and one
// face (the first face of the font's chain that has the character; marks and
// common characters such as spaces stay with the face before them), and each
// run is shaped by HarfBuzz with the paragraph as context, so ligatures,
// kerning and the conjuncts and vowel signs of Indic scripts come out right.
// Runs are shaped left to right; right-to-left scripts are not reordered.
//
// Advances are in ems, so one shaping serves every font size the layout
// tries (auto-size) without shaping again.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/text/FontAsset.h"
#include "engine/text/RichText.h"

namespace Engine::Typesetting {

struct ShapedGlyph {
    std::uint32_t glyph = 0;
    std::uint32_t cluster = 0;  // index of its first code point in StyledText::codepoints
    std::int16_t face = 0;
    bool fauxBold = false;
    bool fauxItalic = false;
    float advance = 0;  // ems
    float offsetX = 0;  // ems
    float offsetY = 0;  // ems, up
};

struct Paragraph {
    std::uint32_t firstGlyph = 0;
    std::uint32_t glyphCount = 0;
    std::uint32_t firstCodepoint = 0;  // of its text, after the previous line break
};

struct ShapedText {
    StyledText text;
    std::vector<ShapedGlyph> glyphs;        // logical order, paragraph after paragraph
    std::vector<Paragraph> paragraphs;      // at least one
    std::vector<std::uint8_t> breakBefore;  // per code point: 1 when a line may break before it
};

ShapedText ShapeText(StyledText text, const FontAsset& font, std::string_view language = {});

// Soft line-break opportunities from ICU's line break rules for `language`
// (BCP 47, "" for the root rules): 1 before each code point a line may start at.
std::vector<std::uint8_t> FindLineBreaks(const std::vector<char32_t>& codepoints, std::string_view language);

}  // namespace Engine::Typesetting
