// The renderer helpers of EngineExtensions: bounds, visibility, centring.
#include <glm/common.hpp>
#include <glm/mat4x4.hpp>

#include "core/extensions/EngineExtensions.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"

namespace {

// The world box of a mesh's local bounds under a transform (its eight corners).
Engine::Bounds WorldBounds(const Engine::Bounds& local, const glm::mat4& toWorld) {
    // Starts inverted, with lo huge and hi hugely negative, so the first corner replaces both.
    glm::vec3 lo(1e30f), hi(-1e30f);
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i pick the sign on x, y and z: i = 5 (binary 101) gives +x, -y,
        // +z.
        const glm::vec3 corner = local.center + local.extents * glm::vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        // The fourth component 1 makes the matrix apply its translation as well as rotation and
        // scale.
        const glm::vec3 w = glm::vec3(toWorld * glm::vec4(corner, 1.0f));
        lo = glm::min(lo, w);
        hi = glm::max(hi, w);
    }
    return Engine::Bounds::FromMinMax(lo, hi);
}

}  // namespace

Engine::Bounds EngineExtensions::GetBounds(const Engine::GameObject* object) {
    // Growing from zero keeps the origin inside: a single box from x = 5 to 7 yields x from 0 to
    // 7.
    glm::vec3 lo(0.0f), hi(0.0f);
    if (!object) return {};
    for (Engine::Renderer* r : object->GetComponentsInChildren<Engine::Renderer>(false)) {
        const auto mesh = r->GetDrawMesh();
        // A renderer with no mesh to draw adds nothing to the box.
        if (!mesh) continue;
        const Engine::Bounds b = WorldBounds(mesh->GetBounds(), r->GetTransform()->GetLocalToWorldMatrix());
        lo = glm::min(lo, b.GetMin());
        hi = glm::max(hi, b.GetMax());
    }
    return Engine::Bounds::FromMinMax(lo, hi);
}

void EngineExtensions::SetVisible(Engine::GameObject* object, bool visible) {
    if (!object) return;
    // Toggles the renderers and leaves each object's own active state alone.
    for (Engine::Renderer* r : object->GetComponentsInChildren<Engine::Renderer>(true)) r->SetEnabled(visible);
}

void EngineExtensions::SetVisible(const Engine::Component* component, bool visible) {
    if (component) SetVisible(component->GetGameObject(), visible);
}

void EngineExtensions::CenterToParent(Engine::MeshRenderer* holder) {
    if (!holder || !holder->GetSharedMesh()) return;
    const float z = holder->GetSharedMesh()->GetBounds().center.z;
    // Also zeroes local x and y. A mesh centred at z = 0.5 is placed at z = -0.5.
    holder->GetTransform()->SetLocalPosition({0.0f, 0.0f, -z});
}
