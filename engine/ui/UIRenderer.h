#pragma once
// Draws a UIDrawList with OpenGL: all vertices go up in one stream buffer,
// then each command binds its material's shader and texture, its stencil
// state and its scissor rectangle and draws its index range. Live context
// only (the render system's overlay pass).
#include <cstdint>
#include <memory>

namespace Engine {
class Texture2D;
}

namespace Engine::UI {

struct UIDrawList;

struct UIRenderStats {
    int drawCalls = 0;
    int vertices = 0;
};

class UIRenderer {
public:
    UIRenderer();
    ~UIRenderer();
    UIRenderer(const UIRenderer&) = delete;
    UIRenderer& operator=(const UIRenderer&) = delete;

    void Draw(const UIDrawList& list);
    const UIRenderStats& GetLastStats() const { return _stats; }

private:
    bool EnsureBuffers();

    std::uint32_t _vao = 0;
    std::uint32_t _vertexBuffer = 0;
    std::uint32_t _indexBuffer = 0;
    std::uint64_t _generation = 0;
    std::shared_ptr<Texture2D> _white;
    UIRenderStats _stats;
};

}  // namespace Engine::UI
