/*
 * Runs the canvas pass and owns what it needs: the draw list, the renderer and the registered
 * layout work. One instance exists at a time, tied to the running Application and hooked into the
 * current RenderSystem. With a render system, its overlay pass updates the canvases, builds the
 * batches and draws them; without one, OnRender does the update alone.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <chrono>

#include "engine/base/Log.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIBatch.h"
#include "engine/ui/UIRenderer.h"

namespace Engine::UI {
namespace {
std::unique_ptr<UISystem>& Instance() {
    static std::unique_ptr<UISystem> instance;
    return instance;
}

// Counts the component's own transform too, so a root object has depth 1 and its child 2.
int Depth(const Component* c) {
    int d = 0;
    for (const Transform* t = c->GetTransform(); t; t = t->GetParent()) ++d;
    return d;
}
}  // namespace

UISystem::UISystem() : _drawList(std::make_unique<UIDrawList>()) {}

// The overlay pass captures this object, so it must be removed before the object goes. Comparing
// with the current render system avoids calling through a pointer to one that no longer exists.
UISystem::~UISystem() {
    if (_hooked && RenderSystem::Current() == _hooked) _hooked->RemoveOverlayPass(_passId);
}

// An instance made for another application is destroyed and replaced, so references from earlier
// calls must not be kept across applications.
UISystem& UISystem::Get() {
    auto& instance = Instance();
    Application* app = Application::Current();
    if (instance && instance->_application != app) instance.reset();
    if (!instance) {
        instance.reset(new UISystem());
        instance->_application = app;
        if (app) app->AddSystem(instance.get());
    }
    instance->HookRenderSystem();
    return *instance;
}

UISystem* UISystem::Current() {
    auto& instance = Instance();
    return instance && instance->_application == Application::Current() ? instance.get() : nullptr;
}

// Cheap enough to repeat: it acts only when the render system has changed, so the pass is added
// once for each.
void UISystem::HookRenderSystem() {
    RenderSystem* render = RenderSystem::Current();
    if (render == _hooked) return;
    _hooked = render;
    if (render) _passId = render->AddOverlayPass([this] { DrawPass(); });
}

void UISystem::OnShutdown() {
    if (_application) _application->RemoveSystem(this);
    if (_hooked && RenderSystem::Current() == _hooked) _hooked->RemoveOverlayPass(_passId);
    _hooked = nullptr;
    _application = nullptr;
    _layoutComponents.clear();
}

// Ids are counted up before use, so the first is 1 and 0 can stand for no pass.
std::uint64_t UISystem::AddLayoutPass(std::function<void()> pass) {
    _passes.push_back({++_nextPass, std::move(pass)});
    return _nextPass;
}

void UISystem::RemoveLayoutPass(std::uint64_t id) {
    std::erase_if(_passes, [id](const Pass& p) { return p.id == id; });
}

// A component already listed is not added again, so it is laid out once per update. The pointer is
// not owned and must be removed before the component dies.
void UISystem::AddLayoutComponent(UIBehaviour* component) {
    if (std::find(_layoutComponents.begin(), _layoutComponents.end(), component) == _layoutComponents.end())
        _layoutComponents.push_back(component);
}

void UISystem::RemoveLayoutComponent(UIBehaviour* component) {
    std::erase(_layoutComponents, component);
}

const UIDrawList& UISystem::GetLastDrawList() const {
    return *_drawList;
}

void UISystem::UpdateCanvases() {
    // Scale and place the roots first: every rectangle hangs from them.
    for (Canvas* canvas : Canvas::ActiveCanvases()) {
        if (!canvas->IsRootCanvas()) continue;
        if (auto* scaler = canvas->GetComponent<CanvasScaler>(); scaler && scaler->IsActiveAndEnabled())
            scaler->Handle();
        canvas->UpdateRootPlacement();
    }
    // Parents before children, so a fitter inside a fitted parent sees
    // the parent's new size.
    auto components = _layoutComponents;
    // The sort is stable, so components at equal depth run in the order they were added.
    std::stable_sort(components.begin(), components.end(),
                     [](const UIBehaviour* a, const UIBehaviour* b) { return Depth(a) < Depth(b); });
    for (UIBehaviour* c : components) {
        // The loop runs over a copy because PerformLayout may change the list. This check skips a
        // component that an earlier one removed, whose pointer may no longer be valid.
        if (std::find(_layoutComponents.begin(), _layoutComponents.end(), c) == _layoutComponents.end()) continue;
        // An exception is logged for this component alone, and the rest still get their layout.
        try {
            c->PerformLayout();
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
    // Copied so that a pass may add or remove passes; such changes count from the next update.
    const auto passes = _passes;
    for (const Pass& p : passes) {
        try {
            p.run();
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
    const std::int64_t frame = Time::frameCount();
    // UpdateCanvases may run several times in one frame, but fades must advance by the frame's
    // time only once.
    if (static_cast<std::uint64_t>(frame) != _lastFrame) {
        _lastFrame = static_cast<std::uint64_t>(frame);
        Graphic::AdvanceFades(static_cast<float>(Time::deltaTime()), static_cast<float>(Time::unscaledDeltaTime()));
    }
}

void UISystem::BuildDrawList() {
    UpdateCanvases();
    UIBatchBuilder::Build(Canvas::SortedLayers(), *_drawList);
}

void UISystem::OnFrameStart() {
    HookRenderSystem();
}

void UISystem::OnRender() {
    // Headless runs still lay out (raycasts and tests read the rectangles).
    if (!_hooked) UpdateCanvases();
}

void UISystem::DrawPass() {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    BuildDrawList();
    const auto built = Clock::now();
    // Created at the first draw, so a headless run has no renderer and reports zero draw calls.
    if (!_renderer) _renderer = std::make_unique<UIRenderer>();
    _renderer->Draw(*_drawList);
    _times.build = std::chrono::duration<double>(built - start).count();
    _times.submit = std::chrono::duration<double>(Clock::now() - built).count();
}

int UISystem::GetLastDrawCalls() const {
    return _renderer ? _renderer->GetLastStats().drawCalls : 0;
}

}  // namespace Engine::UI
