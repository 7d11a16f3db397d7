/*
 * Keeps an RGBA8 image in CPU memory and mirrors it into a GL texture when asked for the native
 * name. The factories feed one another: FromFile reads bytes for FromImageBytes, which decodes
 * them for FromPixels, which checks the size and builds the object; a failure at one stage logs an
 * error and comes back as null. Pixel writes only set a dirty flag, and GetNativeTexture does the
 * upload later. The GL name is paired with the context generation it was made in, so it is neither
 * used nor deleted once that context is gone.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <epoxy/gl.h>

#include "engine/base/FileSystem.h"
#include "engine/base/Log.h"
#include "engine/render/GraphicsContext.h"

// Static, so another library that also embeds stb_image cannot clash with us.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace Engine {
namespace {
// Clamps before scaling, so colours outside 0 to 1 saturate instead of wrapping round in the byte;
// 0.5 gives 127.5, which rounds to 128.
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

Texture2D::Texture2D(int width, int height, Color fill) {
    _width = std::max(1, width);
    _height = std::max(1, height);
    // The cast comes first so that the whole product is computed in size_t and cannot overflow
    // int.
    _pixels.resize(static_cast<std::size_t>(_width) * _height * 4);
    const std::uint8_t px[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    for (std::size_t i = 0; i < _pixels.size(); i += 4) std::copy(px, px + 4, _pixels.begin() + i);
}

Texture2D::~Texture2D() {
    FreeGpu();
}

std::shared_ptr<Texture2D> Texture2D::FromPixels(int width, int height, std::span<const std::uint8_t> rgba) {
    // Sizes below 1 are refused before the product is compared, since a negative int would turn
    // into a huge size_t. A 2x3 image needs exactly 24 bytes.
    if (width < 1 || height < 1 || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        Log::Error("Texture2D: pixel data does not match " + std::to_string(width) + "x" +
                   std::to_string(height));
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(width, height);
    texture->SetPixels(rgba);
    return texture;
}

std::shared_ptr<Texture2D> Texture2D::FromImageBytes(std::span<const std::uint8_t> bytes, int maxDimension) {
    // The decoder takes its length as an int, so longer input has to be refused before the cast
    // below.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        Log::Error("Texture2D: no image data");
        return nullptr;
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    // Read the header first: a small file may claim a huge image, and the
    // decoder would allocate for it before noticing anything wrong.
    if (!stbi_info_from_memory(data, length, &w, &h, &channels)) {
        Log::Error(std::string("Texture2D: not a PNG or JPEG image (") + stbi_failure_reason() + ")");
        return nullptr;
    }
    if (w < 1 || h < 1 || w > maxDimension || h > maxDimension) {
        Log::Error("Texture2D: image of " + std::to_string(w) + "x" + std::to_string(h) + " is larger than " +
                   std::to_string(maxDimension) + " on a side");
        return nullptr;
    }
    // The final 4 makes the decoder expand grey or RGB images to RGBA, whatever channel count the
    // file has; the byte count passed to FromPixels relies on it.
    stbi_uc* pixels = stbi_load_from_memory(data, length, &w, &h, &channels, 4);
    if (!pixels) {
        Log::Error(std::string("Texture2D: cannot decode the image (") + stbi_failure_reason() + ")");
        return nullptr;
    }
    auto texture =
        FromPixels(w, h, std::span<const std::uint8_t>(pixels, static_cast<std::size_t>(w) * h * 4));
    // FromPixels has copied the pixels by now, so the decoder's buffer can be released whether or
    // not a texture was made.
    stbi_image_free(pixels);
    return texture;
}

std::shared_ptr<Texture2D> Texture2D::FromFile(const std::string& path, int maxDimension) {
    FileReadResult file = FileSystem::ReadFile(path);
    if (!file) {
        Log::Error("Texture2D: cannot read " + path + ": " + file.error);
        return nullptr;
    }
    auto texture =
        FromImageBytes(std::span<const std::uint8_t>(
                           reinterpret_cast<const std::uint8_t*>(file.bytes->data()), file.bytes->size()),
                       maxDimension);
    if (texture) texture->SetName(path);
    return texture;
}

Color Texture2D::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, _width - 1);
    y = std::clamp(y, 0, _height - 1);
    // Four bytes per pixel, row by row: in an image 4 wide, pixel (1, 2) starts at byte (2 * 4 +
    // 1) * 4 = 36.
    const std::uint8_t* p = &_pixels[(static_cast<std::size_t>(y) * _width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture2D::SetPixel(int x, int y, Color c) {
    // Writes outside the image are dropped, whereas GetPixel clamps to the nearest edge pixel.
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    std::uint8_t* p = &_pixels[(static_cast<std::size_t>(y) * _width + x) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
    _dirty = true;
}

void Texture2D::SetPixels(std::span<const std::uint8_t> rgba) {
    // The image never changes size here: a mismatch leaves the old pixels and the dirty flag as
    // they were.
    if (rgba.size() != _pixels.size()) {
        Log::Error("Texture2D::SetPixels: wrong size");
        return;
    }
    std::copy(rgba.begin(), rgba.end(), _pixels.begin());
    _dirty = true;
}

// Leaves the texture bound to GL_TEXTURE_2D on the active unit, replacing whatever was bound
// there.
std::uint32_t Texture2D::GetNativeTexture() {
    if (!GraphicsContext::IsLive(GraphicsContext::Current())) return 0;
    if (!GraphicsContext::IsLive(_glGeneration)) {
        _gl = 0;  // made in a context that is gone
        // The new context holds none of the pixels, so they must be uploaded again even if nobody
        // changed them.
        _dirty = true;
    }
    if (_gl == 0) {
        glGenTextures(1, &_gl);
        _glGeneration = GraphicsContext::Current();
    }
    glBindTexture(GL_TEXTURE_2D, _gl);
    if (_dirty) {
        // GL rows start at the bottom (v = 0); ours start at the top.
        std::vector<std::uint8_t> flipped(_pixels.size());
        const std::size_t row = static_cast<std::size_t>(_width) * 4;
        for (int y = 0; y < _height; ++y)
            std::copy_n(&_pixels[y * row], row, &flipped[(_height - 1 - y) * row]);
        // Unpack alignment is shared GL state; with a leftover value of 8, rows of an odd width
        // would be read as if padded.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     flipped.data());
        _dirty = false;
    }
    // Applied on each call, not just on upload, because filterMode and wrapMode are public fields
    // that change without setting the dirty flag. Only level 0 is uploaded, so the minifying
    // filter must be one without mipmaps.
    const GLint filter = filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = wrapMode == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return _gl;
}

void Texture2D::FreeGpu() {
    // After the context has gone, the same number could name somebody else's texture in a newer
    // one, so a stale name is just forgotten.
    if (_gl != 0 && GraphicsContext::IsLive(_glGeneration)) glDeleteTextures(1, &_gl);
    _gl = 0;
}

}  // namespace Engine
