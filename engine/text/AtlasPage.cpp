/*
 * Stores a square page of one-byte distance values and copies it to a GL texture when it is out of
 * date. Write puts a glyph into CPU memory and raises a version number; GetNativeTexture uploads
 * the whole page if that number differs from the last one uploaded. Several writes between two
 * draws therefore cost one upload.
 */
#include "engine/text/AtlasPage.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>

#include "engine/render/GraphicsContext.h"

namespace Engine::Typesetting {

AtlasPage::AtlasPage(int size) {
    // Anything below 16, zero and negatives included, becomes a 16x16 page.
    _width = std::max(size, 16);
    _height = _width;
    _pixels.assign(static_cast<std::size_t>(_width) * _height, 0);
    wrapMode = WrapMode::Clamp;
    filterMode = FilterMode::Bilinear;
}

AtlasPage::~AtlasPage() {
    if (_gl != 0 && GraphicsContext::IsLive(_glGeneration)) glDeleteTextures(1, &_gl);
}

// The rectangle must lie wholly inside the page, as nothing is clipped. Source rows are packed
// without gaps: at width 10, row 2 starts at value 20.
void AtlasPage::Write(int x, int y, int width, int height, const std::uint8_t* values) {
    for (int row = 0; row < height; ++row)
        std::memcpy(&_pixels[static_cast<std::size_t>(y + row) * _width + x], values + row * width, width);
    ++_version;
}

std::uint32_t AtlasPage::GetNativeTexture() {
    if (!GraphicsContext::IsLive(GraphicsContext::Current())) return 0;
    if (!GraphicsContext::IsLive(_glGeneration)) {
        _gl = 0;  // made in a context that is gone
        // Versions start at 1, so 0 never matches and forces a fresh upload.
        _uploadedVersion = 0;
    }
    if (_gl == 0) {
        glGenTextures(1, &_gl);
        _glGeneration = GraphicsContext::Current();
    }
    glBindTexture(GL_TEXTURE_2D, _gl);
    if (_uploadedVersion != _version) {
        // GL rows start at the bottom (v = 0), ours at the top, as in Texture2D.
        std::vector<std::uint8_t> flipped(_pixels.size());
        for (int y = 0; y < _height; ++y)
            std::memcpy(&flipped[static_cast<std::size_t>(_height - 1 - y) * _width],
                        &_pixels[static_cast<std::size_t>(y) * _width], _width);
        // One byte per texel means a row need not be a multiple of 4 bytes long; GL's default
        // alignment of 4 would then skew the image.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, _width, _height, 0, GL_RED, GL_UNSIGNED_BYTE, flipped.data());
        // Without the swizzle a GL_R8 texture reads as (r, 0, 0, 1), which would lose the shape in
        // alpha.
        const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
        _uploadedVersion = _version;
    }
    // Distance fields are filtered linearly whatever the caller asked: that
    // interpolation is what keeps the edge smooth when magnified.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return _gl;
}

}  // namespace Engine::Typesetting
