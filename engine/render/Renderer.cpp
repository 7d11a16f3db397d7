/*
 * Keeps one process-wide list of enabled renderers, filled and emptied by OnEnable and OnDisable,
 * and manages shared and private materials.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/Material.h"

namespace Engine {
namespace {
std::vector<Renderer*>& Active() {
    static std::vector<Renderer*> active;
    return active;
}
}  // namespace

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    _materials.clear();
    if (material) _materials.push_back(std::move(material));
    // The new material is shared again, so the next GetMaterial has to copy it before handing it
    // out for changes.
    _ownsMaterial = false;
}

std::shared_ptr<Material> Renderer::GetMaterial() {
    if (_materials.empty() || !_materials[0]) return nullptr;
    if (!_ownsMaterial) {
        _materials[0] = _materials[0]->Copy();
        _ownsMaterial = true;
    }
    return _materials[0];
}

const std::vector<Renderer*>& Renderer::ActiveRenderers() {
    return Active();
}

void Renderer::OnEnable() {
    auto& a = Active();
    // The search keeps a repeated enable from listing this renderer twice.
    if (std::find(a.begin(), a.end(), this) == a.end()) a.push_back(this);
}

void Renderer::OnDisable() {
    auto& a = Active();
    a.erase(std::remove(a.begin(), a.end(), this), a.end());
}

}  // namespace Engine
