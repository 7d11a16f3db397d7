#pragma once
// The renderer as an engine system. Each frame's render step draws, for every
// enabled camera in order of depth, the active renderers on the layers in its
// culling mask (opaque first, then blended ones far to near), the particle
// systems, and over the window's cameras the frame's debug shapes; then it
// writes any queued screenshots and swaps.
//
// Only windowed runs make one: in batchmode Create answers null and nothing
// of GL is ever touched, so headless runs pay nothing for rendering.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/kernel/Application.h"
#include "engine/render/DebugLineBatch.h"
#include "engine/render/Window.h"

namespace Engine {

class Camera;
class Material;
class Renderer;
class Shader;
class Texture2D;

struct RenderStats {
    int cameras = 0;
    int drawCalls = 0;
    int debugVertices = 0;
    int particles = 0;
};

class RenderSystem final : public ISystem {
public:
    // Opens the window and registers with the running Application (if any).
    // Null in batchmode, without a display, or when no GL 3.3 core context can
    // be made (each logged; batchmode only as information).
    static std::unique_ptr<RenderSystem> Create(const WindowSettings& settings = {});
    ~RenderSystem() override;

    // The render system alive now, or null.
    static RenderSystem* Current();

    Window& GetWindow() { return *_window; }

    // Adds the frame's debug shapes to the batch just before drawing. The
    // game layer connects its debug drawing queue here.
    void SetDebugShapeSource(std::function<void(DebugLineBatch&)> source) {
        _debugSource = std::move(source);
    }
    // This frame's debug shapes; emptied after each drawn frame.
    DebugLineBatch& GetDebugLines() { return _debug; }

    // Window events are taken here, once per frame, so the window stays
    // responsive; input reads them through this handler. Closing the window
    // quits the application.
    void SetEventHandler(std::function<void(const SDL_Event&)> handler) {
        _eventHandler = std::move(handler);
    }
    // The handler set now, so another reader can be chained after it.
    const std::function<void(const SDL_Event&)>& GetEventHandler() const { return _eventHandler; }
    void OnFrameStart() override;

    // Passes drawn over the window after every camera, before the swap (the
    // UI canvases); in the order added. Returns an id for removal.
    std::uint64_t AddOverlayPass(std::function<void()> pass);
    void RemoveOverlayPass(std::uint64_t id);

    void OnRender() override;
    // The pieces of OnRender: drawing every camera, then the queued
    // screenshots, then the swap.
    void DrawFrame();
    void Present();
    // Draws one camera now, outside the frame's render step, with the lights
    // enabled at this moment: views that render on demand (a disabled camera
    // filming into its texture). False when it has no target it can draw to.
    bool RenderCamera(Camera& camera);

    const RenderStats& GetLastStats() const { return _stats; }

private:
    RenderSystem() = default;
    void DrawCamera(Camera& camera, bool toWindow);
    void DrawRenderer(Renderer& renderer, const glm::mat4& viewProjection);
    void ApplyMaterial(const Material& material);
    void DrawParticles(Camera& camera, const glm::mat4& viewProjection);
    void DrawDebug(const glm::mat4& viewProjection);
    // Lines or triangles of position + colour vertices through a stream buffer.
    void DrawStream(unsigned mode, const std::vector<DebugLineBatch::Vertex>& vertices);
    // Picks this frame's lights (the brightest first).
    void GatherLights();
    // Matrices and lights of the shader in use.
    void ApplyFrameUniforms(const glm::mat4& objectToWorld, const glm::mat4& viewProjection);

    std::unique_ptr<Window> _window;
    Application* _application = nullptr;  // the one we registered with
    std::function<void(DebugLineBatch&)> _debugSource;
    std::function<void(const SDL_Event&)> _eventHandler;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> _overlayPasses;
    std::uint64_t _nextOverlayPass = 0;
    DebugLineBatch _debug;
    std::shared_ptr<Texture2D> _white;  // unset samplers
    std::shared_ptr<Texture2D> _clear;  // unset samplers a shader wants transparent
    std::shared_ptr<Material> _particleMaterial;
    std::shared_ptr<Material> _debugMaterial;
    std::uint32_t _boneBuffer = 0;
    std::uint32_t _streamVao = 0;
    std::uint32_t _streamBuffer = 0;
    std::vector<glm::mat4> _boneScratch;
    std::vector<DebugLineBatch::Vertex> _particleScratch;
    RenderStats _stats;
    Shader* _shader = nullptr;  // in use for the current draw
    int _lightCount = 0;
    glm::vec4 _lightPosition[4]{};  // w 0: direction it shines; w 1: position
    glm::vec4 _lightColor[4]{};     // colour times intensity
    float _lightRange[4]{};
};

}  // namespace Engine
