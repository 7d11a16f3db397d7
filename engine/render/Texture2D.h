#pragma once
// An RGBA8 image, held on the CPU and uploaded to the GPU on first use (and
// again after the pixels change). Made from raw pixels or decoded from PNG
// (or JPEG) bytes with a bound on the image's size, since pattern images come
// from the network.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/kernel/Color.h"
#include "engine/render/Texture.h"

namespace Engine {

class Texture2D final : public Texture {
public:
    // Largest width or height a decoded image may have.
    static constexpr int kDefaultMaxDimension = 4096;

    // A width x height image filled with `fill`. Sizes below 1 become 1.
    Texture2D(int width, int height, Color fill = Color::white());
    ~Texture2D() override;

    // rgba: width * height * 4 bytes, rows from the top. Null when the size
    // does not match.
    static std::shared_ptr<Texture2D> FromPixels(int width, int height, std::span<const std::uint8_t> rgba);
    // Decodes image bytes; null (with an error) when they are not an image or
    // the image is larger than maxDimension on either side.
    static std::shared_ptr<Texture2D> FromImageBytes(std::span<const std::uint8_t> bytes,
                                                     int maxDimension = kDefaultMaxDimension);
    static std::shared_ptr<Texture2D> FromFile(const std::string& path,
                                               int maxDimension = kDefaultMaxDimension);

    Color GetPixel(int x, int y) const;  // x, y from the top left; clamped
    void SetPixel(int x, int y, Color c);
    const std::vector<std::uint8_t>& GetPixels() const { return _pixels; }
    void SetPixels(std::span<const std::uint8_t> rgba);  // must be width * height * 4 bytes

    std::uint32_t GetNativeTexture() override;

private:
    void FreeGpu();

    std::vector<std::uint8_t> _pixels;  // RGBA8, rows from the top
    std::uint32_t _gl = 0;
    std::uint64_t _glGeneration = 0;  // context the GL name belongs to
    bool _dirty = true;               // pixels changed since the upload
};

}  // namespace Engine
