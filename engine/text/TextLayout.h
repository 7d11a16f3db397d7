#pragma once
// The result of laying out a text: every placed glyph with the four vertices
// of its quad, so a caller can move, tint or hide characters one by one
// before the mesh is built, plus the lines and the size that was chosen.
#include <array>
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/kernel/Color.h"
#include "engine/text/TextSettings.h"

namespace Engine::Typesetting {

struct CharVertex {
    glm::vec3 position{0};  // in the layout rectangle's space, y up
    glm::vec2 uv{0};
    Color color;
};

// One placed glyph. A cluster of several code points drawn as one glyph (a
// ligature, a conjunct) gives one character; a code point drawn with several
// glyphs gives several characters with the same indices.
struct CharacterInfo {
    char32_t codepoint = 0;         // the first code point of its cluster
    std::uint32_t sourceIndex = 0;  // byte offset of that code point in the source text
    std::uint32_t textIndex = 0;    // its index among the shown code points (markup removed)
    int line = 0;
    int page = 0;             // atlas page of the font
    bool visible = false;     // false for glyphs without ink; those have no quad
    bool isEllipsis = false;  // the "…" that Ellipsis overflow added
    float fontSize = 0;       // pixels per em it was laid out at
    float advance = 0;        // pixels to the next character, spacing included
    glm::vec2 origin{0};      // pen position on the baseline
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<CharVertex, 4> vertices;
};

struct LineInfo {
    int firstCharacter = 0;
    int characterCount = 0;
    float baseline = 0;   // y of the baseline
    float ascender = 0;   // above the baseline, pixels
    float descender = 0;  // below the baseline, pixels (negative)
    float x = 0;          // left edge after alignment
    float width = 0;      // without trailing spaces
    // The code points it holds (StyledText indices, [textStart, textEnd)),
    // trailing spaces included.
    std::uint32_t textStart = 0;
    std::uint32_t textEnd = 0;
};

struct TextLayoutResult {
    std::vector<CharacterInfo> characters;
    std::vector<LineInfo> lines;  // the lines kept
    float fontSize = 0;           // chosen by auto-size, else the text's size
    float width = 0;              // widest line kept
    float height = 0;             // from the first line's top to the last line's bottom
    bool fits = true;             // everything fitted the rectangle without breaking a word
    bool truncated = false;       // overflow dropped something
};

}  // namespace Engine::Typesetting
