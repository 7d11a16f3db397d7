#pragma once
// One page of a glyph atlas: a single-channel image of distance values, held
// on the CPU and uploaded when glyphs were added since the last upload. The
// GPU texture repeats the distance in alpha (rgb read white), so a sampler
// that only knows colour textures still sees the glyph's coverage shape.
#include <cstdint>
#include <vector>

#include "engine/render/Texture.h"

namespace Engine::Typesetting {

class AtlasPage final : public Texture {
public:
    explicit AtlasPage(int size);
    ~AtlasPage() override;

    // Copies `width` x `height` values (rows from the top) to (x, y) from the top left.
    void Write(int x, int y, int width, int height, const std::uint8_t* values);
    std::uint8_t At(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    const std::vector<std::uint8_t>& GetPixels() const { return _pixels; }
    // Counts the changes, so tests and tools can see a page was written.
    std::uint64_t GetVersion() const { return _version; }

    std::uint32_t GetNativeTexture() override;

private:
    std::vector<std::uint8_t> _pixels;  // rows from the top
    std::uint32_t _gl = 0;
    std::uint64_t _glGeneration = 0;
    std::uint64_t _version = 1;
    std::uint64_t _uploadedVersion = 0;
};

}  // namespace Engine::Typesetting
