/*
 * Loads NotoSans into font assets and checks the glyph cache filled by text generation, the
 * distance fields rendered for single glyphs, and loading that fails. The cache tests watch page
 * count, cached glyph count and page versions, which must stay put when the same text is generated
 * again. In the distance fields a value above 128 counts as inside the glyph, and both the atlas
 * texels and the direct renders are judged by that threshold. The last test holds the field
 * against FreeType's own rendering of the same glyph.
 */
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>

#include "engine/text/FontAsset.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextGenerator.h"

namespace TextTests {
namespace {

using namespace Engine::Typesetting;

// Pages of 128 texels a side are small enough that the letters and digits of one test string spill
// over several of them.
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
    // Snapshot taken after the first generation; a later difference means a page was written
    // again.
    std::vector<std::uint64_t> versions;
    for (std::size_t p = 0; p < font->GetPageCount(); ++p) versions.push_back(font->GetPage(p)->GetVersion());

    // A warm cache renders nothing new: same glyphs, pages untouched, same quads.
    const auto second = TextGenerator::Generate(s, {0, 0, 10000, 1000});
    EXPECT_EQ(font->GetCachedGlyphCount(), glyphs);
    for (std::size_t p = 0; p < font->GetPageCount(); ++p)
        EXPECT_EQ(font->GetPage(p)->GetVersion(), versions[p]);
    // Must hold before the loop, which indexes both results with the first one's size.
    ASSERT_EQ(first.characters.size(), second.characters.size());
    for (std::size_t i = 0; i < first.characters.size(); ++i)
        EXPECT_EQ(first.characters[i].vertices[2].uv, second.characters[i].vertices[2].uv);

    // Every page a character names exists, and its quad's texels hold the glyph's inside (> 128).
    for (const auto& c : first.characters) {
        // Characters without a quad, such as the spaces, have no texels to look up.
        if (!c.visible) continue;
        ASSERT_LT(static_cast<std::size_t>(c.page), font->GetPageCount());
        const auto page = font->GetPage(c.page);
        int inside = 0;
        // Here 128 is the page size, turning uv into texels: u = 0.25 gives column 32. Rows count
        // down from the top while v grows upward, hence 1 - v, and the top vertex gives the first
        // row.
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
    // Pixels are stored row by row with no padding, so the width is also the stride.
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
    // The reverse direction: a name the library lists must also load.
    for (const auto& name : FontLibrary::ListedNames()) EXPECT_NE(FontLibrary::Get(name), nullptr) << name;
}

}  // namespace
}  // namespace TextTests

namespace TextTests {
namespace {

// Composite glyphs overlap their contours (the ring of "Å" sits in the apex
// of its "A"); a distance field made from the outline leaves a seam there.
// Every pixel the rasteriser fills completely must read inside (> 128).
TEST(GlyphAtlas, DistanceFieldIsInsideWhereverTheRasteriserFillsTheGlyph) {
    const std::string path = (FontLibrary::GetFolder() / "NotoSans-Regular.ttf").string();
    FontAssetDescription d;
    d.primary = path;
    auto font = FontAsset::Load("Overlaps", d);
    ASSERT_TRUE(font);
    FT_Library lib = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&lib), 0);
    FT_Face face = nullptr;
    ASSERT_EQ(FT_New_Face(lib, path.c_str(), 0, &face), 0);
    // A width of 0 means the same as the height. The 48 has to match the size given to RenderSdf,
    // or the two bitmaps would not line up.
    FT_Set_Pixel_Sizes(face, 0, 48);
    for (char32_t cp : {U'Å', U'Ǻ', U'ŵ', U'ğ'}) {
        // Glyph indices belong to a font file; this one also works for FT_Load_Glyph because both
        // faces open the same path.
        const std::uint32_t glyph = font->GetPrimaryFace().GlyphFor(cp);
        ASSERT_NE(glyph, 0u);
        const SdfBitmap sdf = font->GetPrimaryFace().RenderSdf(glyph, 48, 6, false);
        ASSERT_EQ(FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP), 0);
        ASSERT_EQ(FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL), 0);
        const FT_Bitmap& cover = face->glyph->bitmap;
        // Both bitmaps are placed relative to the pen origin, so the difference of their offsets
        // maps one onto the other. With bitmap_left 2 and sdf.left -4, dx is 6 and column 0 lands
        // in column 6. Tops are measured upward but rows run downward, so dy subtracts the other
        // way round.
        const int dx = face->glyph->bitmap_left - sdf.left;
        const int dy = sdf.top - face->glyph->bitmap_top;
        int filled = 0, outside = 0;
        for (unsigned y = 0; y < cover.rows; ++y) {
            for (unsigned x = 0; x < cover.width; ++x) {
                // Partly covered edge pixels may fall on either side of the threshold, so just
                // full coverage counts. Rows are stepped by pitch, which can exceed the width.
                if (cover.buffer[y * cover.pitch + x] < 255) continue;
                ++filled;
                const int sx = static_cast<int>(x) + dx, sy = static_cast<int>(y) + dy;
                ASSERT_TRUE(sx >= 0 && sy >= 0 && sx < sdf.width && sy < sdf.height);
                outside += sdf.pixels[static_cast<std::size_t>(sy) * sdf.width + sx] <= 128;
            }
        }
        // Without this, an empty rendering would pass with nothing compared.
        EXPECT_GT(filled, 50);
        EXPECT_EQ(outside, 0) << "U+" << std::hex << static_cast<unsigned>(cp);
    }
    // The face goes first, since closing the library also destroys the faces still open in it.
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
}

}  // namespace
}  // namespace TextTests
