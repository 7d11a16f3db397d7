#include <gtest/gtest.h>

#include "tests/engine/text/TextFixture.h"

namespace TextTests {
namespace {

// Width in multiples of the width of "n" at the text's size, so the cases
// read independently of the font's exact metrics.
float Ems(const char* probe, float size = 20) {
    TextSettings s = Settings(probe, size);
    return TextGenerator::PreferredWidth(TextGenerator::Shape(s), s);
}

TEST(LineBreaking, BreaksAtOpportunitiesInsideTheWidth) {
    struct Case {
        const char* name;
        const char* text;
        const char* fitsOnALine;  // the rectangle is as wide as this text
        std::vector<std::string> lines;
        bool fits;  // false when a word had to be broken
    };
    const std::vector<Case> cases = {
        {"spaces", "alpha beta gamma", "alpha beta", {"alpha beta", "gamma"}, true},
        {"runs of spaces stay at the line end", "alpha     beta", "alpha", {"alpha", "beta"}, true},
        {"a long word is broken between characters", "abcdefghij", "abcd", {"abcd", "efgh", "ij"}, false},
        {"explicit newlines", "a\nb\n\nc", "a b c d e f", {"a", "b", "", "c"}, true},
        {"line break tag", "a<br>b", "a b c d e f", {"a", "b"}, true},
        {"hyphen is a break opportunity", "well-known fact", "well-known", {"well-known", "fact"}, true},
        {"Devanagari at spaces", "नमस्ते दुनिया", "दुनिया", {"नमस्ते", "दुनिया"}, true},
        // Thai has no spaces: ICU's dictionary finds the word boundaries.
        {"Thai words without spaces", "ภาษาไทยง่ายนิดเดียว", "ภาษาไทย", {"ภาษาไทย", "ง่ายนิด", "เดียว"}, true},
    };
    for (const Case& c : cases) {
        TextSettings s = Settings(c.text);
        const float width = Ems(c.fitsOnALine) + 0.5f;
        const Laid l = Lay(s, {0, 0, width, 1000});
        EXPECT_EQ(l.Lines(), c.lines) << c.name;
        EXPECT_EQ(l.layout.fits, c.fits) << c.name;
        for (const auto& line : l.layout.lines) EXPECT_LE(line.width, width + 0.01f) << c.name;
    }
}

TEST(LineBreaking, WithoutWrappingOnlyHardBreaksStartLines) {
    TextSettings s = Settings("alpha beta gamma\ndelta");
    s.wordWrap = false;
    const Laid l = Lay(s, {0, 0, 10, 1000});
    EXPECT_EQ(l.Lines(), (std::vector<std::string>{"alpha beta gamma", "delta"}));
    EXPECT_FALSE(l.layout.fits);  // wider than its rectangle
}

TEST(LineBreaking, LineAndParagraphSpacingMoveBaselinesByHundredthsOfAnEm) {
    auto baselines = [](float line, float paragraph) {
        TextSettings s = Settings("a b\nc", 40);
        s.lineSpacing = line;
        s.paragraphSpacing = paragraph;
        const TextLayoutResult r = TextGenerator::Generate(s, {0, 0, Ems("a", 40) + 1, 1000});
        std::vector<float> out;
        for (const auto& l : r.lines) out.push_back(l.baseline);
        return out;
    };
    const auto plain = baselines(0, 0);
    ASSERT_EQ(plain.size(), 3u);  // "a", "b" wrapped, "c" after the newline
    const auto spaced = baselines(50, 0);
    EXPECT_NEAR(plain[1] - spaced[1], 20.0f, 0.01f);  // one wrap: half an em of 40 px
    EXPECT_NEAR(plain[2] - spaced[2], 40.0f, 0.01f);  // and the newline
    const auto paragraphs = baselines(0, 100);
    EXPECT_NEAR(plain[1] - paragraphs[1], 0.0f, 0.01f);  // a wrap is no paragraph
    EXPECT_NEAR(plain[2] - paragraphs[2], 40.0f, 0.01f);
}

}  // namespace
}  // namespace TextTests
