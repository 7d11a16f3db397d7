#pragma once
// A texture a camera draws into (a colour buffer with depth), which materials
// and the UI's raw images can then show. The GPU side is made on first use.
#include <cstdint>
#include <vector>

#include "engine/render/Texture.h"

namespace Engine {

class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height);  // sizes below 1 become 1
    ~RenderTexture() override;

    std::uint32_t GetNativeTexture() override;

    // Binds it as the draw target (making it first). False without a live
    // context or when the framebuffer is incomplete.
    bool BindAsTarget();
    // RGBA8 pixels, rows from the top; empty without a live context.
    std::vector<std::uint8_t> ReadPixels();

private:
    bool EnsureGpu();
    void FreeGpu();

    std::uint32_t _color = 0;
    std::uint32_t _depth = 0;
    std::uint32_t _framebuffer = 0;
    std::uint64_t _glGeneration = 0;
};

}  // namespace Engine
