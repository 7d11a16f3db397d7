#pragma once
// What a text asks of the layout. Spacings are in hundredths of an em of the
// text's font size, so they keep their proportion when auto-size or a
// locale's style changes the size.
#include <memory>
#include <string>

#include "engine/kernel/Color.h"

namespace Engine::Typesetting {

class FontAsset;

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

// What happens to text that does not fit its rectangle.
enum class TextOverflow {
    Overflow,  // drawn beyond the rectangle
    Truncate,  // lines below the rectangle (and, unwrapped, characters past its right edge) are dropped
    Ellipsis,  // as Truncate, and the last line kept ends with "…"
};

// A rectangle with y up: (x, y) is its bottom-left corner.
struct TextRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

struct TextSettings {
    std::shared_ptr<FontAsset> font;
    std::string text;
    float fontSize = 36;  // pixels per em
    bool autoSize = false;
    float fontSizeMin = 18;  // auto-size never goes below this...
    float fontSizeMax = 72;  // ...nor above this
    Color color = Color::white();
    HorizontalAlignment horizontalAlignment = HorizontalAlignment::Left;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
    float characterSpacing = 0;  // added after each character
    float lineSpacing = 0;       // added between lines
    float paragraphSpacing = 0;  // added after each line break of the source
    bool richText = true;
    bool wordWrap = true;
    TextOverflow overflow = TextOverflow::Overflow;
    std::string language;  // BCP 47 for line-break rules and shaping; "" decides by script
};

}  // namespace Engine::Typesetting
