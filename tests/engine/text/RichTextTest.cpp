/*
 * Follows markup from the parser to the laid-out characters. ParseRichText is tested alone by
 * turning its codepoints back into UTF-8, then whole layouts show that colour, size and source
 * position arrive at the right glyph. Anything that is not a valid tag must survive as plain text,
 * as must all tags when rich text is off.
 */
#include <gtest/gtest.h>

#include "tests/engine/text/TextFixture.h"

namespace TextTests {
namespace {

TEST(RichText, TagsStyleTheTextWhenOnAndAreShownWhenOff) {
    struct Case {
        const char* source;
        bool rich;
        std::string shown;
    };
    // The upper-case BR also shows that tag names ignore case, and that the tag turns into a
    // newline codepoint.
    const std::vector<Case> cases = {
        {"<b>x</b>", true, "x"},
        {"<b>x</b>", false, "<b>x</b>"},
        {"a<BR>b", true, "a\nb"},
        {"<color=#FF000080>red</color> <size=40>big</size> <i>it</i>", true, "red big it"},
        // Not markup: unknown tags, malformed values, an unclosed bracket.
        {"<u>x</u> <color=red>y <size=abc>z a<b", true, "<u>x</u> <color=red>y <size=abc>z a<b"},
        {"1 < 2 > 0", true, "1 < 2 > 0"},
    };
    for (const Case& c : cases) {
        const StyledText t = ParseRichText(c.source, c.rich);
        std::string shown;
        for (char32_t cp : t.codepoints) AppendUtf8(shown, cp);
        EXPECT_EQ(shown, c.shown) << c.source;
    }
}

TEST(RichText, StylesReachTheLaidOutCharacters) {
    TextSettings s = Settings("a<color=#FF000080>b<size=40>c</size></color><b>d</b>");
    s.color = {0, 0, 1, 0.5f};
    const Laid l = Lay(s, {0, 0, 1000, 1000});
    ASSERT_EQ(l.layout.characters.size(), 4u);
    const auto& a = l.layout.characters[0];
    const auto& b = l.layout.characters[1];
    const auto& c = l.layout.characters[2];
    EXPECT_EQ(a.vertices[0].color, s.color);
    // The tag's red replaces the text's blue; multiplying the two would give black. Alpha is the
    // exception: 128 / 255 * 0.5 is about 0.251.
    EXPECT_NEAR(b.vertices[0].color.r, 1, 1e-4);
    EXPECT_NEAR(b.vertices[0].color.b, 0, 1e-4);
    EXPECT_NEAR(b.vertices[0].color.a, 0.5f * 128 / 255.0f, 1e-3);  // the tag's alpha times the text's
    EXPECT_FLOAT_EQ(a.fontSize, 20);
    EXPECT_FLOAT_EQ(c.fontSize, 40);
    // The size doubles from 20 to 40, but the letters differ in shape, so the quad need only be
    // 1.5 times as tall.
    EXPECT_GT(c.vertices[1].position.y - c.vertices[0].position.y,
              1.5f * (a.vertices[1].position.y - a.vertices[0].position.y));
    // Source indices point past the markup, at the characters themselves.
    EXPECT_EQ(s.text.substr(b.sourceIndex, 1), "b");
    // The fourth character shown, yet at index 47 of the source, because skipped tags still count.
    EXPECT_EQ(s.text.substr(l.layout.characters[3].sourceIndex, 1), "d");
}

TEST(RichText, WithMarkupOffANameShowsItsTagsAsCharacters) {
    TextSettings s = Settings("<b>x</b>");
    s.richText = false;
    const Laid l = Lay(s, {0, 0, 1000, 1000});
    ASSERT_EQ(l.layout.characters.size(), 8u);
    EXPECT_EQ(l.layout.characters[0].codepoint, U'<');
    EXPECT_TRUE(l.layout.characters[0].visible);
    EXPECT_EQ(l.Lines(), std::vector<std::string>{"<b>x</b>"});
}

}  // namespace
}  // namespace TextTests
