#pragma once
// The toolkit's part of the frame. Once a canvas is enabled the system is
// registered with the running Application; each frame, after LateUpdate:
//   1. every root canvas's scaler sets its scale and the canvas sizes itself
//      over the screen;
//   2. the layout passes run (fitters, then what the layout system added);
//   3. cross-fades advance;
// and the render system's UI pass (after every 3D camera, before the swap)
// refreshes the rectangles, batches every canvas and draws the batches.
// In batchmode (no render system) steps 1 to 3 still run, so layout and
// raycasts work headless.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/kernel/Application.h"

namespace Engine {
class RenderSystem;
}

namespace Engine::UI {

class UIBehaviour;
class UIRenderer;
struct UIDrawList;

class UISystem final : public ISystem {
public:
    // The system of the running application, registering it first.
    static UISystem& Get();
    // Null when none was made for the running application.
    static UISystem* Current();

    // Scalers, root placement, layout passes, fades; cheap when nothing
    // changed. Called each frame; callers may run it at once (tests, a
    // screen that needs its layout before the frame ends).
    void UpdateCanvases();

    // A pass that runs in step 2 every frame (the layout rebuilder adds
    // itself). Returns an id for removal.
    std::uint64_t AddLayoutPass(std::function<void()> pass);
    void RemoveLayoutPass(std::uint64_t id);
    // Components whose PerformLayout runs each frame in step 2, before the
    // added passes (aspect-ratio fitters).
    void AddLayoutComponent(UIBehaviour* component);
    void RemoveLayoutComponent(UIBehaviour* component);

    // UpdateCanvases, then batches every canvas into the draw list (what the
    // UI pass draws; tests and the benchmark call it headless).
    void BuildDrawList();
    // The last built batches.
    const UIDrawList& GetLastDrawList() const;
    // GL draw calls of the last drawn frame.
    int GetLastDrawCalls() const;
    // CPU time of the last UI pass: canvas pass and batching, then the GL
    // calls that submit the batches (seconds).
    struct PassTimes {
        double build = 0.0;
        double submit = 0.0;
    };
    const PassTimes& GetLastPassTimes() const { return _times; }

    void OnFrameStart() override;
    void OnRender() override;
    void OnShutdown() override;

    ~UISystem() override;

private:
    UISystem();
    void HookRenderSystem();
    void DrawPass();

    Application* _application = nullptr;
    RenderSystem* _hooked = nullptr;
    std::uint64_t _passId = 0;
    std::unique_ptr<UIRenderer> _renderer;
    std::unique_ptr<UIDrawList> _drawList;
    std::vector<UIBehaviour*> _layoutComponents;
    struct Pass {
        std::uint64_t id;
        std::function<void()> run;
    };
    std::vector<Pass> _passes;
    std::uint64_t _nextPass = 0;
    std::uint64_t _lastFrame = ~0ull;
    PassTimes _times;
};

}  // namespace Engine::UI
