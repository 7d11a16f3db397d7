/*
 * Tracks the enabled canvases, answers how they nest, and fits root canvases to the target they
 * draw into. Enabling a canvas adds it to a shared list and, for a root, runs the scaler before
 * the placement, because the placement divides by the scale factor. The parent, root and sorting
 * lookups climb the Transform chain on every call and cache nothing, so disabling or reparenting a
 * canvas changes their answers at once. SortedLayers turns the shared list into draw order.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <tuple>

#include "engine/kernel/GameObject.h"
#include "engine/kernel/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIScreen.h"
#include "engine/ui/UISystem.h"

namespace Engine::UI {
namespace {
std::vector<Canvas*>& Active() {
    static std::vector<Canvas*> active;
    return active;
}
std::uint64_t g_enableCounter = 0;

// Counts the Transforms from this one to the top, itself included: 1 for a top-level object, 0 for
// null.
int Depth(const Transform* t) {
    int d = 0;
    for (; t; t = t->GetParent()) ++d;
    return d;
}
}  // namespace

Canvas* FindCanvas(const GameObject* object) {
    // Disabled canvases are passed over, so a canvas whose only ancestor canvas is disabled counts
    // as a root itself.
    for (const Transform* t = object ? object->GetTransform() : nullptr; t; t = t->GetParent())
        if (auto* c = t->GetGameObject()->GetComponent<Canvas>(); c && c->IsActiveAndEnabled()) return c;
    return nullptr;
}

const std::vector<Canvas*>& Canvas::ActiveCanvases() {
    return Active();
}

void Canvas::OnEnable() {
    // Every enable takes a new, higher number, so a canvas that is switched off and on again sorts
    // after its equals.
    _enableOrder = ++g_enableCounter;
    Active().push_back(this);
    UISystem::Get();
    // Placed at once, so what is built under it this frame reads its real size.
    if (IsRootCanvas()) {
        if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->IsActiveAndEnabled()) scaler->Handle();
        UpdateRootPlacement();
    }
}

void Canvas::OnDisable() {
    std::erase(Active(), this);
}

Canvas* Canvas::GetParentCanvas() const {
    const Transform* parent = GetTransform()->GetParent();
    return parent ? FindCanvas(parent->GetGameObject()) : nullptr;
}

bool Canvas::IsRootCanvas() const {
    return GetParentCanvas() == nullptr;
}

Canvas* Canvas::GetRootCanvas() {
    Canvas* c = this;
    while (Canvas* p = c->GetParentCanvas()) c = p;
    return c;
}

Canvas* Canvas::GetSortingCanvas() {
    Canvas* c = this;
    // Climbs until a canvas overrides sorting or has no parent. With root A, plain B under it,
    // overriding C under B and plain D under C, B gives A and D gives C.
    while (!c->overrideSorting) {
        Canvas* p = c->GetParentCanvas();
        if (!p) break;
        c = p;
    }
    return c;
}

RenderMode Canvas::GetEffectiveRenderMode() {
    // Only the root's mode and camera count; the renderMode of a nested canvas is not read.
    Canvas* root = GetRootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceCamera) {
        Camera* camera = root->worldCamera.Get();
        if (camera && camera->IsActiveAndEnabled()) return RenderMode::ScreenSpaceCamera;
    }
    return RenderMode::ScreenSpaceOverlay;
}

Camera* Canvas::GetEventCamera() {
    return GetEffectiveRenderMode() == RenderMode::ScreenSpaceCamera ? GetRootCanvas()->worldCamera.Get() : nullptr;
}

glm::ivec2 Canvas::GetTargetSize() {
    // A camera without a target texture falls through to the screen size.
    if (Camera* camera = GetEventCamera(); camera && camera->targetTexture)
        return {camera->GetPixelWidth(), camera->GetPixelHeight()};
    return UIScreen::GetSize();
}

void Canvas::SetScaleFactor(float scale) {
    // The floor keeps the division in UpdateRootPlacement finite. A NaN fails the comparison and
    // ends up at the floor too.
    _scaleFactor = scale > 1e-4f ? scale : 1e-4f;
}

void Canvas::UpdateRootPlacement() {
    if (!IsRootCanvas()) return;
    RectTransform* rect = GetRectTransform();
    if (!rect) rect = GetGameObject()->AddComponent<RectTransform>();
    const glm::vec2 target = glm::vec2(GetTargetSize());
    // The size shrinks by the factor that the Transform's scale multiplies back in: a 1920x1080
    // target at factor 2 gives a 960x540 rectangle, drawn at scale 2. The setters below run only
    // when a value differs, so an unchanged canvas is not written to every frame.
    const glm::vec2 size = target / _scaleFactor;
    rect->SetDrivenByCanvas(true);
    if (rect->GetAnchorMin() != glm::vec2(0.0f) || rect->GetAnchorMax() != glm::vec2(0.0f)) rect->SetAnchors({0, 0}, {0, 0});
    if (rect->GetPivot() != glm::vec2(0.5f)) rect->SetPivot(glm::vec2(0.5f));
    if (rect->GetSizeDelta() != size) rect->SetSizeDelta(size);
    if (rect->GetAnchoredPosition() != glm::vec2(0.0f)) rect->SetAnchoredPosition({0, 0});
    // The world under a root canvas is target pixels: the pivot at the
    // centre of the target, one canvas unit = scaleFactor pixels.
    Transform* t = GetTransform();
    const glm::vec3 position(target * 0.5f, 0.0f);
    if (t->GetParent() == nullptr) {
        if (t->GetLocalPosition() != position) t->SetLocalPosition(position);
        if (t->GetLocalScale() != glm::vec3(_scaleFactor)) t->SetLocalScale(glm::vec3(_scaleFactor));
        if (t->GetLocalRotation() != glm::quat(1, 0, 0, 0)) t->SetLocalRotation(glm::quat(1, 0, 0, 0));
    } else {
        // Under a plain (non-UI) object: placed in world terms instead.
        if (t->GetPosition() != position) t->SetPosition(position);
        if (t->GetRotation() != glm::quat(1, 0, 0, 0)) t->SetRotation(glm::quat(1, 0, 0, 0));
        const glm::vec3 parentScale = t->GetParent()->GetLossyScale();
        // Divides out the parent's scale so the world scale comes to the factor: factor 3 under a
        // parent scaled by 2 gives 1.5. The lower bound avoids dividing by zero.
        const glm::vec3 local = glm::vec3(_scaleFactor) / glm::max(parentScale, glm::vec3(1e-6f));
        if (t->GetLocalScale() != local) t->SetLocalScale(local);
    }
    rect->GetRect();
}

std::vector<Canvas*> Canvas::SortedLayers() {
    std::vector<Canvas*> layers;
    for (Canvas* c : Active())
        if (c->GetSortingCanvas() == c) layers.push_back(c);
    struct Key {
        int kind;  // 0 camera, 1 overlay
        float cameraDepth;
        int order;
        int depth;
        std::uint64_t enable;
    };
    // Keys are worked out once per layer, so the sort does not climb the hierarchy in each
    // comparison.
    std::vector<std::pair<Key, Canvas*>> keyed;
    keyed.reserve(layers.size());
    for (Canvas* c : layers) {
        Camera* camera = c->GetEventCamera();
        // Overlay canvases share camera depth 0, so among them sortingOrder decides first. The
        // kind outranks everything: a camera canvas at order 50 still comes before an overlay at
        // order 0.
        keyed.push_back({{camera ? 0 : 1, camera ? camera->depth : 0.0f, c->sortingOrder, Depth(c->GetTransform()),
                          c->_enableOrder},
                         c});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        return std::tie(a.first.kind, a.first.cameraDepth, a.first.order, a.first.depth, a.first.enable) <
               std::tie(b.first.kind, b.first.cameraDepth, b.first.order, b.first.depth, b.first.enable);
    });
    layers.clear();
    for (auto& [key, c] : keyed) layers.push_back(c);
    return layers;
}

}  // namespace Engine::UI
