#include <gtest/gtest.h>

#include "tests/engine/text/TextFixture.h"

namespace TextTests {
namespace {

TEST(CharacterInfo, OneEntryPerGlyphWithItsSourceAndTextIndex) {
    // Two-byte "ë", a space, a wrapped second line.
    TextSettings s = Settings("Zoë is\nhere");
    const Laid l = Lay(s, {0, 0, 1000, 1000});
    const auto& chars = l.layout.characters;
    ASSERT_EQ(chars.size(), 10u);
    const std::vector<std::uint32_t> source = {0, 1, 2, 4, 5, 6, 8, 9, 10, 11};
    const std::vector<std::uint32_t> text = {0, 1, 2, 3, 4, 5, 7, 8, 9, 10};
    for (std::size_t i = 0; i < chars.size(); ++i) {
        EXPECT_EQ(chars[i].sourceIndex, source[i]) << i;
        EXPECT_EQ(chars[i].textIndex, text[i]) << i;
        EXPECT_EQ(chars[i].line, i < 6 ? 0 : 1) << i;
    }
    EXPECT_EQ(chars[2].codepoint, U'ë');
    EXPECT_FALSE(chars[3].visible);  // the space has no quad
    ASSERT_EQ(l.layout.lines.size(), 2u);
    EXPECT_EQ(l.layout.lines[1].firstCharacter, 6);
    EXPECT_EQ(l.layout.lines[1].characterCount, 4);
    // Pens advance left to right; quads are wound bottom-left, top-left, top-right, bottom-right.
    for (std::size_t i = 1; i < 6; ++i) EXPECT_GT(chars[i].origin.x, chars[i - 1].origin.x);
    const auto& z = chars[0].vertices;
    EXPECT_LT(z[0].position.y, z[1].position.y);
    EXPECT_LT(z[1].position.x, z[2].position.x);
    EXPECT_EQ(z[0].position.x, z[1].position.x);
    EXPECT_LT(z[0].uv.y, z[1].uv.y);
}

TEST(CharacterInfo, CharacterSpacingWidensEachStepByHundredthsOfAnEm) {
    TextSettings s = Settings("abc", 50);
    const Laid plain = Lay(s, {0, 0, 1000, 1000});
    s.characterSpacing = 10;  // 5 px at 50 px
    const Laid spaced = Lay(s, {0, 0, 1000, 1000});
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(spaced.layout.characters[i].origin.x - plain.layout.characters[i].origin.x, 5.0f * i,
                    0.01f);
    EXPECT_NEAR(spaced.layout.lines[0].width - plain.layout.lines[0].width, 10.0f,
                0.01f);  // none after the last
}

TEST(CharacterInfo, FauxItalicSlantsTheTopOfEachQuad) {
    TextSettings s = Settings("<i>l</i>", 40);
    s.font = Font("NotoSansDevanagari-Regular");  // no italic face of its own, "l" from its Latin fallback
    const Laid laid = Lay(s, {0, 0, 1000, 1000});  // kept: the vertices belong to it
    const auto& italic = laid.layout.characters.at(0).vertices;
    EXPECT_GT(italic[1].position.x - italic[0].position.x, 3.0f);
}

}  // namespace
}  // namespace TextTests
