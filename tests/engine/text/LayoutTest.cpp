/*
 * Lays out text in rectangles and checks where lines land, which font size auto sizing picks, what
 * is cut when text does not fit, and the preferred sizes. Coordinates have y pointing up: a
 * rectangle's x and y are its bottom-left corner, and later lines have lower baselines. Several
 * tests first make a layout to measure widths and heights, then derive the expected numbers from
 * it, so they do not depend on the font's exact metrics.
 */
#include <gtest/gtest.h>

#include "tests/engine/text/TextFixture.h"

namespace TextTests {
namespace {

TEST(Alignment, LinesAndBlockSitWhereTheAlignmentSays) {
    struct Case {
        HorizontalAlignment h;
        VerticalAlignment v;
        float lineX;     // expected left edge of the line, given its width w
        float blockTop;  // expected top of the block, given its height t
    };
    const TextRect rect{10, 20, 300, 200};  // x 10..310, y 20..220
    TextSettings s = Settings("Short");
    // Width and height do not depend on alignment, so one layout supplies w and t for all the
    // cases.
    const Laid probe = Lay(s, rect);
    const float w = probe.layout.lines[0].width;
    const float t = probe.layout.height;
    // With w = 50 and t = 40, the centred line starts at 10 + 125 = 135 and its block top is 220 -
    // 80 = 140; the right and bottom case gives 260 and 60.
    const std::vector<Case> cases = {
        {HorizontalAlignment::Left, VerticalAlignment::Top, 10, 220},
        {HorizontalAlignment::Center, VerticalAlignment::Middle, 10 + (300 - w) / 2, 220 - (200 - t) / 2},
        {HorizontalAlignment::Right, VerticalAlignment::Bottom, 310 - w, 20 + t},
    };
    for (const Case& c : cases) {
        s.horizontalAlignment = c.h;
        s.verticalAlignment = c.v;
        const Laid l = Lay(s, rect);
        ASSERT_EQ(l.layout.lines.size(), 1u);
        const LineInfo& line = l.layout.lines[0];
        EXPECT_NEAR(line.x, c.lineX, 0.01f);
        // With a single line, the top of that line is the top of the block.
        EXPECT_NEAR(line.baseline + line.ascender, c.blockTop, 0.01f);
        // Every glyph sits inside the aligned line.
        for (const auto& ch : l.layout.characters) {
            if (!ch.visible) continue;
            EXPECT_GE(ch.origin.x, line.x - 0.01f);
            EXPECT_LE(ch.origin.x + ch.advance, line.x + line.width + 0.5f);
        }
    }
}

TEST(AutoSize, ChoosesTheLargestSizeThatFitsWithinItsBounds) {
    struct Case {
        const char* name;
        const char* text;
        TextRect rect;
        float min, max;
    };
    // The long word is held back by the width, as a broken word counts as not fitting; the four
    // short lines are held back by the height, about 25 units for each.
    const std::vector<Case> cases = {
        {"wrapped paragraph",
         "The quick brown fox jumps over the lazy dog again and again",
         {0, 0, 200, 90},
         8,
         60},
        {"one long word shrinks instead of breaking", "Unbreakablewordhere", {0, 0, 120, 200}, 6, 60},
        {"height bound", "a\nb\nc\nd", {0, 0, 500, 100}, 4, 100},
    };
    for (const Case& c : cases) {
        TextSettings s = Settings(c.text);
        s.autoSize = true;
        s.fontSizeMin = c.min;
        s.fontSizeMax = c.max;
        const Laid l = Lay(s, c.rect);
        const float size = l.layout.fontSize;
        // Strictly between the bounds, so the rectangle decides the size and not the clamping.
        EXPECT_GT(size, c.min) << c.name;
        EXPECT_LT(size, c.max) << c.name;
        EXPECT_TRUE(l.layout.fits) << c.name;
        EXPECT_LE(l.layout.height, c.rect.height + 0.01f) << c.name;
        EXPECT_TRUE(TextGenerator::Fits(l.shaped, s, c.rect, size)) << c.name;
        // Together with the line above, this pins the size to within a sixteenth: if 20.5 is
        // chosen, 20.5 must fit and 20.5625 must not. The shaped text is reused for both sizes.
        EXPECT_FALSE(TextGenerator::Fits(l.shaped, s, c.rect, size + 1.0f / 16.0f)) << c.name;
        for (const auto& ch : l.layout.characters) EXPECT_FLOAT_EQ(ch.fontSize, size) << c.name;
    }
}

TEST(AutoSize, StaysAtTheMinimumWhenNothingFitsAndAtTheMaximumWhenAllDoes) {
    TextSettings s = Settings("Far too much text for such a tiny box, really");
    s.autoSize = true;
    s.fontSizeMin = 14;
    s.fontSizeMax = 40;
    // Even the minimum is too big here; the size stops at 14 and the layout reports the misfit
    // through fits.
    const Laid tiny = Lay(s, {0, 0, 30, 10});
    EXPECT_FLOAT_EQ(tiny.layout.fontSize, 14);
    EXPECT_FALSE(tiny.layout.fits);
    const Laid roomy = Lay(s, {0, 0, 5000, 5000});
    EXPECT_FLOAT_EQ(roomy.layout.fontSize, 40);
}

TEST(Overflow, TruncateDropsLinesBelowAndEllipsisMarksTheCut) {
    const std::string text = "one two three four five six seven eight nine ten";
    TextSettings s = Settings(text);
    // Same width as the rectangle below, so the line breaks are identical and the cut results can
    // be compared line by line.
    const Laid all = Lay(s, {0, 0, 120, 1000});
    ASSERT_GE(all.layout.lines.size(), 4u);
    const LineInfo& second = all.layout.lines[1];
    // Room for exactly two lines.
    const float height = -(second.baseline + second.descender) + all.layout.lines[0].baseline +
                         all.layout.lines[0].ascender + 1;
    // The height runs from the top of the first line to the bottom of the second, plus 1 of slack.
    // With a top of 1000 and a bottom of 950 it is 51, and y becomes 949, which keeps the upper
    // edge at 1000. The descender is negative, so adding it to the baseline gives the bottom.
    const TextRect rect{0, 1000 - height, 120, height};

    s.overflow = TextOverflow::Overflow;
    EXPECT_EQ(Lay(s, rect).layout.lines.size(), all.layout.lines.size());

    s.overflow = TextOverflow::Truncate;
    const Laid cut = Lay(s, rect);
    const auto allLines = all.Lines();
    EXPECT_EQ(cut.Lines(), std::vector<std::string>(allLines.begin(), allLines.begin() + 2));
    EXPECT_TRUE(cut.layout.truncated);

    s.overflow = TextOverflow::Ellipsis;
    const Laid dots = Lay(s, rect);
    ASSERT_EQ(dots.layout.lines.size(), 2u);
    ASSERT_FALSE(dots.layout.characters.empty());
    EXPECT_TRUE(dots.layout.characters.back().isEllipsis);
    EXPECT_EQ(dots.layout.characters.back().codepoint, U'\u2026');
    // The mark has to fit inside the width too, not hang past the end of a full line.
    EXPECT_LE(dots.layout.lines[1].width, 120.01f);
    for (std::size_t i = 0; i + 1 < dots.layout.characters.size(); ++i)
        EXPECT_FALSE(dots.layout.characters[i].isEllipsis);
}

TEST(Overflow, UnwrappedLinesAreCutAtTheRightEdge) {
    TextSettings s = Settings("abcdefghijklmnopqrstuvwxyz");
    s.wordWrap = false;
    s.overflow = TextOverflow::Ellipsis;
    const Laid l = Lay(s, {0, 0, 100, 100});
    // The height has room to spare, but without wrapping the text may not use it.
    ASSERT_EQ(l.layout.lines.size(), 1u);
    EXPECT_LE(l.layout.lines[0].width, 100.01f);
    EXPECT_TRUE(l.layout.characters.back().isEllipsis);
    for (const auto& c : l.layout.characters) {
        if (c.visible) {
            EXPECT_LE(c.origin.x + c.advance, 100.5f);
        }
    }
}

TEST(PreferredSize, WidthIsTheWidestLineAndHeightFollowsTheWidth) {
    TextSettings s = Settings("alpha beta\ngamma");
    const ShapedText shaped = TextGenerator::Shape(s);
    const float wide = TextGenerator::PreferredWidth(shaped, s);
    const Laid l = Lay(s, {0, 0, 10000, 1000});
    EXPECT_NEAR(wide, std::max(l.layout.lines[0].width, l.layout.lines[1].width), 0.01f);
    const float twoLines = TextGenerator::PreferredHeight(shaped, s, wide + 1);
    // If wide is 100, a width of 70 cannot hold "alpha beta", which then wraps at its space and
    // adds a line.
    const float threeLines = TextGenerator::PreferredHeight(shaped, s, wide * 0.7f);
    EXPECT_NEAR(twoLines, l.layout.height, 0.01f);
    EXPECT_GT(threeLines, twoLines + 10);
}

}  // namespace
}  // namespace TextTests
