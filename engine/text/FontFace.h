#pragma once
// One font file: the FreeType face that renders its glyphs as signed-distance
// bitmaps and the HarfBuzz font that shapes with it. HarfBuzz reads the file
// on its own, scaled to font units, so shaping never depends on the pixel
// size FreeType is set to for rendering.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct FT_FaceRec_;
struct hb_font_t;

namespace Engine::Typesetting {

// A glyph's distance field: 128 is the outline, larger is inside, and one
// step of 128 is `spread` pixels. Rows from the top.
struct SdfBitmap {
    int width = 0;
    int height = 0;
    int left = 0;  // from the pen to the bitmap's left edge, pixels
    int top = 0;   // from the baseline up to the bitmap's top edge, pixels
    std::vector<std::uint8_t> pixels;
};

class FontFace {
public:
    // Null, with an error, when the file cannot be read as a font.
    static std::unique_ptr<FontFace> Load(const std::string& path);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& GetPath() const { return _path; }
    std::string GetFamilyName() const;
    bool IsBold() const;

    // The glyph id of a code point, 0 when the font lacks it.
    std::uint32_t GlyphFor(char32_t codepoint) const;
    hb_font_t* GetHbFont() const { return _hb; }
    int GetUnitsPerEm() const { return _unitsPerEm; }

    // Vertical metrics as fractions of the em (descender negative).
    float GetAscender() const { return _ascender; }
    float GetDescender() const { return _descender; }
    float GetLineHeight() const { return _lineHeight; }

    // Renders one glyph at `emPixels` per em: rasterised, then turned into
    // a distance field by FreeType's SDF renderer. `embolden` thickens the
    // outline first (faux bold). Empty for glyphs without an outline.
    SdfBitmap RenderSdf(std::uint32_t glyph, int emPixels, int spread, bool embolden) const;
    // How much faux bold widens a glyph's advance, as a fraction of the em.
    static constexpr float kEmboldenEm = 1.0f / 28.0f;

private:
    FontFace() = default;

    std::string _path;
    FT_FaceRec_* _face = nullptr;
    hb_font_t* _hb = nullptr;
    int _unitsPerEm = 1000;
    float _ascender = 0.8f;
    float _descender = -0.2f;
    float _lineHeight = 1.2f;
};

}  // namespace Engine::Typesetting
