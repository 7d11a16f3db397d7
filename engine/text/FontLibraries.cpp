/*
 * Defines the FreeType and HarfBuzz functions under the libraries' own names and with C linkage,
 * so callers such as FontFace use the ordinary headers and link to these bodies. Each forwarder
 * asks one of the two SharedLibrary objects for its function through TARN_SHARED_FUNCTION, which
 * supplies the pointer `real`, and passes its arguments on unchanged. When `real` is null it
 * returns a failure value, or does nothing if it returns void. FontFace meets such a failure first
 * in FT_Init_FreeType, whose error makes FontFace::Load give up before its other calls.
 */
#include "engine/text/FontLibraries.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include FT_OUTLINE_H
#include <hb.h>

namespace Engine::Text {

// Built on the first call and then shared by the forwarders below. The number in the file name is
// the library's ABI version, which has to agree with the headers that declare these signatures.
SharedLibrary& FreeTypeLibrary() {
    static SharedLibrary library("libfreetype.so.6", "text");
    return library;
}

SharedLibrary& HarfBuzzLibrary() {
    static SharedLibrary library("libharfbuzz.so.0", "text");
    return library;
}

}  // namespace Engine::Text

// The forwarders answer as the libraries do when they fail.
extern "C" {

// On failure `*alibrary` is not written, so the caller must initialise it, as Library() in
// FontFace.cpp does with nullptr.
FT_Error FT_Init_FreeType(FT_Library* alibrary) {
    TARN_SHARED_FUNCTION(Engine::Text::FreeTypeLibrary(), FT_Init_FreeType);
    return real ? real(alibrary) : FT_Err_Invalid_Library_Handle;
}

FT_Error FT_Done_FreeType(FT_Library library) {
    TARN_SHARED_FUNCTION(Engine::Text::FreeTypeLibrary(), FT_Done_FreeType);
    return real ? real(library) : FT_Err_Invalid_Library_Handle;
}

// `value` is untyped, so its pointee must have the type the property expects: RenderSdf passes the
// address of an int for "spread".
FT_Error FT_Property_Set(FT_Library library, const FT_String* moduleName, const FT_String* propertyName, const void* value) {
    TARN_SHARED_FUNCTION(Engine::Text::FreeTypeLibrary(), FT_Property_Set);
    return real ? real(library, moduleName, propertyName, value) : FT_Err_Invalid_Library_Handle;
}

// `*aface` stays as it was when `real` is null. FontFace relies on its null default here, as its
// destructor closes any non-null face.
FT_Error FT_New_Face(FT_Library library, const char* path, FT_Long faceIndex, FT_Face* aface) {
    TARN_SHARED_FUNCTION(Engine::Text::FreeTypeLibrary(), FT_New_Face);
    return real ? real(library, path, faceIndex, aface) : FT_Err_Invalid_Library_Handle;
}

FT_Error FT_Done_Face(FT_Face face) {
    TARN_SHARED_FUNCTION(Engine::Text::FreeTypeLibrary(), FT_Done_Face);
    return real ? real(face) : FT_Err_Invalid_Library_Handle;
}

FT_Error FT_Set_Pixel_Sizes(FT_Face face, FT_UInt width, FT_UInt height) {
    TARN_SHARED_FUNCTION(Engine::Text::FreeTypeLibrary(), FT_Set_Pixel_Sizes);
    return real ? real(face, width, height) : FT_Err_Invalid_Library_Handle;
}

// The glyph goes into the face's single slot and replaces the one before, so a bitmap has to be
// copied out before the next load.
FT_Error FT_Load_Glyph(FT_Face face, FT_UInt glyphIndex, FT_Int32 loadFlags) {
    TARN_SHARED_FUNCTION(Engine::Text::FreeTypeLibrary(), FT_Load_Glyph);
    return real ? real(face, glyphIndex, loadFlags) : FT_Err_Invalid_Library_Handle;
}

// RenderSdf calls this twice on one slot, and the order matters: the first pass leaves coverage,
// from which the second makes the distance field.
FT_Error FT_Render_Glyph(FT_GlyphSlot slot, FT_Render_Mode renderMode) {
    TARN_SHARED_FUNCTION(Engine::Text::FreeTypeLibrary(), FT_Render_Glyph);
    return real ? real(slot, renderMode) : FT_Err_Invalid_Library_Handle;
}

// Strengths are in 1/64 pixel. At 48 pixels per em RenderSdf passes 48 / 28 * 64 = 109 after
// truncation, about 1.7 pixels.
FT_Error FT_Outline_EmboldenXY(FT_Outline* outline, FT_Pos xStrength, FT_Pos yStrength) {
    TARN_SHARED_FUNCTION(Engine::Text::FreeTypeLibrary(), FT_Outline_EmboldenXY);
    return real ? real(outline, xStrength, yStrength) : FT_Err_Invalid_Library_Handle;
}

hb_blob_t* hb_blob_create_from_file_or_fail(const char* fileName) {
    TARN_SHARED_FUNCTION(Engine::Text::HarfBuzzLibrary(), hb_blob_create_from_file_or_fail);
    return real ? real(fileName) : nullptr;
}

// Drops one reference. FontFace::Load can do so straight after hb_face_create, because the face
// holds its own reference to the blob.
void hb_blob_destroy(hb_blob_t* blob) {
    TARN_SHARED_FUNCTION(Engine::Text::HarfBuzzLibrary(), hb_blob_destroy);
    if (real) real(blob);
}

hb_face_t* hb_face_create(hb_blob_t* blob, unsigned int index) {
    TARN_SHARED_FUNCTION(Engine::Text::HarfBuzzLibrary(), hb_face_create);
    return real ? real(blob, index) : nullptr;
}

void hb_face_destroy(hb_face_t* face) {
    TARN_SHARED_FUNCTION(Engine::Text::HarfBuzzLibrary(), hb_face_destroy);
    if (real) real(face);
}

hb_font_t* hb_font_create(hb_face_t* face) {
    TARN_SHARED_FUNCTION(Engine::Text::HarfBuzzLibrary(), hb_font_create);
    return real ? real(face) : nullptr;
}

void hb_font_destroy(hb_font_t* font) {
    TARN_SHARED_FUNCTION(Engine::Text::HarfBuzzLibrary(), hb_font_destroy);
    if (real) real(font);
}

// Sets the unit of all positions HarfBuzz returns. FontFace::Load passes the units per em, so in a
// 1000-unit font an advance of 500 is half an em.
void hb_font_set_scale(hb_font_t* font, int xScale, int yScale) {
    TARN_SHARED_FUNCTION(Engine::Text::HarfBuzzLibrary(), hb_font_set_scale);
    if (real) real(font, xScale, yScale);
}

// FontFace::GlyphFor turns a 0 result into glyph id 0, its sign that the font lacks the code
// point.
hb_bool_t hb_font_get_nominal_glyph(hb_font_t* font, hb_codepoint_t unicode, hb_codepoint_t* glyph) {
    TARN_SHARED_FUNCTION(Engine::Text::HarfBuzzLibrary(), hb_font_get_nominal_glyph);
    return real ? real(font, unicode, glyph) : 0;
}

hb_position_t hb_font_get_glyph_h_advance(hb_font_t* font, hb_codepoint_t glyph) {
    TARN_SHARED_FUNCTION(Engine::Text::HarfBuzzLibrary(), hb_font_get_glyph_h_advance);
    return real ? real(font, glyph) : 0;
}

hb_buffer_t* hb_buffer_create(void) {
    TARN_SHARED_FUNCTION(Engine::Text::HarfBuzzLibrary(), hb_buffer_create);
    return real ? real() : nullptr;
}

void hb_buffer_destroy(hb_buffer_t* buffer) {
    TARN_SHARED_FUNCTION(Engine::Text::HarfBuzzLibrary(), hb_buffer_destroy);
    if (real) real(buffer);
}

void hb_buffer_clear_contents(hb_buffer_t* buffer) {
    TARN_SHARED_FUNCTION(Engine::Text::HarfBuzzLibrary(), hb_buffer_clear_contents);
    if (real) real(buffer);
}

// `text` is the whole text and the item is the part to add; the rest serves as context. Clusters
// count from the start of `text`, so with itemOffset 4 the first added code point gets cluster 4.
void hb_buffer_add_utf32(hb_buffer_t* buffer, const uint32_t* text, int textLength, unsigned int itemOffset, int itemLength) {
    TARN_SHARED_FUNCTION(Engine::Text::HarfBuzzLibrary(), hb_buffer_add_utf32);
    if (real) real(buffer, text, textLength, itemOffset, itemLength);
}

void hb_buffer_set_direction(hb_buffer_t* buffer, hb_direction_t direction) {
    TARN_SHARED_FUNCTION(Engine::Text::HarfBuzzLibrary(), hb_buffer_set_direction);
    if (real) real(buffer, direction);
}

void hb_buffer_set_script(hb_buffer_t* buffer, hb_script_t script) {
    TARN_SHARED_FUNCTION(Engine::Text::HarfBuzzLibrary(), hb_buffer_set_script);
    if (real) real(buffer, script);
}

void hb_buffer_set_language(hb_buffer_t* buffer, hb_language_t language) {
    TARN_SHARED_FUNCTION(Engine::Text::HarfBuzzLibrary(), hb_buffer_set_language);
    if (real) real(buffer, language);
}

void hb_buffer_set_cluster_level(hb_buffer_t* buffer, hb_buffer_cluster_level_t clusterLevel) {
    TARN_SHARED_FUNCTION(Engine::Text::HarfBuzzLibrary(), hb_buffer_set_cluster_level);
    if (real) real(buffer, clusterLevel);
}

hb_language_t hb_language_from_string(const char* text, int length) {
    TARN_SHARED_FUNCTION(Engine::Text::HarfBuzzLibrary(), hb_language_from_string);
    return real ? real(text, length) : nullptr;
}

hb_language_t hb_language_get_default(void) {
    TARN_SHARED_FUNCTION(Engine::Text::HarfBuzzLibrary(), hb_language_get_default);
    return real ? real() : nullptr;
}

hb_script_t hb_script_from_string(const char* text, int length) {
    TARN_SHARED_FUNCTION(Engine::Text::HarfBuzzLibrary(), hb_script_from_string);
    return real ? real(text, length) : HB_SCRIPT_INVALID;
}

// Works in place: the buffer's code points become glyph ids with positions, so the two getters
// below give glyphs only after this call.
void hb_shape(hb_font_t* font, hb_buffer_t* buffer, const hb_feature_t* features, unsigned int featureCount) {
    TARN_SHARED_FUNCTION(Engine::Text::HarfBuzzLibrary(), hb_shape);
    if (real) real(font, buffer, features, featureCount);
}

// Without the library a buffer holds no glyphs.
hb_glyph_info_t* hb_buffer_get_glyph_infos(hb_buffer_t* buffer, unsigned int* length) {
    TARN_SHARED_FUNCTION(Engine::Text::HarfBuzzLibrary(), hb_buffer_get_glyph_infos);
    if (real) return real(buffer, length);
    // Callers loop up to this count, so it must be zero beside the null array.
    if (length) *length = 0;
    return nullptr;
}

// Runs parallel to the glyph infos: the same index in both arrays describes one glyph.
hb_glyph_position_t* hb_buffer_get_glyph_positions(hb_buffer_t* buffer, unsigned int* length) {
    TARN_SHARED_FUNCTION(Engine::Text::HarfBuzzLibrary(), hb_buffer_get_glyph_positions);
    if (real) return real(buffer, length);
    if (length) *length = 0;
    return nullptr;
}

}  // extern "C"
