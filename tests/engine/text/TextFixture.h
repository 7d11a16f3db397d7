#pragma once
// Fonts for the text tests: the packaged assets of the build tree, plus
// helpers that read a layout back as plain strings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/FontLibrary.h"
#include "engine/text/TextGenerator.h"
#include "engine/text/Utf8.h"

namespace TextTests {

using namespace Engine::Typesetting;

inline std::shared_ptr<FontAsset> Font(const char* name = "NotoSans-Regular") {
    auto font = FontLibrary::Get(name);
    if (!font) ADD_FAILURE() << "font " << name << " is not packaged (build tarn_content)";
    return font;
}

inline TextSettings Settings(std::string text, float size = 20) {
    TextSettings s;
    s.font = Font();
    s.text = std::move(text);
    s.fontSize = size;
    return s;
}

// The text of each line, without trailing spaces.
inline std::vector<std::string> LineTexts(const TextLayoutResult& r, const ShapedText& shaped) {
    std::vector<std::string> lines;
    for (const auto& line : r.lines) {
        std::string text;
        for (std::uint32_t i = line.textStart; i < line.textEnd; ++i)
            AppendUtf8(text, shaped.text.codepoints[i]);
        while (!text.empty() && text.back() == ' ') text.pop_back();
        lines.push_back(text);
    }
    return lines;
}

struct Laid {
    ShapedText shaped;
    TextLayoutResult layout;
    std::vector<std::string> Lines() const { return LineTexts(layout, shaped); }
};

inline Laid Lay(const TextSettings& s, const TextRect& rect) {
    Laid l;
    l.shaped = TextGenerator::Shape(s);
    l.layout = TextGenerator::Layout(l.shaped, s, rect);
    return l;
}

}  // namespace TextTests
