#pragma once
// Lays shaped text out in a rectangle: greedy line filling at ICU's break
// opportunities (a word longer than the width is broken between its
// characters), line and paragraph spacing, alignment, overflow and auto-size,
// then the quads of every glyph from the font's atlas.
//
// Shaping is the costly part and does not depend on size or rectangle, so it
// is a step of its own: a text keeps its ShapedText while only those change.
#include "engine/text/TextLayout.h"
#include "engine/text/TextShaper.h"

namespace Engine::Typesetting {

class TextGenerator {
public:
    // Markup parsed per settings.richText, then shaped with settings.font.
    static ShapedText Shape(const TextSettings& settings);
    static TextLayoutResult Layout(const ShapedText& shaped, const TextSettings& settings,
                                   const TextRect& rect);
    // Shape and Layout in one.
    static TextLayoutResult Generate(const TextSettings& settings, const TextRect& rect);

    // The largest size in [fontSizeMin, fontSizeMax], to 1/16 px, at which the
    // whole text fits the rectangle without breaking a word; fontSizeMin
    // when none does, so the text stays readable and overflows instead.
    static float ChooseAutoSize(const ShapedText& shaped, const TextSettings& settings, const TextRect& rect);
    // Whether the text fits at `fontSize` (what auto-size asks).
    static bool Fits(const ShapedText& shaped, const TextSettings& settings, const TextRect& rect,
                     float fontSize);

    // For layout groups: the width of the widest line without wrapping, and
    // the height when wrapped at `width`, at the text's size (auto-size: its
    // largest size).
    static float PreferredWidth(const ShapedText& shaped, const TextSettings& settings);
    static float PreferredHeight(const ShapedText& shaped, const TextSettings& settings, float width);
};

}  // namespace Engine::Typesetting
