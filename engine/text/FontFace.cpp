#include "engine/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include FT_OUTLINE_H
#include <hb-ot.h>
#include <hb.h>

#include <cstring>

#include "engine/base/Log.h"

namespace Engine::Typesetting {
namespace {

// One FreeType library for the process; fonts are loaded and rendered on
// the main thread only.
FT_Library Library() {
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) Log::Error("FreeType could not start");
        return lib;
    }();
    return library;
}

}  // namespace

std::unique_ptr<FontFace> FontFace::Load(const std::string& path) {
    FT_Library lib = Library();
    if (!lib) return nullptr;
    std::unique_ptr<FontFace> font(new FontFace());
    font->_path = path;
    if (FT_New_Face(lib, path.c_str(), 0, &font->_face) != 0 || !FT_IS_SCALABLE(font->_face)) {
        Log::Error("Cannot load font '" + path + "'");
        return nullptr;
    }
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
    if (!blob) {
        Log::Error("Cannot read font '" + path + "' for shaping");
        return nullptr;
    }
    hb_face_t* face = hb_face_create(blob, 0);
    hb_blob_destroy(blob);
    font->_hb = hb_font_create(face);
    hb_face_destroy(face);
    font->_unitsPerEm = font->_face->units_per_EM > 0 ? font->_face->units_per_EM : 1000;
    hb_font_set_scale(font->_hb, font->_unitsPerEm, font->_unitsPerEm);
    const float upem = static_cast<float>(font->_unitsPerEm);
    font->_ascender = font->_face->ascender / upem;
    font->_descender = font->_face->descender / upem;
    font->_lineHeight = font->_face->height / upem;
    if (font->_lineHeight <= 0) font->_lineHeight = font->_ascender - font->_descender;
    return font;
}

FontFace::~FontFace() {
    if (_hb) hb_font_destroy(_hb);
    if (_face) FT_Done_Face(_face);
}

std::string FontFace::GetFamilyName() const {
    return _face->family_name ? _face->family_name : "";
}

bool FontFace::IsBold() const {
    return (_face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
}

std::uint32_t FontFace::GlyphFor(char32_t codepoint) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_hb, codepoint, &glyph) ? glyph : 0;
}

SdfBitmap FontFace::RenderSdf(std::uint32_t glyph, int emPixels, int spread, bool embolden) const {
    SdfBitmap out;
    FT_Property_Set(Library(), "bsdf", "spread", &spread);
    if (FT_Set_Pixel_Sizes(_face, 0, static_cast<FT_UInt>(emPixels)) != 0) return out;
    if (FT_Load_Glyph(_face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return out;
    FT_GlyphSlot slot = _face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE || slot->outline.n_points == 0) return out;
    if (embolden) {
        const FT_Pos strength = static_cast<FT_Pos>(emPixels * kEmboldenEm * 64.0f);
        FT_Outline_EmboldenXY(&slot->outline, strength, strength);
    }
    // FreeType makes distance fields two ways: from the outline ("sdf") or
    // from the rasterised coverage ("bsdf"). The outline way leaves dark
    // seams where contours overlap, which composite glyphs do (the ring of
    // "Å", many conjuncts), and takes twice as long; the coverage way fills
    // overlaps as the rasteriser does, at the price of slightly less smooth
    // curves when magnified many times. Correct glyphs win.
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return out;
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) return out;
    const FT_Bitmap& b = slot->bitmap;
    out.width = static_cast<int>(b.width);
    out.height = static_cast<int>(b.rows);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y) {
        const int row = b.pitch >= 0 ? y : out.height - 1 - y;
        std::memcpy(&out.pixels[static_cast<std::size_t>(y) * out.width], b.buffer + row * std::abs(b.pitch),
                    out.width);
    }
    return out;
}

}  // namespace Engine::Typesetting
