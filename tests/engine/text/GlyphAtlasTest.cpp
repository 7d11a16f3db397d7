#include <gtest/gtest.h>

#include <filesystem>

#include "engine/text/FontAsset.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextGenerator.h"

namespace TextTests {
namespace {

using namespace Engine::Typesetting;

std::shared_ptr<FontAsset> SmallPagedFont() {
    FontAssetDescription d;
    d.primary = (FontLibrary::GetFolder() / "NotoSans-Regular.ttf").string();
    d.pageSize = 128;
    return FontAsset::Load("SmallPages", d);
}

TEST(GlyphAtlas, GrowsByPagesAndRendersEachGlyphOnce) {
    auto font = SmallPagedFont();
    ASSERT_TRUE(font);
    TextSettings s;
    s.font = font;
    s.text = "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789";
    const auto first = TextGenerator::Generate(s, {0, 0, 10000, 1000});
    EXPECT_GT(font->GetPageCount(), 2u);
    const std::size_t glyphs = font->GetCachedGlyphCount();
    std::vector<std::uint64_t> versions;
    for (std::size_t p = 0; p < font->GetPageCount(); ++p) versions.push_back(font->GetPage(p)->GetVersion());

    // A warm cache renders nothing new: same glyphs, pages untouched, same quads.
    const auto second = TextGenerator::Generate(s, {0, 0, 10000, 1000});
    EXPECT_EQ(font->GetCachedGlyphCount(), glyphs);
    for (std::size_t p = 0; p < font->GetPageCount(); ++p)
        EXPECT_EQ(font->GetPage(p)->GetVersion(), versions[p]);
    ASSERT_EQ(first.characters.size(), second.characters.size());
    for (std::size_t i = 0; i < first.characters.size(); ++i)
        EXPECT_EQ(first.characters[i].vertices[2].uv, second.characters[i].vertices[2].uv);

    // Every page a character names exists, and its quad's texels hold the glyph's inside (> 128).
    for (const auto& c : first.characters) {
        if (!c.visible) continue;
        ASSERT_LT(static_cast<std::size_t>(c.page), font->GetPageCount());
        const auto page = font->GetPage(c.page);
        int inside = 0;
        const int x0 = static_cast<int>(c.vertices[0].uv.x * 128),
                  x1 = static_cast<int>(c.vertices[2].uv.x * 128);
        const int y0 = static_cast<int>((1 - c.vertices[1].uv.y) * 128),
                  y1 = static_cast<int>((1 - c.vertices[0].uv.y) * 128);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) inside += page->At(x, y) > 128;
        EXPECT_GT(inside, 0) << "glyph of U+" << std::hex << static_cast<unsigned>(c.codepoint);
    }

    font->ClearCache();
    EXPECT_EQ(font->GetCachedGlyphCount(), 0u);
    EXPECT_EQ(font->GetPageCount(), 0u);
}

TEST(GlyphAtlas, DistanceFieldIsInsideAtTheStrokeAndOutsideInTheCounter) {
    FontAssetDescription d;
    d.primary = (FontLibrary::GetFolder() / "NotoSans-Regular.ttf").string();
    auto font = FontAsset::Load("Probe", d);
    ASSERT_TRUE(font);
    const auto& face = font->GetPrimaryFace();
    const SdfBitmap o = face.RenderSdf(face.GlyphFor('o'), 48, 6, false);
    ASSERT_GT(o.width, 12);
    const auto at = [&](int x, int y) { return o.pixels[static_cast<std::size_t>(y) * o.width + x]; };
    EXPECT_LT(at(o.width / 2, o.height / 2), 100);  // the hole
    EXPECT_LT(at(0, 0), 20);                        // far outside
    int inside = 0;
    for (int x = 0; x < o.width; ++x) inside += at(x, o.height / 2) > 128;
    EXPECT_GE(inside, 4);  // the left and right strokes
}

TEST(FontLibrary, UnknownNamesAndBadFilesGiveNullNotACrash) {
    EXPECT_EQ(FontLibrary::Get("NoSuchFont"), nullptr);
    FontAssetDescription d;
    d.primary = "/nonexistent/font.ttf";
    EXPECT_EQ(FontAsset::Load("Broken", d), nullptr);
    for (const auto& name : FontLibrary::ListedNames()) EXPECT_NE(FontLibrary::Get(name), nullptr) << name;
}

}  // namespace
}  // namespace TextTests
