#include <gtest/gtest.h>

#include "tests/engine/text/TextFixture.h"

namespace TextTests {
namespace {

ShapedText ShapeWith(const std::string& text, const char* font = "NotoSans-Regular") {
    TextSettings s = Settings(text);
    s.font = Font(font);
    return TextGenerator::Shape(s);
}

float AdvanceSum(const ShapedText& s) {
    float sum = 0;
    for (const auto& g : s.glyphs) sum += g.advance;
    return sum;
}

TEST(Shaping, LigaturesAndConjunctsGiveFewerGlyphsThanCodePoints) {
    struct Case {
        const char* text;
        std::size_t codepoints;
    };
    // "ffi" is one ligature; Devanagari half forms and vowel signs merge into conjuncts.
    for (const Case& c : {Case{"office", 6}, Case{"नमस्ते", 6}, Case{"क्षि", 4}}) {
        const ShapedText s = ShapeWith(c.text);
        EXPECT_EQ(s.text.codepoints.size(), c.codepoints) << c.text;
        EXPECT_LT(s.glyphs.size(), c.codepoints) << c.text;
    }
}

TEST(Shaping, KerningPairIsNarrowerThanItsLettersApart) {
    const float pair = AdvanceSum(ShapeWith("AV"));
    const float apart = AdvanceSum(ShapeWith("A")) + AdvanceSum(ShapeWith("V"));
    EXPECT_LT(pair, apart - 0.01f);
}

TEST(Shaping, MissingGlyphsComeFromTheFallbackChainAndClustersStayWhole) {
    // Latin from the primary face, Devanagari from its fallback, with the
    // virama and vowel sign shaped in the same run as their consonants.
    const ShapedText s = ShapeWith("Ab क्षि");
    const auto& font = *Font();
    ASSERT_FALSE(s.glyphs.empty());
    EXPECT_EQ(s.glyphs.front().face, 0);
    const auto& last = s.glyphs.back();
    EXPECT_NE(last.face, 0);
    EXPECT_NE(font.GetFace(last.face).GetFamilyName().find("Devanagari"), std::string::npos);
    for (const auto& g : s.glyphs) EXPECT_NE(g.glyph, 0u) << "missing glyph at cluster " << g.cluster;

    // A Devanagari-first font keeps spaces and digits in its own face and
    // takes Latin letters from its fallback.
    const ShapedText hindi = ShapeWith("नमस्ते 12 OK", "NotoSansDevanagari-Regular");
    for (const auto& g : hindi.glyphs) {
        const char32_t cp = hindi.text.codepoints[g.cluster];
        EXPECT_NE(g.glyph, 0u);
        if (cp == 'O' || cp == 'K') {
            EXPECT_NE(g.face, 0);
        }
    }
}

TEST(Shaping, BoldAndItalicUseTheirOwnFacesOrAreFaked) {
    // NotoSans-Regular has bold and italic faces; NotoSansDevanagari-Regular has no italic.
    const ShapedText latin = ShapeWith("<b>A</b><i>A</i>");
    ASSERT_EQ(latin.glyphs.size(), 2u);
    EXPECT_NE(latin.glyphs[0].face, 0);
    EXPECT_FALSE(latin.glyphs[0].fauxBold);
    EXPECT_NE(latin.glyphs[1].face, 0);
    EXPECT_FALSE(latin.glyphs[1].fauxItalic);

    const ShapedText hindi = ShapeWith("<i>क</i>", "NotoSansDevanagari-Regular");
    ASSERT_EQ(hindi.glyphs.size(), 1u);
    EXPECT_TRUE(hindi.glyphs[0].fauxItalic);
}

}  // namespace
}  // namespace TextTests
